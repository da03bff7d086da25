/*
 * Builds the title scene in code: an object tree under one root, with a single canvas that carries
 * the menu, its sliding panels and the full screens. BuildMainMenuScene creates the root, canvas,
 * event system and menu manager first, then hands them in a TitleParts to the builders, which
 * create objects and store pointers to them in the managers' fields. Screens are hidden once they
 * are built, and the managers show them later. Repeated cells such as profile cards, thumbnails
 * and comic pages are left as template functions that make one per call. The order of the builders
 * matters, both for the pointers and for what lies on top.
 */
#include "scenes/MainMenuScene.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_BlinkingText.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/options/QL_OptionMainMenuManager.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "scenes/Calendar.h"
#include "scenes/Widgets.h"

namespace scenes {

// The declaration has to stand outside the unnamed namespace below. Inside it, the name would mean
// a separate function private to this file, and the call in BuildMainMenuScene would not reach the
// shared one.
engine::Camera* BuildMainCamera(engine::Color background);

namespace {
using namespace engine;

using namespace widgets;

// The fill of the title's full screens (profiles, name entry, the viewers).
const Color kScreenFill{0.05f, 0.04f, 0.08f, 1};

// One of the title's full screens. It hides the menu beneath, so the pad and the arrows move only
// among its own buttons, and the menu's button that opened it is no longer marked for Return or A.
GameObject* MakeScreen(GameObject* parent, const std::string& name) {
    auto* screen = MakeLayer(parent, name, kScreenFill);
    screen->AddComponent<ui::NavigationScope>();
    return screen;
}

// What a full screen lays out, 1920 by 1080 in its middle: in a window of another shape it
// shrinks whole into the window while the screen's fill still covers all of it.
// A screen's own control that clicks as the cards, thumbnails and icons beside it do.
ui::Button* Clicking(ui::Button* b) {
    // Hangs a QL_Button on the same object and points it at the button, then returns the button it
    // was given, so the call can be wrapped around MakeButton inside an assignment. Code that
    // needs the QL_Button itself fetches it from the object afterwards, as the comic reader's zoom
    // buttons do.
    b->gameObject()->AddComponent<QL_Button>()->button = b;
    return b;
}

// The viewers give their positions as offsets from the middle of this page, so x runs from -960 to
// 960 and y from -540 to 540. Covers and nested screens are parented to the screen instead of the
// page, since they have to fill the window and not just the page.
GameObject* ScreenPage(GameObject* screen) {
    auto* page = ui::CreateUIObject("Page", screen, {1920, 1080});
    page->AddComponent<QL_KeepOnScreen>()->margin = 0;
    return page;
}

// A grid container that lays out its cells in rows of `columns`.
GameObject* MakeGrid(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, Vector2 cell,
                     Vector2 spacing, int columns) {
    // Only the container is placed by hand; the layout group positions the cells, which is why the
    // cell templates call no Place. The size should hold the rows a page shows: the gallery's
    // three cells of 300 with two gaps of 30 take 960 of its 1000 width, and two rows of 220 with
    // a gap of 40 take 480 of its 520 height.
    auto* go = Place(ui::CreateUIObject(name, parent, size), pos);
    auto* grid = go->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    return go;
}

// A menu entry: a label that slides on hover and an arrow beside it.
template <class Entry = QL_MainMenuButton>
Entry* MakeEntry(GameObject* parent, const std::string& name, float y, const std::string& term) {
    auto* go = Place(ui::CreateUIObject(name, parent, {540, 72}), {0, y});
    auto* hit = go->AddComponent<ui::Image>();
    // Fully transparent: the label and the arrow are what the player sees, while the image gives
    // the button a target as large as the whole 540 by 72 row.
    hit->color = {0, 0, 0, 0};
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = hit;
    auto* entry = go->AddComponent<Entry>();
    entry->button = button;
    entry->textComponentToMove = MakeText(go, "Label", {460, 64}, {0, 0}, term, 44, ui::Text::Alignment::MiddleLeft);
    // The entry ends up with a LocalizedText whether or not MakeText put one on the label, so
    // localize is set even for the expo entries, which are made with an empty term. The word
    // template is required here because the type of entry depends on Entry; without it the
    // compiler would read the angle bracket as a comparison.
    entry->localize = entry->textComponentToMove->gameObject()->template GetComponent<ui::LocalizedText>();
    if (!entry->localize) entry->localize = entry->textComponentToMove->gameObject()->template AddComponent<ui::LocalizedText>();
    entry->newMove = true;
    entry->arrowImage = MakeImage(go, "Arrow", {24, 24}, {-268, 0}, kAccent);
    entry->canvasGroupButton = go->AddComponent<ui::CanvasGroup>();
    return entry;
}

// Stacks one entry per term, 72 apart from 150 downwards: five terms land at 150, 78, 6, -66 and
// -138. The order of the terms is therefore both the order on screen and the index in buttonList.
QL_MainMenuButtonPanel* MakeEntryList(GameObject* parent, const std::string& name,
                                      const std::vector<std::string>& terms) {
    auto* go = KeepByEdge(Place(ui::CreateUIObject(name, parent, {560, 420}), {-560, -200}), {0, 0.5f});
    auto* panel = go->AddComponent<QL_MainMenuButtonPanel>();
    panel->buttonsPanelGroup = ui::CreateUIObject("Entries", go, {560, 420});
    for (size_t i = 0; i < terms.size(); ++i)
        panel->buttonList.push_back(
            MakeEntry(panel->buttonsPanelGroup, "Entry" + std::to_string(i), 150 - 72.0f * static_cast<float>(i), terms[i]));
    // Comes after the loop, when the list is complete. An entry pushed later would need another
    // call.
    panel->RefreshIndexButton();
    return panel;
}

// The handles the builders share. BuildMainMenuScene fills root, canvas, events and menu before
// the first builder runs, and BuildExtrasPanel fills extras for the viewers built after it. The
// struct owns nothing and is a local that ends with the build, so a callback that outlives the
// build must capture component pointers, as those here do, and never a reference to this struct.
struct TitleParts {
    GameObject* root = nullptr;
    GameObject* canvas = nullptr;
    QL_MainMenuManager* menu = nullptr;
    QL_ExtrasMenuPanelUI* extras = nullptr;
    ui::UIInputProcessor* events = nullptr;
};

// Runs first among the builders, so the backdrop becomes the canvas's first child and the menu and
// screens made later are drawn over it.
void BuildBackground(TitleParts& t) {
    auto* bg = ui::CreateUIObject("Background", t.canvas);
    ui::RectOf(bg)->Stretch();
    const Color night{0.1f, 0.08f, 0.14f, 1};
    bg->AddComponent<ui::Image>()->color = night;
    // Four background views, each behind its own overlay; the pans move their cameras.
    GameObject* views = GameObject::Create("BackgroundViews", t.root);
    const char* dirs[] = {"left", "right", "up", "down"};
    // Centres of four 960 by 540 tiles, which together cover 1920 by 1080 exactly. A window of
    // another shape shows the stretched backdrop beyond them, in the same colour, so no seam
    // appears.
    const Vector2 quads[] = {{-480, 270}, {480, 270}, {-480, -270}, {480, -270}};
    for (int i = 0; i < 4; ++i) {
        auto* camGo = GameObject::Create("RenderCamera" + std::to_string(i), views);
        auto* cam = camGo->AddComponent<Camera>();
        cam->SetEnabled(false);  // the overlays stand for the views; the pans only move the cameras
        auto* render = camGo->AddComponent<QL_MainMenuCameraRender>();
        render->cameraRender = cam;
        // A hidden view is the background itself, not a dark box on it.
        render->overlayImage = MakeImage(bg, "ViewOverlay" + std::to_string(i), {960, 540}, quads[i], night);
        t.menu->mainMenuCameraRenderArray.push_back(render);
    }
    // Eight pans, each direction used twice, with the distance growing by one per step. For i = 5
    // the direction is "right": the origin is at x 15, the goal at 15 + 11 = 26, and the time
    // value is 4 + 5 % 3 = 6. For i = 6 it is "up": x stays at 18, y goes from 0 to 10 and the
    // value is 4. Origin and goal share z = -10, so a pan never changes depth.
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
    auto* logo = MakeImage(t.canvas, "TitleLogo", {900, 260}, {0, 290}, Color::white());
    logo->SetSprite("TitleLogo");
    // The logo is decoration, so it must not take the pointer from what lies beneath it.
    logo->raycastTarget = false;
}

// The three lists stand on the same spot, {-560, -200}, so two of them shown together would
// overlap. Each is tied to the left edge, as is the stop marker, which keeps the distance between
// a list and the marker the same at any window width.
void BuildEntryLists(TitleParts& t) {
    auto* m = t.menu;
    m->mainMenuGamePanel = MakeEntryList(t.canvas, "MainMenuGamePanel",
                                         {"generalUI/playGame", "generalUI/endlessMode", "generalUI/extras",
                                          "generalUI/options", "generalUI/continue"});
    m->mainMenuGamePanelDemo = MakeEntryList(t.canvas, "MainMenuGamePanelDemo", {"generalUI/playGame", "generalUI/options"});
    auto* expoGo = KeepByEdge(Place(ui::CreateUIObject("MainMenuGamePanelExpo", t.canvas, {560, 420}), {-560, -200}), {0, 0.5f});
    auto* expo = expoGo->AddComponent<QL_MainMenuButtonExpoPanel>();
    // Both fields name the same object: the entries made from the template go into the very group
    // the panel treats as its buttons.
    expo->buttonsPanelGroup = expo->buttonsInstantiatePanel = ui::CreateUIObject("Entries", expoGo, {560, 420});
    // The row is worked out from the length of buttonList at the moment of the call: 150 for an
    // empty list, 6 when two entries are already in it. The caller has to add each new entry to
    // the list before asking for the next, or both land on the same row.
    expo->entryTemplate = [expo](GameObject* parent) {
        const float y = 150 - 72.0f * static_cast<float>(expo->buttonList.size());
        auto* e = MakeEntry<QL_MainMenuButtonExpo>(parent, "PlayButton", y, "");
        e->flagImage = MakeImage(e->gameObject(), "Flag", {60, 40}, {225, 0}, Color::white());
        return e;
    };
    m->mainMenuGamePanelExpo = expo;
    // A one-unit marker that draws nothing. In the 1920 wide layout the left edge is at -960, so a
    // 560 wide list centred on the marker ends at -1320, well out of sight.
    auto* stop = ui::CreateUIObject("StopPositionPanel", t.canvas, {1, 1});
    KeepByEdge(Place(stop, {-1600, -200}), {0, 0.5f});  // off the left edge, whatever the window's width
    m->stopPositionPanel = stop;
    m->closeGameButton = MakeButton(t.canvas, "CloseGameButton", {220, 60}, {810, -480}, "generalUI/quitGame", 32);
    KeepByEdge(m->closeGameButton->gameObject(), {1, 0});
}

void BuildOptionsPanel(TitleParts& t) {
    auto* m = t.menu;
    auto* canvas = ui::CreateUIObject("OptionCanvasPanel", t.canvas);
    ui::RectOf(canvas)->Stretch();
    auto* panelGo = ui::CreateUIObject("OptionPanel", canvas, {880, 620});
    auto* rect = ui::RectOf(panelGo);
    // Anchored to the bottom edge of the screen with its pivot at its own top, the panel at y = 0
    // hangs entirely below the screen. Raising y to 620, its height, would bring it fully into
    // view. Anchors and pivot are set before the position because the position is measured from
    // them.
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 1};
    rect->SetAnchoredPosition({180, 0});
    panelGo->AddComponent<ui::Image>()->color = kPanel;
    m->optionPanelRect = rect;
    m->optionCanvasPanel = canvas;
    // The rows sit in a group of their own and the line beside them in another, so either can be
    // faded without touching the panel's fill.
    auto* contentGo = Place(ui::CreateUIObject("OptionsContent", panelGo, {880, 620}), {0, 0});
    m->optionsContent = contentGo->AddComponent<ui::CanvasGroup>();
    auto* lineGo = MakeImage(panelGo, "LineOption", {6, 580}, {-430, 0}, kAccent)->gameObject();
    m->lineOption = lineGo->AddComponent<ui::CanvasGroup>();
    auto* options = panelGo->AddComponent<QL_OptionMainMenuManager>();
    options->dialogueSpeedList = {DialogueSpeed::INSTANT, DialogueSpeed::DEFAULT, DialogueSpeed::FAST};
    auto* rows = panelGo->AddComponent<QL_OptionsButtonPanel>();
    rows->buttonsPanelGroup = contentGo;
    float y = 262;
    // Returns the current y and then moves it down by 58, by subtracting first and adding the step
    // back to the result. Ten calls give 262, 204, 146 and so on to -260, inside the panel's half
    // height of 310. A row inserted in between shifts the ones after it, and an eleventh would
    // stand at -318, past the panel's lower edge.
    auto next = [&y] { return (y -= 58) + 58; };
    options->languageContent = MakeOptionRow(contentGo, "Language", next(), "generalUI/language", false);
    options->flagImage = MakeImage(options->languageContent->gameObject(), "Flag", {54, 36}, {300, 0}, Color::white());
    options->sfxContent = MakeOptionRow(contentGo, "SFX", next(), "generalUI/sfxVolume", true);
    options->bgmContent = MakeOptionRow(contentGo, "BGM", next(), "generalUI/bgmVolume", true);
    options->resolutionContent = MakeOptionRow(contentGo, "Resolution", next(), "generalUI/resolution", false);
    options->fullScreenContent = MakeOptionRow(contentGo, "FullScreen", next(), "generalUI/fullScreen", false);
    options->ambienceContent = MakeOptionRow(contentGo, "Ambience", next(), "generalUI/ambienceVolume", true);
    options->autoDialogueContent = MakeOptionRow(contentGo, "AutoDialogue", next(), "generalUI/autoDialogue", false);
    options->skipTextDialogueContent = MakeOptionRow(contentGo, "SkipText", next(), "generalUI/skipText", false);
    options->textSpeedContent = MakeOptionRow(contentGo, "TextSpeed", next(), "generalUI/textSpeed", false);
    m->closeOptionButton = MakeOptionRow(contentGo, "Close", next(), "generalUI/close", false);
    // Listed in the order in which the rows were placed, so index i is the row at 262 - 58 * i. A
    // new row has to take the same place here as on screen, or stepping through the list would
    // jump about. The Close row is an ordinary member of the list, at the end.
    rows->buttonList = {options->languageContent, options->sfxContent, options->bgmContent,
                        options->resolutionContent, options->fullScreenContent, options->ambienceContent,
                        options->autoDialogueContent, options->skipTextDialogueContent, options->textSpeedContent,
                        m->closeOptionButton};
    rows->RefreshIndexButton();
    m->optionButtonPanel = rows;
    m->optionMainMenuManager = options;
    // Made after the entry lists, the extras panel and the options, so it lies over them. The full
    // screens are built later and lie over it.
    auto* cover = ui::CreateUIObject("CoverPanel", t.canvas);
    ui::RectOf(cover)->Stretch();
    cover->AddComponent<ui::Image>()->color = {0, 0, 0, 0};  // blocks the pointer while a panel slides
    m->coverPanel = cover;
    // Hidden once its parts exist. BuildMainMenuScene calls PrepareOptions while the panel is
    // still inactive, so that preparation must not count on the panel being shown.
    canvas->SetActive(false);
}

void BuildExtrasPanel(TitleParts& t) {
    auto* go = ui::CreateUIObject("ExtrasPanel", t.canvas, {620, 320});
    auto* rect = ui::RectOf(go);
    // Hung from the bottom edge by its top, as the options panel is, but its resting height comes
    // from the manager's constant, so the position it starts at and the one the manager knows
    // cannot drift apart.
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 1};
    rect->SetAnchoredPosition({90, QL_MainMenuManager::DEFAULT_EXTRAS_MENU_POSITION});
    go->AddComponent<ui::Image>()->color = kPanel;
    auto* extras = go->AddComponent<QL_ExtrasMenuPanelUI>();
    extras->extrasPanelRect = rect;
    auto* content = Place(ui::CreateUIObject("ExtrasContent", go, {620, 320}), {0, 0});
    extras->extrasContent = content->AddComponent<ui::CanvasGroup>();
    extras->lineExtras = MakeImage(go, "LineExtras", {6, 290}, {-300, 0}, kAccent)->gameObject()->AddComponent<ui::CanvasGroup>();
    const char* terms[] = {"generalUI/gallery", "generalUI/comic", "generalUI/achievements", "generalUI/back"};
    // EXTRA_COUNT must not exceed the number of terms listed above, or the loop would read past
    // the array. The four rows fall at 108, 36, -36 and -108, evenly about the panel's centre.
    for (int i = 0; i < QL_ExtrasMenuPanelUI::EXTRA_COUNT; ++i)
        extras->extrasButton[static_cast<size_t>(i)] =
            MakeEntry(content, std::string("Extra") + terms[i], 108 - 72.0f * static_cast<float>(i), terms[i]);
    // The viewers store their managers through t.extras, so this builder has to run before
    // BuildGallery, BuildComics and BuildAchievements; otherwise they would write through a null
    // pointer.
    t.menu->extrasMenuPanel = t.extras = extras;
    go->SetActive(false);
}

