#pragma once
// The scene changer with its overlay and loading panel, and two registered scenes.
#include "engine/tween/Tweening.h"
#include "game/core/QL_ChangeScreen.h"
#include "game/core/QL_Static.h"
#include "tests/game/core/widgets_fixture.h"

namespace nc::test {

struct Animator : engine::Behaviour {};

struct ChangeScene : WidgetScene {
    QL_ChangeScreen* changer = nullptr;
    QL_TransitionController* overlay = nullptr;
    engine::ui::Text* infoName = nullptr;
    engine::ui::Text* infoDescription = nullptr;
    int menuBuilds = 0, gameBuilds = 0;

    ChangeScene() {
        using namespace engine;
        SceneManager::Register("MainMenuScene", [this] {
            ++menuBuilds;
            GameObject::Create("MenuMarker");
        });
        SceneManager::Register("InGameScene", [this] {
            ++gameBuilds;
            GameObject::Create("GameMarker");
        });
        auto* root = GameObject::Create("ChangeScreen");
        changer = root->AddComponent<QL_ChangeScreen>();
        auto* o = ui::CreateUIObject("Overlay", root);
        overlay = o->AddComponent<QL_TransitionController>();
        overlay->blackCanvasGroup = ui::CreateUIObject("Black", o)->AddComponent<ui::CanvasGroup>();
        auto* loading = ui::CreateUIObject("Loading", o);
        overlay->loadingCanvasGroup = loading->AddComponent<ui::CanvasGroup>();
        overlay->loadingProgressPanel = ui::CreateUIObject("Progress", loading);
        overlay->loadingText = ui::CreateUIObject("LoadingText", overlay->loadingProgressPanel)->AddComponent<ui::Text>();
        overlay->loadingAnimation = ui::CreateUIObject("Anim", overlay->loadingProgressPanel)->AddComponent<Animator>();
        overlay->bottomTextPanel = ui::CreateUIObject("Bottom", loading);
        overlay->pressAnyKeyPanel = ui::CreateUIObject("PressAny", loading);
        auto* prompt = ui::CreateUIObject("Prompt", overlay->pressAnyKeyPanel);
        overlay->pressAnyBlinkTextUI = prompt->AddComponent<QL_PressAnyBlinkTextUI>();
        overlay->pressAnyBlinkTextUI->blinkTextArea = prompt->AddComponent<ui::Text>();

        auto* info = ui::CreateUIObject("Info", loading);
        overlay->loadingInfoManager = info->AddComponent<QL_LoadingInfoManager>();
        auto* uiManager = info->AddComponent<QL_LoadingInfoUIManager>();
        auto* generator = info->AddComponent<QL_LoadingInfoGenerator>();
        overlay->loadingInfoManager->loadingInfoUIManager = uiManager;
        overlay->loadingInfoManager->loadingInfoGenerator = generator;
        uiManager->informationLoadingPanel = ui::CreateUIObject("InfoPanel", info);
        uiManager->drinkInfoUI = uiManager->informationLoadingPanel->AddComponent<QL_DrinkInfoUI>();
        infoName = ui::CreateUIObject("Name", uiManager->informationLoadingPanel)->AddComponent<ui::Text>();
        infoDescription = ui::CreateUIObject("Desc", uiManager->informationLoadingPanel)->AddComponent<ui::Text>();
        uiManager->drinkInfoUI->drinkNameText = infoName;
        uiManager->drinkInfoUI->drinkDescriptionText = infoDescription;
        uiManager->drinkImageUI = uiManager->informationLoadingPanel->AddComponent<QL_DrinkImageUI>();
        uiManager->drinkImageUI->drinkBaseImage =
            ui::CreateUIObject("Cup", uiManager->informationLoadingPanel)->AddComponent<ui::Image>();
        changer->transitionController = overlay;
        o->SetActive(false);
        Engine::FlushCreation();
        SceneManager::LoadScene("MainMenuScene");
        world.Step(2);
    }
    ~ChangeScene() {
        engine::Time::SetTimeScale(1);
        QL_Static::currentScene.clear();
        QL_Static::lastScene.clear();
    }
    bool OverlayShown() const { return overlay->gameObject()->activeSelf(); }
    float OverlayAlpha() const { return overlay->canvasGroup->alpha; }
};

}  // namespace nc::test
