/*
 * Plays the ending cutscene on a small made-up story and checks photos, texts, gallery unlocks,
 * skipping, the credits roll and the credit cards. The fixture puts up to two arcs into the static
 * registry, the profile and the scene's own list, then steps one frame so the scene starts with
 * them. Tests then move time on by running until the item reaches a state or for a set number of
 * seconds, and send clicks or keys between. With zero arcs the scene goes straight to its closing,
 * which is how the roll and the leave prompt are reached quickly.
 */
#include <gtest/gtest.h>

#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/ending/QL_CreditPanelUI.h"
#include "game/story/ending/QL_CreditsEndGameManager.h"
#include "game/story/ending/QL_EndingCutSceneManager.h"
#include "game/story/ending/QL_EndingCutsceneAnimation.h"
#include "game/story/ending/QL_EndingCutsceneItem.h"
#include "game/story/ending/QL_EndingCutsceneItemImage.h"
#include "scenes/EndingCutScene.h"
#include "tests/game/story/cutscene/cutscene_fixture.h"

namespace nc::test {
namespace {

using EndingState = QL_EndingCutsceneItem::EndingState;

// Arc A has its normal lines and arc B its good ones, because those are the endings the profile
// gives them. The creditsLocalization entries are the texts of the two credit cards.
const char* kEndingTerms =
    "credit/ANormal1,A ended.\ncredit/ANormal2,A goes on.\n"
    "credit/BNormal1,B ended.\ncredit/BGood1,B ended well.\ncredit/BGood2,B is happy.\n"
    "creditsLocalization/creditData1,Story\ncreditsLocalization/creditData2,Art\n";

// Builds an ending command that unlocks one gallery item. The record goes into the static gallery
// list under the same key that Unlocked later asks the profile about, so the keys must match.
std::shared_ptr<QL_StoryArcCommandScriptableObject> Unlocks(const std::string& gallery) {
    auto e = std::make_shared<QL_StoryArcCommandScriptableObject>();
    auto g = std::make_shared<QL_ScriptableGalleryData>();
    g->galleryItemKey = gallery;
    QL_Static::allGalleryList[gallery] = g;
    e->unlockGallerySOList.push_back(g);
    return e;
}

// Two arcs: A ended normally, B well. Each ending unlocks a gallery item of its own.
struct Ending : CutsceneScene {
    QL_EndingCutSceneManager* scene = nullptr;
    QL_EndingCutsceneItem* item = nullptr;
    // Each arc's record holds the address of this one object, so it is a member of the fixture and
    // not a local of the constructor.
    QL_EndingCutsceneAnimation animation;

