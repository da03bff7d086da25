/*
 * Covers a scene change with an overlay and fills it with a drink to look at. The generator
 * collects recipes and ingredients from QL_Static and draws from them, the info manager turns a
 * draw into picture, name and description, and the transition controller fades the whole in and
 * out. Init has to run first, since both transitions rely on the canvasGroup it finds or adds.
 * ConfigLoadingScreen sets what the overlay holds, StartTransitionIn then covers the old scene and
 * StartTransitionOut uncovers the new one.
 */
#include "game/core/ui/QL_TransitionController.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweening.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"

using namespace engine::tween;

// ---------------------------------------------------------------- loading information

void QL_LoadingInfoGenerator::Awake() { Fill(); }

// Emptied first, so a second call rebuilds the lists without duplicates. Ingredients with
// base_allow 1 go into both ingredient lists.
void QL_LoadingInfoGenerator::Fill() {
    ingredients.clear();
    baseIngredients.clear();
    predefinedDrinks.clear();
    for (const auto& [kind, record] : QL_Static::ingredientList) {
        if (!record) continue;
        ingredients.push_back(record);
        if (record->base_allow == 1) baseIngredients.push_back(record);
    }
    for (const auto& [id, recipe] : QL_Static::allPredefinedDrinkList)
        if (recipe) predefinedDrinks.push_back(recipe);
}

std::shared_ptr<QL_ScriptablePredefinedDrink> QL_LoadingInfoGenerator::GeneratePredifinedDrink() {
    if (predefinedDrinks.empty()) return nullptr;
    // The remainder keeps the index inside the list whatever the draw: 537 with 20 recipes picks
    // index 17.
    return predefinedDrinks[static_cast<size_t>(random_.Range(0, 1000)) % predefinedDrinks.size()];
}

// Draws a base and two more ingredients without ever mixing two different bases. If the base is A,
// each further draw may return A again or something that is no base, but another base B is drawn
// over. An empty result tells GenerateRandomInfo to hide the panel.
std::vector<std::shared_ptr<QL_ScriptableIngredient>> QL_LoadingInfoGenerator::GenerateRandomDrink() {
    if (baseIngredients.empty() || ingredients.empty()) {
        engine::Log::Error("The loading panel has no ingredients to make a drink from");
        return {};
    }
    auto first = baseIngredients[static_cast<size_t>(random_.Range(0, 1000)) % baseIngredients.size()];
    auto draw = [&] {
        // The first ingredient always qualifies, so this ends; the bound only caps bad luck.
        for (int tries = 0; tries < 1000; ++tries) {
            auto x = ingredients[static_cast<size_t>(random_.Range(0, 1000)) % ingredients.size()];
            if (x->base_allow != 1 || x == first) return x;
        }
        return first;
    };
    auto second = draw();
    auto third = draw();
    return {first, second, third};
}

std::string QL_LoadingInfoManager::DrinkNameOf(const QL_ScriptablePredefinedDrink& recipe) {
    // Without a localizer the term is built here: the ID X gives drinkList/XName.
    std::string name = QL_Static::localizer ? QL_Static::localizer->PredifiendDrinkNameLocalization(recipe.drinkID)
                                            : QL_Localizer::TermText("drinkList/" + recipe.drinkID + "Name");
    return name.empty() ? recipe.drinkName : name;  // an untranslated recipe still has its name
}

std::string QL_LoadingInfoManager::GetDescriptionsPredefinedDrink(const std::string& drinkID) const {
    return QL_Localizer::TermText("drinkList/" + drinkID + DESCRIPTION_TERM);
}

// Needs a recipe and a loadingInfoUIManager; both callers have checked for them.
void QL_LoadingInfoManager::ShowRecipe(const std::shared_ptr<QL_ScriptablePredefinedDrink>& recipe) {
    if (loadingInfoUIManager->drinkImageUI) loadingInfoUIManager->drinkImageUI->SetPredifinedDrink(recipe);
    if (loadingInfoUIManager->drinkInfoUI)
        loadingInfoUIManager->drinkInfoUI->SetDrinkInformationtext(DrinkNameOf(*recipe),
                                                                    GetDescriptionsPredefinedDrink(recipe->drinkID));
}

