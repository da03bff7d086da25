// The exhibition build's settings file (exposetting.ini) on hostile text, read from the assets
// folder as at start-up: whatever it holds, the mode is one of the two, the idle and notice
// times are in their ranges.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QL_ExpoBuildManager* manager = [] {
        const std::string folder = nc::fuzz::ScratchFolder() + "/assets";
        engine::platform::CreateDirectories(folder);
        engine::Application::SetStreamingAssetsPath(folder);
        return engine::GameObject::Create("ExpoBuildManager")->AddComponent<QL_ExpoBuildManager>();
    }();
    const std::string path = engine::Application::streamingAssetsPath() + "/" + manager->expoIniFileName + ".ini";
    if (!engine::platform::WriteAllTextAtomic(path, std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    manager->LoadSettingFromIniFile();
    const bool modeOk = manager->buildModeType == QL_ExpoBuildManager::BuildMode::Expo ||
                        manager->buildModeType == QL_ExpoBuildManager::BuildMode::Demo;
    if (!modeOk || !(manager->idleTime >= 1 && manager->idleTime <= 86400) ||
        !(manager->notifTime >= 1 && manager->notifTime <= 600))
        __builtin_trap();
    return 0;
}
