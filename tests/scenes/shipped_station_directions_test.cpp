// The brewing station of the shipped story steered by the pad and by the arrow keys: from every
// button each direction goes to the button drawn that way (or nowhere, where nothing is drawn
// that way), at window sizes of three shapes, on the shelf, among the station's own buttons and
// over the brewed glass. And a stick held on the pad leaves the mouse the game once it moves.
#include <cmath>
#include <optional>

#include "engine/input/Cursor.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using engine::GameObject;
using Dir = engine::ui::MoveDirection;

// One move: the button with the focus, the way pressed, where the focus goes (none: it stays).
// Brew's down goes round to the shelf's milk above, the one move that wraps.
struct Move {
    const char* from;
    Dir dir;
    const char* to;
    bool wraps = false;
};

const char* Name(Dir d) {
    switch (d) {
        case Dir::Up: return "Up";
        case Dir::Down: return "Down";
        case Dir::Left: return "Left";
        default: return "Right";
    }
}

struct ShippedStationDirections : ShippedGame {
    static QL_DrinkManager& Station() { return *QL_GameManager::Instance()->drinkManager; }
    static GameObject* Selected() {
        auto* es = engine::ui::EventSystem::current();
        return es ? es->currentSelectedGameObject() : nullptr;
    }
    // The station's buttons by the names they carry on screen.
    static GameObject* Button(const std::string& name) {
        QL_DrinkManager& s = Station();
        for (auto* b : s.ingredientsButtons)
            if (b->gameObject()->name == name) return b->gameObject();
        for (engine::ui::Button* b : {s.brewInfoPanel->buttonInformation, s.resetBrewingButton, s.brewingButton,
                                      s.serveGlassButton, s.trashItButton, s.latteArtButtonComp})
            if (b->gameObject()->name == name) return b->gameObject();
        ADD_FAILURE() << "no station button " << name;
        return nullptr;
    }
    // Where a player sees `to` from `from`: more that way than across it.
    static void ExpectDrawnThatWay(GameObject* from, GameObject* to, Dir dir) {
        const auto a = engine::ui::driver::ScreenCentre(from), b = engine::ui::driver::ScreenCentre(to);
        ASSERT_TRUE(a && b);
        const float dx = b->x - a->x, dy = b->y - a->y;
        const float along = dir == Dir::Up ? dy : dir == Dir::Down ? -dy : dir == Dir::Right ? dx : -dx;
        const float across = dir == Dir::Up || dir == Dir::Down ? std::fabs(dx) : std::fabs(dy);
        EXPECT_GT(along, across) << "drawn at (" << b->x << ", " << b->y << ") from (" << a->x << ", " << a->y << ")";
    }
    // Each move of the table from its button, by the pad's d-pad or by the arrow keys.
    void Run(const std::vector<Move>& table, bool keys) {
        for (const Move& m : table) {
            SCOPED_TRACE(std::string(keys ? "keys: " : "pad: ") + m.from + " " + Name(m.dir));
            GameObject* from = Button(m.from);
            ASSERT_TRUE(from && from->activeInHierarchy());
            engine::ui::EventSystem::current()->SetSelectedGameObject(from);
            world.Step();
            Do(keys ? std::string("press ") + Name(m.dir) + "Arrow" : std::string("press pad ") + Name(m.dir));
            GameObject* to = m.to ? Button(m.to) : from;
            EXPECT_EQ(Selected(), to) << (Selected() ? Selected()->name : "nothing");
            if (m.to && !m.wraps) ExpectDrawnThatWay(from, to, m.dir);
        }
    }
    // The same table by the pad, then by the keys, the pad taking the game back after.
    void RunBoth(const std::vector<Move>& table) {
        Run(table, false);
        // The keys take over: a key leaves the pad, and the first arrow then only picks the focus up.
        auto* input = QL_ControllerInputManager::Instance();
        for (int i = 0; i < 3 && !input->keyboardNavigation; ++i) Do("press Up");
        ASSERT_TRUE(input->keyboardNavigation);
        Run(table, true);
        Do("press pad Up");
        ASSERT_EQ(QL_ControllerInputManager::Instance()->CurrentTypeControllerState(),
                  QL_ControllerInputManager::ControllerType::JOYSTICK);
    }
    // A by the pad on a button.
    void PressOn(const std::string& name) {
        engine::ui::EventSystem::current()->SetSelectedGameObject(Button(name));
        world.Step();
        Do("press pad A");
        world.RunFor(0.6);
    }
};