void QL_LoadingInfoManager::GeneratePredefinedDrinkInfo() {
    if (!loadingInfoUIManager || !loadingInfoGenerator) return;
    auto recipe = loadingInfoGenerator->GeneratePredifinedDrink();
    if (!recipe) {
        engine::Log::Warning("The loading panel has no recipe to show");
        loadingInfoUIManager->SetActiveLoadingPanel(false);
        return;
    }
    loadingInfoUIManager->SetActiveLoadingPanel(true);
    ShowRecipe(recipe);
}

void QL_LoadingInfoManager::GenerateRandomInfo() {
    if (!loadingInfoUIManager || !loadingInfoGenerator) return;
    auto drink = loadingInfoGenerator->GenerateRandomDrink();
    if (drink.empty()) {
        loadingInfoUIManager->SetActiveLoadingPanel(false);
        return;
    }
    loadingInfoUIManager->SetActiveLoadingPanel(true);
    std::vector<QL_Static::Ingredients> kinds;
    for (const auto& x : drink) kinds.push_back(x->ingredientType);
    // Three random ingredients can happen to make a known recipe, which is then shown under its
    // own name and description.
    if (auto recipe = QL_Static::GetPredefinedDrinkScriptableOject(kinds)) {
        ShowRecipe(recipe);
        return;
    }
    if (loadingInfoUIManager->drinkImageUI) loadingInfoUIManager->drinkImageUI->SetRandomGenerateDrink(drink);
    // A made-up drink is given the description of a randomly drawn recipe, or an empty one if
    // there are no recipes. Its name comes from the picture, which knows how to name a list of
    // ingredients.
    auto other = loadingInfoGenerator->GeneratePredifinedDrink();
    if (loadingInfoUIManager->drinkInfoUI)
        loadingInfoUIManager->drinkInfoUI->SetDrinkInformationtext(
            loadingInfoUIManager->drinkImageUI ? loadingInfoUIManager->drinkImageUI->DrinkNameOf(drink) : std::string(), other ? GetDescriptionsPredefinedDrink(other->drinkID) : "");
}

// ---------------------------------------------------------------- overlay

void QL_TransitionController::Init() {
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    ConfigLoadingScreen(false, false);
}

void QL_TransitionController::SetAnimation(bool on) {
    if (!loadingAnimation) return;
    loadingAnimation->gameObject()->SetActive(on);
    loadingAnimation->SetEnabled(on);
}

void QL_TransitionController::ConfigLoadingScreen(bool showProgress, bool showInformation) {
    if (pressAnyKeyPanel) pressAnyKeyPanel->SetActive(false);
    if (canvasGroup) canvasGroup->blocksRaycasts = true;  // every change starts covering the pointer too
    // With anything to show, the overlay starts as plain black with the loading view at alpha 0,
    // and StartTransitionIn swaps the two once the scene is covered. With nothing to show, the
    // black is off from the start.
    bool covered = showProgress || showInformation;
    if (blackCanvasGroup) blackCanvasGroup->alpha = covered ? 1 : 0;
    if (loadingCanvasGroup) loadingCanvasGroup->alpha = covered ? 0 : 1;
    if (bottomTextPanel) bottomTextPanel->SetActive(showProgress);
    if (loadingInfoManager) {
        if (showInformation)
            loadingInfoManager->GenerateLoadingInfo();
        else if (loadingInfoManager->loadingInfoUIManager)
            loadingInfoManager->loadingInfoUIManager->SetActiveLoadingPanel(false);
    }
    if (showProgress) {
        if (loadingProgressPanel) loadingProgressPanel->SetActive(true);
        if (pressAnyBlinkTextUI) pressAnyBlinkTextUI->SetTextLocalization();
        DOLoadingAnimationText();
    } else {
        // Also stops the blinking prompt, which the other branch leaves to ShowPressToContinue.
        StopLoadingAnimationText();
    }
}

