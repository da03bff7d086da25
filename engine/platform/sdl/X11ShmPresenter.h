#pragma once
// Sends the software frame to an X11 window from shared memory without waiting for the display
// server to take it. SDL's window surface does the same copy but then waits for the server's
// reply every frame, so a busy or slow server (a virtual display on a loaded machine) stretched
// each frame by its copy of the pixels. Here the frame is handed over and the game goes on; the
// pixels are not drawn into again before the server says it has read them, which by the next
// frame it has.
// The presenter talks to the server over a connection of its own, on the thread that made the
// window, so none of its replies or events reach SDL's queue.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/SoftwareRaster.h"

struct SDL_Window;

namespace engine::sdl {

class X11ShmPresenter {
public:
    // Null (with the reason) when the window is not on X11, the server shares no memory with us
    // (a remote display) or its pixels are not 0x00RRGGBB words.
    static std::unique_ptr<X11ShmPresenter> Open(SDL_Window* window, std::string& why);
    ~X11ShmPresenter();
    X11ShmPresenter(const X11ShmPresenter&) = delete;
    X11ShmPresenter& operator=(const X11ShmPresenter&) = delete;

    // Pixels of width x height to draw the frame into, kept from frame to frame while the size
    // holds; an empty canvas when they could not be made.
    render::Canvas Pixels(int width, int height);
    // Returns once the server has read what the last Send handed it: the pixels may be drawn into.
    void Wait();
    // Hands the server these rectangles of the pixels and returns without waiting.
    void Send(const render::IRect* rects, size_t count);

private:
    struct X;  // the Xlib side, kept out of this header (its macros would reach every includer)
    explicit X11ShmPresenter(std::unique_ptr<X> x);
    void Release();
    std::unique_ptr<X> x_;
};

}  // namespace engine::sdl
