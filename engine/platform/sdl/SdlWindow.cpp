#include "engine/platform/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sprite.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlRenderBackend.h"
#include "engine/platform/sdl/SdlSoftwareBackend.h"
#include "engine/platform/sdl/SdlText.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/video/VideoPlayer.h"

namespace engine::sdl {
namespace {

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The display's modes, one per size, smallest first; the list kept so far when SDL has none.
void ReadResolutions() {
    std::vector<Resolution> modes;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0 || m.w <= 0 || m.h <= 0) continue;
        auto same = std::find_if(modes.begin(), modes.end(), [&](const Resolution& r) { return r.width == m.w && r.height == m.h; });
        if (same == modes.end()) modes.push_back({m.w, m.h, m.refresh_rate > 0 ? m.refresh_rate : 60});
        else same->refreshRate = std::max(same->refreshRate, m.refresh_rate);
    }
    std::sort(modes.begin(), modes.end(),
              [](const Resolution& a, const Resolution& b) { return a.width * a.height < b.width * b.height; });
    // A display that reports one mode or none (virtual screens) gets the usual sizes that fit.
    if (modes.size() < 2) {
        SDL_DisplayMode desk{};
        bool known = SDL_GetDesktopDisplayMode(0, &desk) == 0 && desk.w > 0;
        std::vector<Resolution> fallback;
        for (const Resolution& r : Screen::resolutions())
            if (!known || (r.width <= desk.w && r.height <= desk.h)) fallback.push_back(r);
        for (const Resolution& m : modes)
            if (std::find(fallback.begin(), fallback.end(), m) == fallback.end()) fallback.push_back(m);
        if (fallback.empty()) fallback.push_back({1280, 720, 60});
        modes = std::move(fallback);
    }
    Screen::SetResolutions(std::move(modes));
}

// The OpenGL driver's name ("llvmpipe (LLVM 15.0.6, 256 bits)", a vendor's GPU...), read from a
// small hidden window of its own; empty when OpenGL does not start.
std::string OpenGlRenderer() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext gl = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int kGlRenderer = 0x1F01;
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* s = get(kGlRenderer)) name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(gl);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// Drivers that rasterise on the processor themselves: drawing only what changed, on one thread,
// costs a fraction of what they spend on a whole frame over several cores.
bool SoftwareGl(const std::string& name) {
    std::string l = name;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe"})
        if (l.find(soft) != std::string::npos) return true;
    return false;
}

}  // namespace

bool DisplayAvailable() {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return !(driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0));
}

std::unique_ptr<SdlWindow> SdlWindow::Open(std::string& error) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    ReadResolutions();
    SDL_DisplayMode desk{};
    int width = Screen::width(), height = Screen::height();
    if (SDL_GetDesktopDisplayMode(0, &desk) == 0 && desk.w > 0) {
        width = std::min(width, desk.w);
        height = std::min(height, desk.h);
    }
    w->window_ = SDL_CreateWindow("nightcafe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->vsync_ = Application::vSyncCount > 0 ? 1 : 0;
    // NIGHTCAFE_RENDERER picks the way by hand: "software", or an SDL renderer by name
    // ("opengl", "opengles2", "software-sdl" for SDL's own software renderer).
    const char* asked = std::getenv("NIGHTCAFE_RENDERER");
    std::string want = asked ? asked : "";
    if (want.empty()) {
        // Measured at 1920x1080 under a virtual X display over the story's first day: with the
        // OpenGL driver there (llvmpipe) frames took 6.6 ms over three cores and an idle title
        // kept the cores busy; SDL's own software renderer needs 23 ms for a busy full frame
        // (render_bench); drawing only what changed costs a few milliseconds of one thread in
        // the busiest frames and an idle title a few hundredths of a core.
        const std::string gl = OpenGlRenderer();
        if (gl.empty() || SoftwareGl(gl)) {
            want = "software";
            w->drawingWith_ = gl.empty() ? "software (no OpenGL driver)" : "software (the OpenGL driver, " + gl +
                                                                              ", rasterises on the processor)";
        } else {
            w->drawingWith_ = "the GPU (" + gl + ")";
        }
    } else {
        w->drawingWith_ = want + " (NIGHTCAFE_RENDERER)";
    }
    if (want == "software") {
        // The window's own pixels, sent as they are: SDL would otherwise draw them through an
        // OpenGL texture, which is the very driver work this way avoids.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->backend_ = std::make_unique<SdlSoftwareBackend>(w->window_, &w->art_);
    } else {
        if (want == "software-sdl") SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        else if (!want.empty() && want != "gpu") SDL_SetHint(SDL_HINT_RENDER_DRIVER, want.c_str());
        Uint32 flags = (want == "software-sdl" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) |
                       (w->vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0);
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags);
        if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!w->renderer_) {
            error = SDL_GetError();
            return nullptr;
        }
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(w->renderer_, &info) == 0 && info.name) w->drawingWith_ += ", SDL renderer " + std::string(info.name);
        w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_, &w->art_);
    }
    w->input_ = std::make_shared<SdlInput>();
    Input::SetBackend(w->input_);
    w->input_->OpenAttachedPads();
    SDL_StartTextInput();
    SDL_ShowCursor(SDL_ENABLE);  // the state FollowCursor starts from
    InstallFontMetrics();
    VideoPlayer::SetDecoderFactory([] { return std::make_unique<FfmpegVideo>(); });
    Application::SetBatchMode(false);
    Engine::SetRealClock([] { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); });
    w->ReadWindowMode();
    return w;
}

