#include "scenes/SharedObjects.h"

#include "engine/audio/Audio.h"
#include "engine/ui/UI.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/ui/QL_TransitionController.h"

namespace scenes {

namespace {
// Stands in for the loading animation's animator: it only needs to exist.
struct LoadingAnimation : engine::Behaviour {};
}  // namespace

engine::GameObject* BuildSceneChanger() {
    using namespace engine;
    auto* root = GameObject::Create("ChangeScreen");
    auto* changer = root->AddComponent<QL_ChangeScreen>();
    auto* o = ui::CreateUIObject("TransitionOverlay", root);
    auto* overlay = o->AddComponent<QL_TransitionController>();
    overlay->blackCanvasGroup = ui::CreateUIObject("Black", o)->AddComponent<ui::CanvasGroup>();
    auto* loading = ui::CreateUIObject("Loading", o);
    overlay->loadingCanvasGroup = loading->AddComponent<ui::CanvasGroup>();
    overlay->loadingProgressPanel = ui::CreateUIObject("Progress", loading);
    overlay->loadingText = ui::CreateUIObject("LoadingText", overlay->loadingProgressPanel)->AddComponent<ui::Text>();
    overlay->loadingAnimation =
        ui::CreateUIObject("LoadingAnimation", overlay->loadingProgressPanel)->AddComponent<LoadingAnimation>();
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
    uiManager->drinkInfoUI->drinkNameText =
        ui::CreateUIObject("Name", uiManager->informationLoadingPanel)->AddComponent<ui::Text>();
    uiManager->drinkInfoUI->drinkDescriptionText =
        ui::CreateUIObject("Description", uiManager->informationLoadingPanel)->AddComponent<ui::Text>();
    uiManager->drinkImageUI = uiManager->informationLoadingPanel->AddComponent<QL_DrinkImageUI>();
    uiManager->drinkImageUI->drinkBaseImage =
        ui::CreateUIObject("Cup", uiManager->informationLoadingPanel)->AddComponent<ui::Image>();
    changer->transitionController = overlay;
    o->SetActive(false);
    return root;
}

engine::GameObject* BuildAudioManager() {
    using engine::AudioSource;
    auto* go = engine::GameObject::Create("AudioManager");
    auto* m = go->AddComponent<QL_AudioManager>();
    for (int i = 0; i < 2; ++i) m->normalBgmSources.push_back(go->AddComponent<AudioSource>());
    for (int i = 0; i < 4; ++i) m->sfxSources.push_back(go->AddComponent<AudioSource>());
    for (int i = 0; i < 2; ++i) m->ambientBgmSources.push_back(go->AddComponent<AudioSource>());
    m->expandSfxSource = true;
    auto clip = [](const char* name) { return engine::AudioClips::Find(name); };
    m->buttonHoverSFX = clip("ButtonHover");
    m->buttonClickSFX = clip("ButtonClick");
    return go;
}

engine::GameObject* BuildInputManager() {
    auto* go = engine::GameObject::Create("ControllerInputManager");
    go->AddComponent<QL_ControllerInputManager>();
    return go;
}

}  // namespace scenes
