/*
 * Drives a player profile through affection, days, music, drinks, gallery pictures, story arcs and
 * friends, and checks the achievements that these changes complete. The tests share static state:
 * they put content into the QL_Static lists, make a profile active and, where achievements matter,
 * set the achievement list and call UpdateAchievmentCurrentProfileData before the first change. A
 * save swaps the active profile for a copy that shares the same records. A record pointer
 * therefore stays good across a change, while a profile has to be fetched again through QL_Static.
 */
#include <gtest/gtest.h>

#include "game/core/records/QL_ScriptableCharacterData.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

using nc::test::PersistenceTest;

namespace {
// Makes a profile with one introduced character active and registers the content record of the
// same key, whose base points count toward the level. The returned pointer is the object the
// profile holds, not a copy, so a test can go on reading it after a save has replaced the profile.
std::shared_ptr<QL_CharacterUnlockedData> ActiveWithCharacter(const std::string& key, int base = 0) {
    auto profile = std::make_shared<QL_ProfileData>();
    auto c = std::make_shared<QL_CharacterUnlockedData>(key, std::vector<int32_t>{}, true);
    profile->unlockedCharacterDataList.push_back(c);
    QL_Static::profileData = profile;
    auto record = std::make_shared<QL_ScriptableCharacterData>();
    record->characterNameKey = key;
    record->baseAffectionPoint = base;
    QL_Static::allCharacterDataList.insert(key, record);
    return c;
}
// Builds an achievement with one condition, met once the statistic reaches the target. The extra
// text becomes part of the statistic key: FINISH_DAY with "4" listens to "FINISH_DAY_4", not to
// finished days in general.
std::shared_ptr<QL_AchievementData> Achievement(const std::string& id, QL_GameStatisticType type, const std::string& extra,
                                                const std::string& target) {
    auto a = std::make_shared<QL_AchievementData>();
    a->achievementId = id;
    a->unlockCondition.emplace_back(type, extra, false, target,
                                    QL_AchievementConditionUnlockData::ActivationType::MORE_EQUAL);
    return a;
}
}  // namespace

TEST_F(PersistenceTest, AffectionIsSetPerKeyNotAdded) {
    auto c = ActiveWithCharacter("Anselm");
    c->AddAffection(3, "brew_1", 2);
    // Same day and same key: the 5 replaces the 2. Replaying an order therefore cannot pile up
    // points.
    c->AddAffection(3, "brew_1", 5);
    ASSERT_TRUE(c->affectionData.ContainsKey(3));
    const auto& day = c->affectionData.Item(3)->affectionDayDataDictionary;
    EXPECT_EQ(day.Count(), 1);
    EXPECT_EQ(day.Item("brew_1")->affectionValue, 5);
    EXPECT_EQ(c->GetTotalAffection(100, ""), 5);
}

TEST_F(PersistenceTest, AffectionTotalsByDayAndBoundKey) {
    auto c = ActiveWithCharacter("Anselm");
    c->AddAffection(2, "b", 4);
    c->AddAffection(0, "a", 1);
    c->AddAffection(1, "a", 2);
    c->AddAffection(2, "a", 8);
    // Day -1 is a real entry that sorts before day 0, so its 100 points enter every total below.
    c->AddAffection(-1, "DebugMode", 100);
    EXPECT_EQ(c->affectionData.Keys(), (std::vector<int32_t>{-1, 0, 1, 2}));  // kept ascending
    EXPECT_EQ(c->affectionData.Item(2)->affectionDayDataDictionary.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c->GetTotalAffection(2, "BIGININGDAY"), 103);  // days -1, 0, 1 only
    // The day bound takes earlier days whole and the key bound cuts within the last day, its own
    // key included: 103 + 8 = 111, and with "b" 4 more.
    EXPECT_EQ(c->GetTotalAffection(2, "a"), 111);             // day 2 up to its order "a"
    EXPECT_EQ(c->GetTotalAffection(2, "b"), 115);
    EXPECT_EQ(c->GetTotalAffection(100, ""), 115);
    // An empty key sets no cut within the day, so day 0 counts whole: 100 + 1.
    EXPECT_EQ(c->GetTotalAffection(0, ""), 101);
    // The value goes to the debug entry of day -1, replacing the 100 there, and is capped at
    // 99999.
    c->SetAffection(1000000);
    EXPECT_EQ(c->affectionData.Item(-1)->affectionDayDataDictionary.Item("DebugMode")->affectionValue, 99999);
}

