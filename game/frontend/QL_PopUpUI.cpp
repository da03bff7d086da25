/*
 * Fills a pop-up's text, wires its yes and no buttons, and sizes the load pop-up's character row
 * to a save. Both buttons share Bind, which closes the pop-up before running the caller's action.
 */
#include "game/frontend/QL_PopUpUI.h"

#include "game/core/localization/QL_Localizer.h"

void QL_PopUpUI::SetPopUpTitleText(const std::string& text) {
    if (popUpText) popUpText->text = text;
}

void QL_PopUpUI::SetTextTerm(const std::string& term) { SetPopUpTitleText(QL_Localizer::TermText(term)); }

void QL_PopUpUI::Bind(engine::ui::Button* button, std::function<void()> action) {
    if (!button) {
        engine::Log::Error("Pop-up \"" + gameObject()->name + "\" is missing a button");
        return;
    }
    button->onClick.RemoveAllListeners();
    // The listener holds a Ref and tests it, since the pop-up may be destroyed before the click.
    engine::Ref<QL_PopUpUI> self(this);
    button->onClick.AddListener([self, action = std::move(action)] {
        engine::ui::ClearSelection();
        // Hiding comes before the action, so an action that shows this pop-up again leaves it
        // visible.
        if (auto* s = self.get()) s->gameObject()->SetActive(false);
        if (action) action();
    });
}

void QL_PopUpUI::SetYesButtonEvent(std::function<void()> action) { Bind(yesButton, std::move(action)); }
void QL_PopUpUI::SetNoButtonEvent(std::function<void()> action) { Bind(noButton, std::move(action)); }

void QL_PopUpLoadUI::SetCharacterAppearingImage(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    auto& row = characterAppearingImage;
    if (row.size() < sprites.size()) {
        // Copies take their look from the first image, so none can be made without it.
        if (row.empty() || !row[0]) {
            engine::Log::Error("Pop-up \"" + gameObject()->name + "\" has no character image to copy");
            return;
        }
        engine::GameObject* parent = characterAppearingContainer ? characterAppearingContainer : row[0]->gameObject()->Parent();
        // Every character of the save shows, the new copies included.
        while (row.size() < sprites.size()) {
            engine::ui::Image* first = row[0];
            auto* go = engine::ui::CreateUIObject(first->gameObject()->name, parent, first->rectTransform()->sizeDelta);
            auto* copy = go->AddComponent<engine::ui::Image>();
            copy->color = first->color;
            copy->preserveAspect = first->preserveAspect;
            row.push_back(copy);
        }
    }
    // The row never shrinks: after 5 sprites, a save with 2 reuses the first two images and hides
    // the other three.
    for (size_t i = 0; i < row.size(); ++i) {
        if (!row[i]) continue;
        bool used = i < sprites.size();
        if (used) row[i]->sprite = sprites[i];
        row[i]->gameObject()->SetActive(used);
    }
}
