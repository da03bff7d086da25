// Cell conversions of the generated content tables and the kind names of the content rows.
#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_GeneratedTable.h"

namespace nc::content {

namespace {
// The cast matters for bytes above 127, such as those of UTF-8 text: a negative char passed to
// isspace is undefined behaviour.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

// For text of blanks only, the first loop runs to the end and the second has nothing to do, so the
// result is an empty string.
std::string TrimCell(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

// Works on the digits as text, so no rounding can creep in: "(1,250)" gives -1250, "1.5e1" gives
// 15 and "1.5" is refused. The output is written only on success, so a caller's default survives a
// failure.
bool ParseIntegerCell(std::string_view raw, int& out) {
    std::string t = TrimCell(raw);
    bool negative = false;
    // Parentheses mean a negative number; a sign may lead or trail.
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        negative = true;
        t = TrimCell(std::string_view(t).substr(1, t.size() - 2));
    }
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        // A minus inside parentheses cancels them, so "(-5)" reads as 5. Only one sign is taken
        // off; in "-5-" the second one remains and fails the check for leftover text.
        negative = negative != (t.front() == '-');
        t = TrimCell(std::string_view(t).substr(1));
    } else if (!t.empty() && (t.back() == '+' || t.back() == '-')) {
        negative = negative != (t.back() == '-');
        t = TrimCell(std::string_view(t).substr(0, t.size() - 1));
    }
    std::string digits, fraction, exponent;
    size_t i = 0;
    bool any = false;
    for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == ','); ++i) {
        if (t[i] == ',') {
            if (!any) return false;  // a separator needs digits before it
            continue;
        }
        digits += t[i];
        any = true;
    }
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) fraction += t[i];
    }
    // "5." and ".0" both pass, but a lone "." or an empty cell has no digit at all and is refused.
    if (!any && fraction.empty()) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) exponent += t[i++];
        size_t start = i;
        for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) exponent += t[i];
        // An exponent mark needs at least one digit after its sign, so "3e" and "3e+" are refused.
        if (i == start) return false;
    }
    if (i != t.size()) return false;
    long long exp = 0;
    if (!exponent.empty()) {
        try {
            // stoll throws when the exponent has too many digits for a long long; such a cell
            // counts as unreadable.
            exp = std::stoll(exponent);
        } catch (...) {
            return false;
        }
    }
    // Shift the fraction digits by the exponent; whatever stays behind the point must be zero.
    std::string all = digits + fraction;
    // Where the point falls in the joined digits: "1.25e2" joins to "125" with the point at 1 + 2
    // = 3, giving 125, while "1200e-2" puts it at 4 - 2 = 2, giving 12 with "00" behind it.
    long long pointPos = static_cast<long long>(digits.size()) + exp;
    // A point left of the first digit puts every digit behind it, so "5e-3" is refused and "0e-3"
    // is 0.
    if (pointPos < 0) pointPos = 0;
    std::string intPart, rest;
    if (pointPos >= static_cast<long long>(all.size())) {
        // Limits the zeros appended below, so a huge exponent cannot build a huge string; "1e13"
        // stops here.
        if (pointPos - static_cast<long long>(all.size()) > 12) return false;
        intPart = all + std::string(static_cast<size_t>(pointPos) - all.size(), '0');
    } else {
        intPart = all.substr(0, static_cast<size_t>(pointPos));
        rest = all.substr(static_cast<size_t>(pointPos));
    }
    for (char c : rest)
        if (c != '0') return false;
    long long value = 0;
    for (char c : intPart) {
        value = value * 10 + (c - '0');
        // Checked at each digit so the long long cannot overflow. One more than INT_MAX is let
        // through because -2147483648 is a valid int; without the minus the range check below
        // refuses it.
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// A failed cell logs its column and text and becomes 0, so a caller cannot tell it from a real 0.
int ConvertIntCell(std::string_view column, std::string_view cell) {
    int value = 0;
    if (ParseIntegerCell(cell, value)) return value;
    engine::Log::Error("Failed To Convert _" + std::string(column) + " string: " + std::string(cell) + " to int");
    return 0;
}

// Case and outer blanks do not matter, but nothing else is accepted: "1" or an empty cell logs an
// error and reads as false.
bool ConvertBoolCell(std::string_view column, std::string_view cell) {
    std::string t = TrimCell(cell);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    engine::Log::Error("Failed To Convert _" + std::string(column) + " string: " + std::string(cell) + " to bool");
    return false;
}

std::vector<std::string> ConvertListCell(std::string_view cell) {
    std::vector<std::string> items;
    size_t start = 0;
    // Equality is allowed so that a start at the very end still takes one, empty, piece; the step
    // past the final bar position then ends the loop. "a| |b" gives "a" and "b".
    while (start <= cell.size()) {
        size_t bar = cell.find('|', start);
        if (bar == std::string_view::npos) bar = cell.size();
        // A piece of blanks only is as empty as no piece at all.
        std::string piece = TrimCell(cell.substr(start, bar - start));
        if (!piece.empty()) items.push_back(std::move(piece));
        start = bar + 1;
    }
    return items;
}

void LogRowNotMember(std::string_view name) {
    engine::Log::Error(std::string(name) + " is not a member of the rowIds enumeration.");
}

void LogRowNotFound(long long value, std::string_view reason) {
    engine::Log::Error(std::to_string(value) + " not found: " + std::string(reason));
}

namespace {
// Read in both directions by the two lookups below, so a new ingredient needs just one entry here.
constexpr std::pair<Ing, std::string_view> kIngredientNames[] = {
    {Ing::none, "none"},         {Ing::sugar, "sugar"},   {Ing::mint, "mint"},     {Ing::greentea, "greentea"},
    {Ing::chocolate, "chocolate"}, {Ing::milk, "milk"},   {Ing::tea, "tea"},       {Ing::ginger, "ginger"},
    {Ing::cinnamon, "cinnamon"}, {Ing::lemon, "lemon"},   {Ing::coffee, "coffee"}, {Ing::honey, "honey"}};
}  // namespace

std::string_view IngredientName(Ing kind) {
    for (const auto& [k, name] : kIngredientNames)
        if (k == kind) return name;
    return "";
}

// The match is exact, with no trimming or change of case. An unknown name gives the same result as
// "none", so a caller that must tell them apart has to check the text itself.
Ing IngredientFromName(std::string_view name) {
    for (const auto& [k, n] : kIngredientNames)
        if (n == name) return k;
    return Ing::none;
}

std::string_view ArcEndingStatusName(ArcEndingStatus status) {
    return status == ArcEndingStatus::GOOD ? "GOOD" : "NORMAL";
}

}  // namespace nc::content
