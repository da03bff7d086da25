#pragma once
// The brewing station. This file holds the drink rules every screen shares (stats and tiers,
// the recipe of a triple, the generated name, colour and decorations, the latte-art offer) as
// class-level operations, the station's own name-and-colour preview that applies them, the
// slots with their buttons and bars, and the flow of one brew (slide in, brew, serve or trash).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/registry/GameState.h"

class LatteArtManager;
class QL_BarStatsUIManager;
class QL_BrewInfoUI;
class QL_BrewingStationLink;
class QL_IngredientButton;

class QL_DrinkManager : public engine::Behaviour {
public:
    using IngredientPtr = std::shared_ptr<QL_ScriptableIngredient>;

    struct DrinkDecorationImage {
        std::string decorationName;  // matched case-insensitively against an ingredient's name
        engine::ui::Image* decorationImage = nullptr;
        engine::ui::Image* decorationTransparantImage = nullptr;  // may be absent
    };

    // ---- class-level data
    static inline const std::string GENERAL_DRINKNAMEFORMULA_TAGKEY = "general";
    static inline const std::string LATTE_DRINKNAMEFORMULA_TAGKEY = "latte";
    static inline const std::string SAMEINGREDIENT_DRINKFORMULA_TAGKEY = "sameIngredient";
    static inline std::string GENERAL_DRINKNAMEFORMULA;
    static inline std::string LATTE_DRINKNAMEFORMULA;
    static inline std::string SAMEINGREDIET_DRINKFORMULA;
    static inline const std::string PRIMARY_TAG = "[PRIMARY]";
    static inline const std::string SECONDARY_TAG = "[SECONDARY]";
    static inline const std::string BASE_TAG = "[BASE]";
    static inline const std::string SAMEINGREDIENT_TAG = "[INGREDIENT]";
    static inline std::map<std::string, std::string> ingredientsLocList;
    static inline std::map<std::string, std::string> predifiendDrinkLocList;
    static constexpr int MAX_INGREDIENTS_ADD = 3;
    static inline const std::string EMPTY_SLOT_BREW_TEXT = "----";

    // ---- class-level rules
    static int GetTier(float num);
    static std::vector<int> GetDrinkTierList(float warmth, float coolness, float sweetness, float bitterness);
    static std::string GenerateDrinkName(const std::vector<IngredientPtr>& ingredients);
    static engine::Color GenerateColorDrink(const std::vector<IngredientPtr>& ingredients);
    static engine::Color CombineColors(const std::vector<engine::Color>& colors);
    // Index of the first milk in the list, -1 without milk.
    static int FirstMilkIndex(const std::vector<QL_Static::Ingredients>& ingredients);
    // Latte art for a brew: the recipe's flag when it matches one, else milk first in the
    // primary or secondary slot.
    static bool OffersLatteArt(const std::vector<QL_Static::Ingredients>& ingredients);
    // The records of the kinds, in order (none for a kind without a record).
    static std::vector<IngredientPtr> ToRecords(const std::vector<QL_Static::Ingredients>& kinds);
    // Lower-cases, then title-cases each word, by the current language's locale.
    static std::string ToTitleCase(const std::string& text);

    // ---- station preview (editor-set fields)
    engine::ui::Image* drink = nullptr;
    std::shared_ptr<engine::Sprite> drinkColorDefaultSprite;
    engine::ui::Text* drinkNameText = nullptr;
    engine::GameObject* latteArtButton = nullptr;
    std::vector<DrinkDecorationImage> drinkDecoration;
    std::vector<IngredientPtr> brewList;
    std::string drinkName;
    // The colour last handed to latte art (the latte-art screen reads it when it opens).
    engine::Color latteArtFluidColor = engine::Color::white();

    virtual void GetDrinkNameAndColor(const std::vector<QL_Static::Ingredients>& ingredients);
    void SetDrinkDecoration();
    void ResetDrinkDecoration();
    virtual void SetUpLatteArtButton(const std::vector<QL_Static::Ingredients>& ingredients);
    void ChangeLatteArtFluidColor();
    // The scene's latte-art screen; none until a cafe controller provides one.
    virtual LatteArtManager* GetLatteArtManager() { return nullptr; }