SdlWindow::~SdlWindow() {
    if (cursor_) SDL_FreeCursor(cursor_);
    backend_.reset();
    ui::SetTextMetrics(nullptr);
    VideoPlayer::SetDecoderFactory(nullptr);
    SdlText::Get().Shutdown();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    Application::SetBatchMode(true);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void SdlWindow::ReadWindowMode() {
    SDL_GetWindowSize(window_, &width_, &height_);
    fullScreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    Screen::SetResolution(width_, height_, fullScreen_);
}

void SdlWindow::BeginFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            Application::Quit();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            ReadWindowMode();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // Uncovered: what was on screen is gone, the whole frame is sent again.
            backend_->Invalidate();
        } else {
            input_->Handle(e);
        }
    }
    FollowSettings();
    FollowCursor();
    input_->ApplyRumble();
    SdlText::Get().SetLanguage(Localization::CurrentLanguage());
}

void SdlWindow::FollowSettings() {
    const int w = Screen::width(), h = Screen::height();
    const bool full = Screen::fullScreen();
    if (full != fullScreen_ || ((w != width_ || h != height_) && !full)) {
        if (full) {
            // Full screen at the chosen size when the display has that mode, else at the desktop's.
            SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, w, h, 60, nullptr}, got{};
            if (SDL_GetClosestDisplayMode(0, &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
            if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0)
                Log::Warning(std::string("window: full screen failed: ") + SDL_GetError());
        } else {
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, w, h);
        }
        // The toggle reads what the window really became.
        ReadWindowMode();
    } else if (full && (w != width_ || h != height_)) {
        ReadWindowMode();
    }
    int vsync = Application::vSyncCount > 0 ? 1 : 0;
    if (vsync != vsync_ && renderer_) {
        SDL_RenderSetVSync(renderer_, vsync);
        vsync_ = vsync;
    }
}

void SdlWindow::FollowCursor() {
    auto tex = Cursor::texture();
    if (tex.get() != cursorTexture_) {
        cursorTexture_ = tex.get();
        SDL_Cursor* next = nullptr;
        if (tex && art_.Has(tex->name))
            if (SDL_Surface* s = IMG_Load(art_.PathOf(tex->name).c_str())) {
                Vector2 hot = Cursor::hotspot();
                next = SDL_CreateColorCursor(s, static_cast<int>(hot.x), static_cast<int>(hot.y));
                SDL_FreeSurface(s);
            }
        SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
        if (cursor_) SDL_FreeCursor(cursor_);
        cursor_ = next;
    }
    if (Cursor::visible() != cursorVisible_) {
        cursorVisible_ = Cursor::visible();
        SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
    }
    if (Cursor::lockState() != lock_) {
        lock_ = Cursor::lockState();
        SDL_SetRelativeMouseMode(lock_ == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_, lock_ == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
}

bool SdlWindow::EndFrame(const std::string& screenshotPath) {
    if (!screenshotPath.empty()) backend_->Invalidate();
    // A scene just loaded: its pictures are read ahead of being shown.
    if (const unsigned loads = SceneManager::LoadCount(); loads != loadsSeen_) {
        loadsSeen_ = loads;
        builder_.ArtKeys(artKeys_);
        backend_->Preload(artKeys_);
    }
    backend_->Draw(builder_.Build());
    bool written = true;
    if (!screenshotPath.empty()) {
        render::Pixels px;
        written = backend_->ReadPixels(px) && render::WritePng(screenshotPath, px);
        if (written) Log::Info("screenshot written: " + screenshotPath);
    }
    backend_->Present();
    return written;
}

void SdlWindow::Pace() {
    const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / static_cast<uint64_t>(rate);
    uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrame_ == 0 || now > nextFrame_ + period * 4) nextFrame_ = now;  // a long stall resets the beat
    nextFrame_ += period;
    if (nextFrame_ > now) SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / freq));
}

}  // namespace engine::sdl
