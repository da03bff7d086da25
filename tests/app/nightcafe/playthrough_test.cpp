// The game played end to end by key and pad presses and clicks alone: each script under
// assets/input runs in the real binary, headless, in a fresh data folder, and its transcript must
// match the committed one. NIGHTCAFE_UPDATE_TRANSCRIPTS=1 writes the transcripts instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/World.h"

namespace {

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::string TailOfFile(const std::string& path, size_t n) {
    auto lines = Lines(path);
    std::string out;
    for (size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

// The first difference with a few lines around it: "-" as committed, "+" as played.
std::string Diff(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    if (i == want.size() && i == got.size()) return "";
    std::ostringstream out;
    out << "first difference at line " << i + 1 << " (committed " << want.size() << " lines, played " << got.size()
        << ")\n";
    for (size_t k = i > 3 ? i - 3 : 0; k < i; ++k) out << "  " << want[k] << "\n";
    for (size_t k = i; k < std::min(want.size(), i + 6); ++k) out << "- " << want[k] << "\n";
    for (size_t k = i; k < std::min(got.size(), i + 6); ++k) out << "+ " << got[k] << "\n";
    return out.str();
}

class PlayThrough : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayThrough, MatchesItsTranscript) {
    nc::test::World world;
    const std::string name = GetParam();
    const std::string root = std::string(NIGHTCAFE_ASSETS_DIR) + "/..";
    const std::string played = world.DataDir() + "/" + name + ".txt", log = world.DataDir() + "/run.log";
    // Far more frames than either script needs: a run that hangs ends with the line it was at.
    const std::string cmd = std::string(NIGHTCAFE_BINARY) + " --headless --frames 100000 --data-dir " + world.DataDir() +
                            "/data --input " + root + "/assets/input/" + name + ".input --transcript " + played +
                            " > " + log + " 2>&1";
    const int rc = std::system(cmd.c_str());
    const std::string committed = root + "/tests/app/nightcafe/transcripts/" + name + ".txt";
    if (std::getenv("NIGHTCAFE_UPDATE_TRANSCRIPTS")) {
        std::ofstream(committed) << std::ifstream(played).rdbuf();
    }
    EXPECT_EQ(rc, 0) << cmd << "\n" << TailOfFile(log, 30);
    // A refused script command or any other error of the run is a fault, whatever the transcript.
    std::string errors;
    for (const auto& l : Lines(log))
        if (l.rfind("error: ", 0) == 0) errors += l + "\n";
    EXPECT_TRUE(errors.empty()) << errors;
    const auto got = Lines(played);
    ASSERT_FALSE(got.empty()) << "no transcript was written\n" << TailOfFile(log, 30);
    const auto want = Lines(committed);
    ASSERT_FALSE(want.empty()) << "no transcript " << committed << " (NIGHTCAFE_UPDATE_TRANSCRIPTS=1 writes it)";
    const std::string diff = Diff(want, got);
    EXPECT_TRUE(diff.empty()) << name << ": the play-through differs from " << committed << "\n" << diff;
}

// A player asking for frame statistics gets the run's and each scene's at exit.
TEST(PlayThroughStats, FrameStatsAtExitByScene) {
    nc::test::World world;
    const std::string log = world.DataDir() + "/run.log";
    const std::string cmd = std::string(NIGHTCAFE_BINARY) + " --headless --frame-stats --frames 400 --data-dir " +
                            world.DataDir() + "/data > " + log + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << TailOfFile(log, 30);
    std::string out;
    for (const auto& l : Lines(log)) out += l + "\n";
    EXPECT_NE(out.find("frame stats: "), std::string::npos) << out;
    for (const char* scene : {"InitScene", "MainMenuScene"})
        EXPECT_NE(out.find("  " + std::string(scene) + ": "), std::string::npos) << scene << "\n" << out;
    EXPECT_NE(out.find("99th percentile"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayThrough,
                         ::testing::Values("story", "endless", "keyboard", "badending", "profiles", "chatlog",
                                           "endless_timeup_phone", "endless_endrun_no", "endless_question_phone",
                                           "endless_latte_phone", "mouse", "menus", "newspaper"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
