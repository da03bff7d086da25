/*
 * Turns a frame's list of items into SDL renderer calls, leaving out the work when the list's
 * signature equals the last one drawn. Draw fills the cameras' target textures first, then the
 * screen, and both go through DrawItems, which either copies a rectangle at once or adds triangles
 * to a pending batch that Flush sends. Textures come from four caches, for art, run-time pixels,
 * passes and texts; the last three stamp each use with the frame number, by which Evict later
 * drops the idle ones. The clip and the batch's texture are kept as state across calls, so
 * whatever changes the renderer's clip must keep the record of it in step.
 */
#include "engine/platform/sdl/SdlRenderBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/gpu/Texture.h"
#include "engine/platform/sdl/SdlText.h"

namespace engine::sdl {
namespace {

// Rounds to the nearest step and does not cut off: 0.5 gives 127.5, which becomes 128. The clamp
// keeps the product within 0 to 255, so the cast cannot wrap.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Grows the clip outwards to whole pixels, so a pixel touched in part is kept: x 10.4 with width
// 20.2 ends at 30.6 and gives 10 to 31, a width of 21. A negative size becomes an empty rectangle.
SDL_Rect ClipOf(const render::DrawItem& d) {
    int x0 = static_cast<int>(std::floor(d.clip.x)), y0 = static_cast<int>(std::floor(d.clip.y));
    int x1 = static_cast<int>(std::ceil(d.clip.x + d.clip.width)), y1 = static_cast<int>(std::ceil(d.clip.y + d.clip.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Hashes what changes the rasterised picture. Only the alignment's column (the remainder by 3)
// goes in, since the row merely moves the finished picture: alignments 1 and 7 share one entry.
// Colour is left out too, as it is applied when drawing.
uint64_t TextKey(const render::DrawItem& d) {
    uint64_t h = std::hash<std::string_view>{}(*d.label);
    auto mix = [&h](uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    uint32_t wrapBits = 0;
    std::memcpy(&wrapBits, &d.wrapWidth, sizeof wrapBits);
    mix(static_cast<uint64_t>(d.fontSize));
    mix(static_cast<uint64_t>(d.layoutSize));
    mix(wrapBits);
    mix(d.fontStyle);
    mix(d.alignment % 3);
    mix(d.richText);
    return h;
}

}  // namespace

// The buffers start with room for 1024 quads: 4096 vertices at four each and 6144 indices at six
// each. They grow beyond that if a batch needs it.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, render::ArtLibrary* art) : renderer_(renderer), art_(art) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // The renderer's own name decides which path DrawItems takes for upright rectangles; if the
    // query fails, everything goes through geometry.
    softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software";
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

// The textures belong to this object but were made by the renderer, so the renderer must still
// exist when this runs. Art entries can be null, because failed reads are cached as well.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [k, t] : art_textures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, s] : streamed_) SDL_DestroyTexture(s.texture);
    for (auto& [k, s] : passTextures_) SDL_DestroyTexture(s.texture);
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.texture);
}

// Art is looked up by key once and kept until the backend goes; Evict does not touch it.
SDL_Texture* SdlRenderBackend::ArtTexture(const std::string& key) {
    auto it = art_textures_.find(key);
    if (it != art_textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    std::string path = art_ ? art_->PathOf(key) : std::string();
    if (!path.empty()) {
        t = IMG_LoadTexture(renderer_, path.c_str());
        if (!t) Log::Warning("render: cannot read " + path + ": " + IMG_GetError());
        else SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    // A null is stored too, so a missing or unreadable picture is tried and warned about once and
    // not in each frame.
    art_textures_.emplace(key, t);
    return t;
}

// Keeps one streaming texture for each run-time picture, keyed by its address. A change of size
// remakes the texture, while a change of version only uploads the pixels again.
SDL_Texture* SdlRenderBackend::PixelTexture(const gpu::Texture2D& tex) {
    Streamed& s = streamed_[&tex];
    s.lastUsed = frame_;
    if (s.texture && (s.w != tex.width() || s.h != tex.height())) {
        SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
    }
    if (!s.texture) {
        s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, tex.width(), tex.height());
        if (!s.texture) return nullptr;
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        // Run-time pictures (the fluid's surface, a video) are small grids shown large.
        SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
        s.w = tex.width();
        s.h = tex.height();
        // No upload has happened yet, so the version is set to a value that a real one is not
        // expected to have; a picture still at version 0 would otherwise seem to be uploaded
        // already.
        s.version = ~0ULL;
    }
    const auto& px = tex.UploadedPixels();
    // The upload reads s.w * s.h pixels of four bytes, so it waits until the uploaded pixels have
    // just that count.
    if (s.version != tex.version() && px.size() == static_cast<size_t>(s.w) * s.h) {
        SDL_UpdateTexture(s.texture, nullptr, px.data(), s.w * 4);
        s.version = tex.version();
    }
    return s.texture;
}

// Returns the cached picture of a text, rasterising it on a miss. The returned entry can have a
// null texture when nothing could be rendered; DrawItems skips such an item.
SdlRenderBackend::TextEntry* SdlRenderBackend::TextFor(const render::DrawItem& d) {
    uint64_t key = TextKey(d);
    auto it = texts_.find(key);
    // The hash only finds the candidate. Each field is compared as well, because two different
    // texts may share a key and would otherwise show each other's picture.
    if (it != texts_.end() && it->second.text == *d.label && it->second.size == d.fontSize &&
        it->second.layoutSize == d.layoutSize && it->second.wrapWidth == d.wrapWidth && it->second.style == d.fontStyle &&
        it->second.align == d.alignment % 3 && it->second.rich == d.richText) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TextEntry e;
    e.text = *d.label;
    e.size = d.fontSize;
    e.layoutSize = d.layoutSize;
    e.wrapWidth = d.wrapWidth;
    e.style = d.fontStyle;
    e.align = d.alignment % 3;
    e.rich = d.richText;
    e.lastUsed = frame_;
    bool bold = d.fontStyle == 1 || d.fontStyle == 3;
    // The lines break where the text measured them; each is drawn at the item's size.
    render::BreakLines(d, lineBreaks_);
    if (SDL_Surface* s = SdlText::Get().Render(*d.label, lineBreaks_, d.richText, d.fontSize, bold, d.alignment % 3)) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    ++textsRasterised_;
    // The key was taken by a different text: its texture is released and the new entry takes the
    // slot, so the two replace each other and do not pile up.
    if (it != texts_.end()) {
        SDL_DestroyTexture(it->second.texture);
        it->second = std::move(e);
        return &it->second;
    }
    return &texts_.emplace(key, std::move(e)).first->second;
}

// Leaves SDL alone when the wanted clip is already set. The rectangle counts only while clipping
// is on, so two unclipped requests are equal whatever their rectangles hold.
void SdlRenderBackend::ApplyClip(bool clipped, const SDL_Rect& clip) {
    if (clipped == appliedClipped_ && (!clipped || (clip.x == appliedClip_.x && clip.y == appliedClip_.y &&
                                                    clip.w == appliedClip_.w && clip.h == appliedClip_.h)))
        return;
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    appliedClipped_ = clipped;
    appliedClip_ = clip;
}

// Sends the gathered triangles in one call under the batch's own clip, then empties the buffers.
// It must run before the batch's texture or clip changes, since the vertices record neither.
void SdlRenderBackend::Flush() {
    if (indices_.empty()) return;
    ApplyClip(batchClipped_, batchClip_);
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

SDL_Texture* SdlRenderBackend::PassTexture(const render::DrawPass& pass) {
    Streamed& s = passTextures_[pass.target];
    s.lastUsed = frame_;
    if (s.texture && (s.w != pass.width || s.h != pass.height)) {
        SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
    }
    if (!s.texture) {
        s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pass.width, pass.height);
        if (!s.texture) {
            Log::Warning(std::string("render: cannot make a camera's target texture: ") + SDL_GetError());
            // The empty entry is removed so that ShownPass reports no picture for this target, and
            // the next drawn frame tries again.
            passTextures_.erase(pass.target);
            return nullptr;
        }
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
        s.w = pass.width;
        s.h = pass.height;
    }
    return s.texture;
}

SDL_Texture* SdlRenderBackend::ShownPass(const Texture* target) {
    auto it = passTextures_.find(target);
    if (it == passTextures_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return it->second.texture;
}

// Resets the clip on the new target together with its record; if only one of them were reset,
// ApplyClip could skip a change that is needed. The batch state starts clean too, so nothing
// carries over from the previous target.
void SdlRenderBackend::BeginTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClipped_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    batchTexture_ = nullptr;
    batchClipped_ = false;
}

void SdlRenderBackend::Draw(const render::DrawList& list) {
    ++frame_;
    // The signature takes in the passes, so a camera's new picture is a new frame.
    const uint64_t signature = render::Signature(list);
    // Zero stands for "no frame drawn yet", which is also what Invalidate sets, so the next Draw
    // goes ahead even when the list has not changed.
    unchanged_ = signature == lastSignature_ && lastSignature_ != 0;
    if (unchanged_) return;
    lastSignature_ = signature;
    // The cameras' pictures first: the screen's items show them.
    for (const render::DrawPass& pass : list.Passes()) {
        SDL_Texture* target = PassTexture(pass);
        if (!target) continue;
        BeginTarget(target);
        DrawItems(pass.items);
    }
    BeginTarget(nullptr);
    DrawItems(list.items);
    // Runs after the items have stamped their textures, so nothing shown in this frame can be
    // dropped. Frames left out as unchanged still count in frame_, but do not reach this line.
    if (frame_ % 120 == 0) Evict();
}

// Draws the items in list order, back to front. An item whose text, pass or run-time picture has
// no texture is skipped, or draws as a plain coloured quad if it is art or has no picture at all.
void SdlRenderBackend::DrawItems(const std::vector<render::DrawItem>& items) {
    for (const render::DrawItem& d : items) {
        SDL_Texture* tex = nullptr;
        std::array<Vector2, 4> c = d.corners;
        Rect uv = d.uv;
        if (d.kind == render::DrawItem::Kind::Text) {
            TextEntry* e = TextFor(d);
            if (!e || !e->texture) continue;
            tex = e->texture;
            // The text's picture sits in its box by the alignment's column and row.
            Rect b = d.Bounds();
            // The alignment runs row by row in threes: 5 is column 2, row 1. With a box 200 wide
            // and a text 80 wide, column 2 moves the text right by 120 * 2 / 2 = 120. Rounding
            // puts the picture on whole pixels, so it is not resampled.
            float col = static_cast<float>(d.alignment % 3), row = static_cast<float>(d.alignment / 3);
            float x = std::round(b.x + (b.width - e->w) * col / 2), y = std::round(b.y + (b.height - e->h) * row / 2);
            c = {Vector2{x, y}, {x + e->w, y}, {x + e->w, y + e->h}, {x, y + e->h}};
            uv = {0, 0, 1, 1};
        } else if (d.target) {
            tex = ShownPass(d.target);
            if (!tex) continue;  // its camera has not drawn yet
        } else if (d.pixels) {
            tex = PixelTexture(*d.pixels);
            uv = {uv.x, 1 - uv.y, uv.width, -uv.height};  // pixel rows count from the bottom
        } else if (d.texture) {
            tex = ArtTexture(*d.texture);
        }
        SDL_Rect clip = d.clipped ? ClipOf(d) : SDL_Rect{};
        // The quick path needs an untilted rectangle with its corners in order from the top left,
        // and a positive uv size, since SDL's source rectangle cannot express a flip. Run-time
        // pictures are given a negative uv height above, so they go through geometry.
        const bool upright = softwareRenderer_ && !d.roundClipped && c[0].y == c[1].y && c[1].x == c[2].x &&
                             c[2].y == c[3].y && c[3].x == c[0].x && c[0].x < c[1].x && c[0].y < c[3].y &&
                             uv.width > 0 && uv.height > 0;
        if (upright) {
            // Items waiting in the batch lie below this one and must reach the target first, or
            // the order would be broken.
            Flush();
            batchTexture_ = nullptr;
            ApplyClip(d.clipped, clip);
            SDL_Color col = ToSdl(d.color);
            const SDL_FRect dst{c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y};
            if (!tex) {
                SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
                SDL_RenderFillRectF(renderer_, &dst);
            } else {
                int tw = 0, th = 0;
                SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
                // The uv becomes texels of the real texture: 0.25 on a picture 256 wide is column
                // 64.
                const SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                                   static_cast<int>(std::lround(uv.width * tw)), static_cast<int>(std::lround(uv.height * th))};
                SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(tex, col.a);
                SDL_RenderCopyF(renderer_, tex, &src, &dst);
            }
            continue;
        }
        // Compared with the batch's clip and not the applied one, because the batch's clip is set
        // only when Flush runs.
        bool clipChanged = d.clipped != batchClipped_ ||
                           (d.clipped && (clip.x != batchClip_.x || clip.y != batchClip_.y || clip.w != batchClip_.w ||
                                          clip.h != batchClip_.h));
        if (tex != batchTexture_ || clipChanged) {
            Flush();
            batchTexture_ = tex;
            batchClipped_ = d.clipped;
            batchClip_ = clip;
        }
        SDL_Color col = ToSdl(d.color);
        if (tex) {
            // Here the tint is carried by the vertices, so the modulation that the rectangle path
            // may have left on the texture is set back to neutral.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
        if (d.roundClipped) {
            AppendRound(d, c, uv, col);
            continue;
        }
        const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
        const SDL_FPoint tc[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) vertices_.push_back({{c[i].x, c[i].y}, col, tc[i]});
        // Two triangles share the diagonal from corner 0 to corner 2. For the second quad of a
        // batch, base is 4 and the indices are 4, 5, 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClipped_ = false;
}

// Works on the member buffers, which keep their memory from item to item, and swaps input with
// output after each cut. The quad must be convex, both for the cuts and for the fan at the end.
void SdlRenderBackend::AppendRound(const render::DrawItem& d, const std::array<Vector2, 4>& c, Rect uv, SDL_Color col) {
    // The quad (convex) cut by each edge of a 64-sided ellipse in turn, its texture
    // coordinates carried along.
    constexpr int kSides = 64;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    polygon_.assign(c.begin(), c.end());
    polygonUv_ = {Vector2{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const Rect e = d.roundClip;
    const float cx = e.x + e.width / 2, cy = e.y + e.height / 2, rx = e.width / 2, ry = e.height / 2;
    auto rim = [&](int i) {
        const float a = 6.28318530718f * static_cast<float>(i) / kSides;
        return Vector2{cx + rx * std::cos(a), cy + ry * std::sin(a)};
    };
    for (int i = 0; i < kSides && !polygon_.empty(); ++i) {
        const Vector2 a = rim(i), b = rim(i + 1);
        // The centre is inside: a point is kept on the centre's side of the edge.
        auto side = [&](Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        // The sign of the centre's side makes "inside" positive whichever way the rim runs, so the
        // tests below need only compare with zero.
        const float inner = side({cx, cy}) >= 0 ? 1.0f : -1.0f;
        clipped_.clear();
        clippedUv_.clear();
        const size_t n = polygon_.size();
        for (size_t k = 0; k < n; ++k) {
            const Vector2 p = polygon_[k], q = polygon_[(k + 1) % n];
            const Vector2 pu = polygonUv_[k], qu = polygonUv_[(k + 1) % n];
            const float sp = side(p) * inner, sq = side(q) * inner;
            if (sp >= 0) {
                clipped_.push_back(p);
                clippedUv_.push_back(pu);
            }
            if ((sp >= 0) != (sq >= 0)) {
                // The point where the edge crosses the cut: with distances 3 and -1, t is 3 / 4.
                // The two signs differ here, so the divisor is not zero.
                const float t = sp / (sp - sq);
                clipped_.push_back(p + (q - p) * t);
                clippedUv_.push_back(pu + (qu - pu) * t);
            }
        }
        polygon_.swap(clipped_);
        polygonUv_.swap(clippedUv_);
    }
    // The quad lies outside the ellipse, or only touches it, and adds nothing to the batch.
    if (polygon_.size() < 3) return;
    const int base = static_cast<int>(vertices_.size());
    for (size_t k = 0; k < polygon_.size(); ++k)
        vertices_.push_back({{polygon_[k].x, polygon_[k].y}, col, {polygonUv_[k].x, polygonUv_[k].y}});
    // A fan around the first point: five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int k = 1; k + 1 < static_cast<int>(polygon_.size()); ++k) {
        indices_.push_back(base);
        indices_.push_back(base + k);
        indices_.push_back(base + k + 1);
    }
}

void SdlRenderBackend::Evict() {
    // Texts and streamed pictures not shown for a while give their textures back.
    auto drop = [this](auto& cache) {
        // The iterator moves on either through erase or by the increment, never both, since erase
        // already returns the next entry.
        for (auto it = cache.begin(); it != cache.end();)
            if (frame_ - it->second.lastUsed > 240) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
    };
    drop(texts_);
    drop(streamed_);
    drop(passTextures_);
}

// An unchanged frame was not drawn, so the picture presented before stays on show.
void SdlRenderBackend::Present() {
    if (!unchanged_) SDL_RenderPresent(renderer_);
}

// Reads the renderer's current target, which Draw leaves set to the screen. The output is tightly
// packed RGBA, w * 4 bytes a row, whatever format the renderer uses.
bool SdlRenderBackend::ReadPixels(render::Pixels& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        Log::Error(std::string("render: cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
