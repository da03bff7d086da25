/*
 * Measures UTF-8 text and cuts it into lines with one greedy pass. Measure and BreakLines both run
 * LineFiller, which splits the text at newlines, fills lines word by word and closes each through
 * Finish, so sizes and line ranges come from the same decisions. Character widths come from the
 * GlyphAdvance of the metrics object being asked; the headless one looks them up in a table and
 * falls back on Unicode categories. SetTextMetrics swaps the shared object that CurrentTextMetrics
 * hands out.
 */
#include "engine/ui/TextMetrics.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/platform/Unicode.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

// Rows must stay in ascending codePoint order, because GlyphAdvance finds them by binary search.
// The advance is in font units, kUnitsPerEm to the em.
struct GlyphAdvanceRow {
    char32_t codePoint;
    int advance;
};
#include "engine/ui/HeadlessFontTable.inc"

std::shared_ptr<TextMetrics>& Installed() {
    static std::shared_ptr<TextMetrics> metrics;
    return metrics;
}

// Greedy line filling over one paragraph (no line breaks inside), at byte `base` of the text.
struct LineFiller {
    const TextMetrics& m;
    const TextStyle& style;
    float wrap;
    bool rich;
    // Null when only the size is wanted: Finish then just counts lines and tracks the widest.
    std::vector<TextLine>* out = nullptr;
    float widest = 0;
    int lines = 0;

    // With every advance 10 and wrap 50, "ab cde fg" starts with "ab" at 20; 20 + 10 + 30 = 60 is
    // too wide, so "ab" is closed and "cde" opens a line. Then 30 + 10 + 20 = 60 closes that one
    // too: three lines, widest 30.
    void Paragraph(std::string_view text, size_t base) {
        float line = 0;      // width of the line so far, without trailing spaces
        float spaces = 0;    // spaces waiting between the line and the next word
        bool lineHasContent = false;
        size_t begin = 0, end = 0;  // bytes of the line so far in `text`
        size_t i = 0;
        while (i < text.size()) {
            size_t at = i;
            char32_t cp = Next(text, i);
            if (cp == 0) break;
            if (cp == U' ' || cp == U'\t') {
                spaces += m.GlyphAdvance(cp, style);
                continue;
            }
            // A word: up to the next space.
            size_t wordEnd = i;
            // Looks ahead on a copy of the index, so the space that ends the word stays unread for
            // the outer loop to count.
            while (wordEnd < text.size()) {
                size_t next = wordEnd;
                char32_t c = Next(text, next);
                if (c == 0 || c == U' ' || c == U'\t') break;
                wordEnd = next;
            }
            // The tags closing the word go with it.
            for (size_t len = 0; rich && IsRichTag(text, wordEnd, &len);) wordEnd += len;
            std::string_view word = text.substr(at, wordEnd - at);
            float w = Width(word);
            i = wordEnd;
            if (lineHasContent && wrap > 0 && line + spaces + w > wrap) {
                Finish(line, base + begin, base + end);
                line = 0;
                lineHasContent = false;
            } else if (lineHasContent) {
                line += spaces;
            }
            spaces = 0;
            if (!lineHasContent) begin = at;
            if (wrap > 0 && line + w > wrap) {
                // Too wide for a line of its own: break between characters.
                for (size_t j = 0; j < word.size();) {
                    const size_t charAt = j;
                    char32_t c = Next(word, j);
                    if (c == 0) break;
                    float a = m.GlyphAdvance(c, style);
                    // Requiring content first gives every line at least one character, even one
                    // wider than the wrap width; otherwise an empty line would be closed before
                    // it. Advances of 10 at wrap 25 cut "abcde" into "ab", "cd" and "e", and the
                    // next word may continue after "e".
                    if (lineHasContent && line + a > wrap) {
                        Finish(line, base + begin, base + at + charAt);
                        line = 0;
                        begin = at + charAt;
                    }
                    line += a;
                    lineHasContent = true;
                }
            } else {
                line += w;
                lineHasContent = true;
            }
            end = wordEnd;
        }
        // Runs for a blank paragraph too, so "a\n\nb" has three lines and a trailing newline adds
        // an empty one.
        Finish(line, base + begin, base + end);
    }

