/*
 * Decides whether a graphic shows, sizes images to their source, and measures texts. Text sizes
 * all come from Measure, which lays the text out at LayoutFontSize, so a minimum screen size
 * changes the preferred sizes and the line count as well. The markup helpers work on plain strings
 * and keep no state.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return RectOf(gameObject()); }

void Graphic::Awake() { RectOf(gameObject()); }

bool Graphic::IsVisible() const {
    // Own alpha times the groups' alpha, so a zero in either hides the graphic.
    return IsAlive() && isActiveAndEnabled() && color.a * GroupAlpha(gameObject()) > 0;
}

void Image::SetFillAmount(float f) { fillAmount = Clamp01(f); }

void Image::SetNativeSize() {
    if (!sprite) return;
    rectTransform()->sizeDelta = sprite->size();
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    rectTransform()->sizeDelta = {float(texture->width), float(texture->height)};
}

// Tags the text renderer understands: b, i, size, color, material, quad (open and close).
bool IsRichTag(std::string_view s, size_t at, size_t* length) {
    // `length` is written only when a tag is found; it counts both angle brackets, so "<size=20>"
    // gives 9.
    if (at >= s.size() || s[at] != '<') return false;
    size_t end = s.find('>', at);
    if (end == std::string_view::npos) return false;
    std::string_view body = s.substr(at + 1, end - at - 1);
    if (!body.empty() && body[0] == '/') body.remove_prefix(1);
    static constexpr std::string_view kTags[] = {"b", "i", "size", "color", "material", "quad"};
    for (std::string_view tag : kTags) {
        if (body.size() < tag.size() || body.substr(0, tag.size()) != tag) continue;
        // The name must end here or be followed by '=' or a space. "<bold>" begins with the tag
        // name "b" but goes on with 'o', so it stays ordinary text.
        if (body.size() == tag.size() || body[tag.size()] == '=' || body[tag.size()] == ' ') {
            *length = end - at + 1;
            return true;
        }
    }
    return false;
}

std::string StripRichTags(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t len = 0;
        if (IsRichTag(s, i, &len)) {
            i += len;
            continue;
        }
        // Not a tag, so the character is kept; a lone '<' comes through this way too.
        out.push_back(s[i++]);
    }
    return out;
}

std::string Text::GetParsedText() const { return richText ? StripRichTags(text) : text; }

TextExtent Text::Measure(float wrapWidth) const {
    TextStyle style;
    style.font = font;
    style.fontSize = static_cast<float>(LayoutFontSize());
    style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    style.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    // The raw text goes in together with the richText flag, not the stripped text, so the metrics
    // get to see the tags.
    return CurrentTextMetrics().Measure(text, style, wrapWidth, richText);
}

int Text::FontSizeAt(float scale) const {
    if (minScreenSize <= 0 || scale <= 0) return fontSize;
    // With fontSize 14, a minimum of 12 and scale 0.5 this gives max(14, 24) = 24. The small
    // subtraction keeps float noise, such as 24.0001, from rounding up to 25.
    return std::max(fontSize, static_cast<int>(std::ceil(static_cast<float>(minScreenSize) / scale - 1e-3f)));
}

int Text::LayoutFontSize() const {
    if (minScreenSize <= 0) return fontSize;
    const RectTransform* rt = rectTransform();
    const float height = rt->rect().height;
    if (height <= 0) return fontSize;
    // The left edge: its length on screen over its length in the layout.
    const auto c = rt->GetWorldCorners();
    const float dx = c[1].x - c[0].x, dy = c[1].y - c[0].y;
    // The full edge length is used, not just its y part, so a rotated text keeps its scale. A box
    // 40 units high shown 20 pixels long gives 0.5.
    return FontSizeAt(std::sqrt(dx * dx + dy * dy) / height);
}

float Text::preferredWidth() const { return Measure(0).width; }

float Text::preferredHeight() const {
    // A width of 0 asks for no wrapping.
    return Measure(horizontalOverflow == WrapMode::Wrap ? rectTransform()->rect().width : 0).height;
}

int Text::lineCount() const {
    return Measure(horizontalOverflow == WrapMode::Wrap ? rectTransform()->rect().width : 0).lineCount;
}

}  // namespace engine::ui
