#include <gtest/gtest.h>

#include <functional>

#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

using nc::test::PersistenceTest;
namespace fsx = engine::platform;
using T = QL_GameStatisticType;

namespace {

class SaveCoalescing : public PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        SetFlavour(PCPlatform::DRM_FREE);
        auto profile = std::make_shared<QL_ProfileData>();
        profile->idProfileData = std::string("0");
        QL_Static::profileData = profile;
    }
    // Runs fn inside one frame, where game code runs.
    void InOneFrame(const std::function<void()>& fn) {
        bool done = false;
        const auto hook = engine::Engine::AddHook(engine::FramePhase::Input, [&] {
            if (!done) fn();
            done = true;
        });
        world.Step();
        engine::Engine::RemoveHook(hook);
    }
};

}  // namespace

// Raising an affection saves twice (the silent unlock, then the raise); an achievement that
// unlocks a gallery picture saves for the picture and once more: one file write for all.
TEST_F(SaveCoalescing, AffectionAndAchievementInOneFrameWriteTheFileOnce) {
    auto character = std::make_shared<QL_ScriptableCharacterData>();
    character->characterNameKey = "Brannoc";
    QL_Static::allCharacterDataList.insert("Brannoc", character);
    auto pic = std::make_shared<QL_ScriptableGalleryData>();
    pic->galleryItemKey = "pic";
    QL_Static::allGalleryList.insert("pic", pic);
    auto gift = std::make_shared<QL_AchievementData>();
    gift->achievementId = "ACH_GIFT";
    gift->unlockCondition = {QL_AchievementConditionUnlockData(T::FINISH_DAY, "1", false, "1",
                                                               QL_AchievementConditionUnlockData::ActivationType::MORE_EQUAL)};
    gift->unlockGallery.push_back(pic);
    QL_AchievementManager::achievementDataList = {gift};
    QL_AchievementManager::InitAchievementData();
    QL_AchievementManager::UpdateAchievmentCurrentProfileData();

    const int before = QL_SaveLoadManager::ProfileFilesWritten();
    InOneFrame([&] {
        auto first = QL_Static::profileData;
        QL_Static::RaiseCharacterAffection(0, "Brew1-1", "Brannoc", 2);
        QL_Static::profileData->AddGameStatisticProgress("FINISH_DAY_1", 1);
        // The saved copies are active at once; the file waits for the end of the frame.
        EXPECT_NE(QL_Static::profileData, first);
        EXPECT_TRUE(QL_Static::profileData->GetAchievmentStatusCompleted("ACH_GIFT"));
        EXPECT_TRUE(QL_SaveLoadManager::HasPendingProfileWrite());
        EXPECT_FALSE(fsx::FileExists(QL_SaveLoadManager::ProfilePath(0)));
    });
    // The frame handed the file to the writer thread; a quit waits for it as this does.
    QL_SaveLoadManager::FlushPendingProfileWrite();
    EXPECT_EQ(QL_SaveLoadManager::ProfileFilesWritten() - before, 1);
    EXPECT_FALSE(QL_SaveLoadManager::HasPendingProfileWrite());
    auto read = QL_SaveLoadManager::LoadProfileData(0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->baristaPoint, 2);
    EXPECT_TRUE(read->GetAchievmentStatusCompleted("ACH_GIFT"));
    EXPECT_TRUE(read->unlockedGalleryDictionary.ContainsKey("pic"));
    // Frames without a save write nothing.
    world.Step(3);
    EXPECT_EQ(QL_SaveLoadManager::ProfileFilesWritten() - before, 1);
}

// A load of the same file in that frame sees the save; a delete cancels it for good; a save
// of another profile sends the waiting one out first.
TEST_F(SaveCoalescing, LoadFlushesDeleteCancelsAnotherProfileFlushes) {
    InOneFrame([&] {
        QL_Static::profileData->baristaPoint = 7;
        QL_SaveLoadManager::SaveProfileData();
        auto read = QL_SaveLoadManager::LoadProfileData(0);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->baristaPoint, 7);
        EXPECT_FALSE(QL_SaveLoadManager::HasPendingProfileWrite());
    });

    InOneFrame([&] {
        QL_Static::profileData->baristaPoint = 8;
        QL_SaveLoadManager::SaveProfileData();
        QL_SaveLoadManager::DeleteProfileData(*QL_Static::profileData);
        EXPECT_FALSE(QL_SaveLoadManager::HasPendingProfileWrite());
    });
    world.Step(2);
    EXPECT_FALSE(fsx::FileExists(QL_SaveLoadManager::ProfilePath(0)));

    const int before = QL_SaveLoadManager::ProfileFilesWritten();
    InOneFrame([&] {
        QL_SaveLoadManager::SaveProfileData();
        auto other = std::make_shared<QL_ProfileData>();
        other->idProfileData = std::string("1");
        QL_Static::profileData = other;
        QL_SaveLoadManager::SaveProfileData();
        // The first is on its way: a load of its file waits for it and finds it.
        auto first = QL_SaveLoadManager::LoadProfileData(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->baristaPoint, 8);
    });
    QL_SaveLoadManager::FlushPendingProfileWrite();
    EXPECT_EQ(QL_SaveLoadManager::ProfileFilesWritten() - before, 2);
    EXPECT_TRUE(fsx::FileExists(QL_SaveLoadManager::ProfilePath(1)));
}
