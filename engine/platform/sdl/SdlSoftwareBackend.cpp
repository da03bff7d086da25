/*
 * Draws frames with the processor into 32-bit pixels and redraws and sends only the parts that
 * changed. Draw picks the canvas, renders the cameras' pictures, turns each item into a prepared
 * one with its bounds and signature, compares those with the last frame to find dirty rectangles,
 * and redraws just these; Present then sends the same rectangles. Reading pictures, scaling large
 * ones and stacking pairs of them run as jobs on background lanes, and the results enter the
 * caches only on the thread that calls the backend. Cached pictures, layouts and glyphs are
 * pointed to by the prepared items, so eviction comes last in a frame, after the old items have
 * dropped their pointers.
 */
#include "engine/platform/sdl/SdlSoftwareBackend.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/gpu/Texture.h"
#include "engine/platform/Unicode.h"
#include "engine/platform/sdl/SdlText.h"

namespace engine::sdl {
namespace {

// The side of the squares in which changes are tracked: a canvas of 1920 x 1080 has 60 x 34 of
// them, the last row being only partly filled.
constexpr int kTile = 32;
// The height of a strip that is redrawn as one, two tiles high.
constexpr int kBand = 64;
// Pictures scaled once: only large ones (smaller ones cost little to sample), and at most a few
// screens' worth each, so a picture zoomed far past the screen is sampled as it is drawn.
constexpr long kScaledMin = 256L * 256L;
// On a canvas of 1920 x 1080 this allows copies of up to 4,147,200 pixels.
constexpr long kScaledScreens = 2;
// A size held this many frames running (not a zoom in progress) is scaled beside the frames, and
// shown from the copy from the later count on: a few scaled copies of the screen's size take
// longer than one frame to make.
constexpr int kScaleBeginFrames = 2;
// At this count the copy is shown even if it must be finished on the spot, which makes the frame
// of the change depend on the count and not on the speed of the background thread.
constexpr int kScaledAfterFrames = 12;

// The exact bits of a float, for use in a key; values that differ in the last place give different
// keys.
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// Left and top, then right and bottom, grown outwards to whole pixels; the right and bottom edges
// are not part of the rectangle.
render::IRect ClipOf(const render::DrawItem& d) {
    return {static_cast<int>(std::floor(d.clip.x)), static_cast<int>(std::floor(d.clip.y)),
            static_cast<int>(std::ceil(d.clip.x + d.clip.width)), static_cast<int>(std::ceil(d.clip.y + d.clip.height))};
}

// Tells whether a surface's pixels have the same layout as the canvas, in which case frames are
// drawn straight into it. The top byte is free to hold anything.
bool IsRgb888(const SDL_PixelFormat* f) {
    return f && f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

// A picture file read straight into 0xAARRGGBB words; false with the reason. Safe beside the
// frame: it touches nothing but its arguments.
bool ReadArt(const std::string& path, render::RasterImage& img, std::string& error) {
    // With the simplified libpng interface the header is read first, so the size can be checked
    // before memory is taken for the pixels.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = png.message;
        return false;
    }
    // Far beyond any screen's art: refused rather than allocated.
    constexpr size_t kMostPixels = size_t{8192} * 8192;
    // The limit is 67,108,864 pixels, or 256 MiB at four bytes each. The product is formed in
    // size_t, so that it does not wrap in 32 bits.
    if (static_cast<size_t>(png.width) * png.height > kMostPixels) {
        png_image_free(&png);
        error = "the picture is too large";
        return false;
    }
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png.format = PNG_FORMAT_BGRA;  // bytes B, G, R, A: the word 0xAARRGGBB
#else
    png.format = PNG_FORMAT_ARGB;
#endif
    img.width = static_cast<int>(png.width);
    img.height = static_cast<int>(png.height);
    img.pixels.resize(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, img.pixels.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        // A half-read picture is thrown away, so a failed job carries no pixels.
        img = {};
        return false;
    }
    // One pixel that is not fully opaque clears the flag. Covers and FindStacks rely on it to
    // leave out what lies underneath.
    img.opaque = std::all_of(img.pixels.begin(), img.pixels.end(), [](uint32_t p) { return (p >> 24) == 255; });
    return true;
}

// `art` scaled to w x h over `uv`, sampled as DrawUpright samples a picture placed at whole
// pixels: each pixel's centre, the nearest texel. A row that takes the same texel row as the one
// above is copied.
void ScalePicture(const render::RasterImage& art, int w, int h, Rect uv, render::RasterImage& out) {
    out.width = w;
    out.height = h;
    out.opaque = art.opaque;
    out.pixels.resize(static_cast<size_t>(w) * h);
    // The source column of each output column is the same for every row, so it is worked out once.
    std::vector<int> cols(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        const float u = uv.x + (static_cast<float>(x) + 0.5f) * (uv.width / static_cast<float>(w));
        // With a picture 4 wide scaled to 8, x 0 gives 0.5 / 8 * 4 = 0.25, texel 0, and x 7 gives
        // 3.75, texel 3. The clamp holds a uv that reaches past the edge to the last texel.
        cols[static_cast<size_t>(x)] = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(art.width))), 0, art.width - 1);
    }
    int lastRow = -1;
    for (int y = 0; y < h; ++y) {
        const float v = uv.y + (static_cast<float>(y) + 0.5f) * (uv.height / static_cast<float>(h));
        const int ty = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(art.height))), 0, art.height - 1);
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * w;
        if (ty == lastRow) {
            // When a picture is enlarged, neighbouring rows often take the same texels. lastRow
            // starts at -1, which no clamped row equals, so the first row is never copied from
            // above the buffer.
            std::memcpy(dst, dst - w, static_cast<size_t>(w) * 4);
            continue;
        }
        lastRow = ty;
        const uint32_t* src = art.pixels.data() + static_cast<size_t>(ty) * art.width;
        for (int x = 0; x < w; ++x) dst[x] = src[cols[static_cast<size_t>(x)]];
    }
}

