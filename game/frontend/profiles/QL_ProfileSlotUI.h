#pragma once
// A single-face profile card: hover lifts it, an empty slot opens name entry, a stored one loads
// at once when chosen and carries its own delete button. The profile panel itself builds flip
// cards (QL_ProfileSlotFlipUI); this card suits a screen with no room for a second face.
#include <functional>

#include "game/frontend/profiles/QL_ProfileCard.h"

class QL_ProfileSlotUI : public QL_ProfileCard {
public:
    engine::GameObject* contentPanel = nullptr;
    engine::ui::Image* hoverImage = nullptr;

    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;

    void InitCreateNewProfile(int slot);
    void InitProfileData(const QL_ProfileData& profile, std::function<void()> deleteAction);
    // Choosing a stored card: its slot becomes the active profile (an unreadable slot asks first).
    void LoadProfile();

private:
    void MoveContent(float y);
};
