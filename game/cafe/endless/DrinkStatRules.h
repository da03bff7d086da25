#pragma once
// One stat requirement of an endless-mode request: a stat and the exact tier it must reach.
#include <string>

class DrinkStatRules {
public:
    enum class StatsType : int { Warm = 0, Cool = 1, Sweet = 2, Bitter = 3 };
    static inline const std::string VALUE_TAG = "[VALUE]";

    StatsType statsType = StatsType::Warm;
    int valueTier = 0;

    // "not warm", "a little warm", "warm", "very warm"...: the phrase of the tier with the stat's
    // word filled in; a tier above 3 has no text.
    std::string ConvertTierValueToTierString() const;
    // The type's name as the terms spell it: "Warm", "Cool", "Sweet", "Bitter".
    static const char* TypeName(StatsType type);
};