// `upper` drawn over `lower` (opaque, of the same size) as the screen would draw it, without alpha.
void StackPictures(const render::RasterImage& lower, const render::RasterImage& upper, render::RasterImage& out) {
    out = lower;
    const render::Canvas canvas{out.pixels.data(), out.width, out.height, out.width};
    const float w = static_cast<float>(out.width), h = static_cast<float>(out.height);
    render::DrawUpright(canvas, {0, 0, out.width, out.height}, 0, 0, w, h, render::Rgba8{}, &upper);
    // Blending does not keep a meaningful alpha in the canvas, so it is set to full before the
    // picture is marked opaque.
    for (uint32_t& px : out.pixels) px |= 0xFF000000u;
    out.opaque = true;
}

}  // namespace

// Does the work of one job, on whichever thread claimed it. A stack also has scale set, because it
// shares the scaling lane and the scaled cache, so `over` must be tested first.
void SdlSoftwareBackend::Job::Run() {
    if (over) {
        StackPictures(*source, *over, image);
        ok = true;
    } else if (scale) {
        ScalePicture(*source, width, height, uv, image);
        ok = true;
    } else {
        ok = ReadArt(path, image, error);
    }
}

// The body of a background lane. It goes over the running list without changing it, while the
// calling thread may claim jobs of the same list through Finish.
void SdlSoftwareBackend::RunJobs(void* lane) {
    for (auto& job : static_cast<Lane*>(lane)->running) {
        Job::State waiting = Job::State::Waiting;
        // Only the side that moves the state from Waiting to Running does the work, so a job runs
        // once even if both threads reach for it.
        if (!job->state.compare_exchange_strong(waiting, Job::State::Running, std::memory_order_acq_rel)) continue;
        job->Run();
        // The release pairs with the acquire in Finish: whoever sees Done also sees the finished
        // picture.
        job->state.store(Job::State::Done, std::memory_order_release);
    }
}

// Scaling and reading have separate lanes, so a slow read does not hold up a scaled copy. A lane's
// thread is made with its first job, and an idle lane starts on the job at once.
void SdlSoftwareBackend::Queue(std::unique_ptr<Job> job) {
    Lane& lane = LaneOf(job->scale);
    lane.waiting.push_back(std::move(job));
    if (!lane.thread) lane.thread = std::make_unique<BackgroundLane>();
    Pump(lane);
}

void SdlSoftwareBackend::PumpJobs() {
    for (Lane& lane : lanes_) Pump(lane);
}

// Waits until both lanes have nothing left. After the join, Pump stores the finished batch and may
// start the waiting one, hence the loop.
void SdlSoftwareBackend::FinishWork() {
    for (Lane& lane : lanes_)
        while (lane.thread && (!lane.running.empty() || !lane.waiting.empty())) {
            lane.thread->Join();
            Pump(lane);
        }
}

// Moves a lane forward without waiting for it: a busy lane is left alone, and a finished one hands
// over its results and takes whatever has gathered since.
void SdlSoftwareBackend::Pump(Lane& lane) {
    if (!lane.thread || lane.thread->busy()) return;
    lane.thread->Join();
    // The results are stored here, on the caller's thread, so the caches need no lock. A job that
    // Finish has already taken is passed over.
    for (auto& job : lane.running) Finish(*job);
    lane.running.clear();
    if (lane.waiting.empty()) return;
    // The running list is empty at this point, so the swap also leaves the waiting list empty. It
    // must happen before the start, since the list belongs to the lane while its thread is busy.
    std::swap(lane.running, lane.waiting);
    lane.thread->Start(&SdlSoftwareBackend::RunJobs, &lane);
}

// Finds a job still on its way, by scaleKey or by art key according to the lane. Taken jobs stay
// in the list until the lane is pumped but are passed over, because their pictures have already
// been moved out.
SdlSoftwareBackend::Job* SdlSoftwareBackend::FindJob(bool scale, const std::string& key, uint64_t scaleKey) {
    Lane& lane = LaneOf(scale);
    for (auto* list : {&lane.running, &lane.waiting})
        for (auto& job : *list)
            if ((scale ? job->scaleKey == scaleKey : job->key == key) &&
                job->state.load(std::memory_order_acquire) != Job::State::Taken)
                return job.get();
    return nullptr;
}

// Brings one job to its end now, whatever its state: a waiting job is run here, one that is
// running or done is waited for, and a taken one is left alone. On failure the exchange writes the
// state it found into `state`, which the next branches test.
void SdlSoftwareBackend::Finish(Job& job) {
    Job::State state = Job::State::Waiting;
    if (job.state.compare_exchange_strong(state, Job::State::Running, std::memory_order_acq_rel)) {
        job.Run();
    } else if (state == Job::State::Taken) {
        return;
    } else {
        SpinUntil([&job] { return job.state.load(std::memory_order_acquire) == Job::State::Done; });
    }
    // The picture is moved into its cache first and the job marked Taken afterwards, so a later
    // Finish does not store an emptied picture.
    Keep(job);
    job.state.store(Job::State::Taken, std::memory_order_release);
}

// Puts a finished job's result into the cache it belongs to. A read that failed is remembered as
// missing, so it is not tried again.
void SdlSoftwareBackend::Keep(Job& job) {
    if (job.scale) {
        ScaledArt& out = scaled_[job.scaleKey];
        out.image = std::move(job.image);
        out.lastUsed = frame_;
        // A plain scaled copy stays unshown here; ScaledOf raises the flag when the size has been
        // held long enough.
        out.shown = job.over != nullptr;  // a stack draws what its two pictures draw: shown at once
        return;
    }
    // If the key has an answer already, that one stays: prepared items may point at the stored
    // picture.
    if (art_images_.count(job.key) || art_missing_.count(job.key)) return;
    if (!job.ok) {
        Log::Warning("render: cannot read " + job.path + ": " + job.error);
        art_missing_.emplace(job.key, true);
        return;
    }
    art_images_.emplace(job.key, std::move(job.image));
}

std::unique_ptr<SdlSoftwareBackend::Job> SdlSoftwareBackend::ReadingJob(const std::string& key) {
    std::string path = art_ ? art_->PathOf(key) : std::string();
    // No path means there is nothing to read; ArtImage then marks the key as missing, while
    // Preload just passes over it.
    if (path.empty()) return nullptr;
    auto job = std::make_unique<Job>();
    job->key = key;
    job->path = std::move(path);
    return job;
}

