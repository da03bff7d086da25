// The data manifest: merging by key across files and the errors that name file and key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/narrative/FlowchartLoader.h"
#include "game/content/QL_ContentLibrary.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;

class ManifestFolder : public ::testing::Test {
protected:
    // The test's own name is part of the path, so two tests of this fixture do not write into one
    // folder.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("nc_manifest_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short leaves its folder behind, and stale files in it would be merged
        // with the ones this test writes.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Build reads the folder.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    QL_ContentLibrary Build() { return QL_BuildContentLibrary(dir_.string()); }
    fs::path dir_;
};

TEST_F(ManifestFolder, LaterFilesMergeIntoTheSameRecordByKey) {
    Write("a.json", R"({"gallery": {"G1": {"galleryPicture": "p1", "description": "first"}},
                       "weather": {"Rain": {"smallRainEmission": 10, "moon": "full_moon"}},
                       "characters": {"Mirel": {"characterName": "Mirel", "pitchValue": 1.5}}})");
    Write("b.json", R"({"gallery": {"G1": {"description": "second"}, "G2": {"immediatelyUnlocked": true}},
                       "days": {"Day3": {"weatherData": "Rain", "daysPassed": 2}},
                       "characters": {"Mirel": {"description": ["l1", "l2"],
                           "characterProfilePicture": [{"profilePictureSprite": "pp", "galleryDataSO": "G2"}]}},
                       "ingredients": {"milk": {"drinkColor": [255, 0, 51, 255], "isDecoration": false}},
                       "socialMediaCast": ["Mirel", "Corrin", "Mirel"]})");
    LogCapture log;
    const auto lib = Build();
    // G1 occurs in both files and G2 only in the second, so three entries make two records. The
    // second file's description replaces the first, while the picture p1, which it does not
    // mention, stays.
    ASSERT_EQ(lib.galleryItems.size(), 2u);
    EXPECT_EQ(lib.galleryItems[0]->galleryPicture->name, "p1");
    EXPECT_EQ(lib.galleryItems[0]->description, "second");
    EXPECT_TRUE(lib.FindGalleryItem("G2")->immediatelyUnlocked);
    const auto mirel = lib.FindCharacter("Mirel");
    EXPECT_EQ(mirel->characterName, "Mirel");
    EXPECT_FLOAT_EQ(mirel->pitchValue, 1.5f);
    EXPECT_EQ(mirel->description, (std::vector<std::string>{"l1", "l2"}));
    ASSERT_NE(mirel->GetCharacterProfilePictureScriptableObject(0), nullptr);
    // The same pointer is expected, so the profile picture refers to the library's own gallery
    // record instead of a copy. An index outside the list, 1 or -1 here, gives null.
    EXPECT_EQ(mirel->GetCharacterProfilePictureScriptableObject(0)->galleryDataSO, lib.FindGalleryItem("G2"));
    EXPECT_EQ(mirel->GetCharacterProfilePictureScriptableObject(1), nullptr);
    EXPECT_EQ(mirel->GetCharacterProfilePictureScriptableObject(-1), nullptr);
    // dailyData counts from 0 and the days from 1, so Day3 stands at index 2. Its weather was
    // defined in the other file.
    EXPECT_EQ(lib.dailyData[2]->weatherData, lib.FindWeather("Rain"));
    EXPECT_EQ(lib.dailyData[2]->daysPassed, 2);
    EXPECT_EQ(lib.FindWeather("Rain")->moon, QL_Static::MoonType::full_moon);
    // Colour parts are written from 0 to 255 and stored from 0 to 1, so the blue 51 becomes 51 /
    // 255 = 0.2.
    EXPECT_FLOAT_EQ(lib.FindIngredient(QL_Static::Ingredients::milk)->drinkColor.g, 0.0f);
    EXPECT_FLOAT_EQ(lib.FindIngredient(QL_Static::Ingredients::milk)->drinkColor.b, 0.2f);
    // The cast lists Mirel twice; the repeat is dropped and the first order kept, so Corrin comes
    // second.
    ASSERT_EQ(lib.socialMediaCharacters.size(), 2u);
    EXPECT_EQ(lib.socialMediaCharacters[1]->characterNameKey, "Corrin");
    // The arc endings name gallery items this folder lacks; those are the only complaints.
    for (const auto& l : log.Lines()) {
        if (l.level == LogLevel::Error) {
            EXPECT_NE(l.text.find("StoryArcCommandData"), std::string::npos) << l.text;
        }
    }
}