// The day's first order leaves out tea and every mix: the shelf offers chocolate, coffee, green
// tea and milk; Odalys's glass is brewed with milk so it offers latte art under Trash.
TEST_F(ShippedStationDirections, EveryDirectionFromEveryButtonGoesWhereItIsDrawn) {
    const std::vector<Move> empty = {
        {"Chocolate", Dir::Right, "Coffee"},   {"Chocolate", Dir::Left, nullptr},
        {"Chocolate", Dir::Up, nullptr},       {"Chocolate", Dir::Down, nullptr},
        {"Coffee", Dir::Right, "GreenTea"},    {"Coffee", Dir::Left, "Chocolate"},
        {"Coffee", Dir::Down, nullptr},        {"GreenTea", Dir::Right, "Milk"},
        {"GreenTea", Dir::Left, "Coffee"},     {"Milk", Dir::Left, "GreenTea"},
        {"Milk", Dir::Right, nullptr},         {"Milk", Dir::Down, nullptr},
        {"InformationButton", Dir::Up, "Milk"}, {"InformationButton", Dir::Down, "ResetButton"},
        {"InformationButton", Dir::Left, nullptr}, {"InformationButton", Dir::Right, nullptr},
        {"ResetButton", Dir::Up, "InformationButton"}, {"ResetButton", Dir::Down, "BrewButton"},
        {"ResetButton", Dir::Left, nullptr},   {"ResetButton", Dir::Right, nullptr},
        {"BrewButton", Dir::Up, "ResetButton"}, {"BrewButton", Dir::Down, "Milk", true},
        {"BrewButton", Dir::Left, nullptr},    {"BrewButton", Dir::Right, nullptr},
    };
    // With coffee in the base: coffee again or milk; the rest of the shelf is dimmed.
    const std::vector<Move> mixing = {
        {"Coffee", Dir::Right, "Milk"},        {"Coffee", Dir::Left, nullptr},
        {"Coffee", Dir::Down, nullptr},        {"Milk", Dir::Left, "Coffee"},
        {"Milk", Dir::Right, nullptr},         {"Milk", Dir::Down, nullptr},
        {"InformationButton", Dir::Up, "Milk"}, {"BrewButton", Dir::Down, "Milk", true},
    };
    // A full glass leaves the shelf dark: the station's own column only.
    const std::vector<Move> full = {
        {"InformationButton", Dir::Up, nullptr}, {"InformationButton", Dir::Down, "ResetButton"},
        {"ResetButton", Dir::Up, "InformationButton"}, {"ResetButton", Dir::Down, "BrewButton"},
        {"BrewButton", Dir::Up, "ResetButton"}, {"BrewButton", Dir::Down, nullptr},
    };
    const std::vector<Move> glass = {
        {"ServeButton", Dir::Down, "TrashButton"},   {"ServeButton", Dir::Up, nullptr},
        {"ServeButton", Dir::Left, nullptr},         {"ServeButton", Dir::Right, nullptr},
        {"TrashButton", Dir::Up, "ServeButton"},     {"TrashButton", Dir::Down, "LatteArtButton"},
        {"TrashButton", Dir::Left, nullptr},         {"TrashButton", Dir::Right, nullptr},
        {"LatteArtButton", Dir::Up, "TrashButton"},  {"LatteArtButton", Dir::Down, nullptr},
        {"LatteArtButton", Dir::Left, nullptr},      {"LatteArtButton", Dir::Right, nullptr},
    };
    Do("attach pad XboxOne");
    for (const char* size : {"1920 1080", "1280 1024", "2560 1080"}) {
        SCOPED_TRACE(std::string("window ") + size);
        EnterStory();
        Do(std::string("resize ") + size);
        ASSERT_TRUE(PressUntil("press pad A", State::BREWING)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(2.0);
        {
            SCOPED_TRACE("an empty glass");
            RunBoth(empty);
        }
        PressOn("Coffee");
        ASSERT_EQ(Station().glass_value, 1);
        {
            SCOPED_TRACE("coffee in the base");
            RunBoth(mixing);
        }
        PressOn("Milk");
        PressOn("Milk");
        ASSERT_EQ(Station().glass_value, 3);
        EXPECT_EQ(Selected(), Button("BrewButton"));
        {
            SCOPED_TRACE("a full glass");
            RunBoth(full);
        }
        PressOn("BrewButton");
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        ASSERT_TRUE(Shown(Button("LatteArtButton")));
        {
            SCOPED_TRACE("the glass");
            RunBoth(glass);
        }
        Enter(QL_Static::SCENE_MAIN_MENU);
    }
}

// After the day's fifth trashed glass the trash is not offered: Serve and latte art reach each
// other over the gap it leaves.
TEST_F(ShippedStationDirections, TheGlassWithoutTheTrashGoesFromServeToLatteArt) {
    Do("attach pad XboxOne");
    EnterStory();
    ASSERT_TRUE(PressUntil("press pad A", State::BREWING)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(2.0);
    auto brew = [&] {
        for (const char* name : {"Coffee", "Milk", "Milk"}) PressOn(name);
        PressOn("BrewButton");
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    };
    for (int glass = 0; glass < QL_Static::MAX_TRASH_PER_DAY; ++glass) {
        brew();
        PressOn("TrashButton");
        ASSERT_TRUE(WaitFor(State::BREWING, 600)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    }
    brew();
    ASSERT_FALSE(Shown(Button("TrashButton")));
    RunBoth({
        {"ServeButton", Dir::Down, "LatteArtButton"}, {"ServeButton", Dir::Up, nullptr},
        {"LatteArtButton", Dir::Up, "ServeButton"},   {"LatteArtButton", Dir::Down, nullptr},
    });
}

// A thumb resting on the stick while the hand goes to the mouse: the mouse keeps the game (the
// cursor shown and a click adding the ingredient) until the pad is touched again.
TEST_F(ShippedStationDirections, AHeldStickLeavesTheMouseTheGameUntilThePadIsTouchedAgain) {
    Do("attach pad XboxOne");
    EnterStory();
    ASSERT_TRUE(PressUntil("press pad A", State::BREWING)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(2.0);
    auto* input = QL_ControllerInputManager::Instance();
    using Type = QL_ControllerInputManager::ControllerType;
    Do("move left stick 0 0.7");
    ASSERT_EQ(input->CurrentTypeControllerState(), Type::JOYSTICK);
    Do("move mouse 6 -3", 30);
    EXPECT_EQ(input->CurrentTypeControllerState(), Type::KEYBOARD);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    Click(Button("Coffee"));
    world.RunFor(0.6);
    EXPECT_EQ(Station().glass_value, 1);
    EXPECT_EQ(input->CurrentTypeControllerState(), Type::KEYBOARD);
    // Let go and pushed again, the stick is the pad's again.
    Do("move left stick 0 0");
    Do("move left stick 0.8 0");
    EXPECT_EQ(input->CurrentTypeControllerState(), Type::JOYSTICK);
    EXPECT_FALSE(engine::Cursor::visible());
}

}  // namespace
}  // namespace nc::test
