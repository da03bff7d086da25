#pragma once
// The game's window: an SDL window and renderer that draw the frame builder's list, pass window
// events to the input layer, follow the screen settings (size, full screen, vsync) and the cursor
// calls, and pace the frame loop with a real clock. Closing the window quits the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Cursor.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderBackend.h"

namespace engine::sdl {

class SdlInput;

// Whether a display is there to open a window on: DISPLAY or WAYLAND_DISPLAY set, and no
// SDL video driver chosen that shows nothing.
bool DisplayAvailable();

class SdlWindow {
public:
    // Null, with the reason in `error`, when SDL cannot open a window.
    static std::unique_ptr<SdlWindow> Open(std::string& error);
    ~SdlWindow();

    // Window events into the game; the settings and cursor onto the window. Once a frame,
    // before the engine's tick.
    void BeginFrame();
    // Builds and draws the frame; with a path, also writes it there as a PNG (false when that
    // could not be written).
    bool EndFrame(const std::string& screenshotPath = "");
    // Waits until the next frame is due at the target rate (vsync usually did already).
    void Pace();

    SDL_Window* window() const { return window_; }
    render::RenderBackend& backend() { return *backend_; }
    // How the window draws, for the log: "software" (on the processor, only what changed) or
    // SDL's renderer by name, with the reason it was chosen.
    const std::string& drawingWith() const { return drawingWith_; }
    render::FrameBuilder& builder() { return builder_; }
    // The window's devices (the input layer's backend since Open).
    const std::shared_ptr<SdlInput>& input() const { return input_; }

private:
    SdlWindow() = default;
    void FollowSettings();
    void FollowCursor();
    void ReadWindowMode();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    render::FileArtLibrary art_;
    render::FrameBuilder builder_{&art_};
    std::unique_ptr<render::RenderBackend> backend_;
    std::string drawingWith_;
    std::shared_ptr<SdlInput> input_;
    // What the window was last set to, to tell a settings change from the window's own.
    int width_ = 0, height_ = 0;
    bool fullScreen_ = false;
    int vsync_ = -1;
    // Cursor state last applied.
    const void* cursorTexture_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    bool cursorVisible_ = true;
    CursorLockMode lock_ = CursorLockMode::None;
    uint64_t nextFrame_ = 0;
    // The scene loads seen so far, and the art keys of the last one.
    unsigned loadsSeen_ = 0;
    std::vector<std::string> artKeys_;
};

}  // namespace engine::sdl
