/*
 * Checks the rules by which play unlocks things: affection, characters, gallery items, recipes and
 * story arcs. The rules are static functions of QL_Static that look up what exists in its
 * registries and write what the player has earned into its current profile. The fixture therefore
 * resets that shared state around every test and fills it with a small known world. Tests call a
 * rule and read the result back from the profile, often as a statistic.
 */
#include <gtest/gtest.h>

#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "tests/support/World.h"

namespace {

using I = QL_Static::Ingredients;

struct RulesFixture : ::testing::Test {
    nc::test::World world;

    // Returns the item as well as registering it, so that a character's picture can point to the
    // same object.
    std::shared_ptr<QL_ScriptableGalleryData> Gallery(const std::string& key) {
        auto g = std::make_shared<QL_ScriptableGalleryData>();
        g->galleryItemKey = key;
        QL_Static::allGalleryList.insert(key, g);
        return g;
    }
    // Also registers a gallery item named after the key, such as "Odalys_photo0", so each added
    // character raises the number of items needed for a complete gallery. Both character lists
    // share one object.
    void Character(const std::string& key, int baseAffection, bool sosmed = true) {
        auto c = std::make_shared<QL_ScriptableCharacterData>();
        c->characterNameKey = key;
        c->baseAffectionPoint = baseAffection;
        auto pic = std::make_shared<QL_CharacterProfilePictureScriptableObject>();
        pic->galleryDataSO = Gallery(key + "_photo0");
        c->characterProfilePicture.push_back(pic);
        QL_Static::allCharacterDataList.insert(key, c);
        if (sosmed) QL_Static::allSosmedCharacterDataList.insert(key, c);
    }
    // The order of the three ingredients is part of the recipe, so swapping two of them makes a
    // different drink.
    void Recipe(const std::string& id, I base, I primary, I secondary) {
        auto r = std::make_shared<QL_ScriptablePredefinedDrink>();
        r->drinkID = id;
        r->baseIngredient = base;
        r->primaryIngredient = primary;
        r->secondaryIngredient = secondary;
        QL_Static::allPredefinedDrinkList.insert(id, r);
    }
    // The reset comes first because it would wipe anything registered before it. Afterwards there
    // are two characters and three gallery items: one photo for each character, and "extra". The
    // "all unlocked" checks below depend on these numbers.
    void SetUp() override {
        QL_Static::ResetForTests();
        Character("Odalys", 2);
        Character("Brannoc", 0);
        Gallery("extra");
        auto profile = std::make_shared<QL_ProfileData>();
        profile->idProfileData = std::string("0");
        // The profile keeps the statistics its achievements watch; these are the ones read here.
        for (auto [t, extra] : {std::pair{QL_GameStatisticType::UNLOCK_FRIEND, ""},
                                {QL_GameStatisticType::UNLOCK_FRIEND, "Odalys"},
                                {QL_GameStatisticType::UNLOCK_ALL_FRIEND, ""},
                                {QL_GameStatisticType::UNLOCK_ALL_GALLERY, ""}})
            profile->gameStatisticSaveDataDictionary.Add(
                Key(t, extra), std::make_shared<QL_GameStatisticSaveData>(QL_Text{}, QL_Text{}, 0.0f));
        QL_Static::profileData = profile;
    }
    void TearDown() override {
        QL_Static::ResetForTests();
    }
    static float Stat(const std::string& key) { return QL_Static::profileData->GetGameStatisticProgress(key); }
    // The extra part separates statistics of one type: UNLOCK_FRIEND alone counts all friends,
    // while the same type with "Odalys" follows only her.
    static std::string Key(QL_GameStatisticType t, const std::string& extra = "") {
        return QL_GameStatisticData::ConvertToKey(t, extra);
    }
};

}  // namespace

using UnlockRules = RulesFixture;

// Both raises name the same day and order, so the second value replaces the first and affection
// ends at 3. Barista points have no such key and add up to 2 + 3 = 5.
TEST_F(UnlockRules, AffectionIsSetPerOrderButBaristaPointsAdd) {
    QL_Static::RaiseCharacterAffection(0, "Brew1-1", "Brannoc", 2);
    QL_Static::RaiseCharacterAffection(0, "Brew1-1", "Brannoc", 3);
    EXPECT_EQ(QL_Static::GetCharacterAllAffection("Brannoc", false), 3);
    EXPECT_EQ(QL_Static::profileData->baristaPoint, 5);
    // The silent unlock made a record without introducing the character.
    auto rec = QL_Static::GetCheckContainsUnlockedCharacterData("Brannoc");
    ASSERT_TRUE(rec);
    EXPECT_FALSE(rec->introducedSelf);
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_FRIEND)), 0);
}

