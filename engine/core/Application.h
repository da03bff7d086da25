#pragma once
// Process-level services: quitting, version, frame-rate settings, data folders, screen.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer };

class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
    static std::string version();
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }

    // True without a window (tests, --headless): nothing is seen, so nothing waits for a player.
    static bool isBatchMode();
    static void SetBatchMode(bool on);

    static int targetFrameRate;
    static int vSyncCount;  // kept here: there is no separate quality-settings object

    // The player's files: $NIGHTCAFE_DATA_DIR, else $XDG_DATA_HOME/nightcafe, else
    // ~/.local/share/nightcafe; --data-dir sets it through SetPersistentDataPath.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Authored files shipped with the game (the repo's assets/ folder unless overridden).
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // Headless there is no browser: the address is recorded and logged.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
    static void ResetForTests();
};

struct Resolution {
    int width = 0, height = 0, refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    static void SetFullScreen(bool on);
    static const std::vector<Resolution>& resolutions();
    static void SetResolutions(std::vector<Resolution> list);  // headless configuration
    static void SetResolution(int w, int h, bool fullscreen);
    static Rect safeArea();
};

}  // namespace engine
