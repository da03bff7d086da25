// The seeded random player on the real game: a few seeds played headless in fresh data folders
// must meet no failure and reach their screens; every replay under tests/app/nightcafe/soak (a
// fault the soak once found) must play through its checks; and a soak killed with kill -9 and
// restarted on its folder keeps every profile readable and its last save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/nightcafe/KnownFaults.h"
#include "tests/support/World.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Tail(const std::string& text, size_t n) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::string out;
    for (size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

struct GameRun {
    int rc = -1;
    std::string output;
};

GameRun Game(const std::string& args, const std::string& log) {
    const std::string cmd = std::string(NIGHTCAFE_BINARY) + " " + args + " > " + log + " 2>&1";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Read(log)};
}

// What a failed soak said about itself: its report, or the log's end.
std::string Why(const GameRun& r, const std::string& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".report") return Read(e.path().string());
    return Tail(r.output, 40);
}

const std::string kSoakDir = std::string(NIGHTCAFE_ASSETS_DIR) + "/../tests/app/nightcafe/soak";

// The controls a soak's replay holds past the player's longest hold (2 s), each with the time
// it was taken: the player lets go of all it holds when their time is up or before it pushes
// on, and a pad's held controls go only with that pad. One held for good steers every screen
// after it (a stick pins the cursor at the end of its way), so no press of the way on can help.
std::vector<std::string> HeldTooLong(const std::string& replay) {
    constexpr double kLongestHold = 2.1;  // the longest hold and a frame
    std::map<std::string, double> held;   // "pad RT", "Tab", "left stick" -> since
    std::vector<std::string> out;
    std::istringstream in(replay);
    for (std::string line; std::getline(in, line);) {
        // The game quit and started again: the devices went with it, and all they held.
        if (line.find("starts again here") != std::string::npos) held.clear();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        double at = 0;
        std::string verb, what, rest;
        words >> at >> verb >> what;
        std::getline(words, rest);
        for (auto it = held.begin(); it != held.end();)
            if (at - it->second > kLongestHold) {
                out.push_back(it->first + " (held at " + std::to_string(it->second) + " s)");
                it = held.erase(it);
            } else {
                ++it;
            }
        const std::string control = what + rest;  // "pad RT", "left stick 0.3 0.1", "Tab"
        const std::string stick = what + " stick";
        if (verb == "move" && (what == "left" || what == "right")) held[stick] = at;
        else if (verb == "center") held.erase(stick);
        else if (verb == "hold") held[control] = at;
        else if (verb == "release") held.erase(control);
        else if (verb == "detach" && what == "pad")  // the first pad: the player holds only on it
            for (auto it = held.begin(); it != held.end();)
                it = it->first.find("pad") != std::string::npos || it->first.find("stick") != std::string::npos
                         ? held.erase(it)
                         : std::next(it);
    }
    return out;
}
const std::string kKnown = " --soak-known " + kSoakDir + "/known-faults.txt";

// Between them these seeds reach the story's second day, the brewing station, latte art, every
// phone app, the pause menu and the calendar, both endless modes and the extras (as their
// coverage lines show; which screens a seed reaches moves with every change to the game, so
// only the absence of failures is held here). Faults being mended are in known-faults.txt.
const std::vector<unsigned> kSeeds = {8, 39, 49, 55, 57};

class SoakSeed : public ::testing::TestWithParam<unsigned> {};

