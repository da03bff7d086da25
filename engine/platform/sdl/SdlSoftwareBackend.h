#pragma once
// Draws a frame's list on the processor straight into the window's surface, and only what
// changed: each item gets a signature of everything that decides its pixels, the list is
// compared with the last frame's, and only the screen tiles under items that appeared, went or
// changed are drawn again (every item over such a tile, back to front) and sent to the display.
// A frame with nothing new costs the comparison and sends nothing. Art is read once with
// SDL2_image; text is laid out from glyphs rendered once per face, size and code point, so a
// line typing out costs its new layout, not a new raster.
// A camera's pass is drawn first, whole, into a picture of its own, and only when its signature
// changed; an item showing that picture folds the picture's signature into its own, so a new
// picture redraws the tiles under it.
// A large picture shown scaled at one size for a dozen frames running (a city's sky under a panning
// camera) is scaled once to that size and then shown at whole pixels, copied row by row.
// Two such pictures at the same place, one over the other (the sky and the city before it), are
// drawn together once, and the frames copy that one picture.
// Without a window it draws into pixels of its own (benchmarks, tests).
// Reading a large picture or scaling one takes longer than a frame: a scene's art is read beside
// the frames from its load on, and a picture's scaled copy is begun ten frames before it is used.
// A frame that needs one not ready yet waits for it (or makes it itself), so what is drawn never
// depends on how fast the work beside went.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Jobs.h"
#include "engine/platform/sdl/X11ShmPresenter.h"

#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRaster.h"

struct SDL_Window;

namespace engine::sdl {

class SdlSoftwareBackend : public render::RenderBackend {
public:
    // Draws into `window`'s surface (null: into its own pixels of the list's size); `art` tells
    // where a key's picture file is.
    SdlSoftwareBackend(SDL_Window* window, render::ArtLibrary* art);
    ~SdlSoftwareBackend() override;
    const char* name() const override { return "software"; }
    void Draw(const render::DrawList& list) override;
    void Present() override;
    bool ReadPixels(render::Pixels& out) override;

    void Invalidate() override { invalid_ = true; }
    void Preload(const std::vector<std::string>& keys) override;
    // What the last Draw drew again, in pixels; empty when nothing on screen changed.
    const std::vector<render::IRect>& dirty() const { return dirty_; }
    uint64_t textsMade() const override { return textsLaidOut_; }
    // How a text item draws: its lines and the block its glyphs cover (from the block's top-left);
    // no lines without fonts.
    struct TextShown {
        int lines = 0;
        render::IRect ink;
    };
    TextShown ShownText(const render::DrawItem& text);
    // Waits for the work beside the frames and keeps what it made (a test that must reach the
    // frames drawn from it, whatever the machine's speed).
    void FinishWork();

private:
    struct Glyph {
        render::CoverageMask mask;
        int top = 0;
        float advance = 0;
    };
    struct PlacedGlyph {
        const Glyph* glyph;
        int x, y;
    };
    struct TextLayout {
        std::string text;
        int size = 0, layoutSize = 0;
        float wrapWidth = 0;
        uint8_t style = 0, align = 0;
        bool rich = false;
        int lines = 0;
        int w = 0, h = 0;  // the block the alignment places
        render::IRect ink;  // where glyphs cover, from the block's top-left
        std::vector<PlacedGlyph> glyphs;
        uint64_t lastUsed = 0;
    };
    struct PixelImage {
        render::RasterImage image;
        uint64_t version = ~0ULL;
        uint64_t lastUsed = 0;
    };
    // One list item ready to draw.
    struct Prepared {
        uint64_t signature = 0;
        render::IRect bounds;  // pixels it may touch
        render::IRect clip;
        const render::DrawItem* item = nullptr;
        const render::RasterImage* image = nullptr;
        const TextLayout* text = nullptr;
        int textX = 0, textY = 0;
        Rect uv;
        render::Rgba8 color;
        std::array<Vector2, 4> corners{};
        bool upright = false;
        bool turned = false;  // a quad that is no upright rectangle: its shape marks the tiles
        bool round = false;   // also cut to `roundClip`
        bool scaledCopy = false;  // shown from a scaled copy at whole pixels
        render::RoundClip roundClip;
        // This picture with the next item's drawn over it, made once: drawing it alone draws both.
        const render::RasterImage* stacked = nullptr;
    };
    // What a camera's pass drew last (opaque: its target starts black, as the SDL backend's).
    struct PassPicture {
        render::RasterImage image;
        uint64_t signature = 0;
        uint64_t lastUsed = 0;
        bool drawn = false;
    };

    // A picture scaled once to the size it is shown at.
    struct ScaledArt {
        render::RasterImage image;
        uint64_t lastUsed = 0;
        bool shown = false;  // false while made ahead and not yet shown
    };
    // A size a picture was shown at lately, not yet scaled.
    struct ScaleSeen {
        uint64_t key = 0, lastFrame = 0;
        int frames = 0;
    };

