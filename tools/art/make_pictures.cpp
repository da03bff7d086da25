// Draws the game's story pictures into assets/art/: the title logo, the opening slides and their
// parts, the moon's phases, each day's newspaper photo (printed and on the phone), the cast's
// profile photos, save icons and gallery cards, the arcs' ending pictures, the comic pages, the
// music covers, the drink decorations, the odd brewing pictures the content names and the pad
// and keyboard button hints.
// Everything is built from flat shapes with smooth edges, so the same run writes the same files.
// Build and run it with `make pictures` from the repository's root.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Channels run from 0 to 1 and are not multiplied by alpha. The default is opaque black, so a
// clear colour has to be written out as {0, 0, 0, 0}.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};
// Red, green and blue come in as 0 to 255, but alpha is already 0 to 1.
Colour Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
// Blends all four channels in a straight line, alpha too: t = 0 gives x, t = 1 gives y. t is not
// clamped here, so callers keep it in range.
Colour Mix(Colour x, Colour y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
// Brightens or darkens without touching alpha. Channels stop at 1, so a strong k shifts the hue of
// a light colour: 0.9 and 0.5 times 1.25 become 1 and 0.625.
Colour Scale(Colour c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }
Colour WithAlpha(Colour c, float a) { return {c.r, c.g, c.b, a}; }

// A shape is a signed distance in pixels: negative inside. Edges get one pixel of blending.
using Shape = std::function<float(float, float)>;

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// Not a true distance except along the shorter axis: the value is scaled by the smaller radius, so
// the edge softens towards the long ends. With radii 400 and 30 it changes by only 0.075 per pixel
// there, which spreads the blend over about 13 pixels. Both radii must be above zero, as they
// divide.
Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1) * std::min(rx, ry);
    };
}
// The corner radius r is taken off the half sizes first and off the distance at the end, so
// rounding does not grow the box. Box(2, 4, 62, 62, 10) has hx = 20; at x = 62, halfway down, dx
// is 10 and 10 - 10 gives 0, the edge.
Shape Box(float x0, float y0, float x1, float y1, float r = 0) {
    return [=](float x, float y) {
        float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
        float dx = std::abs(x - cx) - hx, dy = std::abs(y - cy) - hy;
        float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
        // The hypot part measures from outside and is 0 within the inner box; there the second
        // part takes over and gives the negative depth to the nearest side.
        return outside + std::min(std::max(dx, dy), 0.0f) - r;
    };
}
// A line with round ends, r being half its thickness. t picks the nearest point of the line, held
// between its two ends.
Shape Segment(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
        float len2 = vx * vx + vy * vy;
        // A line of no length would divide by zero; t = 0 turns it into a dot of radius r.
        float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0;
        return std::hypot(px - vx * t, py - vy * t) - r;
    };
}
// The size comes from the nearest edge and the sign from counting edge crossings, so points may
// run either way round. The outline closes itself, since j starts at the last point; the first one
// need not be repeated. The points are copied into the shape, which can therefore outlive the
// caller's list.
Shape Polygon(std::vector<std::pair<float, float>> p) {
    return [p](float x, float y) {
        float d = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            auto [ax, ay] = p[j];
            auto [bx, by] = p[i];
            float vx = bx - ax, vy = by - ay, wx = x - ax, wy = y - ay;
            float t = std::clamp((wx * vx + wy * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
            d = std::min(d, std::hypot(wx - vx * t, wy - vy * t));
            // Counts edges crossed by a ray to the right of the point; an odd count means inside.
            // The first test holds only for an edge that spans this row, so vy is not zero when
            // the division is reached and level edges are skipped.
            if ((ay > y) != (by > y) && x < ax + (y - ay) * vx / vy) inside = !inside;
        }
        return inside ? -d : d;
    };
}
// Cuts b out of a, which makes rings and outlines. With circles of radius 14 and 10, a point 12
// from the middle gives max(-2, -2), inside; a point 5 away gives max(-9, 5), in the hole.
Shape Minus(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// Keeps only what lies in both shapes, for trimming one by another.
Shape Both(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// A tiny seeded generator, so pictures do not change between runs or machines.
struct Random {
    // The whole state of a xorshift generator. Each draw moves it on, so an added or removed draw
    // changes everything a picture takes from the same generator afterwards.
    uint32_t s;
    // The multiplication spreads neighbouring seeds such as day 1 and day 2 far apart. The added
    // number matters for seed 0: xorshift can never leave a state of 0, and here that seed starts
    // at 12345.
    explicit Random(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    // Gives 0 to 0.99999 in steps of 0.00001, never 1.
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s % 100000) / 100000.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Pixels lie row by row from the top left, so (x, y) is px[y * w + x]. A new canvas is clear
// unless a fill is given, which is what lets one canvas be laid over another.
struct Canvas {
    int w, h;
    std::vector<Colour> px;
    Canvas(int width, int height, Colour fill = {0, 0, 0, 0}) : w(width), h(height), px(size_t(width) * height, fill) {}

    // Lays a colour over the pixel, with cover as the share of the pixel the shape takes. Half
    // covered white on clear gives white at alpha 0.5; on opaque black it gives opaque mid grey.
    // Points off the canvas are dropped, so shapes may hang over its edges.
    void Blend(int x, int y, Colour c, float cover) {
        if (x < 0 || y < 0 || x >= w || y >= h || cover <= 0) return;
        Colour& d = px[size_t(y) * w + x];
        float a = c.a * cover, out = a + d.a * (1 - a);
        // A clear colour on a clear pixel leaves nothing to divide by, so the pixel stays as it
        // was.
        if (out <= 0) return;
        d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
        d.a = out;
    }
    // Fills a shape with a colour that may change over the picture.
    void Fill(const Shape& s, const std::function<Colour(float, float)>& colour, float x0 = 0, float y0 = 0,
              float x1 = 1e9f, float y1 = 1e9f) {
        // The box grows by two pixels for the blended edge and is then cut to the canvas. The open
        // default of 1e9 is capped before the conversion to int and ends up as the canvas size.
        int ix0 = std::max(0, int(x0) - 2), iy0 = std::max(0, int(y0) - 2);
        int ix1 = std::min(w, int(std::min(x1, 1e8f)) + 2), iy1 = std::min(h, int(std::min(y1, 1e8f)) + 2);
        for (int y = iy0; y < iy1; ++y)
            for (int x = ix0; x < ix1; ++x) {
                // Shapes are measured at the pixel's middle. A distance of -0.5 or less covers it
                // fully, 0 covers half and 0.5 or more nothing, which gives the one pixel of
                // blending.
                float fx = x + 0.5f, fy = y + 0.5f;
                float cover = std::clamp(0.5f - s(fx, fy), 0.0f, 1.0f);
                if (cover > 0) Blend(x, y, colour(fx, fy), cover);
            }
    }
    void Fill(const Shape& s, Colour c) {
        Fill(s, [c](float, float) { return c; });
    }
    // Fills only the box given, for shapes that are small on a big picture.
    void FillIn(const Shape& s, Colour c, float x0, float y0, float x1, float y1) {
        // The box clips as well as saves time: parts of a shape more than about two pixels outside
        // it are not drawn, so it has to hold the whole shape.
        Fill(s, [c](float, float) { return c; }, x0, y0, x1, y1);
    }
    // Paints flat steps instead of a smooth fade. With 10 steps, t * 10 is cut to 0 to 9 and
    // divided by 9, so the first band is exactly top and the last exactly bottom. A negative y1
    // stands for the canvas's lower edge, and a single step gives just the top colour.
    void VerticalBands(Colour top, Colour bottom, int steps, float y0 = 0, float y1 = -1) {
        if (y1 < 0) y1 = float(h);
        // The box reaches two pixels past both sides, so its soft edges fall off the canvas and
        // leave no pale columns. Other full-width boxes in these pictures start at -2 for the same
        // reason.
        Fill(Box(-2, y0, float(w) + 2, y1), [=](float, float y) {
            float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
            return Mix(top, bottom, std::floor(t * steps) / std::max(1, steps - 1));
        });
    }
};

// Makes the folders on the way, turns the picture into 8-bit RGBA and writes it. False means that
// libpng could not write the file; the reason goes to stderr.
bool WritePng(const Canvas& c, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<uint8_t> bytes(size_t(c.w) * c.h * 4);
    for (size_t i = 0; i < c.px.size(); ++i) {
        const Colour& p = c.px[i];
        // Clamped first, because a float outside the byte's range has no defined conversion; the
        // added half then rounds to the nearest value, so 0.5 becomes 128.
        bytes[i * 4 + 0] = uint8_t(std::clamp(p.r, 0.0f, 1.0f) * 255 + 0.5f);
        bytes[i * 4 + 1] = uint8_t(std::clamp(p.g, 0.0f, 1.0f) * 255 + 0.5f);
        bytes[i * 4 + 2] = uint8_t(std::clamp(p.b, 0.0f, 1.0f) * 255 + 0.5f);
        bytes[i * 4 + 3] = uint8_t(std::clamp(p.a, 0.0f, 1.0f) * 255 + 0.5f);
    }
    // libpng's simplified interface wants the struct zeroed and its version set before use. Its
    // RGBA format also keeps colour and alpha apart, as Colour does, so no channel needs
    // rescaling.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = uint32_t(c.w);
    image.height = uint32_t(c.h);
    image.format = PNG_FORMAT_RGBA;
    // The row stride of 0 tells libpng that the rows are packed without gaps, as bytes is filled.
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
        std::fprintf(stderr, "make_pictures: cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

// Text drawn with a TrueType font, centred on (cx, cy) or, with `centred` off, starting at cx.
void Stamp(Canvas& c, const std::string& font, int size, const std::string& text, Colour colour, float cx, float cy,
           bool centred = true) {
    // Opened and closed on each call. When the font cannot be opened, the picture goes on without
    // this text and can still be written, so the message is the only sign of it.
    TTF_Font* f = TTF_OpenFont(font.c_str(), size);
    if (!f) {
        std::fprintf(stderr, "make_pictures: cannot open the font %s: %s\n", font.c_str(), TTF_GetError());
        return;
    }
    // The ink is rendered opaque; the colour's own alpha is applied once, in the Blend below,
    // together with the glyph's soft edge.
    const SDL_Color ink{uint8_t(colour.r * 255), uint8_t(colour.g * 255), uint8_t(colour.b * 255), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), ink);
    // Rendering or conversion may fail and give null, so each surface is checked before it is used
    // or freed. In this format the bytes lie in memory as red, green, blue, alpha on a
    // little-endian machine, which is how p is read below.
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (rgba) {
        // cy is the middle of the line in both modes; only the horizontal start depends on
        // centred.
        const int ox = int(centred ? cx - rgba->w / 2.0f : cx), oy = int(cy - rgba->h / 2.0f);
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                // Rows are stepped by the surface's pitch, which may be larger than its width
                // times four.
                auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
                c.Blend(ox + x, oy + y, Rgb(p[0], p[1], p[2]), p[3] / 255.0f * colour.a);
            }
        SDL_FreeSurface(rgba);
    }
    if (s) SDL_FreeSurface(s);
    TTF_CloseFont(f);
}

// ---- Button hints ------------------------------------------------------------------------------
// One 64 by 64 picture per pad button for each kind of device, in the order the hint component
// numbers its buttons: the sticks, the four face buttons (bottom, right, left, top), the d-pad,
// the bumpers, the triggers, then select and pause. An empty label is a button that device has
// no hint for.
enum class Face { Disc, Cap, Bumper, Trigger, Stick, Arrow, KeyArrow };
// The label is either text to print or the name of a sign that PadIcon draws itself, such as
// "cross" or "menu". The two arrow faces do not use it; their direction comes in separately.
struct Hint {
    const char* label;
    Face face;
    Colour ink;
};
// The position in this list is the button's number. Each set of hints in AddPadIcons has to follow
// the same order, and the names become file names.
const char* kButtonNames[16] = {"thumbStickL", "thumbStickR", "buttonA",  "buttonB",  "buttonX",     "buttonY",
                                "buttonUp",    "buttonDown",  "buttonLeft", "buttonRight", "buttonLB", "buttonRB",
                                "buttonLT",    "buttonRT",    "buttonSelect", "buttonPause"};

// Draws the button's plate by its face, then the sign on top. arrow counts quarter turns
// anticlockwise from pointing right and matters only for the two arrow faces.
Canvas PadIcon(const Hint& h, const std::string& font, int arrow) {
    Canvas c(64, 64);
    const Colour body = Rgb(38, 34, 44), rim = Rgb(214, 206, 196);
    switch (h.face) {
        case Face::Disc:
        case Face::Arrow:
            // A smaller dark disc over a light one leaves a rim three pixels wide. The other pad
            // faces are built the same way, from two nested shapes.
            c.Fill(Circle(32, 32, 30), rim);
            c.Fill(Circle(32, 32, 27), body);
            break;
        case Face::Stick:
            c.Fill(Circle(32, 32, 30), rim);
            c.Fill(Circle(32, 32, 27), body);
            c.Fill(Minus(Circle(32, 32, 22), Circle(32, 32, 19)), WithAlpha(rim, 0.5f));
            break;
        case Face::Cap:
        case Face::KeyArrow:
            // A key seen slightly from above: the darker box sits lower and shows as the key's
            // side. The light top runs from y = 5 to 53, so signs on a key are centred on 29, not
            // 32.
            c.Fill(Box(2, 4, 62, 62, 10), Rgb(120, 112, 104));
            c.Fill(Box(4, 2, 60, 56, 9), rim);
            c.Fill(Box(7, 5, 57, 53, 7), Rgb(246, 242, 234));
            break;
        case Face::Bumper:
            c.Fill(Box(2, 14, 62, 52, 14), rim);
            c.Fill(Box(5, 17, 59, 49, 11), body);
            break;
        case Face::Trigger:
            c.Fill(Box(8, 2, 56, 62, 16), rim);
            c.Fill(Box(11, 5, 53, 59, 13), body);
            break;
    }
    const std::string label = h.label;
    if (h.face == Face::Arrow || h.face == Face::KeyArrow) {
        // A d-pad direction or an arrow key: a triangle pointing that way.
        const float a = float(arrow) * 3.14159265f / 2, cx = 32, cy = h.face == Face::KeyArrow ? 29 : 32;
        // Turns a point given as along and across the arrow into canvas coordinates. Y grows
        // downwards, so the sine is taken away: for arrow 1 the tip at(14, 0) lands at (32, 18) on
        // a disc, above the middle.
        auto at = [&](float along, float across) {
            return std::pair<float, float>{cx + along * std::cos(a) - across * std::sin(a),
                                           cy - along * std::sin(a) - across * std::cos(a)};
        };
        c.Fill(Polygon({at(14, 0), at(-9, 13), at(-9, -13)}), h.ink);
    } else if (label == "cross") {
        c.Fill(Segment(20, 20, 44, 44, 3.5f), h.ink);
        c.Fill(Segment(44, 20, 20, 44, 3.5f), h.ink);
    } else if (label == "circle") {
        c.Fill(Minus(Circle(32, 32, 14), Circle(32, 32, 10)), h.ink);
    } else if (label == "square") {
        c.Fill(Minus(Box(19, 19, 45, 45, 1), Box(23, 23, 41, 41)), h.ink);
    } else if (label == "triangle") {
        c.Fill(Minus(Polygon({{32, 16}, {48, 44}, {16, 44}}), Polygon({{32, 24}, {42, 40}, {22, 40}})), h.ink);
    } else if (label == "menu") {
        // Three bars, each three pixels high, at y = 22, 30 and 38.
        for (int i = 0; i < 3; ++i) c.Fill(Box(20, 22.0f + 8 * i, 44, 25.0f + 8 * i, 1.5f), h.ink);
    } else if (label == "view") {
        // Two overlapping windows: the back one as an outline, then the front one filled over its
        // corner.
        c.Fill(Minus(Box(18, 20, 38, 36, 2), Box(21, 23, 35, 33)), h.ink);
        c.Fill(Box(26, 28, 46, 44, 2), h.ink);
    } else if (label == "pad") {
        c.Fill(Minus(Box(14, 22, 50, 42, 4), Box(17, 25, 47, 39, 2)), h.ink);
    } else if (!label.empty()) {
        // Longer labels get smaller letters so they stay on the plate: "A" 30, "LB" 22, "Esc" 17,
        // "Enter" 13. The length is counted in bytes.
        const int size = label.size() <= 1 ? 30 : label.size() == 2 ? 22 : label.size() == 3 ? 17 : 13;
        Stamp(c, font, size, label, h.ink, 32, h.face == Face::Cap ? 29 : 32);
    }
    return c;
}


// ---- The cast ----------------------------------------------------------------------------------
// The same colours, in the same order, as the cast's silhouettes (tools/art/cafe_art.py).
const char* kCast[] = {"anselm", "brannoc", "corrin", "hollis", "kessa", "lisette", "mirel",
                       "nekoanselm", "nerine", "odalys", "osric", "werebrannoc", "zephan"};
// Row i belongs to kCast[i], so the two lists must stay in step. Several pictures pick from the
// cast with % 13, the present length; that number has to change with the lists.
const int kPalette[][3] = {{214, 120, 110}, {110, 160, 214}, {150, 190, 120}, {214, 170, 90}, {170, 130, 200},
                           {100, 180, 170}, {220, 140, 180}, {180, 150, 110}, {130, 140, 210}, {200, 200, 120},
                           {120, 200, 140}, {210, 110, 150}, {150, 170, 190}};
// Looks the name up in kCast. A name that is not there is no error: it takes the cream colour.
Colour CastColour(const std::string& name) {
    for (size_t i = 0; i < std::size(kCast); ++i)
        if (name == kCast[i]) return Rgb(kPalette[i][0], kPalette[i][1], kPalette[i][2]);
    return Rgb(236, 222, 200);  // the barista: a cream apron
}

// A standing figure: cx the middle, foot the bottom of the bust, s its height in pixels.
void Figure(Canvas& c, float cx, float foot, float s, Colour cloth, bool apron = false) {
    // The whole figure is coloured from the one cloth colour: skin is a quarter lighter, and the
    // outlines are half as bright.
    Colour skin = Scale(cloth, 1.25f), dark = Scale(cloth, 0.5f);
    float top = foot - s;
    // Places parts by share of a box s high and two thirds as wide, centred on cx: u = 0.5 is the
    // middle, v = 0 the top and v = 1 the foot. The body runs to v = 1.02, a little below foot.
    auto at = [&](float u, float v) { return std::pair<float, float>{cx + (u - 0.5f) * s * 0.667f, top + v * s}; };
    auto [bx0, by0] = at(0.07f, 0.29f);
    auto [bx1, by1] = at(0.93f, 1.02f);
    // The dark box goes first and the slightly smaller cloth box over it, which leaves an outline
    // at the sides and top. The head below does the same.
    c.FillIn(Box(bx0, by0, bx1, by1, s * 0.1f), dark, bx0, by0, bx1, by1);
    c.FillIn(Box(bx0 + s * 0.014f, by0 + s * 0.01f, bx1 - s * 0.014f, by1, s * 0.09f), cloth, bx0, by0, bx1, by1);
    if (apron) {
        auto [ax0, ay0] = at(0.3f, 0.5f);
        auto [ax1, ay1] = at(0.7f, 1.02f);
        c.FillIn(Box(ax0, ay0, ax1, ay1, s * 0.03f), Rgb(90, 62, 48), ax0, ay0, ax1, ay1);
    }
    // The neck must come before the head, whose lower edge covers its top.
    auto [nx0, ny0] = at(0.45f, 0.24f);
    auto [nx1, ny1] = at(0.55f, 0.31f);
    c.FillIn(Box(nx0, ny0, nx1, ny1), skin, nx0, ny0, nx1, ny1);
    auto [hx, hy] = at(0.5f, 0.167f);
    // Both radii work out at about 0.172 of s, so the head is almost round.
    float rx = 0.172f * s * 0.667f * 1.5f, ry = 0.115f * s * 1.5f;
    c.FillIn(Ellipse(hx, hy, rx, ry), dark, hx - rx, hy - ry, hx + rx, hy + ry);
    c.FillIn(Ellipse(hx, hy, rx * 0.93f, ry * 0.93f), skin, hx - rx, hy - ry, hx + rx, hy + ry);
    // Hair and eyes, the hair's cut picked from the colour so each of the cast keeps one.
    int style = int(cloth.r * 7 + cloth.g * 5 + cloth.b * 3) % 3;
    Colour hair = Mix(Scale(cloth, 0.35f), Rgb(60, 40, 30), 0.4f);
    // The hairline: style 2 brings it down nearly to the middle of the head, the others stop
    // higher. Zephan's 150, 170, 190 adds up to 9.69 above, and 9 % 3 gives him style 0, the plain
    // cap.
    float line = hy - ry * (style == 2 ? 0.05f : 0.3f);
    // The hair is the head's own ellipse, a touch larger, with everything below the hairline cut
    // away by a box.
    c.FillIn(Minus(Ellipse(hx, hy - ry * 0.04f, rx * 1.01f, ry * 1.0f), Box(hx - 2 * rx, line, hx + 2 * rx, hy + 2 * ry)), hair,
             hx - rx * 1.2f, hy - ry * 1.2f, hx + rx * 1.2f, hy + ry * 1.2f);
    // Style 1 adds a lock on each side of the face to the cap.
    if (style == 1)
        for (float side : {-1.0f, 1.0f})
            c.FillIn(Ellipse(hx + side * rx * 0.82f, hy + ry * 0.25f, rx * 0.22f, ry * 0.6f), hair, hx - rx * 1.3f, hy - ry, hx + rx * 1.3f, hy + ry * 1.2f);
    for (float side : {-1.0f, 1.0f})
        c.FillIn(Circle(hx + side * rx * 0.36f, hy + ry * 0.12f, rx * 0.08f), Rgb(40, 30, 36), hx - rx, hy - ry, hx + rx, hy + ry);
}

// ---- Night pieces ------------------------------------------------------------------------------
void Stars(Canvas& c, uint32_t seed, int count, float maxY, Colour colour = Rgb(250, 240, 210)) {
    Random r(seed);
    for (int i = 0; i < count; ++i) {
        // Star sizes follow the picture's width, with 960 as the base, so a 1920 wide slide gets
        // stars twice as large. The largest there is 3.6 pixels, within the four-pixel box used
        // for filling.
        float x = r.Range(0, float(c.w)), y = r.Range(0, maxY), rad = r.Range(0.6f, 1.8f) * c.w / 960.0f;
        c.FillIn(Circle(x, y, rad), WithAlpha(colour, r.Range(0.4f, 1.0f)), x - 4, y - 4, x + 4, y + 4);
    }
}

// phase 0 new .. 0.5 half .. 1 full: a lit disc with a shadow disc slid across it.
void Moon(Canvas& c, float cx, float cy, float r, float phase, Colour sky) {
    // The shadow takes the sky's own colour behind the moon, so it does not show as a disc.
    int sx = std::clamp(int(cx), 0, c.w - 1), sy = std::clamp(int(cy), 0, c.h - 1);
    // Reads the sky behind the moon's middle. This has to happen before the glow and the disc are
    // drawn, as they cover that very pixel. The colour passed in serves only when the pixel is
    // clear.
    if (sky.a > 0 && c.px[size_t(sy) * c.w + sx].a > 0) sky = c.px[size_t(sy) * c.w + sx];
    c.FillIn(Circle(cx, cy, r * 1.5f), WithAlpha(Rgb(255, 240, 200), 0.08f), cx - 2 * r, cy - 2 * r, cx + 2 * r, cy + 2 * r);
    c.FillIn(Circle(cx, cy, r), Rgb(246, 236, 206), cx - r, cy - r, cx + r, cy + r);
    c.FillIn(Circle(cx + r * 0.3f, cy - r * 0.2f, r * 0.14f), WithAlpha(Rgb(220, 208, 180), 0.6f), cx - r, cy - r, cx + r, cy + r);
    c.FillIn(Circle(cx - r * 0.1f, cy + r * 0.35f, r * 0.1f), WithAlpha(Rgb(220, 208, 180), 0.5f), cx - r, cy - r, cx + r, cy + r);
    // The shadow slides left by phase times the diameter, so the lit part grows from the right.
    // With r = 80 and phase 0.3 it moves 48 pixels and its right edge stands at cx + 32, leaving
    // 48 of 160 pixels lit. A full moon has no shadow at all.
    if (phase < 1) {
        float off = r * 2.0f * phase;
        // Trimmed to the moon's disc, or the shifted shadow would paint over the glow on the left.
        // The extra pixel of radius lets it cover the disc's soft edge too.
        c.FillIn(Both(Circle(cx, cy, r + 1), Circle(cx - off, cy, r)), sky, cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2);
    }
}

// Buildings along the bottom from baseY, with lit windows (lit: the share of them).
void Skyline(Canvas& c, uint32_t seed, float baseY, float tall, Colour wall, Colour window, float lit) {
    // Sizes scale with the width through unit, while the height comes from tall. Starting at -10
    // keeps the left edge of the picture from showing a gap.
    Random r(seed);
    float x = -10, unit = c.w / 960.0f;
    while (x < c.w) {
        float bw = r.Range(60, 140) * unit, bh = r.Range(0.4f, 1.0f) * tall;
        Colour wc = Scale(wall, r.Range(0.8f, 1.15f));
        // The wall goes two pixels below baseY, so a street drawn afterwards from baseY meets it
        // without a seam.
        c.FillIn(Box(x, baseY - bh, x + bw, baseY + 2), wc, x, baseY - bh, x + bw, baseY + 2);
        if (r.Next() < 0.3f) {  // a pitched roof
            // The gable rises by 0.3 of the building's width; the box given is taller than needed
            // so that nothing is cut.
            c.FillIn(Polygon({{x, baseY - bh}, {x + bw / 2, baseY - bh - bw * 0.3f}, {x + bw, baseY - bh}}), wc, x, baseY - bh - bw, x + bw, baseY - bh);
        }
        float step = 22 * unit;
        // One number is drawn per window whether it is lit or not. A change of lit alone therefore
        // switches windows on and off but leaves the buildings as they were.
        for (float wy = baseY - bh + 14 * unit; wy < baseY - 18 * unit; wy += step)
            for (float wx = x + 10 * unit; wx < x + bw - 16 * unit; wx += step)
                if (r.Next() < lit) c.FillIn(Box(wx, wy, wx + 9 * unit, wy + 12 * unit), window, wx, wy, wx + 9 * unit, wy + 12 * unit);
        // A building is at least 60 units wide, so the loop always moves on and ends.
        x += bw + r.Range(0, 12) * unit;
    }
}

// Drops may start left of and above the picture, so those edges get their share of rain. slant is
// the sideways move per pixel of fall: at 0.25 a drop 20 long shifts 5 to the right.
void Rain(Canvas& c, uint32_t seed, int drops, Colour colour, float slant = 0.25f) {
    Random r(seed);
    float unit = c.h / 540.0f;
    for (int i = 0; i < drops; ++i) {
        float x = r.Range(-40, float(c.w)), y = r.Range(-20, float(c.h)), len = r.Range(12, 26) * unit;
        // The box allows a sideways move of the full len, enough for a slant from 0 up to 1.
        c.FillIn(Segment(x, y, x + len * slant, y + len, 0.7f * unit), colour, x - 2, y - 2, x + len + 2, y + len + 2);
    }
}

// Fourteen wide, faint ellipses; where they overlap the fog thickens, as each is blended over the
// last.
void Mist(Canvas& c, uint32_t seed, float y0, float y1, float alpha) {
    Random r(seed);
    for (int i = 0; i < 14; ++i) {
        float cx = r.Range(0, float(c.w)), cy = r.Range(y0, y1), rx = r.Range(0.15f, 0.35f) * c.w, ry = r.Range(0.03f, 0.08f) * c.h;
        c.Fill(Ellipse(cx, cy, rx, ry), WithAlpha(Rgb(200, 205, 215), alpha));
    }
}

// The cafe's front: a low building with one warm window, a striped awning and its door.
void CafeFront(Canvas& c, float x, float base, float w, bool lit, bool closed = false) {
    // x is the left wall, base the ground line, and all parts are shares of w, so the same front
    // serves a newspaper photo and a full slide.
    float h = w * 0.8f;
    c.FillIn(Box(x, base - h, x + w, base), Rgb(70, 44, 40), x, base - h, x + w, base);
    c.FillIn(Box(x - w * 0.04f, base - h - w * 0.05f, x + w * 1.04f, base - h + w * 0.02f), Rgb(50, 30, 28), x - w, base - h - w, x + 2 * w, base);
    Colour glow = lit ? Rgb(255, 206, 120) : Rgb(60, 60, 80);
    // The glow comes before the window, whose solid pane is then laid over it.
    if (lit) c.Fill(Ellipse(x + w * 0.35f, base - h * 0.35f, w * 0.6f, h * 0.5f), WithAlpha(Rgb(255, 190, 100), 0.12f));
    c.FillIn(Box(x + w * 0.08f, base - h * 0.62f, x + w * 0.6f, base - h * 0.12f, 3), glow, x, base - h, x + w, base);
    c.FillIn(Box(x + w * 0.08f, base - h * 0.4f, x + w * 0.6f, base - h * 0.38f), Rgb(70, 44, 40), x, base - h, x + w, base);
    c.FillIn(Box(x + w * 0.7f, base - h * 0.62f, x + w * 0.92f, base, 2), Rgb(40, 26, 24), x, base - h, x + w, base);
    // A pale sign on the door is the only mark of a closed cafe; whether the window is lit is
    // chosen separately.
    if (closed) c.FillIn(Box(x + w * 0.74f, base - h * 0.45f, x + w * 0.88f, base - h * 0.36f, 2), Rgb(230, 220, 200), x, base - h, x + w, base);
    for (int i = 0; i < 6; ++i) {  // the awning
        // Six strips, each a tenth of w, run from 0.04 to 0.64 of the width, just past both ends
        // of the window. Each flares by a hundredth of w at its lower edge, so neighbours overlap
        // a little there.
        float sx = x + w * 0.04f + i * w * 0.6f / 6;
        c.Fill(Polygon({{sx, base - h * 0.72f}, {sx + w * 0.1f, base - h * 0.72f}, {sx + w * 0.11f, base - h * 0.64f}, {sx - w * 0.01f, base - h * 0.64f}}),
               i % 2 ? Rgb(236, 222, 200) : Rgb(150, 60, 56));
    }
    c.Fill(Circle(x + w * 0.81f, base - h * 0.8f, w * 0.05f), lit ? Rgb(255, 220, 150) : Rgb(90, 90, 100));  // the lamp over the door
}

// h is the height of the post. The light and its halo grow with it, but the post stays four pixels
// wide.
void Lamp(Canvas& c, float x, float base, float h, Colour light) {
    c.FillIn(Box(x - 2, base - h, x + 2, base), Rgb(30, 28, 36), x - 40, base - h - 40, x + 40, base);
    c.Fill(Circle(x, base - h, h * 0.25f), WithAlpha(light, 0.18f));
    c.FillIn(Circle(x, base - h, h * 0.05f), light, x - h, base - 2 * h, x + h, base);
}

// A printed photo: grey with a warm cast and a coarse dot screen.
void Print(Canvas& c) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            Colour& p = c.px[size_t(y) * c.w + x];
            // Weights the channels by how bright the eye finds them, then lifts the result, so
            // black turns dark grey like ink on newsprint.
            float l = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
            l = 0.12f + l * 1.1f;
            // A checkerboard of three-pixel cells, alternately 0.03 lighter and darker: a mid grey
            // of 0.5 becomes 0.67 and then prints as 0.70 and 0.64.
            float dot = ((x / 3 + y / 3) % 2) ? 0.03f : -0.03f;
            l = std::clamp(l + dot, 0.0f, 1.0f);
            // Slightly less green and still less blue gives the warm paper tone. Alpha is set to
            // 1, so a printed picture has no clear parts.
            p = {l * 0.98f, l * 0.95f, l * 0.88f, 1};
        }
}

// ---- Pictures ----------------------------------------------------------------------------------
const Colour kNight = Rgb(24, 26, 52), kDusk = Rgb(70, 48, 84);

// A day's photo, from the headline's weather and place; print makes the paper's grey copy.
Canvas DayPhoto(int day, int w, int h, bool print) {
    // Builds a day from the back to the front: sky, moon, skyline, street, the day's own scene and
    // then the weather. Sizes are shares of w and h, so one function serves both the paper and the
    // phone.
    Canvas c(w, h);
    Random r(uint32_t(day) * 97);
    // Days 2, 5, 8 and 11 are wet and 3 and 9 foggy. These flags steer the sky's colours, the
    // stars, the moon and the last layers, so a day's weather is changed here.
    bool rain = day == 2 || day == 5 || day == 8 || day == 11, mist = day == 3 || day == 9;
    Colour top = rain ? Rgb(30, 34, 48) : kNight, bottom = rain ? Rgb(58, 60, 76) : kDusk;
    if (day == 12) bottom = Rgb(110, 80, 96);  // calm: dawn at the rim
    c.VerticalBands(top, bottom, 10);
    // Four more stars each day: 64 on day 1, 112 on day 13.
    if (!rain && !mist) Stars(c, uint32_t(day), 60 + day * 4, h * 0.55f);
    // Days 6 and 11 have a full moon. The others start from a quarter and grow with the day modulo
    // 8: day 7 gives 0.67, day 8 falls back to 0.25.
    float phase = day == 11 || day == 6 ? 1.0f : 0.25f + 0.06f * float(day % 8);
    // Rain hides the moon, except on day 11.
    if (!rain || day == 11) Moon(c, w * (0.2f + 0.05f * float(day % 6)), h * 0.22f, h * 0.1f, phase, top);
    float street = h * 0.82f;
    Skyline(c, uint32_t(day) * 13, street, h * 0.55f, Rgb(38, 36, 54), Rgb(240, 196, 110), day == 4 ? 0.7f : 0.3f);
    c.FillIn(Box(-2, street, float(w) + 2, float(h) + 2), Rgb(34, 30, 40), 0, street, float(w), float(h));
    switch (day) {
        // Both days show the cafe. Day 1 has four people outside, taken from every third entry of
        // the cast (0, 3, 6, 9); day 13 has one, and the closed sign on the door.
        case 1: case 13: CafeFront(c, w * 0.55f, street, w * 0.32f, true, day == 13);
            for (int i = 0; i < (day == 1 ? 4 : 1); ++i) Figure(c, w * (0.2f + 0.08f * i), street + 4, h * 0.3f, CastColour(kCast[(i * 3) % 13]));
            break;
        case 5:  // the market square under water
            // The water rises a little above the street line. The stalls are drawn afterwards and
            // end just above it, so they are not tinted.
            c.FillIn(Box(-2, street - h * 0.04f, float(w) + 2, float(h) + 2), Rgb(52, 62, 84), 0, 0, float(w), float(h));
            for (int i = 0; i < 4; ++i) {
                float sx = w * (0.1f + 0.22f * i);
                c.Fill(Polygon({{sx, street - h * 0.2f}, {sx + w * 0.16f, street - h * 0.2f}, {sx + w * 0.14f, street - h * 0.26f}, {sx + w * 0.02f, street - h * 0.26f}}), i % 2 ? Rgb(150, 60, 56) : Rgb(200, 170, 90));
                c.FillIn(Box(sx + w * 0.01f, street - h * 0.2f, sx + w * 0.15f, street - h * 0.05f), Rgb(80, 60, 50), 0, 0, float(w), float(h));
            }
            break;
        case 7: case 9:  // the tram depot, or the last train in the fog
            // The same tram serves both days; day 9 gets its fog from the mist laid over the
            // finished scene.
            c.FillIn(Box(w * 0.15f, street - h * 0.22f, w * 0.75f, street - h * 0.02f, 6), Rgb(150, 60, 56), 0, 0, float(w), float(h));
            for (int i = 0; i < 5; ++i) c.FillIn(Box(w * (0.18f + 0.11f * i), street - h * 0.19f, w * (0.26f + 0.11f * i), street - h * 0.11f, 3), Rgb(250, 220, 150), 0, 0, float(w), float(h));
            c.FillIn(Segment(w * 0.45f, street - h * 0.22f, w * 0.5f, street - h * 0.34f, 1.5f), Rgb(20, 20, 26), 0, 0, float(w), float(h));
            if (day == 7)  // something with pointed ears watching from the roof
                c.Fill(Polygon({{w * 0.84f, street - h * 0.5f}, {w * 0.86f, street - h * 0.58f}, {w * 0.875f, street - h * 0.52f}, {w * 0.89f, street - h * 0.58f}, {w * 0.91f, street - h * 0.5f}, {w * 0.92f, street - h * 0.36f}, {w * 0.83f, street - h * 0.36f}}), Rgb(14, 12, 20));
            break;
        case 10:  // the night market's lanterns
            for (int i = 0; i < 12; ++i) {
                // The sine lets the string of lanterns dip and rise by a twentieth of the
                // picture's height.
                float lx = w * (0.04f + 0.08f * i), ly = street - h * (0.3f + 0.05f * std::sin(i * 0.9f));
                c.Fill(Circle(lx, ly, h * 0.05f), WithAlpha(Rgb(255, 170, 90), 0.25f));
                c.Fill(Ellipse(lx, ly, h * 0.02f, h * 0.028f), Rgb(240, 110, 70));
            }
            // The crowd is dimmed to 60 percent, as figures against the light, and its heights
            // vary with the day's generator.
            for (int i = 0; i < 7; ++i) Figure(c, w * (0.08f + 0.14f * i), street + 6, h * r.Range(0.2f, 0.28f), Scale(CastColour(kCast[i]), 0.6f));
            break;
        default:
            // Days without a scene of their own get three street lamps; days 8 and 12 add to them.
            for (int i = 0; i < 3; ++i) Lamp(c, w * (0.15f + 0.33f * i), street, h * 0.35f, Rgb(255, 214, 140));
            if (day == 8) for (int i = 0; i < 3; ++i) {  // umbrellas in the drizzle
                float ux = w * (0.3f + 0.2f * i);
                Figure(c, ux, street + 4, h * 0.24f, Scale(CastColour(kCast[i + 4]), 0.7f));
                // A disc with its lower half cut off at about the height of the figure's head.
                c.Fill(Minus(Circle(ux, street - h * 0.24f, h * 0.09f), Box(ux - h, street - h * 0.24f, ux + h, street + h)), Rgb(60, 70, 110));
            }
            if (day == 12) for (int i = 0; i < 5; ++i) {  // puddles holding the lamps' light
                float px = w * r.Range(0.05f, 0.9f);
                c.Fill(Ellipse(px, street + h * r.Range(0.05f, 0.14f), w * 0.07f, h * 0.015f), WithAlpha(Rgb(240, 200, 130), 0.35f));
            }
            break;
    }
    // The number of drops follows the area, so both sizes look equally wet: 480 by 300 gives 160
    // drops, 428 by 220 gives 104. Rain lies over the scene, and day 11's lightning over the rain.
    if (rain) Rain(c, uint32_t(day), w * h / 900, WithAlpha(Rgb(170, 180, 210), 0.5f));
    if (day == 11) c.Fill(Polygon({{w * 0.7f, 0}, {w * 0.66f, h * 0.25f}, {w * 0.7f, h * 0.25f}, {w * 0.64f, h * 0.5f}, {w * 0.74f, h * 0.2f}, {w * 0.7f, h * 0.2f}, {w * 0.74f, 0}}), Rgb(250, 250, 220));
    if (mist) Mist(c, uint32_t(day), h * 0.5f, h * 0.95f, 0.18f);
    // The print effect comes last so that the weather turns grey as well.
    if (print) Print(c);
    return c;
}

// who picks the colour from the cast. roundCut gives a disc on a clear ground, otherwise the
// background fills the picture in bands.
Canvas Portrait(const std::string& who, int w, int h, Colour back, bool roundCut) {
    Canvas c(w, h);
    Colour col = CastColour(who);
    if (roundCut) c.Fill(Circle(w / 2.0f, h / 2.0f, w / 2.0f - 1), back);
    else c.VerticalBands(back, Scale(back, 0.6f), 6);
    // The figure gets a canvas of its own, as it has to be trimmed to the round edge before it
    // meets the background.
    Canvas fig(w, h);
    // The foot lies below the picture, at 1.15 of its height, and the head starts at 0.1, so the
    // lower edge cuts the figure into a bust.
    Figure(fig, w / 2.0f, h * 1.15f, h * 1.05f, col, who.empty());
    // These two are the only cast members with ears; side mirrors one triangle to the other side
    // of the head.
    if (who == "nekoanselm" || who == "werebrannoc") {  // ears
        float s = h * 1.05f, top = h * 1.15f - s, cx = w / 2.0f;
        for (float side : {-1.0f, 1.0f})
            fig.Fill(Polygon({{cx + side * s * 0.08f, top + s * 0.08f}, {cx + side * s * 0.16f, top - s * 0.02f}, {cx + side * s * 0.17f, top + s * 0.1f}}), Scale(col, 0.5f));
    }
    for (size_t i = 0; i < c.px.size(); ++i) {
        int x = int(i % size_t(w)), y = int(i / size_t(w));
        // Full inside the disc, falling to 0 over its last pixel. At a width of 128 the radius is
        // 63, so a pixel 62.5 from the middle keeps half. The radius comes from the width alone,
        // which suits square pictures.
        float inside = roundCut ? std::clamp(w / 2.0f - 1 - std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f), 0.0f, 1.0f) : 1.0f;
        const Colour& f = fig.px[i];
        // The figure's alpha goes in as cover and the colour is made opaque, so that alpha counts
        // once. Passing both would square it and thin the soft edges.
        if (f.a > 0) c.Blend(x, y, WithAlpha(f, 1), f.a * inside);
    }
    return c;
}

// The bar inside, seen from the customer's side: back shelves, a lamp, the counter.
void BarInside(Canvas& c, Colour wall, Colour lamp) {
    // Paints the full canvas, so it must come first. Callers rely on its layout: the window lies
    // between 0.62 and 0.98 of the width and 0.12 and 0.5 of the height, the counter starts at
    // 0.72.
    float w = float(c.w), h = float(c.h);
    c.VerticalBands(wall, Scale(wall, 0.55f), 8);
    Canvas& k = c;
    k.FillIn(Box(w * 0.62f, h * 0.12f, w * 0.98f, h * 0.5f, 4), Rgb(20, 22, 44), 0, 0, w, h);  // the window
    Canvas town(c.w, c.h);  // the street seen only through the window
    Skyline(town, 5, h * 0.5f, h * 0.25f, Rgb(34, 34, 56), Rgb(240, 196, 110), 0.25f);
    // Copies only the pixels within the window's frame, which is how the town is clipped to it.
    for (int y = int(h * 0.12f); y < int(h * 0.5f); ++y)
        for (int x = int(w * 0.62f) + 1; x < int(w * 0.98f); ++x) {
            const Colour& p = town.px[size_t(y) * c.w + x];
            if (p.a > 0) k.Blend(x, y, WithAlpha(p, 1), p.a);
        }
    for (float sy : {0.22f, 0.38f}) {
        k.FillIn(Box(w * 0.04f, h * sy, w * 0.5f, h * sy + h * 0.02f), Rgb(90, 60, 44), 0, 0, w, h);
        // Each shelf is seeded from its own height, so the two rows of jars differ from one
        // another.
        Random r(uint32_t(sy * 100));
        for (float jx = w * 0.06f; jx < w * 0.48f; jx += w * 0.05f)
            k.FillIn(Box(jx, h * sy - h * r.Range(0.05f, 0.09f), jx + w * 0.03f, h * sy, 3), Mix(Rgb(200, 170, 130), Rgb(120, 70, 50), r.Next()), 0, 0, w, h);
    }
    // The lamp's halo goes first, then the shade, then the bulb over the shade's lower edge.
    k.Fill(Circle(w * 0.3f, h * 0.06f, h * 0.2f), WithAlpha(lamp, 0.12f));
    k.Fill(Polygon({{w * 0.27f, h * 0.02f}, {w * 0.33f, h * 0.02f}, {w * 0.36f, h * 0.09f}, {w * 0.24f, h * 0.09f}}), Rgb(40, 30, 30));
    k.Fill(Circle(w * 0.3f, h * 0.095f, h * 0.018f), lamp);
    k.FillIn(Box(-2, h * 0.72f, w + 2, h * 0.76f), Rgb(170, 120, 80), 0, 0, w, h);
    k.FillIn(Box(-2, h * 0.76f, w + 2, h + 2), Rgb(90, 56, 40), 0, 0, w, h);
}

// pair lists who stands there from left to right. A kind other than "good" or "bg" is drawn as the
// normal ending.
Canvas Ending(const std::vector<std::string>& pair, const std::string& kind, int w, int h) {
    Canvas c(w, h);
    bool good = kind == "good", bg = kind == "bg";
    Colour wall = good ? Rgb(120, 70, 70) : Rgb(62, 44, 62), lamp = good ? Rgb(255, 220, 160) : Rgb(240, 200, 140);
    BarInside(c, wall, lamp);
    if (good) {  // the sun coming up in the window
        // The sun's middle sits on the window's lower edge and the shape is trimmed to the window,
        // so half a disc shows. The thin orange layer after it tints the whole pane.
        c.Fill(Both(Circle(w * 0.8f, h * 0.5f, h * 0.12f), Box(w * 0.62f, h * 0.12f, w * 0.98f, h * 0.5f)), Rgb(255, 196, 120));
        c.FillIn(Box(w * 0.62f, h * 0.12f, w * 0.98f, h * 0.5f), WithAlpha(Rgb(255, 170, 120), 0.25f), 0, 0, float(w), float(h));
    } else if (!bg) {
        Moon(c, w * 0.85f, h * 0.22f, h * 0.05f, 0.7f, Rgb(20, 22, 44));
    }
    // The background is the room alone, in the normal ending's colours but without its moon;
    // people and cups are left out.
    if (bg) return c;
    float n = float(pair.size());
    for (size_t i = 0; i < pair.size(); ++i) {
        // One person stands at 0.4 of the width; several stand at 0.3, 0.52 and 0.74. Each next
        // one is also 0.03 of the height shorter.
        float x = w * (n == 1 ? 0.4f : 0.3f + 0.22f * float(i));
        Figure(c, x, h * 0.74f, h * (0.5f - 0.03f * float(i)), CastColour(pair[i]), pair[i].empty());
    }
    // Two cups on the counter.
    for (float cx : {0.36f, 0.46f}) {
        c.FillIn(Box(w * cx, h * 0.67f, w * (cx + 0.035f), h * 0.72f, 3), Rgb(240, 232, 220), 0, 0, float(w), float(h));
        c.FillIn(Segment(w * (cx + 0.01f), h * 0.64f, w * (cx + 0.02f), h * 0.6f, 2), WithAlpha(Rgb(255, 255, 255), 0.35f), 0, 0, float(w), float(h));
    }
    // A last warm veil over everything, the people included.
    if (good) c.FillIn(Box(0, 0, float(w), float(h)), WithAlpha(Rgb(255, 200, 140), 0.08f), 0, 0, float(w), float(h));
    return c;
}

// A comic page: panels with thick borders, each a small scene, and empty speech balloons (the
// words are laid over by the game's own text in each language).
Canvas ComicPage(uint32_t seed, int w, int h, int panels, bool rainy, bool jp) {
    // The seed decides the cast and where they stand, so pages with the same seed match whatever
    // the language.
    Canvas c(w, h, Rgb(246, 240, 228));
    Random r(seed);
    float m = w * 0.05f, gap = w * 0.025f;
    // Margins and gaps come from the width. For 800 by 1130 and three rows, m is 40 and gap 20,
    // which leaves (1130 - 80 - 40) / 3, about 337 pixels a row.
    float rowH = (h - 2 * m - gap * (panels - 1)) / float(panels);
    for (int i = 0; i < panels; ++i) {
        float y0 = m + i * (rowH + gap), y1 = y0 + rowH;
        // Rows alternate between a wide left panel and a wide right one.
        float split = i % 2 ? 0.4f : 0.6f;
        for (int half = 0; half < 2; ++half) {
            float x0 = half ? m + (w - 2 * m) * split + gap / 2 : m, x1 = half ? w - m : m + (w - 2 * m) * split - gap / 2;
            // Each panel is drawn on a canvas of its own size, so its rain and figures cannot
            // spill into the next.
            Canvas p(int(x1 - x0), int(y1 - y0));
            // The left panel of the first, third and further odd rows shows the bar; all the
            // others show the street.
            if (half == 0 && i % 2 == 0) BarInside(p, rainy ? Rgb(60, 52, 70) : Rgb(96, 60, 60), Rgb(255, 214, 150));
            else {
                p.VerticalBands(rainy ? Rgb(30, 34, 48) : kNight, rainy ? Rgb(58, 60, 76) : kDusk, 6);
                Skyline(p, seed + uint32_t(i * 2 + half), p.h * 0.85f, p.h * 0.5f, Rgb(38, 36, 54), Rgb(240, 196, 110), 0.3f);
                if (rainy) Rain(p, seed + uint32_t(i), p.w * p.h / 700, WithAlpha(Rgb(170, 180, 210), 0.55f));
            }
            // Neighbouring panels take neighbouring cast members: seed 21 starts with 21 % 13 = 8,
            // Nerine, and the second panel has Odalys.
            Figure(p, p.w * r.Range(0.3f, 0.7f), p.h * 1.02f, p.h * 0.6f, CastColour(kCast[(seed + uint32_t(i * 2 + half)) % 13]));
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x) c.Blend(int(x0) + x, int(y0) + y, WithAlpha(p.px[size_t(y) * p.w + x], 1), p.px[size_t(y) * p.w + x].a);
            // The border lies outside the panel, four pixels on each side, so at a page width of
            // 800 two panels still have 12 pixels of paper between them.
            c.Fill(Minus(Box(x0 - 4, y0 - 4, x1 + 4, y1 + 4), Box(x0, y0, x1, y1)), Rgb(30, 26, 30));
            // A balloon in the panel's upper corner (the Japanese pages read right to left).
            float bx = (jp != bool(half)) ? x1 - (x1 - x0) * 0.3f : x0 + (x1 - x0) * 0.3f, by = y0 + rowH * 0.2f;
            // On pages that are not Japanese the balloon hangs in the outer upper corner of both
            // panels, on Japanese ones in the inner one.
            float brx = (x1 - x0) * 0.22f, bry = rowH * 0.12f;
            c.Fill(Ellipse(bx, by, brx + 3, bry + 3), Rgb(30, 26, 30));
            c.Fill(Ellipse(bx, by, brx, bry), Rgb(255, 255, 255));
        }
    }
    return c;
}