    // ================================================================ slots (fields)
    using Button = engine::ui::Button;
    using RectTransform = engine::ui::RectTransform;
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    struct BrewingIconUI {
        engine::ui::Text* brewingIconText = nullptr;
        engine::ui::Image* brewingIconImage = nullptr;
    };

    int trashCounter = 0;
    int glass_value = 0;
    QL_Static::Ingredients none = QL_Static::Ingredients::none;
    std::vector<QL_Static::Ingredients> arrIngredient;
    std::array<BrewingIconUI, 3> brewingIcons{};
    Button* brewingButton = nullptr;
    Button* resetBrewingButton = nullptr;
    Button* serveGlassButton = nullptr;
    Button* trashItButton = nullptr;
    Button* leftMostMix = nullptr;
    Button* rightMostMix = nullptr;
    Button* milkButton = nullptr;
    Button* lastSelected = nullptr;
    std::vector<Button*> ingredientsButtons;
    std::map<Button*, engine::ui::Navigation> defaultNavigationList;
    std::array<engine::ui::Image*, 3> brewSceneAnimationImage{};
    std::array<engine::AudioClipPtr, 3> brewSceneAnimationSFX{};
    SpritePtr defaultSpoonBrewAnimation, defaultStatsBrewAnimation, defaultDrinkBrewAnimation;
    engine::AudioClipPtr spoonBrewSFX, statsBrewSFX, waterBrewSFX, bellReadyBrewSFX;
    engine::ui::Image* layerIngredients = nullptr;
    SpritePtr baseLayerScreenIngredients, mixLayerScreenIngredients;
    std::vector<std::string> BREWINGICON_TEXT;
    engine::ui::Image* backgroundBlackLayerBrewImage = nullptr;
    engine::ui::Image* backgroundBlackLayerGlassServeImage = nullptr;
    RectTransform* brewCanvas = nullptr;
    RectTransform* brewingPanel = nullptr;
    RectTransform* ingredientsCanvas = nullptr;
    RectTransform* chatBallonCanvas = nullptr;
    RectTransform* glassPanel = nullptr;
    RectTransform* glassOptionsPanel = nullptr;
    RectTransform* handPanel = nullptr;
    RectTransform* latteartButtonPanel = nullptr;
    engine::ui::Image* baristaHandImageComp = nullptr;
    engine::ui::Text* chatBallonBrewingText = nullptr;
    engine::tween::Ease brewPanelAniamtionEasing = engine::tween::Ease::OutQuad;
    SpritePtr defaultBaristaHand;
    engine::ui::Image* trashImage = nullptr;
    engine::ui::Text* remainingTrashText = nullptr;
    SpritePtr trashIcon, trashDecrestIcon;
    int sweetness = 0, bitterness = 0, warmth = 0, coolness = 0;
    engine::RoutineHandle animateTextCoroutine;
    bool isPreviewStatsActive = false;
    int previewSweet = 0, previewWarm = 0, previewCool = 0, previewBitter = 0;
    QL_BarStatsUIManager* statsBarManager = nullptr;
    QL_BrewInfoUI* brewInfoPanel = nullptr;
    float brewanimationTime = 0.9f;
    std::vector<QL_Static::Ingredients> ingredientsDisableList;
    bool informationInfoOpen = false;
    engine::RoutineHandle latteArtAnimationCorutine;
    // The latte-art button itself (its object is `latteArtButton` above).
    Button* latteArtButtonComp = nullptr;

    // ================================================================ slots (operations)
    virtual void Init();
    void InitBasePrimarySecondaryTextLanguage();
    void DisableVerticalNavigation();
    void SetIngredientsButton(bool disableAll);
    virtual void SelectCocoa();
    void SelectAnyInteractableIngredient();
    void HandleShoulderButton();
    void DisableAllIngedientsButton();
    int AddIngredient(QL_Static::Ingredients value, Button* selected);
    void SetIngredients(QL_Static::Ingredients value, const IngredientPtr& chosenIngredient);
    virtual void ResetIngredients(bool instantReset);
    void SetBrewingMachine(bool instantReset);
    void AnimateText(int glass);
    engine::Routine BlinkText(int value);
    void StopTextAnimation();
    void SetStatsDrinkUI();
    void SetPreviewStatsDrinkUI(const std::array<int, 3>& sweet, const std::array<int, 3>& bitter,
                                const std::array<int, 3>& warm, const std::array<int, 3>& cool);
    void KillAnimationPreviewStatsDrinkUI(const std::array<int, 3>& sweet, const std::array<int, 3>& bitter,
                                          const std::array<int, 3>& warm, const std::array<int, 3>& cool);
    void BrewInformationClick();
    void SetDiableIngredientList(std::vector<QL_Static::Ingredients> list);
    void SetLayerScreenIngredients();
    void BrewDrink();

