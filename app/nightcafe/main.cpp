// The game's executable: parses the command line, registers the scenes and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/nightcafe/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/narrative/ContentCheck.h"

namespace {

void PrintHelp() {
    std::printf(
        "nightcafe %s - a narrative game in a cafe that opens at night\n"
        "\n"
        "usage: nightcafe [options]\n"
        "  --help            show this help and exit\n"
        "  --version         print the version and exit\n"
        "  --headless        run without a window\n"
        "  --window          open a window (fails when none can open); without either, a window\n"
        "                    opens when a display is there\n"
        "  --screenshot FILE save the window's frame as a PNG shortly after the title shows, then quit\n"
        "  --frames N        stop after N frames (headless default: until the game quits)\n"
        "  --data-dir DIR    keep settings and profiles in DIR\n"
        "  --verbose         print info lines of the log\n"
        "  --check-content   load every flowchart and term table, print each problem and exit\n",
        NIGHTCAFE_VERSION);
}

bool ParseCount(std::string_view text, long& out) {
    char* end = nullptr;
    std::string s(text);
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    enum class Backend { Choose, Headless, Window } backend = Backend::Choose;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--version") {
            std::printf("nightcafe %s\n", NIGHTCAFE_VERSION);
            return 0;
        } else if (arg == "--check-content") {
            return engine::narrative::RunContentCheck();
        } else if (arg == "--headless") {
            backend = Backend::Headless;
        } else if (arg == "--window") {
            backend = Backend::Window;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--verbose") {
            engine::Log::SetVerbose(true);
        } else if (arg == "--frames" && i + 1 < argc) {
            if (!ParseCount(argv[++i], frames)) {
                std::fprintf(stderr, "nightcafe: --frames needs a whole number, got '%s'\n", argv[i]);
                return 2;
            }
        } else if (arg == "--data-dir" && i + 1 < argc) {
            engine::Application::SetPersistentDataPath(argv[++i]);
        } else {
            std::fprintf(stderr, "nightcafe: unknown option '%s' (try --help)\n", argv[i]);
            return 2;
        }
    }

    std::unique_ptr<engine::sdl::SdlWindow> window;
    if (backend == Backend::Window || (backend == Backend::Choose && engine::sdl::DisplayAvailable())) {
        std::string why;
        window = engine::sdl::SdlWindow::Open(why);
        if (!window && backend == Backend::Window) {
            std::fprintf(stderr, "nightcafe: --window: no window could open (%s)\n", why.c_str());
            return 1;
        }
        if (!window) std::printf("no window could open (%s); running headless\n", why.c_str());
    } else if (backend == Backend::Choose) {
        std::printf("no display; running headless\n");
    }
    engine::sdl::SdlAudio audio;
    if (window) audio.Open();
    if (!screenshot.empty() && !window) {
        std::fprintf(stderr, "nightcafe: --screenshot needs a window\n");
        return 2;
    }

    nightcafe::RegisterScenes();
    engine::SceneManager::LoadScene(nightcafe::FirstScene());
    const std::string settingsPath = nightcafe::SettingsFilePath();
    const auto settingsBefore = nightcafe::FileStamp(settingsPath);
    std::printf("data folder: %s\n", engine::Application::persistentDataPath().c_str());
    std::string shownScene;
    // The screenshot waits two seconds after the title loads: the loading overlay has faded by then.
    constexpr long kShotDelay = 120;
    long titleFrame = -1;

    // Fixed step of a 60 Hz display; real time follows the same step when headless.
    const float step = 1.0f / 60.0f;
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (window) window->BeginFrame();
        engine::Engine::Tick(step);
        audio.Sync();
        if (std::string scene = engine::SceneManager::ActiveSceneName(); scene != shownScene) {
            shownScene = scene;
            std::printf("frame %ld: scene %s\n", frame + 1, scene.c_str());
            if (scene == nightcafe::TitleScene()) titleFrame = frame;
        }
        const bool last = engine::Application::IsQuitRequested() || (frames >= 0 && frame + 1 >= frames);
        const bool shoot = !screenshot.empty() && (last || (titleFrame >= 0 && frame - titleFrame >= kShotDelay));
        if (window) {
            window->EndFrame(shoot ? screenshot : "");
            if (shoot) {
                std::printf("screenshot: %s\n", screenshot.c_str());
                break;
            }
            window->Pace();
        }
        if (engine::Application::IsQuitRequested()) break;
        if (!window && frames < 0 && frame > 60L * 60L * 10L) {
            engine::Log::Warning("nightcafe: headless run stopped after ten minutes of game time");
            break;
        }
    }
    if (nightcafe::FileStamp(settingsPath) != settingsBefore)
        std::printf("settings written: %s\n%s\n", settingsPath.c_str(), nightcafe::ReadText(settingsPath).c_str());
    else
        std::printf("settings kept: %s\n", settingsPath.c_str());
    engine::Engine::Reset();
    audio.Close();
    window.reset();
    return 0;
}
