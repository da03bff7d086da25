// Story scripts: the shipped scripts compile to exactly the shipped flowcharts and term table, and
// a line keeps its id whatever is added, moved or deleted around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/StoryScript.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRead.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace story_script_test {
using namespace engine::narrative;
namespace fs = std::filesystem;

namespace {

std::string Problems(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.ToString() + "\n";
    return out;
}

// Each line's text -> its id tag, as the compiled script reads.
std::map<std::string, int> IdsByLine(const std::string& source) {
    std::map<std::string, int> ids;
    static const std::regex tag(R"(^\s*(.*?) #(\d+)\s*$)");
    std::istringstream in(source);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_match(l, m, tag)) ids[m[1]] = std::stoi(m[2]);
    }
    return ids;
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

const char* kScript =
    "flowchart Test\n"
    "variable barista_name string \"\"\n"
    "\n"
    "== Start entry \"Where the night begins.\"\n"
    "\"The cafe opens.\"\n"
    "Corrin: Evening, {$barista_name}.\n"
    "Mirel: A tea, please.\n"
    "call Later\n"
    "\n"
    "== Later\n"
    "\"Closing time.\"\n";

}  // namespace

// The converted story: compiling every script changes no file of the shipped tree, and every
// shipped flowchart has its script.
TEST(StoryScript, ShippedScriptsCompileToTheShippedFlowchartsAndTerms) {
    const StoryBuild build = BuildStory(NIGHTCAFE_ASSETS_DIR, false);
    EXPECT_EQ(build.Errors(), 0u) << Problems(build.problems);
    EXPECT_EQ(build.scripts, 15);
    std::string changed;
    for (const auto& f : build.changedFiles) changed += f + "\n";
    EXPECT_TRUE(build.changedFiles.empty()) << "out of date with their story scripts (run make story):\n" << changed;
    for (const auto& e : fs::directory_iterator(fs::path(NIGHTCAFE_ASSETS_DIR) / "flowcharts"))
        EXPECT_TRUE(fs::exists(fs::path(NIGHTCAFE_ASSETS_DIR) / "story" / (e.path().stem().string() + ".story")))
            << e.path().filename() << " has no story script";
}

TEST(StoryScript, FirstCompileGivesIdsAndWritesThemBack) {
    StoryCompile c = CompileStoryScript(kScript, "Test.story");
    ASSERT_TRUE(c.ok()) << Problems(c.problems);
    auto ids = IdsByLine(c.source);
    EXPECT_EQ(ids["\"The cafe opens.\""], 1);
    EXPECT_EQ(ids["Corrin: Evening, {$barista_name}."], 2);
    EXPECT_EQ(ids["call Later"], 4);
    EXPECT_EQ(ids["\"Closing time.\""], 5);
    EXPECT_NE(c.source.find("last id 5\n\n== Start"), std::string::npos) << c.source;
    ASSERT_EQ(c.terms.size(), 4u);
    EXPECT_EQ(c.terms[1].key, "SAY.Test.2.corrin");
    EXPECT_EQ(c.terms[1].english, "Evening, {$barista_name}.");
    EXPECT_EQ(c.terms[0].key, "SAY.Test.1.");
    EXPECT_NE(c.json.find("\"entry\": true"), std::string::npos);
    // A speaker named in speakers.json takes the id given there, as the game's lines do.
    EXPECT_EQ(CompileStoryScript("flowchart T\n== A\nKai: Hi.\n", "T.story", {{"Kai", "barista"}}).terms.at(0).key,
              "SAY.T.1.barista");
    // Compiling the written script again changes nothing.
    StoryCompile again = CompileStoryScript(c.source, "Test.story");
    EXPECT_EQ(again.source, c.source);
    EXPECT_EQ(again.json, c.json);
}

