#pragma once
// Number texts that never depend on the machine's locale: the shortest text that reads back to
// the same 32-bit float, a general 7-digit form, and a strict invariant parser.
#include <string>
#include <string_view>

namespace engine::platform {

// Shortest decimal text that reads back to exactly this float ("0.8", "1", "1e+20").
std::string ShortestFloatText(float value);
// The double whose shortest text is ShortestFloatText(value): store this in a JSON document so
// the writer prints 0.8 rather than 0.800000011920929. Non-finite values pass through.
double FloatForJson(float value);
// General format with 7 significant digits ("2.9", "1234567", "1.234568e+07").
std::string GeneralFloatText(float value);
// Parses a whole text as a float (surrounding blanks allowed, '.' as the decimal point, an
// optional sign and exponent). False for anything else, out of range included.
bool ParseFloat(std::string_view text, float& out);

}  // namespace engine::platform