// Starts reading pictures before they are needed and does not wait. Keys that are loaded, known to
// be missing or already queued are left out, so a repeated key costs one read.
void SdlSoftwareBackend::Preload(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (art_images_.count(key) || art_missing_.count(key) || FindJob(false, key, 0)) continue;
        if (auto job = ReadingJob(key)) Queue(std::move(job));
    }
}

// Without a window the frames stay in memory and can be fetched with ReadPixels. With one, the
// shared-memory presenter is tried first, and SDL's window surface serves if it cannot be opened.
SdlSoftwareBackend::SdlSoftwareBackend(SDL_Window* window, render::ArtLibrary* art) : window_(window), art_(art) {
    items_.reserve(2048);
    previous_.reserve(2048);
    order_.reserve(2048);
    previousOrder_.reserve(2048);
    matched_.reserve(2048);
    dirty_.reserve(256);
    if (window_) {
        std::string why;
        shm_ = X11ShmPresenter::Open(window_, why);
        if (!shm_) Log::Info("window: frames sent through SDL's window surface (" + why + ")");
    }
}

SdlSoftwareBackend::~SdlSoftwareBackend() = default;

// Gives the picture at once, waiting if it must: a preload on its way is finished, otherwise the
// file is read in this call. Null means the key has no path or could not be read, and that answer
// is cached.
const render::RasterImage* SdlSoftwareBackend::ArtImage(const std::string& key) {
    if (auto it = art_images_.find(key); it != art_images_.end()) return &it->second;
    if (art_missing_.count(key)) return nullptr;
    Job* job = FindJob(false, key, 0);
    // With no queued job a local one is made and run by Finish on this thread, without going
    // through a lane.
    std::unique_ptr<Job> now = job ? nullptr : ReadingJob(key);
    if (!job && !now) {
        art_missing_.emplace(key, true);
        return nullptr;
    }
    Finish(job ? *job : *now);
    auto it = art_images_.find(key);
    return it == art_images_.end() ? nullptr : &it->second;
}

// Keeps a converted copy of a run-time picture, top row first and in the canvas's word layout. It
// is converted again only when the version or the size changes.
const render::RasterImage* SdlSoftwareBackend::PixelsOf(const gpu::Texture2D& tex) {
    PixelImage& p = pixel_images_[&tex];
    p.lastUsed = frame_;
    const auto& px = tex.UploadedPixels();
    const int w = tex.width(), h = tex.height();
    // The loops below read w * h pixels, so an upload of any other count is refused, and the item
    // is not drawn.
    if (px.size() != static_cast<size_t>(w) * h) return nullptr;
    if (p.version != tex.version() || p.image.width != w || p.image.height != h) {
        p.image.width = w;
        p.image.height = h;
        p.image.pixels.resize(px.size());
        p.image.opaque = true;
        // Rows count from the bottom in the texture, from the top here.
        for (int y = 0; y < h; ++y) {
            // With three rows, output row 0 reads row 2 of the texture and output row 2 reads row
            // 0.
            const gpu::Color32* src = px.data() + static_cast<size_t>(h - 1 - y) * w;
            uint32_t* dst = p.image.pixels.data() + static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                dst[x] = (uint32_t(src[x].a) << 24) | (uint32_t(src[x].r) << 16) | (uint32_t(src[x].g) << 8) | src[x].b;
                p.image.opaque = p.image.opaque && src[x].a == 255;
            }
        }
        p.version = tex.version();
    }
    return &p.image;
}

// Returns a ready copy of the picture at this size, or null while the caller should sample the
// original. A size must be asked for in frame after frame: the second frame queues the work and
// the twelfth shows it.
const render::RasterImage* SdlSoftwareBackend::ScaledOf(const render::RasterImage& art, int w, int h, Rect uv) {
    const long area = static_cast<long>(w) * h;
    // Below 65,536 pixels sampling each time is cheap enough, and above the upper limit a copy
    // would take too much memory.
    if (area < kScaledMin || area > kScaledScreens * canvas_.width * canvas_.height) return nullptr;
    // The key is built from the picture's address, its size and the exact uv, so the picture must
    // not move in memory while its copies are in use.
    uint64_t key = std::hash<const void*>{}(&art);
    for (uint64_t part : {uint64_t(uint32_t(w)) << 32 | uint32_t(h), Bits(uv.x) << 32 | Bits(uv.y), Bits(uv.width) << 32 | Bits(uv.height)})
        key = render::Combine(key, part);
    auto it = scaled_.find(key);
    if (it != scaled_.end() && it->second.shown) {
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    // Counted in a few slots, so a size that changes every frame costs no allocation.
    ScaleSeen* slot = nullptr;
    for (ScaleSeen& s : scaleSeen_)
        if (s.key == key) slot = &s;
    if (!slot) {
        // The slot that has gone unused for longest is given up, so a size seen in this frame is
        // replaced only if every slot was used in it.
        slot = &*std::min_element(scaleSeen_.begin(), scaleSeen_.end(),
                                  [](const ScaleSeen& a, const ScaleSeen& b) { return a.lastFrame < b.lastFrame; });
        *slot = {key, frame_, 0};
    }
    if (slot->lastFrame != frame_) {
        // The count goes up only for frames in a row; a gap starts it again at 1. Further uses
        // within the same frame do not add to it, so a picture shown five times in a frame still
        // counts once.
        slot->frames = slot->lastFrame + 1 == frame_ ? slot->frames + 1 : 1;
        slot->lastFrame = frame_;
    } else if (slot->frames == 0) {
        slot->frames = 1;
    }
    auto scaling = [&] {
        auto job = std::make_unique<Job>();
        job->scale = true;
        job->scaleKey = key;
        job->source = &art;
        job->width = w;
        job->height = h;
        job->uv = uv;
        return job;
    };
    // Begun beside the frames well before it is shown, so that the frame that shows it finds it
    // made; a copy made early waits unshown, so the frame it first shows in is always the same.
    Job* job = it == scaled_.end() ? FindJob(true, "", key) : nullptr;
    if (slot->frames < kScaledAfterFrames) {
        if (it == scaled_.end() && !job && slot->frames >= kScaleBeginFrames) Queue(scaling());
        return nullptr;
    }
    *slot = {};
    if (it == scaled_.end()) {
        // The count has been reached, so the copy is needed in this frame: a queued job is
        // completed, or one is made and run here.
        if (job) Finish(*job);
        else Finish(*scaling());
        it = scaled_.find(key);
        if (it == scaled_.end()) return nullptr;
    }
    it->second.shown = true;
    it->second.lastUsed = frame_;
    return &it->second.image;
}

// Looks up the merged picture of two scaled copies. Until it is ready the result is null, the job
// is queued once, and the two are drawn one after the other as before.
const render::RasterImage* SdlSoftwareBackend::StackOf(const render::RasterImage& lower, const render::RasterImage& upper) {
    const uint64_t key = render::Combine(render::Combine(std::hash<const void*>{}(&lower), std::hash<const void*>{}(&upper)), 0x57ac);
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    if (!FindJob(true, "", key)) {
        auto job = std::make_unique<Job>();
        job->scale = true;
        job->scaleKey = key;
        job->source = &lower;
        job->over = &upper;
        Queue(std::move(job));
    }
    return nullptr;
}

// Finds neighbouring items that show two copies of the same size in the same place, and lets the
// lower one carry a merged picture. One blended pass over a large area is saved in this way.
void SdlSoftwareBackend::FindStacks(std::vector<Prepared>& items) {
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        const Prepared &a = items[i], &b = items[i + 1];
        auto plain = [](const Prepared& p) {
            return p.scaledCopy && !p.round && p.color.r == 255 && p.color.g == 255 && p.color.b == 255 && p.color.a == 255;
        };
        // The lower picture has to be opaque because the merged one is marked so. Equal corners
        // and clips ensure that drawing the merged picture touches the same pixels as the pair.
        if (plain(a) && plain(b) && a.image->opaque && a.corners == b.corners && a.clip == b.clip &&
            a.image->width == b.image->width && a.image->height == b.image->height)
            items[i].stacked = StackOf(*a.image, *b.image);
    }
}

