#pragma once
// The game's command line, read into one record before anything starts.
#include <string>

namespace nightcafe {

struct Options {
    enum class Action { Run, Help, Version, CheckContent, CompileStory, Error };
    Action action = Action::Run;
    long frames = -1;  // -1: until the game quits
    std::string dataDir;  // empty: the default folder
    bool verbose = false;
    bool expo = false;  // an exhibition build: no saving, the settings file's languages and mode
    std::string contentDir;  // with CheckContent and CompileStory: the assets folder to use (empty: the default)
    // Headless or a window; Choose opens one when a display is there.
    enum class Backend { Choose, Headless, Window };
    Backend backend = Backend::Choose;
    std::string screenshot;  // where --screenshot writes the title's frame
    bool realFonts = false;  // measure text with the installed fonts when headless too
    std::string inputScript;  // --input: timed presses for the headless backend
    std::string transcript;   // --transcript: where the run's log of events goes
    // --soak SEED: a seeded player that presses anything, with the checks of every frame;
    // --soak-check: the same checks over an --input script (a soak's replay).
    long soakSeed = -1;
    double soakMinutes = 2;  // of game time
    bool soakCheck = false;
    long soakKillAt = -1;    // --soak-kill-at FRAME: the process kills itself there (the kill test)
    std::string soakKnown;   // --soak-known FILE: faults already known, told but not failed
    std::string soakOut;     // --soak-out DIR: the replay script and a failure's report (default: the data folder)
    std::string soakErrand;  // --soak-errand NAME: the errand every errand heads for
    bool frameStats = false;  // --frame-stats: print the frames' work times at exit
    std::string scene;  // --scene: the scene to start in (empty: the boot scene)
    // --day N / --block DayN/Block: a new game at that day's start (or that block of the day's
    // flowchart) from a fresh profile; 0 when not asked.
    long day = 0;
    std::string block;
    std::string error;  // with Action::Error: what was wrong, for the player
};

// The largest --frames accepted: far beyond any run, and well inside a frame counter.
inline constexpr long kMaxFrames = 2147483647;

Options ParseOptions(int argc, char** argv);

// With --real-fonts, text is measured with the installed fonts instead of the built-in table
// (a window always does). False when they were asked for and do not open: the table stays.
bool InstallTextMetrics(const Options& o);

}  // namespace nightcafe
