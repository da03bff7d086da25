// The hints of the shipped screens name the hands the player plays with: the latte-art screen's
// tool hint and the station's help say the pad's words while a pad plays and the mouse's once the
// mouse moves or a key is pressed, changing where they stand. The endless mode's own words are
// the game's terms: a language picked in the title's options shows on its buttons. The game
// ships English alone, so a second language is given by a term table of its own for those words,
// read before the game's tables. Played on the real scenes by the headless pad, keys and mouse.
#include <functional>
#include <string>
#include <vector>

#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "engine/localization/Localization.h"
#include "tests/scenes/second_language.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using engine::GameObject;

constexpr const char* kPourPad = "Hold the right trigger to pour the milk.";
constexpr const char* kEtchPad = "Hold the right trigger and move to etch the foam.";
constexpr const char* kPourMouse = "Hold the left button to pour the milk.";
constexpr const char* kEtchMouse = "Hold the left button and drag to etch the foam.";

struct HandsWords : ShippedGame {
    static LatteArtUIManager& LatteUi() { return *engine::FindFirstObjectByType<LatteArtManager>()->latteArtUIManager; }
    // The latte-art hint as the player reads it; "" when none shows.
    static std::string LatteHint() {
        engine::ui::Text* hint = LatteUi().actionText;
        return hint && Shown(hint->gameObject()) ? hint->text : std::string();
    }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    void MoveMouse() {
        engine::Input::Headless().PlaceMouse(900, 500);
        world.Step(3);
        engine::Input::Headless().PlaceMouse(960, 540);
        world.Step(3);
    }
    // From the free brew's station to the latte-art screen by a pad: coffee, coffee, milk, brew,
    // then latte art under serve and trash.
    void PourLatteArtByPad() {
        Do("attach pad XboxOne", 10);
        for (const char* press : {"Right", "A", "A", "Right", "A", "A"}) Do(std::string("press pad ") + press, 30);
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS)) << StateName();
        world.RunFor(0.5);
        Do("press pad Down", 30);
        Do("press pad Down", 30);
        Do("press pad A", 30);
        ASSERT_TRUE(WaitFor(State::LATTE_ART)) << StateName();
        world.RunFor(1.0);
    }
};

TEST_F(HandsWords, TheLatteArtHintSaysThePadsWordsWithAPadAndTheMousesOnceTheMouseOrAKeyPlays) {
    ASSERT_NO_FATAL_FAILURE(FreeBrew());
    ASSERT_NO_FATAL_FAILURE(PourLatteArtByPad());
    EXPECT_EQ(LatteHint(), kPourPad);
    // Each step: what the player does, then the hint it leaves.
    const struct HintStep {
        const char* what;
        std::function<void()> act;
        const char* hint;
    } steps[] = {
        {"the pad's left takes the etch", [&] { Do("press pad Left", 30); }, kEtchPad},
        {"the mouse moves", [&] { MoveMouse(); }, kEtchMouse},
        {"the pad picked up again, its up takes the pour", [&] {
             Do("move left stick 0 0.5", 3);
             Do("move left stick 0 0", 10);
             Do("press pad Up", 30);
         }, kPourPad},
        {"a key turns the cup", [&] { Do("press E", 10); }, kPourMouse},
        {"the etch button clicked", [&] { Click(LatteUi().smudgeButton->gameObject()); }, kEtchMouse},
        {"the pad's stick moves the tool", [&] {
             Do("move left stick 0.5 0", 10);
             Do("move left stick 0 0", 10);
         }, kEtchPad},
    };
    for (const HintStep& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(LatteHint(), s.hint);
        EXPECT_EQ(Now(), State::LATTE_ART) << StateName();
    }
}