// Two fixed designs. The dark frame is drawn last so that it also covers what reaches the
// picture's edge.
Canvas Cover(bool afterHours, int s) {
    Canvas c(s, s);
    if (afterHours) {
        c.VerticalBands(Rgb(60, 30, 80), Rgb(200, 90, 110), 12);
        Moon(c, s * 0.7f, s * 0.3f, s * 0.14f, 0.35f, Rgb(80, 40, 90));
        CafeFront(c, s * 0.12f, s * 0.92f, s * 0.5f, true);
    } else {
        c.VerticalBands(Rgb(16, 30, 60), Rgb(60, 90, 130), 12);
        Skyline(c, 77, s * 0.9f, s * 0.5f, Rgb(20, 28, 48), Rgb(200, 220, 255), 0.15f);
        for (int i = 0; i < 3; ++i) Lamp(c, s * (0.2f + 0.3f * i), s * 0.98f, s * 0.4f, Rgb(255, 230, 170));
    }
    c.Fill(Minus(Box(0, 0, float(s), float(s)), Box(6, 6, s - 6.0f, s - 6.0f)), Rgb(20, 16, 24));
    return c;
}

Canvas Decoration(const std::string& kind, bool clear, int s) {
    Canvas c(s, s);
    // The clear version uses 0.75 for each layer, not for the whole: where two layers overlap the
    // result is 0.94, so the decoration's middle is denser than its rim.
    float a = clear ? 0.75f : 1.0f;
    if (kind == "cinnamon") {
        // Two sticks, each a dark thick line with a lighter thin one on it, which leaves a darker
        // rim.
        for (int i = 0; i < 2; ++i) {
            float dx = i * s * 0.12f;
            c.Fill(Segment(s * 0.25f + dx, s * 0.8f, s * 0.65f + dx, s * 0.15f, s * 0.07f), WithAlpha(Rgb(120, 66, 36), a));
            c.Fill(Segment(s * 0.25f + dx, s * 0.8f, s * 0.65f + dx, s * 0.15f, s * 0.04f), WithAlpha(Rgb(160, 96, 52), a));
        }
    } else if (kind == "lemon") {
        c.Fill(Circle(s * 0.5f, s * 0.5f, s * 0.4f), WithAlpha(Rgb(240, 210, 60), a));
        c.Fill(Circle(s * 0.5f, s * 0.5f, s * 0.34f), WithAlpha(Rgb(252, 244, 180), a));
        for (int i = 0; i < 8; ++i) {
            // Eight wedges of 45 degrees, each 0.08 radians short on both sides, so the pale flesh
            // shows between them.
            float t = float(i) * 3.14159f / 4, t2 = t + 3.14159f / 4;
            c.Fill(Polygon({{s * 0.5f, s * 0.5f}, {s * (0.5f + 0.3f * std::cos(t + 0.08f)), s * (0.5f + 0.3f * std::sin(t + 0.08f))},
                            {s * (0.5f + 0.3f * std::cos(t2 - 0.08f)), s * (0.5f + 0.3f * std::sin(t2 - 0.08f))}}),
                   WithAlpha(Rgb(246, 222, 90), a));
        }
    } else {  // mint
        for (int i = 0; i < 3; ++i) {
            // Three leaves fan out at -0.9, 0 and 0.9 radians from upright. Only their middles
            // move; the ellipses themselves stay upright.
            float t = -0.9f + 0.9f * float(i), cx = s * (0.5f + 0.2f * std::sin(t)), cy = s * (0.5f - 0.2f * std::cos(t));
            c.Fill(Ellipse(cx, cy, s * 0.12f, s * 0.22f), WithAlpha(Rgb(70, 160, 90), a));
            c.Fill(Segment(s * 0.5f, s * 0.7f, cx, cy, s * 0.01f), WithAlpha(Rgb(40, 110, 60), a));
        }
    }
    return c;
}

