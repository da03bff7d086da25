// A writer's round trip with the shipped binary alone (no C++, no rebuild): a new scene with a
// line, an affection raise, a drink order and a custom branch is written into a copy of the
// assets' day 1 script, compiled, checked, and played headless by pad; then lines are added and
// deleted, and every other line keeps its id.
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

std::string Read(const std::string& path) { return engine::platform::ReadAllText(path).value_or(""); }

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The script's tagged lines: text -> id.
std::map<std::string, int> Tags(const std::string& script) {
    std::map<std::string, int> out;
    static const std::regex tag(R"(^\s*(.*?) #(\d+)$)");
    for (const auto& l : Lines(script)) {
        std::smatch m;
        if (std::regex_match(l, m, tag)) out[m[1]] = std::stoi(m[2]);
    }
    return out;
}

std::set<std::string> RowSet(const std::string& csv) {
    auto lines = Lines(csv);
    return {lines.begin(), lines.end()};
}

std::string InsertAfter(std::string text, const std::string& anchor, const std::string& what) {
    size_t at = text.find(anchor);
    EXPECT_NE(at, std::string::npos) << anchor;
    if (at != std::string::npos) text.insert(at + anchor.size(), what);
    return text;
}

// The new scene, right after the night's first line: a stranger, her order, its four outcomes
// and the custom branch they all go on to, whose two blocks lead back to the rest of the chapter.
const char* kScene = R"("A stranger shakes the rain off at the door."
show Kessa MiddleRight [{name=kessa-look_front_idle, loop=true}]
Kessa: Is this the cafe everyone talks about?
affection Kessa 2 "A kind welcome"
Kessa: Something strong, please. No milk.
brew Brew2-1

== SpecificOrder2-1
cutin
Kessa: Exactly right. How did you know?
hide Kessa
branch CustomBranch11-Odalys

== CorrectOrder2-1
cutin
Kessa: That will keep me awake all night.
hide Kessa
branch CustomBranch11-Odalys

== NotSoCorrectOrder2-1
cutin
Kessa: Not what I meant, but thank you.
hide Kessa
branch CustomBranch11-Odalys

== WrongOrder2-1
cutin
Kessa: I said no milk.
hide Kessa
branch CustomBranch11-Odalys

== Chapter11-3a-Espresso
"Kessa remembers an espresso from another night."
call Chapter1-Rest

== Chapter11-3b-Wrong
"Kessa takes her cup to the window seat."
call Chapter1-Rest

== Chapter1-Rest
)";

// A new game by pad to day 1; the stranger's order answered with an espresso; on to the next
// order of the night.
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
    std::string Story() { return Read(assets + "/story/Day1.story"); }
    std::string Narrative() { return Read(assets + "/localization/narrative.csv"); }
};

}  // namespace

