/*
 * Fills the load pop-up with an info text and one picture per character. The row of images grows
 * by copying its first image and is never shortened, so later calls reuse the copies.
 */
#include "game/frontend/calendar/QL_PopUpLoadUI.h"

void QL_PopUpLoadUI::SetLoadContent(const std::string& text,
                                    const std::vector<std::shared_ptr<engine::Sprite>>& characters) {
    if (infoText) infoText->text = text;
    SetCharacterAppearingImage(characters);
}

void QL_PopUpLoadUI::SetCharacterAppearingImage(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    auto& row = characterAppearingImage;
    if (row.size() < sprites.size()) {
        // The first image is the pattern for copies; without it the row stays as it is. No sprites
        // and an empty row never get here.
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
            // The copy has no sprite yet; the loop below assigns it.
            row.push_back(copy);
        }
    }
    for (size_t i = 0; i < row.size(); ++i) {
        if (!row[i]) continue;
        // Five sprites on a row of three add two copies; a later call with two sprites hides the
        // last three images.
        bool used = i < sprites.size();
        if (used) row[i]->sprite = sprites[i];
        row[i]->gameObject()->SetActive(used);
    }
}
