#pragma once
// Draws a frame's list with an SDL renderer: quads through SDL_RenderGeometry, batched while
// they share a texture (blended; with SDL's software renderer upright rectangles, most of a UI,
// go through its own rectangle fill and copy, which it does far faster); a frame equal to the
// last is not drawn again; art
// pictures read once with SDL2_image, run-time pixel textures streamed when their version
// changes, and texts rasterised once per distinct text and kept while they are shown. A camera's
// pass is drawn first into a target texture of its own, which the screen's items then show;
// items inside a round mask are cut to its ellipse as polygons.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderBackend.h"

namespace engine::sdl {

class SdlRenderBackend : public render::RenderBackend {
public:
    // Draws with the renderer (not owned); `art` tells where a key's picture file is.
    SdlRenderBackend(SDL_Renderer* renderer, render::ArtLibrary* art);
    ~SdlRenderBackend() override;
    const char* name() const override { return "sdl"; }
    void Draw(const render::DrawList& list) override;
    void Present() override;
    void Invalidate() override { lastSignature_ = 0; }
    bool ReadPixels(render::Pixels& out) override;

    size_t cachedTexts() const { return texts_.size(); }
    uint64_t textsRasterised() const { return textsRasterised_; }
    uint64_t textsMade() const override { return textsRasterised_; }

private:
    struct TextEntry {
        std::string text;
        int size = 0, layoutSize = 0;
        float wrapWidth = 0;
        uint8_t style = 0, align = 0;
        bool rich = false;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct Streamed {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* ArtTexture(const std::string& key);
    SDL_Texture* PixelTexture(const gpu::Texture2D& tex);
    // The texture a pass draws into, made or remade at the pass's size.
    SDL_Texture* PassTexture(const render::DrawPass& pass);
    SDL_Texture* ShownPass(const Texture* target);
    TextEntry* TextFor(const render::DrawItem& item);
    void DrawItems(const std::vector<render::DrawItem>& items);
    // Starts drawing onto a target (null: the window) from a clear state.
    void BeginTarget(SDL_Texture* target);
    // The quad cut to the item's ellipse, as a fan of triangles in the batch.
    void AppendRound(const render::DrawItem& d, const std::array<Vector2, 4>& corners, Rect uv, SDL_Color col);
    void Flush();
    void ApplyClip(bool clipped, const SDL_Rect& clip);
    void Evict();

    SDL_Renderer* renderer_;
    render::ArtLibrary* art_;
    std::unordered_map<std::string, SDL_Texture*> art_textures_;
    std::unordered_map<const gpu::Texture2D*, Streamed> streamed_;
    std::unordered_map<const Texture*, Streamed> passTextures_;
    std::vector<Vector2> polygon_, clipped_;  // round cuts, reused
    std::vector<Vector2> polygonUv_, clippedUv_;
    std::unordered_map<uint64_t, TextEntry> texts_;
    std::vector<ui::TextLine> lineBreaks_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchClipped_ = false;
    SDL_Rect batchClip_{};
    bool appliedClipped_ = false;
    SDL_Rect appliedClip_{};
    uint64_t frame_ = 0;
    uint64_t textsRasterised_ = 0;
    // The last frame drawn; an equal frame is neither drawn nor presented again.
    uint64_t lastSignature_ = 0;
    bool unchanged_ = false;
    // SDL's software renderer fills and copies upright rectangles far faster than it draws
    // geometry; a GPU takes everything that shares a texture in one geometry call.
    bool softwareRenderer_ = false;
};

}  // namespace engine::sdl
