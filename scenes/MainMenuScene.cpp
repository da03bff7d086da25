#include "scenes/MainMenuScene.h"

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_BlinkingText.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/QL_ExtrasMenuPanelUI.h"
#include "game/frontend/QL_MainMenuManager.h"
#include "game/frontend/QL_NameKeys.h"
#include "game/frontend/QL_OptionMainMenuManager.h"
#include "game/frontend/QL_OptionButtonContent.h"
#include "game/frontend/QL_ProfileUIManager.h"
#include "game/frontend/QL_SaveMenuManager.h"
#include "scenes/Calendar.h"
#include "scenes/Widgets.h"

namespace scenes {

engine::Camera* BuildMainCamera(engine::Color background);

namespace {
using namespace engine;

using namespace widgets;

// A menu entry: a label that slides on hover and an arrow beside it.
template <class Entry = QL_MainMenuButton>
Entry* MakeEntry(GameObject* parent, const std::string& name, float y, const std::string& term) {
    auto* go = Place(ui::CreateUIObject(name, parent, {360, 48}), {0, y});
    auto* hit = go->AddComponent<ui::Image>();
    hit->color = {0, 0, 0, 0};
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = hit;
    auto* entry = go->AddComponent<Entry>();
    entry->button = button;
    entry->textComponentToMove = MakeText(go, "Label", {300, 44}, {0, 0}, term, 30, ui::Text::Alignment::MiddleLeft);
    entry->localize = entry->textComponentToMove->gameObject()->template GetComponent<ui::LocalizedText>();
    if (!entry->localize) entry->localize = entry->textComponentToMove->gameObject()->template AddComponent<ui::LocalizedText>();
    entry->newMove = true;
    entry->arrowImage = MakeImage(go, "Arrow", {16, 16}, {-170, 0}, kAccent);
    entry->canvasGroupButton = go->AddComponent<ui::CanvasGroup>();
    return entry;
}

QL_MainMenuButtonPanel* MakeEntryList(GameObject* parent, const std::string& name,
                                      const std::vector<std::string>& terms) {
    auto* go = Place(ui::CreateUIObject(name, parent, {380, 300}), {-380, -140});
    auto* panel = go->AddComponent<QL_MainMenuButtonPanel>();
    panel->buttonsPanelGroup = ui::CreateUIObject("Entries", go, {380, 300});
    for (size_t i = 0; i < terms.size(); ++i)
        panel->buttonList.push_back(
            MakeEntry(panel->buttonsPanelGroup, "Entry" + std::to_string(i), 100 - 52.0f * static_cast<float>(i), terms[i]));
    panel->RefreshIndexButton();
    return panel;
}

struct TitleParts {
    GameObject* root = nullptr;
    GameObject* canvas = nullptr;
    QL_MainMenuManager* menu = nullptr;
};

void BuildBackground(TitleParts& t) {
    auto* bg = ui::CreateUIObject("Background", t.canvas);
    ui::RectOf(bg)->Stretch();
    bg->AddComponent<ui::Image>()->color = {0.1f, 0.08f, 0.14f, 1};
    // Four background views, each behind its own overlay; the pans move their cameras.
    GameObject* views = GameObject::Create("BackgroundViews", t.root);
    const char* dirs[] = {"left", "right", "up", "down"};
    const Vector2 quads[] = {{-320, 180}, {320, 180}, {-320, -180}, {320, -180}};
    for (int i = 0; i < 4; ++i) {
        auto* camGo = GameObject::Create("RenderCamera" + std::to_string(i), views);
        auto* cam = camGo->AddComponent<Camera>();
        cam->SetEnabled(false);  // the overlays stand for the views; the pans only move the cameras
        auto* render = camGo->AddComponent<QL_MainMenuCameraRender>();
        render->cameraRender = cam;
        render->overlayImage = MakeImage(bg, "ViewOverlay" + std::to_string(i), {640, 360}, quads[i], {0, 0, 0, 1});
        t.menu->mainMenuCameraRenderArray.push_back(render);
    }
    for (int i = 0; i < 8; ++i) {
        const std::string dir = dirs[i % 4];
        const bool horizontal = dir == "left" || dir == "right";
        const float sign = (dir == "right" || dir == "up") ? 1.0f : -1.0f;
        auto* origin = GameObject::Create("PanOrigin" + std::to_string(i), views);
        auto* goal = GameObject::Create("PanGoal" + std::to_string(i), views);
        origin->transform().localPosition = {float(i) * 3, 0, -10};
        goal->transform().localPosition = {float(i) * 3 + (horizontal ? sign * (6 + i) : 0), horizontal ? 0 : sign * (4 + i), -10};
        t.menu->tweenList.push_back({origin, goal, horizontal, 4.0f + static_cast<float>(i % 3), false, dir});
    }
    auto* logo = MakeImage(t.canvas, "TitleLogo", {640, 200}, {0, 120}, Color::white());
    logo->SetSprite("TitleLogo");
    logo->raycastTarget = false;
}

void BuildEntryLists(TitleParts& t) {
    auto* m = t.menu;
    m->mainMenuGamePanel = MakeEntryList(t.canvas, "MainMenuGamePanel",
                                         {"generalUI/playGame", "generalUI/endlessMode", "generalUI/extras",
                                          "generalUI/options", "generalUI/continue"});
    m->mainMenuGamePanelDemo = MakeEntryList(t.canvas, "MainMenuGamePanelDemo", {"generalUI/playGame", "generalUI/options"});
    auto* expoGo = Place(ui::CreateUIObject("MainMenuGamePanelExpo", t.canvas, {380, 300}), {-380, -140});
    auto* expo = expoGo->AddComponent<QL_MainMenuButtonExpoPanel>();
    expo->buttonsPanelGroup = expo->buttonsInstantiatePanel = ui::CreateUIObject("Entries", expoGo, {380, 300});
    expo->entryTemplate = [expo](GameObject* parent) {
        const float y = 100 - 52.0f * static_cast<float>(expo->buttonList.size());
        auto* e = MakeEntry<QL_MainMenuButtonExpo>(parent, "PlayButton", y, "");
        e->flagImage = MakeImage(e->gameObject(), "Flag", {40, 26}, {150, 0}, Color::white());
        return e;
    };
    m->mainMenuGamePanelExpo = expo;
    auto* stop = ui::CreateUIObject("StopPositionPanel", t.canvas, {1, 1});
    Place(stop, {-1100, -140});
    m->stopPositionPanel = stop;
    auto* quit = MakeImage(t.canvas, "CloseGameButton", {140, 40}, {540, -320}, {1, 1, 1, 0.08f});
    m->closeGameButton = quit->gameObject()->AddComponent<ui::Button>();
    m->closeGameButton->targetGraphic = quit;
    MakeText(quit->gameObject(), "Label", {140, 40}, {0, 0}, "generalUI/quitGame", 22);
}

void BuildOptionsPanel(TitleParts& t) {
    auto* m = t.menu;
    auto* canvas = ui::CreateUIObject("OptionCanvasPanel", t.canvas);
    ui::RectOf(canvas)->Stretch();
    auto* panelGo = ui::CreateUIObject("OptionPanel", canvas, {620, 600});
    auto* rect = ui::RectOf(panelGo);
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 1};
    rect->SetAnchoredPosition({120, 0});
    panelGo->AddComponent<ui::Image>()->color = kPanel;
    m->optionPanelRect = rect;
    m->optionCanvasPanel = canvas;
    auto* contentGo = ui::CreateUIObject("OptionsContent", panelGo, {620, 600});
    m->optionsContent = contentGo->AddComponent<ui::CanvasGroup>();
    auto* lineGo = MakeImage(panelGo, "LineOption", {4, 560}, {-300, 0}, kAccent)->gameObject();
    m->lineOption = lineGo->AddComponent<ui::CanvasGroup>();
    auto* options = panelGo->AddComponent<QL_OptionMainMenuManager>();
    options->dialogueSpeedList = {DialogueSpeed::INSTANT, DialogueSpeed::DEFAULT, DialogueSpeed::FAST};
    auto* rows = panelGo->AddComponent<QL_OptionsButtonPanel>();
    rows->buttonsPanelGroup = contentGo;
    float y = 250;
    auto next = [&y] { return (y -= 52) + 52; };
    options->languageContent = MakeOptionRow(contentGo, "Language", next(), "generalUI/language", false);
    options->flagImage = MakeImage(options->languageContent->gameObject(), "Flag", {36, 24}, {200, 0}, Color::white());
    options->sfxContent = MakeOptionRow(contentGo, "SFX", next(), "generalUI/sfxVolume", true);
    options->bgmContent = MakeOptionRow(contentGo, "BGM", next(), "generalUI/bgmVolume", true);
    options->resolutionContent = MakeOptionRow(contentGo, "Resolution", next(), "generalUI/resolution", false);
    options->fullScreenContent = MakeOptionRow(contentGo, "FullScreen", next(), "generalUI/fullScreen", false);
    options->ambienceContent = MakeOptionRow(contentGo, "Ambience", next(), "generalUI/ambienceVolume", true);
    options->autoDialogueContent = MakeOptionRow(contentGo, "AutoDialogue", next(), "generalUI/autoDialogue", false);
    options->skipTextDialogueContent = MakeOptionRow(contentGo, "SkipText", next(), "generalUI/skipText", false);
    options->textSpeedContent = MakeOptionRow(contentGo, "TextSpeed", next(), "generalUI/textSpeed", false);
    m->closeOptionButton = MakeOptionRow(contentGo, "Close", next(), "generalUI/close", false);
    rows->buttonList = {options->languageContent, options->sfxContent, options->bgmContent,
                        options->resolutionContent, options->fullScreenContent, options->ambienceContent,
                        options->autoDialogueContent, options->skipTextDialogueContent, options->textSpeedContent,
                        m->closeOptionButton};
    rows->RefreshIndexButton();
    m->optionButtonPanel = rows;
    m->optionMainMenuManager = options;
    auto* cover = ui::CreateUIObject("CoverPanel", t.canvas);
    ui::RectOf(cover)->Stretch();
    cover->AddComponent<ui::Image>()->color = {0, 0, 0, 0};  // blocks the pointer while a panel slides
    m->coverPanel = cover;
    canvas->SetActive(false);
}

void BuildExtrasPanel(TitleParts& t) {
    auto* go = ui::CreateUIObject("ExtrasPanel", t.canvas, {420, 260});
    auto* rect = ui::RectOf(go);
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 1};
    rect->SetAnchoredPosition({60, QL_MainMenuManager::DEFAULT_EXTRAS_MENU_POSITION});
    go->AddComponent<ui::Image>()->color = kPanel;
    auto* extras = go->AddComponent<QL_ExtrasMenuPanelUI>();
    extras->extrasPanelRect = rect;
    auto* content = ui::CreateUIObject("ExtrasContent", go, {420, 260});
    extras->extrasContent = content->AddComponent<ui::CanvasGroup>();
    extras->lineExtras = MakeImage(go, "LineExtras", {4, 220}, {-200, 0}, kAccent)->gameObject()->AddComponent<ui::CanvasGroup>();
    const char* terms[] = {"generalUI/gallery", "generalUI/comic", "generalUI/achievements", "generalUI/back"};
    for (int i = 0; i < QL_ExtrasMenuPanelUI::EXTRA_COUNT; ++i)
        extras->extrasButton[static_cast<size_t>(i)] =
            MakeEntry(content, std::string("Extra") + terms[i], 80 - 52.0f * static_cast<float>(i), terms[i]);
    t.menu->extrasMenuPanel = extras;
    go->SetActive(false);
}

