#pragma once
// The bar's stage for skeletal characters: creates each character's animation object on first
// use, places it on a stage point, plays its animations, fades it in and out on the skeleton's
// colour and alpha, keeps the skeletal characters on stage, and completes each request after
// the right wait. Also the lookups by character name and by stage point that the camera, the
// judge, the comic panels and the quick save use. The scene uses it as its narrative stage.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/narrative/Stage.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/stage/QL_CharacterSpineData.h"

// One skeletal portrait request.
struct PortraitSpineOptions {
    explicit PortraitSpineOptions(bool useDefaults = true) : useDefaultSettings(useDefaults) {}
    CharacterSpine* characterSpine = nullptr;
    CharacterSpine* replacedCharacterSpine = nullptr;
    std::vector<PortraitSpineAnimation> animationList;
    engine::narrative::DisplayType display = engine::narrative::DisplayType::None;
    engine::GameObject* toPosition = nullptr;
    bool useDefaultSettings = true;
    bool overideSorting = false;
    std::string sortingLayerName;
    float fadeDuration = 0.5f;
    bool waitUntilFinished = false;
    std::function<void()> onComplete;
    QL_CharacterSpineData::ShowItem showDrink = QL_CharacterSpineData::ShowItem::Previous;
    QL_CharacterSpineData::ShowItem showPhone = QL_CharacterSpineData::ShowItem::Previous;
};

// The plain character template: a skeleton, its animation object and the cast stand-in. Scenes
// build theirs on it (with the cup steam and the cigarette and smoke effects).
engine::GameObject* BuildCharacterSpineObject(engine::GameObject* parent);

class PortraitSpineController : public engine::narrative::Stage {
public:
    PortraitSpineController();

    // Template of a character's animation object (a skeleton, QL_CharacterSpineData and its
    // effect templates); the built-in one carries no effects.
    engine::Prefab characterSpinePrefab;
    std::vector<CharacterSpine*> charactersSpineOnStage;
    const std::vector<CharacterSpine*>& CharactersSpineOnStage() const { return charactersSpineOnStage; }

    // The first active stage, as a skeletal stage; none when there is none.
    static PortraitSpineController* ActiveStage();

    virtual void FinishSpineCommand(PortraitSpineOptions& options);
    // Entry of every request; also the quick-save restore's.
    virtual void RunPortraitSpineCommand(PortraitSpineOptions options, std::function<void()> onComplete);
    virtual void SetupPortraiSpine(PortraitSpineOptions& options);
    virtual void ShowSpine(PortraitSpineOptions& options);
    // Shows the character with one animation at its last stage point, or "middle".
    virtual void ShowPortraitSpine(CharacterSpine* character, const PortraitSpineAnimation& animation);
    virtual PortraitSpineOptions CleanPortraitSpineOptions(PortraitSpineOptions options);
    virtual PortraitSpineOptions CleanAndCreatePortraitSpineOptions(PortraitSpineOptions options);
    virtual void CreatePortraitSpineObject(CharacterSpine* character, float fadeDuration);
    virtual void HideSpine(PortraitSpineOptions& options);
    virtual void HideSpine(CharacterSpine* character, const std::string& positionName);
    virtual void MoveToFrontSpine(PortraitSpineOptions& options);

    // A fade gives way to a later one on the same character (its `fadeTurn` moves on): it stops
    // where it is and never calls its end, so a show cut short by a hide cannot bring the
    // character back, nor a hide cut short by a show stop the new animation.
    engine::Routine DoFadeSkeleton(engine::Ref<QL_CharacterSpineData> owner, int turn, bool isFadeIn, float endValue,
                                   float duration, bool fadeColor, std::function<void()> onComplate);
    engine::Routine DOFadeInColorSkeleton(engine::Ref<QL_CharacterSpineData> owner, int turn, float time);
    engine::Routine DOFadeOutColorSkeleton(engine::Ref<QL_CharacterSpineData> owner, int turn, float time);

    // ---- lookups
    // Index of the first point whose name matches, blanks and case ignored; 0 when none.
    int GetIndexPosition(std::string_view name) const;
    // Stage-point name of the first skeletal character on stage whose lower-cased
    // DialogueNameId equals the name; empty when none.
    std::string GetPositionCharacterByCharacterName(std::string_view name) const;
    std::string GetCharacterSpineFromName(std::string_view name) const { return GetPositionCharacterByCharacterName(name); }
    // The first skeletal character on stage whose point name, blanks removed, equals the name
    // (case counts).
    CharacterSpine* GetCharacterSpineFromPosition(std::string_view name) const;

    static std::string RemoveBlanks(std::string_view s);

private:
    void StartFade(QL_CharacterSpineData* object, bool isFadeIn, float endValue, float duration, bool fadeColor,
                   std::function<void()> onComplate);
};
