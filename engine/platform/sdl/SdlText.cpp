/*
 * Measures and draws text through SDL2_ttf, sharing one cache of open fonts between both jobs.
 * Available() starts the library lazily and must succeed before fonts are asked for, so the public
 * methods that use fonts call it first. Advance() is the common measure: MeasureLine() sums it,
 * and FontAdvances hands it to the UI's line breaking, which Wrap() uses too. Render() takes lines
 * already broken, splits them into runs by face and blits the runs onto one surface. Shutdown()
 * empties the cache and resets the state, so a later call starts again from nothing.
 */
#include "engine/platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"

namespace engine::sdl {
namespace {

constexpr const char* kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kLatinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Next code point of UTF-8 text; a broken sequence reads as U+FFFD and one byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // n is the number of continuation bytes the lead byte announces: 0 for ASCII, 1 to 3 for
    // longer sequences, -1 for a byte that cannot start one. For 0xE3, c >> 4 is 14, so n is 2.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n <= 0 || i + n >= s.size()) {
        ++i;
        return n == 0 ? c : 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for n of 1, 2 or 3. The
    // bytes E3 81 82 give 3, then 0xC1, then 0x3042.
    uint32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            // i has not moved yet, so stepping one byte lets the byte that broke the sequence be
            // read as a start of its own.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += n + 1;
    return cp;
}

}  // namespace

std::string PlainText(std::string_view text, bool richText) {
    return richText ? ui::StripRichTags(text) : std::string(text);
}

SdlText& SdlText::Get() {
    // Never destroyed: a text measure kept until the process ends still closes its fonts here.
    static SdlText* t = new SdlText;
    return *t;
}

bool SdlText::Available() {
    if (tried_) return ok_;
    // Set before the attempt, so a failure is remembered and warned about once instead of on each
    // call; Shutdown() clears it.
    tried_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("text: SDL2_ttf did not start: ") + TTF_GetError() + "; texts are not drawn");
        return false;
    }
    // The probe font stays in the cache. Font() does not call Available() itself, so there is no
    // recursion here.
    ok_ = Font(0, 16, false) != nullptr;
    if (!ok_) Log::Warning(std::string("text: cannot open ") + kLatin + "; texts are not drawn");
    return ok_;
}

void SdlText::SetLanguage(std::string_view language) {
    if (language == language_) return;  // asked every frame: nothing to do most of the time
    language_.assign(language.data(), language.size());
    std::string l(language);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can give for UTF-8 bytes.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    // The faces in the collection: 0 Japanese, 1 Korean, 2 Simplified, 3 Traditional Chinese.
    // Languages without CJK text still fall back on the Japanese face for stray kana or kanji.
    int face = 0;
    // Traditional is tested before the general "chinese": "Chinese (Traditional)" contains both
    // words and must end as 3, not 2.
    if (l.find("korea") != std::string::npos) face = 1;
    else if (l.find("tradition") != std::string::npos || l.find("taiwan") != std::string::npos) face = 3;
    else if (l.find("chinese") != std::string::npos || l.find("simplified") != std::string::npos) face = 2;
    // Fonts open for the former face stay cached. Their index is part of the key, so they are not
    // mistaken for the new face and are found again on switching back.
    cjkFace_ = face;
}

TTF_Font* SdlText::Font(int face, int size, bool bold) {
    // Clamped before the lookup, so sizes 300 and 256 share one cache entry.
    size = std::clamp(size, 4, 256);
    // The language affects the CJK collection alone; Latin entries keep index 0 and survive a
    // language change.
    int index = face == 1 ? cjkFace_ : 0;
    for (const Open& o : fonts_)
        if (o.face == face && o.size == size && o.bold == bold && o.cjkIndex == index) return o.font;
    std::error_code ec;
    // A missing bold file falls back to the regular one, still cached under the bold key. The
    // error_code overload of exists() reports trouble as false instead of throwing.
    const char* path = face == 0 ? (bold ? kLatinBold : kLatin) : (bold && std::filesystem::exists(kCjkBold, ec) ? kCjkBold : kCjk);
    if (bold && face == 0 && !std::filesystem::exists(path, ec)) path = kLatin;
    TTF_Font* f = TTF_OpenFontIndex(path, size, index);
    // A failed open is not cached, so the next request tries the file again.
    if (!f) return nullptr;
    fonts_.push_back({face, size, bold, index, f});
    return f;
}