void BuildProfileSelect(TitleParts& t) {
    auto* badge = Place(ui::CreateUIObject("ChangeProfilePanel", t.canvas, {420, 60}), {400, 300});
    auto* profiles = GameObject::Create("ProfileUIManager", t.root)->AddComponent<QL_ProfileUIManager>();
    profiles->singeltonDestroyOnLoad = true;
    profiles->changeProfilePanel = badge;
    auto* badgeImg = MakeImage(badge, "Badge", {420, 60}, {0, 0}, {1, 1, 1, 0.06f});
    auto* change = badge->AddComponent<QL_ChangeProfileButton>();
    change->button = badge->AddComponent<ui::Button>();
    change->button->targetGraphic = badgeImg;
    change->badgeImage = badgeImg;
    change->welcomeText = MakeText(badge, "Welcome", {400, 30}, {0, 10}, "", 22);
    change->notYouText = MakeText(badge, "NotYou", {400, 22}, {0, -16}, "generalUI/notYou", 16);
    profiles->changeProfileButton = change;
    profiles->welcomeProfileText = change->welcomeText;

    auto* panel = ui::CreateUIObject("ProfileSelectCanvasPanel", t.canvas);
    ui::RectOf(panel)->Stretch();
    panel->AddComponent<ui::Image>()->color = {0.05f, 0.04f, 0.08f, 1};
    profiles->profileSelectCanvasPanel = panel;
    MakeText(panel, "Title", {800, 60}, {0, 270}, "generalUI/selectProfile", 36);
    auto* list = Place(ui::CreateUIObject("ProfileList", panel, {1000, 360}), {0, 0});
    profiles->profileListContainer = list;
    profiles->profileSlotTemplate = [profiles](GameObject* parent) {
        const float x = -320 + 320.0f * static_cast<float>(profiles->profileSlotUIList.size());
        auto* card = Place(ui::CreateUIObject("ProfileSlot", parent, {280, 340}), {x, 0});
        auto* face = card->AddComponent<ui::Image>();
        face->color = {0.16f, 0.13f, 0.2f, 1};
        auto* flip = card->AddComponent<QL_ProfileSlotFlipUI>();
        flip->button = card->AddComponent<ui::Button>();
        flip->button->targetGraphic = face;
        flip->infoContentPanel = ui::CreateUIObject("Info", card, {280, 340});
        flip->hoverInfoImage = MakeImage(flip->infoContentPanel, "Hover", {290, 350}, {0, 0}, {1, 1, 1, 0.08f});
        flip->hoverInfoImage->gameObject()->SetActive(false);
        flip->profilePanel = ui::CreateUIObject("Profile", flip->infoContentPanel, {280, 340});
        flip->profileNameText = MakeText(flip->profilePanel, "Name", {260, 40}, {0, 100}, "", 28);
        flip->informationText = MakeText(flip->profilePanel, "Info", {260, 90}, {0, 10}, "", 16);
        auto* bar = MakeImage(flip->profilePanel, "Progress", {200, 8}, {0, -90}, {1, 1, 1, 0.3f});
        flip->progressSlider = bar->gameObject()->AddComponent<ui::Slider>();
        flip->currentPlayingPanel = MakeImage(flip->profilePanel, "Current", {20, 20}, {110, 140}, kAccent)->gameObject();
        flip->createNewProfilePanel = ui::CreateUIObject("CreateNew", flip->infoContentPanel, {280, 340});
        MakeText(flip->createNewProfilePanel, "Label", {260, 40}, {0, 0}, "generalUI/createNewProfile", 26);
        flip->optionsContentPanel = ui::CreateUIObject("Options", card, {280, 340});
        flip->hoverOptionsInfoImage = MakeImage(flip->optionsContentPanel, "Hover", {290, 350}, {0, 0}, {1, 1, 1, 0.08f});
        flip->hoverOptionsInfoImage->gameObject()->SetActive(false);
        auto makeButton = [&flip](const std::string& n, float y, const std::string& term) {
            auto* img = MakeImage(flip->optionsContentPanel, n, {200, 48}, {0, y}, {1, 1, 1, 0.1f});
            auto* b = img->gameObject()->AddComponent<QL_Button>();
            b->button = img->gameObject()->AddComponent<ui::Button>();
            b->button->targetGraphic = img;
            MakeText(img->gameObject(), "Label", {200, 48}, {0, 0}, term, 22);
            return b;
        };
        flip->loadProfileButton = makeButton("Load", 40, "generalUI/loadProfile");
        flip->deleteProfileButton = makeButton("Delete", -40, "generalUI/deleteProfile");
        flip->optionsContentPanel->SetActive(false);
        return flip;
    };
    auto* back = MakeImage(panel, "Back", {160, 44}, {0, -280}, {1, 1, 1, 0.08f});
    profiles->backButton = back->gameObject()->AddComponent<ui::Button>();
    profiles->backButton->targetGraphic = back;
    MakeText(back->gameObject(), "Label", {160, 44}, {0, 0}, "generalUI/back", 22);
    profiles->blackCoverPanel = MakeCover(panel, "ProfileCover");
    panel->SetActive(false);
}