// Whatever is added, moved or deleted, every other line keeps its id and a deleted id is never
// given again.
TEST(StoryScript, IdsSurviveAddingMovingAndDeletingLines) {
    const std::string first = CompileStoryScript(kScript, "Test.story").source;
    const auto before = IdsByLine(first);
    std::string edited = first;
    // Delete the last id given (5), move Mirel's line up, add two lines.
    edited = Replace(edited, "\"Closing time.\" #5\n", "");
    const std::string mirel = "Mirel: A tea, please. #3\n";
    edited = Replace(edited, mirel, "");
    edited = Replace(edited, "\"The cafe opens.\" #1\n", mirel + "\"The cafe opens.\" #1\nKessa: Me too.\n");
    edited = Replace(edited, "== Later\n", "== Later\n\"The rain stops.\"\n");
    StoryCompile c = CompileStoryScript(edited, "Test.story");
    ASSERT_TRUE(c.ok()) << Problems(c.problems);
    const auto after = IdsByLine(c.source);
    for (const auto& [line, id] : before) {
        if (line != "\"Closing time.\"") {
            EXPECT_EQ(after.at(line), id) << line;
        }
    }
    EXPECT_EQ(after.at("Kessa: Me too."), 6);  // not 5: that one was given to a deleted line
    EXPECT_EQ(after.at("\"The rain stops.\""), 7);
    EXPECT_NE(c.source.find("last id 7\n"), std::string::npos);
    // Deleting the newest line still never gives its id again.
    StoryCompile next = CompileStoryScript(Replace(Replace(c.source, "\"The rain stops.\" #7\n", ""), "== Later\n",
                                                   "== Later\n\"Later still.\"\n"),
                                           "Test.story");
    EXPECT_EQ(IdsByLine(next.source).at("\"Later still.\""), 8);
}

TEST(StoryScript, MistakesAreToldAtTheirLineAndNothingIsGiven) {
    struct Case {
        const char* name;
        std::string script;
        std::string message;
        int line;
    };
    const std::string head = "flowchart T\nlast id 2\n== A\n";
    const std::vector<Case> cases = {
        {"typed id", head + "\"one\" #1\n\"two\" #9\n", "id #9 was never given out (last id 2)", 5},
        {"copied line", head + "\"one\" #1\n\"one\" #1\n", "id #1 is also on line 4", 5},
        {"unknown command", head + "brw Brew1-1\n", "unknown command 'brw' (did you mean 'brew'?)", 4},
        {"too many values", head + "call A B\n", "'call' takes at most 1 values by position", 4},
        {"unclosed quote", head + "comment \"a note\n", "a quoted text is not closed", 4},
        {"command before a block", "flowchart T\ncall A\n", "before the first block", 2},
        {"game's loader", head + "call Nowhere\n", "refers to missing block 'Nowhere'", 4},
        {"duplicate block", head + "== A\n", "block 'A' is also on line 3", 4},
    };
    for (const auto& c : cases) {
        StoryCompile out = CompileStoryScript(c.script, "T.story");
        EXPECT_FALSE(out.ok()) << c.name;
        const auto hit = std::find_if(out.problems.begin(), out.problems.end(), [&](const ContentProblem& p) {
            return p.message.find(c.message) != std::string::npos;
        });
        ASSERT_NE(hit, out.problems.end()) << c.name << ":\n" << Problems(out.problems);
        EXPECT_EQ(hit->line, c.line) << c.name;
        EXPECT_EQ(hit->file, "T.story") << c.name;
    }
}

// Short forms put a command's parameters in the form's order; name=value ones follow as written.
TEST(StoryScript, ShortFormsAndNamedParametersMakeTheCommand) {
    const std::string script =
        "flowchart T\n== A\n"
        "show Mirel MiddleLeft [{name=mirel-look_front_idle, loop=true}] waitUntilFinished=true\n"
        "hide Mirel\n"
        "PortraitSpine character=Mirel display=Show\n"
        "wait 0.5\n"
        "Say character=Mirel text=\"Hello, \\\"you\\\".\" waitForClick=false\n"
        "\"Note: the lights go out.\"\n";
    StoryCompile c = CompileStoryScript(script, "T.story");
    ASSERT_TRUE(c.ok()) << Problems(c.problems);
    engine::platform::JsonText doc;
    std::string error;
    ASSERT_TRUE(engine::platform::ParseJson(c.json, doc, error)) << error;
    const auto& cmds = doc.root()["blocks"][0]["commands"];
    std::vector<std::string> keys;
    for (const auto& m : cmds[0].GetObject()) keys.push_back(m.name.GetString());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "type", "character", "display", "toPosition", "animations",
                                              "waitUntilFinished"}));
    EXPECT_STREQ(cmds[0]["animations"][0]["name"].GetString(), "mirel-look_front_idle");
    EXPECT_TRUE(cmds[0]["animations"][0]["loop"].GetBool());
    EXPECT_STREQ(cmds[1]["display"].GetString(), "Hide");
    EXPECT_STREQ(cmds[2]["type"].GetString(), "PortraitSpine");
    EXPECT_EQ(std::string(c.json.substr(c.json.find("\"duration\""), 16)), "\"duration\": 0.5\n");
    EXPECT_STREQ(cmds[4]["text"].GetString(), "Hello, \"you\".");
    EXPECT_EQ(c.terms.at(0).english, "Hello, \"you\".");
    EXPECT_FALSE(cmds[5].HasMember("character"));  // quoted: narration, whatever it holds
    EXPECT_EQ(c.terms.at(1).key, "SAY.T.6.");
}