    // Work done beside the frames: a picture read from its file, one scaled, or two stacked.
    struct Job {
        enum class State : int { Waiting, Running, Done, Taken };
        bool scale = false;
        std::string key;  // art key (reading)
        std::string path;
        uint64_t scaleKey = 0;  // scaling: what ScaledOf knows it by
        const render::RasterImage* source = nullptr;
        const render::RasterImage* over = nullptr;  // stacking: drawn over `source`
        int width = 0, height = 0;
        Rect uv;
        std::atomic<State> state{State::Waiting};
        render::RasterImage image;
        bool ok = false;
        std::string error;
        void Run();
    };
    // Starts the waiting jobs of a lane that is free, keeping what its finished ones made.
    void PumpJobs();
    void Queue(std::unique_ptr<Job> job);
    // Reading the key's picture; null when the key names no file.
    std::unique_ptr<Job> ReadingJob(const std::string& key);
    // The job's result once it is done: done beside, waited for, or (not begun) done here.
    void Finish(Job& job);
    void Keep(Job& job);
    Job* FindJob(bool scale, const std::string& key, uint64_t scaleKey);

    const render::RasterImage* ArtImage(const std::string& key);
    // `art` scaled to w x h over `uv`, once it has shown at that size a dozen frames running; null
    // before that.
    const render::RasterImage* ScaledOf(const render::RasterImage& art, int w, int h, Rect uv);
    const render::RasterImage* PixelsOf(const gpu::Texture2D& tex);
    // Two scaled copies shown one over the other at the same place (a sky and the city in front):
    // `upper` drawn over the opaque `lower` once, so that a frame copies one picture instead of
    // copying one and blending the other. The same pixels either way, so it is made beside the
    // frames and used once it is there; null until then.
    const render::RasterImage* StackOf(const render::RasterImage& lower, const render::RasterImage& upper);
    void FindStacks(std::vector<Prepared>& items);
    const Glyph& GlyphOf(char32_t cp, int size, bool bold);
    const TextLayout* LayoutOf(const render::DrawItem& item, uint64_t labelHash);
    // The list's items (or a pass's) ready to draw inside `screen`.
    void Prepare(const std::vector<render::DrawItem>& list, const render::IRect& screen, std::vector<Prepared>& out);
    void DrawPasses(const render::DrawList& list);
    static void DrawPrepared(const render::Canvas& canvas, const Prepared& p, const render::IRect& clip);
    void FindDirty();
    void MarkTiles(const render::IRect& r);
    void MarkItem(const Prepared& p);
    void Redraw(const render::IRect& area);
    void RedrawBand(const render::IRect& r);
    // The item hides everything under it inside `r`.
    static bool Covers(const Prepared& p, const render::IRect& r);
    void Target(int width, int height);
    void Evict();

    SDL_Window* window_;
    // On X11, the window's pixels, handed to the server without waiting; else SDL's window surface.
    std::unique_ptr<X11ShmPresenter> shm_;
    render::ArtLibrary* art_;
    render::Canvas canvas_;
    std::vector<uint32_t> own_;  // the pixels drawn into without a window
    bool invalid_ = true;
    std::unordered_map<std::string, render::RasterImage> art_images_;
    std::unordered_map<std::string, bool> art_missing_;
    std::unordered_map<const gpu::Texture2D*, PixelImage> pixel_images_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, TextLayout> layouts_;
    std::unordered_map<const Texture*, PassPicture> passes_;
    std::unordered_map<uint64_t, ScaledArt> scaled_;
    std::array<ScaleSeen, 16> scaleSeen_{};
    std::vector<Prepared> passItems_;
    std::vector<Prepared> items_, previous_;
    // (signature, index) of this frame's and the last frame's items, sorted, to pair them up.
    std::vector<std::pair<uint64_t, uint32_t>> order_, previousOrder_;
    std::vector<int> matched_;  // for each item, its index in the last frame, or -1
    std::vector<uint8_t> tiles_;
    int tilesX_ = 0, tilesY_ = 0;
    std::vector<render::IRect> dirty_;
    std::vector<ui::TextLine> lineBreaks_;
    std::vector<float> lineWidths_;
    uint64_t frame_ = 0;
    uint64_t textsLaidOut_ = 0;
    // A thread beside the frame, the jobs it is working through and those queued after them.
    // Scaling has a lane of its own: it is not held up behind a scene's pictures being read.
    struct Lane {
        std::vector<std::unique_ptr<Job>> running, waiting;
        std::unique_ptr<BackgroundLane> thread;  // made on first use; last, so it stops first
    };
    Lane& LaneOf(bool scale) { return lanes_[scale ? 1 : 0]; }
    void Pump(Lane& lane);
    static void RunJobs(void* lane);
    std::array<Lane, 2> lanes_;  // last: their threads stop before anything they read goes
};

}  // namespace engine::sdl
