/*
 * Declares the state through which the profile panel drives a two-faced card. The panel fills a
 * card with InitCreateNewProfile or InitProfileData, then reads isOpen and isAnimating to decide
 * whether a pad press may reach it and whether it must be turned back. A second class holds the
 * three graphics a title button tints, together with the colours to put back afterwards.
 */
#pragma once
// One profile card of profile selection: an info face and an options face (load, delete).
#include <functional>
#include <memory>

#include "engine/ui/UI.h"
#include "game/core/ui/QL_Button.h"
#include "game/frontend/profiles/QL_ProfileCard.h"

class QL_ProfileSlotFlipUI : public QL_ProfileCard {
public:
    engine::GameObject* infoContentPanel = nullptr;
    engine::ui::Image* hoverInfoImage = nullptr;
    QL_Button* loadProfileButton = nullptr;
    engine::GameObject* optionsContentPanel = nullptr;
    engine::ui::Image* hoverOptionsInfoImage = nullptr;
    engine::Vector3 normalSizeAnimation{1, 1, 1};
    engine::Vector3 scaleSizeAnimation{1.2f, 1.2f, 1};
    // While this is set, the manager's A, B and X handlers ignore the press, so no click lands in
    // the middle of a flip.
    bool isAnimating = false;
    bool isOpen = false;

    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;

    void InitCreateNewProfile(int slot);
    void InitProfileData(const QL_ProfileData& profile, std::function<void()> deleteAction);
    void OnClikButton();
    void FlipToOptionAnimation(std::function<void()> onComplete);
    // The manager passes nullptr here when it turns other cards back, so an empty onComplete has
    // to be accepted.
    void FlipToInfoAnimation(std::function<void()> onComplete);
    void LoadProfile();
    void SelectInfoButton();
    bool GetStatusOpen() const { return isOpen; }
    bool GetStausAnimating() const { return isAnimating; }

private:
    engine::Routine DoFilpToOptionAnimation(std::function<void()> onComplete);
    engine::Routine DoFilpToInfoAnimation(std::function<void()> onComplete);
    void SetCardButton(bool interactable);
};

// The title's change-profile button: hover tints the badge, the welcome and the not-you texts.
class QL_ChangeProfileButton : public QL_Button {
public:
    engine::ui::Image* badgeImage = nullptr;
    engine::ui::Text* welcomeText = nullptr;
    engine::ui::Text* notYouText = nullptr;
    // Channels run from 0 to 1, so 135 becomes about 0.53; the float divisor matters, as integer
    // division would give 0.
    engine::Color hoverColor{135 / 255.0f, 119 / 255.0f, 119 / 255.0f, 1};
    engine::Color unHoverBadgeColor, unHoverNotYouTextColor, unHoverWelcomeColor;
    bool initUnhoverColor = false;

    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;

private:
    void Record();
};