void BuildProfileSelect(TitleParts& t) {
    auto* badge = KeepByEdge(Place(ui::CreateUIObject("ChangeProfilePanel", t.canvas, {600, 90}), {620, 480}), {1, 1});
    // The manager hangs from the scene root and not from the selection panel, so hiding that panel
    // leaves the manager active. The gallery, comic and achievement managers sit on the panels
    // they control instead.
    auto* profiles = GameObject::Create("ProfileUIManager", t.root)->AddComponent<QL_ProfileUIManager>();
    profiles->singeltonDestroyOnLoad = true;
    profiles->changeProfilePanel = badge;
    auto* badgeImg = MakeImage(badge, "Badge", {600, 90}, {0, 0}, {1, 1, 1, 0.06f});
    auto* change = badge->AddComponent<QL_ChangeProfileButton>();
    change->button = badge->AddComponent<ui::Button>();
    change->button->targetGraphic = badgeImg;
    change->badgeImage = badgeImg;
    change->welcomeText = MakeText(badge, "Welcome", {580, 44}, {0, 16}, "", 32);
    change->notYouText = MakeText(badge, "NotYou", {580, 32}, {0, -24}, "generalUI/notYou", 24);
    profiles->changeProfileButton = change;
    // The same text object is held by the badge's button and by the manager, so a change made
    // through one shows in the other.
    profiles->welcomeProfileText = change->welcomeText;

    auto* panel = MakeScreen(t.canvas, "ProfileSelectCanvasPanel");
    profiles->profileSelectCanvasPanel = panel;
    MakeText(panel, "Title", {1200, 90}, {0, 400}, "generalUI/selectProfile", 54);
    auto* list = Place(ui::CreateUIObject("ProfileList", panel, {1500, 540}), {0, 0});
    profiles->profileListContainer = list;
    // Places a card by how many are already in profileSlotUIList: x is -480, 0, then 480, which
    // leaves 60 between cards 420 wide. The caller must add each card to the list before making
    // the next. Three cards fill the 1500 wide list; a fourth would stand at 960, outside it.
    profiles->profileSlotTemplate = [profiles](GameObject* parent) {
        const float x = -480 + 480.0f * static_cast<float>(profiles->profileSlotUIList.size());
        auto* card = Place(ui::CreateUIObject("ProfileSlot", parent, {420, 510}), {x, 0});
        auto* face = card->AddComponent<ui::Image>();
        face->color = {0.16f, 0.13f, 0.2f, 1};
        auto* flip = card->AddComponent<QL_ProfileSlotFlipUI>();
        flip->button = card->AddComponent<ui::Button>();
        flip->button->targetGraphic = face;
        AddSelectionFrame(card);  // the card the keys or the pad are on
        // The card has two sides in the same rectangle: Info, which starts visible, and Options,
        // which is switched off at the end of the template. Within Info, the Profile and CreateNew
        // panels also share one rectangle and both are still active when the card is returned, so
        // the code that fills the card has to choose between them.
        flip->infoContentPanel = Place(ui::CreateUIObject("Info", card, {420, 510}), {0, 0});
        flip->hoverInfoImage = MakeImage(flip->infoContentPanel, "Hover", {436, 526}, {0, 0}, {1, 1, 1, 0.08f});
        flip->hoverInfoImage->gameObject()->SetActive(false);
        flip->profilePanel = Place(ui::CreateUIObject("Profile", flip->infoContentPanel, {420, 510}), {0, 0});
        flip->profileNameText = MakeText(flip->profilePanel, "Name", {390, 60}, {0, 150}, "", 42);
        flip->informationText = MakeText(flip->profilePanel, "Info", {390, 135}, {0, 15}, "", 24);
        auto* bar = MakeImage(flip->profilePanel, "Progress", {300, 12}, {0, -135}, {1, 1, 1, 0.3f});
        flip->progressSlider = bar->gameObject()->AddComponent<ui::Slider>();
        flip->currentPlayingPanel = MakeImage(flip->profilePanel, "Current", {30, 30}, {165, 210}, kAccent)->gameObject();
        flip->createNewProfilePanel = Place(ui::CreateUIObject("CreateNew", flip->infoContentPanel, {420, 510}), {0, 0});
        MakeText(flip->createNewProfilePanel, "Label", {390, 60}, {0, 0}, "generalUI/createNewProfile", 38);
        flip->optionsContentPanel = Place(ui::CreateUIObject("Options", card, {420, 510}), {0, 0});
        flip->hoverOptionsInfoImage = MakeImage(flip->optionsContentPanel, "Hover", {436, 526}, {0, 0}, {1, 1, 1, 0.08f});
        flip->hoverOptionsInfoImage->gameObject()->SetActive(false);
        // Captures flip by reference, which holds because the helper is used only while this
        // template call is running and is not stored anywhere.
        auto makeButton = [&flip](const std::string& n, float y, const std::string& term) {
            auto* img = MakeImage(flip->optionsContentPanel, n, {300, 72}, {0, y}, {1, 1, 1, 0.1f});
            auto* b = img->gameObject()->AddComponent<QL_Button>();
            b->button = img->gameObject()->AddComponent<ui::Button>();
            b->button->targetGraphic = img;
            MakeText(img->gameObject(), "Label", {300, 72}, {0, 0}, term, 32);
            return b;
        };
        flip->loadProfileButton = makeButton("Load", 60, "generalUI/loadProfile");
        flip->deleteProfileButton = makeButton("Delete", -60, "generalUI/deleteProfile");
        flip->optionsContentPanel->SetActive(false);
        return flip;
    };
    profiles->backButton = Clicking(MakeButton(panel, "Back", {240, 66}, {0, -420}, "generalUI/back", 32));
    profiles->blackCoverPanel = MakeCover(panel, "ProfileCover");
    panel->SetActive(false);
}

