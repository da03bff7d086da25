/*
 * Makes the tool buttons exclusive: a click on one replays the state of every button in
 * toolsButton.
 */
#include "game/cafe/latteart/ToogleLatteArtToolsManager.h"

#include "engine/skeletal/Animator.h"

// Each call adds another listener per button, so one call is enough.
void ToogleLatteArtToolsManager::InitToogleButton() {
    for (engine::ui::Button* b : toolsButton)
        if (b) b->onClick.AddListener([this, b] { SetActiveButton(b); });
}

// A null or unlisted selection leaves no button highlighted.
void ToogleLatteArtToolsManager::SetActiveButton(engine::ui::Button* selected) {
    for (engine::ui::Button* b : toolsButton)
        if (b) PlayButtonState(b, b == selected ? "Highlighted" : "Normal");
}

void ToogleLatteArtToolsManager::PlayButtonState(engine::ui::Button* button, std::string_view state) {
    if (!button) return;
    if (auto* animator = button->GetComponent<engine::Animator>()) animator->Play(state);
}