void BuildNameEntry(TitleParts& t) {
    auto* panel = ui::CreateUIObject("InputNameCanvasPanel", t.canvas);
    ui::RectOf(panel)->Stretch();
    panel->AddComponent<ui::Image>()->color = {0.05f, 0.04f, 0.08f, 1};
    t.menu->inputNameCanvasPanel = panel;
    auto* names = GameObject::Create("NameKeys", t.root)->AddComponent<QL_NameKeys>();
    names->singeltonDestroyOnLoad = true;
    MakeText(panel, "Title", {800, 60}, {0, 250}, "inputNameUI/title", 34);
    auto* field = MakeImage(panel, "PlayerNameInput", {480, 60}, {0, 150}, {1, 1, 1, 0.08f});
    auto* input = field->gameObject()->AddComponent<ui::InputField>();
    input->textComponent = MakeText(field->gameObject(), "Text", {460, 56}, {0, 0}, "", 30);
    input->targetGraphic = field;
    names->playerNameInput = input;
    // The on-screen keys: each types its own character.
    const std::string rows[] = {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ-_  "};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c) {
            const std::string ch(1, rows[r][static_cast<size_t>(c)]);
            if (ch == " ") continue;
            auto* key = MakeImage(panel, ch, {52, 52}, {-270 + 60.0f * c, 50 - 60.0f * r}, {1, 1, 1, 0.08f});
            auto* b = key->gameObject()->AddComponent<ui::Button>();
            b->targetGraphic = key;
            b->onClick.AddListener([names, ch] { names->EnterCharacter(ch); });
            MakeText(key->gameObject(), "Label", {52, 52}, {0, 0}, "", 24)->SetText(ch);
        }
    auto* del = MakeImage(panel, "Backspace", {120, 52}, {360, -70}, {1, 1, 1, 0.08f});
    auto* delButton = del->gameObject()->AddComponent<ui::Button>();
    delButton->targetGraphic = del;
    delButton->onClick.AddListener([names] { names->Backspace(); });
    MakeText(del->gameObject(), "Label", {120, 52}, {0, 0}, "", 22)->SetText("<-");
    auto* submit = MakeImage(panel, "Submit", {200, 56}, {0, -190}, {1, 1, 1, 0.12f});
    names->submitNameButton = submit->gameObject()->AddComponent<ui::Button>();
    names->submitNameButton->targetGraphic = submit;
    MakeText(submit->gameObject(), "Label", {200, 56}, {0, 0}, "inputNameUI/submit", 26);
    auto* back = MakeImage(panel, "Back", {160, 44}, {0, -270}, {1, 1, 1, 0.08f});
    names->backMainMenuButton = back->gameObject()->AddComponent<ui::Button>();
    names->backMainMenuButton->targetGraphic = back;
    MakeText(back->gameObject(), "Label", {160, 44}, {0, 0}, "generalUI/back", 22);
    names->noTextAimationImage = MakeImage(field->gameObject(), "NoText", {480, 60}, {0, 0}, {0.8f, 0.2f, 0.2f, 0});
    names->noTextAimationImage->gameObject()->SetActive(false);
    names->blackCoverPanel = MakeCover(panel, "NameCover");
    panel->SetActive(false);
}

