// The registry's lookups over the shipped content records.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/registry/QL_Static.h"

namespace {

using I = QL_Static::Ingredients;

// Fills the registry from a freshly built content library before a test body runs. lib_ holds the
// same records, so a test can compare a lookup's result with the library's own pointer, or change
// a record through lib_ and have the registry see it.
class StaticLookups : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is static and outlives a test, so it is emptied both before and after one;
        // leftovers would change sizes and lookups.
        QL_Static::ResetForTests();
        // Captures the log until SetUp returns, which covers the build and the inserts.
        engine::LogCapture quiet;
        lib_ = QL_BuildContentLibrary();
        for (const auto& i : lib_.ingredients) QL_Static::ingredientList.insert(i->ingredientType, i);
        for (const auto& d : lib_.predefinedDrinks) QL_Static::allPredefinedDrinkList.insert(d->drinkID, d);
        for (const auto& c : lib_.characters) QL_Static::allCharacterDataList.insert(c->characterNameKey, c);
        QL_Static::dailyDataList = lib_.dailyData;
    }
    void TearDown() override { QL_Static::ResetForTests(); }
    QL_ContentLibrary lib_;
};

TEST_F(StaticLookups, RecordsByKey) {
    EXPECT_EQ(QL_Static::GetCharacterDataScriptableObject("Odalys"), lib_.FindCharacter("Odalys"));
    EXPECT_EQ(QL_Static::GetCharacterDataScriptableObject("Nobody"), nullptr);
    EXPECT_EQ(QL_Static::GetIngredientScriptableObject(I::honey)->ingredientName, "Honey");
    EXPECT_EQ(QL_Static::GetIngredientScriptableObject(I::sugar), nullptr);
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableObject("STMJ")->baseIngredient, I::milk);
    // Keys are case-sensitive: "STMJ" is found, "stmj" is not.
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableObject("stmj"), nullptr);
    // A record that is gone reads as none.
    QL_Static::allCharacterDataList["Ghost"] = nullptr;
    EXPECT_EQ(QL_Static::GetCharacterDataScriptableObject("Ghost"), nullptr);
}

TEST_F(StaticLookups, RecipeByIngredientsComparesPositions) {
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableOject({I::coffee, I::milk, I::milk})->drinkID, "CaffLatte");
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableOject({I::tea, I::lemon, I::honey})->drinkID,
              "MidsummerNightsDream");
    // The ingredients of the recipe just found, with honey and lemon swapped: order counts, so
    // nothing matches.
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableOject({I::tea, I::honey, I::lemon}), nullptr);
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableOject({I::coffee, I::coffee}), nullptr);
    EXPECT_FALSE(QL_Static::CompareIngredientList({I::milk, I::coffee, I::sugar}, {I::coffee, I::milk, I::sugar}));
    EXPECT_TRUE(QL_Static::CompareIngredientList({}, {}));
    // Lists of different length differ even where their shared positions agree.
    EXPECT_FALSE(QL_Static::CompareIngredientList({I::milk}, {I::milk, I::milk}));
}

TEST_F(StaticLookups, DailyCharactersAndDayGaps) {
    // The argument is a zero-based index, so 11 is the twelfth day. An index past the end or below
    // zero gives an empty list.
    const auto day12 = QL_Static::GetDailyCharacterData(11);
    ASSERT_EQ(day12.size(), 4u);
    EXPECT_EQ(day12[3]->characterNameKey, "NekoAnselm");
    EXPECT_TRUE(QL_Static::GetDailyCharacterData(13).empty());
    EXPECT_TRUE(QL_Static::GetDailyCharacterData(-1).empty());

    // Gaps add up along the list: entry 1 holds 0 + 2 = 2, entry 4 holds 2 + 1 = 3, and that 3
    // carries on to entry 12.
    lib_.dailyData[1]->daysPassed = 2;
    lib_.dailyData[4]->daysPassed = 1;
    QL_Static::SetDayGapValue();
    ASSERT_EQ(QL_Static::dayGapList.size(), 13u);
    EXPECT_EQ(QL_Static::dayGapList[0], 0);
    EXPECT_EQ(QL_Static::dayGapList[1], 2);
    EXPECT_EQ(QL_Static::dayGapList[4], 3);
    EXPECT_EQ(QL_Static::dayGapList[12], 3);
}

TEST_F(StaticLookups, SongsAreAddedOnlyOnTheFirstCall) {
    ASSERT_GE(lib_.songs.size(), 2u);
    engine::LogCapture log;
    auto twice = lib_.songs;
    // The repeated song is dropped with a warning, so the registry ends with one entry per song in
    // lib_.songs.
    twice.push_back(lib_.songs[0]);
    QL_Static::AddMusicSongSOToStatic(twice);
    EXPECT_EQ(QL_Static::allMusicSongDataList.size(), lib_.songs.size());
    EXPECT_TRUE(QL_Static::musicSongAdded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is listed twice"));
    auto extra = std::make_shared<QL_ScriptableMusicSongApp>();
    extra->songName = "Extra";
    // The first call set musicSongAdded, so this list is ignored even though its song is new.
    QL_Static::AddMusicSongSOToStatic({extra});
    EXPECT_FALSE(QL_Static::allMusicSongDataList.contains("Extra"));
    EXPECT_EQ(QL_Static::allMusicSongDataList.Get(lib_.songs[0]->songName), lib_.songs[0]);
}

}  // namespace