    explicit Ending(int arcs = 2) : CutsceneScene(kEndingTerms) {
        auto profile = std::make_shared<QL_ProfileData>();
        QL_Static::profileData = profile;
        scene = scenes::BuildEndingCutScene();
        // The arcs that came with the built scene are replaced by the test's own. This happens
        // before the first step, so no frame runs with the original list.
        scene->scriptableStoryArcData.clear();
        for (const char* key : {"A", "B"}) {
            // Limits the list to the requested count: 0 stops before A, 1 keeps A alone, and 2
            // takes both. A larger number still gives two.
            if (static_cast<int>(scene->scriptableStoryArcData.size()) >= arcs) break;
            auto arc = std::make_shared<QL_ScriptableStoryArcData>();
            arc->name = arc->arcKey = key;
            arc->normalEndingSprite = engine::Sprite::Register(std::string(key) + "Normal", 8, 8);
            arc->goodEndingSprite = engine::Sprite::Register(std::string(key) + "Good", 8, 8);
            QL_Static::allStoryArcData[key] = arc;
            QL_Static::allStoryArcKeyList.push_back(key);
            // The ending status in the profile decides what the cutscene shows and unlocks: GOOD
            // for B, NORMAL for A.
            profile->storyArcList.Add(key, std::make_shared<QL_StoryArcData>(
                                               key, std::string(key) == "B" ? ArcEndingStatus::GOOD : ArcEndingStatus::NORMAL));
            auto e = std::make_shared<QL_EndingCutsceneScriptableObject>();
            e->storyArcData = arc;
            e->endingCutsceneAnimation = &animation;
            e->storyArcCommandNormalScriptableObject = Unlocks(std::string("Gallery") + key + "Normal");
            e->storyArcCommandGoodScriptableObject = Unlocks(std::string("Gallery") + key + "Good");
            e->endingNormalLocaliztionTextId = {std::string(key) + "Normal1", std::string(key) + "Normal2"};
            e->endingGoodLocaliztionTextId = {std::string(key) + "Good1", std::string(key) + "Good2"};
            scene->scriptableStoryArcData.push_back(e);
        }
        item = scene->endingCutsceneItem;
        world.Step();
    }
    bool Unlocked(const std::string& key) const { return QL_Static::profileData->CheckGalleryUnlocked(key); }
    // Gives up after 1800 frames, which is 30 seconds at 60 frames a second. The state is compared
    // frame by frame, so wait for states in the order the item passes through them.
    bool RunUntilState(EndingState s) {
        return world.RunUntil([&] { return item->currentState == s; }, 60 * 30);
    }
    void Key() {
        engine::Input::Headless().PressKey(engine::Key::Space);
        world.Step(2);
    }
};

TEST(EndingCutscene, ANormalArcShowsItsPhotoAGoodArcAddsTheGoodPhotoAndUnlocksBoth) {
    Ending s;
    ASSERT_TRUE(s.RunUntilState(EndingState::TextFading1));
    EXPECT_EQ(s.item->creditsText->text, "A ended.");
    EXPECT_EQ(s.item->credits2Text->text, "A goes on.");
    // The clock starts at the first text fade, 1.2 s into the arc, so the second photo is due 12.3
    // - 1.2 = 11.1 s later. A second entry in the image list marks the start of arc B.
    const double firstPhoto = engine::Time::time();
    ASSERT_TRUE(s.world.RunUntil([&] { return s.item->endingCutsceneItemImage.size() == 2; }, 60 * 20));
    // Without skips one arc takes about 12.3 s.
    EXPECT_NEAR(engine::Time::time() - firstPhoto, 12.3 - 1.2, 0.1);
    EXPECT_EQ(s.item->creditsText->text, "B ended well.");
    ASSERT_TRUE(s.RunUntilState(EndingState::TextFading2));
    auto* a = s.item->endingCutsceneItemImage[0];
    auto* b = s.item->endingCutsceneItemImage[1];
    EXPECT_EQ(a->endingNormalImage->sprite->name, "ANormal");
    // A normal ending leaves the good picture without a sprite and fully transparent, so nothing
    // covers the normal photo.
    EXPECT_EQ(a->endingGoodImage->sprite, nullptr);
    EXPECT_EQ(a->endingGoodImage->color.a, 0);
    EXPECT_EQ(b->endingGoodImage->sprite->name, "BGood");
    EXPECT_NEAR(b->endingGoodImage->color.a, 1, 1e-3);
    EXPECT_NEAR(b->imagePanel->anchoredPosition().y, 0, 1e-3);  // slid in from below
    EXPECT_TRUE(s.Unlocked("GalleryANormal"));
    // Arc A unlocks just its normal item, while the good ending of B unlocks the normal and the
    // good one.
    EXPECT_FALSE(s.Unlocked("GalleryAGood"));
    EXPECT_TRUE(s.Unlocked("GalleryBNormal"));
    EXPECT_TRUE(s.Unlocked("GalleryBGood"));
}

TEST(EndingCutscene, SubmitSkipsTheHoldAndTheFadeOut) {
    Ending s;
    ASSERT_TRUE(s.RunUntilState(EndingState::TextFading1));
    s.world.RunFor(1.5);  // the first line is held
    s.Click();
    // The click cuts the hold short and the item is already on its second image fade when the two
    // frames of the click are over.
    EXPECT_EQ(s.item->currentState, EndingState::ImageFading2);
    ASSERT_TRUE(s.RunUntilState(EndingState::FadeOutText));
    // The click lands 0.3 s into the fade-out, so a second photo right after it comes from the
    // skip and not from the fade running out.
    s.world.RunFor(0.3);
    s.Click();
    EXPECT_EQ(s.item->endingCutsceneItemImage.size(), 2u);  // the next arc's photo at once
    EXPECT_EQ(s.item->currentState, EndingState::ImageFading1);
}

TEST(EndingCutscene, AfterTheArcsTwoKeysWithinTwoSecondsLeaveForTheStoryScene) {
    Ending s(0);
    s.world.RunFor(1.3);  // no arcs: straight to the closing after the opening wait
    EXPECT_TRUE(s.scene->inputFlag);
    s.Key();
    EXPECT_TRUE(s.scene->pressAnyToSkipShow);
    // Longer than the 2 s window on purpose. The next key therefore counts as a first press again
    // and must not change the scene; the key after it comes about 1 s later, inside the window,
    // and does.
    s.world.RunFor(2.2);
    EXPECT_FALSE(s.scene->pressAnyToSkipShow);  // the 2 s passed: the count starts again
    s.Key();
    EXPECT_TRUE(s.scene->pressAnyToSkipShow);
    EXPECT_EQ(s.scene->sceneChanges(), 0);
    s.world.RunFor(1);
    s.Key();
    EXPECT_EQ(s.scene->sceneChanges(), 1);
    s.world.RunFor(3);
    EXPECT_EQ(s.builds["InGameScene"], 1);
}

TEST(EndingCutscene, TheRollAndTheClosingCardEndInTheStorySceneOnce) {
    Ending s(0);
    auto* roll = s.scene->creditPanelUI;
    // The sum is 63 s: the opening wait, two fades and 60 s of roll, which must still be showing.
    // Another 61 s brings the total to 124 s, by which time the roll has ended and the closing
    // card has taken its place.
    s.world.RunFor(1.2 + 0.9 + 0.9 + 60);
    EXPECT_TRUE(roll->canvasGroup->gameObject()->activeSelf());
    s.world.RunFor(61);
    EXPECT_FALSE(roll->canvasGroup->gameObject()->activeSelf());
    EXPECT_NEAR(roll->creditPanel->transform().localPosition.y, roll->GetCreditFinishPosition(), 1e-2);
    EXPECT_TRUE(roll->closingCreditCanvasGroup->gameObject()->activeSelf());
    EXPECT_EQ(s.scene->sceneChanges(), 0);
    // No key is pressed in this test, so the change comes from the closing card running out.
    s.world.RunFor(10);
    EXPECT_EQ(s.scene->sceneChanges(), 1);
    s.world.RunFor(3);
    EXPECT_EQ(s.builds["InGameScene"], 1);
}

TEST(EndingCutscene, CreditCardsSwapSidesAndAdvanceOncePerCard) {
    Ending s(2);
    // The cards are built by hand on the fixture's canvas and driven through CreditFadeIn, apart
    // from the cutscene's own flow.
    auto* cards = scenes::BuildCreditCards(s.canvas);
    s.world.Step();
    EXPECT_EQ(cards->listCount, 2);
    auto* left = cards->endingItemList[0];
    auto* right = cards->endingItemList[1];
    cards->CreditFadeIn();
    EXPECT_EQ(left->currentActiveState, ActiveComponentState::TEXT);
    EXPECT_EQ(left->creditsText->text, "Story");
    // One picture was assigned, so the index stands at 1 and the second image slot stays hidden.
    EXPECT_EQ(right->assignSpriteIdx, 1);  // arc A: no background, its normal picture
    EXPECT_EQ(right->endingImages[0]->sprite->name, "ANormal");
    EXPECT_FALSE(right->endingImages[1]->gameObject()->activeSelf());
    s.world.RunFor(2.2);
    EXPECT_NEAR(left->creditsText->color.a, 1, 1e-3);
    EXPECT_NEAR(right->endingImages[0]->color.a, 1, 1e-3);
    // The card finishes by itself: the index moves from 0 to 1 and the screen is hidden. The next
    // CreditFadeIn then uses index 1, with text on the right and arc B's good picture on the left.
    ASSERT_TRUE(s.world.RunUntil([&] { return cards->creditIdx == 1; }, 60 * 10));
    EXPECT_FALSE(cards->creditsScreenNew->activeSelf());
    cards->CreditFadeIn();
    EXPECT_EQ(right->creditsText->text, "Art");
    EXPECT_EQ(left->endingImages[0]->sprite->name, "BGood");
    // Index 2 equals listCount, which means that both cards have been shown.
    ASSERT_TRUE(s.world.RunUntil([&] { return cards->creditIdx == 2; }, 60 * 10));
}

}  // namespace
}  // namespace nc::test
