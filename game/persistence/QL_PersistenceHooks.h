#pragma once
// What the profile needs from the content records and from the unlock rules that live beside
// QL_Static. Each hook has a working default; the boot (or the owner of the rule) may replace it.
#include <cstdint>
#include <functional>
#include <string>

class QL_ScriptableCharacterData;
class QL_ScriptablePredefinedDrink;
class QL_ScriptableGalleryData;

struct QL_PersistenceHooks {
    // Unlocks a gallery item in the active profile and saves it (default: the game's rule).
    static std::function<void(const std::string& galleryKey)> unlockGallery;
    // A character's affection over all days, with its base affection when asked; -100 for a
    // character the active profile has no record of (default: the game's rule).
    static std::function<int32_t(const std::string& characterKey, bool withBaseAffection)> getCharacterAllAffection;

    // Fields of content records (defaults: none, so nothing is read from an unknown record).
    static std::function<std::string(const QL_ScriptableCharacterData&)> characterKey;
    static std::function<int32_t(const QL_ScriptableCharacterData&)> characterBaseAffection;
    static std::function<std::string(const QL_ScriptablePredefinedDrink&)> drinkId;
    static std::function<std::string(const QL_ScriptableGalleryData&)> galleryKey;
    static std::function<bool(const QL_ScriptableGalleryData&)> galleryImmediatelyUnlocked;

    // The game's own rules, used by the defaults above.
    static void DefaultUnlockGallery(const std::string& galleryKey);
    static int32_t DefaultGetCharacterAllAffection(const std::string& characterKey, bool withBaseAffection);

    static void ResetForTests();
};
