#pragma once
// The soak's list of faults already known and being mended: patterns of failure texts.
#include <string>
#include <string_view>
#include <vector>

namespace nightcafe {

// Reads a list of known faults: one pattern a line, '#' starts a comment. False with a message
// naming the file when it cannot be read.
bool LoadKnownFaults(const std::string& path, std::vector<std::string>& out, std::string& error);
// Whether the text matches the pattern, where '*' matches any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace nightcafe
