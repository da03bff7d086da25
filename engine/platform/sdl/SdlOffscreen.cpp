/*
 * Draws the game's picture into a surface in memory with SDL's software renderer, without a
 * window. Draw first calls Fit, which rebuilds surface, renderer and backend when the screen's
 * size has changed, then passes the builder's result to the backend. Screenshot draws a fresh
 * picture, reads it back and writes it as a PNG.
 */
#include "engine/platform/sdl/SdlOffscreen.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlRenderBackend.h"

namespace engine::sdl {

std::unique_ptr<SdlOffscreen> SdlOffscreen::Open(std::string& error, const std::string& artFolder) {
    std::unique_ptr<SdlOffscreen> o(new SdlOffscreen());
    // Set before Fit, which hands the backend a pointer to it.
    o->art_ = render::FileArtLibrary(artFolder);
    if (!o->Fit()) {
        error = SDL_GetError();
        return nullptr;
    }
    return o;
}

// Goes from user to used: the backend holds the renderer's textures, and the renderer draws into
// the surface.
SdlOffscreen::~SdlOffscreen() {
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool SdlOffscreen::Fit() {
    // A screen of 0 by 0 still gets a surface of 1 by 1.
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    if (surface_ && surface_->w == w && surface_->h == h) return true;
    // A new size starts afresh: the backend's textures belong to the renderer.
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return false;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return false;
    backend_ = std::make_unique<SdlRenderBackend>(renderer_, &art_);
    return true;
}

void SdlOffscreen::Draw() {
    if (!Fit()) {
        Log::Error(std::string("render: the off-screen picture cannot follow the screen's size: ") + SDL_GetError());
        return;
    }
    backend_->Draw(builder_.Build());
}

bool SdlOffscreen::ReadPixels(render::Pixels& out) { return backend_ && backend_->ReadPixels(out); }

bool SdlOffscreen::Screenshot(const std::string& path) {
    Draw();
    render::Pixels px;
    return ReadPixels(px) && render::WritePng(path, px);
}

}  // namespace engine::sdl