// Each glyph is rasterised once for its size and weight. Eviction leaves glyphs alone, because the
// cached layouts hold pointers to them.
const SdlSoftwareBackend::Glyph& SdlSoftwareBackend::GlyphOf(char32_t cp, int size, bool bold) {
    // A code point fits in 21 bits, the size starts at bit 21 and the weight sits at bit 40, so
    // the parts do not overlap for the sizes LayoutOf allows, 4 to 256.
    const uint64_t key = uint64_t(cp) | (uint64_t(size) << 21) | (uint64_t(bold) << 40);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    if (cp != ' ') SdlText::Get().RenderGlyph(cp, size, bold, g.mask, g.top, g.advance);
    else g.advance = SdlText::Get().Advance(cp, size, bold);
    return glyphs_.emplace(key, std::move(g)).first->second;
}

// Gives the glyphs of a text with their places, relative to the text's top left corner. Lines are
// measured first and placed second, because centring a line needs the width of the widest.
const SdlSoftwareBackend::TextLayout* SdlSoftwareBackend::LayoutOf(const render::DrawItem& d, uint64_t labelHash) {
    uint32_t wrapBits = 0;
    std::memcpy(&wrapBits, &d.wrapWidth, sizeof wrapBits);
    const uint64_t key = labelHash ^ ((uint64_t(wrapBits) << 32) | (uint64_t(uint32_t(d.layoutSize)) << 20) |
                                      (uint64_t(d.fontSize) << 12) | (uint64_t(d.fontStyle) << 4) |
                                      (uint64_t(d.alignment % 3) << 1) | d.richText) *
                                         0x9e3779b97f4a7c15ULL;
    auto it = layouts_.find(key);
    // The key only narrows the search; the text and each setting are compared, so a shared key
    // cannot show the wrong text.
    if (it != layouts_.end() && it->second.text == *d.label && it->second.size == d.fontSize &&
        it->second.layoutSize == d.layoutSize && it->second.wrapWidth == d.wrapWidth && it->second.style == d.fontStyle &&
        it->second.align == d.alignment % 3 && it->second.rich == d.richText) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // Without a font nothing is stored, so the same text is tried again the next time it is asked
    // for.
    if (!SdlText::Get().Available()) return nullptr;
    TextLayout t;
    t.text = *d.label;
    t.size = d.fontSize;
    t.layoutSize = d.layoutSize;
    t.wrapWidth = d.wrapWidth;
    t.style = d.fontStyle;
    t.align = d.alignment % 3;
    t.rich = d.richText;
    t.lastUsed = frame_;
    ++textsLaidOut_;
    const bool bold = d.fontStyle == 1 || d.fontStyle == 3;
    const int size = std::clamp(d.fontSize, 4, 256);
    // The lines break where the text measured them; each is drawn at the item's size.
    render::BreakLines(d, lineBreaks_);
    const std::string_view text = t.text;
    lineWidths_.clear();
    // Starting at 1 gives even an empty text a width of one pixel.
    float maxW = 1;
    for (const ui::TextLine& l : lineBreaks_) {
        const std::string_view line = text.substr(l.begin, l.end - l.begin);
        float w = 0;
        for (size_t i = 0; i < line.size();)
            if (const char32_t cp = ui::NextShownCodePoint(line, i, t.rich)) w += GlyphOf(cp, size, bold).advance;
        lineWidths_.push_back(w);
        maxW = std::max(maxW, w);
    }
    const int lineH = SdlText::Get().LineHeight(size);
    t.w = static_cast<int>(std::ceil(maxW));
    t.h = lineH * static_cast<int>(lineBreaks_.size());
    t.ink = {};
    bool any = false;
    for (size_t li = 0; li < lineBreaks_.size(); ++li) {
        const ui::TextLine& l = lineBreaks_[li];
        const std::string_view line = text.substr(l.begin, l.end - l.begin);
        const float lw = lineWidths_[li];
        // In a text 100 wide, a line of 60 starts at 20 when centred and at 40 when set to the
        // right.
        float x = t.align == 1 ? (static_cast<float>(t.w) - lw) / 2 : t.align == 2 ? static_cast<float>(t.w) - lw : 0;
        for (size_t i = 0; i < line.size();) {
            const char32_t cp = ui::NextShownCodePoint(line, i, t.rich);
            if (!cp) break;
            const Glyph* g = &GlyphOf(cp, size, bold);
            if (g->mask.width > 0) {
                // The glyph goes to a whole pixel, but the pen keeps its fraction: with advances
                // of 7.5 the glyphs stand at 0, 7, 15 and 22, so the error does not build up along
                // the line.
                PlacedGlyph p{g, static_cast<int>(x), static_cast<int>(li) * lineH + g->top};
                t.glyphs.push_back(p);
                render::IRect r{p.x, p.y, p.x + g->mask.width, p.y + g->mask.height};
                // The box around the drawn glyphs, not the line boxes. Prepare takes the item's
                // bounds from it, so blank space around a text causes no redrawing. The first
                // glyph sets it, as joining with an empty box would pull it towards 0, 0.
                t.ink = any ? render::IRect{std::min(t.ink.x0, r.x0), std::min(t.ink.y0, r.y0), std::max(t.ink.x1, r.x1),
                                            std::max(t.ink.y1, r.y1)}
                            : r;
                any = true;
            }
            x += g->advance;
        }
    }
    t.lines = static_cast<int>(lineBreaks_.size());
    if (it != layouts_.end()) {
        it->second = std::move(t);
        return &it->second;
    }
    return &layouts_.emplace(key, std::move(t)).first->second;
}

