#pragma once
#include <string>

namespace nightcafe {
// Registers every authored scene with the scene manager.
void RegisterScenes();
// The scene the game boots in.
std::string FirstScene();
// The title screen's scene.
std::string TitleScene();
// Where the settings file lives, a stamp that changes when it is written, and its text.
std::string SettingsFilePath();
std::string FileStamp(const std::string& path);
std::string ReadText(const std::string& path);
}  // namespace nightcafe