void BuildNameEntry(TitleParts& t) {
    auto* panel = MakeScreen(t.canvas, "InputNameCanvasPanel");
    t.menu->inputNameCanvasPanel = panel;
    // Lives under the scene root, so it stays active while the name screen is hidden and the
    // typing callback below can still ask it for the field.
    auto* names = GameObject::Create("NameKeys", t.root)->AddComponent<QL_NameKeys>();
    names->singeltonDestroyOnLoad = true;
    MakeText(panel, "Title", {1200, 90}, {0, 375}, "inputNameUI/title", 50);
    auto* field = MakeImage(panel, "PlayerNameInput", {720, 90}, {0, 225}, {1, 1, 1, 0.08f});
    auto* input = field->gameObject()->AddComponent<ui::InputField>();
    // Behind the text: the highlight of a name selected whole (the default, which typing replaces).
    input->selectionHighlight = MakeImage(field->gameObject(), "Selection", {120, 56}, {0, 0}, {0.93f, 0.56f, 0.27f, 0.45f});
    input->selectionHighlight->raycastTarget = false;
    input->textComponent = MakeText(field->gameObject(), "Text", {690, 84}, {0, 0}, "", 44);
    // Made after the text, so the caret is drawn in front of it, whereas the selection highlight
    // was made before the text and stays behind.
    input->caret = MakeImage(field->gameObject(), "Caret", {4, 52}, {0, 0}, {1, 1, 1, 0.9f});
    input->caret->raycastTarget = false;
    input->targetGraphic = field;
    // A physical keyboard stops where the on-screen keys do.
    input->characterLimit = QL_NameKeys::MAX_CHARACTER_LENGTH;
    names->playerNameInput = input;
    // A name typed on a physical keyboard goes into the field wherever the screen's cursor is
    // (an on-screen key the arrows reached, nothing after a click beside the keys, the field let
    // go by Return on an empty name): the first key gives the field the keyboard back.
    t.events->typingField = []() -> ui::InputField* {
        // Looked up afresh on each call, and null at any step means that typed keys have no field
        // to go to. The field is returned only while the input state is INPUT_NAME and the field's
        // object is active, so typing elsewhere on the title does not end up in the name.
        auto* keys = QL_NameKeys::Instance();
        auto* field = keys ? keys->playerNameInput : nullptr;
        const bool open = QL_MainMenuManager::InputState() == QL_ControllerInputManager::State::INPUT_NAME;
        return open && field && field->gameObject()->activeInHierarchy() ? field : nullptr;
    };
    // The on-screen keys: each types its own character, in capitals or, after the case key,
    // small letters; a key's object is named by the character it types.
    const std::string rows[] = {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ-_  "};
    // Indexed as the keys are drawn. The two blanks that end the third row make no key, so
    // grid[2][8] and grid[2][9] stay null and the linking below has to step around them. Each row
    // string must be ten characters long, since the loops read ten.
    ui::Button* grid[3][10] = {};
    // Both are shared pointers because the case key's listener goes on using them after this
    // function has returned. The listener's copies keep them alive, and the flag remembers the
    // case from one press to the next.
    auto small = std::make_shared<bool>(false);
    auto letters = std::make_shared<std::vector<std::pair<ui::Button*, char>>>();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c) {
            const char upper = rows[r][static_cast<size_t>(c)];
            const std::string ch(1, upper);
            if (ch == " ") continue;
            // Keys of 78 on a pitch of 90 leave gaps of 12. M, at row 1 and column 2, lands at x =
            // -405 + 180 = -225 and y = 75 - 90 = -15.
            auto* key = MakeButton(panel, ch, {78, 78}, {-405 + 90.0f * c, 75 - 90.0f * r}, ch, 36, true);
            // Reads the object's name when the key is pressed instead of capturing ch, so after
            // the case key has renamed the object the same listener enters the small letter.
            key->onClick.AddListener([names, key] { names->EnterCharacter(key->gameObject()->name); });
            // Only letters join the list that the case key rewrites; the hyphen and the underscore
            // stay as they are. The cast matters because isalpha is undefined for a negative char.
            if (std::isalpha(static_cast<unsigned char>(upper))) letters->emplace_back(key, upper);
            grid[r][c] = key;
        }
    auto* caseKey = MakeButton(panel, "CaseKey", {180, 78}, {540, -15}, "Aa", 32, true);
    caseKey->onClick.AddListener([names, small, letters] {
        *small = !*small;
        // Name and label change together, so what a key shows is what it types. The stored capital
        // is never overwritten and each pass derives the character from it: Q becomes q on one
        // press and Q again on the next.
        for (auto& [key, upper] : *letters) {
            const std::string ch(1, *small ? static_cast<char>(std::tolower(static_cast<unsigned char>(upper))) : upper);
            key->gameObject()->name = ch;
            if (auto* label = key->gameObject()->GetComponentInChildren<ui::Text>()) label->SetText(ch);
        }
        names->FocusFieldAfterKey();
    });
    auto* erase = MakeButton(panel, "Backspace", {180, 78}, {540, -105}, "<-", 32, true);
    erase->onClick.AddListener([names] { names->Backspace(); });
    names->submitNameButton = MakeButton(panel, "Submit", {300, 84}, {0, -285}, "inputNameUI/submit", 38);
    names->backMainMenuButton = MakeButton(panel, "Back", {240, 66}, {0, -405}, "generalUI/back", 32);
    // The pad walks the keys as they are drawn, row by row, and never off the screen onto the
    // title's buttons hidden beneath it: the case and erase keys end the rows at the right, the
    // field sits above the keys and OK (then Back) below them.
    auto link = [](ui::Selectable* s, ui::Selectable* up, ui::Selectable* down, ui::Selectable* left,
                   ui::Selectable* right) {
        // In explicit mode the four neighbours given here are the whole map, and null means that
        // the cursor has nowhere to go in that direction.
        s->navigation.mode = ui::Navigation::Mode::Explicit;
        s->navigation.selectOnUp = Ref<ui::Selectable>(up);
        s->navigation.selectOnDown = Ref<ui::Selectable>(down);
        s->navigation.selectOnLeft = Ref<ui::Selectable>(left);
        s->navigation.selectOnRight = Ref<ui::Selectable>(right);
    };
    // What lies to the right of each row's last key: the case key for the first two rows, the
    // erase key for the third.
    ui::Button* rightEnd[3] = {caseKey, caseKey, erase};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c) {
            ui::Button* key = grid[r][c];
            if (!key) continue;
            // The cast gives both branches a common type, since an InputField pointer and a Button
            // pointer have none of their own. For the lower rows the key above always exists,
            // because the blanks are in the last row only.
            ui::Selectable* up = r == 0 ? static_cast<ui::Selectable*>(input) : grid[r - 1][c];
            // The last row goes down to Submit and the others to the key below. Two keys of the
            // middle row have a blank beneath them: S, in column 8, goes to the underscore at
            // grid[2][7], and T, in column 9, goes to the erase key. The test on r comes first, so
            // grid[3] is never read.
            ui::Selectable* down = r == 2 ? names->submitNameButton : grid[r + 1][c] ? grid[r + 1][c] : c == 8 ? grid[2][7] : erase;
            // A missing right neighbour, whether at column 9 or before a blank, leads to the row's
            // end key: J goes to the case key and the underscore to the erase key.
            ui::Selectable* right = c < 9 && grid[r][c + 1] ? grid[r][c + 1] : rightEnd[r];
            link(key, up, down, c > 0 ? grid[r][c - 1] : nullptr, right);
        }
    names->firstKey = grid[0][0];
    // The links need not be mirrored. From the field, down leads to E, left to D and right to G,
    // while any key of the top row leads up to the field. In the same way any key of the last row
    // leads down to Submit, but up from Submit always leads to Y.
    link(input, nullptr, grid[0][4], grid[0][3], grid[0][6]);
    link(caseKey, grid[0][9], erase, grid[1][9], nullptr);
    link(erase, caseKey, names->submitNameButton, grid[2][7], nullptr);
    link(names->submitNameButton, grid[2][4], names->backMainMenuButton, nullptr, nullptr);
    link(names->backMainMenuButton, names->submitNameButton, nullptr, nullptr, nullptr);
    // A red sheet the size of the field, lying over its text. It starts with zero alpha and an
    // inactive object, so showing it takes both activating it and raising its alpha.
    names->noTextAimationImage = MakeImage(field->gameObject(), "NoText", {720, 90}, {0, 0}, {0.8f, 0.2f, 0.2f, 0});
    names->noTextAimationImage->gameObject()->SetActive(false);
    names->blackCoverPanel = MakeCover(panel, "NameCover");
    panel->SetActive(false);
}

