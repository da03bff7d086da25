// The counter newspaper of each day and the phone's newspaper app.
#include "engine/narrative/Command.h"
#include "engine/narrative/Flowchart.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "tests/game/phone/phone_fixture.h"
#include "tests/game/story/story_fixture.h"

namespace nc::test {
namespace {

// Builds the counter newspaper next to the phone, with five days and texts that are deliberately
// incomplete, so that both the normal path and the fallbacks can be reached.
class NewspaperTest : public PhoneFixture {
protected:
    std::string Terms() const override {
        std::string t = PhoneFixture::Terms();
        // Day numbers in the keys start at 1, while inGameDay starts at 0. Day 5 gets a headline
        // and small news but no big news, which exists only for day 2, so inGameDay 4 needs the
        // fallback.
        for (int day : {2, 5}) {
            const std::string d = std::to_string(day);
            t += "newspaper/headlineDay" + d + ",Headline " + d + ",\n";
            t += "newspaper/smallNews" + d + ",Small " + d + ",\n";
        }
        t += "newspaper/bigNews2,Big 2,\n";
        for (int day : {1, 2, 3}) {
            const std::string d = std::to_string(day);
            t += "newspaperApp/title" + d + ",Title " + d + ",\n";
            // Day 3 has a title but an empty content, and day 4 has neither entry.
            t += "newspaperApp/content" + d + "," + (day == 3 ? "" : "Content " + d) + ",\n";
        }
        return t;
    }
    void BeforeInit() override {
        for (int i = 0; i < 5; ++i) QL_Static::dailyDataList.push_back(std::make_shared<QL_ScriptableDailyData>());
        // This is the date of day 0; the dates of the app's pages are counted from it.
        QL_Static::firstInGameDate = QL_Static::MakeDateTime(2020, 9, 22);
        save = engine::GameObject::Create("Save", root)->AddComponent<QL_SaveLoadInGameManager>();
        auto* fc = engine::GameObject::Create("Flowchart", root)->AddComponent<engine::narrative::Flowchart>();
        for (const char* name : {"Chapter5-1", "Chapter3-1"}) {
            auto c = std::make_unique<CountingCommand>();
            // The commands keep pointers into the map. They stay valid when the second name is
            // added, because std::map does not move its elements.
            c->count = &chapterRuns[name];
            fc->AddBlock(name)->AddCommand(std::move(c));
        }
        save->runningFlowchart = fc;
        newspaper = scenes::BuildNewspaper(canvas, phone);
        game->links.newspaper = newspaper;
        engine::Engine::FlushCreation();
        // Runs after the flush, when the objects built above are complete.
        newspaper->Initialize();
    }
    // The callback hides the paper and starts the chapter of the day. It runs when the player
    // leaves the paper, or within this call when no paper can be shown.
    void Generate() {
        newspaper->GenerateNewspaper([] { QL_SaveLoadInGameManager::Instance()->HideNewspaper(); });
    }

    QL_SaveLoadInGameManager* save = nullptr;
    QL_NewspaperManager* newspaper = nullptr;
    std::map<std::string, int> chapterRuns;
};

TEST_F(NewspaperTest, ADayWithoutItsBigNewsShowsTheDefaultDaysAndTheChapterRunsOnce) {
    // Index 4 is the fifth day, hence Headline 5 and the block Chapter5-1.
    QL_Static::inGameDay = 4;
    Generate();
    QL_NewspaperContent* paper = newspaper->newspaperObj.get();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->mainHeadline->text, "Headline 5");
    EXPECT_EQ(paper->bigNews->text, "Big 2");
    EXPECT_EQ(paper->smallNews->text, "Small 5");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Info, "Key not found, check day var and spreadsheet keys (bignews)"));
    // The list given to the phone holds the keys actually shown, including the one taken from the
    // default day, so the app repeats the same paper.
    EXPECT_EQ(phone->newsPaperScreenPanel->newsList,
              (std::vector<std::string>{"newspaper/headlineDay5", "newspaper/bigNews2", "newspaper/smallNews5"}));
    EXPECT_EQ(Input(), S::TWEENING);

    // During the reveal a click does nothing; then two clicks run the chapter once.
    Click(paper->newspaperButton);
    EXPECT_EQ(chapterRuns["Chapter5-1"], 0);
    // Long enough for the paper to slide in completely; only then does it accept input and show
    // the start button.
    RunFor(2.0);
    EXPECT_EQ(Input(), S::READING_NEWSPAPER);
    EXPECT_FLOAT_EQ(paper->rectTransformComponent->anchoredPosition().y, paper->offsetNewspaper);
    EXPECT_FLOAT_EQ(paper->buttonStartDayCanvasGroup->alpha, 1);
    // The paper has two buttons for the same action. Both are pressed before a frame passes, and
    // the chapter must still start only once.
    Click(paper->newspaperButton);
    Click(paper->newspaperButton2);
    world.Step();
    EXPECT_EQ(chapterRuns["Chapter5-1"], 1);
    EXPECT_EQ(Input(), S::IN_DIALOGUE);

    // The next paper replaces this one.
    Generate();
    // The old paper goes away with the next frame. The count includes inactive objects, so a paper
    // that was merely hidden would be noticed.
    world.Step();
    EXPECT_EQ(root->GetComponentsInChildren<QL_NewspaperContent>(true).size(), 1u);
    newspaper->HideAllNewspapers();
    // Hiding keeps the object and only switches it off, so the pointer can still be used.
    EXPECT_FALSE(newspaper->newspaperObj->gameObject()->activeSelf());
}

