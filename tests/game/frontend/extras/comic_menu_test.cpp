/*
 * Checks the comic browser's pages of thumbnails and the reader that opens from them. Build
 * creates numbered comics and a whole screen, and Open goes from a thumbnail to the reader. The
 * thumbnails are slots reused by every page, while currentIdx counts through the whole list, so
 * stepping in the reader can also turn the browser's page. Sprite names carry language, comic and
 * page, which lets a test tell from a name which picture was chosen.
 */
#include <gtest/gtest.h>

#include "game/core/records/QL_ScriptableComicData.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/persistence/QL_SettingData.h"
#include "tests/game/core/widgets_fixture.h"

namespace {

using engine::ui::Image;

struct Comics : ::testing::Test, nc::test::WidgetScene {
    QL_ComicMenuManager* comics = nullptr;

    // Comic i has i % 3 + 1 pages in each language.
    void Build(int count, const char* language = "English") {
        // The language is set before the screen is initialized because both thumbnails and reader
        // pages depend on it.
        QL_Static::userSettingsData = std::make_shared<QL_SettingData>();
        QL_Static::userSettingsData->currentLanguage = language;
        auto* root = engine::ui::CreateUIObject("Comics", canvas, {800, 600});
        comics = root->AddComponent<QL_ComicMenuManager>();
        for (int i = 0; i < count; ++i) {
            auto c = std::make_shared<QL_ScriptableComicData>();
            const std::string n = std::to_string(i);
            c->comicTitle = "Comic " + n;
            c->previewPicture = engine::Sprite::Register("Preview" + n, 8, 8);
            // Page counts repeat as 1, 2, 3, so neighbouring comics differ in length: comic 8 has
            // three pages and comic 9 has one. That makes leftover pages visible in the reader
            // test.
            for (int p = 0; p <= i % 3; ++p) {
                c->comicPicturesEn.push_back(engine::Sprite::Register("En" + n + "-" + std::to_string(p), 8, 8));
                c->comicPicturesJp.push_back(engine::Sprite::Register("Jp" + n + "-" + std::to_string(p), 8, 8));
            }
            comics->comicDataList.push_back(c);
        }
        comics->comicContentContainer = engine::ui::CreateUIObject("Thumbs", root);
        comics->comicItemTemplate = [](engine::GameObject* parent) {
            auto* go = engine::ui::CreateUIObject("Thumb", parent, {100, 140});
            auto* t = go->AddComponent<QL_ComicDisplayUI>();
            t->button = go->AddComponent<engine::ui::Button>();
            t->image = engine::ui::CreateUIObject("Image", go)->AddComponent<Image>();
            return go;
        };
        comics->biggestImageCanvasPanel = engine::ui::CreateUIObject("Reader", root);
        // The pages hang under one container, and zooming scales that container instead of the
        // single pages.
        comics->comicReadContentContainer = engine::ui::CreateUIObject("Pages", comics->biggestImageCanvasPanel);
        comics->comicPageTemplate = [](engine::GameObject* parent) {
            auto* go = engine::ui::CreateUIObject("Page", parent);
            go->AddComponent<Image>();
            return go;
        };
        comics->largeImage = engine::ui::CreateUIObject("Large", root)->AddComponent<Image>();
        comics->pageNumberText = engine::ui::CreateUIObject("Page", root)->AddComponent<engine::ui::Text>();
        comics->zoomSliders = {engine::ui::CreateUIObject("Zoom", root)->AddComponent<engine::ui::Slider>()};
        // The range has to reach 3 because the reader test expects the slider to show that zoom
        // value.
        comics->zoomSliders[0]->maxValue = 3;
        comics->biggestImageRightButton = engine::ui::CreateUIObject("Next", root)->AddComponent<engine::ui::Button>();
        comics->biggestImageLeftButton = engine::ui::CreateUIObject("Previous", root)->AddComponent<engine::ui::Button>();
        world.Step();
        // Both calls come after the templates, containers and buttons above are assigned,
        // InitStart first and Initialize second.
        comics->InitStart();
        comics->Initialize();
        world.Step();
    }
    ~Comics() override { QL_Static::ResetForTests(); }
    // Counts active slots, not comics. The list keeps its unused slots, so its size would not tell
    // how many comics a page shows.
    int Shown() const {
        int n = 0;
        for (auto* t : comics->comicContentList) n += t->gameObject()->activeSelf();
        return n;
    }
    // Page images are kept when a shorter comic opens and the surplus is switched off, so only the
    // active ones count.
    int PagesShown() const {
        int n = 0;
        for (auto* p : comics->comicReadUI) n += p->gameObject()->activeSelf();
        return n;
    }
    // The argument is a slot on the current page, not a comic number: slot 0 on the second page is
    // comic 6. The hover comes first, as it would with a real pointer, then the picture is set and
    // the reader shown.
    void Open(int thumb) {
        comics->comicContentList[thumb]->MouseHoverEvent();
        comics->SetBiggestImage(comics->comicContentList[thumb]);
        comics->ShowBiggestImage();
    }
};

TEST_F(Comics, PagesOfSixWrapAndEmptyThumbnailsHide) {
    Build(13);
    // Thirteen comics at six a page make 6 + 6 + 1, so three pages with one thumbnail on the last.
    EXPECT_EQ(comics->maxpage, 3);
    EXPECT_EQ(comics->pageNumberText->text, " 1/3");
    comics->ChangePage(false);
    EXPECT_EQ(comics->pageNumberText->text, " 3/3");
    EXPECT_EQ(Shown(), 1);
    comics->ChangePage(true);
    // The page field counts from 0 while the label counts from 1.
    EXPECT_EQ(comics->page, 0);
    EXPECT_EQ(Shown(), 6);
    // Turning pages chooses no comic, so without a hover the index keeps its "none" value of -1.
    EXPECT_EQ(comics->currentIdx, -1);
}

TEST_F(Comics, AShortListStaysOnOnePage) {
    Build(4);
    EXPECT_EQ(Shown(), 4);  // the two thumbnails without a comic are hidden
    // With a single page the step forward wraps onto the same page, and the label must not move to
    // 2.
    comics->ChangePage(true);
    EXPECT_EQ(comics->pageNumberText->text, " 1/1");
}

TEST_F(Comics, ReaderStepsWrapResetTheZoomAndShowOnlyTheComicsPages) {
    Build(10);
    comics->ChangePage(true);
    Open(0);  // comic 6: one page
    EXPECT_EQ(comics->currentIdx, 6);
    EXPECT_EQ(comics->comicReadUI[0]->sprite->name, "En6-0");
    // The zoom is held between 0 and 3: adding 5 to 0 stops at 3, and setting -4 below stops at 0.
    comics->AddValueZoomComicRead(5);
    EXPECT_EQ(comics->zoomValue, 3);
    // The scale is not the zoom value itself: zoom 3 doubles the pages, and zoom 0 leaves them at
    // 1.
    EXPECT_FLOAT_EQ(comics->comicReadContentContainer->transform().localScale.x, 2);
    EXPECT_EQ(comics->zoomSliders[0]->value(), 3);
    comics->SetValueZoomComicRead(-4);
    EXPECT_EQ(comics->zoomValue, 0);

    // Clicking the button instead of calling the manager also tests that the button was bound.
    auto next = [&] { comics->biggestImageRightButton->onClick.Invoke(); };
    next();
    // This is comic 7. The zoom is raised here so that the reset on the next step can be seen.
    comics->AddValueZoomComicRead(1);
    next();  // comic 8: three pages, the zoom back to 0
    EXPECT_EQ(PagesShown(), 3);
    EXPECT_EQ(comics->zoomValue, 0);
    EXPECT_FLOAT_EQ(comics->comicReadContentContainer->transform().localScale.x, 1);
    next();  // comic 9: one page, the surplus hidden
    EXPECT_EQ(PagesShown(), 1);
    comics->AddValueZoomComicRead(2);
    next();  // past the last: the first
    EXPECT_EQ(comics->zoomValue, 0);
    EXPECT_EQ(comics->currentIdx, 0);
    // Comic 0 is on the first page, so the browser behind the reader has to turn back from page 1
    // as well.
    EXPECT_EQ(comics->page, 0);
    EXPECT_EQ(comics->comicReadUI[0]->sprite->name, "En0-0");
    // Stepping back from comic 0 wraps to the last one, 9, which lies on page 9 / 6 = 1.
    comics->biggestImageLeftButton->onClick.Invoke();
    EXPECT_EQ(comics->currentIdx, 9);
    EXPECT_EQ(comics->page, 1);
}

TEST_F(Comics, PicturesFollowTheLanguage) {
    struct Case {
        const char *language, *thumb, *page;
    };
    // A language without pictures of its own falls back differently in the two places: the
    // thumbnail uses the preview picture, the reader uses the English pages.
    const Case cases[] = {{"Japanese", "Jp0-0", "Jp0-0"}, {"English", "En0-0", "En0-0"}, {"German", "Preview0", "En0-0"}};
    for (const auto& c : cases) {
        Build(1, c.language);
        EXPECT_EQ(comics->comicContentList[0]->image->sprite->name, c.thumb) << c.language;
        Open(0);
        EXPECT_EQ(comics->comicReadUI[0]->sprite->name, c.page) << c.language;
        // Build runs again for the next language, so the old screen has to be gone at once and not
        // at the end of a frame.
        engine::DestroyImmediate(comics->gameObject());
    }
}

TEST_F(Comics, APadPluggedInBeforeAnyHoverSelectsTheFirstThumbnail) {
    Build(3);
    UsePad(true);
    // No thumbnail has been hovered, so there is no current comic to return to and the selection
    // has to fall back to slot 0.
    comics->SelectCurrentIdxButton();
    world.Step(2);
    EXPECT_EQ(events->currentSelectedGameObject(), comics->comicContentList[0]->gameObject());
}

}  // namespace
