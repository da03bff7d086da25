#pragma once
// A player that never stops: from a seed it presses, each frame, what the current input state
// accepts (its pad and keyboard rows, text, clicks on the buttons on screen), leaning towards the
// way on, with device switches, pad unplugs, window resizes and held buttons. Beside it a
// checker watches every frame for what a player must never meet: an error line, a screen that
// the way on cannot leave, an input state whose screen is not shown, a save that does not read
// back, a profile in play that is not the one on disk once its saves are written, or a
// Continue that does not restore the quick save. A quit of the game is checked (every profile
// reads, the one in play is its file) and the game starts again on the same folder, as a player
// who quit starts it again. Every command given is written at once to a
// replay script, so a failure (a crash too) can be played again with --input.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/nightcafe/SoakErrands.h"
#include "engine/core/Math.h"

class QL_ProfileData;

namespace nightcafe {

class Transcript;

struct SoakOptions {
    bool choose = false;     // false: only check (a replay with --input)
    uint32_t seed = 1;
    double minutes = 2;      // of game time
    long killAt = -1;        // the process kills itself (as kill -9 would) at this frame
    std::string outDir;      // where the replay script and a failure's report go
    // Faults already known and being mended: patterns ('*' matches anything) of the failure
    // text. One of them is told and the soak plays on instead of failing.
    std::vector<std::string> known;
    // The errand every errand set out on heads for ("quit-game"); empty: the seeded choice.
    SoakErrands::Kind errand = SoakErrands::Kind::None;
};



class Soak {
public:
    static constexpr double kStuckSeconds = 20;   // a state that its way on cannot leave
    static constexpr double kPatience = 10;       // after this long in one place the player pushes on
    static constexpr double kSlowFrameMs = 1000.0 / 60.0;

    explicit Soak(SoakOptions o);
    ~Soak();
    // Hooks the log, the input backend and the title's quit; opens the replay script.
    void Start();
    // The player's inputs for the frame about to run (nothing in a replay).
    void BeforeFrame(long frame, double seconds);
    // The checks after the frame ran; `cpuMs` is the processor time the frame took.
    void AfterFrame(long frame, double seconds, double cpuMs, const Transcript& transcript);
    bool Failed() const { return !failure_.empty(); }
    bool TimeUp(double seconds) const { return options_.choose && seconds >= options_.minutes * 60; }
    // Prints the coverage line and the result; writes a failure's report. The exit code.
    int Finish(long frame, const Transcript& transcript);
    // The game asked to quit: checks what the quit left on the disk, then, when `more` is to
    // come (a soak's time, a replay's lines), starts the game again on the same folder and
    // returns true; false, and the run ends with the quit.
    bool PlayOnAfterQuit(long frame, bool more);
    const std::string& ReplayPath() const { return replayPath_; }

private:
    struct Place;
    void Fail(long frame, const std::string& why);
    void Record(std::string_view command);
    void Give(const std::string& command);
    void Choose(double seconds);
    void Push(double seconds);
    void RandomInput(const std::string& state, double seconds);
    bool ClickSomething(bool anywhere);
    void ClickAt(engine::Vector2 at);
    bool Steer(const SoakErrands::Aim& aim);
    void ReleaseHolds();
    std::string Fingerprint(const std::string& state, size_t transcriptLines) const;
    void CheckProgress(long frame, double seconds, const std::string& state, size_t transcriptLines);
    void CheckScreens(long frame, const std::string& state);
    void CheckSounds(long frame, const std::string& state);
    // Fails on each problem still there `frames` frames after it was first seen; `since` keeps
    // the first frame of each.
    void Lasting(std::map<std::string, long>& since, const std::vector<std::string>& problems, long frame, long frames);
    void CheckSaves(long frame);
    void CheckContinue(long frame, const std::string& state);
    void CheckProfileAtRest(long frame);
    void NoteCoverage(const std::string& state);
    void CheckStartUp(long frame);
    void CheckAfterQuit(long frame);
    void StartAgain();
    void Hook();

    SoakOptions options_;
    std::mt19937 rng_;
    std::string replayPath_;
    int replayFd_ = -1;
    double now_ = 0;          // game seconds of the frame being played
    long frame_ = 0;
    std::string failure_;
    long failureFrame_ = -1;
    std::map<std::string, long> knownMet_;  // known pattern -> times met
    std::deque<std::string> lastInputs_;
    long commandsRun_ = 0;
    std::set<std::string> distinctCommands_;
    // Player state.
    double nextActionAt_ = 1.0;
    std::map<std::string, double> holds_;  // held control ("pad RT", "E") -> release time
    int pushIdx_ = 0;
    SoakErrands errands_;
    // Checker state.
    std::string place_;        // fingerprint of where the game is
    double placeSince_ = 0;
    std::deque<double> wayOnPresses_;  // times of way-on presses in this place
    std::string lastState_;
    std::map<std::string, long> mismatchSince_;  // consistency problem -> first frame seen
    std::map<std::string, long> soundSince_;     // the same for what is heard
    int profileWrites_ = -1;
    int writesOnTheirWay_ = 0;
    std::string lastSettingsStamp_;
    int savesChecked_ = 0;
    bool startUpChecked_ = false;
    std::set<std::string> profilesOnDisk_;
    // A quick save seen at the title, to compare with what Continue brings back.
    struct Expect {
        bool armed = false;
        int day = 0;
        bool brewing = false;
        size_t chatLines = 0;
        std::string lastLine;
        std::string progress;    // the profile's affection and barista points
        std::string phoneBlock;  // the blocked phone's reaction, when its character is on stage
        double since = 0;
    } expect_;
    int continuesChecked_ = 0;
    // The profile in play, compared with its file once its writes are done.
    std::shared_ptr<const QL_ProfileData> profileSeen_;
    bool profileCheckDue_ = false;
    int profilesCompared_ = 0;
    // Quits checked, and the title's cards held against the files after each start again.
    int quitsChecked_ = 0;
    int cardsAfterQuit_ = 0;
    bool cardsDue_ = false;
    // Coverage and timing.
    std::set<std::string> states_, scenes_, gameStates_, goals_;
    int maxDay_ = 0;
    double worstMs_ = 0;
    long worstFrame_ = 0;
    long slowFrames_ = 0;
    long frames_ = 0;
};

}  // namespace nightcafe
