#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "engine/ui/TextMetrics.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace text_metrics_test {
using namespace engine;
using namespace engine::ui;

namespace {

float W(std::string_view s, float size = 16) {
    TextStyle st;
    st.fontSize = size;
    return CurrentTextMetrics().Measure(s, st, 0, true).width;
}

TEST(TextMetrics, HeadlessAdvancesComeFromTheFontTable) {
    TextStyle st;
    st.fontSize = 2048;  // one pixel per font unit
    const TextMetrics& m = CurrentTextMetrics();
    EXPECT_FLOAT_EQ(m.GlyphAdvance(U'M', st), 1767);
    EXPECT_FLOAT_EQ(m.GlyphAdvance(U' ', st), 651);
    EXPECT_FLOAT_EQ(m.LineHeight(st), 2384);
    // Characters outside the table: full-width CJK one em, combining marks nothing.
    EXPECT_FLOAT_EQ(m.GlyphAdvance(U'한', st), 2048);
    EXPECT_FLOAT_EQ(m.GlyphAdvance(U'\u0301', st), 0);
    EXPECT_GT(m.GlyphAdvance(U'Ж', st), 0);
    EXPECT_FLOAT_EQ(W("ab", 16), W("a", 16) + W("b", 16));
}

TEST(TextMetrics, WrapsAtSpacesBreaksLongWordsAndIgnoresTags) {
    TextStyle st;
    st.fontSize = 16;
    const TextMetrics& m = CurrentTextMetrics();
    float tea = W("tea"), line = m.LineHeight(st);
    struct Case {
        const char* text;
        float wrap;
        int lines;
        float width;
    } cases[] = {
        {"", 100, 0, 0},
        {"tea tea", 0, 1, W("tea tea")},
        {"tea tea", tea + 1, 2, tea},                      // the space goes with the break
        {"tea   tea", W("tea tea") + 1, 2, tea},           // several spaces still break
        {"tea\ntea tea", 1000, 2, W("tea tea")},           // line breaks always break
        {"<b>tea</b> <color=#ff0000>tea</color>", tea + 1, 2, tea},
        {"<b></b>", 100, 0, 0},
        {"teateatea", tea + 1, 3, tea},                    // too long: between characters
        {"한글", 0, 1, 32},
    };
    for (const auto& c : cases) {
        TextExtent e = m.Measure(c.text, st, c.wrap, true);
        EXPECT_EQ(e.lineCount, c.lines) << c.text;
        EXPECT_FLOAT_EQ(e.width, c.width) << c.text;
        EXPECT_FLOAT_EQ(e.height, c.lines * line) << c.text;
    }
}

struct FixedMetrics : TextMetrics {
    float GlyphAdvance(char32_t, const TextStyle&) const override { return 10; }
    float LineHeight(const TextStyle&) const override { return 20; }
};

TEST(TextMetrics, TextsAndFittersMeasureThroughTheInstalledMetrics) {
    nc::test::World world;
    auto* go = CreateUIObject("label", nullptr, {55, 10});
    auto* text = go->AddComponent<Text>();
    text->text = "abc def ghi";
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    SetTextMetrics(std::make_shared<FixedMetrics>());
    EXPECT_FLOAT_EQ(text->preferredWidth(), 110);
    EXPECT_EQ(text->lineCount(), 3);  // 30 + 10 + 30 > 55: one word a line
    fitter->Fit();
    EXPECT_FLOAT_EQ(go->GetComponent<RectTransform>()->sizeDelta.y, text->lineCount() * 20.0f);
    text->horizontalOverflow = Text::WrapMode::Overflow;
    EXPECT_EQ(text->lineCount(), 1);
    SetTextMetrics(nullptr);
    EXPECT_NE(text->preferredWidth(), 110);
}

// The lines a text is drawn on are the ones its measure counts: where each starts and ends in
// the text, as wide as measured.
TEST(TextMetrics, TheLinesBrokenAreTheLinesMeasured) {
    const FixedMetrics m;  // 10 px a character
    const TextStyle style;
    struct Case {
        const char* text;
        float wrap;
        bool rich;
        std::vector<std::string> lines;
    } cases[] = {
        {"abc def ghi", 55, false, {"abc", "def", "ghi"}},
        {"abc def ghi", 75, false, {"abc def", "ghi"}},
        {"abc def ghi", 0, false, {"abc def ghi"}},  // not wrapping: one line, however long
        {"abcdefgh", 35, false, {"abc", "def", "gh"}},  // a word wider than the line breaks inside
        {"  ab   cd  ", 25, false, {"ab", "cd"}},       // spaces neither start nor end a wrapped line
        {"one\n\ntwo", 0, false, {"one", "", "two"}},
        {"a <b>bold</b> word", 65, true, {"a <b>bold</b>", "word"}},  // tags take no room
        {"<b>abcdef</b>", 35, true, {"<b>abc", "def</b>"}},
    };
    std::vector<TextLine> lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m.BreakLines(c.text, style, c.wrap, c.rich, lines);
        const std::string_view text = c.text;
        std::vector<std::string> shown;
        float widest = 0;
        for (const TextLine& l : lines) {
            shown.emplace_back(text.substr(l.begin, l.end - l.begin));
            widest = std::max(widest, l.width);
            std::string plain = c.rich ? StripRichTags(shown.back()) : shown.back();
            EXPECT_FLOAT_EQ(l.width, 10.0f * static_cast<float>(plain.size())) << shown.back();
        }
        EXPECT_EQ(shown, c.lines);
        const TextExtent e = m.Measure(c.text, style, c.wrap, c.rich);
        EXPECT_EQ(e.lineCount, static_cast<int>(lines.size()));
        EXPECT_FLOAT_EQ(e.width, widest);
    }
}

}  // namespace

namespace {

TEST(TextMetrics, AColumnSizesItsTextRowsByTheirMeasuredHeight) {
    nc::test::World world;
    SetTextMetrics(std::make_shared<FixedMetrics>());  // 10 px a character, 20 px a line
    GameObject* column = CreateUIObject("column", nullptr, {55, 0});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->spacing = 5;
    column->AddComponent<ContentSizeFitter>();
    const char* lines[] = {"abc", "abc def ghi", "ab"};  // one, three and one line at 55 px
    std::vector<RectTransform*> rows;
    for (const char* l : lines) {
        GameObject* row = CreateUIObject("row", column, {0, 0});
        row->AddComponent<Text>()->text = l;
        rows.push_back(row->GetComponent<RectTransform>());
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(rows[0]->rect().height, 20);
    EXPECT_FLOAT_EQ(rows[1]->rect().height, 60);
    EXPECT_FLOAT_EQ(rows[2]->rect().height, 20);
    EXPECT_FLOAT_EQ(column->GetComponent<RectTransform>()->rect().height, 20 + 60 + 20 + 2 * 5);
}

}  // namespace

}  // namespace text_metrics_test
