/*
 * Keeps one program-wide list of the enabled skeletal characters, through which they are looked up
 * by name. Enabling adds a character and disabling removes it; the destructor removes it again, so
 * the list never keeps a pointer to a destroyed one.
 */
#include "game/story/stage/CharacterSpine.h"

#include <algorithm>

#include "game/core/records/QL_ScriptableCharacterData.h"

namespace {
std::vector<CharacterSpine*>& Active() {
    static std::vector<CharacterSpine*> list;
    return list;
}
void Remove(CharacterSpine* c) {
    auto& l = Active();
    l.erase(std::remove(l.begin(), l.end(), c), l.end());
}
}  // namespace

std::string CharacterSpine::SkeletonDataAssetCharacter() const {
    return characterDataAsset ? characterDataAsset->skeletonDataCharacter : std::string();
}

const std::vector<CharacterSpine*>& CharacterSpine::ActiveSpineCharacters() { return Active(); }

CharacterSpine* CharacterSpine::GetCharacterSpineByName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (CharacterSpine* c : Active())
        if (c && c->IsAlive() && c->DialogueNameId() == name) return c;
    return nullptr;
}

void CharacterSpine::OnEnable() {
    Character::OnEnable();
    auto& l = Active();
    // The check keeps one entry per character. Order of enabling decides which one a lookup
    // returns when two share an id.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void CharacterSpine::OnDisable() {
    Character::OnDisable();
    Remove(this);
}

CharacterSpine::~CharacterSpine() { Remove(this); }
