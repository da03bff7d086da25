// The cafe's story commands: opening an order, the drink cut-in and unlocking recipes, as
// flowchart files name them; and their content check.
#include <filesystem>
#include <fstream>

#include "engine/narrative/ContentCheck.h"
#include "engine/narrative/FlowchartLoader.h"
#include "game/cafe/brewing/QL_BrewingCommands.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "tests/game/cafe/brewing/station_fixture.h"

using engine::narrative::ContentProblem;
using engine::narrative::Flowchart;
using nc::test::I;

namespace {

// Builds the four outcome blocks, each holding one command. The text starts with a comma because
// Chart appends it straight after the Order block. A caller's own command must contain "90":
// without it find returns npos and replace throws.
std::string Outcomes(const std::string& commandsOfEach = R"({"id": 90, "type": "QL_CutInDrinkCommand"})") {
    std::string out;
    int block = 0;
    for (const char* name : {"SpecificOrder1-1", "CorrectOrder1-1", "NotSoCorrectOrder1-1", "WrongOrder1-1"}) {
        std::string cmd = commandsOfEach;
        // Swaps the first "90" for 100, 101, 102 and 103 in turn, so the blocks do not share a
        // command id or collide with the small ids used in Order.
        cmd.replace(cmd.find("90"), 2, std::to_string(100 + block++));
        out += R"(, {"name": ")" + std::string(name) + R"(", "commands": [)" + cmd + "]}";
    }
    return out;
}

// Wraps the commands in an "Order" block and adds the other blocks after it. moreBlocks must be
// empty or begin with a comma to keep the JSON valid. The default supplies the blocks that the
// rules of Brew1-1 lead to; without them the loader refuses the chart.
std::string Chart(const std::string& orderCommands, const std::string& moreBlocks = Outcomes()) {
    return R"({"name": "BrewTest", "localizationId": "BrewTest", "blocks": [{"name": "Order", "commands": [)" +
           orderCommands + "]}" + moreBlocks + "]}";
}

// Adds a flowchart and its load problems to the station scene, so a test can load JSON, run blocks
// and watch the effects on the station and the link.
class BrewCommands : public nc::test::StationScene {
protected:
    Flowchart* fc = nullptr;
    std::vector<ContentProblem> problems;

