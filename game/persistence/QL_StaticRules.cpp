// The game's progress rules on the active profile: meeting and introducing characters, their
// social-media photos, gallery items, recipes, affection and barista points, arc endings.
// Every rule reads QL_Static::profileData afresh, since a save replaces it.
#include "engine/core/Log.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/records/QL_CharacterKey.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {

// Returned by GetCharacterAffection in place of a total when there is no profile or no record can
// be had for the key; no base affection is added to it.
constexpr int kUnknownAffection = -100;

void CountStatistic(QL_GameStatisticType type, const std::string& extraKey = "") {
    if (auto profile = QL_Static::profileData)
        profile->AddGameStatisticProgress(QL_GameStatisticData::ConvertToKey(type, extraKey), 1);
}

// UnlockCharacter appends the new record, or sets introducedSelf on the existing one, before it
// calls this, so CheckAllFriendUnlocked runs on the updated list. One introduction steps two
// counters: the one under the character's key and the one for the type alone.
void CountFriendIntroduced(const std::string& key) {
    CountStatistic(QL_GameStatisticType::UNLOCK_FRIEND, key);
    CountStatistic(QL_GameStatisticType::UNLOCK_FRIEND);
    if (auto profile = QL_Static::profileData; profile && profile->CheckAllFriendUnlocked())
        CountStatistic(QL_GameStatisticType::UNLOCK_ALL_FRIEND);
}

// The gallery item of the character's profile picture at the record's photo index, if any.
void UnlockProfilePictureGallery(const QL_ScriptableCharacterData& character, int photoIndex) {
    // An index without a picture, or a picture without a linked gallery item, unlocks nothing.
    auto picture = character.GetCharacterProfilePictureScriptableObject(photoIndex);
    if (picture && picture->galleryDataSO) QL_Static::UnlockGallery(picture->galleryDataSO->galleryItemKey);
}

}  // namespace

// Gives the first match in list order, or -1 without a profile or a match. Null entries are passed
// over, and a record with no key is compared as an empty text.
int QL_Static::CheckContainsUnlockedCharacterDataIdx(const std::string& key) {
    auto profile = profileData;
    if (!profile) return -1;
    const auto& list = profile->unlockedCharacterDataList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && QL_SameCharacterKey(list[i]->key.value_or(""), key)) return static_cast<int>(i);
    return -1;
}

// A missing profile comes back from the search as -1, so profileData is dereferenced only after a
// match was found in it.
std::shared_ptr<QL_CharacterUnlockedData> QL_Static::GetCheckContainsUnlockedCharacterData(const std::string& key) {
    int idx = CheckContainsUnlockedCharacterDataIdx(key);
    return idx < 0 ? nullptr : profileData->unlockedCharacterDataList[static_cast<size_t>(idx)];
}

int QL_Static::CheckContainsUnlockedCharacterDataAndUnlock(const std::string& key) {
    int idx = CheckContainsUnlockedCharacterDataIdx(key);
    if (idx >= 0) return idx;
    // A key without character data gets no record, so an unknown name cannot grow the list.
    if (!GetCharacterDataScriptableObject(key)) return -1;
    // Passing false records the character without an introduction, so no friend statistic is
    // counted.
    UnlockCharacter(key, {}, false);
    QL_SaveLoadManager::SaveProfileData();
    auto profile = profileData;
    if (!profile || profile->unlockedCharacterDataList.empty()) return -1;
    // The new record was appended, so it is the last one: with four records before the call, the
    // size is now 5 and the index 4.
    return static_cast<int>(profile->unlockedCharacterDataList.size()) - 1;
}

// introduceSelf matters only while the record is being created. A call for a character who already
// has a record marks them as introduced whatever the flag says.
void QL_Static::UnlockCharacter(const std::string& key, const std::vector<int>& descriptionKeys, bool introduceSelf) {
    auto character = GetCharacterDataScriptableObject(key);
    auto profile = profileData;
    if (character && profile) {
        auto record = GetCheckContainsUnlockedCharacterData(key);
        if (!record) {
            record = std::make_shared<QL_CharacterUnlockedData>(key, descriptionKeys, introduceSelf);
            profile->unlockedCharacterDataList.push_back(record);
            record->CheckUnlockDescription();
            if (introduceSelf) {
                CountFriendIntroduced(key);
                UnlockProfilePictureGallery(*character, record->photoProfileSocialMediaIndex);
            }
        } else {
            // Within this branch the friend is counted only on the change from false to true, so
            // repeated calls do not count the same introduction again.
            if (!record->introducedSelf) {
                record->introducedSelf = true;
                CountFriendIntroduced(key);
            }
            for (int index : descriptionKeys) record->UnlockedDescription(index);
            UnlockProfilePictureGallery(*character, record->photoProfileSocialMediaIndex);
            record->CheckUnlockDescription();
        }
    }
    QL_SaveLoadManager::SaveProfileData();
}