// Day 0 brings 4 points and day 1 brings 1. Asked for day 1, the bound key stops at the start of
// that day and gives 4, while an empty key includes the day and gives 5.
TEST_F(UnlockRules, BoundKeyOfTheDayAndUnknownCharacters) {
    QL_Static::RaiseCharacterAffection(0, "Brew1-1", "Brannoc", 4);
    QL_Static::RaiseCharacterAffection(1, "Brew2-1", "Brannoc", 1);
    EXPECT_EQ(QL_Static::GetCharacterAffection(1, "Brannoc", "BIGININGDAY", false), 4);
    EXPECT_EQ(QL_Static::GetCharacterAffection(1, "Brannoc", "", false), 5);
    EXPECT_EQ(QL_Static::GetCharacterAffection(0, "Brannoc", "", false), 4);
    // An unknown character gives -100 from the affection queries but -1 from the index lookup, so
    // callers must test for the right one.
    EXPECT_EQ(QL_Static::GetCharacterAffection(0, "Nobody", "", true), -100);
    EXPECT_EQ(QL_Static::GetCharacterAllAffection("Nobody", true), -100);
    EXPECT_EQ(QL_Static::CheckContainsUnlockedCharacterDataAndUnlock("Nobody"), -1);
}

// Base 2 plus 7 makes 9, which is level 2; one more point makes 10 and level 3. The unlocked
// descriptions run from 0 up to one below the level.
TEST_F(UnlockRules, LevelsAndDescriptionsFollowTotalsWithBase) {
    QL_Static::RaiseCharacterAffection(0, "Brew1-1", "Odalys", 7);  // 9 with base 2
    auto rec = QL_Static::GetCheckContainsUnlockedCharacterData("Odalys");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->GetTotalAffectionLevel(), 2);
    EXPECT_EQ(rec->unlockedDescriptionIndex, (std::vector<int32_t>{0, 1}));
    // Uses another order key on purpose: under "Brew1-1" the 1 would replace the 7 instead of
    // adding to it.
    QL_Static::RaiseCharacterAffection(0, "Brew1-2", "Odalys", 1);
    rec = QL_Static::GetCheckContainsUnlockedCharacterData("Odalys");
    EXPECT_EQ(rec->GetTotalAffectionLevel(), 3);
    EXPECT_EQ(rec->unlockedDescriptionIndex, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(UnlockRules, IntroductionCountsStatisticsAndUnlocksPhoto) {
    // The first call only creates the record. Without an introduction, neither the friend count
    // nor the photo may change.
    QL_Static::UnlockCharacter("Odalys", {}, false);
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_FRIEND)), 0);
    EXPECT_FALSE(QL_Static::profileData->CheckGalleryUnlocked("Odalys_photo0"));

    // A later call introduces it whatever introduceSelf says.
    QL_Static::UnlockCharacter("Odalys", {1}, false);
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_FRIEND)), 1);
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_FRIEND, "Odalys")), 1);
    // Still 0, because Brannoc is registered too and has not been introduced.
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_ALL_FRIEND)), 0);
    EXPECT_TRUE(QL_Static::profileData->CheckGalleryUnlocked("Odalys_photo0"));
    auto rec = QL_Static::GetCheckContainsUnlockedCharacterData("Odalys");
    EXPECT_TRUE(rec->introducedSelf);
    // Descriptions passed in are stored as given: index 1 does not bring index 0 with it, unlike
    // those earned through affection.
    EXPECT_EQ(rec->unlockedDescriptionIndex, (std::vector<int32_t>{1}));

    // With the flag set, one call is enough to create the record and introduce the character. This
    // is the second of two, so the statistic for all friends is reached.
    QL_Static::UnlockCharacter("Brannoc", {}, true);
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_FRIEND)), 2);
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_ALL_FRIEND)), 1);

    size_t before = QL_Static::profileData->unlockedCharacterDataList.size();
    // A key with no registered character must not leave a record behind in the profile.
    QL_Static::UnlockCharacter("Stranger", {}, true);
    EXPECT_EQ(QL_Static::profileData->unlockedCharacterDataList.size(), before);
}

