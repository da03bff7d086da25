/*
 * Builds the calendar screen as a tree of UI objects and wires its widgets into two managers, one
 * for the day grid and one for the side panels, which hold pointers to each other. BuildCalendar
 * makes the root, screen and managers first, because the grid and panel builders write straight
 * into the managers' fields. Most texts start empty and the markers start hidden, since only
 * layout is decided here. The title's variant also gets a link object that passes closing and
 * going back to the main menu manager through a shared current pointer.
 */
#include "scenes/Calendar.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/calendar/QL_CalendarUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/frontend/calendar/QL_SaveMenuTitleLink.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {
using namespace engine;
using namespace widgets;
using Align = ui::Text::Alignment;

// The title's side of the calendar: closing and going back return to its menu.
class TitleCalendarLink : public Behaviour, public QL_SaveMenuTitleLink {
public:
    void Awake() override { current = this; }
    void OnDestroy() override {
        // Clears the pointer only if it is still this link, so a link that woke later and took its
        // place stays registered.
        if (current == this) current = nullptr;
    }
    void CloseMenu() override {
        // Without a main menu manager the call does nothing.
        if (auto* title = QL_MainMenuManager::Instance()) title->CloseMenu();
    }
    void BackToMainMenu() override {
        if (auto* title = QL_MainMenuManager::Instance()) title->BackToMainMenu();
    }
};

constexpr int kColumns = 7;
constexpr float kPitch = 130, kCell = 122;
// Sunday first, matching the grid's columns. Each name also completes a text key, such as
// "dateFormat/monday", so changing one changes the key looked up.
const char* const kWeekdays[kColumns] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

// Whole weeks from the Sunday before the first story day to the last story day's week.
int GridRows() { return std::max(3, (QL_SaveMenuManager::PastLastStoryCell() + kColumns - 1) / kColumns); }

// The index goes only into the object's name; a cell's day follows from its place in the manager's
// list.
QL_CalendarLoadUI* MakeCell(GameObject* parent, int i, Vector2 pos) {
    auto* face = MakeImage(parent, "Day" + std::to_string(i), {kCell, kCell}, pos, {0.17f, 0.14f, 0.22f, 1});
    auto* go = face->gameObject();
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = face;
    button->colors.disabledColor = {0.55f, 0.55f, 0.55f, 0.6f};  // a locked day reads as locked
    auto* cell = go->AddComponent<QL_CalendarLoadUI>();
    cell->button = button;
    cell->itemCanvasGroup = go->AddComponent<ui::CanvasGroup>();
    cell->dateText = MakeText(go, "Date", {kCell - 18, 45}, {0, 30}, "", 36, Align::UpperLeft);
    cell->hoverCursor = MakeImage(go, "Hover", {kCell - 24, 8}, {0, -kCell / 2 + 14}, kAccent);
    cell->currentDayCursor = MakeImage(go, "Today", {21, 21}, {kCell / 2 - 21, kCell / 2 - 21}, kAccent);
    // The markers lie over the button's face, so they must not catch the pointer in its place.
    cell->hoverCursor->raycastTarget = cell->currentDayCursor->raycastTarget = false;
    return cell;
}

void BuildGrid(QL_SaveMenuManager* menu, GameObject* screen) {
    // Rounded up to whole weeks, never under three: 15 cells give (15 + 6) / 7 = 3 rows, 22 give
    // 4.
    const int rows = GridRows();
    // Rows share 570 units of height. Four rows would allow 142.5 each and stay at 130; five
    // shrink to 114, so the bottom stays at 240 - 570 = -330.
    const float pitchY = std::min(kPitch, 570.0f / static_cast<float>(rows));
    auto* grid = Place(ui::CreateUIObject("Grid", screen, {kPitch * kColumns, pitchY * rows + 60}), {0, 0});
    const float top = 240;
    for (int c = 0; c < kColumns; ++c)
        MakeText(grid, std::string("Weekday") + kWeekdays[c], {kPitch, 42}, {(c - 3) * kPitch, top + 33},
                 std::string("dateFormat/") + kWeekdays[c], 20);
    // Day cells get a parent of their own, so the content parent handed to the menu holds no
    // weekday headings.
    auto* cells = ui::CreateUIObject("Cells", grid, {kPitch * kColumns, pitchY * rows});
    menu->calendarContentParent = cells;
    // Filled row by row, so list position equals r * 7 + c: row 1, column 2 is cell 9. Columns
    // centre on 0, from -390 to 390.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            menu->calendarLoadContentUIs.push_back(
                MakeCell(cells, r * kColumns + c, {(c - 3) * kPitch, top - pitchY / 2 - r * pitchY}));
}

// At x = -690 or 690 a panel's inner edge lies at 487.5 from the centre, clear of the grid's 455.
GameObject* MakeSidePanel(GameObject* screen, const std::string& name, float x) {
    auto* go = MakeImage(screen, name, {405, 660}, {x, -15}, kPanel)->gameObject();
    MakeImage(go, "Line", {315, 3}, {0, 195}, kAccent);
    return go;
}