void BuildPopUp(TitleParts& t) { BuildPopUps(t.root, t.canvas); }

void BuildPressAnyKey(TitleParts& t) {
    auto* prompt = Place(ui::CreateUIObject("PressAnyKeyPanel", t.canvas, {1050, 75}), {0, -375});
    auto* blink = prompt->AddComponent<QL_PressAnyBlinkTextUI>();
    blink->blinkTextArea = prompt->AddComponent<ui::Text>();
    blink->blinkTextArea->fontSize = 42;
    blink->blinkTextArea->alignment = ui::Text::Alignment::MiddleCenter;
    blink->blinkTextArea->color = kInk;
    t.menu->pressAnyKeyPanel = prompt;
}


// ---- the extras viewers: each a full screen of its own, shown over the title by its entry.

// A viewer's thumbnail: a frame that is the button, the picture, and a hover frame over it.
template <class Cell>
Cell* MakeThumbCell(GameObject* parent, const std::string& name, Vector2 size) {
    // Cell can be any component with button and image fields; the gallery and the comics each use
    // their own type. The caller adds the hover frame afterwards, so it lies over the picture.
    auto* go = ui::CreateUIObject(name, parent, size);
    auto* frame = go->AddComponent<ui::Image>();
    frame->color = {0.16f, 0.13f, 0.2f, 1};
    auto* cell = go->AddComponent<Cell>();
    cell->button = go->AddComponent<ui::Button>();
    cell->button->targetGraphic = frame;
    // Twenty less than the cell each way, so ten units of the frame show as a border around the
    // picture.
    cell->image = MakeImage(go, "Thumb", {size.x - 20, size.y - 20}, {0, 0}, Color::white());
    // The picture covers nearly the whole cell, so it has to let the pointer through to the frame,
    // which is the button's target.
    cell->image->raycastTarget = false;
    return cell;
}

