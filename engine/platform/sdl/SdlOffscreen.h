#pragma once
// Frames drawn without a display: the frame builder's list through the SDL backend onto an SDL
// software renderer over a picture in memory, the screen's size. A headless run takes its
// screenshots this way, and tests look at the pixels a player would see.
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderBackend.h"

namespace engine::sdl {

class SdlRenderBackend;

class SdlOffscreen {
public:
    // Null, with the reason in `error`, when no software renderer can be made. Art is read
    // from `artFolder` (empty: the streaming assets' art folder).
    static std::unique_ptr<SdlOffscreen> Open(std::string& error, const std::string& artFolder = "");
    ~SdlOffscreen();

    // Builds the loaded scenes' frame at the current screen size and draws it.
    void Draw();
    bool ReadPixels(render::Pixels& out);
    // Draws the frame and writes it as a PNG; false with an error line on failure.
    bool Screenshot(const std::string& path);

private:
    SdlOffscreen() = default;
    bool Fit();  // the picture follows the screen's size

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    render::FileArtLibrary art_;
    render::FrameBuilder builder_{&art_};
    std::unique_ptr<SdlRenderBackend> backend_;
};

}  // namespace engine::sdl
