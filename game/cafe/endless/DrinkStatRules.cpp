/*
 * Builds the phrase for one stat requirement: the tier picks a template from
 * QL_Static::statsLocalization, and the stat's localized word then replaces VALUE_TAG in it.
 */
#include "game/cafe/endless/DrinkStatRules.h"

#include <cctype>

#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"

namespace {
void ReplaceAll(std::string& s, const std::string& tag, const std::string& value) {
    // The search goes on behind the inserted text, so a value that contains the tag itself can't
    // cause an endless loop.
    for (size_t at = s.find(tag); at != std::string::npos; at = s.find(tag, at + value.size())) s.replace(at, tag.size(), value);
}
}  // namespace

const char* DrinkStatRules::TypeName(StatsType type) {
    switch (type) {
    case StatsType::Warm: return "Warm";
    case StatsType::Cool: return "Cool";
    case StatsType::Sweet: return "Sweet";
    case StatsType::Bitter: return "Bitter";
    }
    return "Warm";
}

std::string DrinkStatRules::ConvertTierValueToTierString() const {
    std::string phrase;
    if (valueTier > 3) return {};
    if (valueTier == 2) {
        phrase = VALUE_TAG;
    } else {
        const std::string key = valueTier <= 0 ? "not" : valueTier == 1 ? "less" : "extra";
        auto it = QL_Static::statsLocalization.find(key);
        // A missing or empty template falls back to the key: tier 1 of Sweet gives "less [VALUE]",
        // which becomes "less Sweet" if the stat's word is missing too.
        phrase = it != QL_Static::statsLocalization.end() && !it->second.empty() ? it->second : key + " " + VALUE_TAG;
    }
    std::string lower = TypeName(statsType);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string word = QL_Static::localizer ? QL_Static::localizer->DirectLocalization("brewingUI/" + lower) : std::string();
    if (word.empty()) word = TypeName(statsType);
    ReplaceAll(phrase, VALUE_TAG, word);
    return phrase;
}
