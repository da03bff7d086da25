// A writer's round trip with the shipped binary alone (no C++, no rebuild): in a copy of the
// assets, a new drink order and custom branch go into a data file and a new scene using them (a
// line, an affection raise, the order, the branch) into day 1's script; it is compiled, checked
// and played headless by pad; then lines are added and deleted, and every other line keeps its id.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "tests/support/World.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFileText(const std::string& path) { return engine::platform::ReadAllText(path).value_or(""); }

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The script's tagged lines: text -> id.
std::map<std::string, int> Tags(const std::string& script) {
    std::map<std::string, int> out;
    static const std::regex tag(R"(^\s*(.*?) #(\d+)$)");
    for (const auto& l : LinesOf(script)) {
        std::smatch m;
        if (std::regex_match(l, m, tag)) out[m[1]] = std::stoi(m[2]);
    }
    return out;
}

std::set<std::string> RowSet(const std::string& csv) {
    auto lines = LinesOf(csv);
    return {lines.begin(), lines.end()};
}

std::string InsertAfter(std::string text, const std::string& anchor, const std::string& what) {
    size_t at = text.find(anchor);
    EXPECT_NE(at, std::string::npos) << anchor;
    if (at != std::string::npos) text.insert(at + anchor.size(), what);
    return text;
}

// The new order and custom branch: a data file of the writer's own beside the shipped ones.
// An espresso is the order's perfect answer; the branch then asks whether that is what was served.
const char* kData = R"({
    "brewEvents": {
        "Brew1-9": {
            "targetCharacterBrew": "Kessa",
            "branchingRules": [
                {"targetBlock": "SpecificOrder1-9", "targetCharacter": "Kessa", "affectionPoints": 3, "rules": [
                    {"specific_drink": "Espresso"}
                ]},
                {"targetBlock": "WrongOrder1-9", "targetCharacter": "Kessa", "affectionPoints": -1}
            ]
        }
    },
    "customBranches": {
        "CustomBranch1-Stranger": {"branchingRules": [
            {"targetBlock": "Chapter1-StrangerStays", "rules": [
                {"drink": {"brewId": "Brew1-9", "rules": [{"specific_drink": "Espresso"}]}}
            ]},
            {"targetBlock": "Chapter1-StrangerLeaves", "rules": ["no_rule"]}
        ]}
    }
}
)";

// The new scene, right after the night's first line: a stranger, her order, its two outcomes and
// the custom branch they both go on to, whose two blocks lead back to the rest of the chapter.
const char* kScene = R"("A stranger shakes the rain off at the door."
show Kessa MiddleRight [{name=kessa-look_front_idle, loop=true}]
Kessa: Is this the cafe everyone talks about?
affection Kessa 2 "A kind welcome"
Kessa: Something strong, please. Black as the night.
brew Brew1-9

== SpecificOrder1-9
cutin
Kessa: Exactly right. How did you know?
hide Kessa
branch CustomBranch1-Stranger

== WrongOrder1-9
cutin
Kessa: That is not what I asked for.
hide Kessa
branch CustomBranch1-Stranger

== Chapter1-StrangerStays
"Kessa takes her cup to the window seat and stays."
call Chapter1-Rest

== Chapter1-StrangerLeaves
"Kessa leaves the cup half full and goes out into the rain."
call Chapter1-Rest

== Chapter1-Rest
)";

// A new game by pad to day 1; the stranger's order answered with an espresso (coffee three
// times); on to the next order of the night.
const char* kInput = R"(8.0 attach pad Xbox
+0.2 wait for state PRESS_ANY_KEY
+0.5 press pad A until state SELECT_PROFILE
+0.5 press pad A until state INPUT_NAME
+0.5 press Backspace
+0.1 press Backspace
+0.1 press Backspace
+0.1 press Backspace
+0.1 press Backspace
+0.1 press Backspace
+0.1 press Backspace
+0.5 type Mia
+0.5 press pad LB
+0.5 press pad Start until state POP_UP_CONFIRMATION
+0.5 press pad A until state MAIN_MENU
+0.5 press pad A until scene OpeningCutScene
+1 press pad A until scene DailyCutScene
+1 press pad A until scene InGameScene
+0 wait for state IN_DIALOGUE
+1 press pad A until state BREWING
+1 press pad Right
+0.5 press pad A
+0.5 press pad A
+0.5 press pad A
+0.5 press pad A
+0 wait for state VIEWING_GLASS
+0.5 press pad A
+1 press pad A until state BREWING
+0.5 stop
)";

struct WriterRoundTrip : ::testing::Test {
    nc::test::World world;
    std::string assets = world.DataDir() + "/assets";
    std::string log = world.DataDir() + "/run.log";

    void SetUp() override { fs::copy(NIGHTCAFE_ASSETS_DIR, assets, fs::copy_options::recursive); }
    // The game binary over the copied assets; its exit code.
    int Run(const std::string& args) {
        const std::string cmd = "NIGHTCAFE_ASSETS_DIR=" + assets + " " + std::string(NIGHTCAFE_BINARY) + " " + args +
                                " > " + log + " 2>&1";
        return std::system(cmd.c_str());
    }
    std::string Story() { return ReadFileText(assets + "/story/Day1.story"); }
    std::string Narrative() { return ReadFileText(assets + "/localization/narrative.csv"); }
};

}  // namespace

