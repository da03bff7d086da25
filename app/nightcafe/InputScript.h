#pragma once
// Timed presses for a headless run: one line per step, "TIME COMMAND". TIME is seconds of game
// time since the start ("12.5") or since the step above ran ("+0.5"). COMMAND is a command of the
// headless input backend ("press Return", "press pad A", "attach pad Xbox", "type Mia"), or one
// of the script's own:
//   "click Milk"                        the pointer moves to the centre of the shown object of
//                                       that name ("Shelf/Milk" by its parent too) and the
//                                       left button goes down and up in one frame
//   "point Milk"                        the pointer moves there without a click
//   "shot FILE"                         in a window, saves this frame as a PNG
//   "wait for state BREWING"            holds the script until the condition holds
//   "press pad A until state BREWING"   the press, again every TIME seconds, until it holds
//   "stop"                              ends the run
// A condition names a "scene", an input "state" or a "game" state, as the game's probe reports
// them. A wait gives up after kMaxWaitSeconds with a message naming the line. Blank lines and
// lines starting with '#' are skipped; absolute times never go back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nightcafe {

class InputScript {
public:
    static constexpr double kMaxWaitSeconds = 120;

    struct Condition {
        std::string kind;  // "scene", "state" or "game"; empty: none
        std::string value;
    };
    struct Step {
        double at = 0;
        bool relative = false;  // `at` counts from the step above
        std::string command;    // the backend's command; empty for a wait or stop
        Condition until;        // with a command: repeat it until this holds; alone: wait for it
        bool stop = false;
        int line = 0;
    };
    // The game's answer to "what is the current <kind>?"; nothing when it cannot say.
    using Probe = std::function<std::optional<std::string>(const std::string& kind)>;

    // False with a message naming the file and line when it cannot be read or parsed.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);
    void SetProbe(Probe probe) { probe_ = std::move(probe); }
    // Where "shot FILE" goes (the window saves the frame); none: shots are skipped.
    void SetShot(std::function<void(const std::string&)> shot) { shot_ = std::move(shot); }
    // Runs every step that is due at `seconds`; a command the backend refuses is logged.
    void Run(double seconds);
    bool Finished() const { return stopped_ || next_ >= steps_.size(); }
    bool Stopped() const { return stopped_; }
    // Set when a wait gave up: the run should end as a failure with this message.
    const std::string& Failure() const { return failure_; }
    bool Empty() const { return steps_.empty(); }
    // The file line of the step the script is at (0 when finished).
    int CurrentLine() const { return next_ < steps_.size() ? steps_[next_].line : 0; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    // Runs one command; false when the backend does not understand it.
    bool Execute(const std::string& command, int line);
    bool Holds(const Condition& c) const;
    std::string Describe(const Condition& c) const;
    std::vector<Step> steps_;
    size_t next_ = 0;
    double lastRan_ = 0;      // when the step above ran (or its condition held)
    double waitSince_ = -1;   // when the running wait or repeat began; -1: none
    double nextRepeat_ = 0;
    bool stopped_ = false;
    std::string failure_;
    Probe probe_;
    std::function<void(const std::string&)> shot_;
};

}  // namespace nightcafe
