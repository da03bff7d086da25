// A writer's test run: `nightcafe --day N` and `--block DayN/Block` start a new game at that day
// from a fresh profile, played by the real game binary; a screenshot is written whatever the
// input script does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/RenderBackend.h"
#include "tests/support/World.h"

namespace {

// A file that cannot be opened reads as an empty string, so a missing transcript shows up as a
// failed search in the test.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The status is what std::system returned, not necessarily the plain exit code, so tests compare
// it with zero only. The out text holds both standard output and standard error.
struct GameRun {
    int status = 0;
    std::string out, transcript;
};

// The game with `args` and an input script, its player's own data folder named by the
// environment (which --day must leave alone).
GameRun Play(const nc::test::World& world, const std::string& name, const std::string& args, const std::string& script) {
    // A folder per run name keeps the script, log and transcript of several runs in one test
    // apart.
    const std::string dir = world.DataDir() + "/" + name;
    std::filesystem::create_directories(dir + "/player");
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the game starts.
    std::ofstream(dir + "/play.input") << script;
    // The leading assignment sets the variable for this one command. The shell splits args at
    // spaces, which lets one string carry several options.
    const std::string cmd = "NIGHTCAFE_DATA_DIR=" + dir + "/player " + NIGHTCAFE_BINARY + " --headless --frames 100000 " +
                            args + " --input " + dir + "/play.input --transcript " + dir + "/run.txt > " + dir +
                            "/out.log 2>&1";
    GameRun r;
    // Blocks until the game has exited, so the log and transcript are complete when read.
    r.status = std::system(cmd.c_str());
    r.out = ReadAll(dir + "/out.log");
    r.transcript = ReadAll(dir + "/run.txt");
    // Checked in each run, refused ones included; a failure is reported but the results still go
    // back to the caller.
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/player")) << "the player's data folder was written";
    return r;
}

TEST(DayStart, ADayStartsAtItsNewspaperFromAFreshProfile) {
    nc::test::World world;
    const GameRun r = Play(world, "day3", "--day 3",
                       "0 attach pad Xbox\n"
                       "+0.2 wait for state READING_NEWSPAPER\n"
                       "+0.5 press pad A until state IN_DIALOGUE\n"
                       "+2 press pad A\n+1 press pad A\n+1 press pad A\n+1 stop\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("day 3 from a fresh profile"), std::string::npos) << r.out;
    for (const char* seen : {"day 3 from the calendar", "input READING_NEWSPAPER", "block Day3/Chapter3-1",
                             "say -: Night 3. The cafe opens at midnight.", "say Hollis: Evening, Barista."})
        EXPECT_NE(r.transcript.find(seen), std::string::npos) << seen << "\n" << r.transcript;
    // Day 1's story never ran: the run began at day 3.
    EXPECT_EQ(r.transcript.find("block Day1/"), std::string::npos) << r.transcript;
}

TEST(DayStart, ABlockStartsThereAndAScriptThatStopsFirstStillGetsItsScreenshot) {
    nc::test::World world;
    const std::string shot = world.DataDir() + "/block.png";
    // The script stops two seconds into the dialogue and never asks for a picture, so the one
    // found below comes from the option alone.
    const GameRun r = Play(world, "block", "--block Day3/Chapter3-1 --screenshot " + shot,
                       "0 attach pad Xbox\n+0.2 wait for state IN_DIALOGUE\n+2 stop\n");
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* seen : {"day 3 at block Chapter3-1", "block Day3/Chapter3-1", "say -: Night 3."})
        EXPECT_NE(r.transcript.find(seen), std::string::npos) << seen << "\n" << r.transcript;
    // Starting at a block goes past the newspaper that opens the day in the test above.
    EXPECT_EQ(r.transcript.find("Newspaper"), std::string::npos) << r.transcript;
    EXPECT_NE(r.out.find("screenshot: " + shot + " (the run ended at frame"), std::string::npos) << r.out;
    engine::render::Pixels p;
    // Fatal on failure, since the width means nothing if the picture was not read.
    ASSERT_TRUE(engine::render::ReadPng(shot, p));
    EXPECT_EQ(p.width, 1920);
}

TEST(DayStart, ADayOrBlockTheStoryLacksIsRefusedWithWhy) {
    nc::test::World world;
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--day 99", "--day 99: the story has days 1 to 13"},
        {"--block Day3/Chaptr3-1", "--block: Day3.json has no block 'Chaptr3-1'"},
        {"--block Chapter3-1", "--block needs a day's flowchart and a block"},
    };
    // Numbers the runs, giving the folders bad0, bad1 and bad2.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const GameRun r = Play(world, "bad" + std::to_string(n++), c.args, "0 wait for state IN_DIALOGUE\n");
        // A refusal must come back as a failing status as well as a message.
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

}  // namespace