// A warm light: rings of glow about a bright middle.
Canvas Glow(int size, int rings, float step, float alpha, float core) {
    Canvas c(size, size);
    float m = size / 2.0f;
    // Each smaller disc adds one more layer, so the light builds up towards the middle. Four rings
    // at 0.18 give 0.18 at the rim and 1 - 0.82^4, about 0.55, inside. step times rings should
    // stay below half the size, or the outer ring is cut square.
    for (int i = rings; i >= 1; --i) c.Fill(Circle(m, m, step * float(i)), WithAlpha(Rgb(255, 208, 130), alpha));
    c.Fill(Circle(m, m, core), Rgb(255, 236, 185));
    return c;
}

// A picture still to be drawn. key is its path under the output folder without the ending; draw
// runs later, in main's last loop, so whatever it refers to must still exist then.
struct Job {
    std::string key;
    std::function<Canvas()> draw;
};

// Queues one job for each hint of the four devices and draws nothing yet.
void AddPadIcons(std::vector<Job>& jobs, const std::string& font) {
    const Colour light = Rgb(236, 230, 220), ink = Rgb(40, 34, 30);
    const Colour green = Rgb(120, 200, 96), red = Rgb(232, 96, 84), blue = Rgb(92, 150, 236), yellow = Rgb(240, 200, 80);
    const Colour psBlue = Rgb(130, 170, 240), psRed = Rgb(240, 110, 110), psPink = Rgb(232, 140, 200), psGreen = Rgb(90, 210, 180);
    const Hint none{"", Face::Disc, light};
    const Hint up{"", Face::Arrow, light}, down = up, left = up, right = up;
    // The four directions share one hint here; what tells them apart is their place in the list,
    // read in the loop below.
    const Hint keyUp{"", Face::KeyArrow, ink}, keyDown = keyUp, keyLeft = keyUp, keyRight = keyUp;
    struct Set {
        const char* name;
        // Sixteen entries in the order of kButtonNames; an entry out of place would put its sign
        // into another button's file.
        Hint hints[16];
    };
    const Set sets[] = {
        {"Xbox", {{"LS", Face::Stick, light}, {"RS", Face::Stick, light}, {"A", Face::Disc, green}, {"B", Face::Disc, red},
                  {"X", Face::Disc, blue}, {"Y", Face::Disc, yellow}, up, down, left, right,
                  {"LB", Face::Bumper, light}, {"RB", Face::Bumper, light}, {"LT", Face::Trigger, light},
                  {"RT", Face::Trigger, light}, {"view", Face::Disc, light}, {"menu", Face::Disc, light}}},
        {"PlayStation", {{"L3", Face::Stick, light}, {"R3", Face::Stick, light}, {"cross", Face::Disc, psBlue},
                         {"circle", Face::Disc, psRed}, {"square", Face::Disc, psPink}, {"triangle", Face::Disc, psGreen},
                         up, down, left, right, {"L1", Face::Bumper, light}, {"R1", Face::Bumper, light},
                         {"L2", Face::Trigger, light}, {"R2", Face::Trigger, light}, {"pad", Face::Disc, light},
                         {"menu", Face::Disc, light}}},
        // The bottom face button is B on this pad and the right one A; left Y, top X.
        {"Switch", {{"LS", Face::Stick, light}, {"RS", Face::Stick, light}, {"B", Face::Disc, light}, {"A", Face::Disc, light},
                    {"Y", Face::Disc, light}, {"X", Face::Disc, light}, up, down, left, right, {"L", Face::Bumper, light},
                    {"R", Face::Bumper, light}, {"ZL", Face::Trigger, light}, {"ZR", Face::Trigger, light},
                    {"\u2212", Face::Disc, light}, {"+", Face::Disc, light}}},
        // The keyboard's keys for what a pad button does; the rest has no key.
        {"Keyboard", {{"WASD", Face::Cap, ink}, none, {"Enter", Face::Cap, ink}, {"Esc", Face::Cap, ink},
                      {"Tab", Face::Cap, ink}, none, keyUp, keyDown, keyLeft, keyRight, {"Q", Face::Cap, ink}, {"E", Face::Cap, ink},
                      none, none, none, {"Esc", Face::Cap, ink}}},
    };
    for (const Set& set : sets)
        for (int b = 0; b < 16; ++b) {
            const Hint h = set.hints[b];
            if (h.face != Face::Arrow && h.face != Face::KeyArrow && std::string(h.label).empty()) continue;
            // Up, down, left, right: a quarter turn each from pointing right.
            const int arrow = b == 6 ? 1 : b == 7 ? 3 : b == 8 ? 2 : 0;
            // Everything is captured by value, because sets and the loop's variables are gone when
            // the job runs. Only the label stays a pointer, to a literal that lasts as long as the
            // program. Button 7, for example, is down: arrow 3, three quarter turns from the
            // right.
            jobs.push_back({std::string("PadIcons/") + set.name + "/" + kButtonNames[b],
                            [h, font, arrow] { return PadIcon(h, font, arrow); }});
        }
}

}  // namespace

