#pragma once
// Small checks for command-line options shared by the game and the tools: an option's value is
// taken only when present, and numbers are whole, in range and nothing else.
#include <string>
#include <string_view>

namespace engine::cli {

// The value after the option at argv[i] (i then points at it). False with a message when the
// option is the last argument.
bool TakeValue(int argc, char** argv, int& i, std::string& value, std::string& error);

// A whole decimal number from min to max, nothing before or after it.
bool ParseWhole(std::string_view text, long min, long max, long& out);

}  // namespace engine::cli
