#pragma once
// The two unlock and affection rules the profile calls. Both default to QL_Static's rules; tests
// may route them elsewhere.
#include <cstdint>
#include <functional>
#include <string>

struct QL_PersistenceHooks {
    static std::function<void(const std::string& galleryKey)> unlockGallery;
    static std::function<int32_t(const std::string& characterKey, bool withBaseAffection)> getCharacterAllAffection;

    static void ResetForTests();
};