TEST_F(NewspaperTest, PaperDisplayOffOrAMissingLayoutStartsTheChapterAtOnce) {
    QL_Static::inGameDay = 4;
    newspaper->activeNewspaperDisplay = false;
    Generate();
    // No frame is stepped in between: the chapter starts inside Generate() itself when the display
    // is off.
    EXPECT_EQ(chapterRuns["Chapter5-1"], 1);
    EXPECT_EQ(newspaper->newspaperObj.get(), nullptr);

    newspaper->activeNewspaperDisplay = true;
    QL_Static::inGameDay = 2;
    // Index 2 leads to Chapter3-1, which has its own counter, so this case cannot be mistaken for
    // the first one.
    QL_Static::dailyDataList[2]->newspaperLayout = "Prefabs/NoSuchPaper";
    Generate();
    EXPECT_EQ(chapterRuns["Chapter3-1"], 1);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "no template named 'Prefabs/NoSuchPaper'"));

    // Neither the day's nor the default day's big news: the day still starts.
    QL_Static::inGameDay = 4;
    // An empty map takes away the default day's text too, leaving nothing to fall back on.
    newspaper->bigNewsTerms = std::make_shared<QL_NewspaperManager::TextMap>();
    Generate();
    // Goes from 1 to 2, as the same chapter already ran once with the display off.
    EXPECT_EQ(chapterRuns["Chapter5-1"], 2);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "the term 'newspaper/bigNews2' is missing"));
    EXPECT_EQ(newspaper->newspaperObj.get(), nullptr);
}

TEST_F(NewspaperTest, AppPagesThroughTheDaysReachedWithoutMovingTheDate) {
    auto* app = phone->newsPaperScreenPanel;
    QL_Static::inGameDay = 3;
    // Taken before any paging and compared at the end: looking at older pages must not change the
    // date of the story.
    const auto today = QL_Static::CalculateInGameStoryDate(3, true);
    Raise();
    OpenApp(phone->newsPaperAppButton);
    EXPECT_EQ(Input(), S::PHONE_NEWSPAPER);
    // Days 0 to 3 have been reached, which makes four pages. The app opens on the newest, so there
    // is no page to the right.
    EXPECT_EQ(app->pageBarCount, 4);
    EXPECT_FALSE(app->rightButton->gameObject()->activeSelf());
    EXPECT_TRUE(app->leftButton->gameObject()->activeSelf());
    EXPECT_EQ(app->newsDetailContentUI->newsContentText->text, "\nContent 1");  // day 4's text is empty
    // Three steps lead from day 3 to day 0, where the left button disappears. The further call
    // below is ignored and does not go to -1.
    for (int i = 0; i < 3; ++i) app->LeftButtonClick();
    EXPECT_EQ(app->displayday, 0);
    EXPECT_FALSE(app->leftButton->gameObject()->activeSelf());
    app->LeftButtonClick();
    EXPECT_EQ(app->displayday, 0);
    EXPECT_EQ(app->newsDetailContentUI->newsTitleText->text, "Title 1");
    EXPECT_EQ(app->dateText->text, "September 22nd, 2020");
    EXPECT_EQ(app->pageBarImageList[0]->color, app->currentPageColor);
    EXPECT_EQ(app->pageBarImageList[3]->color, app->defaultPageColor);
    EXPECT_EQ(QL_Static::inGameDate, today);
}

