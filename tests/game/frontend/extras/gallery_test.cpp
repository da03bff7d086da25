/*
 * Checks the gallery's pages of cells, its preview, and the full view that steps through the
 * pictures. Build fills the static item list, replaces the profile and localizer, assembles the
 * screen and initializes it. One index runs over all items, and the page, the large picture, the
 * counter and the credit line follow it. Locked items keep their place in the list but show a
 * shared placeholder picture. Whether an item still counts as new is kept in the profile, so it
 * lasts when the screen is initialized again.
 */
#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "tests/game/core/widgets_fixture.h"

namespace {

using engine::ui::Image;

struct Gallery : ::testing::Test, nc::test::WidgetScene {
    QL_GalleryManager* gallery = nullptr;
    int backs = 0;

    // Item numbers double as list positions, and locked names the positions that start out locked.
    void Build(int items, std::initializer_list<int> locked = {}) {
        QL_Static::allGalleryList.clear();
        for (int i = 0; i < items; ++i) {
            auto d = std::make_shared<QL_ScriptableGalleryData>();
            d->galleryItemKey = "g" + std::to_string(i);
            d->galleryPicture = engine::Sprite::Register("Pic" + std::to_string(i), 16, 9);
            d->immediatelyUnlocked = true;
            // One match is enough to lock an item, and later numbers cannot unlock it again. With
            // {14}, item 14 ends up false and the others stay true.
            for (int l : locked) d->immediatelyUnlocked &= l != i;
            // Item 0 has no description on purpose, so that the full view can be tested with an
            // empty credit line.
            d->description = i == 0 ? "" : "Artist " + std::to_string(i);
            QL_Static::allGalleryList.insert(d->galleryItemKey, d);
        }
        // A fresh profile has seen nothing, so unlocked items start with their new marker.
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        // The item's description takes the place of [VALUE], so "Artist 5" becomes "Art by Artist
        // 5". The second key supplies the word in front of the page numbers.
        engine::Localization::LoadCsvText("Key,English\ngeneralUI/artByGallery,Art by [VALUE]\ngeneralUI/page,Page\n",
                                          "gallery.csv");
        QL_Static::localizer = std::make_shared<QL_Localizer>();
        auto* root = engine::ui::CreateUIObject("Gallery", canvas, {800, 600});
        gallery = root->AddComponent<QL_GalleryManager>();
        gallery->galleryContentContainer = engine::ui::CreateUIObject("Cells", root);
        gallery->galleryItemTemplate = [](engine::GameObject* parent) {
            auto* go = engine::ui::CreateUIObject("Cell", parent, {100, 60});
            auto* cell = go->AddComponent<QL_GalleryDisplay>();
            cell->button = go->AddComponent<engine::ui::Button>();
            cell->image = engine::ui::CreateUIObject("Thumb", go)->AddComponent<Image>();
            cell->hoverImage = engine::ui::CreateUIObject("Hover", go)->AddComponent<Image>();
            cell->notifImage = engine::ui::CreateUIObject("New", go)->AddComponent<Image>();
            return go;
        };
        gallery->galleryLockData = std::make_shared<QL_ScriptableGalleryData>();
        // The picture shown for a locked item, in place of the item's own.
        gallery->galleryLockData->galleryPicture = engine::Sprite::Register("Locked", 8, 8);
        auto text = [&](const char* name) { return engine::ui::CreateUIObject(name, root)->AddComponent<engine::ui::Text>(); };
        gallery->pageNumberText = text("Page");
        gallery->blackCoverPanel = engine::ui::CreateUIObject("Cover", root)->AddComponent<Image>();
        gallery->biggestGalleryPageText = text("Counter");
        gallery->biggestGalleryDescriptionText = text("Credit");
        gallery->largeImage = engine::ui::CreateUIObject("Large", root)->AddComponent<Image>();
        gallery->biggestImageCanvasPanel = engine::ui::CreateUIObject("Big", root);
        gallery->biggestImage = engine::ui::CreateUIObject("BigImage", gallery->biggestImageCanvasPanel)->AddComponent<Image>();
        // The group sits on the full view's panel, and its alpha is what the idle test reads to
        // see whether the buttons are hidden.
        gallery->biggestButtonUICanvasGroup = gallery->biggestImageCanvasPanel->AddComponent<engine::ui::CanvasGroup>();
        QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu() = [this] { ++backs; };
        world.Step();
        // Items, profile, texts and templates are in place by now. InitStart runs first, and
        // Initialize can be repeated later to reopen the screen.
        gallery->InitStart();
        gallery->Initialize();
        world.Step();
    }
    // The callback refers to this fixture and is stored in a static, so it is cleared along with
    // the other shared state.
    ~Gallery() override {
        QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu() = nullptr;
        QL_Static::ResetForTests();
    }
    // Cells are reused by every page and switched off when unused, so the list's size would not
    // show how full a page is.
    int ShownCells() const {
        int n = 0;
        for (auto* c : gallery->galleryContentList) n += c->gameObject()->activeSelf();
        return n;
    }
    // No sprite reads as an empty name, so a check fails with a readable message instead of
    // following a null pointer.
    std::string Large() const { return gallery->largeImage->sprite ? gallery->largeImage->sprite->name : ""; }
    std::string Big() const { return gallery->biggestImage->sprite ? gallery->biggestImage->sprite->name : ""; }
};

TEST_F(Gallery, PagesTurnWithWrapAndShortPagesHideTheirCells) {
    Build(13);
    EXPECT_EQ(gallery->maxpage, 3);
    EXPECT_EQ(gallery->pageNumberText->text, "Page 1/3");
    // Going back from page 0 wraps to index 2, which the label shows as 3 because it counts from
    // 1. That page holds 13 - 12 = 1 item.
    gallery->ChangePage(false);
    EXPECT_EQ(gallery->page, 2);
    EXPECT_EQ(ShownCells(), 1);
    EXPECT_EQ(gallery->pageNumberText->text, "Page 3/3");
    gallery->ChangePage(true);
    EXPECT_EQ(gallery->page, 0);
    EXPECT_EQ(ShownCells(), 6);
    // A page turn holds the input in TWEENING for a short time, and the gallery must have it back
    // within 0.6 seconds.
    EXPECT_EQ(input->currentState, QL_ControllerInputManager::State::TWEENING);
    world.RunFor(0.6);
    EXPECT_EQ(input->currentState, QL_ControllerInputManager::State::GALLERY);
}

TEST_F(Gallery, FullViewStepsAcrossPagesAndWraps) {
    // Seventeen items make pages of 6, 6 and 5, so item 14 is the third cell of the last page.
    Build(17, {14});
    gallery->galleryContentList[5]->MouseHoverEvent();
    EXPECT_EQ(gallery->currentIdx, 5);
    // The full view has to open without this button, which Build does not set either.
    gallery->largeImageButton = nullptr;
    gallery->ShowBiggestImage();
    gallery->SetBiggestImage(gallery->CellOf(5));
    EXPECT_EQ(Big(), "Pic5");
    EXPECT_EQ(gallery->biggestGalleryDescriptionText->text, "Art by Artist 5");
    // Item 6 is the first of the next page, so the step must turn the page as well as change the
    // picture.
    gallery->CurrentIdx(gallery->currentIdx + 1);
    EXPECT_EQ(gallery->page, 1);
    EXPECT_EQ(Big(), "Pic6");
    EXPECT_EQ(gallery->biggestGalleryPageText->text, "7/17");
    // Jumps to 13 first so that the locked item is reached by a single step, as a player would
    // reach it.
    gallery->CurrentIdx(13);
    gallery->CurrentIdx(gallery->currentIdx + 1);
    EXPECT_EQ(gallery->page, 2);
    EXPECT_EQ(Big(), "Locked");  // item 14 is locked: the placeholder
    EXPECT_EQ(gallery->biggestGalleryPageText->text, "15/17");
    gallery->CurrentIdx(0);
    EXPECT_EQ(gallery->biggestGalleryDescriptionText->text, "");
    // An item without a description hides the whole credit line, so no bare "Art by" is left on
    // screen.
    EXPECT_FALSE(gallery->biggestGalleryDescriptionText->gameObject()->activeSelf());
    // One step before the first item wraps to 17 - 1 = 16, which is on page 16 / 6 = 2.
    gallery->CurrentIdx(-1);
    EXPECT_EQ(gallery->currentIdx, 16);
    EXPECT_EQ(gallery->page, 2);
    EXPECT_EQ(Big(), "Pic16");
}

TEST_F(Gallery, HoverClearsTheNewMarkerAndPreviewsAndEveryExitKeepsIt) {
    Build(4, {3});
    auto* first = gallery->galleryContentList[0];
    EXPECT_TRUE(first->NewMarkerShown());
    EXPECT_FALSE(gallery->galleryContentList[3]->NewMarkerShown());  // locked: never new
    // Locking an item does not hide its cell, so all four stay visible.
    EXPECT_EQ(ShownCells(), 4);
    // The first hover previews even the current item.
    first->MouseHoverEvent();
    EXPECT_TRUE(gallery->PreviewShown());
    EXPECT_EQ(Large(), "Pic0");
    EXPECT_FALSE(first->NewMarkerShown());
    // The hover is recorded in the profile and not just on the cell, which is what lets the marker
    // stay away after reopening.
    EXPECT_TRUE(QL_Static::profileData->GetGalleyUnlockData("g0")->viewed);
    gallery->BackToMainMenu();
    EXPECT_EQ(backs, 1);
    // Reopens the screen from the same profile. Item 0 was viewed and stays unmarked, while item 1
    // was not hovered and must still be new.
    gallery->Initialize();
    EXPECT_FALSE(gallery->galleryContentList[0]->NewMarkerShown());
    EXPECT_TRUE(gallery->galleryContentList[1]->NewMarkerShown());
}

TEST_F(Gallery, FullViewButtonsHideAfterSixSecondsWithoutInput) {
    Build(2);
    gallery->ShowBiggestImage();
    gallery->SetBiggestImage(gallery->CellOf(0));
    // Real mouse movement gives the idle time a known starting point before the wait.
    engine::Input::Headless().MoveMouse(1, 0);
    world.Step(2);
    // Still under six seconds without input, so the buttons stay. The next second takes the total
    // to about 6.5 and past the limit.
    world.RunFor(5.5);
    EXPECT_EQ(gallery->biggestButtonUICanvasGroup->alpha, 1);
    world.RunFor(1.0);
    EXPECT_EQ(gallery->biggestButtonUICanvasGroup->alpha, 0);
    // A key counts as input just as the mouse does, and it has to bring the buttons back.
    engine::Input::Headless().PressKey(engine::Key::Space);
    world.Step(2);
    EXPECT_EQ(gallery->biggestButtonUICanvasGroup->alpha, 1);
}

TEST_F(Gallery, AnEmptyGalleryReadsOneOfOneAndDoesNothing) {
    Build(0);
    // With no items the page count is still held at 1, so the label does not read 1/0.
    EXPECT_EQ(gallery->pageNumberText->text, "Page 1/1");
    EXPECT_EQ(ShownCells(), 0);
    gallery->ChangePage(true);
    // There is no item to move to, so the index must stay at 0 instead of taking the 3.
    gallery->CurrentIdx(3);
    EXPECT_EQ(gallery->currentIdx, 0);
}

}  // namespace
