// The phone's newspaper in the shipped scenes: under the day's page the stories the day's paper
// ran, each opening to a page of its own with the story's words; left and right leave the days
// alone while a story is open, and back (the pad's B, Escape, the phone's Back) returns to the
// list with the same story marked. Played by the pad, the keyboard and the mouse.
#include <string>

#include "engine/localization/Localization.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedNewspaperStories : ShippedGame {
    static QL_SmartPhoneManager& Phone() { return *engine::FindFirstObjectByType<QL_SmartPhoneManager>(); }
    static QL_NewspaperApp& Paper() { return *Phone().newsPaperScreenPanel; }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    static std::string Term(const std::string& key) { return engine::Localization::GetTranslation(key); }
    static engine::GameObject* Row(int i) { return Paper().newsItems.at(static_cast<size_t>(i))->gameObject(); }
    static bool Marked(int i) {
        auto* es = engine::ui::EventSystem::current();
        return es && es->currentSelectedGameObject() == Row(i);
    }
    static bool StoryShown() { return Shown(Paper().newsStoryContentUI->gameObject()); }
    static std::string StoryTitle() { return Paper().newsStoryContentUI->newsTitleText->text; }
    static std::string StoryText() { return Paper().newsStoryContentUI->newsContentText->text; }
    static bool Paused() {
        auto* menu = QL_OptionsUIManager::Instance();
        return menu && Shown(menu->gamePausedCanvasPanel);
    }
    // The pad raises the phone and opens the paper from the home grid (friends, music; recipes,
    // news), as a player steers to it.
    void OpenThePaperByPad() {
        Do("attach pad XboxOne");
        Do("press pad X");
        ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
        world.RunFor(0.5);
        Do("press pad Right");
        Do("press pad Down");
        Do("press pad A");
        ASSERT_TRUE(WaitFor(State::PHONE_NEWSPAPER, 240)) << StateName();
        world.RunFor(1.0);
    }
    // The story's page open over the list, with its story's words.
    void ExpectStory(const std::string& term) {
        EXPECT_EQ(Now(), State::PHONE_NEWSPAPER_DETAIL) << StateName();
        EXPECT_TRUE(StoryShown());
        EXPECT_EQ(StoryTitle(), Term(term));
        EXPECT_FALSE(Term(term + "Detail").empty()) << term;
        EXPECT_EQ(StoryText(), Term(term + "Detail"));
    }
    void ExpectList() {
        EXPECT_EQ(Now(), State::PHONE_NEWSPAPER) << StateName();
        EXPECT_FALSE(StoryShown());
        EXPECT_TRUE(Shown(Paper().newsDetailContentUI->gameObject()));
        EXPECT_TRUE(Phone().IsActive());
    }
};

const char* const kStories[] = {"newspaper/headlineDay", "newspaper/bigNews", "newspaper/smallNews"};

std::string StoryOf(int category, int day) { return kStories[category] + std::to_string(day + 1); }

TEST_F(ShippedNewspaperStories, ThePadOpensAStoryAndBackReturnsToItInTheList) {
    EnterStory();
    world.RunFor(1.0);
    ASSERT_NO_FATAL_FAILURE(OpenThePaperByPad());
    ASSERT_EQ(Paper().newsItems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(Row(i)));
        EXPECT_EQ(Paper().newsItems[static_cast<size_t>(i)]->newsText->text, Term(StoryOf(i, 0)));
    }
    EXPECT_TRUE(Marked(0));
    Do("press pad Down");
    EXPECT_TRUE(Marked(1));
    Do("press pad A");
    ExpectStory(StoryOf(1, 0));
    Do("press pad B");
    ExpectList();
    EXPECT_TRUE(Marked(1));
    Do("press pad B");
    EXPECT_EQ(Now(), State::PHONE_HOME) << StateName();
}

TEST_F(ShippedNewspaperStories, TheMouseOpensAStoryAndEscapeOrThePhonesBackReturnsToTheList) {
    EnterStory();
    world.RunFor(1.0);
    Do("press Tab", 60);
    ASSERT_EQ(Now(), State::PHONE_HOME) << StateName();
    Click(Phone().newsPaperAppButton->gameObject());
    ASSERT_TRUE(WaitFor(State::PHONE_NEWSPAPER, 240)) << StateName();
    world.RunFor(1.0);
    EXPECT_FALSE(Marked(0) || Marked(1) || Marked(2));  // nothing is marked for the mouse

    Click(Row(2));
    ExpectStory(StoryOf(2, 0));
    Do("press Escape");
    ExpectList();
    EXPECT_FALSE(Paused());

    // The keys pick the list up at the story last read, and Return opens it.
    Do("press DownArrow");
    EXPECT_TRUE(Marked(2));
    Do("press UpArrow");
    EXPECT_TRUE(Marked(1));
    Do("press Return");
    ExpectStory(StoryOf(1, 0));
    Click(Phone().backSmartPhoneButton->gameObject());
    ExpectList();
    EXPECT_FALSE(Paused());
}

// In endless mode the paper holds every day the profile has reached: each day's three stories
// open to their own pages, and left and right turn the days only from the list.
TEST_F(ShippedNewspaperStories, EveryDayReachedHasItsStoriesAndAnOpenStoryKeepsItsDay) {
    const int days = 13;
    QL_Static::profileData->MaxDayReached() = days;
    ASSERT_NO_FATAL_FAILURE(FreeBrew());
    Do("attach pad XboxOne");
    Do("press pad X", 60);
    ASSERT_EQ(Now(), State::PHONE_HOME) << StateName();
    Click(Phone().newsPaperAppButton->gameObject());
    ASSERT_TRUE(WaitFor(State::PHONE_NEWSPAPER, 240)) << StateName();
    world.RunFor(1.0);
    Do("move left stick 0 0.2");  // the stick hands the controls back from the mouse's tap
    Do("move left stick 0 0");
    for (int day = days - 1; day >= 0; --day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        ASSERT_EQ(Paper().displayday, day);
        world.RunFor(0.4);  // the page scrolls to its top
        for (int story = 0; story < 3; ++story) {
            if (story > 0) Do("press pad Down");
            ASSERT_TRUE(Marked(story));
            Do("press pad A");
            ExpectStory(StoryOf(story, day));
            Do("press pad Left");
            Do("press pad Right");
            EXPECT_EQ(Paper().displayday, day);
            Do("press pad B");
            ExpectList();
        }
        Do("press pad Left");
    }
    EXPECT_EQ(Paper().displayday, 0);
}

}  // namespace
}  // namespace nc::test