TEST_F(WriterRoundTrip, NewSceneCompilesChecksCleanAndPlaysThenIdsStayPut) {
    const std::string shipped = Story(), shippedTerms = Narrative();
    const std::string day2 = ReadFileText(assets + "/flowcharts/Day2.json");
    Write(assets + "/story/Day1.story",
          InsertAfter(shipped, "\"Night 1. The cafe opens at midnight.\" #3\n", kScene));
    Write(assets + "/data/stranger.json", kData);

    // The compile checks the order's and the branch's names against the folder it is given.
    ASSERT_EQ(std::system((std::string(NIGHTCAFE_BINARY) + " --compile-story " + assets + " > " + log + " 2>&1").c_str()),
              0)
        << ReadFileText(log);
    ASSERT_EQ(Run("--check-content"), 0) << ReadFileText(log);
    EXPECT_NE(ReadFileText(log).find(", 0 problems"), std::string::npos) << ReadFileText(log);

    // Every shipped line kept its id; the scene's commands took the next ones, in order.
    const auto before = Tags(shipped), compiled = Tags(Story());
    for (const auto& [line, id] : before) EXPECT_EQ(compiled.at(line), id) << line;
    EXPECT_EQ(compiled.at("\"A stranger shakes the rain off at the door.\""), 119);
    EXPECT_EQ(compiled.at("Kessa: Is this the cafe everyone talks about?"), 121);
    EXPECT_EQ(compiled.at("affection Kessa 2 \"A kind welcome\""), 122);
    EXPECT_EQ(compiled.at("brew Brew1-9"), 124);
    EXPECT_EQ(compiled.at("\"Kessa leaves the cup half full and goes out into the rain.\""), 135);
    EXPECT_NE(Story().find("last id 136\n"), std::string::npos);
    EXPECT_EQ(ReadFileText(assets + "/flowcharts/Day2.json"), day2);  // other nights untouched

    // Played by pad: the scene's lines, the order, Kessa's affection (5 to start, raised by 2, and
    // 3 for the perfect answer), the branch that saw the espresso, then the night as it was.
    const std::string transcript = world.DataDir() + "/play.txt";
    Write(world.DataDir() + "/scene.input", kInput);
    ASSERT_EQ(Run("--headless --frames 100000 --data-dir " + world.DataDir() + "/data --input " + world.DataDir() +
                  "/scene.input --transcript " + transcript),
              0)
        << ReadFileText(log);
    std::string errors;
    for (const auto& l : LinesOf(ReadFileText(log)))
        if (l.rfind("error: ", 0) == 0) errors += l + "\n";
    EXPECT_TRUE(errors.empty()) << errors;
    const auto played = LinesOf(ReadFileText(transcript));
    const std::vector<std::string> want = {
        "say -: Night 1. The cafe opens at midnight.",
        "say -: A stranger shakes the rain off at the door.",
        "say Kessa: Is this the cafe everyone talks about?",
        "say Kessa: Something strong, please. Black as the night.",
        "order Brew1-9 from Kessa",
        "brewed coffee,coffee,coffee | Espresso | warmth 6 coolness 0 sweetness 0 bitterness 9",
        "judged SpecificOrder1-9 | Kessa affection 10 | barista points 5",
        "say Kessa: Exactly right. How did you know?",
        "block Day1/Chapter1-StrangerStays",
        "say -: Kessa takes her cup to the window seat and stays.",
        "say -: Odalys comes in out of the night.",
        "order Brew1-1 from Odalys",
    };
    auto at = played.begin();
    for (const auto& w : want) {
        at = std::find(at, played.end(), w);
        ASSERT_NE(at, played.end()) << "not played (in this order): " << w << "\n" << ReadFileText(transcript);
    }

    // Delete a line and add two: every other line keeps its id, the deleted id is not given again.
    std::string edited = Story();
    const std::string gone = "Kessa: Is this the cafe everyone talks about? #121\n";
    edited.erase(edited.find(gone), gone.size());
    edited = InsertAfter(edited, "Kessa: Something strong, please. Black as the night. #123\n",
                         "Kessa: And quick, the tram won't wait.\n");
    edited = InsertAfter(edited, "== Chapter1-StrangerLeaves\n", "\"The rain gets heavier.\"\n");
    Write(assets + "/story/Day1.story", edited);
    const std::string termsBefore = Narrative();
    ASSERT_EQ(Run("--compile-story " + assets), 0) << ReadFileText(log);
    auto again = Tags(Story());
    for (const auto& [line, id] : compiled) {
        if (id != 121) {
            EXPECT_EQ(again.at(line), id) << line;
        }
    }
    EXPECT_EQ(again.count("Kessa: Is this the cafe everyone talks about?"), 0u);
    EXPECT_EQ(again.at("Kessa: And quick, the tram won't wait."), 137);
    EXPECT_EQ(again.at("\"The rain gets heavier.\""), 138);
    // The term table: the deleted line's row gone, the new ones in, every other row as it was.
    auto rowsBefore = RowSet(termsBefore), rowsAfter = RowSet(Narrative());
    rowsBefore.erase("SAY.Day1.121.kessa,\"Is this the cafe everyone talks about?\"");
    rowsAfter.erase("SAY.Day1.137.kessa,\"And quick, the tram won't wait.\"");
    rowsAfter.erase("SAY.Day1.138.,\"The rain gets heavier.\"");
    EXPECT_EQ(rowsAfter, rowsBefore);
    for (const auto& row : RowSet(shippedTerms)) EXPECT_TRUE(RowSet(Narrative()).count(row)) << row;
    // Compiling the unchanged tree again writes nothing.
    ASSERT_EQ(Run("--compile-story " + assets), 0) << ReadFileText(log);
    EXPECT_NE(ReadFileText(log).find("0 files written"), std::string::npos) << ReadFileText(log);
}