// A repeated key and an unregistered one both change nothing, so three calls leave a single entry.
TEST_F(UnlockRules, GalleryUnlockOnceAndAllGalleryStatistic) {
    QL_Static::UnlockGallery("extra");
    QL_Static::UnlockGallery("extra");
    QL_Static::UnlockGallery("not-a-gallery-item");
    EXPECT_EQ(QL_Static::profileData->unlockedGalleryDictionary.Count(), 1);
    QL_Static::UnlockGallery("Odalys_photo0");
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_ALL_GALLERY)), 0);
    // Choosing a profile photo also unlocks its gallery item, and creates the character's record
    // if there was none. It is the last of the three items, so the statistic goes from 0 to 1.
    QL_Static::SetPhotoProfileSocialMediaCharacter("Brannoc", 0);
    EXPECT_EQ(Stat(Key(QL_GameStatisticType::UNLOCK_ALL_GALLERY)), 1);
    EXPECT_EQ(QL_Static::GetCheckContainsUnlockedCharacterData("Brannoc")->photoProfileSocialMediaIndex, 0);
}

// Both recipes use the same three ingredients in a different order, so only a comparison position
// by position can tell them apart.
TEST_F(UnlockRules, RecipeUnlockNeedsTheExactTriple) {
    Recipe("latte", I::milk, I::coffee, I::sugar);
    Recipe("mocha", I::coffee, I::milk, I::sugar);
    EXPECT_TRUE(QL_Static::CheckUnlockDrink({I::milk, I::coffee, I::sugar}));
    EXPECT_TRUE(QL_Static::profileData->CheckDrinkUnlockedContain("latte"));
    EXPECT_FALSE(QL_Static::profileData->CheckDrinkUnlockedContain("mocha"));
    // True means newly unlocked, not merely matched, so the same drink gives false the second
    // time. A list of two ingredients matches nothing.
    EXPECT_FALSE(QL_Static::CheckUnlockDrink({I::milk, I::coffee, I::sugar}));
    EXPECT_FALSE(QL_Static::CheckUnlockDrink({I::milk, I::coffee}));
}

TEST_F(UnlockRules, AllArcsGood) {
    EXPECT_TRUE(QL_Static::CheckAllStoryArcGood());  // no arcs at all
    QL_Static::allStoryArcKeyList = {"arcA", "arcB"};
    auto& arcs = QL_Static::profileData->storyArcList;
    arcs.Add("arcA", std::make_shared<QL_StoryArcData>("arcA", ArcEndingStatus::GOOD));
    // An arc that is listed but has no entry in the profile counts as not good, the same as one
    // that ended otherwise.
    EXPECT_FALSE(QL_Static::CheckAllStoryArcGood());
    arcs.Add("arcB", std::make_shared<QL_StoryArcData>("arcB", ArcEndingStatus::NORMAL));
    EXPECT_FALSE(QL_Static::CheckAllStoryArcGood());
    std::shared_ptr<QL_StoryArcData> b;
    ASSERT_TRUE(arcs.TryGetValue("arcB", b));
    // The pointer is shared with the profile's entry, so this changes the stored arc without
    // adding it again.
    b->endingStatus = ArcEndingStatus::GOOD;
    EXPECT_TRUE(QL_Static::CheckAllStoryArcGood());
}

#include "game/core/records/QL_CharacterKey.h"

TEST_F(UnlockRules, CharacterKeysMatchIgnoringAsciiCase) {
    EXPECT_TRUE(QL_SameCharacterKey("Mirel", "mirel"));
    EXPECT_TRUE(QL_SameCharacterKey("NekoAnselm", "nekoanselm"));
    EXPECT_FALSE(QL_SameCharacterKey("Mirel", "Mirel2"));
    EXPECT_FALSE(QL_SameCharacterKey("Érik", "érik2"));
    EXPECT_EQ(QL_Static::GetCharacterDataScriptableObject("odalys"), QL_Static::GetCharacterDataScriptableObject("Odalys"));
    int idx = QL_Static::CheckContainsUnlockedCharacterDataAndUnlock("odalys");
    ASSERT_GE(idx, 0);
    EXPECT_EQ(QL_Static::CheckContainsUnlockedCharacterDataAndUnlock("ODALYS"), idx);  // no second record
    // The record keeps the spelling of the call that created it, not the registered "Odalys".
    // Stored keys must therefore be compared with case ignored.
    EXPECT_EQ(QL_Static::profileData->unlockedCharacterDataList[static_cast<size_t>(idx)]->key.value_or(""), "odalys");
}