// Reports the line count and ink box of a text as it would be drawn, through the same cache that
// drawing uses. Items that are not texts, or have no label, give an empty answer.
SdlSoftwareBackend::TextShown SdlSoftwareBackend::ShownText(const render::DrawItem& d) {
    if (d.kind != render::DrawItem::Kind::Text || !d.label) return {};
    const TextLayout* t = LayoutOf(d, std::hash<std::string_view>{}(*d.label));
    return t ? TextShown{t->lines, t->ink} : TextShown{};
}

// Chooses the pixels this frame is drawn into: shared memory if open, then the window's own
// surface if its layout fits, and otherwise a buffer held here. The given size is used only when
// there is no window surface and no shared memory.
void SdlSoftwareBackend::Target(int width, int height) {
    render::Canvas next;
    if (shm_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        next = shm_->Pixels(std::max(1, w), std::max(1, h));
        if (!next.pixels) {
            Log::Warning("window: the shared pixels could not be made; frames go through SDL's window surface");
            shm_.reset();
        }
    }
    SDL_Surface* s = window_ && !shm_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (s && IsRgb888(s->format)) {
        // The pitch is counted in pixels on the canvas but in bytes on the surface, hence the
        // division by four.
        next = {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
    } else if (!next.pixels) {
        if (s) width = s->w, height = s->h;  // another layout: drawn here, converted as sent
        width = std::max(1, width);
        height = std::max(1, height);
        if (own_.size() != static_cast<size_t>(width) * height) own_.assign(static_cast<size_t>(width) * height, 0);
        next = {own_.data(), width, height, width};
    }
    // Different pixels or a different shape do not hold the last frame, so comparing with it would
    // leave stale areas; the whole canvas is drawn instead.
    if (next.pixels != canvas_.pixels || next.width != canvas_.width || next.height != canvas_.height ||
        next.pitch != canvas_.pitch)
        invalid_ = true;
    canvas_ = next;
    // Rounded up, so a partly filled column or row has tiles as well: a height of 1080 gives 1111
    // / 32 = 34.
    const int tx = (canvas_.width + kTile - 1) / kTile, ty = (canvas_.height + kTile - 1) / kTile;
    if (tx != tilesX_ || ty != tilesY_) {
        tilesX_ = tx;
        tilesY_ = ty;
        tiles_.assign(static_cast<size_t>(tx) * ty, 0);
    }
}

// Works out what each item needs for drawing and comparing: its clip, bounds, picture and
// signature. Items that show nothing stay in the list with their signature, but get no bounds. The
// result points into the list and the caches and is good only for this frame.
void SdlSoftwareBackend::Prepare(const std::vector<render::DrawItem>& list, const render::IRect& screen,
                                 std::vector<Prepared>& out) {
    out.clear();
    for (const render::DrawItem& d : list) {
        Prepared& p = out.emplace_back();
        p.item = &d;
        p.color = render::ToRgba8(d.color);
        p.uv = d.uv;
        p.clip = d.clipped ? ClipOf(d).Intersect(screen) : screen;
        if (d.roundClipped) {
            p.round = true;
            p.roundClip = render::RoundClip::Of(d.roundClip);
            const Rect& e = d.roundClip;
            // The clip shrinks to the ellipse's box, so the drawing need not visit pixels far
            // outside the mask.
            p.clip = p.clip.Intersect(render::CoveredPixels(e.x, e.y, e.x + e.width, e.y + e.height));
        }
        p.signature = render::Signature(d);
        if (p.color.a == 0) continue;  // draws nothing
        if (d.kind == render::DrawItem::Kind::Text) {
            if (!d.label) continue;
            p.text = LayoutOf(d, std::hash<std::string_view>{}(*d.label));
            if (!p.text || p.text->glyphs.empty()) continue;
            const Rect b = d.Bounds();
            const float col = static_cast<float>(d.alignment % 3), row = static_cast<float>(d.alignment / 3);
            // Only the remaining space is shared out: a box 200 wide with a text of 80 and column
            // 1 puts it 120 / 2 = 60 from the left edge.
            p.textX = static_cast<int>(std::lround(b.x + (b.width - static_cast<float>(p.text->w)) * col / 2));
            p.textY = static_cast<int>(std::lround(b.y + (b.height - static_cast<float>(p.text->h)) * row / 2));
            const render::IRect& ink = p.text->ink;
            p.bounds = render::IRect{ink.x0 + p.textX, ink.y0 + p.textY, ink.x1 + p.textX, ink.y1 + p.textY}.Intersect(p.clip);
            continue;
        }
        if (d.target) {
            // A camera's picture: not shown before its camera first draws, as with a GPU.
            auto it = passes_.find(d.target);
            if (it == passes_.end() || !it->second.drawn) continue;
            it->second.lastUsed = frame_;
            p.image = &it->second.image;
            // The item itself looks the same when its camera draws a new picture. Adding the
            // picture's signature makes it count as changed, so its area is redrawn.
            p.signature = render::Combine(p.signature, it->second.signature);
        } else if (d.pixels) {
            p.image = PixelsOf(*d.pixels);
            if (!p.image) continue;
        } else if (d.texture) {
            p.image = ArtImage(*d.texture);
            if (!p.image) continue;
        }
        const auto& c = d.corners;
        // Corners run from the top left clockwise. A quad that is tilted, mirrored or without area
        // fails this test and is drawn and tracked as a turned one.
        p.upright = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x && c[0].x < c[1].x &&
                    c[0].y < c[3].y;
        p.turned = !p.upright;
        p.corners = c;
        const Rect b = d.Bounds();
        p.bounds = render::CoveredPixels(b.x, b.y, b.x + b.width, b.y + b.height).Intersect(p.clip);
        if (p.upright && d.texture && !d.pixels && !d.target && p.uv.width > 0 && p.uv.height > 0) {
            // A large picture held at one scaled size: shown from its scaled copy at whole
            // pixels (it may sit up to half a pixel from where it was placed).
            const int w = static_cast<int>(std::lround(c[1].x - c[0].x)), h = static_cast<int>(std::lround(c[3].y - c[0].y));
            // A picture shown whole at its own size needs no copy, as it is already drawn texel
            // for pixel.
            const bool scaled = w != p.image->width || h != p.image->height || p.uv.x != 0 || p.uv.y != 0 ||
                                p.uv.width != 1 || p.uv.height != 1;
            if (const render::RasterImage* s = scaled ? ScaledOf(*p.image, w, h, p.uv) : nullptr) {
                const float x0 = std::round(c[0].x), y0 = std::round(c[0].y);
                const float x1 = x0 + static_cast<float>(w), y1 = y0 + static_cast<float>(h);
                p.image = s;
                p.scaledCopy = true;
                // The copy already holds just the part that uv chose, so from here on it is shown
                // in full. The corners and bounds move with it to whole pixels.
                p.uv = {0, 0, 1, 1};
                p.corners = {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}};
                p.bounds = render::CoveredPixels(x0, y0, x1, y1).Intersect(p.clip);
            }
        }
    }
}

