// Defaults and small operations of the content records.
#include <gtest/gtest.h>

#include "game/cafe/brewing/QL_BrewEventScriptableObject.h"
#include "game/content/QL_ExcelTools.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableComicData.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/controller/QL_CustomBranchingEventScriptableObject.h"

namespace {

// Checks the values a record has before a row fills it in, which the content relies on wherever a
// row leaves a field out. The four tiers of a new drink rule start at -1, giving -4 in sum. The
// two enum values are pinned as numbers, so inserting or reordering enumerators fails here.
TEST(ContentRecords, NewRecordsCarryTheirDefaults) {
    QL_ScriptableDailyData day;
    EXPECT_TRUE(day.isDayLoadable);
    EXPECT_EQ(day.daysPassed, 0);
    QL_ScriptableCharacterData c;
    EXPECT_FLOAT_EQ(c.vibrateIntensity, 0.5f);
    EXPECT_FLOAT_EQ(c.durationVibrate, 0.3f);
    EXPECT_FALSE(c.unlock);
    QL_SpecificDrinkRule r;
    EXPECT_EQ(r.sweetTier + r.bitterTier + r.warmTier + r.coolTier, -4);
    QL_CustomBranchingRule alt;
    EXPECT_TRUE(alt.rules.empty());
    EXPECT_EQ(alt.gameCompletedRequirement, GameCompletedRule::ANY);
    EXPECT_EQ(static_cast<int>(GameCompletedRule::YES), 2);
    EXPECT_EQ(static_cast<int>(ExcelTableCellType::Popup), 3);
}

TEST(ContentRecords, ComicPagesAndPreviewByLanguage) {
    using engine::Sprite;
    QL_ScriptableComicData comic;
    comic.previewPicture = Sprite::Get("preview");
    comic.comicPicturesEn = {Sprite::Get("en1"), Sprite::Get("en2")};
    comic.comicPicturesJp = {Sprite::Get("jp1")};
    comic.comicTitle = "Stored";
    // Pages and preview fall back differently. Korean has no pages of its own here and gets the
    // English ones, but its preview is the stored preview picture and not the first English page.
    EXPECT_EQ(comic.GetcomicPictures("Korean"), comic.comicPicturesEn);
    EXPECT_EQ(comic.GetcomicPictures("Japanese"), comic.comicPicturesJp);
    EXPECT_EQ(comic.GetPreviewPicture("Korean"), comic.previewPicture);
    EXPECT_EQ(comic.GetPreviewPicture("English")->name, "en1");
    EXPECT_EQ(comic.GetPreviewPicture("Japanese")->name, "jp1");
    QL_Static::ResetForTests();
    // The overload without an argument takes the language from the global settings, so a settings
    // object has to be in place before the call. The resets before and after keep it from leaking
    // into other tests.
    QL_Static::userSettingsData = std::make_shared<QL_SettingData>();
    QL_Static::userSettingsData->currentLanguage = "English";
    EXPECT_EQ(comic.GetPreviewPicture()->name, "en1");
    QL_Static::userSettingsData->currentLanguage = "Korean";
    EXPECT_EQ(comic.GetPreviewPicture(), comic.previewPicture);
    QL_Static::ResetForTests();
    comic.comicPicturesJp.clear();
    EXPECT_EQ(comic.GetPreviewPicture("Japanese"), comic.previewPicture);  // no page to show
    EXPECT_EQ(comic.GetTitleComic(""), "Stored");
    EXPECT_EQ(comic.GetTitleComic("Translated"), "Translated");
}

// Looks the title up as "comicUI/" plus the term id, so "firstTitle" finds the row loaded below.
// An id without a row falls back to the title stored in the record.
TEST(ContentRecords, ComicTitleFromItsTermOrTheStoredTitle) {
    using engine::Localization;
    engine::LogCapture log;  // the missing term is reported by the localiser
    Localization::Clear();
    Localization::SetCurrentLanguage("English");
    Localization::LoadCsvText("Key,English\ncomicUI/firstTitle,The First Night\n", "test.csv");
    QL_Static::ResetForTests();
    // Has to come after the reset, so that the reset does not remove the localiser that
    // GetTitleComic goes through.
    QL_Static::localizer = std::make_shared<QL_Localizer>();
    QL_ScriptableComicData comic;
    comic.comicTitle = "Stored";
    comic.comicTitleTermId = "firstTitle";
    EXPECT_EQ(comic.GetTitleComic(), "The First Night");
    comic.comicTitleTermId = "missingTitle";
    EXPECT_EQ(comic.GetTitleComic(), "Stored");
    QL_Static::ResetForTests();
    Localization::Clear();
}

// Three rules name Brannoc, Osric and Brannoc again; the result lists each name once, in the order
// of first appearance.
TEST(ContentRecords, BrewEventTargetsInFirstSeenOrderAndSharedLibraries) {
    QL_BrewEventScriptableObject e;
    e.branchingRules = {{"", {}, "A", 1, "Brannoc"}, {"", {}, "B", 1, "Osric"}, {"", {}, "C", 1, "Brannoc"}};
    EXPECT_EQ(e.GetAllTargetRaiseAffefction(), (std::vector<std::string>{"Brannoc", "Osric"}));
    QL_GalleryLibrarySO a, b;
    a.galleryDataList->push_back(std::make_shared<QL_ScriptableGalleryData>());
    b.SetGalleryLibrarySO(a);
    // Compares the list pointers and not their contents: after SetGalleryLibrarySO both libraries
    // refer to one list, so an item added through either is visible in both.
    EXPECT_EQ(b.galleryDataList, a.galleryDataList);
}

}  // namespace
