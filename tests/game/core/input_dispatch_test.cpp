/*
 * Checks that pad, keyboard and plugged-in events reach the right action for the state they are
 * run with, by calling the row tables directly instead of simulating a device. One test runs
 * states and buttons that must be refused. The others make the fixture stand in for the options
 * screen: it supplies rows of buttons and a cursor, and each button writes its name to a list, so
 * a test reads what was pressed from that list.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_OptionRowsLink.h"
#include "tests/support/World.h"

using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;

namespace {

// States that take no input in any table, whatever screens have registered.
TEST(InputDispatch, TweeningAndRowlessStatesDoNothing) {
    // Count closes both enums, so the integer loops below reach every value before it, including
    // one added later.
    for (S s : {S::TWEENING, S::PRESS_ANY_KEY, S::OPENING_CUTSCENE, S::DAILY_CUTSCENE, S::CONFIRMATION_EXIT_GAME,
                S::ENDLESS_DIALOGUE, S::NAME_CONFIRMATION}) {
        for (int b = 0; b < int(P::Count); ++b) EXPECT_FALSE(QL_InputRows::RunPad(s, static_cast<P>(b))) << int(s) << " " << b;
        for (int k = 0; k < int(K::Count); ++k)
            EXPECT_FALSE(QL_InputRows::RunKeyboard(s, static_cast<K>(k))) << int(s) << " " << k;
        EXPECT_FALSE(QL_InputRows::RunPluggedIn(s)) << int(s);
    }
    // Escape leaves the extras, achievements, comics, mode selection and result screens alone.
    for (S s : {S::EXTRAS_MAIN_MENU, S::ACHIEVEMENT, S::COMICMENU, S::ENDLESS_START_MENU, S::ENDLESS_RESULT})
        EXPECT_FALSE(QL_InputRows::RunKeyboard(s, K::Escape)) << int(s);
}

// The fixture is itself the link that the option rows ask for the cursor, the row count and the
// buttons.
struct OptionRows : ::testing::Test, QL_OptionRowsLink {
    nc::test::World world;
    QL_ControllerInputManager* input = nullptr;
    struct Row {
        engine::ui::Button *plus, *minus, *own;
    };
    std::vector<Row> rows;
    std::vector<std::string> clicks;
    int cursor = 0;

    int cursorMenuIdx() const override { return cursor; }
    int RowCount() const override { return int(rows.size()); }
    QL_OptionRowButtons Row(int i) const override { return {rows[i].plus, rows[i].minus, rows[i].own}; }

    engine::ui::Button* MakeButton(const std::string& name) {
        auto* b = engine::GameObject::Create(name)->AddComponent<engine::ui::Button>();
        // The name is captured by value because the parameter is only a reference and the click
        // comes after this function has returned.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    void SetUp() override {
        input = engine::GameObject::Create("Input")->AddComponent<QL_ControllerInputManager>();
        rows.push_back({MakeButton("volume+"), MakeButton("volume-"), MakeButton("volume")});
        rows.push_back({nullptr, nullptr, MakeButton("fullscreen")});
        title = this;
        world.Step();
    }
    // The pointer must not outlive the fixture, which is destroyed after each test.
    void TearDown() override { title = nullptr; }
};

TEST_F(OptionRows, LeftRightAndAPressTheButtonsOfTheRowUnderTheCursor) {
    struct Case {
        int cursor;
        P button;
        const char* click;  // "" when nothing is pressed
        engine::ui::Button* greyed = nullptr;
    } cases[] = {
        {0, P::Right, "volume+"},
        {0, P::LeftHold, "volume-"},
        {0, P::A, "volume"},
        {1, P::Right, ""},  // a row without plus and minus
        {1, P::A, "fullscreen"},
        {2, P::A, ""},  // a cursor past the rows is ignored
        {-1, P::Left, ""},
        {0, P::Right, "", rows[0].plus},  // each button is tested itself, not only the row
        {0, P::Left, "volume-", rows[0].plus},
        {1, P::A, "", rows[1].own},
    };
    for (const auto& c : cases) {
        clicks.clear();
        cursor = c.cursor;
        // Greying lasts for one case only: volume+ is greyed twice in the table, and the buttons
        // are shared by all cases.
        if (c.greyed) c.greyed->SetInteractable(false);
        QL_InputRows::RunPad(S::OPTION_MAIN_MENU, c.button);
        if (c.greyed) c.greyed->SetInteractable(true);
        EXPECT_EQ(clicks.empty() ? "" : clicks.front(), std::string(c.click)) << c.cursor << " " << int(c.button);
        EXPECT_LE(clicks.size(), 1u);
    }
    // With no options screen installed nothing happens.
    title = nullptr;
    clicks.clear();
    QL_InputRows::RunPad(S::OPTION_MAIN_MENU, P::A);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
