/*
 * Builds a row of flag buttons, one for each entry of the language list, and lets the player try
 * languages before settling on one. Pointing at or selecting a flag changes the language through
 * the localizer, while a click only drops the selection and calls finishLanguageSelect.
 * InstantiateFlags can run again, as it removes the earlier row first, and it ends by selecting a
 * flag.
 */
#include "game/frontend/options/QL_InitLanguageSettingMenu.h"

#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SettingData.h"

namespace {
// Hovering or selecting a flag switches the language at once.
struct FlagHover : engine::Behaviour, engine::ui::IPointerEnterHandler, engine::ui::ISelectHandler {
    // Must be set right after the component is added, because both handlers use it without a null
    // check.
    QL_InitLanguageSettingMenu* menu = nullptr;
    std::string language;
    void OnPointerEnter(const engine::ui::PointerEventData&) override { menu->HoverFlag(language); }
    void OnSelect(const engine::ui::BaseEventData&) override { menu->HoverFlag(language); }
};
}  // namespace

void QL_InitLanguageSettingMenu::InstantiateFlags() {
    engine::GameObject* parent = flagContainer ? flagContainer.get() : gameObject();
    // Buttons already destroyed elsewhere are skipped; both lists are then emptied together, since
    // SelectAnyFlag reads them by the same index.
    for (auto* b : flagButtons)
        if (b && b->IsAlive()) engine::Destroy(b->gameObject());
    flagButtons.clear();
    flagLanguages.clear();
    for (const auto& key : QL_Static::languageList) {
        auto* go = engine::GameObject::Create("Flag" + key, parent);
        go->AddComponent<engine::ui::RectTransform>();
        auto* image = go->AddComponent<engine::ui::Image>();
        auto flag = QL_Static::flagImageList.find(key);
        // A language without a picture still gets a working button, just with no sprite set.
        if (flag != QL_Static::flagImageList.end()) image->sprite = flag->second;
        auto* button = go->AddComponent<engine::ui::Button>();
        button->targetGraphic = image;
        // The click carries no language, as hovering or selecting the flag has already applied it.
        button->onClick.AddListener([this] { ClickFlag(); });
        auto* hover = go->AddComponent<FlagHover>();
        hover->menu = this;
        hover->language = key;
        flagButtons.push_back(button);
        flagLanguages.push_back(key);
    }
    // Flags sit in a row that wraps at both ends; down leads to the button below them.
    const size_t n = flagButtons.size();
    // With three flags, left of flag 0 is (0 + 3 - 1) % 3 = 2 and right of flag 2 is 0. Adding n
    // first keeps the unsigned index from dropping below zero. A single flag leads to itself.
    for (size_t i = 0; i < n; ++i) {
        auto& nav = flagButtons[i]->navigation;
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        nav.selectOnLeft = flagButtons[(i + n - 1) % n];
        nav.selectOnRight = flagButtons[(i + 1) % n];
        nav.selectOnDown = selectLanguageButton;
    }
    // The count is tested because front() on an empty list is undefined.
    if (selectLanguageButton && n > 0) {
        auto& nav = selectLanguageButton->navigation;
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        nav.selectOnUp = nav.selectOnDown = flagButtons.front();
    }
    if (auto* input = QL_ControllerInputManager::Instance())
        input->ChangeStateController(QL_ControllerInputManager::State::INIT_SCREEN);
    SelectAnyFlag();
}

// Prefers the flag of the stored language. With none stored it takes the first flag, and a stored
// language that is not in the list falls through to the first one as well.
void QL_InitLanguageSettingMenu::SelectAnyFlag() {
    std::string current = QL_Static::userSettingsData && QL_Static::userSettingsData->currentLanguage
                              ? *QL_Static::userSettingsData->currentLanguage
                              : std::string();
    for (size_t i = 0; i < flagButtons.size(); ++i)
        if (flagLanguages[i] == current || (current.empty() && i == 0)) {
            flagButtons[i]->Select();
            return;
        }
    if (!flagButtons.empty()) flagButtons.front()->Select();
}

void QL_InitLanguageSettingMenu::HoverFlag(const std::string& language) {
    if (QL_Static::localizer) QL_Static::localizer->ChangeLanguage(language);
}

void QL_InitLanguageSettingMenu::ClickFlag() {
    // The selection is dropped before the callback, so no flag is still selected when whatever
    // follows takes over.
    if (auto* es = engine::ui::EventSystem::current()) es->SetSelectedGameObject(nullptr);
    if (finishLanguageSelect) finishLanguageSelect();
}
