#include "scenes/Calendar.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/QL_CalendarUIManager.h"
#include "game/frontend/QL_MainMenuManager.h"
#include "game/frontend/QL_SaveMenuManager.h"
#include "game/frontend/QL_SaveMenuTitleLink.h"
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
        if (current == this) current = nullptr;
    }
    void CloseMenu() override {
        if (auto* title = QL_MainMenuManager::Instance()) title->CloseMenu();
    }
    void BackToMainMenu() override {
        if (auto* title = QL_MainMenuManager::Instance()) title->BackToMainMenu();
    }
};

constexpr int kColumns = 7;
constexpr float kPitch = 92, kCell = 86;
const char* const kWeekdays[kColumns] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

// Whole weeks from the Sunday before the first story day to the last story day's week.
int GridRows() { return std::max(3, (QL_SaveMenuManager::PastLastStoryCell() + kColumns - 1) / kColumns); }

QL_CalendarLoadUI* MakeCell(GameObject* parent, int i, Vector2 pos) {
    auto* face = MakeImage(parent, "Day" + std::to_string(i), {kCell, kCell}, pos, {0.17f, 0.14f, 0.22f, 1});
    auto* go = face->gameObject();
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = face;
    button->colors.disabledColor = {0.55f, 0.55f, 0.55f, 0.6f};  // a locked day reads as locked
    auto* cell = go->AddComponent<QL_CalendarLoadUI>();
    cell->button = button;
    cell->itemCanvasGroup = go->AddComponent<ui::CanvasGroup>();
    cell->dateText = MakeText(go, "Date", {kCell - 12, 30}, {0, 20}, "", 24, Align::UpperLeft);
    cell->hoverCursor = MakeImage(go, "Hover", {kCell - 16, 5}, {0, -kCell / 2 + 9}, kAccent);
    cell->currentDayCursor = MakeImage(go, "Today", {14, 14}, {kCell / 2 - 14, kCell / 2 - 14}, kAccent);
    cell->hoverCursor->raycastTarget = cell->currentDayCursor->raycastTarget = false;
    return cell;
}

void BuildGrid(QL_SaveMenuManager* menu, GameObject* screen) {
    const int rows = GridRows();
    const float pitchY = std::min(kPitch, 380.0f / static_cast<float>(rows));
    auto* grid = Place(ui::CreateUIObject("Grid", screen, {kPitch * kColumns, pitchY * rows + 40}), {0, 0});
    const float top = 160;
    for (int c = 0; c < kColumns; ++c)
        MakeText(grid, std::string("Weekday") + kWeekdays[c], {kPitch, 28}, {(c - 3) * kPitch, top + 22},
                 std::string("dateFormat/") + kWeekdays[c], 15);
    auto* cells = ui::CreateUIObject("Cells", grid, {kPitch * kColumns, pitchY * rows});
    menu->calendarContentParent = cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            menu->calendarLoadContentUIs.push_back(
                MakeCell(cells, r * kColumns + c, {(c - 3) * kPitch, top - pitchY / 2 - r * pitchY}));
}

GameObject* MakeSidePanel(GameObject* screen, const std::string& name, float x) {
    auto* go = MakeImage(screen, name, {270, 440}, {x, -10}, kPanel)->gameObject();
    MakeImage(go, "Line", {210, 2}, {0, 130}, kAccent);
    return go;
}

void BuildSelectedPanel(QL_CalendarUIManager* side, GameObject* screen) {
    auto* go = MakeSidePanel(screen, "SelectedDay", -490);
    auto* panel = side->selectedDataUI = go->AddComponent<QL_CalendarSelectedDataUI>();
    panel->dayNumberText = MakeText(go, "DayNumber", {230, 44}, {0, 180}, "", 34);
    panel->currentDayCursor = MakeImage(go, "Today", {14, 14}, {-110, 180}, kAccent);
    panel->currentDayCursor->gameObject()->SetActive(false);
    panel->dayNameText = MakeText(go, "DayName", {230, 30}, {0, 100}, "", 22);
    panel->dateText = MakeText(go, "Date", {250, 30}, {0, 68}, "", 20);
    auto* pictures = Place(ui::CreateUIObject("Pictures", go, {250, 180}), {0, -80});
    auto* layout = pictures->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    side->characterPictureContainer = pictures;
    // Not met yet: a shadow in the character's place.
    auto* picture = MakeImage(go, "Picture", {74, 74}, {0, 0}, {0.3f, 0.27f, 0.36f, 1});
    picture->sprite = Sprite::Get("NoCharacterIcon");
    picture->preserveAspect = true;
    picture->gameObject()->SetActive(false);
    panel->pictureTemplate = picture->gameObject();
}

void BuildLastPlayedPanel(QL_CalendarUIManager* side, GameObject* screen) {
    auto* go = MakeSidePanel(screen, "LastPlayed", 490);
    auto* panel = side->lastPlayedDataUI = go->AddComponent<QL_CalendarLastPlayedDataUI>();
    panel->lastPlayedText = MakeText(go, "Heading", {230, 40}, {0, 175}, "generalUI/lastPlayed", 26);
    panel->cursorImage = MakeImage(go, "Cursor", {6, 420}, {-128, 0}, kAccent);
    panel->cursorImage->SetAlpha(0);
    panel->dayNumberText = MakeText(go, "DayNumber", {230, 40}, {0, 95}, "", 30);
    panel->dayText = MakeText(go, "Date", {230, 28}, {0, 58}, "", 20);
    panel->clockText = MakeText(go, "Clock", {230, 28}, {0, 28}, "", 20);
    for (int j = 0; j < 3; ++j) {
        auto* slot = MakeImage(go, "Character" + std::to_string(j), {70, 70}, {-80.0f + 80 * j, -60}, Color::white());
        slot->preserveAspect = true;
        slot->gameObject()->SetActive(false);
        panel->quickLoadCharacterImage.push_back(slot);
    }
    panel->continueButton = MakeButton(go, "Continue", {200, 50}, {0, -165}, "generalUI/continue", 24);
}
}  // namespace

QL_SaveMenuManager* BuildCalendar(GameObject* canvas, bool forTitle) {
    auto* root = ui::CreateUIObject("Calendar", canvas);
    ui::RectOf(root)->Stretch();
    auto* screen = MakeLayer(root, "CalendarScreen", {0.06f, 0.05f, 0.09f, 1});
    screen->AddComponent<ui::CanvasGroup>();
    auto* menu = root->AddComponent<QL_SaveMenuManager>();
    menu->calendarCanvasPanel = screen;
    auto* side = root->AddComponent<QL_CalendarUIManager>();
    side->saveMenuManager = menu;
    menu->calendarUIManager = side;
    side->spriteNoCharacterIconSave = Sprite::Get("NoCharacterIcon");

    MakeText(screen, "Title", {400, 50}, {-425, 300}, "generalUI/loadGame", 34, Align::MiddleLeft);
    MakeImage(screen, "TitleLine", {1180, 2}, {0, 270}, {kAccent.r, kAccent.g, kAccent.b, 0.6f});
    side->dateTitleText = MakeText(screen, "SelectedHeading", {640, 60}, {0, 225}, "", 22);
    BuildGrid(menu, screen);
    BuildSelectedPanel(side, screen);
    BuildLastPlayedPanel(side, screen);
    side->backMainMenuButton = MakeButton(screen, "Back", {160, 44}, {-530, -300}, "generalUI/back", 22);
    menu->blackCoverPanel = MakeCover(screen, "CalendarCover");
    if (forTitle) root->AddComponent<TitleCalendarLink>();
    screen->SetActive(false);
    return menu;
}

}  // namespace scenes
