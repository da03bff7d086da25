/*
 * Builds the pause menu's objects under one root and stores them in the fields of the menu
 * component, which is returned to the caller. The root stays active while its layers, panels and
 * notice start hidden, so building the menu shows nothing. The pause panels and the options
 * overlay both lay their rows out from a row count and a pitch, and both bind buttons or fields by
 * the order in which rows are made. A separate step, run once the menu and the calendar exist,
 * points the menu's save/load fields at the calendar's screen.
 */
#include "scenes/PauseMenu.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/frontend/calendar/QL_CalendarUIManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {
using namespace engine;
using namespace widgets;
using Align = ui::Text::Alignment;

// Used for the panel's height as well as for the entries' positions, so changing it keeps the
// entries inside the box.
constexpr float kEntryPitch = 80;

// A pause entry: its label, the arrow the pad cursor shows, and the button it presses.
QL_OptionButtonContent* MakePauseEntry(GameObject* parent, const std::string& name, float y, const std::string& term) {
    auto* entry = MakeMenuRow(parent, name, {510, 72}, y, -195);
    MakeText(entry->gameObject(), "Label", {360, 64}, {15, 0}, term, 44, Align::MiddleLeft);
    return entry;
}

// Builds one hidden pause panel: five entries when full is true, otherwise three, without save and
// load. The order of the terms decides the entries' places on screen, their indices and which
// button field each one fills, so a change to either list must be matched in the bindings below.
QL_InGamePausePanel* MakePausePanel(GameObject* parent, const std::string& name, bool full) {
    auto* go = ui::CreateUIObject(name, parent);
    ui::RectOf(go)->Stretch();
    auto* panel = go->AddComponent<QL_InGamePausePanel>();
    const std::vector<std::string> terms =
        full ? std::vector<std::string>{"generalUI/resume", "generalUI/saveGame", "generalUI/loadGame",
                                        "generalUI/options", "generalUI/quitToTitle"}
             : std::vector<std::string>{"generalUI/resume", "generalUI/options", "generalUI/quitToTitle"};
    // The last entry's centre ends up 76 above the bottom edge for either list. With five entries
    // the height is 585, the edges lie at 292.5 and -292.5, and the entries run from 103.5 down to
    // -216.5.
    const float height = 185 + kEntryPitch * static_cast<float>(terms.size());
    auto* box = MakeImage(go, "GamePausedPanel", {660, height}, {0, 0}, kPanel)->gameObject();
    panel->gamePausedPanel = box;
    const float top = height / 2;
    MakeText(box, "Heading", {540, 75}, {0, top - 75}, "generalUI/paused", 54);
    MakeImage(box, "Line", {510, 3}, {0, top - 129}, kAccent);
    for (size_t i = 0; i < terms.size(); ++i) {
        const float y = top - 189 - kEntryPitch * static_cast<float>(i);
        panel->buttonList.push_back(MakePauseEntry(box, "Entry" + std::to_string(i), y, terms[i]));
    }
    auto button = [&](size_t i) { return panel->buttonList[i]->buttonComponent; };
    panel->resumeGameButton = button(0);
    // The short panels have no such entries, so these two fields are not set for them.
    if (full) {
        panel->saveGameButton = button(1);
        panel->loadGameButton = button(2);
    }
    // Without save and load the later entries move up by two: options goes from index 3 to 1 and
    // quit from 4 to 2.
    panel->optionsMenuButton = button(full ? 3 : 1);
    panel->quitGameButton = button(full ? 4 : 2);
    for (size_t i = 0; i < panel->buttonList.size(); ++i) panel->buttonList[i]->SetMenuIndex(static_cast<int>(i));
    go->SetActive(false);
    return panel;
}

