/*
 * Reads a list of fault patterns from a text file and matches failure texts against such patterns.
 */
#include "app/nightcafe/KnownFaults.h"

#include <sstream>

#include "engine/platform/Files.h"

namespace nightcafe {

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    // Plain '*' globbing, iterative: the last star backtracks.
    size_t t = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and the rest is tried again. For "aab"
            // against "*ab" the first try fails at the second 'a'; mark moves to 1 and "ab" then
            // matches.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The pattern must cover the whole text, so a mere part needs a star at both ends.
    return p == pattern.size();
}

bool LoadKnownFaults(const std::string& path, std::vector<std::string>& out, std::string& error) {
    std::string why;
    const auto text = engine::platform::ReadAllText(path, &why);
    if (!text) {
        error = "--soak-known: cannot read " + path + (why.empty() ? "" : " (" + why + ")");
        return false;
    }
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // A '#' cuts the line wherever it stands, so no pattern can contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        // Patterns are added to what out already holds.
        if (start != std::string::npos) out.push_back(line.substr(start));
    }
    return true;
}

}  // namespace nightcafe
