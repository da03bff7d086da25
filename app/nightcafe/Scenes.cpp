/*
 * Offers the app scene names, the settings path and small file helpers as plain functions over the
 * game's registry and save manager.
 */
#include "app/nightcafe/Scenes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "scenes/Scenes.h"

namespace nightcafe {
void RegisterScenes() { scenes::RegisterAll(); }
std::string FirstScene() { return scenes::FirstScene(); }
std::string TitleScene() { return QL_Static::SCENE_MAIN_MENU; }

std::string SettingsFilePath() {
    return QL_SaveLoadManager::FOLDER_PATH() + QL_SaveLoadManager::SETTING_DATA_FILENAME;
}

std::string FileStamp(const std::string& path) {
    std::error_code ec;
    auto t = std::filesystem::last_write_time(path, ec);
    // A file that is missing or cannot be queried has an empty stamp.
    if (ec) return "";
    // The size stands beside the write time, so a rewrite too quick for the clock still shows when
    // the length differs.
    return std::to_string(t.time_since_epoch().count()) + ":" +
           std::to_string(std::filesystem::file_size(path, ec));
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace nightcafe
