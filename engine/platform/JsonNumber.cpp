/*
 * Converts floats to text and back through std::to_chars and std::from_chars. FloatForJson builds
 * on ShortestFloatText, and both text writers fall back to "0" if the conversion reports an error.
 */
#include "engine/platform/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine::platform {

std::string ShortestFloatText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (result.ec != std::errc()) return "0";
    // to_chars writes no terminator, so the string ends at result.ptr.
    return std::string(buffer, result.ptr);
}

double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    const std::string text = ShortestFloatText(value);
    double out = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    if (result.ec != std::errc()) return static_cast<double>(value);
    return out;
}

std::string GeneralFloatText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 7);
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}

bool ParseFloat(std::string_view text, float& out) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a leading minus but no plus, so "+1.5" is read as "1.5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    float value = 0.0f;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer test refuses trailing text: "1.5x" stops at the x. out is written only on
    // success.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace engine::platform
