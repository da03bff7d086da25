/*
 * Feeds the shared Localization store with CSV text, temporary files and the shipped tables, then
 * reads back terms, translations, fonts and log messages. The store is static and outlives a test,
 * so the fixture empties it and selects English before and after its cases, while the plain TEST
 * cases call Clear themselves. A LogCapture sits beside the store in these cases, because loading
 * a damaged table is judged by two things: which terms survive and which file and line the message
 * names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace localization_test {
using namespace engine;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Clear();
        Localization::SetCurrentLanguage("English");
    }
    void TearDown() override {
        Localization::Clear();
        Localization::SetCurrentLanguage("English");
    }
    // gtest builds a new fixture object for each TEST_F, so messages from one test are not counted
    // in the next.
    LogCapture log;
};

TEST_F(LocalizationTest, TableOrderLanguagesAndQuotedCells) {
    // One table mixes a UTF-8 byte order mark, CRLF and LF endings, a blank line, doubled quotes
    // and a line break inside a quoted cell. The mark must be dropped before the first header cell
    // is compared, or that cell would not equal "Key".
    Localization::LoadCsvText(
        "\xEF\xBB\xBFKey,English,Korean\r\n"
        "b/second,Second,\r\n"
        "a/first,\"Hello, \"\"friend\"\"\",안녕\r\n"
        "\n"
        "c/multi,\"line one\nline two\",x\n",
        "t.csv");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Row order is kept, not sorted: b/second stays ahead of a/first. The blank line adds no term.
    EXPECT_EQ(Localization::GetTermsList(), (std::vector<std::string>{"b/second", "a/first", "c/multi"}));
    EXPECT_EQ(Localization::GetTranslation("a/first"), "Hello, \"friend\"");
    EXPECT_EQ(Localization::GetTranslation("c/multi"), "line one\nline two");
    ASSERT_TRUE(Localization::SetCurrentLanguage("Korean"));
    EXPECT_EQ(Localization::GetTranslation("a/first"), "안녕");
    // An empty cell is no text, not the English one.
    EXPECT_EQ(Localization::Find("b/second"), nullptr);
    // HasTerm asks about the key, so it stays true although the Korean cell is empty and Find
    // gives null.
    EXPECT_TRUE(Localization::HasTerm("b/second"));
    EXPECT_EQ(Localization::GetTranslation("missing/term"), "");
}

TEST_F(LocalizationTest, MalformedRowsAreReportedWithFileAndLineAndTheRestLoads) {
    Localization::LoadCsvText(
        "Key,English,Klingon\n"
        "ok/one,One,x\n"
        "bad/row,only two\n"
        ",no key,x\n"
        "ok/one,Again,x\n"
        "ok/two,Two,x\n",
        "broken.csv");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.csv:1: unknown language column \"Klingon\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.csv:3: the row has 2 cells, the header 3"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.csv:4: the row has no key"));
    // A repeated key is a warning and the first definition wins, so "Again" does not replace
    // "One".
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken.csv:5: term \"ok/one\" is already defined"));
    EXPECT_EQ(Localization::GetTermsList(), (std::vector<std::string>{"ok/one", "ok/two"}));
    EXPECT_EQ(Localization::GetTranslation("ok/one"), "One");

    log.Clear();
    Localization::LoadCsvText("Name,English\nx,y\n", "nokey.csv");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nokey.csv:1: the first column must be \"Key\""));
    Localization::LoadCsvText("Key,English\nx,\"open\n", "open.csv");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "open.csv:2: a quoted cell is not closed"));
    // Both small tables used the key x, so this one check covers the refused header and the
    // unclosed row.
    EXPECT_FALSE(Localization::HasTerm("x"));
}

// A broken quote costs its own row only; every other term still loads and the loss is counted.
TEST_F(LocalizationTest, AMalformedRowCostsThatRowAlone) {
    struct Case {
        const char* broken;  // row 3 of five terms
        const char* fault;
    } cases[] = {
        {"t/3,\"never closed,x", "text follows a closing quote"},  // it pairs with the next row's quote
        {"t/3,\"closed\" then text", "text follows a closing quote"},
        {"t/3,x,y", "the row has 3 cells"},
    };
    for (const auto& c : cases) {
        Localization::Clear();
        // Each case loads under the same file name and expects the same summary, so a message left
        // from the previous case would satisfy the checks.
        log.Clear();
        // In the first case the stray quote runs on to the quote that opens the t/4 cell, and
        // "Four" then follows a closed cell. The loader has to resume at the line after the broken
        // row, not after the text it consumed, or t/4 would be lost too.
        const std::string text = std::string("Key,English\nt/1,\"One\"\nt/2,Two\n") + c.broken +
                                 "\nt/4,\"Four, \"\"quoted\"\"\"\nt/5,Five\n";
        Localization::LoadCsvText(text, "cut.csv");
        EXPECT_EQ(Localization::GetTermsList(), (std::vector<std::string>{"t/1", "t/2", "t/4", "t/5"})) << c.broken;
        EXPECT_EQ(Localization::GetTranslation("t/4"), "Four, \"quoted\"");
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("cut.csv:4: ") + c.fault)) << c.broken;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cut.csv: 1 row was lost; 4 terms load")) << c.broken;
    }
}

TEST_F(LocalizationTest, FolderLoadsEveryCsvInFileNameOrder) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "nc_loc_test";
    // Removes what an interrupted earlier run may have left, since a stray CSV would add terms to
    // the list.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // b.csv is written first so that creation order differs from name order. Each temporary stream
    // closes at the end of its statement, so the text is on disk before the folder is read.
    std::ofstream(dir / "b.csv") << "Key,English\nb/term,B\n";
    std::ofstream(dir / "a.csv") << "Key,English\na/term,A\n";
    std::ofstream(dir / "notes.txt") << "ignored";
    ASSERT_TRUE(Localization::LoadFolder(dir.string()));
    EXPECT_EQ(Localization::GetTermsList(), (std::vector<std::string>{"a/term", "b/term"}));
    fs::remove_all(dir);

    EXPECT_FALSE(Localization::LoadFolder((dir / "missing").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the folder"));
    // Nothing has called Clear since a/term and b/term were loaded, so this shows that a failed
    // folder load leaves an empty store instead of the old terms.
    EXPECT_TRUE(Localization::GetTermsList().empty());
}

TEST_F(LocalizationTest, UnknownLanguageIsRefused) {
    EXPECT_FALSE(Localization::SetCurrentLanguage("Elvish"));
    // A refused name leaves the language selected in SetUp in force.
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown language \"Elvish\""));
    EXPECT_EQ(Localization::Languages().size(), 12u);
    EXPECT_EQ(Localization::LanguageIndex("Polish"), 11);
}

TEST_F(LocalizationTest, TranslatedFontsAndRightToLeft) {
    // The translation of a font term is the name of a font. fonts/none has a term whose name is
    // not registered, fonts/missing has no term, and both must give null.
    Localization::LoadCsvText("Key,English\nfonts/chat,ChatFontEN\nfonts/none,NoSuchFont\n", "f.csv");
    Localization::RegisterFont({"ChatFontEN", {{U'a', 7.5f}}});
    const Font* f = Localization::GetTranslatedFont("fonts/chat");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->HasGlyphAdvances());
    EXPECT_EQ(Localization::GetTranslatedFont("fonts/none"), nullptr);
    EXPECT_EQ(Localization::GetTranslatedFont("fonts/missing"), nullptr);
    for (auto lang : Localization::Languages()) EXPECT_FALSE(Localization::IsRight2Left(lang));
    EXPECT_EQ(Localization::ApplyRTLfix("abc"), "abc");
}

TEST(LocalizationAssets, ShippedTablesLoadCleanly) {
    LogCapture log;
    ASSERT_TRUE(Localization::LoadFolder(Localization::DefaultFolder()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Guards the two counts above: a folder without tables could also load without a message.
    EXPECT_FALSE(Localization::GetTermsList().empty());
    Localization::Clear();
}

}  // namespace

namespace {

// Damaged tables of every shape: the loader reports and skips what it cannot read, never crashes,
// and keeps no empty keys.
TEST(LocalizationRobustness, RandomDamageNeverBreaksTheLoader) {
    engine::LogCapture log;
    // The fixed seed gives the same 300 texts on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    // The three bytes of the mark are drawn singly, so the text also gets broken pieces of UTF-8.
    const std::string alphabet = "ab,\"\n\r\xEF\xBB\xBF/ x";
    for (int round = 0; round < 300; ++round) {
        std::string text = "Key,English\n";
        // Gives 0 to 59 characters; with 0 the table is a header alone.
        int n = static_cast<int>(rng() % 60);
        for (int i = 0; i < n; ++i) text += alphabet[rng() % alphabet.size()];
        Localization::Clear();
        Localization::LoadCsvText(text, "damaged.csv");
        for (const auto& key : Localization::GetTermsList()) {
            EXPECT_FALSE(key.empty());
            (void)Localization::GetTranslation(key);
        }
    }
    Localization::Clear();
    // The quote never closes and swallows the good row's text, so the test asks for a report and
    // makes no claim about ok/term.
    Localization::LoadCsvText("Key,English\n\"broken,x\nok/term,Fine\n", "tail.csv");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "tail.csv"));
    Localization::Clear();
}

}  // namespace

}  // namespace localization_test
