#pragma once
// A second language for the shipped game, which ships English alone: a small term table of a
// test's own (a CSV text with an English and a German column) read before the game's tables, so
// that its words stand in for those terms, and German offered by the options.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {

inline void AddGermanWords(const char* csv, const char* fileName) {
    namespace fs = std::filesystem;
    engine::Localization::Clear();
    engine::Localization::LoadCsvText(csv, fileName);
    std::vector<fs::path> tables;
    for (const auto& e : fs::directory_iterator(engine::Localization::DefaultFolder()))
        if (e.path().extension() == ".csv") tables.push_back(e.path());
    std::sort(tables.begin(), tables.end());
    for (const auto& p : tables) {
        std::ostringstream text;
        text << std::ifstream(p).rdbuf();
        engine::Localization::LoadCsvText(text.str(), p.filename().string());
    }
    QL_Static::AddLanguage("German", nullptr);
}

// The game's own tables again, in English.
inline void RestoreTheGamesWords() {
    engine::Localization::LoadFolder(engine::Localization::DefaultFolder());
    engine::Localization::SetCurrentLanguage("English");
}

// The shipped title reached by the pad (a profile made on the way when there is none), its
// entries moved through by the pad.
struct TitleByPad : ShippedGame {
    static QL_MainMenuManager& Title() { return *QL_MainMenuManager::Instance(); }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    void ToMainMenu() {
        Do("attach pad Xbox", 10);
        for (State s : {State::SELECT_PROFILE, State::INPUT_NAME}) {
            if (Now() == State::MAIN_MENU) break;
            ASSERT_TRUE(PressUntil("press pad A", s)) << StateName();
        }
        if (Now() != State::MAIN_MENU) {
            ASSERT_TRUE(PressUntil("press pad Start", State::POP_UP_CONFIRMATION)) << StateName();
            ASSERT_TRUE(PressUntil("press pad A", State::MAIN_MENU)) << StateName();
        }
        world.RunFor(1.0);
    }
    void MoveTitleTo(int entry) {
        for (int i = 0; i < 8 && MarkedEntry() != entry; ++i) Do("press pad Down", 18);
        ASSERT_EQ(MarkedEntry(), entry);
    }
    // The title's second entry, the endless mode, chosen by the pad.
    void EnterEndlessByPad() {
        ASSERT_NO_FATAL_FAILURE(MoveTitleTo(1));
        ASSERT_TRUE(PressUntil("press pad A", State::ENDLESS_START_MENU)) << StateName();
        world.RunFor(1.0);
    }
};

// The shipped title with the second language offered by its options: the options' first row is
// the language, which the pad's right steps on.
struct TitleInASecondLanguage : TitleByPad {
    void SetUpWith(const char* csv, const char* fileName) {
        ShippedGame::SetUp();
        AddGermanWords(csv, fileName);
        Reload();  // a title whose options offer the language
    }
    void TearDown() override {
        ShippedGame::TearDown();
        RestoreTheGamesWords();
    }
    void OpenOptions() {
        ASSERT_NO_FATAL_FAILURE(MoveTitleTo(Title().OPTION_IDX));
        Do("press pad A", 12);
        ASSERT_TRUE(WaitFor(State::OPTION_MAIN_MENU, 240)) << StateName();
        world.RunFor(0.5);
    }
    void CloseOptions() {
        ASSERT_TRUE(PressUntil("press pad B", State::MAIN_MENU)) << StateName();
        world.RunFor(0.5);
    }
    // The title's options opened, the language row stepped on by the pad's right, and closed.
    void PickTheNextLanguage() {
        ASSERT_NO_FATAL_FAILURE(OpenOptions());
        auto* language = Title().optionButtonList.front();
        ASSERT_TRUE(language && language->arrowCursor && language->arrowCursor->color.a > 0.5f);
        Do("press pad Right", 12);
        ASSERT_NO_FATAL_FAILURE(CloseOptions());
    }
};

}  // namespace nc::test
