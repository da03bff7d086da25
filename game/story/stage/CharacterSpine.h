#pragma once
// A skeletal cast member on the bar's stage: the narrative character with its skeletal state
// (kept between portrait requests and recorded by the quick save) and its cast record.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/narrative/Character.h"
#include "game/persistence/QL_SaveStateData.h"

class QL_CharacterSpineData;
class QL_ScriptableCharacterData;

// A character's skeletal stage state.
struct PortraitSpineState {
    bool onScreen = false;
    engine::narrative::DisplayType display = engine::narrative::DisplayType::None;  // last request applied
    std::vector<PortraitSpineAnimation> animationList;  // last animation list
    engine::GameObject* position = nullptr;               // stage point
    engine::Ref<QL_CharacterSpineData> characterSpineObject;  // its animation object once created
};

class CharacterSpine : public engine::narrative::Character {
public:
    PortraitSpineState portaitSpineState;
    std::shared_ptr<QL_ScriptableCharacterData> characterDataAsset;
    int sortingOrder = 1;

    const std::shared_ptr<QL_ScriptableCharacterData>& CharacterDataAsset() const { return characterDataAsset; }
    // The record's skeleton asset name; empty without a record.
    std::string SkeletonDataAssetCharacter() const;
    virtual PortraitSpineState& SpineState() { return portaitSpineState; }

    static const std::vector<CharacterSpine*>& ActiveSpineCharacters();
    // The first enabled skeletal character whose DialogueNameId equals the name exactly.
    static CharacterSpine* GetCharacterSpineByName(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    ~CharacterSpine() override;
};