ui::Image* MakeHoverFrame(GameObject* parent, Vector2 size) {
    auto* hover = MakeImage(parent, "Hover", {size.x + 12, size.y + 12}, {0, 0}, {kAccent.r, kAccent.g, kAccent.b, 0.25f});
    hover->raycastTarget = false;
    // The component is disabled here and the object stays active, unlike the profile card's hover
    // image, whose object is switched off. Code that shows this frame has to enable the component.
    hover->SetEnabled(false);
    return hover;
}

// The large preview beside a viewer's grid: clicking it opens the full view.
struct Preview {
    ui::Button* button;
    ui::Image* image;
};
Preview MakePreview(GameObject* screen, Vector2 size, Vector2 pos) {
    auto* frame = MakeImage(screen, "LargeImageFrame", size, pos, {1, 1, 1, 0.06f});
    auto* button = frame->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = frame;
    auto* image = MakeImage(frame->gameObject(), "LargeImage", {size.x - 20, size.y - 20}, {0, 0}, Color::white());
    image->raycastTarget = false;
    return {button, image};
}

// Under a viewer's grid: page buttons around the page label, back, and the pad's hints (`open`,
// the term of what A does there).
struct PageBar {
    ui::Button *left, *right, *back;
    ui::Text* page;
    GameObject* hints;
};
// Only the paging row follows y; Back and the hints keep their place near the bottom. The row is
// centred on x = -400 under the grid, with the buttons 280 to either side of the label. The
// gallery passes -300 and the comics -360, because the comic grid reaches down to -290 and the
// gallery's only to -220.
PageBar MakePageBar(GameObject* screen, float y, const char* open) {
    using B = QL_ControllerInputIcon::Buttontype;
    PageBar bar{};
    bar.left = Clicking(MakeButton(screen, "PreviousPage", {80, 64}, {-680, y}, "<", 36, true));
    bar.right = Clicking(MakeButton(screen, "NextPage", {80, 64}, {-120, y}, ">", 36, true));
    bar.page = MakeText(screen, "PageNumber", {400, 64}, {-400, y}, "", 30);
    bar.back = Clicking(MakeButton(screen, "Back", {240, 64}, {-760, -460}, "generalUI/back", 30));
    bar.hints = MakePadHintLine(screen, "PadHints", {800, 50}, {500, -460},
                                {{{B::buttonLB, B::buttonRB}, "generalUI/hintPage"},
                                 {{B::buttonA}, open},
                                 {{B::buttonB}, "generalUI/hintBack"}});
    return bar;
}

