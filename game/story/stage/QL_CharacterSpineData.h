#pragma once
// The animation object of one skeletal character on stage: plays the portrait command's
// animation lists, switches the cup and phone attachments, spawns and moves the steam,
// cigarette and smoke effects on named bones, reacts to animation events with sounds, pad
// vibration and effects, and remembers the last animation started on a new track so a phone
// reaction can put the character back into its pose.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "game/persistence/QL_SaveStateData.h"

class QL_ScriptableCharacterData;

class QL_CharacterSpineData : public engine::Behaviour {
public:
    enum class ShowItem : int { Previous = 0, Show = 1, Hide = 2 };

    static constexpr const char* DRINK_SLOTNAME = "Cup";
    static constexpr const char* PHONE_SLOTNAME = "Smartphone";
    static constexpr const char* PHONE_EVENTNAME = "";
    static constexpr const char* DRINKAUDIO_EVENT = "audioDrink";
    static constexpr const char* CIGARPOS1_EVENT = "cigarPos1";
    static constexpr const char* CIGARPOS2_EVENT = "cigarPos2";
    static constexpr const char* CIGARPOS3_EVENT = "cigarPos3";
    static constexpr const char* CIGAROFF_EVENT = "cigarOff";
    static constexpr const char* SMOKEPOS1_EVENT = "smokePos1";
    static constexpr const char* SMOKEOFF_EVENT = "smokeOff";
    static constexpr const char* RINGTONE_EVENT = "audioRingtone";
    static constexpr const char* STEAMDRINK_BONE = "steamPos";
    static constexpr const char* CAMERAFACE_BONE = "bonecameraFace";
    static constexpr const char* CAMERAFACEBRANNOCANGRY_BONE = "bonecameraFaceAngry";

    engine::Ref<engine::skeletal::SkeletonAnimation> skeletonAnimation;  // bound at creation
    std::shared_ptr<QL_ScriptableCharacterData> characterData;
    std::vector<int> trackID;
    bool showDrink = false;
    bool showPhone = true;
    engine::Prefab drinkSteamParticle;
    engine::Prefab cigaratteParticle;
    engine::Prefab smokeParticle;
    std::string lastActiveAnimation;
    bool loopLastActive = false;
    int lastActiveID = 0;
    int fadeTurn = 0;  // counts the stage's fades; only the latest one runs on
    engine::Ref<engine::GameObject> drinkSteamParticleSpawn;
    engine::Ref<engine::GameObject> cigaratteParticleSpawn;
    engine::Ref<engine::GameObject> smokeParticleSpawn;

    void InitHandleEvent(std::shared_ptr<QL_ScriptableCharacterData> record);
    void RunAnimation(const std::vector<PortraitSpineAnimation>& list, ShowItem phone, ShowItem cup);
    void StopAnimation();
    void ClearAnimation();
    void ResetDrinkAndPhoneVariable();
    void RunLastActiveAnimation();
    void SaveLastActiveAnimation(int track, std::string name, bool loop);

    void ShowPhone(ShowItem item);
    engine::Routine ShowDrink(ShowItem item);
    void ShowSlotItem(std::string_view slotName, bool shown);
    static bool CheckAnimationContain(const std::vector<PortraitSpineAnimation>& list, std::string_view name);
    static bool ConvertShowItemToBool(ShowItem item, bool current);
    engine::GameObject* CreateVFXOnBone(const engine::Prefab& vfx, std::string_view boneName);
    void CreateCigaratteParticle(std::string_view boneName);
    void CreateSmokeParticle(std::string_view boneName);

    // The shared reaction to an animation event (the character's own handler runs beside it).
    void HandleEvent(engine::skeletal::TrackEntry& entry, const engine::skeletal::Event& e);

    void Awake() override;

private:
    void Unsubscribe();
    engine::skeletal::AnimationState* subscribedTo_ = nullptr;
    std::vector<engine::skeletal::AnimationState::ListenerId> listeners_;
};
