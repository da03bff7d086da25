#include "scenes/SharedObjects.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/ui/UI.h"
#include "game/cafe/brewing/QL_DrinkImageUI.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "engine/core/Sprite.h"
#include "engine/input/Cursor.h"
#include "game/core/input/QL_ControllerInputIcon.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_KeyboardHotkeyManager.h"
#include "game/core/ui/QL_TransitionController.h"

namespace scenes {

namespace {
// Stands in for the loading animation's animator: it only needs to exist.
struct LoadingAnimation : engine::Behaviour {};
}  // namespace

engine::GameObject* BuildSceneChanger() {
    using namespace engine;
    auto* root = GameObject::Create("ChangeScreen");
    // Over every scene's own canvases.
    root->AddComponent<ui::Canvas>()->sortingOrder = 100;
    auto* changer = root->AddComponent<QL_ChangeScreen>();
    auto* o = ui::CreateUIObject("TransitionOverlay", root);
    ui::RectOf(o)->Stretch();
    auto* overlay = o->AddComponent<QL_TransitionController>();
    auto* black = ui::CreateUIObject("Black", o);
    ui::RectOf(black)->Stretch();
    black->AddComponent<ui::Image>()->color = Color::black();
    overlay->blackCanvasGroup = black->AddComponent<ui::CanvasGroup>();
    auto* loading = ui::CreateUIObject("Loading", o);
    ui::RectOf(loading)->Stretch();
    loading->AddComponent<ui::Image>()->color = {0.04f, 0.03f, 0.06f, 1};
    overlay->loadingCanvasGroup = loading->AddComponent<ui::CanvasGroup>();
    overlay->loadingProgressPanel = ui::CreateUIObject("Progress", loading, {320, 60});
    ui::RectOf(overlay->loadingProgressPanel)->SetAnchoredPosition({0, -220});
    overlay->loadingText =
        ui::CreateUIObject("LoadingText", overlay->loadingProgressPanel, {320, 40})->AddComponent<ui::Text>();
    overlay->loadingText->fontSize = 22;
    overlay->loadingText->alignment = ui::Text::Alignment::MiddleCenter;
    overlay->loadingAnimation =
        ui::CreateUIObject("LoadingAnimation", overlay->loadingProgressPanel)->AddComponent<LoadingAnimation>();
    overlay->bottomTextPanel = ui::CreateUIObject("Bottom", loading);
    overlay->pressAnyKeyPanel = ui::CreateUIObject("PressAny", loading);
    auto* prompt = ui::CreateUIObject("Prompt", overlay->pressAnyKeyPanel, {600, 40});
    ui::RectOf(prompt)->SetAnchoredPosition({0, -260});
    overlay->pressAnyBlinkTextUI = prompt->AddComponent<QL_PressAnyBlinkTextUI>();
    overlay->pressAnyBlinkTextUI->blinkTextArea = prompt->AddComponent<ui::Text>();

    auto* info = ui::CreateUIObject("Info", loading);
    overlay->loadingInfoManager = info->AddComponent<QL_LoadingInfoManager>();
    auto* uiManager = info->AddComponent<QL_LoadingInfoUIManager>();
    auto* generator = info->AddComponent<QL_LoadingInfoGenerator>();
    overlay->loadingInfoManager->loadingInfoUIManager = uiManager;
    overlay->loadingInfoManager->loadingInfoGenerator = generator;
    uiManager->informationLoadingPanel = ui::CreateUIObject("InfoPanel", info, {720, 300});
    uiManager->drinkInfoUI = uiManager->informationLoadingPanel->AddComponent<QL_DrinkInfoUI>();
    auto* name = ui::CreateUIObject("Name", uiManager->informationLoadingPanel, {420, 50});
    ui::RectOf(name)->SetAnchoredPosition({120, 80});
    uiManager->drinkInfoUI->drinkNameText = name->AddComponent<ui::Text>();
    uiManager->drinkInfoUI->drinkNameText->fontSize = 30;
    auto* description = ui::CreateUIObject("Description", uiManager->informationLoadingPanel, {420, 160});
    ui::RectOf(description)->SetAnchoredPosition({120, -40});
    uiManager->drinkInfoUI->drinkDescriptionText = description->AddComponent<ui::Text>();
    uiManager->drinkInfoUI->drinkDescriptionText->fontSize = 20;
    auto* drinkImage = uiManager->informationLoadingPanel->AddComponent<QL_DrinkImageUI>();
    uiManager->drinkImageUI = drinkImage;
    auto* cup = ui::CreateUIObject("Cup", uiManager->informationLoadingPanel, {200, 200});
    ui::RectOf(cup)->SetAnchoredPosition({-240, 0});
    drinkImage->drinkBaseImage = cup->AddComponent<ui::Image>();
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
    // A music list keeps only the clips the clip list has (a missing one is already logged).
    auto list = [&clip](std::initializer_list<const char*> names) {
        QL_AudioManager::Clips clips;
        for (const char* name : names)
            if (auto c = clip(name)) clips.push_back(std::move(c));
        return clips;
    };
    // The title's, the cutscenes' music and the fixed effects, all from the clip list
    // (assets/audio/clips.json). The title draws one of its two themes each time it opens.
    m->bgmList = list({"MainMenuTheme", "MainMenuThemeNight"});
    m->openingCutsceneBgmList = list({"OpeningCutsceneTheme"});
    m->dailyCutsceneBgmList = list({"DailyCutsceneTheme"});
    m->rainAmbience = clip("RainAmbience");
    m->carPassingAudio = clip("CarPassing");
    m->doorBellSfx = clip("DoorBell");
    m->drinkAudio = clip("DrinkServe");
    m->ringtoneAudio = clip("Ringtone");
    m->poofAudioSFX = clip("Poof");
    m->sliderAudioSFX = clip("Slider");
    m->buttonHoverSFX = clip("ButtonHover");
    m->buttonClickSFX = clip("ButtonClick");
    return go;
}

namespace {
// The button hints' pictures of one kind of device (assets/art/PadIcons/<kind>/), one a button
// in the order the hints number them; a button the device has no picture for stays empty.
using Button = QL_ControllerInputIcon::Buttontype;
void FillIconSet(QL_ControllerInputIcon::ControllerIcon& set, const std::string& kind,
                 std::initializer_list<Button> without = {}) {
    static constexpr const char* kButtons[QL_ControllerInputIcon::kButtonTypeCount] = {
        "thumbStickL", "thumbStickR", "buttonA", "buttonB",  "buttonX",  "buttonY",  "buttonUp",     "buttonDown",
        "buttonLeft",  "buttonRight", "buttonLB", "buttonRB", "buttonLT", "buttonRT", "buttonSelect", "buttonPause"};
    for (size_t i = 0; i < set.pictures.size(); ++i)
        if (std::find(without.begin(), without.end(), static_cast<Button>(i)) == without.end())
            set.pictures[i] = engine::Sprite::Register("PadIcons/" + kind + "/" + kButtons[i], 64, 64);
}
}  // namespace

engine::GameObject* BuildInputManager() {
    auto* go = engine::GameObject::Create("ControllerInputManager");
    auto* input = go->AddComponent<QL_ControllerInputManager>();
    // The keyboard's hotkeys live next to the input singleton and go where it goes.
    input->keyboardHotkeyManager = go->AddComponent<QL_KeyboardHotkeyManager>();
    // The button hints follow the device in use: a PlayStation pad shows its shapes, a Switch
    // pad its own letters (its bottom button is B), any other pad the Xbox letters.
    auto* icons = go->AddComponent<QL_ControllerInputIcon>();
    FillIconSet(icons->xboxOne, "Xbox");
    FillIconSet(icons->ps4, "PlayStation");
    FillIconSet(icons->nintendoSwitch, "Switch");
    // The keyboard has keys for the left stick, confirm, back, the phone, the arrows, the
    // bumpers and pause; the rest of a pad's buttons have none.
    FillIconSet(icons->pc, "Keyboard",
                {Button::thumbStickR, Button::buttonY, Button::buttonLT, Button::buttonRT, Button::buttonSelect});
    input->controllerInputIcon = icons;
    // The game's own mouse cursor, amber while the left button is held; its tip is the point.
    input->cursorDefault = engine::Texture::Get("Cursors/Default", 32, 32);
    input->cursorClick = engine::Texture::Get("Cursors/Click", 32, 32);
    input->cursorHotspotPos = {1, 1};
    engine::Cursor::SetCursor(input->cursorDefault, input->cursorHotspotPos);
    return go;
}

}  // namespace scenes