    // ================================================================ flow
    virtual void ToggleBrewCanvas(bool show, bool tweenless, const std::string& position,
                                  std::function<void()> customCameraFunction);
    virtual void SetUpResultDrink();
    virtual void ServeGlassDrink();
    virtual void ServeGlassDrinkLatteArt();
    virtual void ReenableCanvasEndless() {}
    virtual void TrashBrewAnimation();
    virtual void LatteArtTransition();
    virtual void GiveBrewedDrink(const std::vector<QL_Static::Ingredients>& ingredients, bool latteart);
    virtual void MoveCameraBrewMode(bool isBrewMode, const std::string& position);
    virtual void DisableSmartPhoneBrewMode();
    virtual void EnableSmartPhoneBrewMode();
    void GlassAnimationIn();
    void InitPositionBrewingCanvas();
    void SetactiveCanvasBrew(bool active);
    void SelectServeGlassButton();
    void SetInteractableGlassOptionsButton(bool value);
    void KillBrewToggleAnimation();
    void SetImageAnimationBrew();
    void SetBaristaHandSprite(const SpritePtr& sprite);
    std::string GetLastChat() const;
    void SetChatBallonDialogue(const std::string& text, bool withAnimation);
    void ChangeGameState(GameState gameState);
    void ResetTrashCounter() { trashCounter = 0; }
    // A restored count (quick save) is clamped to 0..MAX_TRASH_PER_DAY.
    void RestoreTrashCounter(int count);

    engine::Routine DoBrewAnination(std::function<void()> onComplate);
    engine::Routine DoAnimationTrash();
    engine::Routine DoRemaningTextAnimation();
    engine::Routine DoTrashBrewAnination(float time, std::function<void()> onComplate);
    engine::Routine DoLateArtOpenAnimation();
    engine::Routine DoGlassAnimationIn();

protected:
    // The glass view's count of trashes left today ("x" and the number).
    void ShowRemainingTrash();
    // Hands the colour to the latte-art screen; the cafe controllers override it.
    virtual void SendLatteArtColor(LatteArtManager*, engine::Color) {}
    static void Show(engine::GameObject* go, bool on);
    static QL_BrewingStationLink* Link();
    static void SetInputState(int state);
    static QL_IngredientButton* IngredientButtonOf(Button* b);

    engine::RoutineHandle resetCoroutine_;
    engine::RoutineHandle brewCoroutine_;
    engine::RoutineHandle trashCoroutine_;
    engine::RoutineHandle glassInCoroutine_;
    // One press per glass: a click and a pad button in one frame must not judge twice.
    bool brewLatched_ = false;
    bool glassLatched_ = true;  // no glass until a brew has finished
    // The glass went to latte art: serve and trash wait until the screen hands it back.
    bool latteArtHolds_ = false;
    // Latte art gives the glass back (to the glass view or to be served); false when it had none.
    bool TakeGlassFromLatteArt();
    // The glass view's panels leave with the glass and wait out of view (and out of the
    // pointer's way) until the next brew; their authored x is where they come back.
    void SlideGlassViewOut(float time);
    void StowGlassView();
    float GlassOptionsHiddenY() const;
    bool glassViewPlaced_ = false;
    float glassOptionsX_ = 0;
    float latteArtButtonX_ = 0;

private:
    void Serve(bool latteArt);
    engine::Routine DoResetIngredients(bool instantReset);
    bool ButtonAllowed(Button* b) const;
    Button* WalkChain(Button* start, engine::ui::MoveDirection dir, bool fromMilkToMix) const;
    void RebuildNavigation();
};
