#include "game/persistence/QL_PersistenceHooks.h"

#include "game/core/QL_ScriptableCharacterData.h"
#include "game/core/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

std::function<void(const std::string&)> QL_PersistenceHooks::unlockGallery = &QL_PersistenceHooks::DefaultUnlockGallery;
std::function<int32_t(const std::string&, bool)> QL_PersistenceHooks::getCharacterAllAffection =
    &QL_PersistenceHooks::DefaultGetCharacterAllAffection;

void QL_PersistenceHooks::DefaultUnlockGallery(const std::string& key) {
    auto profile = QL_Static::profileData;
    if (profile && QL_Static::allGalleryList.contains(key) && !profile->unlockedGalleryDictionary.ContainsKey(key)) {
        profile->unlockedGalleryDictionary.Add(key, std::make_shared<QL_GallerySaveData>(key, false, true));
        if (static_cast<size_t>(profile->unlockedGalleryDictionary.Count()) >= QL_Static::allGalleryList.size()) {
            profile->AddGameStatisticProgress(
                QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::UNLOCK_ALL_GALLERY, ""), 1.0f);
        }
    }
    QL_SaveLoadManager::SaveProfileData();
}

int32_t QL_PersistenceHooks::DefaultGetCharacterAllAffection(const std::string& key, bool withBaseAffection) {
    auto profile = QL_Static::profileData;
    auto character = profile ? profile->GetCharacterDataById(key) : nullptr;
    if (!character) return -100;
    int32_t total = character->GetTotalAffection(QL_Static::AFFECTION_DAY_CHECK, "");
    if (withBaseAffection) {
        if (auto record = QL_Static::allCharacterDataList.Get(key)) total += record->baseAffectionPoint;
    }
    return total;
}

void QL_PersistenceHooks::ResetForTests() {
    unlockGallery = &DefaultUnlockGallery;
    getCharacterAllAffection = &DefaultGetCharacterAllAffection;
}
