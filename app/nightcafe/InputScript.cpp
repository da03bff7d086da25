#include "app/nightcafe/InputScript.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"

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

bool InputScript::Parse(const std::string& text, const std::string& name, std::string& error) {
    steps_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double last = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const size_t start = raw.find_first_not_of(" \t\r");
        if (start == std::string::npos || raw[start] == '#') continue;
        std::string line = raw.substr(start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        const size_t gap = line.find_first_of(" \t");
        const std::string when = line.substr(0, gap);
        char* end = nullptr;
        const double at = std::strtod(when.c_str(), &end);
        const size_t cmd = gap == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", gap);
        if (when.empty() || *end != '\0' || !(at >= 0) || at > 86400 || cmd == std::string::npos) {
            error = name + ":" + std::to_string(lineNo) + ": expected SECONDS COMMAND, got '" + line + "'";
            return false;
        }
        if (at < last) {
            error = name + ":" + std::to_string(lineNo) + ": " + when + " s comes before the line above";
            return false;
        }
        last = at;
        steps_.push_back({at, line.substr(cmd), lineNo});
    }
    return true;
}

void InputScript::Run(double seconds) {
    while (next_ < steps_.size() && steps_[next_].at <= seconds) {
        const Step& s = steps_[next_++];
        if (!engine::Input::Headless().Do(s.command))
            engine::Log::Error("--input line " + std::to_string(s.line) + ": the command '" + s.command +
                               "' was not understood; skipped");
    }
}

}  // namespace nightcafe