// Renders each camera's picture into memory before the screen's items are prepared, since these
// look the pictures up. A pass that shows another one sees it as it stands at that moment, so the
// order of the passes matters.
void SdlSoftwareBackend::DrawPasses(const render::DrawList& list) {
    for (const render::DrawPass& pass : list.Passes()) {
        PassPicture& pic = passes_[pass.target];
        pic.lastUsed = frame_;
        // The pass's own signature, with the pictures it shows in turn.
        uint64_t signature = render::Signature(pass);
        for (const render::DrawItem& d : pass.items)
            if (d.target)
                if (auto it = passes_.find(d.target); it != passes_.end())
                    signature = render::Combine(signature, it->second.signature);
        const int w = std::max(1, pass.width), h = std::max(1, pass.height);
        // The picture is kept if neither its items, nor the pictures within it, nor its size have
        // changed.
        if (pic.drawn && signature == pic.signature && pic.image.width == w && pic.image.height == h) continue;
        pic.image.width = w;
        pic.image.height = h;
        pic.image.pixels.resize(static_cast<size_t>(w) * h);
        pic.image.opaque = true;
        const render::Canvas canvas{pic.image.pixels.data(), w, h, w};
        const render::IRect all{0, 0, w, h};
        Prepare(pass.items, all, passItems_);
        render::ClearRect(canvas, all, 0);
        for (const Prepared& p : passItems_)
            if (!p.bounds.empty()) DrawPrepared(canvas, p, p.clip);
        // Drawn as the screen is, without alpha; a picture is shown opaque.
        for (uint32_t& px : pic.image.pixels) px |= 0xFF000000u;
        pic.signature = signature;
        pic.drawn = true;
    }
}

void SdlSoftwareBackend::MarkTiles(const render::IRect& r) {
    if (r.empty()) return;
    const int tx0 = std::max(0, r.x0 / kTile), ty0 = std::max(0, r.y0 / kTile);
    // Rounded up, so the tile under the last pixel is included: x from 30 to 70 marks the tiles 0,
    // 1 and 2. Limiting to the grid keeps bounds that reach past the canvas from writing outside
    // the array.
    const int tx1 = std::min(tilesX_, (r.x1 + kTile - 1) / kTile), ty1 = std::min(tilesY_, (r.y1 + kTile - 1) / kTile);
    for (int y = ty0; y < ty1; ++y) std::fill_n(tiles_.begin() + y * tilesX_ + tx0, std::max(0, tx1 - tx0), uint8_t{1});
}