    // The component is created on the first call and reused after that, so a test can load many
    // charts in a row. Clearing the list first keeps one chart's problems out of the next one's
    // result.
    bool Load(const std::string& json) {
        if (!fc) fc = engine::GameObject::Create("BrewTest")->AddComponent<Flowchart>();
        problems.clear();
        return engine::narrative::LoadFlowchartText(json, "brewtest.json", *fc, problems);
    }
    // One problem per line, used both as the failure message and as the text ContentCheckTable
    // searches.
    std::string Problems() const {
        std::string all;
        for (const auto& p : problems) all += p.ToString() + "\n";
        return all;
    }
};

TEST_F(BrewCommands, AFlowchartUsingTheThreeCommandsLoadsChecksAndRuns) {
    link.cutIn = scenes::BuildCutInOverlay(scene.canvas);
    scene.world.Step();
    const std::string chart =
        Chart(R"({"id": 1, "type": "QL_UnlockDrinkCommand", "drinkToUnlock": ["BlackMagic"], "description": "n"},
                 {"id": 2, "type": "QL_BrewingCommand", "brewEventSO": "Brew1-1"})");
    // The content check over an assets folder holding the file finds nothing wrong.
    const std::filesystem::path assets = std::filesystem::path(scene.world.DataDir()) / "assets";
    std::filesystem::create_directories(assets / "flowcharts");
    // The temporary stream closes at the end of this statement, so the whole file is on hand when
    // CheckContent reads the folder.
    std::ofstream(assets / "flowcharts" / "BrewTest.json") << chart;
    auto checked = engine::narrative::CheckContent(assets.string());
    EXPECT_EQ(checked.flowcharts, 1);
    // The streamed message is evaluated only when the expectation fails, so an empty list is never
    // indexed.
    EXPECT_TRUE(checked.problems.empty()) << checked.problems[0].ToString();
    ASSERT_TRUE(Load(chart)) << Problems();
    auto& order = fc->FindBlock("Order")->CommandList();
    auto* brewing = dynamic_cast<QL_BrewingCommand*>(order[1].get());
    ASSERT_NE(brewing, nullptr);
    EXPECT_EQ(brewing->GetSummary(), "Brew1-1");
    // Each recipe name is followed by a space, so the trailing one belongs to the expected text.
    EXPECT_EQ(order[0]->GetSummary(), "BlackMagic ");
    std::vector<engine::narrative::Block*> connected;
    brewing->GetConnectedBlocks(connected);
    ASSERT_EQ(connected.size(), 4u);
    EXPECT_EQ(connected[0]->blockName, "SpecificOrder1-1");

    // Holding the old profile keeps it alive, so a newly installed one cannot reuse its address
    // and compare equal.
    auto before = QL_Static::profileData;
    ASSERT_TRUE(fc->ExecuteBlock("Order"));
    // Unlocked and saved once (a save installs a fresh profile); the phone hears on exit.
    EXPECT_TRUE(QL_Static::profileData->CheckDrinkUnlockedContain("BlackMagic"));
    EXPECT_NE(QL_Static::profileData, before);
    EXPECT_EQ(link.Count("RefreshSmartPhoneNotification"), 1u);
    ASSERT_EQ(link.requestedBrewIds, (std::vector<std::string>{"Brew1-1"}));
    scene.world.RunFor(10);
    EXPECT_TRUE(fc->FindBlock("Order")->IsExecuting());  // the order holds its block
    EXPECT_EQ(link.states.back(), GameState::BREW_MODE);

    // The serve stops the waiting block; the outcome block then plays its cut-in and ends.
    fc->StopAllBlocks();
    ASSERT_TRUE(fc->ExecuteBlock("CorrectOrder1-1"));
    // A normal cut-in takes 1.5 s (see CutInTable), so 2 s is enough for the block to end.
    scene.world.RunFor(2);
    EXPECT_FALSE(fc->FindBlock("CorrectOrder1-1")->IsExecuting());

    // A second unlock of a held recipe adds nothing and does not save; the phone still hears.
    before = QL_Static::profileData;
    const size_t held = before->unlockedDrinkList.size();
    fc->ExecuteBlock("Order");
    EXPECT_EQ(QL_Static::profileData, before);
    EXPECT_EQ(QL_Static::profileData->unlockedDrinkList.size(), held);
    // The count is a running total: one call from each of the two runs of Order.
    EXPECT_EQ(link.Count("RefreshSmartPhoneNotification"), 2u);
}

TEST_F(BrewCommands, ContentCheckTable) {
    auto empty = std::make_shared<QL_BrewEventScriptableObject>();
    empty->id = "BrewEmpty";
    // Registered under its id so that the chart naming it gets past the lookup and is refused for
    // its lack of rules, not as an unknown event.
    QL_Static::brewLibrary["BrewEmpty"] = empty;
    struct Case {
        std::string json;
        const char* problem;  // none: loads cleanly
    };
    // Each refused chart has a single fault, and its row gives a fragment of the expected message.
    // The fifth names a known event but passes no outcome blocks, so the first rule's target is
    // what goes missing.
    const Case cases[] = {
        {Chart(R"({"id": 1, "type": "QL_BrewingCommand", "brewEventSO": "Brew1-1"})"), nullptr},
        {Chart(R"({"id": 1, "type": "QL_BrewingCommand"})"), "names no brew event"},
        {Chart(R"({"id": 1, "type": "QL_BrewingCommand", "brewEventSO": "Brew99-9"})"), "unknown brew event 'Brew99-9'"},
        {Chart(R"({"id": 1, "type": "QL_BrewingCommand", "brewEventSO": "BrewEmpty"})"), "has no outcome rules"},
        {Chart(R"({"id": 1, "type": "QL_BrewingCommand", "brewEventSO": "Brew1-1"})", ""),
         "missing block 'SpecificOrder1-1'"},
        {Chart(R"({"id": 1, "type": "QL_UnlockDrinkCommand", "drinkToUnlock": ["NoSuchDrink"]})"),
         "unknown recipe 'NoSuchDrink'"},
    };
    for (const auto& c : cases) {
        bool loaded = Load(c.json);
        if (!c.problem) {
            EXPECT_TRUE(loaded) << Problems();
            // Goes on before the search below, which needs a non-null problem text.
            continue;
        }
        EXPECT_FALSE(loaded) << c.problem;
        EXPECT_NE(Problems().find(c.problem), std::string::npos) << Problems();
    }
    // Before the boot fills the registry (the content check run) the content tables answer.
    QL_Static::brewLibrary.clear();
    EXPECT_TRUE(Load(Chart(R"({"id": 1, "type": "QL_BrewingCommand", "brewEventSO": "Brew1-1"})"))) << Problems();
}

TEST_F(BrewCommands, AnOrderWithoutRulesLogsAndGoesOn) {
    ASSERT_TRUE(Load(Chart(R"({"id": 1, "type": "QL_BrewingCommand", "brewEventSO": "Brew1-1"},
                              {"id": 2, "type": "Comment", "text": "after"})")));
    auto* brewing = dynamic_cast<QL_BrewingCommand*>(fc->FindBlock("Order")->CommandList()[0].get());
    // The event is swapped after loading because the loader refuses a chart whose event has no
    // rules; this is how the command's own handling at run time is reached.
    brewing->brewEventSO = std::make_shared<QL_BrewEventScriptableObject>();
    brewing->brewEventSO->id = "BrewEmpty";
    fc->ExecuteBlock("Order");
    scene.world.Step(2);
    EXPECT_FALSE(fc->FindBlock("Order")->IsExecuting());
    EXPECT_TRUE(scene.world.log.Contains(engine::LogLevel::Error, "has no outcome rules"));
    EXPECT_TRUE(link.requestedBrewIds.empty());
}

TEST_F(BrewCommands, OrderWithABaristaShowsTheirHandAndDisablesTheEventsIngredients) {
    // A copy keeps the rules of Brew1-1, so the default outcome blocks satisfy the loader, while
    // the changes below leave the shared record as it was.
    auto event = std::make_shared<QL_BrewEventScriptableObject>(*QL_Static::brewLibrary.Get("Brew1-1"));
    event->id = "BrewHand";
    event->disableIngredientsList = {I::mint};
    event->theBarista = std::make_shared<QL_ScriptableCharacterData>();
    event->theBarista->baristaHandSprite = engine::Sprite::Get("hands/guest");
    // Must come before Load, which refuses a chart naming an event it cannot find.
    QL_Static::brewLibrary["BrewHand"] = event;
    ASSERT_TRUE(Load(Chart(R"({"id": 1, "type": "QL_BrewingCommand", "brewEventSO": "BrewHand"},
                              {"id": 2, "type": "QL_BrewingCommand", "brewEventSO": "Brew1-1"})")))
        << Problems();
    fc->ExecuteBlock("Order");
    EXPECT_EQ(station->baristaHandImageComp->sprite, event->theBarista->baristaHandSprite);
    EXPECT_EQ(station->ingredientsDisableList, (std::vector<I>{I::mint}));
    // No barista: the default hand (the second command, run on its own).
    fc->StopAllBlocks();
    // Index 1 starts at the second command. From index 0 the BrewHand order would hold the block
    // and the second would not be reached.
    fc->ExecuteBlock("Order", 1);
    EXPECT_EQ(station->baristaHandImageComp->sprite, station->defaultBaristaHand);
}

TEST_F(BrewCommands, CutInTable) {
    auto* cutIn = scenes::BuildCutInOverlay(scene.canvas);
    link.cutIn = cutIn;
    scene.world.Step();
    struct Case {
        const char* block;
        QL_CutInDrinkCommand::CutIn kind;
        double seconds;  // hold, then the fade
    };
    // The kind follows from the block's name: "CorrectOrder2-1" is Normal although its number
    // differs from the others, and "Intro", which names no outcome, falls to Wrong.
    const Case cases[] = {
        {"SpecificOrder1-1", QL_CutInDrinkCommand::CutIn::Perfect, 1.8},
        {"CorrectOrder2-1", QL_CutInDrinkCommand::CutIn::Normal, 1.5},
        {"NotSoCorrectOrder1-1", QL_CutInDrinkCommand::CutIn::Normal, 1.5},
        {"WrongOrder1-1", QL_CutInDrinkCommand::CutIn::Wrong, 1.5},
        {"Intro", QL_CutInDrinkCommand::CutIn::Wrong, 1.5},
    };
    std::string blocks;
    // Ids run from 1 to 5 here; the Order block's comment takes 99 to stay clear of them.
    int id = 1;
    for (const auto& c : cases)
        blocks += R"(, {"name": ")" + std::string(c.block) + R"(", "commands": [{"id": )" + std::to_string(id++) +
                  R"(, "type": "QL_CutInDrinkCommand"}]})";
    ASSERT_TRUE(Load(Chart(R"({"id": 99, "type": "Comment", "text": "-"})", blocks))) << Problems();
    for (const auto& c : cases) {
        EXPECT_EQ(QL_CutInDrinkCommand::ChooseCutIn(c.block), c.kind) << c.block;
        ASSERT_TRUE(fc->ExecuteBlock(c.block));
        // No frame has been stepped yet, so the overlay must be fully shown as soon as the block
        // executes.
        EXPECT_FLOAT_EQ(cutIn->canvasGroup->alpha, 1.0f);
        EXPECT_TRUE(cutIn->backgroundImagePanel->gameObject()->activeSelf());
        EXPECT_TRUE(cutIn->cutIncamera->enabled());
        // Brackets the end to within 0.1 s: for Perfect the block must still run at 1.7 s and be
        // done by 1.9 s, for the others at 1.4 s and 1.6 s.
        scene.world.RunFor(c.seconds - 0.1);
        EXPECT_TRUE(fc->FindBlock(c.block)->IsExecuting()) << c.block;
        scene.world.RunFor(0.2);
        EXPECT_FALSE(fc->FindBlock(c.block)->IsExecuting()) << c.block;
        // The overlay is shared by all rows, so it has to be hidden again here for the next row's
        // check that it is shown to mean anything.
        EXPECT_FALSE(cutIn->backgroundImagePanel->gameObject()->activeSelf());
        EXPECT_FALSE(cutIn->cutIncamera->enabled());
    }
}

}  // namespace