// The full view's controls: previous and next beside the picture, close at the top right.
template <class Viewer>
void MakeFullViewButtons(Viewer* viewer, GameObject* parent, float arrowX) {
    // Viewer has to offer these three button fields, as the gallery and comic managers do. arrowX
    // is the arrows' distance from the middle: 880 leaves 40 between an 80 wide arrow and the edge
    // of the gallery's 1600 wide picture, and 700 clears the reader's 1100 wide view and the
    // scrollbar beside it.
    viewer->biggestImageLeftButton = Clicking(MakeButton(parent, "Previous", {80, 120}, {-arrowX, 0}, "<", 48, true));
    viewer->biggestImageRightButton = Clicking(MakeButton(parent, "Next", {80, 120}, {arrowX, 0}, ">", 48, true));
    viewer->closeBiggestImageButton = Clicking(MakeButton(parent, "Close", {200, 60}, {820, 490}, "generalUI/close", 30));
}

void BuildGallery(TitleParts& t) {
    auto* panel = MakeScreen(t.canvas, "GalleryCanvasPanel");
    auto* gallery = panel->AddComponent<QL_GalleryManager>();
    gallery->galleryCanvasPanel = panel;
    GameObject* screen = ScreenPage(panel);
    MakeText(screen, "Title", {900, 80}, {0, 450}, "generalUI/gallery", 52);
    gallery->galleryContentContainer = MakeGrid(screen, "GalleryGrid", {1000, 520}, {-400, 40}, {300, 220}, {30, 40}, 3);
    gallery->galleryItemTemplate = [](GameObject* parent) {
        auto* cell = MakeThumbCell<QL_GalleryDisplay>(parent, "GalleryCell", {300, 220});
        cell->hoverImage = MakeHoverFrame(cell->gameObject(), {300, 220});
        cell->notifImage = MakeImage(cell->gameObject(), "New", {24, 24}, {136, 96}, kAccent);
        return cell->gameObject();
    };
    gallery->galleryLockData = std::make_shared<QL_ScriptableGalleryData>();
    gallery->galleryLockData->galleryPicture = Sprite::Register("Sprites/Gallery/locked", 40, 40);
    auto preview = MakePreview(screen, {660, 500}, {540, 40});
    gallery->largeImageButton = preview.button;
    gallery->largeImage = preview.image;
    auto bar = MakePageBar(screen, -300, "generalUI/hintView");
    gallery->leftButton = bar.left;
    gallery->rightButton = bar.right;
    gallery->pageNumberText = bar.page;
    gallery->backMainMenuButton = bar.back;
    gallery->infoControllerPanel = bar.hints;

    // Parented to the gallery's panel, so closing the gallery hides the full view as well, and
    // made after the page, so it covers the grid. It has its own inactive state: activating the
    // gallery panel brings up the grid alone.
    auto* bigScreen = MakeScreen(panel, "BiggestImageCanvasPanel");
    gallery->biggestImageCanvasPanel = bigScreen;
    GameObject* big = ScreenPage(bigScreen);
    auto* bigFrame = ui::CreateUIObject("BiggestImageFrame", big, {1600, 900});
    Place(bigFrame, {0, 0});
    gallery->biggestImage = MakeImage(bigFrame, "BiggestImage", {1600, 900}, {0, 0}, Color::white());
    // Arrows, close button, counter and credit share one canvas group beside the picture's frame,
    // so they can fade together while the picture stays.
    auto* controls = ui::CreateUIObject("BiggestControls", big);
    ui::RectOf(controls)->Stretch();
    gallery->biggestButtonUICanvasGroup = controls->AddComponent<ui::CanvasGroup>();
    MakeFullViewButtons(gallery, controls, 880);
    gallery->biggestGalleryPageText = MakeText(controls, "Counter", {300, 50}, {0, 495}, "", 30);
    gallery->biggestGalleryDescriptionText = MakeText(controls, "Credit", {1400, 50}, {0, -495}, "", 28);
    bigScreen->SetActive(false);
    // Made after the full view, so it can cover the grid and the full view alike.
    gallery->blackCoverPanel = MakeCover(panel, "GalleryCover");
    t.extras->galleryManager = gallery;
    panel->SetActive(false);
}

