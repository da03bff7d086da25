// Back to the title and into the game again: the story's first night and the endless mode's free
// brew look, and take the keys, as they did the first time. Nothing of the first visit (a raised
// phone, a pause menu, a question answered) is left to the second.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedPlayAgain : ShippedGame {
    // What the player reads: every shown text, with the name of the object that shows it.
    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> shown;
        for (engine::Behaviour* b : engine::detail::AllBehaviours()) {
            auto* text = dynamic_cast<engine::ui::Text*>(b);
            if (text && text->IsAlive() && text->enabled() && Shown(text->gameObject()) && !text->text.empty())
                shown.push_back(text->gameObject()->name + ": " + text->text);
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    static const char* Name(State s) { return QL_ControllerInputManager::StateName(s); }

    // Where the visit stands after it arrived, and again after the keys raised the phone.
    struct Seen {
        State arrived = State::NEGATIVE, withPhone = State::NEGATIVE;
        std::vector<std::string> texts, phoneTexts;
    };
    Seen Visit(const std::function<void()>& enter) {
        Seen seen;
        enter();
        world.RunFor(2.0);
        seen.arrived = Now();
        seen.texts = ShownTexts();
        Do("press Tab", 60);
        seen.withPhone = Now();
        seen.phoneTexts = ShownTexts();
        Do("press Tab", 60);
        return seen;
    }
    // Escape for the pause menu, its quit entry clicked and its question answered by Return.
    void QuitToTheTitle() {
        Do("press Escape", 30);
        ASSERT_EQ(Now(), State::MENU_IN_GAME) << Name(Now());
        Click(QL_OptionsUIManager::Instance()->quitGameButton->gameObject());
        ASSERT_TRUE(WaitFor(State::POP_UP_CONFIRMATION, 120)) << Name(Now());
        world.RunFor(0.5);
        Do("press Return");
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU && Now() == State::MAIN_MENU; }, 600))
            << Scene() << " " << Name(Now());
        world.RunFor(1.5);
    }
};

TEST_F(ShippedPlayAgain, TheSecondVisitLooksAndAnswersAsTheFirst) {
    const struct Case {
        const char* what;
        std::function<void(ShippedPlayAgain&)> enter;
    } cases[] = {
        {"the story's first night", [](ShippedPlayAgain& t) { ASSERT_NO_FATAL_FAILURE(t.EnterStory()); }},
        {"the endless mode's free brew", [](ShippedPlayAgain& t) { ASSERT_NO_FATAL_FAILURE(t.FreeBrew()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen first = Visit([&] { c.enter(*this); });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(QuitToTheTitle());
        const Seen again = Visit([&] { c.enter(*this); });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_STREQ(Name(again.arrived), Name(first.arrived));
        EXPECT_STREQ(Name(again.withPhone), Name(first.withPhone));
        EXPECT_NE(first.withPhone, first.arrived) << "the keys raised no phone";
        EXPECT_EQ(again.texts, first.texts);
        EXPECT_EQ(again.phoneTexts, first.phoneTexts);
        ASSERT_NO_FATAL_FAILURE(QuitToTheTitle());
    }
}

}  // namespace
}  // namespace nc::test