// Every registered command can be written, each short name meaning one command.
TEST(StoryScript, EveryRegisteredCommandHasItsOwnShortForm) {
    std::map<std::string, std::string> seen;
    const auto names = CommandFactory::Names();
    for (const auto& type : names)
        for (const auto& f : ScriptFormsOf(type)) {
            ASSERT_FALSE(f.shortName.empty()) << type;
            auto [it, fresh] = seen.emplace(f.shortName, type);
            EXPECT_TRUE(fresh) << f.shortName << " is the short form of " << type << " and " << it->second;
            EXPECT_TRUE(std::find(names.begin(), names.end(), f.shortName) == names.end() || f.shortName == type)
                << f.shortName << " is also a command's type";
        }
}

// The term table keeps other columns and rows in place, follows a speaker change, drops deleted
// lines and puts new ones among their flowchart's rows by id.
TEST(StoryScript, TermTableKeepsTranslationsAndOrder) {
    const std::string table =
        "Key,English,German\n"
        "SAY.Other.1.,\"Not ours\",\"Nicht unsers\"\n"
        "SAY.T.1.corrin,\"Old text\",\"Alter Text\"\n"
        "SAY.T.2.,\"Gone\",\"Weg\"\n"
        "SAY.T.4.,\"Four\",\"Vier\"\n";
    StoryCompile c =
        CompileStoryScript("flowchart T\nlast id 4\n== A\nMirel: New text #1\n\"Three\"\n\"Four\" #4\n", "T.story");
    ASSERT_TRUE(c.ok()) << Problems(c.problems);
    EXPECT_EQ(UpdateTermTable(table, {&c}),
              "Key,English,German\n"
              "SAY.Other.1.,\"Not ours\",\"Nicht unsers\"\n"
              "SAY.T.1.mirel,\"New text\",\"Alter Text\"\n"
              "SAY.T.4.,\"Four\",\"Vier\"\n"
              "SAY.T.5.,\"Three\",\n");
}

// The writer's guide lists every command the game registers, by its name and its short form.
TEST(StoryScript, WritersGuideListsEveryRegisteredCommand) {
    const auto guide = engine::platform::ReadAllText(std::string(NIGHTCAFE_ASSETS_DIR) + "/../docs/writing.md");
    ASSERT_TRUE(guide.has_value());
    for (const auto& type : CommandFactory::Names()) {
        if (type.rfind("Test", 0) == 0) continue;  // registered by a test of its own
        EXPECT_NE(guide->find("`" + type + "`"), std::string::npos) << type << " is missing from docs/writing.md";
        for (const auto& f : ScriptFormsOf(type))
            EXPECT_TRUE(guide->find("`" + f.shortName + " ") != std::string::npos ||
                        guide->find("`" + f.shortName + "`") != std::string::npos)
                << "the short form " << f.shortName << " of " << type << " is missing from docs/writing.md";
    }
}