void BuildComics(TitleParts& t) {
    auto* panel = MakeScreen(t.canvas, "ComicCanvasPanel");
    auto* comics = panel->AddComponent<QL_ComicMenuManager>();
    comics->comicCanvasPanel = panel;
    GameObject* screen = ScreenPage(panel);
    comics->comicDataList = QL_ShippedContent().comics;
    MakeText(screen, "Title", {900, 80}, {0, 450}, "generalUI/comic", 52);
    comics->comicContentContainer = MakeGrid(screen, "ComicGrid", {1000, 660}, {-400, 40}, {240, 300}, {40, 40}, 3);
    comics->comicItemTemplate = [](GameObject* parent) {
        auto* thumb = MakeThumbCell<QL_ComicDisplayUI>(parent, "ComicThumb", {240, 300});
        // Unhovered thumbnails sit in shade; the hover frame lights the one under the cursor.
        thumb->blackImage = MakeImage(thumb->gameObject(), "Shade", {240, 300}, {0, 0}, {0, 0, 0, 0.35f});
        thumb->blackImage->raycastTarget = false;
        thumb->hoverImage = MakeHoverFrame(thumb->gameObject(), {240, 300});
        return thumb->gameObject();
    };
    auto preview = MakePreview(screen, {520, 660}, {560, 40});
    comics->largeImageButton = preview.button;
    comics->largeImage = preview.image;
    auto bar = MakePageBar(screen, -360, "generalUI/hintRead");
    comics->leftButton = bar.left;
    comics->rightButton = bar.right;
    comics->pageNumberText = bar.page;
    comics->backMainMenuButton = bar.back;
    comics->controllerUIPanels = {bar.hints};

    // The reader: the pages stacked in a scrolling column, zoom at the side.
    auto* readerScreen = MakeScreen(panel, "ComicReadCanvasPanel");
    comics->biggestImageCanvasPanel = readerScreen;
    GameObject* reader = ScreenPage(readerScreen);
    comics->comicTileText = MakeText(reader, "ComicTitle", {1200, 70}, {0, 490}, "", 40);
    auto* view = Place(ui::CreateUIObject("ReadViewport", reader, {1100, 900}), {0, -20});
    view->AddComponent<ui::Image>()->color = {0, 0, 0, 0.4f};
    view->AddComponent<ui::Mask>();  // a zoomed or long comic stays inside its frame
    auto* pages = ui::CreateUIObject("ReadContent", view, {1000, 900});
    auto* pagesRect = ui::RectOf(pages);
    // Held by its top edge at the top of the viewport, the column grows downwards as pages are
    // added, so the first page starts in view instead of the column spreading from its middle.
    pagesRect->anchorMin = pagesRect->anchorMax = {0.5f, 1};
    pagesRect->pivot = {0.5f, 1};
    pagesRect->SetAnchoredPosition({0, 0});
    auto* column = pages->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 24;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    pages->AddComponent<ui::ContentSizeFitter>();
    comics->comicReadContentContainer = pages;
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->content = pagesRect;
    // The stick scrolls through the bars: a page taller than the view (or a zoomed one wider)
    // is read to its edges by pad as well as by wheel.
    auto* vbar = Place(ui::CreateUIObject("ReadVerticalScrollbar", reader, {12, 900}), {562, -20});
    scroll->SetVerticalScrollbar(vbar->AddComponent<ui::Scrollbar>());
    auto* hbar = Place(ui::CreateUIObject("ReadHorizontalScrollbar", reader, {1100, 12}), {0, -482});
    scroll->SetHorizontalScrollbar(hbar->AddComponent<ui::Scrollbar>());
    comics->comicReadScrollRect = scroll;
    // Carries no position, since the column stacks the pages. At 1270 a single page is already
    // taller than the 900 high view, so even a comic of one page scrolls. The picture keeps its
    // own proportions inside the page's rectangle.
    comics->comicPageTemplate = [](GameObject* parent) {
        auto* page = ui::CreateUIObject("ComicPage", parent, {900, 1270});
        page->AddComponent<ui::Image>()->preserveAspect = true;
        return page;
    };
    MakeFullViewButtons(comics, reader, 700);
    auto* zoomBar = MakeImage(reader, "Zoom", {40, 400}, {840, 0}, {1, 1, 1, 0.2f});
    auto* zoom = zoomBar->gameObject()->AddComponent<ui::Slider>();
    zoom->direction = ui::Slider::Direction::BottomToTop;
    zoom->maxValue = 3;
    comics->zoomSliders = {zoom};
    // The manager wants the QL_Button, but Clicking returns the ui::Button, so the component is
    // fetched from the object. Clicking has just added it, so the lookup has something to find.
    auto makeZoom = [reader](const std::string& name, float y, const char* sign) {
        return Clicking(MakeButton(reader, name, {64, 64}, {840, y}, sign, 36, true))->GetComponent<QL_Button>();
    };
    comics->zoomInButton = makeZoom("ZoomIn", 250, "+");
    comics->zoomOutButton = makeZoom("ZoomOut", -250, "-");
    readerScreen->SetActive(false);
    comics->blackCoverPanel = MakeCover(panel, "ComicCover");
    t.extras->comicMenuManager = comics;
    panel->SetActive(false);
}

