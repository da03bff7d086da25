/*
 * Puts the endless customer on stage as a skeletal object, plays its animations and reports where
 * it and its face are. Spawn builds the object when there is none and otherwise gives the existing
 * one a new name, place and skeleton. The characterSpawn reference is the state the other calls
 * share: while it is empty they report nothing or a zero position. Destroy empties it, so the next
 * Spawn builds afresh.
 */
#include "scenes/links/QL_EndlessModeSpineCustomer.h"

#include <memory>

#include "engine/narrative/Stage.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/story/stage/QL_CastStandIn.h"
#include "game/story/stage/QL_CharacterSpineData.h"

using engine::skeletal::SkeletonAnimation;

void QL_EndlessModeSpineCustomer::Spawn(const QL_ScriptableCharacterData& character) {
    engine::GameObject* parent = objectCharacterSpawnCanvas ? objectCharacterSpawnCanvas : gameObject();
    if (!characterSpawn) {
        // The builder may be unset or may return null; both cases lead to the plain object made
        // below.
        engine::GameObject* go = characterPrefab ? characterPrefab(parent) : nullptr;
        if (!go) {
            go = engine::GameObject::Create("Customer", parent);
            go->AddComponent<SkeletonAnimation>();
            go->AddComponent<QL_CharacterSpineData>();
            QL_CastStandIn::AttachTo(go);
        }
        // The spine data may sit on a child of the built object; it is added to the object itself
        // only when none is found.
        auto* spine = go->GetComponentInChildren<QL_CharacterSpineData>(true);
        if (!spine) spine = go->AddComponent<QL_CharacterSpineData>();
        characterSpawn = engine::Ref<QL_CharacterSpineData>(spine);
    }
    QL_CharacterSpineData* spine = characterSpawn.get();
    // From here on go is the object that carries the spine data, which can be a child of the one
    // built above.
    engine::GameObject* go = spine->gameObject();
    go->name = character.characterName;
    if (stageCharacterSpawn) go->transform().SetPosition(stageCharacterSpawn->transform().position());
    if (!spine->skeletonAnimation) spine->skeletonAnimation = go->GetComponentInChildren<SkeletonAnimation>(true);
    if (auto* anim = spine->skeletonAnimation.get()) {
        // The skeleton is looked up anew for each customer, since the object is reused. When none
        // is found a warning is logged and Initialize is skipped, but the customer still exists.
        anim->skeletonDataAsset = engine::skeletal::SkeletonLibrary::Get(character.skeletonDataCharacter);
        if (anim->skeletonDataAsset) anim->Initialize(true);
        else engine::Log::Warning("endless mode: " + character.characterNameKey + " has no skeleton");
    }
}

bool QL_EndlessModeSpineCustomer::Exists() const { return static_cast<bool>(characterSpawn); }

void QL_EndlessModeSpineCustomer::Destroy() {
    if (auto* spine = characterSpawn.get()) engine::Destroy(spine->gameObject());
    // Cleared here so that Exists() answers false straight away, whenever the engine removes the
    // object.
    characterSpawn = {};
}

// Returns the length of the animation, or nothing when there is no customer, no animation state or
// no animation of that name, and then nothing is played. The length is that of the animation
// itself, also when it loops.
std::optional<float> QL_EndlessModeSpineCustomer::RunAnimation(const std::string& name, bool loop, bool showPhone) {
    QL_CharacterSpineData* spine = characterSpawn.get();
    SkeletonAnimation* anim = spine ? spine->skeletonAnimation.get() : nullptr;
    if (!anim || !anim->state()) return std::nullopt;
    const auto* animation = anim->state()->data().FindAnimation(name);
    if (!animation) return std::nullopt;
    PortraitSpineAnimation track;
    track.animationName = name;
    track.loop = loop;
    using Item = QL_CharacterSpineData::ShowItem;
    // With showPhone the first item is shown and the second hidden; without it both are passed as
    // Previous.
    spine->RunAnimation({track}, showPhone ? Item::Show : Item::Previous, showPhone ? Item::Hide : Item::Previous);
    return animation->duration;
}

std::optional<engine::Vector3> QL_EndlessModeSpineCustomer::FaceBonePosition() const {
    QL_CharacterSpineData* spine = characterSpawn.get();
    SkeletonAnimation* anim = spine ? spine->skeletonAnimation.get() : nullptr;
    if (!anim) return std::nullopt;
    bool found = false;
    // The found flag tells a missing bone from one that really lies at the origin.
    engine::Vector3 at = anim->GetBoneWorldPosition(QL_CharacterSpineData::CAMERAFACE_BONE, &found);
    if (!found) return std::nullopt;
    return at;
}

engine::Vector3 QL_EndlessModeSpineCustomer::ObjectPosition() const {
    QL_CharacterSpineData* spine = characterSpawn.get();
    return spine ? spine->gameObject()->transform().position() : engine::Vector3{};
}

// The first point with this name on an active stage wins. With no match the result is 0, which
// looks the same as a point placed at x 0.
float QL_EndlessModeSpineCustomer::StagePointX(const std::string& position) const {
    for (auto* stage : engine::narrative::Stage::ActiveStages())
        for (auto* point : stage->positions)
            if (point && point->name == position) return point->transform().position().x;
    return 0;
}
