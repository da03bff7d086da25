/*
 * Feeds broken and sound story files to the flowchart loader and the content checker and compares
 * what they report with exact texts. The loader tests pass JSON text or a path, then look at both
 * the problem list and the flowchart, because a refused file must leave the target untouched. The
 * checker tests write a small assets folder under the test world's data folder, run the check on
 * it and compare its messages, error count and return value. Line numbers in the expected messages
 * follow from where the JSON and CSV helpers put their line breaks, so changing a helper's layout
 * changes the expectations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/narrative/ContentCheck.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/Say.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace loader_test {
using namespace engine::narrative;

namespace {

std::string Wrap(const std::string& commands, const std::string& extraBlocks = "") {
    return R"({"name":"Day9","variables":[{"key":"affection","type":"integer"},{"key":"barista_name","type":"string"}],
      "blocks":[{"name":"Main","commands":[)" +
           commands + "]}" + extraBlocks + "]}";
}

// Runs a table of faulty files against a flowchart that already holds a block. Command numbers in
// the messages count from 0 within their block while ids are the file's own, so the second command
// of Main with id 2 is told as "command 1 (id 2)". Ids must be unique over the whole flowchart: id
// 1 in Main and again in block B is a duplicate.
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
        // A fresh flowchart for each case, with one block put in beforehand, so that a load that
        // clears or half fills its target shows up.
        auto* fc = engine::GameObject::Create("fc")->AddComponent<Flowchart>();
        fc->AddBlock("Old");
        std::vector<ContentProblem> problems;
        EXPECT_FALSE(LoadFlowchartText(c.json, "day9.json", *fc, problems)) << c.expected;
        // Has to be the fatal form, since the next line reads problems[0]. A failure here ends the
        // whole test, so the cases after it do not run.
        ASSERT_FALSE(problems.empty()) << c.expected;
        // Compares just the start of the message, cut to the expected length, so a trailing line
        // number or parser detail does not matter here.
        EXPECT_EQ(problems[0].ToString().substr(0, c.expected.size()), c.expected);
        EXPECT_TRUE(fc->HasBlock("Old")) << "a bad file must leave the flowchart as it was: " << c.expected;
        // Together with the check for "Old" this rules out a partial load: Main is sound in
        // several cases up to the faulty command, yet must not have been added.
        EXPECT_EQ(fc->Blocks().size(), 1u);
    }
}

// The object is called "fc" but the file says "Day9", which shows that the name and the
// localization id both come from the file.
TEST(FlowchartLoader, AGoodFileLoadsVariablesBlocksAndItemIds) {
    nc::test::World world;
    auto* fc = engine::GameObject::Create("fc")->AddComponent<Flowchart>();
    std::vector<ContentProblem> problems;
    ASSERT_TRUE(LoadFlowchartText(Wrap(R"({"id":7,"type":"Say","character":"Rowan","text":"Hi","enabled":false})"),
                                  "day9.json", *fc, problems));
    EXPECT_EQ(fc->GetName(), "Day9");
    EXPECT_EQ(fc->localizationId, "Day9");
    ASSERT_NE(fc->FindBlock("Main"), nullptr);
    // The cast gives null when the command is of another type, so the assertion below also proves
    // that "Say" made a Say.
    auto* say = dynamic_cast<Say*>(fc->FindBlock("Main")->CommandList()[0].get());
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->itemId, 7);
    EXPECT_FALSE(say->enabled);
    EXPECT_EQ(say->GetStringId(), "SAY.Day9.7.");  // no Rowan in the scene: no speaker id
    EXPECT_EQ(fc->GetVariable("affection")->type, VariableType::Integer);
}

// The same missing file goes through both entry points. LoadFlowchartFile reports through the
// caller's list, while LoadFlowchartObject has no list to fill: it returns null and writes the
// problem to the log.
TEST(FlowchartLoader, MissingFilesAndObjectsAreReportedNotCreated) {
    nc::test::World world;
    Flowchart fc;
    std::vector<ContentProblem> problems;
    EXPECT_FALSE(LoadFlowchartFile("/nonexistent/dir/Day1.json", fc, problems));
    ASSERT_EQ(problems.size(), 1u);
    // The prefix is the bare file name, as in the other problems, while the message itself gives
    // the full path.
    EXPECT_EQ(problems[0].ToString(), "Day1.json: cannot read file '/nonexistent/dir/Day1.json'");
    EXPECT_EQ(LoadFlowchartObject("/nonexistent/dir/Day1.json"), nullptr);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "cannot read file"));
    // The object would have been named after the file, so finding none shows that the failed load
    // left no empty object behind.
    EXPECT_EQ(engine::FindGameObject("Day1"), nullptr);
}

// Checks a sound folder first, then adds faulty files beside the sound ones and checks the same
// folder again, so that problems between two files are covered as well as those inside one.
TEST(ContentCheck, ReportsEveryProblemOfTheFolderAndFailsOnAny) {
    nc::test::World world;
    namespace fs = std::filesystem;
    fs::path root = fs::path(world.DataDir()) / "assets";
    fs::create_directories(root / "flowcharts");
    fs::create_directories(root / "localization");
    // Binary mode keeps "\n" as a single byte on every platform. The stream is a temporary, so the
    // file is flushed and closed by the end of the statement, before the checker reads it.
    auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    write(root / "flowcharts" / "a.json", Wrap(R"({"id":1,"type":"Comment"})"));
    write(root / "localization" / "t.csv", "Key,English\nhello,Hello\n");
    ContentCheckResult ok = CheckContent(root.string());
    EXPECT_EQ(ok.flowcharts, 1);
    EXPECT_EQ(ok.termTables, 1);
    EXPECT_TRUE(ok.problems.empty()) << ok.problems[0].ToString();
    EXPECT_EQ(RunContentCheck(root.string()), 0);

    write(root / "flowcharts" / "b.json", Wrap(R"({"id":1,"type":"Nope"})"));
    // Sound in itself: its one problem is that Wrap gives it the same flowchart name as a.json.
    write(root / "flowcharts" / "c.json", Wrap(R"({"id":1,"type":"Comment"})"));
    // One fault per line: an unknown language in the header, a key that t.csv already has, and a
    // quote that is never closed.
    write(root / "localization" / "u.csv", "Key,English,Klingon\nhello,Hi,x\n\"open,x\n");
    write(root / "localization" / "v.csv", "Key,English\nbye,Bye\nbye,Again\n,empty\nx,y,z\n");
    ContentCheckResult bad = CheckContent(root.string());
    std::vector<std::string> lines;
    for (const auto& p : bad.problems) lines.push_back(p.ToString());
    // Compares the whole list, so a missing, extra or reordered message fails. Term tables come
    // before flowcharts, and files follow in name order. b.json shares the name "Day9" too, but
    // its unknown command is all that is told of it.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "u.csv: unknown language column \"Klingon\" is ignored (line 1)",
                         "u.csv: key 'hello' is also in t.csv line 2 (line 2)",
                         "u.csv: a quoted cell is not closed; the row is skipped (line 3)",
                         "v.csv: duplicate key 'bye', first on line 2 (line 3)",
                         "v.csv: the row has no key; the row is skipped (line 4)",
                         "v.csv: the row has 3 cells, the header 2; the row is skipped (line 5)",
                         "b.json: block 'Main', command 0 (id 1): unknown command 'Nope' (line 2)",
                         "c.json: flowchart name 'Day9' is also used by a.json line 1 (line 1)",
                     }));
    // The result is 1 for all eight problems together: it says that the check failed and is not a
    // count.
    EXPECT_EQ(RunContentCheck(root.string()), 1);
}

TEST(ContentCheck, TheShippedContentIsClean) {
    nc::test::World world;
    ContentCheckResult r = CheckContent();
    // Without a lower bound the test would also pass on an empty or wrongly located folder, which
    // has no problems to report.
    EXPECT_GE(r.flowcharts, 2);
    // Warnings are let through. ADD_FAILURE does not stop the test, so one run lists all the
    // errors.
    for (const auto& p : r.problems)
        if (!p.warning) ADD_FAILURE() << p.ToString();
}

}  // namespace

namespace {

// Each kind of content fault the checker looks for, in an otherwise sound folder: one message
// naming the file and the line.
TEST(ContentCheck, EachBlindSpotIsReportedWithFileAndLine) {
    nc::test::World world;
    namespace fs = std::filesystem;
    // Makes the parent folders as well, because the loop below deletes the whole case folder
    // before writing.
    auto write = [](const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    };
    auto story = [](const std::string& command, const std::string& extraBlock = "") {
        return "{\"name\": \"F\",\n \"blocks\": [{\"name\": \"Main\", \"commands\": [\n  " + command + "\n ]}" + extraBlock +
               "]}";
    };
    // The game's cast speaks: Odalys's line ids end in "odalys".
    const std::string rowan = R"({"id": 1, "type": "Say", "character": "Odalys", "text": "Hi"})";
    struct Case {
        std::string file;  // under the assets folder
        std::string text;
        std::string expected;
        bool warning = false;
        std::string table = "Key,English\nSAY.F.1.odalys,Hi\n";
    } cases[] = {
        {"data/bad.json", "{\"days\": {\n  \"Day1\": {,}\n}}", "bad.json: not valid JSON (line 2, column 12): Missing a name for object member."},
        {"flowcharts/f.json", story(R"({"id": 1, "type": "Say", "text": "Hi"})"),
         "f.json: block 'Main', command 0 (id 1, Say): warning: the line has no term 'SAY.F.1.' in the term tables; its own "
         "text is shown in every language (line 3)",
         true, "Key,English\nSAY.F.2.odalys,Hi\n"},
        {"flowcharts/f.json", story(R"({"id": 1, "type": "Say", "character": "Ghost", "text": "Boo"})"),
         "f.json: block 'Main', command 0 (id 1, Say): warning: speaker 'Ghost' is no known character; the line plays as "
         "narration (line 3)",
         true},
        {"flowcharts/f.json", story(R"({"id": 1, "type": "Say", "character": "Odalis", "text": "Hi"})"),
         "f.json: block 'Main', command 0 (id 1, Say): warning: speaker 'Odalis' is no known character; the line plays as "
         "narration; did you mean \"Odalys\"? (line 3)",
         true},
        {"flowcharts/f.json", story(R"({"id": 1, "type": "Say", "character": "Barista", "text": "Hi"})"),
         "f.json: block 'Main', command 0 (id 1, Say): warning: the speaker changed: the term is 'SAY.F.1.odalys' (t.csv "
         "line 2) but the line now needs 'SAY.F.1.barista', so its translations are lost (rename the term) (line 3)",
         true},
        {"flowcharts/f.json", story(R"({"id": 1, "type": "Say", "character": "Odalys", "text": "{b}Hi"})"),
         "f.json: block 'Main', command 0 (id 1, Say): '{b}' is never closed in text (line 3)"},
        {"flowcharts/f.json", story(rowan),
         "f.json: block 'Main', command 0 (id 1, Say): '{/i}' closes no open tag in the English text of term "
         "'SAY.F.1.odalys' (t.csv line 3) (line 3)",
         false, "Key,English\n\nSAY.F.1.odalys,Hi{/i}\n"},
        {"flowcharts/f.json", story(rowan, ",\n {\"name\": \"Lost\", \"commands\": []}"),
         "f.json: block 'Lost': warning: no command calls this block and it is no entry (mark it \"entry\": true if the "
         "game starts it) (line 5)",
         true},
        {"localization/u.csv", "Key,English\nok,Fine\nbad,\"open,x\n", "u.csv: a quoted cell is not closed; the row is skipped (line 3)"},
    };
    for (const auto& c : cases) {
        const fs::path root = fs::path(world.DataDir()) / "case";
        // Clears what the case before left, such as a bad.json or u.csv, which would otherwise add
        // its own message to this one.
        fs::remove_all(root);
        write(root / "narrative" / "speakers.json", R"({"speakers": {"Rowan": "rowan", "Barista": "barista"}})");
        write(root / "localization" / "t.csv", c.table);
        write(root / "flowcharts" / "f.json", story(rowan));
        // Written last on purpose: a case for flowcharts/f.json replaces the sound flowchart,
        // while one for another path adds a file beside it.
        write(root / c.file, c.text);
        ContentCheckResult r = CheckContent(root.string());
        std::vector<std::string> lines;
        for (const auto& p : r.problems) lines.push_back(p.ToString());
        // A list of exactly one message, so the rest of the folder must pass without even a
        // warning.
        EXPECT_EQ(lines, std::vector<std::string>{c.expected}) << c.file << ": " << c.text;
        // Warnings are in the problem list but not in the error count, and they leave the result
        // of the check at 0.
        EXPECT_EQ(r.Errors(), c.warning ? 0u : 1u) << c.expected;
        EXPECT_EQ(RunContentCheck(root.string()), c.warning ? 0 : 1) << c.expected;
    }
}

}  // namespace

}  // namespace loader_test
