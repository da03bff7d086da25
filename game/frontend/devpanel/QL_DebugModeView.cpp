// The developer panel's controls, laid out for a 1280 x 720 screen (scaled to others) in the title's colours. Only a
// developer build has them (see QL_DebugMode.h).
#ifndef NIGHTCAFE_DEVELOPER_PANEL
#define NIGHTCAFE_DEVELOPER_PANEL 0
#endif

#if NIGHTCAFE_DEVELOPER_PANEL

#include "game/core/ui/QL_ScreenFit.h"
#include "game/frontend/devpanel/CircleGesture.h"
#include "game/frontend/devpanel/QL_DebugMode.h"

namespace {
using namespace engine;
using Align = ui::Text::Alignment;

// Colours are red, green, blue and alpha from 0 to 1. kKey is almost clear white, so a button
// shows as a lighter patch of whatever box lies behind it.
const Color kInk{0.93f, 0.89f, 0.82f, 1};
const Color kAccent{0.96f, 0.72f, 0.38f, 1};
const Color kBox{0.09f, 0.07f, 0.12f, 0.94f};
const Color kKey{1, 1, 1, 0.12f};

// Returns the object it moved, so creating, placing and adding a component chain into one
// expression. Positions in this layout count from the parent's centre, with y upwards.
GameObject* At(GameObject* go, Vector2 pos) {
    ui::RectOf(go)->SetAnchoredPosition(pos);
    return go;
}

// The label is kept out of pointer hits because KeyButton lays one over its whole face. The face
// image behind it has to stay the pointer's target.
ui::Text* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, const std::string& text,
                int fontSize = 18, Align align = Align::MiddleLeft, Color color = kInk) {
    auto* label = At(ui::CreateUIObject(name, parent, size), pos)->AddComponent<ui::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = align;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// Returns the image and not its object: buttons, fields and lists need it as their targetGraphic,
// and callers that want a parent go through gameObject().
ui::Image* Box(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, Color color) {
    auto* image = At(ui::CreateUIObject(name, parent, size), pos)->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

// The button component sits on the same object as its face image, and the caption is a child of
// the same size, so another size needs no further layout.
ui::Button* KeyButton(GameObject* parent, const std::string& name, Vector2 pos, const std::string& text,
                Vector2 size = {250, 36}) {
    auto* face = Box(parent, name, size, pos, kKey);
    auto* button = face->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = face;
    Label(face->gameObject(), "Label", size, {0, 0}, text, 17, Align::MiddleCenter);
    return button;
}

// A titled group that the panel shows or hides per scene.
GameObject* Group(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, const std::string& title) {
    // Whatever is parented to the returned object is shown or hidden with it. The title's centre
    // lies 16 below the top edge: in a group 250 high that is y = 125 - 16 = 109.
    auto* go = Box(parent, name, size, pos, {1, 1, 1, 0.05f})->gameObject();
    Label(go, "Title", {size.x - 20, 24}, {0, size.y / 2 - 16}, title, 16, Align::MiddleLeft, kAccent);
    return go;
}

// Twelve characters hold any 32-bit integer with its sign, which takes at most 11. The limit
// bounds the length only, not the value.
ui::InputField* Field(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size = {140, 34}) {
    auto* face = Box(parent, name, size, pos, {0, 0, 0, 0.5f});
    auto* field = face->gameObject()->AddComponent<ui::InputField>();
    field->targetGraphic = face;
    field->characterLimit = 12;
    field->textComponent = Label(face->gameObject(), "Text", {size.x - 12, size.y}, {0, 0}, "", 18);
    return field;
}

// A list without a drop-down view: the arrows beside it step through the options, wrapping.
ui::Dropdown* Choice(GameObject* parent, const std::string& name, Vector2 pos, float width = 260) {
    auto* face = Box(parent, name, {width, 34}, pos, {0, 0, 0, 0.5f});
    auto* list = face->gameObject()->AddComponent<ui::Dropdown>();
    list->targetGraphic = face;
    // The caption leaves 40 free on each side for the arrows. At width 260 it ends at x = 90, and
    // the right arrow, centred at 112 and 32 wide, starts at 96.
    list->captionText = Label(face->gameObject(), "Caption", {width - 80, 34}, {0, 0}, "", 17, Align::MiddleCenter);
    // The option count is read at each click, so options filled in after the build are covered,
    // and an empty list is left alone instead of dividing by zero. Adding n before the second
    // remainder is needed because -1 % n is -1 in C++: with 5 options, stepping back from 0 gives
    // (-1 + 5) % 5 = 4, and forward from 4 gives 0.
    auto step = [list](int by) {
        const int n = static_cast<int>(list->options.size());
        if (n > 0) list->SetValue(((list->value() + by) % n + n) % n);
    };
    auto* previous = KeyButton(face->gameObject(), "Previous", {-width / 2 + 18, 0}, "<", {32, 30});
    previous->onClick.AddListener([step] { step(-1); });
    auto* next = KeyButton(face->gameObject(), "Next", {width / 2 - 18, 0}, ">", {32, 30});
    next->onClick.AddListener([step] { step(1); });
    return list;
}

// Each row holds the address of a button pointer in the panel, and the loop stores the new button
// through it. No click handler is attached here.
void BuildProfileColumn(QL_DebugMode& d, GameObject* box) {
    struct Entry {
        ui::Button** button;
        const char* name;
        const char* text;
    };
    // The two drmFree rows have captions in the opposite sense to their member names:
    // drmFreeOnButton reads "Ownership check off".
    const Entry entries[] = {
        {&d.unlockAllCharButton, "UnlockAllCharacters", "Unlock all characters"},
        {&d.unlockAllDrinkButton, "UnlockAllDrinks", "Unlock all drinks"},
        {&d.maxAffection, "MaxAffection", "Max affection"},
        {&d.unlockAllGalleryButton, "UnlockAllGallery", "Unlock all gallery"},
        {&d.unlockAchievementButton, "UnlockAllAchievements", "Unlock all achievements"},
        {&d.resetAllAchievementButton, "ResetAchievements", "Reset achievements"},
        {&d.clearBrewData, "ClearBrews", "Clear brew data"},
        {&d.flagGameCompletedButton, "GameCompleted", "Game completed"},
        {&d.flagGameNotCompletedButton, "GameNotCompleted", "Game not completed"},
        {&d.drmFreeOnButton, "OwnershipOn", "Ownership check off"},
        {&d.drmFreeOffButton, "OwnershipOff", "Ownership check on"},
        {&d.resetData, "ResetData", "Reset profile"},
    };
    // Twelve rows, 42 apart, run from 240 down to -222, where the last button ends at -240. The
    // day group begins at -245, so a thirteenth row would run into it.
    float y = 240;
    for (const auto& e : entries) {
        *e.button = KeyButton(box, e.name, {-405, y}, e.text);
        y -= 42;
    }
}

// This column is centred on x = -125, between the profile buttons, which end at -280, and the
// value groups, which start at 40.
void BuildSceneColumn(QL_DebugMode& d, GameObject* box) {
    d.skipOpeningButton = KeyButton(box, "SkipOpening", {-125, 240}, "Skip opening");
    d.endDayButton = KeyButton(box, "EndDay", {-125, 198}, "End day");
    d.endGameButton = KeyButton(box, "EndGame", {-125, 156}, "End game");
    d.tobeContinuedButton = KeyButton(box, "ToBeContinued", {-125, 114}, "To be continued");
    d.showIngameUIButton = KeyButton(box, "ShowIngameUI", {-125, 72}, "Show in-game UI");
    d.hideIngameUIButton = KeyButton(box, "HideIngameUI", {-125, 30}, "Hide in-game UI");
    // The chained assignment keeps the group both as a panel member, for showing and hiding, and
    // as the local parent. The six buttons below are placed from the group's centre, not the
    // box's.
    auto* endless = d.endlessModePanel = Group(box, "EndlessModePanel", {270, 250}, {-125, -112}, "Endless mode");
    const Vector2 step{250, 32};
    // The caption is fixed text, so a change to QL_DebugMode::ADD_TIME has to be repeated here.
    d.endlessModeAddTime = KeyButton(endless, "AddTime", {0, 80}, "Add 1000 s", step);
    d.endlessModeAddCorrect = KeyButton(endless, "AddCorrect", {0, 45}, "Add correct order", step);
    d.endlessModeAddWrong = KeyButton(endless, "AddWrong", {0, 10}, "Add wrong order", step);
    d.endlessModeNextLevel = KeyButton(endless, "NextLevel", {0, -25}, "Next level", step);
    d.endlessModePreviousLevel = KeyButton(endless, "PreviousLevel", {0, -60}, "Previous level", step);
    d.endlessModeNewDrinkRequestLevel = KeyButton(endless, "NewDrinkRequest", {0, -95}, "New drink request", step);
}

// Four groups, each 500 wide, are stacked from y = 270 down to -175. Value texts start empty and
// the lists start without options, so until those are filled the arrows do nothing.
void BuildValueColumn(QL_DebugMode& d, GameObject* box) {
    auto* barista = d.baristaPointPanel = Group(box, "BaristaPointPanel", {500, 90}, {290, 225}, "Barista points");
    d.baristaPointValueText = Label(barista, "Value", {220, 30}, {-140, -14}, "");
    d.baristaPointInputField = Field(barista, "Field", {60, -14});
    d.enterBaristaPoint = KeyButton(barista, "Set", {185, -14}, "Set", {100, 34});

    auto* affection = d.characterAffectionPanel =
        Group(box, "CharacterAffectionPanel", {500, 130}, {290, 105}, "Character affection (day -1)");
    d.characterAffectionDropdown = Choice(affection, "Character", {-110, 20});
    d.characterAffectionValueText = Label(affection, "Value", {220, 30}, {-140, -30}, "");
    d.characterAffectionInputField = Field(affection, "Field", {60, -30});
    d.characterAffectionButton = KeyButton(affection, "Set", {185, -30}, "Set", {100, 34});

    auto* today = d.characterAffectionDayPanel = Group(box, "CharacterAffectionDayPanel", {500, 70}, {290, 0}, "Today");
    d.currentDayAffectionButton = KeyButton(today, "Current", {-140, -10}, "Current day affection", {220, 34});
    d.characterAffectionDayValueText = Label(today, "Value", {260, 30}, {110, -10}, "");

    auto* arcs = d.storyArcPanel = Group(box, "StoryArcPanel", {500, 130}, {290, -110}, "Story arc ending");
    d.storyArcDropdown = Choice(arcs, "Arc", {-110, 20});
    // At 200 wide this list fits beside the arc list: they cover x from 40 to 240 and from -240 to
    // 20 of a group that reaches from -250 to 250.
    d.storyArcValueDropdown = Choice(arcs, "Ending", {140, 20}, 200);
    d.storyArcValueText = Label(arcs, "Value", {300, 30}, {-100, -30}, "");
    d.storyArcButton = KeyButton(arcs, "Set", {185, -30}, "Set", {100, 34});
}

// Builds only the row and the recipe for a day button, not the buttons. Fourteen buttons of 66
// with 13 gaps of 10 take 1054 of the row's 1080, so a higher MAX_DAY or wider buttons would
// overflow it.
void BuildJumpDay(QL_DebugMode& d, GameObject* box) {
    auto* days = d.jumpDayPanel = Group(box, "JumpDayPanel", {1100, 80}, {0, -285}, "Play story day");
    auto* row = d.jumpDayButtonContentPanel = At(ui::CreateUIObject("Days", days, {1080, 40}), {0, -12});
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    // The lambda captures nothing, so it can still be called after this function has returned. The
    // position is a placeholder, since the row's layout group arranges its children.
    d.dayButtonTemplate = [](GameObject* parent) { return KeyButton(parent, "Day", {0, 0}, "", {66, 36})->gameObject(); };
}

}  // namespace

// The component sits on the root, while the overlay is a child canvas. Hiding the overlay
// therefore leaves the component's own object active.
QL_DebugMode* QL_DebugMode::Create() {
    auto* root = ui::CreateUIObject("DebugMode", nullptr);
    root->AddComponent<ui::Canvas>()->sortingOrder = 1000;  // over every scene's own canvases
    root->AddComponent<QL_CanvasAdjuster>()->screenReferenceResolution = {1280, 720};
    auto* debug = root->AddComponent<QL_DebugMode>();
    debug->singeltonDestroyOnLoad = false;  // it watches every scene for the open gesture
    debug->circleGesture = root->AddComponent<CircleGesture>();

    auto* canvas = debug->debugModeCanvas = ui::CreateUIObject("DebugModeCanvas", root);
    ui::RectOf(canvas)->Stretch();
    canvas->AddComponent<ui::Image>()->color = {0, 0, 0, 0.55f};
    auto* box = Box(canvas, "Panel", {1140, 690}, {0, 0}, kBox)->gameObject();
    Label(box, "Title", {500, 36}, {-300, 310}, "DEVELOPER PANEL", 24, Align::MiddleLeft, kAccent);
    debug->closeDebug = KeyButton(box, "Close", {500, 310}, "Close", {110, 36});
    // The builders fill the panel's pointers, which are null until then, so code that uses the
    // controls must run after Create. They depend on the box alone and not on one another.
    BuildProfileColumn(*debug, box);
    BuildSceneColumn(*debug, box);
    BuildValueColumn(*debug, box);
    BuildJumpDay(*debug, box);
    // Starts hidden, in step with debugOpen being false.
    canvas->SetActive(false);
    return debug;
}

#endif