// A raise key is its order's key plus a suffix, so it sorts after that order. A plain cut at
// "Brew2-1" would give 16 + 1 = 17 and lose the 2 raised by that very order; the expected 19
// includes it. The bound "BIGININGDAY" stands before everything in the day, so even the raise
// carrying its name is left out.
TEST_F(PersistenceTest, RaiseKeysCountWithTheOrderTheyFollow) {
    auto c = ActiveWithCharacter("Anselm");
    c->AddAffection(2, "Brew2-1", 1);
    c->AddAffection(2, "Brew2-1_Day2Raise", 2);  // a raise after order 2-1 starts with its key
    c->AddAffection(2, "Brew2-2", 4);
    c->AddAffection(2, "Brew2-2_Day2Raise", 8);
    c->AddAffection(2, "BIGININGDAY_Day2Raise", 16);  // a raise before any order
    struct Case {
        const char* bound;
        int total;
    };
    for (const Case& k : {Case{"BIGININGDAY", 0}, Case{"Brew2-1", 3 + 16}, Case{"Brew2-2", 15 + 16}, Case{"", 31}})
        EXPECT_EQ(c->GetTotalAffection(2, k.bound), k.total) << k.bound;
}

TEST_F(PersistenceTest, LevelsDescriptionsAndNotification) {
    auto c = ActiveWithCharacter("Anselm", 1);
    c->notification = false;
    // 1 + base 1 = 2, one short of the first level.
    c->AddAffection(0, "a", 1);
    EXPECT_EQ(c->GetTotalAffectionLevel(), 0);
    c->AddAffection(0, "b", 1);  // 1 + 1 + base 1 = 3
    EXPECT_EQ(c->GetTotalAffectionLevel(), 1);
    EXPECT_EQ(c->unlockedDescriptionIndex, (std::vector<int32_t>{0}));
    EXPECT_TRUE(c->notification);
    EXPECT_EQ(c->LastLevel(), 1);
    c->notification = false;
    // The jump from level 1 to 3 must also unlock the description of the skipped level 2, so index
    // 1 appears along with 2.
    c->AddAffection(1, "c", 7);  // total 10
    EXPECT_EQ(c->GetTotalAffectionLevel(), 3);
    EXPECT_EQ(c->unlockedDescriptionIndex, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(c->notification);
    c->notification = false;
    // The -20 replaces the 7 under the same key: 1 + 1 - 20 + base 1 = -17, which is level 0.
    c->AddAffection(1, "c", -20);  // falls: no notification, lastLevel follows
    EXPECT_FALSE(c->notification);
    EXPECT_EQ(c->LastLevel(), 0);
    c->UnlockedDescription(2);
    EXPECT_FALSE(c->notification);  // already present
    c->UnlockedDescription(5);
    EXPECT_TRUE(c->notification);
    // An unknown character yields -100 as a marker instead of an error.
    EXPECT_EQ(QL_Static::GetCharacterAllAffection("Nobody", true), -100);
}

TEST_F(PersistenceTest, MaxAffectionOfAllFriendsCountsOnce) {
    auto a = Achievement("ACH_UNLOCK_ALL_CHARCTER_MAX", QL_GameStatisticType::UNLOCK_ALL_FRIEND, "Max", "1");
    QL_AchievementManager::achievementDataList = {a};
    auto c = ActiveWithCharacter("Anselm");
    // Runs once both the achievement list and the active profile are in place, and before the
    // raise that is to be counted.
    QL_AchievementManager::UpdateAchievmentCurrentProfileData();
    // With base 0 a single raise to 10 points reaches the top level, and the one friend is then
    // all of them.
    c->AddAffection(0, "a", 10);
    EXPECT_TRUE(QL_Static::profileData->GetAchievmentStatusCompleted("ACH_UNLOCK_ALL_CHARCTER_MAX"));
    EXPECT_TRUE(world.log.Contains("Unlock Achievement : ACH_UNLOCK_ALL_CHARCTER_MAX Remaning : 0"));
}

TEST_F(PersistenceTest, DaysMusicDrinksAndStatistics) {
    auto finishDay = Achievement("ACH_DAY4", QL_GameStatisticType::FINISH_DAY, "4", "1");
    auto music = Achievement("ACH_MUSIC", QL_GameStatisticType::PLAY_MUSIC, "", "2");
    auto allMusic = Achievement("ACH_ALL_MUSIC", QL_GameStatisticType::PLAY_ALL_MUSIC, "", "1");
    QL_AchievementManager::achievementDataList = {finishDay, music, allMusic};
    QL_Static::profileData = std::make_shared<QL_ProfileData>();
    QL_AchievementManager::UpdateAchievmentCurrentProfileData();
    // A save replaces the active profile: reach it through QL_Static every time.
    auto P = [] { return QL_Static::profileData; };

    P()->UnlockhDay(4, true);
    EXPECT_TRUE(P()->CheckDayFinished(4));
    // Taking the day back clears its finished flag, but the achievement it completed stays
    // completed.
    P()->UnlockhDay(4, false);
    EXPECT_FALSE(P()->CheckDayFinished(4));
    EXPECT_TRUE(P()->GetAchievmentStatusCompleted("ACH_DAY4"));  // "FINISH_DAY_4"
    // Meeting someone creates the entry for day 5 without finishing the day, and the second
    // meeting adds no duplicate name.
    P()->AddCharacterMeeted(5, "Anselm");
    P()->AddCharacterMeeted(5, "Anselm");
    ASSERT_NE(P()->GetCharaterMetList(5), nullptr);
    EXPECT_EQ(*P()->GetCharaterMetList(5), std::vector<std::string>{"Anselm"});
    EXPECT_FALSE(P()->CheckDayFinished(5));
    EXPECT_EQ(P()->GetCharaterMetList(6), nullptr);
    // Asking for the met list of day 6 returned null and did not create the day.
    EXPECT_FALSE(P()->CheckUnlockedDay(6));

    // Null songs are enough here: the keys are what gets counted.
    QL_Static::allMusicSongDataList.insert("s1", nullptr);
    QL_Static::allMusicSongDataList.insert("s2", nullptr);
    P()->AddPlayedMusic("s1");
    P()->AddPlayedMusic("s1");  // already played: counts nothing
    auto musicState = P()->GetAchievmentSaveData("ACH_MUSIC");
    EXPECT_EQ(musicState->progressList.at(0), 1.0f);
    // The second distinct song meets both conditions at once: two plays, and the whole list of
    // two.
    P()->AddPlayedMusic("s2");
    EXPECT_TRUE(P()->GetAchievmentStatusCompleted("ACH_MUSIC"));
    EXPECT_TRUE(P()->GetAchievmentStatusCompleted("ACH_ALL_MUSIC"));
    EXPECT_EQ(P()->CalculateGameProgression(), 3.0f);

    // -1 tells a missing statistic from one that stands at 0.
    EXPECT_EQ(P()->GetGameStatisticProgress("SERVE_DRINK"), -1.0f);  // the statistic map stays empty
    // The entry is put in by hand at 0, so the 2 added next is the whole progress.
    P()->gameStatisticSaveDataDictionary.Add("SERVE_DRINK", std::make_shared<QL_GameStatisticSaveData>("SERVE_DRINK", "", 0));
    P()->AddGameStatisticProgress("SERVE_DRINK", 2);
    EXPECT_EQ(P()->GetGameStatisticProgress("SERVE_DRINK"), 2.0f);

    P()->AddDrinkUnlocked("latte");
    P()->AddDrinkUnlocked("latte");  // no duplicate test, as authored
    EXPECT_EQ(P()->unlockedDrinkList.size(), 2u);
    EXPECT_TRUE(P()->CheckAndGetDrinkUnlocked("latte")->newDrink);
    EXPECT_FALSE(P()->CheckDrinkUnlockedContain("mocha"));
}

TEST_F(PersistenceTest, CopySharesRecordsAndRenewsContainers) {
    auto c = ActiveWithCharacter("Anselm");
    // Holds its own reference, so the source outlives a swap of the active profile.
    auto source = QL_Static::profileData;
    source->unlockedGalleryDictionary.Add("g", std::make_shared<QL_GallerySaveData>("g", false, true));
    source->unlockedDayList.Add(1, std::make_shared<QL_DayUnlockedSaveData>());
    source->storyArcList.Add("arc", std::make_shared<QL_StoryArcData>("arc", ArcEndingStatus::NORMAL));
    source->unlockedDrinkList.push_back(std::make_shared<QL_DrinkSaveData>("latte", true));
    source->quickSaveData = std::make_shared<QL_SaveStateData>();
    // The version is the one value that is not carried over: the copy takes that of the running
    // application instead of "old".
    source->buildVersion = "old";
    QL_ProfileData copy(*source);
    EXPECT_NE(&copy.unlockedCharacterDataList, &source->unlockedCharacterDataList);
    EXPECT_EQ(copy.unlockedCharacterDataList.at(0), c);
    EXPECT_EQ(copy.unlockedGalleryDictionary.Item("g"), source->unlockedGalleryDictionary.Item("g"));
    EXPECT_EQ(copy.unlockedDayList.Item(1), source->unlockedDayList.Item(1));
    EXPECT_EQ(copy.storyArcList.Item("arc"), source->storyArcList.Item("arc"));
    EXPECT_EQ(copy.unlockedDrinkList.at(0), source->unlockedDrinkList.at(0));
    EXPECT_EQ(copy.quickSaveData, source->quickSaveData);
    EXPECT_EQ(copy.buildVersion, std::optional<std::string>(engine::Application::version()));
    // Raised through the copy and read through the original pointer: both profiles hold one and
    // the same record.
    copy.unlockedCharacterDataList.at(0)->AddAffection(0, "a", 4);
    EXPECT_EQ(c->GetTotalAffection(100, ""), 4);
    // The containers are separate, so an entry added to the copy does not appear in the source.
    copy.unlockedGalleryDictionary.Add("h", std::make_shared<QL_GallerySaveData>());
    EXPECT_FALSE(source->unlockedGalleryDictionary.ContainsKey("h"));
}

TEST_F(PersistenceTest, GalleryAndStoryArcs) {
    QL_Static::profileData = std::make_shared<QL_ProfileData>();
    QL_Static::allGalleryList.insert("g1", nullptr);
    QL_Static::allGalleryList.insert("g2", nullptr);
    QL_Static::allStoryArcData.insert("arcB", nullptr);
    QL_Static::allStoryArcData.insert("arcA", nullptr);
    auto gallery = Achievement("ACH_GALLERY", QL_GameStatisticType::UNLOCK_ALL_GALLERY, "", "1");
    QL_AchievementManager::achievementDataList = {gallery};
    QL_AchievementManager::UpdateAchievmentCurrentProfileData();

    EXPECT_FALSE(QL_Static::profileData->CheckGalleryUnlocked("g1"));
    // This getter has a side effect: for a key in the gallery list that is not yet unlocked it
    // creates an unlocked, unviewed record. Use CheckGalleryUnlocked to ask without unlocking.
    auto g1 = QL_Static::profileData->GetGalleyUnlockData("g1");
    ASSERT_TRUE(g1);
    EXPECT_TRUE(g1->isUnlocked);
    EXPECT_FALSE(g1->viewed);
    QL_Static::profileData->SetGalleyUnlockDataViewed("g1", true);
    // g1 was fetched before the change and still shows it, because the flag is set on the shared
    // record.
    EXPECT_TRUE(g1->viewed);
    QL_Static::profileData->SetGalleyUnlockDataViewed("nope", true);
    EXPECT_EQ(QL_Static::profileData->GetGalleyUnlockData("unknown"), nullptr);
    // Called for its side effect: the second of two pictures completes the gallery achievement.
    QL_Static::profileData->GetGalleyUnlockData("g2");
    EXPECT_TRUE(QL_Static::profileData->GetAchievmentStatusCompleted("ACH_GALLERY"));

    // Taken after the gallery calls, since a save in one of them would leave this reference on a
    // replaced profile.
    auto& p = *QL_Static::profileData;
    p.storyArcList.Add("arcA", std::make_shared<QL_StoryArcData>("arcA", ArcEndingStatus::GOOD));
    // Adds the arcs the profile lacks, with NORMAL as their ending, and leaves the GOOD already
    // reached by arcA alone.
    p.InitStoryArcData();
    EXPECT_EQ(p.storyArcList.Keys(), (std::vector<std::string>{"arcA", "arcB"}));
    EXPECT_EQ(p.GetStoryArcData("arcA")->endingStatus, ArcEndingStatus::GOOD);
    EXPECT_EQ(p.GetStoryArcData("arcB")->endingStatus, ArcEndingStatus::NORMAL);
    EXPECT_EQ(p.GetStoryArcData("arcC"), nullptr);
}

TEST_F(PersistenceTest, FriendsChecks) {
    auto c = ActiveWithCharacter("Anselm");
    QL_Static::allSosmedCharacterDataList.insert("Anselm", nullptr);
    QL_Static::allSosmedCharacterDataList.insert("Mira", nullptr);
    auto& p = *QL_Static::profileData;
    EXPECT_FALSE(p.CheckAllFriendUnlocked());
    auto m = std::make_shared<QL_CharacterUnlockedData>("Mira", std::vector<int32_t>{}, false);
    p.unlockedCharacterDataList.push_back(m);
    // Being in the list is not enough: a friend counts once introducedSelf is set.
    EXPECT_FALSE(p.CheckAllFriendUnlocked());
    m->introducedSelf = true;
    EXPECT_TRUE(p.CheckAllFriendUnlocked());
    EXPECT_FALSE(p.CheckAllFriendUnlockedMaxAffection());
    c->AddAffection(0, "a", 10);
    m->AddAffection(0, "a", 12);
    // Read through QL_Static again, as the raises above may have swapped the profile that p refers
    // to.
    EXPECT_TRUE(QL_Static::profileData->CheckAllFriendUnlockedMaxAffection());
    EXPECT_EQ(QL_Static::profileData->GetCharacterDataById("Mira"), m);
    // Keys are the same key whatever their case: the content writes "Mira", speakers "mira".
    EXPECT_EQ(QL_Static::profileData->GetCharacterDataById("mira"), m);
    EXPECT_EQ(QL_Static::profileData->GetCharacterDataById("Nobody"), nullptr);
    QL_DayUnlockedSaveData day;
    day.AddCharacterKey("Mira");
    // Differs from "Mira" in case alone, so it is a duplicate and the first spelling is kept.
    day.AddCharacterKey("mira");
    day.AddCharacterKey("Odalys");
    EXPECT_EQ(day.characterKeyList, (std::vector<std::string>{"Mira", "Odalys"}));
}
