// The real game over assets with a damaged first day and a manifest file of an unknown kind:
// New Game tells the player the day cannot be played and the confirm returns to the title, and
// each problem of the manifest is logged once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(DamagedContent, NewGameOnAnUnreadableDayReturnsToTheTitleAndEachManifestErrorShowsOnce) {
    nc::test::World world;
    const fs::path shipped = NIGHTCAFE_ASSETS_DIR, dir = world.DataDir(), assets = dir / "assets";
    // The shipped assets seen through links, but for the first day and one more manifest file.
    for (const char* folder : {"flowcharts", "data"}) {
        fs::create_directories(assets / folder);
        for (const auto& e : fs::directory_iterator(shipped / folder)) fs::create_symlink(e.path(), assets / folder / e.path().filename());
    }
    for (const auto& e : fs::directory_iterator(shipped))
        if (!fs::exists(assets / e.path().filename())) fs::create_directory_symlink(e.path(), assets / e.path().filename());
    fs::remove(assets / "flowcharts" / "Day1.json");
    std::ofstream(assets / "flowcharts" / "Day1.json") << "{ \"name\": \"Day1\", \"blocks\": [ { \"name\": \"Chap";
    std::ofstream(assets / "data" / "zz_extra.json") << "{ \"recipesOfTheMoon\": {} }";

    // The story script's way to New Game, then the answer to what the game shows.
    std::ifstream story(shipped / "input" / "story.input");
    std::ofstream script(dir / "bad_day.input");
    for (std::string line; std::getline(story, line);) {
        script << line << "\n";
        if (line.find("until scene InGameScene") != std::string::npos) break;
    }
    script << "+0 wait for state POP_UP_CONFIRMATION\n"
              "+0.5 press pad A until scene MainMenuScene\n"
              "+2 stop\n";
    script.close();

    const fs::path played = dir / "played.txt", log = dir / "run.log";
    const std::string cmd = "NIGHTCAFE_ASSETS_DIR=" + assets.string() + " " NIGHTCAFE_BINARY " --headless --frames 100000 --data-dir " +
                            (dir / "data").string() + " --input " + (dir / "bad_day.input").string() + " --transcript " +
                            played.string() + " > " + log.string() + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd << "\n" << ReadText(log);
    const std::string output = ReadText(log), transcript = ReadText(played);
    EXPECT_EQ(Occurrences(output, "unknown kind \"recipesOfTheMoon\""), 1u) << output;
    EXPECT_NE(output.find("Day1.json"), std::string::npos) << output;
    const size_t inGame = transcript.find("InGameScene"), title = transcript.rfind("MainMenuScene");
    ASSERT_NE(inGame, std::string::npos) << transcript;
    EXPECT_TRUE(title != std::string::npos && title > inGame) << transcript;
}

}  // namespace