// Marks the tiles that an item covers, for the new place of an item as well as for the place it
// has left.
void SdlSoftwareBackend::MarkItem(const Prepared& p) {
    if (p.bounds.empty()) return;
    if (!p.turned) {
        MarkTiles(p.bounds);
        return;
    }
    // A turned quad or a thin diagonal line: only the tiles along its shape, band by band (a
    // line across the screen would otherwise mark the whole screen).
    const auto& c = p.corners;
    const int ty0 = p.bounds.y0 / kTile, ty1 = (p.bounds.y1 + kTile - 1) / kTile;
    for (int ty = ty0; ty < ty1; ++ty) {
        const float top = static_cast<float>(std::max(ty * kTile, p.bounds.y0));
        const float bottom = static_cast<float>(std::min((ty + 1) * kTile, p.bounds.y1));
        // The extents start the wrong way round, so the first edge found sets both; if they stay
        // so, no edge passes through this band.
        float xl = 1e30f, xr = -1e30f;
        for (int e = 0; e < 4; ++e) {
            const Vector2 a = c[e], b = c[(e + 1) % 4];
            // The part of the edge inside the band.
            float ya = a.y, yb = b.y, xa = a.x, xb = b.x;
            if (ya > yb) std::swap(ya, yb), std::swap(xa, xb);
            const float lo = std::max(ya, top), hi = std::min(yb, bottom);
            if (lo > hi) continue;
            for (float y : {lo, hi}) {
                // The crossing of the edge with the band's top and bottom. A level edge has no
                // slope to divide by, so its two ends are taken directly.
                const float x = yb > ya ? xa + (y - ya) * (xb - xa) / (yb - ya) : (y == lo ? xa : xb);
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
        }
        if (xl > xr) continue;
        // One pixel is added on either side, so that rounding at the shape's border leaves nothing
        // unmarked, and the result is cut back to the item's bounds.
        MarkTiles(render::IRect{static_cast<int>(std::floor(xl)) - 1, static_cast<int>(top),
                                static_cast<int>(std::ceil(xr)) + 1, static_cast<int>(bottom)}
                      .Intersect(p.bounds));
    }
}

// Compares this frame's items with the last one's by signature and collects the areas to redraw.
// Both lists are sorted, so one walk through them finds the new, gone and kept items.
void SdlSoftwareBackend::FindDirty() {
    dirty_.clear();
    order_.clear();
    // Built and sorted even when the whole canvas is redrawn, because the next frame compares
    // itself with this order. The index in each pair keeps items with equal signatures in drawing
    // order.
    for (uint32_t i = 0; i < items_.size(); ++i) order_.emplace_back(items_[i].signature, i);
    std::sort(order_.begin(), order_.end());
    if (invalid_) {
        dirty_.push_back({0, 0, canvas_.width, canvas_.height});
        return;
    }
    std::fill(tiles_.begin(), tiles_.end(), uint8_t{0});
    // Pair each item with an equal one of the last frame (the k-th of a signature with the k-th).
    matched_.assign(items_.size(), -1);
    size_t a = 0, b = 0;
    while (a < order_.size() || b < previousOrder_.size()) {
        if (b == previousOrder_.size() || (a < order_.size() && order_[a].first < previousOrder_[b].first)) {
            MarkItem(items_[order_[a].second]);  // new
            ++a;
        } else if (a == order_.size() || previousOrder_[b].first < order_[a].first) {
            MarkItem(previous_[previousOrder_[b].second]);  // gone
            ++b;
        } else {
            matched_[order_[a].second] = static_cast<int>(previousOrder_[b].second);
            ++a;
            ++b;
        }
    }
    // Kept items must keep their order among each other; one that moved back is drawn again.
    int last = -1;
    // An overlap looks different when two kept items trade places. With matches 0, 2, 1 the third
    // item falls behind the highest seen, 2, so its area is marked although its signature is the
    // same.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (matched_[i] < 0) continue;
        if (matched_[i] > last) last = matched_[i];
        else {
            MarkItem(items_[i]);
            MarkItem(previous_[static_cast<size_t>(matched_[i])]);
        }
    }
    // Tiles into rectangles: runs along each row, joined with the same run of the row above.
    size_t count = 0;
    for (int ty = 0; ty < tilesY_; ++ty)
        for (int tx = 0; tx < tilesX_;) {
            if (!tiles_[static_cast<size_t>(ty) * tilesX_ + tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < tilesX_ && tiles_[static_cast<size_t>(ty) * tilesX_ + end]) ++end;
            count += static_cast<size_t>(end - tx);
            render::IRect r{tx * kTile, ty * kTile, std::min(end * kTile, canvas_.width),
                            std::min((ty + 1) * kTile, canvas_.height)};
            bool joined = false;
            // A run is joined only to a rectangle with the same left and right edges that ends
            // where the run begins, so the rectangles do not overlap.
            for (render::IRect& d : dirty_)
                if (d.x0 == r.x0 && d.x1 == r.x1 && d.y1 == r.y0) {
                    d.y1 = r.y1;
                    joined = true;
                    break;
                }
            if (!joined) dirty_.push_back(r);
            tx = end;
        }
    // Most of the screen: one rectangle is cheaper to send.
    if (count * 10 > static_cast<size_t>(tilesX_) * tilesY_ * 6) {
        dirty_.clear();
        dirty_.push_back({0, 0, canvas_.width, canvas_.height});
    }
}

// True only if the item hides each pixel of the rectangle: upright, without a round mask, not a
// text, with full alpha and an opaque picture or none. Bounds already include the clip, so a
// clipped item is judged by what it really shows.
bool SdlSoftwareBackend::Covers(const Prepared& p, const render::IRect& r) {
    if (!p.upright || p.round || p.text || p.color.a != 255 || p.uv.width <= 0 || p.uv.height <= 0) return false;
    if (p.image && !p.image->opaque) return false;
    return p.bounds.Intersect(r) == r;
}

// An area from row 0 to 150 is drawn as 0 to 64, 64 to 128 and 128 to 150, and each strip looks
// for its own covering item.
void SdlSoftwareBackend::Redraw(const render::IRect& area) {
    // In bands, so that what hides most of a band spares drawing what lies under it.
    for (int y = area.y0; y < area.y1; y += kBand) RedrawBand({area.x0, y, area.x1, std::min(area.y1, y + kBand)});
}

// Repaints one strip from the lowest item that can still be seen. Drawing is limited to the strip,
// because the pixels around it hold the last frame and must stay.
void SdlSoftwareBackend::RedrawBand(const render::IRect& r) {
    // Whatever lies under the last item that hides the whole rectangle is not drawn.
    size_t first = 0;
    bool covered = false;
    // The search goes on to the end, since a later covering item hides the earlier ones too.
    for (size_t i = 0; i < items_.size(); ++i)
        if (Covers(items_[i], r)) {
            first = i;
            covered = true;
        }
    // The old pixels are wiped only if nothing covers the strip in full; otherwise blended items
    // would be laid over the last frame.
    if (!covered) render::ClearRect(canvas_, r, 0);
    for (size_t i = first; i < items_.size(); ++i) {
        const Prepared& p = items_[i];
        if (!p.bounds.Overlaps(r)) continue;
        const render::IRect clip = p.clip.Intersect(r);
        if (clip.empty()) continue;
        if (p.stacked) {
            // Both pictures at once; the next item is the upper one.
            const auto& c = p.corners;
            render::DrawUpright(canvas_, clip, c[0].x, c[0].y, c[1].x, c[3].y, p.color, p.stacked);
            // Steps over the upper item, which is already in the merged picture. If the strip
            // begins at the upper item instead, that one is opaque and is drawn alone.
            ++i;
            continue;
        }
        DrawPrepared(canvas_, p, clip);
    }
}

// Draws one prepared item, either on the screen or in a camera's picture. The clip must already
// lie within the canvas.
void SdlSoftwareBackend::DrawPrepared(const render::Canvas& canvas, const Prepared& p, const render::IRect& clip) {
    const render::RoundClip* round = p.round ? &p.roundClip : nullptr;
    if (p.text) {
        for (const PlacedGlyph& g : p.text->glyphs)
            render::DrawMask(canvas, clip, p.textX + g.x, p.textY + g.y, g.glyph->mask, p.color, round);
        return;
    }
    const auto& c = p.corners;
    // An upright rectangle with a flipped or empty uv takes the general quad path, as the quick
    // one is kept for positive sizes.
    if (p.upright && p.uv.width > 0 && p.uv.height > 0)
        render::DrawUpright(canvas, clip, c[0].x, c[0].y, c[1].x, c[3].y, p.color, p.image, p.uv, round);
    else
        render::DrawQuad(canvas, clip, c, p.color, p.image, p.uv, round);
}

// The order of the steps matters: the canvas comes first because the clips and the limit for
// scaled copies depend on its size, the passes before the items that show them, and the stacks
// after Prepare has chosen the copies. The dirty list stays until the next Draw, for Present to
// send.
void SdlSoftwareBackend::Draw(const render::DrawList& list) {
    ++frame_;
    // Takes in the work finished since the last frame before any item asks for its picture, and
    // starts what has been waiting.
    PumpJobs();
    Target(list.width, list.height);
    DrawPasses(list);
    Prepare(list.items, {0, 0, canvas_.width, canvas_.height}, items_);
    FindStacks(items_);
    FindDirty();
    // The server may still be reading the last frame out of the pixels drawn into.
    if (shm_ && !dirty_.empty()) shm_->Wait();
    for (const render::IRect& r : dirty_) Redraw(r);
    invalid_ = false;
    // This frame becomes the one to compare with, and the older lists are reused for their memory.
    // Items and order must be swapped together, as the order holds indices into the items.
    std::swap(items_, previous_);
    std::swap(order_, previousOrder_);
    // The last frame's items point into the list, which is rebuilt: keep only what pairing needs.
    for (Prepared& p : previous_) p.item = nullptr, p.image = nullptr, p.text = nullptr, p.stacked = nullptr;
    // Comes after the pointers above are cleared, so no kept item refers to an entry that is
    // dropped here.
    if (frame_ % 120 == 0) Evict();
}

void SdlSoftwareBackend::Evict() {
    // Texts and run-time pictures not shown for a while give their memory back.
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = frame_ - it->second.lastUsed > 240 ? layouts_.erase(it) : std::next(it);
    for (auto it = pixel_images_.begin(); it != pixel_images_.end();)
        it = frame_ - it->second.lastUsed > 240 ? pixel_images_.erase(it) : std::next(it);
    for (auto it = passes_.begin(); it != passes_.end();)
        it = frame_ - it->second.lastUsed > 240 ? passes_.erase(it) : std::next(it);
    // A stack being made beside reads two scaled copies: they stay until it is done.
    const Lane& scaling = LaneOf(true);
    // Scaled copies are then left for a later round, 120 frames on or more; the other caches have
    // been trimmed already.
    if (!scaling.running.empty() || !scaling.waiting.empty()) return;
    for (auto it = scaled_.begin(); it != scaled_.end();)
        it = frame_ - it->second.lastUsed > 240 ? scaled_.erase(it) : std::next(it);
}

// Sends just the rectangles of the last Draw, so an unchanged frame costs nothing here. Without a
// window there is nothing to send.
void SdlSoftwareBackend::Present() {
    if (!window_ || dirty_.empty()) return;
    if (shm_) {
        shm_->Send(dirty_.data(), dirty_.size());
        return;
    }
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) return;
    SDL_Rect rects[256];
    int n = 0;
    for (const render::IRect& r0 : dirty_) {
        // The surface is asked for again and may differ in size from the canvas that was drawn, so
        // each rectangle is cut to it.
        const render::IRect r = r0.Intersect({0, 0, s->w, s->h});
        if (r.empty()) continue;
        // The frame is in the buffer held here only if the surface could not be drawn into
        // directly; in the other case the pixels are already in place.
        if (canvas_.pixels == own_.data()) {
            // The surface has another layout: converted as it is sent.
            SDL_ConvertPixels(r.width(), r.height(), SDL_PIXELFORMAT_RGB888, canvas_.Row(r.y0) + r.x0, canvas_.pitch * 4,
                              s->format->format, static_cast<uint8_t*>(s->pixels) + r.y0 * s->pitch + r.x0 * s->format->BytesPerPixel,
                              s->pitch);
        }
        // The list has room for 256 rectangles. When it is full it is sent and started again, so
        // more dirty areas mean more calls and none is lost.
        if (n == 256) {
            SDL_UpdateWindowSurfaceRects(window_, rects, n);
            n = 0;
        }
        rects[n++] = {r.x0, r.y0, r.width(), r.height()};
    }
    if (n) SDL_UpdateWindowSurfaceRects(window_, rects, n);
}

// Copies the canvas out as RGBA bytes, top row first. It works with or without a window, and fails
// only before the first Draw has chosen a canvas.
bool SdlSoftwareBackend::ReadPixels(render::Pixels& out) {
    if (!canvas_.pixels) return false;
    out.width = canvas_.width;
    out.height = canvas_.height;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        // Rows are fetched one at a time because the canvas's pitch may be wider than its picture,
        // while the output has no gaps.
        const uint32_t* row = canvas_.Row(y);
        uint8_t* dst = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x) {
            dst[x * 4 + 0] = static_cast<uint8_t>(row[x] >> 16);
            dst[x * 4 + 1] = static_cast<uint8_t>(row[x] >> 8);
            dst[x * 4 + 2] = static_cast<uint8_t>(row[x]);
            // The top byte of a canvas pixel is not a real alpha, so each pixel is given out as
            // opaque.
            dst[x * 4 + 3] = 255;
        }
    }
    return true;
}

}  // namespace engine::sdl