void BuildAchievements(TitleParts& t) {
    auto* panel = MakeScreen(t.canvas, "AchievementCanvasPanel");
    auto* menu = panel->AddComponent<QL_AchievementMenuManager>();
    GameObject* screen = ScreenPage(panel);
    auto* title = MakeText(screen, "Title", {900, 80}, {0, 450}, "generalUI/achievements", 52);
    menu->achievementText = title->gameObject()->GetComponent<ui::LocalizedText>();
    menu->achievementIconContainer =
        MakeGrid(screen, "AchievementGrid", {1000, 700}, {-400, 20}, {132, 132}, {28, 28}, 6);
    // The component MakeGrid has just added, handed over so that the menu can read the column
    // count and spacing from the grid itself.
    menu->gridLayoutGroup = menu->achievementIconContainer->GetComponent<ui::GridLayoutGroup>();
    menu->achievementIconTemplate = [](GameObject* parent) {
        auto* go = ui::CreateUIObject("AchievementIcon", parent, {132, 132});
        auto* hit = go->AddComponent<ui::Image>();
        hit->color = {0, 0, 0, 0};
        auto* icon = go->AddComponent<QL_AchievementIconUI>();
        icon->button = go->AddComponent<ui::Button>();
        icon->button->targetGraphic = hit;
        // The blinking cursor is a frame behind the picture.
        icon->hoverCursor = MakeImage(go, "HoverCursor", {148, 148}, {0, 0}, kAccent);
        icon->hoverCursor->raycastTarget = false;
        // Made after the cursor, so it is drawn over it: 124 inside 148 leaves a rim of 12
        // showing. The cursor reaches 8 past the 132 wide icon, well within the gap of 28 between
        // icons.
        icon->achievementImage = MakeImage(go, "Picture", {124, 124}, {0, 0}, Color::white());
        icon->achievementImage->raycastTarget = false;
        return go;
    };
    menu->hiddenAchievementSprite = Sprite::Get("Sprites/Achievements/hidden");
    auto* details = MakeImage(screen, "Details", {640, 700}, {540, 20}, {1, 1, 1, 0.06f})->gameObject();
    menu->achievementImage = MakeImage(details, "Picture", {220, 220}, {0, 200}, Color::white());
    menu->achievementNameText = MakeText(details, "Name", {600, 60}, {0, 50}, "", 36);
    menu->achievementDescriptionText = MakeText(details, "Description", {580, 120}, {0, -50}, "", 26);
    menu->achievementHowToUnlockText = MakeText(details, "HowToUnlock", {580, 120}, {0, -170}, "", 24);
    menu->achievementHowToUnlockText->color = kAccent;
    auto* progress = MakeText(screen, "ProgressLabel", {400, 50}, {-600, -400}, "generalUI/achievementProgress", 28,
                              ui::Text::Alignment::MiddleLeft);
    menu->achievementProgressText = progress->gameObject()->GetComponent<ui::LocalizedText>();
    auto* bar = MakeImage(screen, "ProgressBar", {400, 14}, {-220, -400}, {1, 1, 1, 0.3f});
    menu->achievementProgressSlider = bar->gameObject()->AddComponent<ui::Slider>();
    menu->achievementProgressNumberText = MakeText(screen, "ProgressNumber", {160, 50}, {60, -400}, "", 28);
    menu->backButton = Clicking(MakeButton(screen, "Back", {240, 64}, {-760, -470}, "generalUI/back", 30));
    menu->blackCoverPanel = MakeCover(panel, "AchievementCover");
    t.extras->achievementMenuManager = menu;
    panel->SetActive(false);
}
}  // namespace

// The canvas, the event system and the manager must exist before the builders run, because those
// write into t.menu and BuildNameEntry also sets a callback on t.events. Among the builders, the
// extras panel comes before the three viewers, and the order also decides what covers what: later
// children of the canvas lie over earlier ones.
void BuildMainMenuScene() {
    BuildMainCamera({0.06f, 0.05f, 0.09f, 1});
    TitleParts t;
    t.root = GameObject::Create("MainMenuScene");
    t.canvas = GameObject::Create("Canvas", t.root);
    t.canvas->AddComponent<ui::Canvas>();
    // Laid out for 1920 by 1080; other screen sizes scale the whole title.
    t.canvas->AddComponent<QL_CanvasAdjuster>();
    // The UI's own input: pointer, pad and keyboard navigation, submit and typed text.
    t.events = BuildEventSystem(t.root);
    t.menu = t.root->AddComponent<QL_MainMenuManager>();
    t.menu->singeltonDestroyOnLoad = true;
    BuildBackground(t);
    BuildEntryLists(t);
    BuildExtrasPanel(t);
    BuildOptionsPanel(t);
    BuildProfileSelect(t);
    BuildNameEntry(t);
    BuildPressAnyKey(t);
    BuildGallery(t);
    BuildComics(t);
    BuildAchievements(t);
    auto* calendar = BuildCalendar(t.canvas, true);
    // The menu gets a callback instead of a pointer to the calendar. It captures the calendar by
    // value and not through t, which is gone once this function returns.
    t.menu->openLoadGameScreen = [calendar] { calendar->OnClickSaveLoad(false); };
    // Built after the full screens and the calendar, so a pop-up opened from one of them lies over
    // it; only the black cover made next goes higher.
    BuildPopUp(t);
    // Over everything: the title's own black cover.
    t.menu->blackCoverPanel = MakeCover(t.canvas, "BlackCoverPanel");
    // The options panel is prepared with its scene, not at its first opening: the rows are bound
    // and show the settings before the player ever opens it.
    t.menu->optionMainMenuManager->PrepareOptions();
}

}  // namespace scenes