void BuildPopUp(TitleParts& t) { BuildPopUps(t.root, t.canvas); }

void BuildPressAnyKey(TitleParts& t) {
    auto* prompt = Place(ui::CreateUIObject("PressAnyKeyPanel", t.canvas, {700, 50}), {0, -250});
    auto* blink = prompt->AddComponent<QL_PressAnyBlinkTextUI>();
    blink->blinkTextArea = prompt->AddComponent<ui::Text>();
    blink->blinkTextArea->fontSize = 28;
    blink->blinkTextArea->alignment = ui::Text::Alignment::MiddleCenter;
    blink->blinkTextArea->color = kInk;
    t.menu->pressAnyKeyPanel = prompt;
}

}  // namespace

void BuildMainMenuScene() {
    BuildMainCamera({0.06f, 0.05f, 0.09f, 1});
    TitleParts t;
    t.root = GameObject::Create("MainMenuScene");
    t.canvas = GameObject::Create("Canvas", t.root);
    t.canvas->AddComponent<ui::Canvas>();
    // The UI's own input: pointer, pad and keyboard navigation, submit and typed text.
    BuildEventSystem(t.root);
    t.menu = t.root->AddComponent<QL_MainMenuManager>();
    t.menu->singeltonDestroyOnLoad = true;
    BuildBackground(t);
    BuildEntryLists(t);
    BuildExtrasPanel(t);
    BuildOptionsPanel(t);
    BuildProfileSelect(t);
    BuildNameEntry(t);
    BuildPressAnyKey(t);
    auto* calendar = BuildCalendar(t.canvas, true);
    t.menu->openLoadGameScreen = [calendar] { calendar->OnClickSaveLoad(false); };
    BuildPopUp(t);
    // Over everything: the title's own black cover.
    t.menu->blackCoverPanel = MakeCover(t.canvas, "BlackCoverPanel");
}

}  // namespace scenes
