/*
 * Offers the exhibition language list to start-up through a hook, and gives none unless a live
 * manager has both of its flags set.
 */
#include "game/frontend/QL_ExpoBuildManager.h"

#include "game/core/boot/QL_FrontEndHooks.h"

namespace {
// Start-up asks for the offered languages through core's hook.
[[maybe_unused]] const bool exhibitionHooked = [] {
    QL_FrontEndHooks::Get().exhibitionLanguages = []() -> std::optional<std::vector<std::string>> {
        auto* expo = QL_ExpoBuildManager::Instance();
        if (expo && expo->ActiveExpoBuildManager && expo->LoadSettingFromFile) return expo->languageListFromIniFile;
        return std::nullopt;
    };
    return true;
}();
}  // namespace

void QL_ExpoBuildManager::Awake() {
    if (!RegisterSingleton()) return;
    // Only the registered instance gets here, and it stays only with editorFlag set.
    if (!editorFlag) engine::DestroyImmediate(gameObject());
}