void BuildOptionsOverlay(QL_OptionsUIManager* menu, GameObject* root, bool dialogueRows) {
    auto* canvas = ui::CreateUIObject("OptionsCanvasPanel", root);
    ui::RectOf(canvas)->Stretch();
    menu->optionsCanvasPanel = canvas;
    // The panel rises by its open position, as tall as its rows, and stands open in the middle
    // of the screen, where the pause panel it replaces stood: clear of the story's box along the
    // bottom, and shrunk where a window's shape would cut it.
    const float open = dialogueRows ? QL_OptionsUIManager::OPEN_OPTION_POSITION
                                    : QL_OptionsUIManager::OPEN_OPTIONENDLESS_POSITION;
    const float height = open;
    // The rail sits lower by the full rise, so a panel moved to the open position inside it comes
    // back level with the canvas's own origin. Height, rail offset and open position therefore
    // have to change together.
    auto* rail = Place(ui::CreateUIObject("OptionsRail", canvas, {0, 0}), {0, -open});
    auto* panelGo = ui::CreateUIObject("OptionsPanel", rail, {880, height});
    auto* rect = ui::RectOf(panelGo);
    rect->SetAnchoredPosition({0, QL_OptionsUIManager::CLOSE_OPTION_POSITION});
    panelGo->AddComponent<QL_KeepOnScreen>();
    panelGo->AddComponent<ui::Image>()->color = kPanel;
    menu->optionsPanelRect = rect;
    // Placed on the panel's centre (a new child starts on the panel's pivot, its top edge).
    auto* content = Place(ui::CreateUIObject("OptionsContent", panelGo, {880, height}), {0, 0});
    menu->optionsUICanvasGroup = content->AddComponent<ui::CanvasGroup>();
    auto* rows = panelGo->AddComponent<QL_OptionsButtonPanel>();
    rows->buttonsPanelGroup = content;
    rows->optionArrowLine = MakeImage(panelGo, "OptionArrowLine", {6, height - 40}, {-430, 0}, kAccent);
    const float pitch = dialogueRows ? 56 : 52;
    // Must equal the number of row calls below: three volume rows, three dialogue rows if asked
    // for, and close. A wrong count would push the rows off centre.
    const int count = dialogueRows ? 7 : 4;
    // Centres the column on zero. Seven rows at 56 start at 168 and end at -168; four rows at 52
    // start at 78 and end at -78.
    float y = pitch * static_cast<float>(count - 1) / 2;
    // Each call takes the current y and then lowers it for the next one, so the order of the calls
    // is both the order on screen and the order in buttonList.
    auto row = [&](const char* name, const char* term, bool slider) {
        auto* r = MakeOptionRow(content, name, y, term, slider);
        y -= pitch;
        rows->buttonList.push_back(r);
        return r;
    };
    menu->sfxContent = row("SFX", "generalUI/sfxVolume", true);
    menu->bgmContent = row("BGM", "generalUI/bgmVolume", true);
    menu->ambienceContent = row("Ambience", "generalUI/ambienceVolume", true);
    if (dialogueRows) {
        menu->autoDialogueContent = row("AutoDialogue", "generalUI/autoDialogue", false);
        menu->skipTextDialogueContent = row("SkipText", "generalUI/skipText", false);
        menu->textSpeedContent = row("TextSpeed", "generalUI/textSpeed", false);
    }
    auto* close = row("Close", "generalUI/close", false);
    // The close row comes from the same maker as the value rows, so its minus, plus and value
    // parts are switched off and only its button is used.
    for (GameObject* unused : {close->minusButton->gameObject(), close->plusButton->gameObject(),
                               close->textValue->gameObject()})
        unused->SetActive(false);
    menu->closeOptionsMenuButton = close->buttonComponent;
    // Called only after the last row has been added, so the list is complete by then.
    rows->RefreshIndexButton();
    menu->optionButtonPanel = rows;
    menu->dialogueSpeedList = {DialogueSpeed::INSTANT, DialogueSpeed::DEFAULT, DialogueSpeed::FAST};
    canvas->SetActive(false);
}
}  // namespace

QL_OptionsUIManager* BuildPauseMenu(GameObject* canvas, bool dialogueRows) {
    auto* root = ui::CreateUIObject("PauseMenu", canvas);
    ui::RectOf(root)->Stretch();
    auto* menu = root->AddComponent<QL_OptionsUIManager>();
    menu->pauseOverlayPanel = MakeLayer(root, "PauseOverlayPanel", {0.02f, 0.01f, 0.04f, 0.6f});
    // The two short panels are built alike and differ only in name; the menu keeps a field for
    // each.
    menu->inGamePausePanelNormal = MakePausePanel(root, "PausePanelNormal", true);
    menu->inGamePausePanelExpo = MakePausePanel(root, "PausePanelExpo", false);
    menu->inGamePausePanelDemo = MakePausePanel(root, "PausePanelDemo", false);
    BuildOptionsOverlay(menu, root, dialogueRows);
    auto* notice = MakeImage(root, "SaveNotice", {1140, 96}, {0, 450}, kPanel)->gameObject();
    menu->saveNoticeObject = notice;
    menu->saveNoticeText = MakeText(notice, "Text", {1080, 84}, {0, 0}, "", 36);
    notice->SetActive(false);
    menu->spriteNoCharacterIconSave = Sprite::Get("NoCharacterIcon");
    // Blocks the pointer while a panel slides or fades.
    menu->overlayPanel = MakeLayer(root, "OverlayPanel", {0, 0, 0, 0});
    menu->pauseOverlayPanel->SetActive(false);
    menu->overlayPanel->SetActive(false);
    return menu;
}

void UseCalendarAsSaveLoadPanel(QL_OptionsUIManager* menu, QL_SaveMenuManager* calendar) {
    // The calendar's canvas must be built before this call. If any of the three is missing, the
    // menu is left exactly as it was.
    if (!menu || !calendar || !calendar->calendarCanvasPanel) return;
    auto* screen = calendar->calendarCanvasPanel;
    menu->saveDataUICanvasPanel = screen;
    menu->saveLoadUICanvasGroup = screen->GetComponent<ui::CanvasGroup>();
    menu->saveDataUIPanelRect = ui::RectOf(screen);
    auto* side = calendar->calendarUIManager;
    // The field holds the label's text component, not the button. If the side panel, its button or
    // the label is absent, the field keeps its earlier value while the screen set above stays in
    // use.
    if (side && side->backMainMenuButton)
        if (auto* label = side->backMainMenuButton->gameObject()->Find("Label"))
            menu->closeSaveLoadButton = label->GetComponent<ui::Text>();
}

}  // namespace scenes
