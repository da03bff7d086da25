#pragma once
// The flowcharts' command for skeletal characters: show, hide, replace or bring to front a
// cast member on the stage, with the animations to play and the cup and phone to show. The
// flat-picture type behaves as the plain portrait command.
#include <string>
#include <vector>

#include "engine/narrative/ContentCheckAnimations.h"
#include "engine/narrative/Portrait.h"
#include "game/story/stage/PortraitSpineController.h"

class PortraitSpine : public engine::narrative::Portrait, public engine::narrative::AnimationUser {
public:
    enum class PortraitType : int { Image = 0, Spine = 1 };
    using ShowItem = QL_CharacterSpineData::ShowItem;

    PortraitType portraitType = PortraitType::Spine;
    CharacterSpine* characterSpine = nullptr;
    CharacterSpine* replacedCharacterSpine = nullptr;
    ShowItem showPhone = ShowItem::Previous;
    ShowItem showDrink = ShowItem::Previous;
    std::vector<PortraitSpineAnimation> animationList;

    CharacterSpine*& _CharacterSpine() { return characterSpine; }
    CharacterSpine*& _ReplacedCharacterSpine() { return replacedCharacterSpine; }
    PortraitType& _PortraitType() { return portraitType; }
    std::vector<PortraitSpineAnimation>& _AnimationList() { return animationList; }
    ShowItem& _ShowPhone() { return showPhone; }
    ShowItem& _ShowDrink() { return showDrink; }

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return {230 / 255.0f, 200 / 255.0f, 250 / 255.0f, 1}; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
    // The content check verifies each animation against the character's skeleton.
    void GetAnimationUses(std::vector<engine::narrative::AnimationUse>& uses) const override;

    // The request this command makes of the stage.
    PortraitSpineOptions BuildSpineOptions(PortraitSpineController* target) const;
    static bool ParseShowItem(const std::string& s, ShowItem& out);

private:
    static CharacterSpine* FindSpine(const std::string& name);
};
