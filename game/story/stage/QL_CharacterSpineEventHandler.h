#pragma once
// Animation events only one character has. A cast record names its handler asset; the assets
// are registered by that name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/skeletal/AnimationState.h"

class QL_ScriptableCharacterData;

class QL_CharacterSpineEventHandler {
public:
    virtual ~QL_CharacterSpineEventHandler() = default;
    virtual void EventHandler(const std::shared_ptr<QL_ScriptableCharacterData>& /*record*/,
                              engine::skeletal::TrackEntry& /*entry*/, const engine::skeletal::Event& /*e*/) {}

    // Handler assets by name (a second registration replaces the first); none when unknown.
    static void Register(const std::string& name, std::shared_ptr<QL_CharacterSpineEventHandler> handler);
    static std::shared_ptr<QL_CharacterSpineEventHandler> Find(const std::string& name);
    static void Unregister(const std::string& name);
};

class QL_CharacterSpineLisetteEventHandler : public QL_CharacterSpineEventHandler {
public:
    static constexpr const char* AUDIOPOOF_EVENT = "audioPoof";
    void EventHandler(const std::shared_ptr<QL_ScriptableCharacterData>& record, engine::skeletal::TrackEntry& entry,
                      const engine::skeletal::Event& e) override;
};

class QL_CharacterSpineWerewolfEventHandler : public QL_CharacterSpineEventHandler {
public:
    static constexpr const char* SCREENSHAKE_EVENT = "ScreenShake";
    static constexpr const char* AUDIOANGRY_EVENT = "audioAngry";
    static constexpr const char* AUDIOCALM_EVENT = "audioCalm";
    static constexpr const char* AUDIOIDLE_EVENT = "audioIdle";

    float cameraShakeStrength = 0.1f;
    int cameraVibrato = 10;
    float cameraShakeTime = 0.3f;
    float randomnessShake = 90;
    float joystickVibrate = 1;
    engine::AudioClipPtr slamSFX;
    std::vector<engine::AudioClipPtr> angrySFX;
    engine::AudioClipPtr calmSFX;
    engine::AudioClipPtr idleSFX;

    void EventHandler(const std::shared_ptr<QL_ScriptableCharacterData>& record, engine::skeletal::TrackEntry& entry,
                      const engine::skeletal::Event& e) override;

private:
    // Which growl plays draws from a sequence of its own, not the game's shared one.
    engine::RandomStream growlRandom_{0xa9e7u};
};
