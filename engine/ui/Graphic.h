#pragma once
// What a UI element shows: images, raw textures, texts and masks.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // The state tint a selectable lays over the colour (kept apart so authored colours survive).
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    void SetAlpha(float a) { color.a = a; }
    // Shown: enabled on an active object, with some alpha left after the groups above.
    bool IsVisible() const;
    void Awake() override;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    float fillAmount = 1;  // 0..1, used by filled images
    bool preserveAspect = false;

    void SetFillAmount(float f);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    void SetSprite(const std::string& name) { sprite = Sprite::Get(name); }
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    void SetNativeSize();
};

class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    enum class WrapMode { Wrap, Overflow };
    std::string text;
    int fontSize = 14;
    bool richText = true;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    std::string font;
    WrapMode horizontalOverflow = WrapMode::Wrap;
    // Above 0: the letters are never shown smaller than that many screen pixels. Where its canvas
    // shows the text smaller (a small window), it is laid out, measured and drawn at the larger
    // font size that gives them; its box must have room for that.
    int minScreenSize = 0;

    void SetText(std::string_view t) { text.assign(t.data(), t.size()); }
    // The text without its markup tags when rich text is on.
    std::string GetParsedText() const;
    // Measured through the current text metrics (engine/ui/TextMetrics.h). Wrapping texts wrap
    // at their rectangle's width; the preferred width is the widest line unwrapped.
    TextExtent Measure(float wrapWidth) const;
    // The font size the text is laid out at when its box is shown at `scale` screen pixels a unit.
    int FontSizeAt(float scale) const;
    // That for the scale its box is shown at now.
    int LayoutFontSize() const;
    float preferredWidth() const;
    float preferredHeight() const;
    int lineCount() const;
};

// Rich-text helpers shared with the typing tween.
std::string StripRichTags(std::string_view s);
bool IsRichTag(std::string_view s, size_t at, size_t* length);

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
    // Cuts to the ellipse inside its rectangle instead of the rectangle, as a round picture's
    // outline would (the latte-art cup).
    bool ellipse = false;
};

}  // namespace engine::ui