TEST_F(NewspaperTest, EndlessModeShowsTheFarthestDayReached) {
    auto* app = phone->newsPaperScreenPanel;
    QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
    // The page is one less than the days reached and never below 0: 0 and 1 both give day 0, and 3
    // gives day 2.
    for (int reached : {0, 1, 3}) {
        QL_Static::profileData->MaxDayReached() = reached;
        app->Open(S::PHONE_NEWSPAPER, nullptr);
        EXPECT_EQ(app->displayday, std::max(0, reached - 1)) << reached;
    }
}

// A later day of the story scene as it ships: the day opens on the counter newspaper.
struct NewspaperInStory : StoryScene {
    // Returns void because the ASSERT macros leave the function with a plain return. The day is
    // set before the scene is built, since the start-up reads it to decide how the day opens.
    void BuildDay2() {
        QL_Static::inGameDay = 1;
        scene = scenes::BuildInGameScene();
        // The limit of 600 turns a start-up that never finishes into a failed test instead of an
        // endless wait.
        ASSERT_TRUE(world.RunUntil([&] { return scene.game->startUpDone; }, 600));
        ASSERT_TRUE(scene.newspaper->newspaperObj.get());
    }
    // Also false when there is no paper at all, so it can be used as a wait condition while one
    // paper replaces another.
    bool Revealed() const {
        auto* paper = scene.newspaper->newspaperObj.get();
        return paper && paper->Revealed();
    }
};

// The paper holds the input until it is fully shown: X raises no phone under it, and once shown
// the paper has the input and the phone comes up over it as usual.
TEST_F(NewspaperInStory, TheInputWaitsForThePaperToBeFullyShown) {
    BuildDay2();
    ASSERT_TRUE(engine::Input::Headless().Do("attach pad XboxOne"));
    ASSERT_FALSE(Revealed());
    // Presses X again and again over the whole slide instead of once, so a short moment in which
    // the phone could rise would be found.
    while (!Revealed()) {
        EXPECT_EQ(Input(), InputStateT::TWEENING);
        ASSERT_TRUE(engine::Input::Headless().Do("press pad X"));
        world.Step(3);
        ASSERT_FALSE(scene.phone->IsActive()) << "the phone rose under the sliding paper";
    }
    EXPECT_EQ(Input(), InputStateT::READING_NEWSPAPER);
    ASSERT_TRUE(engine::Input::Headless().Do("press pad A"));  // leaves the paper for the day
    ASSERT_TRUE(world.RunUntil([&] { return Input() == InputStateT::IN_DIALOGUE; }, 120));
    // The same button that did nothing during the slide now raises the phone, which shows that the
    // earlier presses were held back by the input state.
    ASSERT_TRUE(engine::Input::Headless().Do("press pad X"));
    ASSERT_TRUE(world.RunUntil([&] { return Input() == InputStateT::PHONE_HOME; }, 120));
}

// A second paper while the first slides in replaces it, and the first one's slide goes with it.
TEST_F(NewspaperInStory, ASecondPaperStopsTheFirstOnesSlide) {
    BuildDay2();
    // Ten frames bring the first paper into the middle of its slide; the check of IsSlidingIn()
    // below confirms that the situation under test was really reached.
    world.Step(10);
    // The reference turns null once its object is destroyed. A plain pointer would dangle and
    // could not be asked.
    engine::Ref<QL_NewspaperContent> first(scene.newspaper->newspaperObj.get());
    ASSERT_TRUE(scene.newspaper->IsSlidingIn());
    ASSERT_TRUE(Save().runningFlowchart->ExecuteBlock("Newspaper"));
    world.Step(2);
    EXPECT_FALSE(first.get());  // destroyed with its slide
    ASSERT_TRUE(world.RunUntil([&] { return Revealed(); }, 600));
    // Two more frames leave time for a leftover slide to show itself before the final state is
    // checked.
    world.Step(2);
    EXPECT_FALSE(scene.newspaper->IsSlidingIn());
    EXPECT_EQ(Input(), InputStateT::READING_NEWSPAPER);
}

}  // namespace
}  // namespace nc::test
