/*
 * Keeps the list of enabled characters that lookups by name search; OnEnable adds a character, and
 * both OnDisable and the destructor take it out, so the list holds no pointer to a destroyed one.
 */
#include "engine/narrative/Character.h"

#include <algorithm>

namespace engine::narrative {

namespace {
std::vector<Character*>& Active() {
    static std::vector<Character*> list;
    return list;
}
void Remove(Character* c) {
    auto& l = Active();
    l.erase(std::remove(l.begin(), l.end(), c), l.end());
}
}  // namespace

bool Character::HasPortrait(std::string_view portrait) const {
    return std::find(portraits.begin(), portraits.end(), portrait) != portraits.end();
}

std::string Character::GetName() const {
    if (!nameText.empty()) return nameText;
    return gameObject() ? gameObject()->name : std::string();
}

const std::vector<Character*>& Character::ActiveCharacters() { return Active(); }

Character* Character::Find(std::string_view name) {
    // An empty name would otherwise match the first character whose nameText or dialogueNameId is
    // unset.
    if (name.empty()) return nullptr;
    for (Character* c : Active())
        if (c->gameObject() && c->gameObject()->name == name) return c;
    // This is a second pass so that an object name anywhere in the list beats an earlier
    // character's display name.
    for (Character* c : Active())
        if (c->nameText == name || c->dialogueNameId == name) return c;
    return nullptr;
}

void Character::OnEnable() {
    auto& l = Active();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Character::OnDisable() { Remove(this); }

Character::~Character() { Remove(this); }

}  // namespace engine::narrative