    char32_t Next(std::string_view s, size_t& i) const { return NextShownCodePoint(s, i, rich); }

    float Width(std::string_view s) const {
        float w = 0;
        for (size_t i = 0; i < s.size();)
            if (char32_t c = Next(s, i)) w += m.GlyphAdvance(c, style);
        return w;
    }

    void Finish(float line, size_t begin, size_t end) {
        widest = std::max(widest, line);
        ++lines;
        if (out) out->push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(end), line});
    }

    void Text(std::string_view utf8) {
        for (size_t start = 0;;) {
            size_t nl = utf8.find('\n', start);
            // The paragraph's start is passed as its base, which turns local offsets into offsets
            // in the whole text.
            Paragraph(utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start), start);
            if (nl == std::string_view::npos) break;
            start = nl + 1;
        }
    }
};

}  // namespace

TextExtent TextMetrics::Measure(std::string_view utf8, const TextStyle& style, float wrapWidth, bool richText) const {
    TextExtent out;
    if (utf8.empty()) return out;
    LineFiller filler{*this, style, wrapWidth, richText};
    filler.Text(utf8);
    // Markup alone is no text.
    if (filler.widest == 0 && richText && StripRichTags(utf8).empty()) return out;
    // Newlines alone also have no width but still get here: "\n" measures two lines high.
    out.width = filler.widest;
    out.lineCount = filler.lines;
    out.height = static_cast<float>(out.lineCount) * LineHeight(style);
    return out;
}

void TextMetrics::BreakLines(std::string_view utf8, const TextStyle& style, float wrapWidth, bool richText,
                             std::vector<TextLine>& out) const {
    out.clear();
    if (utf8.empty()) return;
    LineFiller filler{*this, style, wrapWidth, richText, &out};
    filler.Text(utf8);
}

// Tags are skipped in place, so measuring allocates nothing.
char32_t NextShownCodePoint(std::string_view s, size_t& i, bool richText) {
    // Tags may follow one another, hence the loop. Tags ending the text leave i at its size and
    // yield 0, which LineFiller takes as the end.
    size_t len = 0;
    while (richText && IsRichTag(s, i, &len)) i += len;
    return i < s.size() ? unicode::NextCodePoint(s, i) : 0;
}

float HeadlessTextMetrics::GlyphAdvance(char32_t cp, const TextStyle& style) const {
    float scale = style.fontSize / static_cast<float>(kUnitsPerEm);
    const GlyphAdvanceRow* end = std::end(kAdvances);
    const GlyphAdvanceRow* row = std::lower_bound(std::begin(kAdvances), end, cp,
                                                  [](const GlyphAdvanceRow& r, char32_t c) { return r.codePoint < c; });
    // The search stops at the first row not below cp, which may belong to another character, so
    // the match is checked before its advance is used.
    if (row != end && row->codePoint == cp) return static_cast<float>(row->advance) * scale;
    auto c = static_cast<UChar32>(cp);
    int8_t kind = u_charType(c);
    if (kind == U_NON_SPACING_MARK || kind == U_ENCLOSING_MARK || kind == U_FORMAT_CHAR || kind == U_CONTROL_CHAR)
        return 0;
    return style.fontSize;
}

float HeadlessTextMetrics::LineHeight(const TextStyle& style) const {
    return static_cast<float>(kLineHeight) * style.fontSize / static_cast<float>(kUnitsPerEm);
}

const TextMetrics& CurrentTextMetrics() {
    // Kept for the whole run as the fallback. The returned reference shares no ownership, so an
    // installed object must outlive its use.
    static HeadlessTextMetrics headless;
    const auto& m = Installed();
    return m ? *m : headless;
}

void SetTextMetrics(std::shared_ptr<TextMetrics> metrics) { Installed() = std::move(metrics); }

}  // namespace engine::ui