int SdlText::LineHeight(int size) {
    // The regular Latin face sets the height for bold and CJK text too, so lines stay evenly
    // spaced. Without fonts the size itself stands in, which keeps layouts from collapsing.
    TTF_Font* f = Available() ? Font(0, size, false) : nullptr;
    return f ? TTF_FontLineSkip(f) : size;
}

TTF_Font* SdlText::FaceFor(char32_t cp, int size, bool bold) {
    TTF_Font* f = Font(0, size, bold);
    // ASCII stays with the Latin face without a lookup. A code point neither face has also stays
    // there, so the result is null only when the Latin font itself cannot be opened.
    if (f && cp > 0x7F && !TTF_GlyphIsProvided32(f, cp))
        if (TTF_Font* cjk = Font(1, size, bold); cjk && TTF_GlyphIsProvided32(cjk, cp)) f = cjk;
    return f;
}

bool SdlText::RenderGlyph(char32_t cp, int size, bool bold, render::CoverageMask& mask, int& top, float& advance) {
    mask = {};
    top = 0;
    // Set ahead of the early returns, so a caller can still move the pen when there is no picture
    // to draw.
    advance = Advance(cp, size, bold);
    if (!Available()) return false;
    TTF_Font* f = FaceFor(cp, size, bold);
    if (!f) return false;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const SDL_PixelFormat* fmt = s->format;
    // The glyph is rendered in white, so its coverage is in the alpha channel alone. A surface in
    // another format leaves the mask empty and the result false.
    if (fmt->BytesPerPixel == 4 && fmt->Amask) {
        mask.width = s->w;
        mask.height = s->h;
        mask.alpha.resize(static_cast<size_t>(s->w) * s->h);
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its w pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                mask.alpha[static_cast<size_t>(y) * s->w + x] = static_cast<uint8_t>((row[x] & fmt->Amask) >> fmt->Ashift);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // The faces differ in height; their baselines meet.
    top = TTF_FontAscent(Font(0, size, bold)) - TTF_FontAscent(f);
    return mask.width > 0;
}

float SdlText::Advance(char32_t cp, int size, bool bold) {
    if (!Available()) return 0;
    TTF_Font* f = FaceFor(cp, size, bold);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!f || TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

float FontAdvances::GlyphAdvance(char32_t cp, const ui::TextStyle& style) const {
    // Fonts open at whole sizes, so 15.5 is measured as 16. LineHeight() below rounds the same
    // way, which keeps both on one font.
    return SdlText::Get().Advance(cp, static_cast<int>(std::lround(style.fontSize)), style.bold);
}

// This closes the fonts of the shared SdlText, not a private set, so no TTF_Font pointer may be
// held across it.
SdlTextMetrics::~SdlTextMetrics() { SdlText::Get().Shutdown(); }

float FontAdvances::LineHeight(const ui::TextStyle& style) const {
    return static_cast<float>(SdlText::Get().LineHeight(static_cast<int>(std::lround(style.fontSize))));
}

bool InstallFontMetrics() {
    // Checked first, so the measure in place is left alone when the fonts do not open.
    if (!SdlText::Get().Available()) return false;
    ui::SetTextMetrics(std::make_shared<SdlTextMetrics>());
    return true;
}

void SdlText::SplitRuns(std::string_view line, int size, bool bold, std::vector<Run>& out) {
    out.clear();
    if (!Available()) return;
    TTF_Font* latin = Font(0, size, bold);
    TTF_Font* cjk = Font(1, size, bold);
    size_t i = 0;
    while (i < line.size()) {
        size_t start = i;
        uint32_t cp = NextCodePoint(line, i);
        // Spaces and marks both faces have stay with the run they are in.
        int face = 0;
        // The same preference as FaceFor(), so a glyph is drawn from the face it was measured in;
        // the space joined below is the exception.
        if (cp > 0x7F && !TTF_GlyphIsProvided32(latin, cp) && cjk && TTF_GlyphIsProvided32(cjk, cp)) face = 1;
        // A space alone would be face 0 and cut a CJK run in two; it joins the run before it
        // instead. "A", a kana, a space and "b" give three runs, the space in the second. The
        // bytes are copied unchanged, broken ones included.
        if (!out.empty() && (out.back().face == face || cp == ' ')) out.back().text.append(line.substr(start, i - start));
        else out.push_back({face, std::string(line.substr(start, i - start))});
    }
}

Vector2 SdlText::MeasureLine(std::string_view line, int size, bool bold) {
    if (!Available()) return {0, 0};
    float w = 0;
    for (size_t i = 0; i < line.size();) w += Advance(NextCodePoint(line, i), size, bold);
    return {w, static_cast<float>(LineHeight(size))};
}

void SdlText::Wrap(std::string_view text, int size, bool bold, float width, std::vector<std::string>& lines) {
    lines.clear();
    ui::TextStyle style;
    style.fontSize = static_cast<float>(size);
    style.bold = bold;
    std::vector<ui::TextLine> breaks;
    // The base class is used on purpose: a temporary SdlTextMetrics would close every font in its
    // destructor.
    FontAdvances().BreakLines(text, style, width, false, breaks);
    for (const ui::TextLine& l : breaks) lines.emplace_back(text.substr(l.begin, l.end - l.begin));
}

SDL_Surface* SdlText::Render(std::string_view text, const std::vector<ui::TextLine>& lines, bool richText, int size,
                             bool bold, int align) {
    if (text.empty() || lines.empty() || !Available()) return nullptr;
    const int lineH = LineHeight(size);
    // At least 1, so lines without any width still get a valid surface.
    int maxW = 1;
    std::vector<std::string> plain;
    std::vector<float> widths;
    for (const ui::TextLine& l : lines) {
        // The line ranges index the raw text with its tags, so the cut comes first and the tags
        // are dropped afterwards.
        plain.push_back(PlainText(text.substr(l.begin, l.end - l.begin), richText));
        widths.push_back(MeasureLine(plain.back(), size, bold).x);
        maxW = std::max(maxW, static_cast<int>(std::ceil(widths.back())));
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, maxW, lineH * static_cast<int>(lines.size()), 32,
                                                      SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // Transparent pixels are white as well, so only alpha varies across the picture.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    std::vector<Run> runs;
    for (size_t li = 0; li < plain.size(); ++li) {
        float x = align == 1 ? (maxW - widths[li]) / 2 : align == 2 ? maxW - widths[li] : 0;
        SplitRuns(plain[li], size, bold, runs);
        for (const Run& r : runs) {
            TTF_Font* f = Font(r.face, size, bold);
            if (!f) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) continue;
            // The faces differ in height; their baselines meet.
            int dy = TTF_FontAscent(Font(0, size, bold)) - TTF_FontAscent(f);
            SDL_Rect dst{static_cast<int>(x), static_cast<int>(li) * lineH + dy, s->w, s->h};
            // Copies colour and alpha as they are instead of blending them with the empty
            // background.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, out, &dst);
            x += s->w;
            SDL_FreeSurface(s);
        }
    }
    return out;
}

void SdlText::Shutdown() {
    // The fonts must close before TTF_Quit(), which frees the library state they depend on.
    for (const Open& o : fonts_) TTF_CloseFont(o.font);
    fonts_.clear();
    if (TTF_WasInit()) TTF_Quit();
    tried_ = ok_ = false;
}

}  // namespace engine::sdl