engine::Routine QL_TransitionController::StartTransitionIn(float fadeInTime, std::function<void()> onComplete) {
    canvasGroup->alpha = 0;
    gameObject()->SetActive(true);
    co_await DOFade(canvasGroup, 1, fadeInTime).SetUpdate(true).WaitForCompletion();
    // Raised only after the overlay has faded in fully, so the black fading away next is what
    // reveals the loading view.
    if (loadingCanvasGroup) loadingCanvasGroup->alpha = 1;
    if (blackCanvasGroup) co_await DOFade(blackCanvasGroup, 0, BLACK_FADE_TIME).SetUpdate(true).WaitForCompletion();
    if (onComplete) onComplete();
}

engine::Routine QL_TransitionController::StartTransitionOut(float fadeOutTime, std::function<void()> onComplete) {
    canvasGroup->alpha = 1;
    gameObject()->SetActive(true);
    if (blackCanvasGroup) co_await DOFade(blackCanvasGroup, 1, BLACK_FADE_TIME).SetUpdate(true).WaitForCompletion();
    // Runs once the black is up, so the loading text and panels are not seen to vanish. It has to
    // come before the pointer is let through, because it turns blocksRaycasts on again.
    ConfigLoadingScreen(false, false);
    // From here the new scene shows through, and its screen has the keys and the pad already (it
    // sets its input state as it starts): the pointer reaches it too, rather than a click on a
    // button that looks ready being swallowed by the fading overlay.
    canvasGroup->blocksRaycasts = false;
    co_await DOFade(canvasGroup, 0, fadeOutTime).SetUpdate(true).WaitForCompletion();
    co_await engine::NextFrame{};
    // Called while the overlay object is still active; it is switched off only afterwards.
    if (onComplete) onComplete();
    gameObject()->SetActive(false);
    if (pressAnyBlinkTextUI) pressAnyBlinkTextUI->StopFadeText();
}

void QL_TransitionController::DOLoadingAnimationText() {
    if (loadingText) {
        // A second call would otherwise leave two tweens writing the same text. The new one starts
        // over from LOADING_TEXT on each pass and has no end of its own, so
        // StopLoadingAnimationText has to kill it.
        TweenManager::KillTarget(loadingText);
        loadingText->text = LOADING_TEXT;
        DOText(loadingText, LOADING_TEXT_FULL, 1, true).SetUpdate(true).SetLoops(-1, LoopType::Restart);
    }
    SetAnimation(true);
}

void QL_TransitionController::StopLoadingAnimationText() {
    if (loadingText) {
        TweenManager::KillTarget(loadingText);
        loadingText->text = LOADING_TEXT;
    }
    SetAnimation(false);
    if (pressAnyBlinkTextUI) pressAnyBlinkTextUI->StopFadeText();
}

void QL_TransitionController::ShowPressToContinue() {
    // Repeated calls do nothing while the prompt is up, so the blinking is not started over.
    // ConfigLoadingScreen hides the panel, which lets the next loading show it again.
    if (pressAnyKeyPanel && pressAnyKeyPanel->activeSelf()) return;
    SetAnimation(false);
    if (loadingProgressPanel) loadingProgressPanel->SetActive(false);
    if (pressAnyKeyPanel) pressAnyKeyPanel->SetActive(true);
    if (pressAnyBlinkTextUI) pressAnyBlinkTextUI->StartFadeText();
}

void QL_TransitionController::ShowLoadingWithoutAnimation() {
    // StartTransitionOut leaves the alpha at 0, so it is set back here. What the overlay shows is
    // whatever ConfigLoadingScreen set last.
    if (canvasGroup) canvasGroup->alpha = 1;
    gameObject()->SetActive(true);
}

void QL_TransitionController::HideLoadingWithoutAnimation() {
    // Stops the endless loading text and the blinking before the object is switched off, and
    // leaves the overlay without progress or information for its next use.
    ConfigLoadingScreen(false, false);
    gameObject()->SetActive(false);
}
