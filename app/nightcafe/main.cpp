// The game's executable: parses the command line, registers the scenes and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/nightcafe/Options.h"
#include "app/nightcafe/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/narrative/ContentCheck.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {

void PrintHelp() {
    std::printf(
        "nightcafe %s - a narrative game in a cafe that opens at night\n"
        "\n"
        "usage: nightcafe [options]\n"
        "  --help            show this help and exit\n"
        "  --version         print the version and exit\n"
        "  --headless        run without a window (the only mode this build has)\n"
        "  --frames N        stop after N frames, 0 to 2147483647 (headless default: until the game quits)\n"
        "  --data-dir DIR    keep settings and profiles in DIR\n"
        "  --verbose         print info lines of the log\n"
        "  --check-content [DIR]  check the flowcharts, term tables and data files of DIR (default: the\n"
        "                    assets folder), print each problem with its file and line, and exit\n"
        "  NIGHTCAFE_ASSETS_DIR (environment) the assets folder every reader uses (default: %s)\n",
        NIGHTCAFE_VERSION, NIGHTCAFE_ASSETS_DIR);
}

}  // namespace

int main(int argc, char** argv) {
    const nightcafe::Options options = nightcafe::ParseOptions(argc, argv);
    switch (options.action) {
        case nightcafe::Options::Action::Help: PrintHelp(); return 0;
        case nightcafe::Options::Action::Version: std::printf("nightcafe %s\n", NIGHTCAFE_VERSION); return 0;
        case nightcafe::Options::Action::CheckContent: return engine::narrative::RunContentCheck(options.contentDir);
        case nightcafe::Options::Action::Error:
            std::fprintf(stderr, "nightcafe: %s (try --help)\n", options.error.c_str());
            return 2;
        case nightcafe::Options::Action::Run: break;
    }
    if (options.verbose) engine::Log::SetVerbose(true);
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    const long frames = options.frames;

    nightcafe::RegisterScenes();
    engine::SceneManager::LoadScene(nightcafe::FirstScene());
    const std::string settingsPath = nightcafe::SettingsFilePath();
    const auto settingsBefore = nightcafe::FileStamp(settingsPath);
    std::printf("data folder: %s\n", engine::Application::persistentDataPath().c_str());
    std::string shownScene;

    // Fixed step of a 60 Hz display; real time follows the same step when headless.
    const float step = 1.0f / 60.0f;
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        engine::Engine::Tick(step);
        if (std::string scene = engine::SceneManager::ActiveSceneName(); scene != shownScene) {
            shownScene = scene;
            std::printf("frame %ld: scene %s\n", frame + 1, scene.c_str());
        }
        if (engine::Application::IsQuitRequested()) break;
        if (frames < 0 && frame > 60L * 60L * 10L) {
            engine::Log::Warning("nightcafe: headless run stopped after ten minutes of game time");
            break;
        }
    }
    // A quit ends the run: the profile written in the last frame reaches its file.
    QL_SaveLoadManager::FlushPendingProfileWrite();
    if (nightcafe::FileStamp(settingsPath) != settingsBefore)
        std::printf("settings written: %s\n%s\n", settingsPath.c_str(), nightcafe::ReadText(settingsPath).c_str());
    else
        std::printf("settings kept: %s\n", settingsPath.c_str());
    engine::Engine::Reset();
    return 0;
}
