/*
 * Reads a script of timed inputs and plays it against the headless input backend. Load fetches the
 * text and Parse turns it into steps, giving up at the first bad line. Run is then called again
 * and again with the game time and works through the steps from next_, handing their commands to
 * Execute. Waits and repeats ask the probe through Holds, so SetProbe must come before Run for a
 * script that has them. After a stop or a wait that gave up, Run does nothing until Parse resets
 * the state.
 */
#include "app/nightcafe/InputScript.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/UITestDriver.h"

namespace nightcafe {

bool InputScript::Load(const std::string& path, std::string& error) {
    std::string why;
    auto text = engine::platform::ReadAllText(path, &why);
    if (!text) {
        error = "--input: cannot read " + path + (why.empty() ? "" : " (" + why + ")");
        return false;
    }
    return Parse(*text, path, error);
}

namespace {

// Splits at the first space and refuses a second one: "state BREWING" gives the kind "state" and
// the value "BREWING", while "state A B" is refused. The condition may be partly filled when this
// returns false.
bool ParseCondition(const std::string& text, InputScript::Condition& c) {
    const size_t gap = text.find(' ');
    if (gap == std::string::npos) return false;
    c.kind = text.substr(0, gap);
    c.value = text.substr(gap + 1);
    const bool known = c.kind == "scene" || c.kind == "state" || c.kind == "game";
    return known && !c.value.empty() && c.value.find(' ') == std::string::npos;
}

}  // namespace

bool InputScript::Parse(const std::string& text, const std::string& name, std::string& error) {
    // The probe and the shot hook outlive a new script. nextRepeat_ needs no reset, as Run sets it
    // when a wait begins.
    steps_.clear();
    next_ = 0;
    lastRan_ = 0;
    waitSince_ = -1;
    stopped_ = false;
    failure_.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double last = 0;
    while (std::getline(in, raw)) {
        // Skipped lines count too, so the numbers in messages match the file.
        ++lineNo;
        const size_t start = raw.find_first_not_of(" \t\r");
        if (start == std::string::npos || raw[start] == '#') continue;
        std::string line = raw.substr(start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        // "+0.5 press Return" splits into the time "+0.5", read as 0.5 and relative, and the
        // command "press Return". A line without a gap is all time and leaves cmd at npos, which
        // is refused below.
        const size_t gap = line.find_first_of(" \t");
        const std::string when = line.substr(0, gap);
        const bool relative = !when.empty() && when[0] == '+';
        const std::string number = relative ? when.substr(1) : when;
        char* end = nullptr;
        const double at = std::strtod(number.c_str(), &end);
        const size_t cmd = gap == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", gap);
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        };
        // Written as !(at >= 0) so that NaN, which strtod accepts as a number, is refused as well;
        // the upper bound stops infinity. The test of *end refuses a time with trailing characters
        // such as "12x".
        if (number.empty() || *end != '\0' || !(at >= 0) || at > 86400 || cmd == std::string::npos)
            return fail("expected SECONDS COMMAND, got '" + line + "'");
        // Only absolute times are compared. After "5 ..." and "+10 ...", a step at 6 is accepted
        // and runs as soon as the relative one has run.
        if (!relative && at < last) return fail(when + " s comes before the line above");
        if (!relative) last = at;
        Step step{at, relative, line.substr(cmd), {}, false, lineNo};
        if (step.command == "stop") {
            step.command.clear();
            step.stop = true;
        } else if (step.command.rfind("wait for ", 0) == 0) {
            if (!ParseCondition(step.command.substr(9), step.until))
                return fail("expected 'wait for scene|state|game NAME', got '" + step.command + "'");
            step.command.clear();
        } else if (const size_t until = step.command.find(" until "); until != std::string::npos) {
            if (!ParseCondition(step.command.substr(until + 7), step.until))
                return fail("expected '... until scene|state|game NAME', got '" + step.command + "'");
            // The time is the repeat's interval: a press every frame would never let go.
            if (!relative || at <= 0) return fail("a repeated press needs a time such as +0.5, got '" + when + "'");
            step.command.resize(until);
        }
        steps_.push_back(std::move(step));
    }
    return true;
}

// Without a probe or an answer the condition does not hold, so a wait runs into its time limit and
// does not pass by mistake.
bool InputScript::Holds(const Condition& c) const {
    const auto now = probe_ ? probe_(c.kind) : std::nullopt;
    return now && *now == c.value;
}

std::string InputScript::Describe(const Condition& c) const {
    const auto now = probe_ ? probe_(c.kind) : std::nullopt;
    return c.kind + " " + c.value + " (the " + c.kind + " is " + (now ? *now : std::string("unknown")) + ")";
}

bool InputScript::Execute(const std::string& command, int line) {
    // Both prefixes are six characters long, so substr(6) below takes the name for either.
    const bool click = command.rfind("click ", 0) == 0, point = command.rfind("point ", 0) == 0;
    if (click || point) {
        // As a player's mouse does it: the pointer moves onto the object, and for a click the
        // button goes down and up within the frame; the hit test decides what takes it.
        const std::string name = command.substr(6);
        engine::GameObject* target = engine::ui::driver::FindShown(name);
        const auto centre = engine::ui::driver::ScreenCentre(target);
        if (!centre) {
            engine::Log::Error("--input line " + std::to_string(line) + ": no shown object is called '" + name +
                               "'; the " + (click ? "click" : "move") + " is skipped");
            // True although nothing was pressed: the error is logged already, and false would make
            // Run report the command as not understood too.
            return true;
        }
        auto& input = engine::Input::Headless();
        input.PlaceMouse(centre->x, centre->y);
        if (click) input.TapMouse(engine::MouseButton::Left);
        return true;
    }
    if (command.rfind("shot ", 0) == 0) {
        if (shot_) shot_(command.substr(5));
        else engine::Log::Info("--input line " + std::to_string(line) + ": a shot needs a window; skipped");
        return true;
    }
    return engine::Input::Headless().Do(command);
}

void InputScript::Run(double seconds) {
    while (next_ < steps_.size() && !stopped_ && failure_.empty()) {
        const Step& s = steps_[next_];
        // A relative time counts from when the step above really ran, not from when it was due: if
        // that ran at 1.02, "+0.5" is due at 1.52. For a first step it counts from 0.
        if (seconds < (s.relative ? lastRan_ + s.at : s.at)) return;
        if (s.stop) {
            stopped_ = true;
            ++next_;
            return;
        }
        if (!s.until.kind.empty()) {
            // The wait begins when the step is first due. Setting nextRepeat_ to now lets a repeat
            // press at once.
            if (waitSince_ < 0) {
                waitSince_ = seconds;
                nextRepeat_ = seconds;
            }
            // The condition is tested before the press, so a repeat whose condition holds already
            // presses nothing.
            if (!Holds(s.until)) {
                if (seconds - waitSince_ > kMaxWaitSeconds) {
                    failure_ = "--input line " + std::to_string(s.line) + ": waited " +
                               std::to_string(static_cast<int>(kMaxWaitSeconds)) + " s for " + Describe(s.until);
                    return;
                }
                if (s.command.empty() || seconds < nextRepeat_) return;
                nextRepeat_ = seconds + s.at;
            } else {
                // The next relative step counts from the moment the condition held, and it may run
                // within this same call.
                waitSince_ = -1;
                lastRan_ = seconds;
                ++next_;
                continue;
            }
        } else {
            // The step is passed before its command runs, so a refused command is logged once and
            // not tried again.
            lastRan_ = seconds;
            ++next_;
        }
        if (!Execute(s.command, s.line))
            engine::Log::Error("--input line " + std::to_string(s.line) + ": the command '" + s.command +
                               "' was not understood; skipped");
        if (!s.until.kind.empty()) return;  // one press of a repeat a frame
    }
}

}  // namespace nightcafe
