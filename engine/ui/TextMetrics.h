#pragma once
// How much room a text takes: glyph advances, line height, and the wrapped size of a text for a
// wrap width. Layouts, content size fitting and list row heights all measure through the one
// current TextMetrics. Headless it is HeadlessTextMetrics (a committed table of a real font's
// advances, so sizes are the same on every machine); a window plugs real font metrics in with
// SetTextMetrics and every measurement follows.
//
// To plug in a font back end: derive from TextMetrics and answer GlyphAdvance and LineHeight in
// pixels for the style. Measure and BreakLines fill lines by those two answers alike, so a text
// drawn by the lines BreakLines gives takes the room Measure said it would.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextStyle {
    std::string_view font;  // font asset name; empty: the default font
    float fontSize = 14;    // pixels per em
    bool bold = false;
    bool italic = false;
};

struct TextExtent {
    float width = 0;   // widest line, pixels
    float height = 0;  // lineCount * line height
    int lineCount = 0;
};

// One line of a laid-out text: bytes [begin, end) of the text (markup tags inside included;
// the spaces where it wrapped left out) and its width in pixels.
struct TextLine {
    uint32_t begin = 0, end = 0;
    float width = 0;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Horizontal advance of one code point, in pixels.
    virtual float GlyphAdvance(char32_t codePoint, const TextStyle& style) const = 0;
    // Baseline-to-baseline distance, in pixels.
    virtual float LineHeight(const TextStyle& style) const = 0;
    // The size of a UTF-8 text. Line breaks ("\n") always break; with a wrap width above 0 lines
    // also break at spaces, and a word wider than the wrap width breaks between characters.
    // Spaces at a wrapped line's end take no room. With rich text on, markup tags take no room.
    // An empty text has no lines and no size.
    TextExtent Measure(std::string_view utf8, const TextStyle& style, float wrapWidth, bool richText) const;
    // The lines Measure counts, in order (`out` is cleared first; it keeps its storage).
    void BreakLines(std::string_view utf8, const TextStyle& style, float wrapWidth, bool richText,
                    std::vector<TextLine>& out) const;
};

// The code point at byte i after any markup tags there (with rich text on), moving i past it;
// 0 at the end. Draws walk a line's letters by it as the measure does.
char32_t NextShownCodePoint(std::string_view utf8, size_t& i, bool richText);

// DejaVu Sans Book advances (tools/fontmetrics/gen_advances.cpp wrote the table). Code points the
// table lacks (CJK, Hangul, kana) are one em wide, as full-width glyphs are; combining marks and
// zero-width characters take no room. Bold and italic use the regular advances.
class HeadlessTextMetrics : public TextMetrics {
public:
    float GlyphAdvance(char32_t codePoint, const TextStyle& style) const override;
    float LineHeight(const TextStyle& style) const override;
};

// The metrics every measurement uses (the headless ones until another is set).
const TextMetrics& CurrentTextMetrics();
// Installs a font back end; null restores the headless metrics.
void SetTextMetrics(std::shared_ptr<TextMetrics> metrics);

}  // namespace engine::ui
