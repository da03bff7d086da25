// The name-entry screen of the real title played by a pad alone: the cursor comes on the first
// on-screen key, the stick or the d-pad moves it over the keys (and up onto the name), A presses
// them one after another, the erase key takes a letter off, and Start or the screen's OK key asks
// about the name; yes makes the profile.
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/profiles/QL_ProfileSlotFlipUI.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct NameEntryByPad : ShippedGame {
    engine::ui::InputField* field = nullptr;

    static engine::GameObject* Marked() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
    static std::string MarkedName() { return Marked() ? Marked()->name : std::string("(nothing)"); }
    static QL_ProfileSlotFlipUI* Card(int slot) {
        return QL_ProfileUIManager::Instance()->profileSlotUIList.at(static_cast<size_t>(slot));
    }
    // From the gate to the first empty card's name entry, by the pad alone.
    void OpenNameEntry() {
        Do("attach pad PS4");
        ASSERT_TRUE(PressUntil("press pad A", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        ASSERT_EQ(Marked(), Card(0)->button->gameObject()) << MarkedName();
        Do("press pad A");
        ASSERT_TRUE(WaitFor(State::INPUT_NAME)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(0.6);
        field = QL_NameKeys::Instance()->playerNameInput;
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(MarkedName(), "A");  // the pad's cursor comes on the first key
    }
};

// One way of playing the screen by pad: the pad's moves ("Down" for the d-pad, "LeftStickDown"
// for the stick), the keys pressed with A in turn (the erase key is "Backspace", the case key
// "CaseKey"), the name the field then shows, and how the name is confirmed.
struct PadWay {
    const char* name;
    std::vector<std::string> moves;  // up, down, left, right
    std::vector<std::string> keys;
    const char* shown;
    bool confirmByOk;  // A on the screen's OK key, else Start
};
const PadWay kPadWays[] = {
    {"DpadEraseKeyThenStart", {"Up", "Down", "Left", "Right"}, {"C", "A", "T", "S", "Backspace"}, "CAT", false},
    {"StickSmallLettersThenOk",
     {"LeftStickUp", "LeftStickDown", "LeftStickLeft", "LeftStickRight"},
     {"CaseKey", "m", "i", "a", "x", "Backspace"},
     "mia",
     true},
};
void PrintTo(const PadWay& way, std::ostream* out) { *out << way.name; }

struct NameEntryPadWays : NameEntryByPad, ::testing::WithParamInterface<PadWay> {
    // Steers the cursor with the pad's moves to the shown object of that name, as a player
    // would: rows first, then along the row; false when it is not reached.
    bool PadTo(const std::string& name) {
        const PadWay& way = GetParam();
        engine::GameObject* goal = engine::ui::driver::FindShown(name);
        if (!goal) return false;
        for (int i = 0; i < 24 && Marked() != goal; ++i) {
            if (!Marked()) return false;
            const auto at = Marked()->transform().position(), to = goal->transform().position();
            const float dy = to.y - at.y, dx = to.x - at.x;
            const std::string& move = dy > 45 ? way.moves[0] : dy < -45 ? way.moves[1] : dx < 0 ? way.moves[2] : way.moves[3];
            Do("press pad " + move, 10);
        }
        return Marked() == goal;
    }
};

// By pad alone: the moves take the cursor off the name onto the keys, each A presses the marked
// key and leaves the cursor on it (the first letter replaces the default name, the erase key
// takes the last letter off), the confirm asks about that name and yes makes the profile: the
// field, the title's welcome, the profile's card and the file written all carry the name.
TEST_P(NameEntryPadWays, APadAloneTypesErasesAndConfirmsAName) {
    const PadWay& way = GetParam();
    OpenNameEntry();
    std::string typed = field->text();  // the default name, until the first letter replaces it
    bool lettered = false;
    for (const std::string& key : way.keys) {
        ASSERT_TRUE(PadTo(key)) << key << " not reached; on " << MarkedName();
        Do("press pad A", 10);
        if (key == "Backspace") typed.pop_back();
        else if (key != "CaseKey") typed = (lettered ? typed : std::string()) + key, lettered = true;
        EXPECT_EQ(field->text(), typed) << "after " << key;
        EXPECT_EQ(MarkedName(), key) << "the cursor left the key pressed";
        ASSERT_EQ(Now(), State::INPUT_NAME);
    }
    EXPECT_EQ(field->text(), way.shown);
    if (way.confirmByOk) {
        ASSERT_TRUE(PadTo("Submit")) << MarkedName();
        Do("press pad A", 10);
    } else {
        Do("press pad Start", 10);
    }
    ASSERT_EQ(Now(), State::POP_UP_CONFIRMATION);
    const auto* question = QL_PopUpManager::Instance()->popUpConfirmationUI;
    EXPECT_NE(question->popUpText->text.find(way.shown), std::string::npos) << question->popUpText->text;
    world.RunFor(0.5);
    Do("press pad A", 10);  // yes, marked when the question opens
    ASSERT_TRUE(WaitFor(State::MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());

    auto* profiles = QL_ProfileUIManager::Instance();
    EXPECT_NE(profiles->welcomeProfileText->text.find(way.shown), std::string::npos) << profiles->welcomeProfileText->text;
    auto stored = QL_SaveLoadManager::LoadProfileData(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->profileName.value_or(""), way.shown);
    Click(profiles->changeProfileButton->gameObject());
    ASSERT_TRUE(WaitFor(State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
    EXPECT_EQ(Card(0)->profileNameText->text, way.shown);
}

INSTANTIATE_TEST_SUITE_P(Ways, NameEntryPadWays, ::testing::ValuesIn(kPadWays),
                         [](const ::testing::TestParamInfo<PadWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nc::test

namespace nc::test {
namespace {

// The d-pad pushed at every edge of the keys keeps the cursor on the screen (the title's own
// buttons, hidden beneath it, are never reached), and along the last row it reaches the erase key.
TEST_F(NameEntryByPad, TheDpadStaysOnTheKeysAtEveryEdge) {
    OpenNameEntry();
    struct Step {
        const char* move;
        const char* marked;
    };
    const Step steps[] = {
        {"Up", "PlayerNameInput"}, {"Down", "E"},   {"Left", "D"},       {"Left", "C"},          {"Left", "B"},
        {"Left", "A"},             {"Left", "A"},   {"Up", "PlayerNameInput"}, {"Left", "D"},    {"Up", "PlayerNameInput"},
        {"Right", "G"},            {"Right", "H"},  {"Right", "I"},      {"Right", "J"},         {"Up", "PlayerNameInput"},
        {"Down", "E"},             {"Down", "O"},   {"Down", "Y"},       {"Right", "Z"},         {"Right", "-"},
        {"Right", "_"},            {"Right", "Backspace"}, {"Right", "Backspace"}, {"Up", "CaseKey"}, {"Right", "CaseKey"},
        {"Up", "J"},               {"Down", "T"},   {"Down", "Backspace"}, {"Down", "Submit"},   {"Down", "Submit"},
        {"Left", "Submit"},        {"Right", "Submit"}, {"Up", "Y"},     {"Left", "X"},          {"Up", "N"},
    };
    for (const Step& step : steps) {
        Do(std::string("press pad ") + step.move, 10);
        ASSERT_EQ(MarkedName(), step.marked) << "after " << step.move;
        ASSERT_EQ(Now(), State::INPUT_NAME);
    }
    EXPECT_EQ(field->text(), QL_Static::PLAYERDEFAULT_NAME);  // moves type nothing
}

}  // namespace
}  // namespace nc::test