void BuildSelectedPanel(QL_CalendarUIManager* side, GameObject* screen) {
    auto* go = MakeSidePanel(screen, "SelectedDay", -690);
    auto* panel = side->selectedDataUI = go->AddComponent<QL_CalendarSelectedDataUI>();
    panel->dayNumberText = MakeText(go, "DayNumber", {345, 66}, {0, 270}, "", 51);
    panel->currentDayCursor = MakeImage(go, "Today", {21, 21}, {-165, 270}, kAccent);
    panel->currentDayCursor->gameObject()->SetActive(false);
    panel->dayNameText = MakeText(go, "DayName", {345, 45}, {0, 150}, "", 33);
    panel->dateText = MakeText(go, "Date", {375, 45}, {0, 102}, "", 30);
    auto* pictures = Place(ui::CreateUIObject("Pictures", go, {375, 270}), {0, -120});
    auto* layout = pictures->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    // The row belongs to the side manager, while the picture template below belongs to the panel.
    // Three 111-wide pictures with two gaps of 12 take 357 of the 375 units.
    side->characterPictureContainer = pictures;
    // Not met yet: a shadow in the character's place.
    auto* picture = MakeImage(go, "Picture", {111, 111}, {0, 0}, {0.3f, 0.27f, 0.36f, 1});
    picture->sprite = Sprite::Get("NoCharacterIcon");
    picture->preserveAspect = true;
    // The template stays inactive and outside the layout row, so it neither shows nor takes up a
    // place there.
    picture->gameObject()->SetActive(false);
    panel->pictureTemplate = picture->gameObject();
}

void BuildLastPlayedPanel(QL_CalendarUIManager* side, GameObject* screen) {
    auto* go = MakeSidePanel(screen, "LastPlayed", 690);
    auto* panel = side->lastPlayedDataUI = go->AddComponent<QL_CalendarLastPlayedDataUI>();
    panel->lastPlayedText = MakeText(go, "Heading", {345, 60}, {0, 262}, "generalUI/lastPlayed", 39);
    panel->cursorImage = MakeImage(go, "Cursor", {9, 630}, {-192, 0}, kAccent);
    // Hidden by alpha, so the object itself stays active, unlike the day markers that are switched
    // off.
    panel->cursorImage->SetAlpha(0);
    panel->dayNumberText = MakeText(go, "DayNumber", {345, 60}, {0, 142}, "", 45);
    panel->dayText = MakeText(go, "Date", {345, 42}, {0, 87}, "", 30);
    panel->clockText = MakeText(go, "Clock", {345, 42}, {0, 42}, "", 30);
    for (int j = 0; j < 3; ++j) {
        auto* slot = MakeImage(go, "Character" + std::to_string(j), {105, 105}, {-120.0f + 120 * j, -90}, Color::white());
        slot->preserveAspect = true;
        // No sprite is set yet, so an active slot would show as a plain white square.
        slot->gameObject()->SetActive(false);
        panel->quickLoadCharacterImage.push_back(slot);
    }
    panel->continueButton = MakeButton(go, "Continue", {300, 75}, {0, -247}, "generalUI/continue", 36);
}
}  // namespace

QL_SaveMenuManager* BuildCalendar(GameObject* canvas, bool forTitle) {
    auto* root = ui::CreateUIObject("Calendar", canvas);
    ui::RectOf(root)->Stretch();
    auto* screen = MakeLayer(root, "CalendarScreen", {0.06f, 0.05f, 0.09f, 1});
    screen->AddComponent<ui::CanvasGroup>();
    // Both managers sit on the root, not on the screen, so hiding the screen leaves them active.
    auto* menu = root->AddComponent<QL_SaveMenuManager>();
    menu->calendarCanvasPanel = screen;
    auto* side = root->AddComponent<QL_CalendarUIManager>();
    side->saveMenuManager = menu;
    menu->calendarUIManager = side;
    side->spriteNoCharacterIconSave = Sprite::Get("NoCharacterIcon");

    // The backdrop fills the window; the page on it keeps its 16:9 layout whole at any window
    // shape, its title, side panels and Back inside the window's edges.
    auto* page = MakePictureLayer(screen, "CalendarPage");
    MakeText(page, "Title", {600, 75}, {-590, 450}, "generalUI/loadGame", 51, Align::MiddleLeft);
    MakeImage(page, "TitleLine", {1780, 3}, {0, 405}, {kAccent.r, kAccent.g, kAccent.b, 0.6f});
    side->dateTitleText = MakeText(page, "SelectedHeading", {960, 90}, {0, 337}, "", 33);
    BuildGrid(menu, page);
    BuildSelectedPanel(side, page);
    BuildLastPlayedPanel(side, page);
    side->backMainMenuButton = MakeButton(page, "Back", {240, 66}, {-770, -450}, "generalUI/back", 33);
    // Added after the page and to the screen itself, so the cover isn't tied to the page's 16:9
    // layout.
    menu->blackCoverPanel = MakeCover(screen, "CalendarCover");
    if (forTitle) root->AddComponent<TitleCalendarLink>();
    // Only the screen is switched off; the root and its title link stay active.
    screen->SetActive(false);
    return menu;
}

}  // namespace scenes