// Takes the output folder and the font as optional arguments. It first queues all the jobs and
// then draws and writes them one by one; the exit code is 1 when a picture could not be written.
int main(int argc, char** argv) {
    std::string root = argc > 1 ? argv[1] : "assets/art";
    std::string font = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    std::vector<Job> jobs;
    // Not fatal: most pictures hold no text, and Stamp reports the ones it has to leave without.
    if (TTF_Init() != 0) std::fprintf(stderr, "make_pictures: no fonts: %s\n", TTF_GetError());

    // Captures by reference, which works because font lives until main returns and the jobs run
    // before that. Jobs made inside loops copy the loop's variable instead.
    jobs.push_back({"TitleLogo", [&] {
        Canvas c(900, 260);
        // A cup with its steam curling into a crescent moon, then the name.
        c.Fill(Box(40, 120, 170, 220, 20), Rgb(246, 236, 214));
        c.Fill(Minus(Circle(180, 165, 30), Circle(180, 165, 16)), Rgb(246, 236, 214));
        c.Fill(Ellipse(105, 225, 85, 14), Rgb(200, 170, 120));
        c.Fill(Box(52, 128, 158, 140, 4), Rgb(120, 78, 52));
        for (int i = 0; i < 2; ++i) c.Fill(Segment(85.0f + i * 40, 110, 95.0f + i * 40, 70, 5), WithAlpha(Rgb(246, 236, 214), 0.6f));
        Moon(c, 110, 40, 28, 0.3f, {0, 0, 0, 0});
        // With centring off the name starts at x = 240, right of the cup, and can run on to the
        // right.
        Stamp(c, font, 120, "nightcafe", Rgb(246, 222, 170), 240, 130, false);
        return c;
    }});
    // The opening: the street after the last tram, the kettle inside, a visitor at the door,
    // the barista's side of the counter.
    jobs.push_back({"OpeningCutscene1", [] {
        Canvas c(1920, 1080);
        c.VerticalBands(kNight, kDusk, 12);
        Stars(c, 1, 220, 500);
        Moon(c, 1500, 200, 80, 0.3f, kNight);
        Skyline(c, 11, 860, 560, Rgb(38, 36, 54), Rgb(240, 196, 110), 0.04f);
        // The street begins at 860, the same line the skyline, the cafe and the lamps stand on;
        // they have to move together.
        c.FillIn(Box(-2, 860, 1922, 1082), Rgb(34, 30, 40), 0, 860, 1920, 1080);
        c.FillIn(Box(-2, 930, 1922, 940), Rgb(70, 64, 70), 0, 900, 1920, 960);
        CafeFront(c, 700, 860, 520, true);
        for (int i = 0; i < 4; ++i) Lamp(c, 200.0f + 500 * i, 860, 300, Rgb(255, 214, 140));
        // The tram reaches to 2100 on a 1920 wide slide, so its front is cut off by the edge.
        c.Fill(Box(1700, 760, 2100, 900, 30), Rgb(150, 60, 56));  // the last tram, leaving
        for (int i = 0; i < 3; ++i) c.Fill(Box(1730.0f + 90 * i, 780, 1800.0f + 90 * i, 830, 6), Rgb(250, 220, 150));
        return c;
    }});
    jobs.push_back({"OpeningCutscene2", [] {
        Canvas c(1920, 1080);
        BarInside(c, Rgb(96, 60, 60), Rgb(255, 214, 150));
        c.Fill(Ellipse(1300, 770, 110, 80), Rgb(60, 60, 70));  // the kettle
        c.Fill(Box(1190, 770, 1410, 790), Rgb(40, 40, 50));
        c.Fill(Segment(1400, 750, 1480, 700, 12), Rgb(60, 60, 70));
        // The hole sits ten pixels lower than the ring's middle, which makes the handle thick at
        // the top and thin at the sides and below.
        c.Fill(Minus(Ellipse(1300, 680, 60, 50), Ellipse(1300, 690, 40, 34)), Rgb(40, 40, 50));
        for (int i = 0; i < 3; ++i) c.Fill(Segment(1480.0f + 20 * i, 680.0f - 40 * i, 1500.0f + 30 * i, 620.0f - 40 * i, 10), WithAlpha(Rgb(255, 255, 255), 0.3f));
        return c;
    }});
    jobs.push_back({"OpeningCutscene3", [] {
        Canvas c(1920, 1080);
        c.VerticalBands(Rgb(40, 28, 30), Rgb(70, 48, 44), 8);
        c.Fill(Box(660, 140, 1260, 1082, 8), Rgb(24, 26, 40));  // the open door onto the wet street
        // Exactly the size of the doorway, 1260 - 660 by 1080 - 140, so the street can be copied
        // in without trimming and its rain stays out of the room.
        Canvas street(600, 940);
        street.VerticalBands(Rgb(30, 34, 48), Rgb(58, 60, 76), 8);
        Skyline(street, 3, 700, 400, Rgb(38, 36, 54), Rgb(240, 196, 110), 0.2f);
        Rain(street, 3, 900, WithAlpha(Rgb(170, 180, 210), 0.5f));
        for (int y = 0; y < street.h; ++y)
            for (int x = 0; x < street.w; ++x) c.Blend(660 + x, 140 + y, street.px[size_t(y) * street.w + x], 1);
        Figure(c, 960, 1090, 760, Rgb(40, 36, 48));
        // A frame 20 pixels wide whose hole matches the doorway.
        c.Fill(Minus(Box(640, 120, 1280, 1082), Box(660, 140, 1260, 1082)), Rgb(90, 56, 40));
        c.Fill(Circle(1220, 640, 14), Rgb(220, 190, 120));  // the handle
        c.Fill(Ellipse(960, 1060, 400, 30), WithAlpha(Rgb(255, 200, 120), 0.15f));
        return c;
    }});
    jobs.push_back({"OpeningCutscene4", [] {
        Canvas c(1920, 1080);
        c.VerticalBands(Rgb(70, 44, 50), Rgb(40, 26, 32), 10);
        for (int i = 0; i < 4; ++i) c.Fill(Box(180.0f + 420 * i, 140, 420.0f + 420 * i, 520, 6), Rgb(24, 26, 48));  // windows
        c.FillIn(Box(-2, 760, 1922, 800), Rgb(170, 120, 80), 0, 700, 1920, 820);
        c.FillIn(Box(-2, 800, 1922, 1082), Rgb(90, 56, 40), 0, 800, 1920, 1080);
        for (int i = 0; i < 5; ++i) {  // cups waiting on the counter
            float x = 420.0f + 240 * i;
            c.Fill(Box(x, 690, x + 90, 762, 10), Rgb(240, 232, 220));
            c.Fill(Minus(Circle(x + 100, 722, 22), Circle(x + 100, 722, 12)), Rgb(240, 232, 220));
        }
        return c;
    }});
    // Takes every second cast member, entries 2 to 12: Corrin, Kessa, Mirel, Nerine, Osric and
    // Zephan.
    for (int i = 1; i <= 6; ++i)
        jobs.push_back({"OpeningCharacter" + std::to_string(i), [i] {
            Canvas c(240, 360);
            Figure(c, 120, 362, 340, CastColour(kCast[size_t(i * 2) % 13]));
            return c;
        }});
    jobs.push_back({"OpeningLamp", [] {
        Canvas c(180, 180);
        c.Fill(Circle(90, 100, 80), WithAlpha(Rgb(255, 200, 120), 0.25f));
        c.Fill(Segment(90, 0, 90, 50, 3), Rgb(30, 26, 30));
        c.Fill(Polygon({{60, 50}, {120, 50}, {140, 100}, {40, 100}}), Rgb(50, 36, 34));
        c.Fill(Circle(90, 104, 16), Rgb(255, 226, 160));
        return c;
    }});
    jobs.push_back({"OpeningWindowLight", [] { return Glow(120, 4, 14, 0.18f, 12); }});
    jobs.push_back({"NextPointer", [] {
        Canvas c(48, 48);
        c.Fill(Polygon({{8, 12}, {40, 12}, {24, 38}}), Rgb(246, 222, 170));
        return c;
    }});

    // The daily cutscene's city, a hundred pixels to a world unit, centred on the scene's middle:
    // the sky behind, the buildings in front with their windows where the scene lights them.
    jobs.push_back({"SkyBack", [] {
        Canvas c(2000, 1600);
        // Evening at the top of the pan; the scene's colour shift takes it on into the night.
        c.VerticalBands(Rgb(36, 44, 100), Rgb(226, 140, 112), 16, 0, 1250);
        // Carries the last band's colour on from 1250 to the lower edge, so the end of the fade
        // shows no line.
        c.FillIn(Box(-2, 1250, 2002, 1602), Rgb(226, 140, 112), 0, 1240, 2000, 1600);
        Stars(c, 7, 260, 500, Rgb(255, 255, 255));
        return c;
    }});
    jobs.push_back({"SkyFront", [] {
        // The canvas stays clear where nothing stands, so the sky picture behind shows through. No
        // windows are painted on the towers and low houses.
        Canvas c(2000, 1600);
        Colour tall = Rgb(34, 32, 52), low = Rgb(48, 40, 58);
        // Six towers, 220 wide and 240 apart, with tops stepping through 420, 460 and 500. The
        // darker blocks at both sides close the view to the edges.
        for (int i = 0; i < 6; ++i) {
            float x = 400.0f + 240 * i;
            c.FillIn(Box(x - 110, 420.0f + 40 * (i % 3), x + 110, 1200), tall, x - 120, 380, x + 120, 1200);
        }
        c.FillIn(Box(-2, 560, 300, 1200), tall, 0, 500, 320, 1200);
        c.FillIn(Box(1700, 520, 2002, 1200), tall, 1680, 500, 2000, 1200);
        for (int i = 0; i < 5; ++i) {
            // The lower houses come after the towers and stand in front of them; the gable
            // overlaps its wall by two pixels so that no seam shows.
            float x = 500.0f + 250 * i;
            c.FillIn(Box(x - 115, 790, x + 115, 1200), low, x - 120, 760, x + 120, 1200);
            c.Fill(Polygon({{x - 120, 792}, {x, 730}, {x + 120, 792}}), low);
        }
        CafeFront(c, 840, 1150, 320, true);
        c.FillIn(Box(-2, 1150, 2002, 1602), Rgb(30, 26, 34), 0, 1150, 2000, 1600);
        c.FillIn(Box(-2, 1190, 2002, 1198), Rgb(70, 64, 70), 0, 1180, 2000, 1200);
        return c;
    }});
    // A faint glow almost as large as the picture, the bright pane, then the bar down its middle.
    // All but the margins scale with the size, so high and low buildings share it.
    auto windowLight = [](int w, int h) {
        Canvas c(w, h);
        c.Fill(Box(2, 2, w - 2.0f, h - 2.0f, 6), WithAlpha(Rgb(255, 200, 110), 0.3f));
        c.Fill(Box(w * 0.2f, h * 0.15f, w * 0.8f, h * 0.85f, 2), Rgb(255, 214, 130));
        c.Fill(Box(w * 0.48f, h * 0.15f, w * 0.52f, h * 0.85f), Rgb(120, 80, 50));
        return c;
    };
    jobs.push_back({"HighBuildingLight", [windowLight] { return windowLight(60, 90); }});
    jobs.push_back({"LowBuildingLight", [windowLight] { return windowLight(60, 60); }});
    jobs.push_back({"CafeLight", [] { return Glow(50, 3, 8, 0.22f, 7); }});
    jobs.push_back({"NightcupSign", [] {
        // The cafe's sign in neon: a cup, a crescent and a line under them.
        Canvas c(180, 50);
        Colour neon = Rgb(255, 150, 170);
        c.Fill(Box(1, 1, 179, 49, 10), Rgb(40, 24, 34));
        c.Fill(Minus(Box(50, 14, 80, 38, 5), Box(54, 18, 76, 34, 2)), neon);
        c.Fill(Minus(Circle(84, 26, 7), Circle(84, 26, 4)), neon);
        // The crescent is a disc with a slightly smaller one cut out up and to the right, so its
        // horns point that way.
        c.Fill(Minus(Circle(120, 24, 11), Circle(125, 21, 10)), Rgb(255, 220, 150));
        c.Fill(Segment(30, 42, 150, 42, 1.5f), neon);
        return c;
    }});
    jobs.push_back({"FlagEnglish", [] {
        Canvas c(64, 40, Rgb(1, 33, 105));
        // The order makes the flag: white diagonals, thinner red ones on them, then the white
        // cross over both and the red cross last.
        c.Fill(Segment(0, 0, 64, 40, 5), Rgb(255, 255, 255));
        c.Fill(Segment(64, 0, 0, 40, 5), Rgb(255, 255, 255));
        c.Fill(Segment(0, 0, 64, 40, 1.6f), Rgb(200, 16, 46));
        c.Fill(Segment(64, 0, 0, 40, 1.6f), Rgb(200, 16, 46));
        c.Fill(Box(26, -1, 38, 41), Rgb(255, 255, 255));
        c.Fill(Box(-1, 14, 65, 26), Rgb(255, 255, 255));
        c.Fill(Box(28.5f, -1, 35.5f, 41), Rgb(200, 16, 46));
        c.Fill(Box(-1, 16.5f, 65, 23.5f), Rgb(200, 16, 46));
        return c;
    }});
    jobs.push_back({"FlagJapanese", [] {
        Canvas c(64, 40, Rgb(255, 255, 255));
        c.Fill(Circle(32, 20, 12), Rgb(188, 0, 45));
        // A one-pixel grey line marks the edge of the white field.
        c.Fill(Minus(Box(0, 0, 64, 40), Box(1, 1, 63, 39)), Rgb(200, 200, 200));
        return c;
    }});
    jobs.push_back({"NoCharacterIcon", [] {
        // A white shadow of someone not met yet; the calendar and the save list tint it.
        Canvas c(128, 128);
        c.Fill(Circle(64, 44, 24), Rgb(255, 255, 255));
        c.Fill(Box(24, 76, 104, 140, 30), Rgb(255, 255, 255));
        return c;
    }});

    const char* phases[] = {"crescent", "quarter", "half", "three_quarter", "full"};
    // Paired with phases by position: the share of the disc's width that is lit.
    const float phaseAt[] = {0.2f, 0.35f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 5; ++i)
        jobs.push_back({std::string("Sprites/Moon/") + phases[i], [i, phaseAt] {
            // Not drawn with Moon's own shadow, which would paint a sky colour. The moon is drawn
            // full on lit and copied through a mask instead.
            Canvas c(128, 128);
            Canvas lit(128, 128);
            Moon(lit, 64, 64, 40, 1.0f, {});  // its glow, half as wide again, stays inside
            // The unlit side is cut away, so the sky behind shows through.
            float off = 80.0f * phaseAt[i];
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    // The mask is the coverage of a disc of radius 40 moved left by off. For
                    // "half" off is 40, so the shadow's edge runs through the middle at 64. The
                    // full moon is copied whole.
                    float shadow = phaseAt[i] < 1 ? std::clamp(40.5f - std::hypot(x + 0.5f - (64 - off), y + 0.5f - 64), 0.0f, 1.0f) : 0.0f;
                    const Colour& p = lit.px[size_t(y) * 128 + x];
                    c.Blend(x, y, WithAlpha(p, 1), p.a * (1 - shadow));
                }
            return c;
        }});
    // Each day is drawn twice from the same seeds: the grey print for the paper and a smaller one
    // in colour for the phone.
    for (int d = 1; d <= 13; ++d) {
        jobs.push_back({"Sprites/Newspaper/day" + std::to_string(d), [d] { return DayPhoto(d, 480, 300, true); }});
        jobs.push_back({"Sprites/NewspaperApp/day" + std::to_string(d), [d] { return DayPhoto(d, 428, 220, false); }});
    }
    for (const char* who : kCast) {
        std::string w = who;
        // The two changed forms get only a save icon; the other eleven also have a profile photo
        // and a gallery card.
        if (w != "nekoanselm" && w != "werebrannoc") {
            jobs.push_back({"Sprites/Profiles/" + w + "_0", [w] { return Portrait(w, 256, 256, Scale(CastColour(w), 0.45f), false); }});
            jobs.push_back({"Sprites/Gallery/profile_" + w, [w] { return Portrait(w, 480, 600, Rgb(60, 44, 62), false); }});
        }
        jobs.push_back({"Sprites/SaveIcons/" + w, [w] { return Portrait(w, 128, 128, Rgb(236, 222, 200), true); }});
    }
    // name becomes the start of the file names, pair the people in the picture.
    struct Arc {
        const char* name;
        std::vector<std::string> pair;
    };
    const std::vector<Arc> arcs = {{"LisetteAnselmArc", {"lisette", "anselm"}}, {"MirelCorrinArc", {"mirel", "corrin"}},
                                   {"NerineHollisArc", {"nerine", "hollis"}}, {"OdalysArc", {"odalys"}},
                                   {"OsricBrannocArc", {"osric", "brannoc"}}, {"ZephanArc", {"zephan"}},
                                   {"BaristaSecretArc", {""}}, {"BaristaSecretArc2", {"", "kessa"}},
                                   {"BaristaSecretArc3", {"", "odalys"}}, {"BaristaSecretArc4", {"", "zephan"}},
                                   {"BaristaSecretArc5", {"", "mirel", "corrin"}}};
    // Each arc gets its three ending pictures first; what follows in the loop is for the gallery
    // only.
    for (const Arc& a : arcs) {
        for (const char* kind : {"bg", "good", "normal"})
            jobs.push_back({std::string("Sprites/Endings/") + a.name + "_" + kind, [a, kind] { return Ending(a.pair, kind, 960, 540); }});
        std::string n = a.name;
        // Names that start with "Barista" have no gallery pictures, so they leave the loop here.
        if (n.rfind("Barista", 0) == 0) continue;
        // Zephan's arc has a single gallery picture, drawn as the good ending; the remaining arcs
        // get a good and a normal one.
        if (n == "ZephanArc") {
            jobs.push_back({"Sprites/Gallery/ZephanArcEnding", [a] { return Ending(a.pair, "good", 960, 540); }});
        } else {
            jobs.push_back({"Sprites/Gallery/" + n + "GoodEnding", [a] { return Ending(a.pair, "good", 960, 540); }});
            jobs.push_back({"Sprites/Gallery/" + n + "NormalEnding", [a] { return Ending(a.pair, "normal", 960, 540); }});
        }
    }
    for (const char* lang : {"en", "jp"}) {
        bool jp = std::string(lang) == "jp";
        // Both languages use the same seed, so the pages differ only in where the balloons hang.
        jobs.push_back({std::string("Sprites/Comics/first_night_") + lang + "_1", [jp] { return ComicPage(21, 800, 1130, 3, false, jp); }});
        jobs.push_back({std::string("Sprites/Comics/first_night_") + lang + "_2", [jp] { return ComicPage(22, 800, 1130, 3, false, jp); }});
        jobs.push_back({std::string("Sprites/Comics/rainy_day_") + lang + "_1", [jp] { return ComicPage(31, 800, 1130, 3, true, jp); }});
    }
    // Seed and row count are those of the first page, so the same people stand at the same share
    // of each panel, only smaller.
    jobs.push_back({"Sprites/Comics/first_night_preview", [] { return ComicPage(21, 300, 424, 3, false, false); }});
    jobs.push_back({"Sprites/Comics/rainy_day_preview", [] { return ComicPage(31, 300, 424, 3, true, false); }});
    // The mouse cursor: a cream arrow with a dark edge, its tip at the top-left pixel; pressed,
    // the arrow turns amber.
    for (bool pressed : {false, true})
        jobs.push_back({pressed ? "Cursors/Click" : "Cursors/Default", [pressed] {
            Canvas c(32, 32);
            const std::vector<std::pair<float, float>> arrow = {{1, 1}, {1, 25}, {7, 19.5f}, {11, 29}, {15.5f, 27},
                                                               {11.5f, 18}, {19, 18}};
            const Shape edge = Polygon(arrow);
            c.Fill(edge, Rgb(30, 22, 20));
            // Adding 1.6 to the distance shrinks the arrow by that many pixels on all sides, and
            // the dark arrow below shows as an even edge.
            c.Fill([edge](float x, float y) { return edge(x, y) + 1.6f; }, pressed ? Rgb(242, 184, 98) : Rgb(246, 236, 214));
            return c;
        }});
    jobs.push_back({"Sprites/Gallery/locked", [] {
        // A picture not yet earned: a padlock.
        Canvas c(128, 128);
        const Colour metal = Rgb(214, 206, 196), shade = Rgb(120, 112, 104);
        // The shackle's legs run down to 76, past the top of the body at 56, which is drawn over
        // them and hides their ends.
        c.Fill(Minus(Box(38, 18, 90, 76, 26), Box(50, 30, 78, 76, 14)), metal);
        c.Fill(Box(26, 58, 102, 114, 10), shade);
        c.Fill(Box(28, 56, 100, 110, 9), metal);
        c.Fill(Circle(64, 78, 8), shade);
        c.Fill(Box(60, 80, 68, 98, 3), shade);
        return c;
    }});
    // The achievements' badges: a medal on its ribbon with a cup on its face, gold once earned,
    // a dull shadow of it until then, and a question mark for one whose name stays secret.
    enum class Badge { Earned, Waiting, Secret };
    for (Badge kind : {Badge::Earned, Badge::Waiting, Badge::Secret}) {
        const char* key = kind == Badge::Earned ? "Sprites/Achievements/achieved"
                          : kind == Badge::Waiting ? "Sprites/Achievements/unachieved" : "Sprites/Achievements/hidden";
        jobs.push_back({key, [kind, font] {
            Canvas c(128, 128);
            const bool earned = kind == Badge::Earned;
            // A waiting and a secret badge share the dull colours; only the sign on the medal
            // tells them apart.
            const Colour ribbon = earned ? Rgb(168, 58, 52) : Rgb(78, 70, 88);
            const Colour rim = earned ? Rgb(196, 142, 48) : Rgb(96, 90, 108);
            const Colour face = earned ? Rgb(242, 196, 92) : Rgb(124, 116, 136);
            const Colour mark = earned ? Rgb(150, 96, 30) : Rgb(88, 82, 100);
            c.Fill(Polygon({{40, 4}, {60, 4}, {72, 60}, {52, 60}}), ribbon);
            c.Fill(Polygon({{68, 4}, {88, 4}, {76, 60}, {56, 60}}), Scale(ribbon, 0.82f));
            // The medal comes after the ribbons and covers their lower ends, which reach y = 60
            // while the disc starts at 38.
            c.Fill(Circle(64, 80, 42), rim);
            c.Fill(Circle(64, 80, 34), face);
            if (kind == Badge::Secret) {
                Stamp(c, font, 44, "?", Rgb(236, 228, 244), 64, 80);
            } else {
                c.Fill(Box(46, 70, 76, 98, 6), mark);
                c.Fill(Minus(Circle(80, 82, 9), Circle(80, 82, 4)), mark);
                c.Fill(Ellipse(61, 101, 22, 4), mark);
                for (int i = 0; i < 2; ++i) c.Fill(Segment(55.0f + 12 * i, 64, 58.0f + 12 * i, 54, 2.5f), mark);
            }
            return c;
        }});
    }
    jobs.push_back({"Sprites/Covers/after_hours", [] { return Cover(true, 256); }});
    jobs.push_back({"Sprites/Covers/quiet_streets", [] { return Cover(false, 256); }});
    for (const char* kind : {"cinnamon", "lemon", "mint"}) {
        std::string k = kind;
        jobs.push_back({"Sprites/Decorations/" + k, [k] { return Decoration(k, false, 128); }});
        // The "_clear" picture is the same drawing with see-through layers.
        jobs.push_back({"Sprites/Decorations/" + k + "_clear", [k] { return Decoration(k, true, 128); }});
    }
    jobs.push_back({"Sprites/Drinks/milk_base", [] {
        Canvas c(256, 256);
        c.Fill(Polygon({{58, 40}, {198, 40}, {184, 236}, {72, 236}}), Rgb(246, 242, 232));
        c.Fill(Ellipse(128, 40, 70, 10), Rgb(255, 252, 246));
        return c;
    }});
    jobs.push_back({"Sprites/Brewing/hand_zephan", [] {
        // Zephan's own hand holds the glass on his night: a grey sleeve and a long-fingered hand.
        Canvas c(380, 100);
        // Both tones come from Zephan's colour in kPalette, so the hand follows when that row
        // changes.
        Colour sleeve = Scale(CastColour("zephan"), 0.7f), skin = Scale(CastColour("zephan"), 1.2f);
        c.Fill(Box(0, 30, 250, 90, 20), sleeve);
        c.Fill(Ellipse(285, 60, 55, 30), skin);
        for (int i = 0; i < 4; ++i) c.Fill(Segment(300, 42.0f + 12 * i, 360, 38.0f + 12 * i, 6), skin);
        return c;
    }});

    AddPadIcons(jobs, font);

    int failed = 0;
    // Only one finished picture is held at a time. A failed write is counted and the rest still go
    // ahead.
    for (const Job& j : jobs) {
        if (!WritePng(j.draw(), root + "/" + j.key + ".png")) ++failed;
    }
    // Has to wait until all jobs have run, since Stamp opens its font while drawing.
    TTF_Quit();
    std::printf("make_pictures: %zu pictures written under %s\n", jobs.size() - failed, root.c_str());
    return failed ? 1 : 0;
}
