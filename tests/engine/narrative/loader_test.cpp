#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/narrative/ContentCheck.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/Say.h"
#include "tests/support/World.h"

using namespace engine::narrative;

namespace {

std::string Wrap(const std::string& commands, const std::string& extraBlocks = "") {
    return R"({"name":"Day9","variables":[{"key":"affection","type":"integer"},{"key":"barista_name","type":"string"}],
      "blocks":[{"name":"Main","commands":[)" +
           commands + "]}" + extraBlocks + "]}";
}

TEST(FlowchartLoader, BadFilesAreReportedWithFileBlockAndCommandAndLoadNothing) {
    nc::test::World world;
    struct Case {
        std::string json;
        std::string expected;  // the whole first problem line
    } cases[] = {
        {"{ not json", "day9.json: not valid JSON"},
        {"[1,2]", "day9.json: the file must hold one JSON object"},
        {R"({"blocks":[]})", "day9.json: missing parameter 'name'"},
        {Wrap(R"({"id":1,"type":"Comment"},{"id":2,"type":"Dance"})"),
         "day9.json: block 'Main', command 1 (id 2): unknown command 'Dance'"},
        {Wrap(R"({"id":1,"type":"Say"})"), "day9.json: block 'Main', command 0 (id 1, Say): missing parameter 'text'"},
        {Wrap(R"({"id":1,"type":"Call","block":"Nowhere"})"),
         "day9.json: block 'Main', command 0 (id 1, Call): refers to missing block 'Nowhere'"},
        {Wrap(R"({"id":4,"type":"Comment"},{"id":4,"type":"Comment"})"),
         "day9.json: block 'Main', command 1 (id 4): duplicate item id 4"},
        {Wrap(R"({"id":1,"type":"Comment"})", R"(,{"name":"B","commands":[{"id":1,"type":"Comment"}]})"),
         "day9.json: block 'B', command 0 (id 1): duplicate item id 1"},
        {Wrap(R"({"type":"Comment"})"), "day9.json: block 'Main', command 0: missing parameter 'id'"},
        {Wrap(R"({"id":1,"type":"Wait","duraton":2})"),
         "day9.json: block 'Main', command 0 (id 1, Wait): missing parameter 'duration'"},
        {Wrap(R"({"id":1,"type":"Wait","duration":"long"})"),
         "day9.json: block 'Main', command 0 (id 1, Wait): parameter 'duration' must be a number"},
        {Wrap(R"({"id":1,"type":"If","variable":"affection","value":1})"),
         "day9.json: block 'Main', command 0 (id 1, If): If without a matching End"},
        {Wrap(R"({"id":1,"type":"Else"})"), "day9.json: block 'Main', command 0 (id 1, Else): Else without a matching If"},
        {Wrap(R"({"id":1,"type":"If","variable":"mood","value":1},{"id":2,"type":"End"})"),
         "day9.json: block 'Main', command 0 (id 1, If): unknown variable 'mood'"},
        {Wrap(R"({"id":1,"type":"SetVariable","variable":"affection","value":"lots"})"),
         "day9.json: block 'Main', command 0 (id 1, SetVariable): variable 'affection' is integer but the value is string"},
        {Wrap(R"({"id":1,"type":"Say","text":"Hi {bold}"})"),
         "day9.json: block 'Main', command 0 (id 1, Say): unknown tag '{bold}' in text"},
        {Wrap(R"({"id":1,"type":"Say","text":"Hi {$name}"})"),
         "day9.json: block 'Main', command 0 (id 1, Say): text refers to unknown variable 'name'"},
        {Wrap("", R"(,{"name":"Main","commands":[]})"), "day9.json: block 'Main': duplicate block name"},
    };
    for (const auto& c : cases) {
        auto* fc = engine::GameObject::Create("fc")->AddComponent<Flowchart>();
        fc->AddBlock("Old");
        std::vector<ContentProblem> problems;
        EXPECT_FALSE(LoadFlowchartText(c.json, "day9.json", *fc, problems)) << c.expected;
        ASSERT_FALSE(problems.empty()) << c.expected;
        EXPECT_EQ(problems[0].ToString().substr(0, c.expected.size()), c.expected);
        EXPECT_TRUE(fc->HasBlock("Old")) << "a bad file must leave the flowchart as it was: " << c.expected;
        EXPECT_EQ(fc->Blocks().size(), 1u);
    }
}

TEST(FlowchartLoader, AGoodFileLoadsVariablesBlocksAndItemIds) {
    nc::test::World world;
    auto* fc = engine::GameObject::Create("fc")->AddComponent<Flowchart>();
    std::vector<ContentProblem> problems;
    ASSERT_TRUE(LoadFlowchartText(Wrap(R"({"id":7,"type":"Say","character":"Rowan","text":"Hi","enabled":false})"),
                                  "day9.json", *fc, problems));
    EXPECT_EQ(fc->GetName(), "Day9");
    EXPECT_EQ(fc->localizationId, "Day9");
    ASSERT_NE(fc->FindBlock("Main"), nullptr);
    auto* say = dynamic_cast<Say*>(fc->FindBlock("Main")->CommandList()[0].get());
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->itemId, 7);
    EXPECT_FALSE(say->enabled);
    EXPECT_EQ(say->GetStringId(), "SAY.Day9.7.");  // no Rowan in the scene: no speaker id
    EXPECT_EQ(fc->GetVariable("affection")->type, VariableType::Integer);
}

TEST(FlowchartLoader, MissingFilesAndObjectsAreReportedNotCreated) {
    nc::test::World world;
    Flowchart fc;
    std::vector<ContentProblem> problems;
    EXPECT_FALSE(LoadFlowchartFile("/nonexistent/dir/Day1.json", fc, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString(), "Day1.json: cannot read file '/nonexistent/dir/Day1.json'");
    EXPECT_EQ(LoadFlowchartObject("/nonexistent/dir/Day1.json"), nullptr);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "cannot read file"));
    EXPECT_EQ(engine::FindGameObject("Day1"), nullptr);
}

TEST(ContentCheck, ReportsEveryProblemOfTheFolderAndFailsOnAny) {
    nc::test::World world;
    namespace fs = std::filesystem;
    fs::path root = fs::path(world.DataDir()) / "assets";
    fs::create_directories(root / "flowcharts");
    fs::create_directories(root / "localization");
    auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    write(root / "flowcharts" / "a.json", Wrap(R"({"id":1,"type":"Comment"})"));
    write(root / "localization" / "t.csv", "Key,English\nhello,Hello\n");
    ContentCheckResult ok = CheckContent(root.string());
    EXPECT_EQ(ok.flowcharts, 1);
    EXPECT_EQ(ok.termTables, 1);
    EXPECT_TRUE(ok.problems.empty()) << ok.problems[0].ToString();
    EXPECT_EQ(RunContentCheck(root.string()), 0);

    write(root / "flowcharts" / "b.json", Wrap(R"({"id":1,"type":"Nope"})"));
    write(root / "flowcharts" / "c.json", Wrap(R"({"id":1,"type":"Comment"})"));
    write(root / "localization" / "u.csv", "Key,English,Klingon\nhello,Hi,x\n\"open,x\n");
    write(root / "localization" / "v.csv", "Key,English\nbye,Bye\nbye,Again\n,empty\nx,y,z\n");
    ContentCheckResult bad = CheckContent(root.string());
    std::vector<std::string> lines;
    for (const auto& p : bad.problems) lines.push_back(p.ToString());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "b.json: block 'Main', command 0 (id 1): unknown command 'Nope' (line 2)",
                         "c.json: flowchart name 'Day9' is also used by a.json",
                         "u.csv: unknown language 'Klingon' in the header",
                         "u.csv: unclosed quote starting on line 3",
                         "v.csv: line 3: duplicate key 'bye' (first on line 2)",
                         "v.csv: line 4: empty key",
                         "v.csv: line 5: 3 columns, the header has 2",
                     }));
    EXPECT_EQ(RunContentCheck(root.string()), 1);
}

TEST(ContentCheck, TheShippedContentIsClean) {
    nc::test::World world;
    ContentCheckResult r = CheckContent();
    EXPECT_GE(r.flowcharts, 2);
    for (const auto& p : r.problems) ADD_FAILURE() << p.ToString();
}

}  // namespace