void QL_Static::SetPhotoProfileSocialMediaCharacter(const std::string& key, int imageIndex) {
    auto character = GetCharacterDataScriptableObject(key);
    auto profile = profileData;
    if (!character || !profile) return;
    auto record = GetCheckContainsUnlockedCharacterData(key);
    // Choosing a photo for a character who has no record yet creates one that is not introduced,
    // and no friend is counted.
    if (!record) {
        record = std::make_shared<QL_CharacterUnlockedData>(key, std::vector<int32_t>{}, false);
        record->photoProfileSocialMediaIndex = imageIndex;
        profile->unlockedCharacterDataList.push_back(record);
        UnlockProfilePictureGallery(*character, imageIndex);
        record->CheckUnlockDescription();
    } else {
        record->photoProfileSocialMediaIndex = imageIndex;
        UnlockProfilePictureGallery(*character, imageIndex);
    }
}

void QL_Static::UnlockGallery(const std::string& key) {
    auto profile = profileData;
    // Add throws on a key that is already stored, so the ContainsKey test is what allows repeated
    // calls for one item.
    if (profile && allGalleryList.contains(key) && !profile->unlockedGalleryDictionary.ContainsKey(key)) {
        profile->unlockedGalleryDictionary.Add(key, std::make_shared<QL_GallerySaveData>(key, false, true));
        // Tested only after a new item went in: with 20 items in allGalleryList, the statistic is
        // counted as the twentieth is added, and unlocking an item again does not reach this line.
        if (profile->unlockedGalleryDictionary.Count() >= static_cast<int32_t>(allGalleryList.size()))
            CountStatistic(QL_GameStatisticType::UNLOCK_ALL_GALLERY);
    }
    QL_SaveLoadManager::SaveProfileData();
}

void QL_Static::RaiseCharacterAffection(int day, const std::string& brewId, const std::string& key, int raiseBy) {
    int idx = CheckContainsUnlockedCharacterDataAndUnlock(key);
    auto profile = profileData;
    // The helper above may have saved, so the index is checked against the list of the profile as
    // read afterwards.
    if (idx >= 0 && profile && static_cast<size_t>(idx) < profile->unlockedCharacterDataList.size()) {
        // Set, not add: a replayed order replaces its own value but still adds barista points.
        profile->unlockedCharacterDataList[static_cast<size_t>(idx)]->AddAffection(day, brewId, raiseBy);
        profile->baristaPoint += raiseBy;
    }
    QL_SaveLoadManager::SaveProfileData();
}

// Not a pure read: asking about a known character without a record creates that record and saves
// the profile.
int QL_Static::GetCharacterAffection(int day, const std::string& key, const std::string& keyBound,
                                     bool withBaseAffection) {
    int idx = CheckContainsUnlockedCharacterDataAndUnlock(key);
    auto profile = profileData;
    if (idx < 0 || !profile || static_cast<size_t>(idx) >= profile->unlockedCharacterDataList.size())
        return kUnknownAffection;
    int total = profile->unlockedCharacterDataList[static_cast<size_t>(idx)]->GetTotalAffection(day, keyBound);
    // With a total of 7 and a base of 5 the result is 12; if the character data is not found, the
    // total stays as it is.
    if (withBaseAffection)
        if (auto character = GetCharacterDataScriptableObject(key)) total += character->baseAffectionPoint;
    return total;
}

int QL_Static::GetCharacterAllAffection(const std::string& key, bool withBaseAffection) {
    return GetCharacterAffection(AFFECTION_DAY_CHECK, key, "", withBaseAffection);
}

bool QL_Static::CheckUnlockDrink(const std::vector<Ingredients>& ingredients) {
    auto profile = profileData;
    if (!profile) return false;
    // The comparison below reads positions 0 to 2, so a shorter list must stop here; entries after
    // the third are ignored.
    if (ingredients.size() < 3) {
        engine::Log::Warning("CheckUnlockDrink needs three ingredients, got " + std::to_string(ingredients.size()));
        return false;
    }
    bool unlocked = false;
    for (const auto& [id, recipe] : allPredefinedDrinkList) {
        // Drinks already unlocked are skipped, so the result is true only when this call unlocked
        // something new.
        if (!recipe || profile->CheckDrinkUnlockedContain(recipe->drinkID)) continue;
        if (recipe->baseIngredient == ingredients[0] && recipe->primaryIngredient == ingredients[1] &&
            recipe->secondaryIngredient == ingredients[2]) {
            profile->AddDrinkUnlocked(recipe->drinkID);
            // The loop goes on after a match, so recipes that share the same three ingredients are
            // all unlocked together.
            unlocked = true;
        }
    }
    return unlocked;
}

bool QL_Static::CheckAllStoryArcGood() {
    auto profile = profileData;
    for (const auto& key : allStoryArcKeyList) {
        std::shared_ptr<QL_StoryArcData> arc;
        // An arc that the profile does not hold counts as not good, and without a profile the
        // first listed key already gives false. With no keys listed the result is true.
        if (!profile || !profile->storyArcList.TryGetValue(key, arc) || !arc ||
            arc->endingStatus != ArcEndingStatus::GOOD)
            return false;
    }
    return true;
}
