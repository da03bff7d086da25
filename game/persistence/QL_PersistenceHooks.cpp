#include "game/persistence/QL_PersistenceHooks.h"

#include "game/core/QL_Static.h"

namespace {
void Unlock(const std::string& key) { QL_Static::UnlockGallery(key); }
int32_t Affection(const std::string& key, bool withBase) { return QL_Static::GetCharacterAllAffection(key, withBase); }
}  // namespace

std::function<void(const std::string&)> QL_PersistenceHooks::unlockGallery = &Unlock;
std::function<int32_t(const std::string&, bool)> QL_PersistenceHooks::getCharacterAllAffection = &Affection;

void QL_PersistenceHooks::ResetForTests() {
    unlockGallery = &Unlock;
    getCharacterAllAffection = &Affection;
}
