/*
 * Plays whole sample flowcharts without a screen and compares the lines, speakers and variables
 * that come out. The fixture sets up the dialog and two characters, puts the plain say command in
 * the factory and presses submit whenever the writer waits. A test loads a flowchart, sets its
 * variables and calls Play, which records each finished line until no block is running. The
 * factory entry, the input source and the localization tables are shared by the whole program, so
 * the fixture's destructor puts them back or clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/DialogInput.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/Say.h"
#include "engine/narrative/SayDialog.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace sample_story_test {
using namespace engine::narrative;

namespace {

// The slash at the end is needed, as the tests append bare file names.
const std::string kSample = std::string(NIGHTCAFE_ASSETS_DIR) + "/../tests/engine/narrative/sample/";

// A small sample story (tests/engine/narrative/sample), played headless with the player pressing
// submit.
struct SampleStory : ::testing::Test {
    nc::test::World world;
    SayDialog* dialog = SayDialog::CreateDefault()->GetComponent<SayDialog>();
    std::vector<std::string> lines;  // each line as it stood when it finished typing
    std::vector<std::string> speakers;
    // The package's own say command, whatever a game linked in has put in its place.
    CommandFactory::Creator gameSay = CommandFactory::Find("Say");

    SampleStory() {
        // Must come before a flowchart is loaded, since loading is what creates the commands. The
        // command in place before was already saved in gameSay, because member initializers run
        // ahead of this body.
        CommandFactory::Override("Say", [] { return std::make_unique<Say>(); });
        auto* rowan = engine::GameObject::Create("Rowan")->AddComponent<Character>();
        rowan->nameText = "Rowan";
        // This id becomes the last part of a line's string id, as in "SAY.Day1.3.rowan"; nameText
        // is what the dialog shows.
        rowan->dialogueNameId = "rowan";
        auto* barista = engine::GameObject::Create("Barista");
        barista->tag = "Player";
        auto* b = barista->AddComponent<Character>();
        b->nameText = "Kai";
        b->dialogueNameId = "barista";
        // Submit counts as pressed exactly while the writer waits for input, so a line is never
        // cut short while it is typing. The lambda keeps a pointer to this fixture, which is why
        // the destructor has to remove it.
        DialogInput::inputSource = [this] {
            DialogInputSample s;
            s.submitPressed = dialog->GetWriter()->IsWaitingForInput();
            return s;
        };
        engine::Engine::FlushCreation();
    }
    ~SampleStory() override {
        if (gameSay) CommandFactory::Override("Say", gameSay);
        DialogInput::inputSource = nullptr;
        engine::Localization::Clear();
    }

    // Runs a block to its end and fills lines and speakers, which grow together and so share their
    // indexes. A fatal failure in here leaves Play but not the test that called it.
    void Play(Flowchart* fc, const std::string& block) {
        ASSERT_TRUE(fc->ExecuteBlock(block));
        bool wasWaiting = false;
        bool finished = world.RunUntil(
            [&] {
                Writer* w = dialog->GetWriter();
                // A writer that has stopped without asking for input counts too, so lines that go
                // on without a click are recorded as well.
                bool waiting = w->IsWaitingForInput() || !w->IsWriting();
                // Records on the step from typing to waiting, not on each check while the line
                // stands there. Empty text is skipped, and two equal lines in a row are kept as
                // one.
                if (waiting && !wasWaiting && !w->VisibleText().empty() &&
                    (lines.empty() || lines.back() != w->VisibleText())) {
                    lines.push_back(w->VisibleText());
                    speakers.push_back(dialog->nameText);
                }
                wasWaiting = waiting;
                return !fc->HasExecutingBlocks();
            },
            60 * 120);
        ASSERT_TRUE(finished) << "the story did not reach its end";
    }
};

TEST_F(SampleStory, DayOneRunsFromChapter1ToItsLastLine) {
    Flowchart* day1 = LoadFlowchartObject(kSample + "Day1.json");
    ASSERT_NE(day1, nullptr);
    // The value looks like a text tag on purpose: what a player types as a name must be shown as
    // it is and not be carried out.
    day1->SetStringVariable("barista_name", "Kai{w=30}");
    Play(day1, "Chapter1");
    // Fatal, because the checks below index into the list.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "The cafe opens at midnight. Rain taps on the window.");
    EXPECT_EQ(lines[1], "Evening. Is this place really open?");
    EXPECT_EQ(speakers[1], "Rowan");
    EXPECT_EQ(lines[2], "It is. I'm Kai{w=30}, what can I get you?");  // the name stays plain text
    EXPECT_EQ(lines[4], "That hits the spot. Thank you.");  // affection 3: the CorrectOrder branch
    EXPECT_EQ(lines.back(), "Closing time.");
    EXPECT_EQ(speakers.back(), "Kai");
    EXPECT_EQ(day1->GetIntegerVariable("affection"), 3);
    EXPECT_FALSE(world.log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(SampleStory, DayTwoStartsAtNewspaperAndBranchesOnAffection) {
    Flowchart* day2 = LoadFlowchartObject(kSample + "Day2.json");
    ASSERT_NE(day2, nullptr);
    for (const char* name : {"Newspaper", "Chapter2-1", "SpecificOrder2-1", "CorrectOrder2-1", "NotSoCorrectOrder2-1",
                             "WrongOrder2-1"})
        EXPECT_TRUE(day2->HasBlock(name)) << name;
    day2->SetStringVariable("barista_name", "Kai");
    // The value is set before playing, since the branch taken in the story depends on it.
    day2->SetIntegerVariable("affection", 6);
    Play(day2, "Newspaper");
    EXPECT_EQ(lines[0], "The evening paper: Night markets reopen downtown.");
    // Searched for instead of indexed, so the test does not depend on how many lines come before.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Back again, Kai. Something for a long night."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "You remembered how I like it."), lines.end());
    EXPECT_EQ(lines.back(), "See you tomorrow night.");
}

TEST_F(SampleStory, LinesAreShownInTheCurrentLanguageByTheirStringId) {
    // The tables have to be loaded before the language is chosen, and before Play shows the first
    // line.
    engine::Localization::LoadFolder(kSample);
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("German"));
    Flowchart* day1 = LoadFlowchartObject(kSample + "Day1.json");
    ASSERT_NE(day1, nullptr);
    // Index 2 is the third command of the block, and its id in the file is 3. The id goes into the
    // string id, not the position.
    auto* say = dynamic_cast<Say*>(day1->FindBlock("Chapter1")->CommandList()[2].get());
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->GetStringId(), "SAY.Day1.3.rowan");
    Play(day1, "Chapter1");
    EXPECT_EQ(lines[1], "Guten Abend. Hat hier wirklich noch offen?");
    // Compares the first six characters, as the rest of the line contains the player's name, which
    // this test does not set.
    EXPECT_EQ(lines[2].substr(0, 6), "It is.");  // no term: the flowchart's own text
}

}  // namespace

}  // namespace sample_story_test
