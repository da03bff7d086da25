#pragma once
// Text through SDL2_ttf: DejaVu Sans first, then the Noto Sans CJK face of the current language
// for the glyphs DejaVu lacks. A line is split into runs by which face has each glyph (the CJK
// face has no Turkish or Polish letters, DejaVu no kana). Measuring needs no display.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/ui/TextMetrics.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class SdlText {
public:
    static SdlText& Get();
    // False (with one warning) when no font could be opened; text then draws nothing.
    bool Available();
    // Picks the CJK face for a language name ("Japanese", "Korean", "Chinese (Traditional)"...).
    void SetLanguage(std::string_view language);
    int cjkFace() const { return cjkFace_; }

    struct Run {
        int face = 0;  // 0 DejaVu, 1 CJK
        std::string text;
    };
    // Splits one line into runs by the face that has each glyph.
    void SplitRuns(std::string_view line, int size, bool bold, std::vector<Run>& out);
    // Width (the glyphs' advances, as the text measure adds them) and height in pixels of one line.
    Vector2 MeasureLine(std::string_view line, int size, bool bold);
    // Lines after wrapping at `width` pixels (0: no wrapping) and at explicit line breaks, as the
    // text measure breaks them with these fonts.
    void Wrap(std::string_view text, int size, bool bold, float width, std::vector<std::string>& lines);
    int LineHeight(int size);
    // Advance of one code point in the face that has it.
    float Advance(char32_t codePoint, int size, bool bold);
    // A white, alpha-blended picture of the text's lines (aligned 0 left, 1 centre, 2 right),
    // markup tags left out with rich text on; the caller owns the surface. Null for empty text or
    // without fonts.
    SDL_Surface* Render(std::string_view text, const std::vector<ui::TextLine>& lines, bool richText, int size, bool bold,
                        int align);
    // One code point in the face that has it, as it sits in a line: its coverage from the line's
    // top at the pen (`top` lowers a face whose ascent differs) and its advance. False without
    // fonts or for a code point no face draws.
    bool RenderGlyph(char32_t codePoint, int size, bool bold, render::CoverageMask& mask, int& top, float& advance);

    // Closes every open font and stops SDL2_ttf; the next use opens them again.
    void Shutdown();
    int OpenFonts() const { return static_cast<int>(fonts_.size()); }

private:
    TTF_Font* Font(int face, int size, bool bold);
    // The font that draws a code point: the Latin face, else the CJK face when it has it.
    TTF_Font* FaceFor(char32_t codePoint, int size, bool bold);
    struct Open {
        int face, size;
        bool bold;
        int cjkIndex;
        TTF_Font* font;
    };
    std::vector<Open> fonts_;
    bool tried_ = false, ok_ = false;
    int cjkFace_ = 0;
    std::string language_;
};

// The fonts' own advances and line height.
class FontAdvances : public ui::TextMetrics {
public:
    float GlyphAdvance(char32_t codePoint, const ui::TextStyle& style) const override;
    float LineHeight(const ui::TextStyle& style) const override;
};
// Those for every measurement (layouts, fitting, list rows). Works without a display; the window
// installs it, and a headless run may too. The fonts close when it goes, whoever installed it.
class SdlTextMetrics : public FontAdvances {
public:
    ~SdlTextMetrics() override;
};
// Installs SdlTextMetrics when the fonts open (false, and the headless table stays, otherwise).
bool InstallFontMetrics();

// Plain text of a rich string: the tags dropped.
std::string PlainText(std::string_view text, bool richText);

}  // namespace engine::sdl
