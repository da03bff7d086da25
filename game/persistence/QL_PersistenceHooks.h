#pragma once
// The two unlock and affection rules the profile calls that live with QL_Static's rules. Each has
// the game's rule as its default; the owner of those rules may route them elsewhere.
#include <cstdint>
#include <functional>
#include <string>

struct QL_PersistenceHooks {
    // Unlocks a gallery item in the active profile and saves it (default: the game's rule).
    static std::function<void(const std::string& galleryKey)> unlockGallery;
    // A character's affection over all days, with its base affection when asked; -100 for a
    // character the active profile has no record of (default: the game's rule).
    static std::function<int32_t(const std::string& characterKey, bool withBaseAffection)> getCharacterAllAffection;


    // The game's own rules, used by the defaults above.
    static void DefaultUnlockGallery(const std::string& galleryKey);
    static int32_t DefaultGetCharacterAllAffection(const std::string& characterKey, bool withBaseAffection);

    static void ResetForTests();
};