TEST_F(HandsWords, TheStationsHelpTellsHowToSeeAnIngredientByTheHandsInUse) {
    ASSERT_NO_FATAL_FAILURE(FreeBrew());
    QL_DrinkManager* station = engine::FindFirstObjectByType<QL_DrinkManager>();
    ASSERT_TRUE(station && station->brewInfoPanel);
    Click(station->brewInfoPanel->buttonInformation->gameObject());
    engine::ui::Text* help = station->brewInfoPanel->informationBrewText;
    ASSERT_TRUE(Shown(help->gameObject()));
    EXPECT_NE(help->text.find("hover an ingredient to see what it adds"), std::string::npos) << help->text;
    Do("attach pad XboxOne", 10);
    Do("move left stick 0 0.2", 3);
    Do("move left stick 0 0", 10);
    ASSERT_TRUE(Shown(help->gameObject()));
    EXPECT_NE(help->text.find("move onto an ingredient to see what it adds"), std::string::npos) << help->text;
    EXPECT_EQ(help->text.find("hover"), std::string::npos) << help->text;
    MoveMouse();
    EXPECT_NE(help->text.find("hover an ingredient"), std::string::npos) << help->text;
}

// ---------------------------------------------------------------- the endless mode's words

constexpr const char* kEndlessGermanWords =
    "Key,English,German\n"
    "endlessUI/freeBrew,Free Brew,Freies Br\xC3\xBChen\n"
    "endlessUI/challenge,Challenge,Herausforderung\n"
    "endlessUI/toTitle,Title,Titel\n"
    "endlessUI/endRun,End run,Runde beenden\n"
    "endlessUI/modes,Modes,Modi\n"
    "endlessUI/again,Again,Nochmal\n";

struct EndlessWords : TitleInASecondLanguage {
    void SetUp() override { SetUpWith(kEndlessGermanWords, "endless_words.csv"); }
    // The words on a button or mode card of the endless screens, as shown.
    static std::string Label(engine::Component* button) {
        if (!button || !Shown(button->gameObject())) return "";
        auto texts = button->gameObject()->GetComponentsInChildren<engine::ui::Text>();
        return texts.empty() ? "" : texts.front()->text;
    }
    static std::vector<std::string> ModeWords() {
        auto& ui = EndlessUi();
        return {Label(ui.freeBrewModeButton), Label(ui.challengeModeButton), Label(ui.backToMainMenuButton)};
    }
};

TEST_F(EndlessWords, TheLanguagePickedInTheTitlesOptionsShowsOnTheEndlessScreensButtons) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(EnterEndlessByPad());
    EXPECT_EQ(ModeWords(), (std::vector<std::string>{"Free Brew", "Challenge", "Title"}));
    // The title button takes the player back, where the options change the language.
    Click(EndlessUi().backToMainMenuButton->gameObject());
    ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU && Now() == State::MAIN_MENU; }, 1200))
        << StateName();
    world.RunFor(1.0);
    ASSERT_NO_FATAL_FAILURE(PickTheNextLanguage());
    ASSERT_EQ(engine::Localization::CurrentLanguage(), "German");

    ASSERT_NO_FATAL_FAILURE(EnterEndlessByPad());
    EXPECT_EQ(ModeWords(), (std::vector<std::string>{"Freies Br\xC3\xBChen", "Herausforderung", "Titel"}));
    // The challenge: its status line's end-run button, then the time run out with nothing served
    // and the result's buttons.
    Do("press pad Right", 18);
    Do("press pad A", 30);
    ASSERT_TRUE(WaitFor(State::BREWING)) << StateName();
    world.RunFor(1.0);
    EXPECT_EQ(Label(EndlessUi().endRunButton), "Runde beenden");
    ASSERT_TRUE(world.RunUntil([] { return Now() == State::ENDLESS_DIALOGUE || Now() == State::ENDLESS_RESULT; },
                               60 * 150))
        << StateName();
    ASSERT_TRUE(PressUntil("press pad A", State::ENDLESS_RESULT, 60)) << StateName();
    world.RunFor(1.0);
    EXPECT_EQ(Label(EndlessUi().backToSelectModeButton), "Modi");
    EXPECT_EQ(Label(EndlessUi().continueNextLevelButton), "Nochmal");
}

}  // namespace
}  // namespace nc::test
