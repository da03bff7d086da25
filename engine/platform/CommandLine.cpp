/*
 * Takes an option's value from the arguments and parses whole numbers strictly, setting the result
 * only on success.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>

namespace engine::cli {

bool TakeValue(int argc, char** argv, int& i, std::string& value, std::string& error) {
    if (i + 1 >= argc) {
        error = std::string(argv[i]) + " needs a value";
        return false;
    }
    value = argv[++i];
    return true;
}

bool ParseWhole(std::string_view text, long min, long max, long& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars skips no blanks and takes no plus sign, so " 5", "+5" and "5x" fail.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace engine::cli