TEST_F(ManifestFolder, FaultsAreLoggedWithFileAndKeyAndTheRestStillLoads) {
    Write("1_bad.json", "{ not json");
    Write("2_list.json", "[1, 2]");
    Write("3_faults.json", R"({
        "characters": {"Nobody": {"characterName": "X"}, "Corrin": {"colour": "red", "pitchValue": "high"},
                       "Hollis": {"characterProfilePicture": [{"galleryDataSO": "Nope"}, 5]}},
        "days": {"Day14": {}, "Day1": {"weatherData": "Fog"}},
        "ingredients": {"sugar": {"icon": "s"}, "tea": {"drinkColor": [1, 2, 3]}},
        "weather": {"Fog": 5, "Calm": {"moon": "blue_moon"}},
        "recipes": {},
        "socialMediaCast": ["Ghost", 7],
        "songs": {"S1": {"artistName": "A", "musicFile": "NoSuchClip"}, "S2": {"musicFile": "CafeEvening"}},
        "gallery": {"G": {"galleryPicture": "g"}}
    })");
    LogCapture log;
    const auto lib = Build();
    // These are looked for one at a time, so neither their order nor further messages matter. The
    // cast entry 7 is a number, yet it is reported in quotes like a name.
    const char* expected[] = {
        "data manifest 1_bad.json: the file is not valid JSON and is skipped",
        "data manifest 2_list.json: the file is not a JSON object",
        "data manifest 3_faults.json: characters \"Nobody\" names no record",
        "data manifest 3_faults.json: characters \"Corrin\" has unknown field \"colour\"",
        "data manifest 3_faults.json: characters \"Corrin\" field \"pitchValue\" has a value of the wrong kind",
        "data manifest 3_faults.json: days \"Day14\" names no record",
        "data manifest 3_faults.json: days \"Day1\" weather \"Fog\" resolves to nothing",
        "data manifest 3_faults.json: ingredients \"sugar\" names no record",
        "data manifest 3_faults.json: ingredients \"tea\" field \"drinkColor\" has a value of the wrong kind",
        "data manifest 3_faults.json: weather \"Fog\" is not an object",
        "data manifest 3_faults.json: weather \"Calm\" field \"moon\" has a value of the wrong kind",
        "data manifest 3_faults.json: unknown kind \"recipes\"",
        "data manifest 3_faults.json: socialMediaCast \"Ghost\" names no character",
        "data manifest 3_faults.json: socialMediaCast \"7\" names no character",
        "data manifest 3_faults.json: songs \"S1\" audio clip \"NoSuchClip\" resolves to nothing",
    };
    for (const char* line : expected) EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
    // A rejected picture list changes nothing and leaves no reference behind to complain about.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "characters \"Hollis\" field \"characterProfilePicture\" has a value"));
    // The first entry of the list is well formed and names Nope, but the 5 after it rejects the
    // whole list, so no complaint about Nope may appear.
    EXPECT_FALSE(log.Contains("\"Nope\""));
    EXPECT_TRUE(lib.FindCharacter("Hollis")->characterProfilePicture.empty());
    // Sound parts of a faulty file still merge.
    EXPECT_EQ(lib.FindSong("S1")->artistName, "A");
    // A clip name that resolves to nothing leaves the pointer null and costs the song only that
    // field, so a reader of musicFile has to allow for null.
    EXPECT_EQ(lib.FindSong("S1")->musicFile, nullptr);
    ASSERT_NE(lib.FindSong("S2")->musicFile, nullptr);
    EXPECT_EQ(lib.FindSong("S2")->musicFile->name, "CafeEvening");
    EXPECT_EQ(lib.FindGalleryItem("G")->galleryPicture->name, "g");
    // Fog is written as the number 5 and so gives no weather record, which leaves the day's
    // reference null.
    EXPECT_EQ(lib.dailyData[0]->weatherData, nullptr);
    // The entry sugar is reported as naming no record and is not added, so the count stays at the
    // ten ingredients that exist without any data file.
    EXPECT_EQ(lib.ingredients.size(), 10u);
}

TEST_F(ManifestFolder, AMissingFolderIsLoggedAndTheTablesStillFill) {
    fs::remove_all(dir_);
    LogCapture log;
    const auto lib = Build();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the folder cannot be read"));
    // With no data file read, ten ingredients and thirteen characters still exist, so these
    // records do not depend on the folder; the files fill in their fields.
    EXPECT_EQ(lib.ingredients.size(), 10u);
    EXPECT_EQ(lib.characters.size(), 13u);
    // The drinks, orders, custom branches, story arcs and their endings live in the data files alone.
    EXPECT_TRUE(lib.predefinedDrinks.empty());
    EXPECT_TRUE(lib.brewEvents.empty());
    EXPECT_TRUE(lib.customBranches.empty());
    EXPECT_TRUE(lib.storyArcs.empty());
    EXPECT_TRUE(lib.storyArcEndings.empty());
}

}  // namespace

namespace {

// Every reader of authored files takes its folder from the one assets root.
TEST(AssetsRoot, EveryReaderUsesTheOneAssetsFolder) {
    // The assets root is state shared by the whole process, so it is copied before the change and
    // put back below. The checks in between use EXPECT, which goes on after a failure; an ASSERT
    // would leave the test early, with the false root still in place for later tests.
    const std::string before = engine::Application::streamingAssetsPath();
    engine::Application::SetStreamingAssetsPath("/elsewhere/assets");
    EXPECT_EQ(QL_DefaultDataManifestDir(), "/elsewhere/assets/data");
    EXPECT_EQ(engine::narrative::FlowchartFolder(), "/elsewhere/assets/flowcharts");
    EXPECT_EQ(engine::AudioClips::DefaultManifest(), "/elsewhere/assets/audio/clips.json");
    EXPECT_EQ(engine::Localization::DefaultFolder(), "/elsewhere/assets/localization");
    engine::Application::SetStreamingAssetsPath(before);
    // The intro is looked up under Video/, where the video list is.
    EXPECT_TRUE(fs::exists(fs::path(before) / "Video" / "videos.json"));
}

}  // namespace
