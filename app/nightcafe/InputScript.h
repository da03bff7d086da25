#pragma once
// Timed presses for a headless run: one line per step, "SECONDS COMMAND", where COMMAND is a
// command of the headless input backend ("press Return", "press pad A", "attach pad Xbox",
// "type Mia"). Blank lines and lines starting with '#' are skipped; the seconds are game time
// since the start and never go back.
#include <string>
#include <vector>

namespace nightcafe {

class InputScript {
public:
    struct Step {
        double at = 0;
        std::string command;
        int line = 0;
    };

    // False with a message naming the file and line when it cannot be read or parsed.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& name, std::string& error);
    // Runs every step that is due at `seconds`; a command the backend refuses is logged.
    void Run(double seconds);
    bool Finished() const { return next_ >= steps_.size(); }
    bool Empty() const { return steps_.empty(); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
};

}  // namespace nightcafe
