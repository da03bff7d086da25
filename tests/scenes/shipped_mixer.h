#pragma once
// What the shipped game asks the mixer to play: beside the audio manager, each frame, the clip of
// every source it started since the frame before, in the order of its sources.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/audio/QL_AudioManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {

struct Mixer : engine::Behaviour {
    std::vector<std::string> started;
    std::map<const engine::AudioSource*, uint64_t> plays;
    void Take() {
        auto* audio = QL_AudioManager::Instance();
        if (!audio) return;
        for (const auto* list : {&audio->sfxSources, &audio->ambientBgmSources, &audio->normalBgmSources})
            for (const engine::AudioSource* s : *list) {
                uint64_t& was = plays[s];
                if (s->playCount() > was && s->clip) started.push_back(s->clip->name);
                was = s->playCount();
            }
    }
    void LateUpdate() override { Take(); }
    // From here on, only what is started after this.
    void Listen() {
        Take();
        started.clear();
    }
    // The one beside the game's audio manager (added the first time), listening from now on.
    static Mixer& On() {
        auto* audio = QL_AudioManager::Instance();
        EXPECT_NE(audio, nullptr);
        auto* mixer = audio->gameObject()->GetComponent<Mixer>();
        if (!mixer) mixer = audio->gameObject()->AddComponent<Mixer>();
        mixer->Listen();
        return *mixer;
    }
    static bool Has(const std::vector<std::string>& heard, const std::string& clip) {
        return std::find(heard.begin(), heard.end(), clip) != heard.end();
    }
    static std::string Text(const std::vector<std::string>& heard) {
        std::string out;
        for (const auto& h : heard) out += h + " ";
        return out;
    }
};

}  // namespace nc::test
