#pragma once
// The first-run language picker: one flag button per offered language.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/boot/QL_LanguagePicker.h"

namespace engine::ui {
class Button;
}

class QL_InitLanguageSettingMenu : public QL_LanguagePicker {
public:
    engine::Ref<engine::GameObject> flagContainer;
    std::vector<engine::ui::Button*> flagButtons;
    std::vector<std::string> flagLanguages;
    engine::ui::Button* selectLanguageButton = nullptr;  // below the flags; its action comes with the scene

    // Creates the flag buttons of QL_Static::languageList, in list order.
    void InstantiateFlags() override;
    // Selects the flag of the current language.
    void SelectAnyFlag();
    // What hovering and clicking a flag do.
    void HoverFlag(const std::string& language);
    void ClickFlag();
};