TEST_F(WriterRoundTrip, NewSceneCompilesChecksCleanAndPlaysThenIdsStayPut) {
    const std::string shipped = Story(), shippedTerms = Narrative();
    const std::string day2 = Read(assets + "/flowcharts/Day2.json");
    Write(assets + "/story/Day1.story",
          InsertAfter(shipped, "\"Night 1. The cafe opens at midnight.\" #3\n", kScene));

    ASSERT_EQ(Run("--compile-story " + assets), 0) << Read(log);
    ASSERT_EQ(Run("--check-content " + assets), 0) << Read(log);
    EXPECT_NE(Read(log).find(", 0 problems"), std::string::npos) << Read(log);

    // Every shipped line kept its id; the scene's commands took the next ones, in order.
    const auto before = Tags(shipped), compiled = Tags(Story());
    for (const auto& [line, id] : before) EXPECT_EQ(compiled.at(line), id) << line;
    EXPECT_EQ(compiled.at("\"A stranger shakes the rain off at the door.\""), 119);
    EXPECT_EQ(compiled.at("Kessa: Is this the cafe everyone talks about?"), 121);
    EXPECT_EQ(compiled.at("affection Kessa 2 \"A kind welcome\""), 122);
    EXPECT_EQ(compiled.at("brew Brew2-1"), 124);
    EXPECT_NE(Story().find("last id 144\n"), std::string::npos);
    EXPECT_EQ(Read(assets + "/flowcharts/Day2.json"), day2);  // other nights untouched

    // Played by pad: the scene's lines, the order, the affection raised by 2 (Kessa starts at 5;
    // an espresso is a not-so-correct answer worth 0), the branch's fallback, then the night as it was.
    const std::string transcript = world.DataDir() + "/play.txt";
    Write(world.DataDir() + "/scene.input", kInput);
    ASSERT_EQ(Run("--headless --frames 100000 --data-dir " + world.DataDir() + "/data --input " + world.DataDir() +
                  "/scene.input --transcript " + transcript),
              0)
        << Read(log);
    std::string errors;
    for (const auto& l : Lines(Read(log)))
        if (l.rfind("error: ", 0) == 0) errors += l + "\n";
    EXPECT_TRUE(errors.empty()) << errors;
    const auto played = Lines(Read(transcript));
    const std::vector<std::string> want = {
        "say -: Night 1. The cafe opens at midnight.",
        "say -: A stranger shakes the rain off at the door.",
        "say Kessa: Is this the cafe everyone talks about?",
        "say Kessa: Something strong, please. No milk.",
        "order Brew2-1 from Kessa",
        "brewed coffee,coffee,coffee | Espresso | warmth 6 coolness 0 sweetness 0 bitterness 9",
        "judged NotSoCorrectOrder2-1 | Kessa affection 7 | barista points 2",
        "say Kessa: Not what I meant, but thank you.",
        "block Day1/Chapter11-3b-Wrong",
        "say -: Kessa takes her cup to the window seat.",
        "say -: Odalys comes in out of the night.",
        "order Brew1-1 from Odalys",
    };
    auto at = played.begin();
    for (const auto& w : want) {
        at = std::find(at, played.end(), w);
        ASSERT_NE(at, played.end()) << "not played (in this order): " << w << "\n" << Read(transcript);
    }

    // Delete a line and add two: every other line keeps its id, the deleted id is not given again.
    std::string edited = Story();
    const std::string gone = "Kessa: Is this the cafe everyone talks about? #121\n";
    edited.erase(edited.find(gone), gone.size());
    edited = InsertAfter(edited, "Kessa: Something strong, please. No milk. #123\n",
                         "Kessa: And quick, the tram won't wait.\n");
    edited = InsertAfter(edited, "== Chapter11-3b-Wrong\n", "\"The rain gets heavier.\"\n");
    Write(assets + "/story/Day1.story", edited);
    const std::string termsBefore = Narrative();
    ASSERT_EQ(Run("--compile-story " + assets), 0) << Read(log);
    auto again = Tags(Story());
    for (const auto& [line, id] : compiled) {
        if (id != 121) {
            EXPECT_EQ(again.at(line), id) << line;
        }
    }
    EXPECT_EQ(again.count("Kessa: Is this the cafe everyone talks about?"), 0u);
    EXPECT_EQ(again.at("Kessa: And quick, the tram won't wait."), 145);
    EXPECT_EQ(again.at("\"The rain gets heavier.\""), 146);
    // The term table: the deleted line's row gone, the new ones in, every other row as it was.
    auto rowsBefore = RowSet(termsBefore), rowsAfter = RowSet(Narrative());
    rowsBefore.erase("SAY.Day1.121.kessa,\"Is this the cafe everyone talks about?\"");
    rowsAfter.erase("SAY.Day1.145.kessa,\"And quick, the tram won't wait.\"");
    rowsAfter.erase("SAY.Day1.146.,\"The rain gets heavier.\"");
    EXPECT_EQ(rowsAfter, rowsBefore);
    for (const auto& row : RowSet(shippedTerms)) EXPECT_TRUE(RowSet(Narrative()).count(row)) << row;
    // Compiling the unchanged tree again writes nothing.
    ASSERT_EQ(Run("--compile-story " + assets), 0) << Read(log);
    EXPECT_NE(Read(log).find("0 files written"), std::string::npos) << Read(log);
}