// Odd files: each is compiled or refused with a reason, and what compiles compiles again to
// itself. Line endings and a byte-order mark are kept as the writer's editor wrote them.
TEST(StoryScript, OddFilesAreCompiledOrRefusedWithAReason) {
    struct Case {
        const char* name;
        std::string script;
        bool ok;
        std::string expect;  // in the written source (ok) or a problem's message (refused)
    };
    const std::vector<Case> cases = {
        {"empty", "", false, "the script has no block"},
        {"windows line ends", "flowchart T\r\n== A\r\n\"one\"\r\n", true, "\"one\" #1\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF" "flowchart T\n== A\n\"one\"", true, "\"one\" #1"},
        {"broken UTF-8", "flowchart T\n== A\n\"caf\xC3\"\n", false, "not valid UTF-8"},
        {"unclosed list", "flowchart T\n== A\nintroduce Mirel [0\n", false, "a list is not closed"},
        {"a list closed by a brace", "flowchart T\n== A\nintroduce Mirel [}\n", false, "a bracket that closes nothing"},
        {"deep nesting", "flowchart T\n== A\ncomment " + std::string(200, '[') + "\n", false, "nest too deeply"},
        {"a path for a name", "flowchart ../../x\n== A\n\"one\"\n", false, "may hold only letters"},
        {"a tag past any id", "flowchart T\nlast id 3\n== A\n\"one\" #999999999\n", false, "never given out"},
        {"header after a block", "flowchart T\n== A\nvariable x integer 1\n", false, "unknown command 'variable'"},
        {"named before positional", "flowchart T\n== A\ncall mode=Continue A\n", false, "come before name=value"},
    };
    for (const auto& c : cases) {
        StoryCompile out = CompileStoryScript(c.script, "T.story");
        EXPECT_EQ(out.ok(), c.ok) << c.name << ":\n" << Problems(out.problems);
        if (c.ok) {
            EXPECT_NE(out.source.find(c.expect), std::string::npos) << c.name << ":\n" << out.source;
            StoryCompile again = CompileStoryScript(out.source, "T.story");
            EXPECT_EQ(again.source, out.source) << c.name;
            EXPECT_EQ(again.json, out.json) << c.name;
        } else {
            EXPECT_NE(Problems(out.problems).find(c.expect), std::string::npos) << c.name << ":\n"
                                                                               << Problems(out.problems);
        }
    }
}

// The content check's problems of a compiled flowchart point at the script's line; a script's
// mistake and a flowchart its script has moved on from are told too.
TEST(StoryScript, CheckProblemsPointAtTheScript) {
    const fs::path root = fs::path(::testing::TempDir()) / "story_point";
    fs::remove_all(root);
    fs::create_directories(root / "story");
    fs::create_directories(root / "flowcharts");
    fs::create_directories(root / "localization");
    auto write = [&](const fs::path& p, const std::string& text) { ASSERT_TRUE(engine::platform::WriteAllTextAtomic(p.string(), text)); };
    write(root / "story" / "A.story", "flowchart A\n== Start entry\n\"One.\"\nRowan: Two.\ncall Start\n");
    write(root / "story" / "B.story", "flowchart B\n== Start entry\n\"B.\"\n");
    write(root / "story" / "C.story", "flowchart C\n== Start entry\ncall\n");
    const StoryBuild built = BuildStory(root.string(), true);
    ASSERT_EQ(built.Errors(), 1u) << Problems(built.problems);  // C's mistake: C is not compiled
    write(root / "story" / "B.story", "flowchart B\n== Start entry\n\"B, changed.\"\n");

    ContentProblem said;  // as the check tells a problem of line 2 ("Rowan: Two.", id 2)
    said.file = "A.json";
    said.block = "Start";
    said.commandIndex = 1;
    said.itemId = 2;
    said.line = 17;
    said.message = "speaker 'Rowan' is no known character";
    ContentProblem whole = said;
    whole.itemId = -1;
    whole.block.clear();
    std::vector<ContentProblem> problems = {said, whole};
    PointAtStoryScripts(root.string(), problems);
    ASSERT_EQ(problems.size(), 4u) << Problems(problems);
    EXPECT_EQ(problems[0].file, "A.story");
    EXPECT_EQ(problems[0].line, 6);  // the compile wrote "last id 3" and a blank line above the block
    EXPECT_EQ(problems[1].file, "A.json");  // the file as a whole stays the flowchart's
    const std::string told = Problems(problems);
    EXPECT_NE(told.find("C.story: block 'Start': missing parameter 'block'"), std::string::npos) << told;
    EXPECT_NE(told.find("B.json: warning: out of date with its script B.story"), std::string::npos) << told;
    fs::remove_all(root);
}

}  // namespace story_script_test