TEST_P(SoakSeed, PlaysTenMinutesWithoutAFailure) {
    nc::test::World world;
    const std::string seed = std::to_string(GetParam());
    const std::string dir = world.DataDir();
    const GameRun r = Game("--soak " + seed + " --soak-minutes 10" + kKnown + " --data-dir " + dir + "/data --soak-out " + dir,
                           dir + "/soak.log");
    ASSERT_EQ(r.rc, 0) << Why(r, dir);
    EXPECT_NE(r.output.find("soak: seed " + seed + ": no failure"), std::string::npos) << Tail(r.output, 20);
    EXPECT_NE(r.output.find("soak coverage: "), std::string::npos) << Tail(r.output, 20);
    // A ready replay stays beside the run, and the player let go of all it held.
    const std::string replay = dir + "/soak-" + seed + ".input";
    EXPECT_TRUE(std::filesystem::exists(replay));
    EXPECT_EQ(HeldTooLong(Read(replay)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSeed, ::testing::ValuesIn(kSeeds),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

// The second pad unplugged while the player holds a control of the first: the control stays
// held in the game, so the player still lets go of it (it used to forget it, and the stick or
// trigger stayed pushed for the rest of the run).
TEST(SoakPlayer, LetsGoOfTheFirstPadsControlsWhenTheSecondIsUnplugged) {
    const struct {
        unsigned seed;
        const char* minutes;
        const char* what;  // held as the second pad goes
    } cases[] = {{72, "1", "the left stick, 35 s in"}, {36, "2", "the right trigger, 63 s in"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("seed ") + std::to_string(c.seed) + ": " + c.what);
        nc::test::World world;
        const std::string dir = world.DataDir(), seed = std::to_string(c.seed);
        const GameRun r = Game("--soak " + seed + " --soak-minutes " + c.minutes + kKnown + " --data-dir " + dir +
                                   "/data --soak-out " + dir,
                               dir + "/soak.log");
        ASSERT_EQ(r.rc, 0) << Why(r, dir);
        const std::string replay = Read(dir + "/soak-" + seed + ".input");
        ASSERT_NE(replay.find("detach pad2"), std::string::npos) << "the second pad was not unplugged";
        EXPECT_EQ(HeldTooLong(replay), std::vector<std::string>{});
    }
}

// What a soak's coverage line says it reached.
std::set<std::string> Reached(const std::string& output) {
    std::set<std::string> out;
    const std::string tag = "; reached: ";
    const size_t at = output.find(tag);
    if (at == std::string::npos) return out;
    std::istringstream words(output.substr(at + tag.size(), output.find('\n', at) - at - tag.size()));
    for (std::string w; words >> w;) out.insert(w);
    return out;
}

// The number before `what` on the soak's data line ("soak data: 12 saves read back, 1 Continues
// compared, ..., 2 quits checked, ..."), or -1.
int DataCount(const std::string& output, const std::string& what) {
    const size_t line = output.find("soak data: ");
    const size_t at = line == std::string::npos ? line : output.find(what, line);
    if (at == std::string::npos || at < 2) return -1;
    const size_t start = output.find_last_of(" :", at - 2) + 1;
    return std::atoi(output.c_str() + start);
}

// Now and then the player sets out on what a player does on purpose and seldom by chance: to
// the title and Continue, a day loaded from the title's calendar, profiles loaded, created and
// deleted, a save over the quick save from the pause menu (and, as often as not, a quit to the
// title with that save on its way), an endless run started, paused and resumed, the game quit
// and started again. Which errands a seed's own choice reaches moves with every change to the
// story, so each errand is also played by a seed whose errands all head for it: it reaches it
// whatever the story's content, and every Continue, save and quit on the way is checked against
// what comes back. One seed plays its own choice, unforced. The runs play side by side.
TEST(SoakPlayer, SetsOutOnTheErrandsAPlayerSeldomStringsTogether) {
    nc::test::World world;
    struct Run {
        unsigned seed;
        std::string errand;  // empty: the seed's own choice
    };
    std::vector<Run> plays = {{22, ""}};
    for (const char* errand : {"quit-to-title", "continue", "title-load-day", "profile-load", "profile-delete", "profile-new",
                               "calendar-save", "endless-run", "endless-resume", "quit-game"})
        plays.push_back({7, errand});
    std::vector<std::future<GameRun>> runs;
    for (size_t i = 0; i < plays.size(); ++i) {
        const std::string dir = world.DataDir() + "/" + std::to_string(i), s = std::to_string(plays[i].seed);
        std::filesystem::create_directories(dir);
        const std::string aim = plays[i].errand.empty() ? "" : " --soak-errand " + plays[i].errand;
        runs.push_back(std::async(std::launch::async, [dir, s, aim] {
            return Game("--soak " + s + " --soak-minutes 10" + aim + kKnown + " --data-dir " + dir + "/data --soak-out " + dir,
                        dir + "/soak.log");
        }));
    }
    for (size_t i = 0; i < plays.size(); ++i) {
        const Run& play = plays[i];
        SCOPED_TRACE("seed " + std::to_string(play.seed) + (play.errand.empty() ? ", its own choice" : ", heading for " + play.errand));
        const GameRun r = runs[i].get();
        ASSERT_EQ(r.rc, 0) << Why(r, world.DataDir() + "/" + std::to_string(i));
        const auto got = Reached(r.output);
        EXPECT_GT(DataCount(r.output, "profiles in play compared"), 0) << Tail(r.output, 20);
        if (got.count("continue")) {
            EXPECT_GT(DataCount(r.output, "Continues compared"), 0) << Tail(r.output, 20);
        }
        if (play.errand.empty()) {
            // The seed's own choice sets out too.
            EXPECT_NE(r.output.find("errand: "), std::string::npos) << Tail(r.output, 20);
            continue;
        }
        EXPECT_TRUE(got.count(play.errand)) << play.errand << " was not reached\n" << Tail(r.output, 20);
        if (play.errand == "quit-game") {
            // Every quit is checked, and the game started again shows the files the quit left
            // on profile selection's cards.
            EXPECT_GT(DataCount(r.output, "quits checked"), 0) << Tail(r.output, 20);
            EXPECT_GT(DataCount(r.output, "title card checks after a quit"), 0) << Tail(r.output, 20);
            EXPECT_NE(r.output.find("soak: the game starts again"), std::string::npos) << Tail(r.output, 20);
        }
    }
}

// A soak that quit the game and played on in the game started again: its replay plays the quit
// and the start again as the soak did, under the same checks.
TEST(SoakPlayer, QuitsTheGameAndPlaysOnInTheGameStartedAgain) {
    nc::test::World world;
    const std::string dir = world.DataDir();
    const GameRun r = Game("--soak 3 --soak-minutes 6 --soak-errand quit-game" + kKnown + " --data-dir " + dir +
                               "/data --soak-out " + dir,
                           dir + "/soak.log");
    ASSERT_EQ(r.rc, 0) << Why(r, dir);
    const int quits = DataCount(r.output, "quits checked");
    ASSERT_GT(quits, 0) << Tail(r.output, 20);
    // The run played its whole time, past the quit.
    EXPECT_NE(r.output.find("(6.0 min of game time)"), std::string::npos) << Tail(r.output, 20);
    const std::string replay = dir + "/soak-3.input";
    EXPECT_EQ(HeldTooLong(Read(replay)), std::vector<std::string>{});
    const GameRun again = Game("--headless --soak-check --input " + replay + " --data-dir " + dir + "/replay-data",
                               dir + "/replay.log");
    ASSERT_EQ(again.rc, 0) << Tail(again.output, 40);
    EXPECT_EQ(DataCount(again.output, "quits checked"), quits) << Tail(again.output, 20);
    EXPECT_GT(DataCount(again.output, "title card checks after a quit"), 0) << Tail(again.output, 20);
}

// An errand the player does not know is told by name, with the ones it knows, and nothing plays.
TEST(SoakPlayer, TellsAnErrandItDoesNotKnowWithTheOnesItDoes) {
    nc::test::World world;
    const GameRun r = Game("--soak 1 --soak-minutes 1 --soak-errand quit-the-cafe --data-dir " + world.DataDir() + "/data",
                           world.DataDir() + "/soak.log");
    EXPECT_EQ(r.rc, 2) << r.output;
    EXPECT_NE(r.output.find("--soak-errand: no errand is called 'quit-the-cafe'"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("quit-game"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("soak coverage"), std::string::npos) << r.output;
}

// The played scripts that save from the pause menu, quit to the title and Continue, by the pad,
// by the keys and by the mouse, under the soak's checks: the Continue brings back the quick
// save's day, chat log, brewing, phone and affection, and after each save the profile in play
// is what its file holds.
TEST(SoakChecks, ComparePlayedSavesAndContinuesWithWhatComesBack) {
    for (const char* script : {"story", "keyboard", "mouse"}) {
        SCOPED_TRACE(script);
        nc::test::World world;
        const GameRun r = Game("--headless --soak-check --input " + std::string(NIGHTCAFE_ASSETS_DIR) + "/input/" + script +
                                   ".input --data-dir " + world.DataDir() + "/data",
                               world.DataDir() + "/replay.log");
        ASSERT_EQ(r.rc, 0) << Tail(r.output, 40);
        EXPECT_EQ(DataCount(r.output, "Continues compared"), 1) << Tail(r.output, 20);
        EXPECT_GT(DataCount(r.output, "profiles in play compared"), 0) << Tail(r.output, 20);
    }
}

// Every fault the soak found and that was mended keeps its replay here.
std::vector<std::string> Replays() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(kSoakDir, ec))
        if (e.path().extension() == ".input") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class SoakReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(SoakReplay, PlaysThroughTheChecks) {
    nc::test::World world;
    const std::string script = kSoakDir + "/" + GetParam() + ".input";
    const GameRun r = Game("--headless --soak-check --input " + script + " --data-dir " + world.DataDir() + "/data",
                       world.DataDir() + "/replay.log");
    EXPECT_EQ(r.rc, 0) << script << "\n" << Tail(r.output, 40);
    EXPECT_NE(r.output.find(": no failure"), std::string::npos) << Tail(r.output, 40);
}

INSTANTIATE_TEST_SUITE_P(Found, SoakReplay, ::testing::ValuesIn(Replays()),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SoakReplay);

TEST(SoakKnownFaults, PatternsMatchTheFailureTextWithStars) {
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"soft-lock: 20 s in CHAT_LOG while its way on", "soft-lock: * in CHAT_LOG while *", true},
        {"soft-lock: 20 s in MENU_IN_GAME while x", "soft-lock: * in CHAT_LOG while *", false},
        {"where: A|CLOSE_SMART_PHONE|3/3", "*|CLOSE_SMART_PHONE|*", true},
        {"consistency: the input state is PHONE_HOME but the phone is down",
         "consistency: the input state is PHONE_* but the phone is down", true},
        {"exact", "exact", true},
        {"exact and more", "exact", false},
        {"", "*", true},
    };
    for (const auto& c : cases) EXPECT_EQ(nightcafe::MatchesPattern(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
    // The shipped list reads, and its every line is a pattern.
    std::vector<std::string> known;
    std::string error;
    ASSERT_TRUE(nightcafe::LoadKnownFaults(kSoakDir + "/known-faults.txt", known, error)) << error;
    for (const auto& k : known) EXPECT_EQ(k.find('#'), std::string::npos) << k;
    EXPECT_FALSE(nightcafe::LoadKnownFaults(kSoakDir + "/no-such-list.txt", known, error));
    EXPECT_NE(error.find("no-such-list.txt"), std::string::npos) << error;
}

uint64_t Fnv(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The soak's word on each profile file: its hash after the last completed save, or "gone"; and
// how many profile writes were on their way to the disk when the run ended.
int Journal(const std::string& output, std::map<std::string, std::string>& last) {
    std::istringstream in(output);
    int onTheirWay = 0;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("soak: writes on their way ", 0) == 0) {
            onTheirWay = std::atoi(l.c_str() + 26);
        } else if (l.rfind("soak: saved ", 0) == 0) {
            const size_t gap = l.rfind(' ');
            last[l.substr(12, gap - 12)] = l.substr(gap + 1);
        } else if (l.rfind("soak: gone ", 0) == 0) {
            last[l.substr(11)] = "gone";
        }
    }
    return onTheirWay;
}

// A fault of the data (a save that does not read, a lost save, a leftover file) or a crash; a run
// on a folder an earlier run left may meet the soak's other faults, which the seeds above cover.
bool DataFault(const GameRun& r) {
    return (r.rc >= 128 && r.rc != 128 + 9) || r.output.find(": data: ") != std::string::npos;
}

TEST(SoakKill, KilledAtAnyFrameTheLastSaveStaysAndEveryProfileReads) {
    nc::test::World world;
    const std::string dir = world.DataDir(), data = dir + "/data";
    std::map<std::string, std::string> last;
    // Killed in the middle of play: after name entry, in the first day, later in the day.
    const std::vector<std::pair<unsigned, long>> kills = {{8, 2500}, {49, 9000}, {55, 17000}, {8, 23000}};
    for (const auto& [seed, frame] : kills) {
        const GameRun r = Game("--soak " + std::to_string(seed) + " --soak-minutes 10" + kKnown + " --soak-kill-at " + std::to_string(frame) +
                               " --data-dir " + data + " --soak-out " + dir,
                           dir + "/kill.log");
        ASSERT_FALSE(DataFault(r)) << "seed " << seed << " to die at frame " << frame << "\n" << Why(r, dir);
        const int onTheirWay = Journal(r.output, last);
        for (const auto& [path, hash] : last) {
            if (hash == "gone") {
                EXPECT_FALSE(std::filesystem::exists(path)) << path << " was deleted and came back";
                continue;
            }
            char got[17];
            std::snprintf(got, sizeof got, "%016" PRIx64, Fnv(Read(path)));
            // A write still on its way may have reached the disk before the kill: a newer whole
            // file (the restart below reads every profile), never an older one or none.
            if (onTheirWay > 0 && hash != got) {
                EXPECT_FALSE(Read(path).empty()) << path << " is empty after a kill with writes on their way";
                last[path] = got;
                continue;
            }
            EXPECT_EQ(hash, got) << path << ": the last completed save is not what is on disk (killed at frame " << frame
                                 << ")";
        }
    }
    EXPECT_FALSE(last.empty()) << "no save was completed before the kills";
    // Restarted on the same folder: every profile reads at start-up, no temporary file stays,
    // and the soak plays on without a failure.
    const GameRun r = Game("--soak 8 --soak-minutes 1" + kKnown + " --data-dir " + data + " --soak-out " + dir, dir + "/restart.log");
    EXPECT_FALSE(DataFault(r)) << Why(r, dir);
    EXPECT_NE(r.output.find("soak: seed 8, "), std::string::npos) << Tail(r.output, 30);
    for (const auto& e : std::filesystem::recursive_directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
