// Tells the content check which skeleton each cast member has, so an animation a flowchart
// plays on a character is checked against that character's skeleton file.
#include <cctype>
#include <memory>

#include "engine/narrative/ContentCheckAnimations.h"
#include "game/content/QL_ContentLibrary.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

const bool registered = [] {
    engine::narrative::SetCharacterSkeletonLookup([](const std::string& character) -> std::string {
        static std::shared_ptr<QL_ContentLibrary> lib;  // built on the check's first question only
        if (!lib) lib = std::make_shared<QL_ContentLibrary>(QL_BuildContentLibrary());
        for (const auto& c : lib->characters)
            if (SameName(c->characterNameKey, character) || SameName(c->characterName, character))
                return c->skeletonDataCharacter;
        return {};
    });
    return true;
}();

}  // namespace
