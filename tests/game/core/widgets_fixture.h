#pragma once
// A small scene for the shared widgets: an event system, the input manager (keyboard unless a
// test switches to a pad) and the audio manager with two effect sources.
#include "engine/audio/Audio.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "tests/support/World.h"
#include "scenes/SharedObjects.h"

namespace nc::test {

struct WidgetScene {
    World world;
    engine::ui::EventSystem* events = nullptr;
    QL_ControllerInputManager* input = nullptr;
    QL_AudioManager* audio = nullptr;
    engine::GameObject* canvas = nullptr;

    WidgetScene() {
        engine::Input::Reset();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        // The input singleton as every scene gets it, keyboard hotkeys included.
        input = scenes::BuildInputManager()->GetComponent<QL_ControllerInputManager>();
        auto* a = engine::GameObject::Create("AudioManager");
        audio = a->AddComponent<QL_AudioManager>();
        for (int i = 0; i < 2; ++i) audio->sfxSources.push_back(a->AddComponent<engine::AudioSource>());
        audio->buttonHoverSFX = engine::AudioClips::Create("hover", 0.2f);
        audio->buttonClickSFX = engine::AudioClips::Create("click", 0.2f);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        world.Step();
    }
    ~WidgetScene() { engine::Input::Reset(); }

    void UsePad(bool pad) {
        input->currentTypeController = pad ? QL_ControllerInputManager::ControllerType::JOYSTICK
                                           : QL_ControllerInputManager::ControllerType::KEYBOARD;
    }
    // Effect sources playing that clip now.
    int Playing(const engine::AudioClipPtr& clip) const {
        int n = 0;
        for (auto* s : audio->sfxSources)
            if (s->clip == clip && s->isPlaying()) ++n;
        return n;
    }
    void StopSounds() {
        for (auto* s : audio->sfxSources) s->Stop();
    }
};

}  // namespace nc::test
