#pragma once
// The endless customer as a skeletal character: one object, made from the character template the
// first time and reused, under the spawn canvas at the stage placement. It fills the endless
// controller's customer link with the story stage's portrait parts, so it lives with the scene's
// links.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/cafe/endless/QL_EndlessModeCustomerLink.h"

class QL_CharacterSpineData;

class QL_EndlessModeSpineCustomer : public engine::Behaviour, public QL_EndlessModeCustomerLink {
public:
    engine::GameObject* objectCharacterSpawnCanvas = nullptr;
    engine::ui::RectTransform* stageCharacterSpawn = nullptr;
    // Builds the customer object (it carries a QL_CharacterSpineData); none: a plain one.
    std::function<engine::GameObject*(engine::GameObject* parent)> characterPrefab;
    engine::Ref<QL_CharacterSpineData> characterSpawn;

    void Spawn(const QL_ScriptableCharacterData& character) override;
    bool Exists() const override;
    void Destroy() override;
    std::optional<float> RunAnimation(const std::string& name, bool loop, bool showPhone) override;
    std::optional<engine::Vector3> FaceBonePosition() const override;
    engine::Vector3 ObjectPosition() const override;
    float StagePointX(const std::string& position) const override;
};
