#pragma once
// The transition overlay: a fade layer over the whole screen, a black layer inside it, and the
// loading content (the "LOADING" line, the press-any-key prompt and the drink information).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_DrinkInfoUI.h"
#include "game/core/ui/QL_LoadingDrinkPicture.h"
#include "game/core/ui/QL_BlinkingText.h"

class QL_LoadingInfoUIManager : public engine::Behaviour {
public:
    engine::GameObject* informationLoadingPanel = nullptr;
    QL_DrinkInfoUI* drinkInfoUI = nullptr;
    QL_LoadingDrinkPicture* drinkImageUI = nullptr;
    void SetActiveLoadingPanel(bool on) {
        if (informationLoadingPanel) informationLoadingPanel->SetActive(on);
    }
};

class QL_LoadingInfoGenerator : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<QL_ScriptableIngredient>> ingredients;
    std::vector<std::shared_ptr<QL_ScriptableIngredient>> baseIngredients;
    std::vector<std::shared_ptr<QL_ScriptablePredefinedDrink>> predefinedDrinks;

    void Awake() override;
    void Fill();
    // None when there are no recipes.
    std::shared_ptr<QL_ScriptablePredefinedDrink> GeneratePredifinedDrink();
    // Empty when there is no base ingredient or no ingredient at all.
    std::vector<std::shared_ptr<QL_ScriptableIngredient>> GenerateRandomDrink();

private:
    // What the loading panel shows is a look: it draws from a sequence of its own, so a scene
    // change never moves what the game deals.
    engine::RandomStream random_{0x10adu};
};

class QL_LoadingInfoManager : public engine::Behaviour {
public:
    static inline const std::string DESCRIPTION_TERM = "Description";
    QL_LoadingInfoUIManager* loadingInfoUIManager = nullptr;
    QL_LoadingInfoGenerator* loadingInfoGenerator = nullptr;

    void GenerateLoadingInfo() { GeneratePredefinedDrinkInfo(); }
    void GeneratePredefinedDrinkInfo();
    void GenerateRandomInfo();
    std::string GetDescriptionsPredefinedDrink(const std::string& drinkID) const;
    static std::string DrinkNameOf(const QL_ScriptablePredefinedDrink& recipe);

private:
    void ShowRecipe(const std::shared_ptr<QL_ScriptablePredefinedDrink>& recipe);
};

class QL_TransitionController : public engine::Behaviour {
public:
    static constexpr float BLACK_FADE_TIME = 0.6f;
    static inline const std::string LOADING_TEXT = "LOADING";
    static inline const std::string LOADING_TEXT_FULL = "LOADING.....";

    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::CanvasGroup* blackCanvasGroup = nullptr;
    engine::ui::CanvasGroup* loadingCanvasGroup = nullptr;
    engine::GameObject* loadingProgressPanel = nullptr;
    engine::GameObject* bottomTextPanel = nullptr;
    engine::GameObject* pressAnyKeyPanel = nullptr;
    engine::ui::Text* loadingText = nullptr;
    QL_PressAnyBlinkTextUI* pressAnyBlinkTextUI = nullptr;
    engine::Behaviour* loadingAnimation = nullptr;  // the animator beside the line
    QL_LoadingInfoManager* loadingInfoManager = nullptr;

    void Init();
    // The overlay stands over the screen and still catches the pointer: a scene coming in under
    // it cannot be seen yet (its black holds, or the loading content shows).
    bool CoversTheScreen() const {
        return gameObject()->activeInHierarchy() && canvasGroup && canvasGroup->blocksRaycasts;
    }
    void ConfigLoadingScreen(bool showProgress, bool showInformation);
    engine::Routine StartTransitionIn(float fadeInTime, std::function<void()> onComplete);
    engine::Routine StartTransitionOut(float fadeOutTime, std::function<void()> onComplete);
    void DOLoadingAnimationText();
    void StopLoadingAnimationText();
    void ShowPressToContinue();
    void ShowLoadingWithoutAnimation();
    void HideLoadingWithoutAnimation();

private:
    void SetAnimation(bool on);
};
