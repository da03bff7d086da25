/*
 * Runs a profile card that flips between an info side and an options side by shrinking one panel's
 * width to zero and then growing the other. A click goes through OnClikButton to one of two
 * coroutines, and isAnimating blocks a second flip until the running one ends. isOpen tells which
 * side is up and decides what hovering does. It changes only once a flip has finished, just before
 * the completion callback. The change-profile button at the end swaps its colors on hover.
 */
#include "game/frontend/profiles/QL_ProfileSlotFlipUI.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_ProfileData.h"

namespace tw = engine::tween;

namespace {
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void QL_ProfileSlotFlipUI::SetCardButton(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void QL_ProfileSlotFlipUI::MouseHoverEvent() {
    QL_Button::MouseHoverEvent();
    // The open side only shows its own highlight; the selection, the panel slide and the manager's
    // current slot belong to the closed side.
    if (isOpen) {
        if (hoverOptionsInfoImage) hoverOptionsInfoImage->gameObject()->SetActive(true);
        return;
    }
    if (button) button->Select();  // the hovered card is the one Left, Right and A act from
    if (hoverInfoImage) hoverInfoImage->gameObject()->SetActive(true);
    if (infoContentPanel) {
        // The running slide is killed first, so a quick hover in and out does not leave two tweens
        // pulling the panel to different heights. With an offsetAnimation of 20 the panel goes to
        // y -20, and unhovering brings it back to 0.
        tw::DOKill(infoContentPanel->transform());
        tw::DOLocalMoveY(infoContentPanel->transform(), -offsetAnimation, 0.3f);
    }
    if (auto* m = QL_ProfileUIManager::Instance()) m->SetCurrentSelected(indexButton);
}

void QL_ProfileSlotFlipUI::MouseUnHoverEvent() {
    if (isOpen) {
        if (hoverOptionsInfoImage) hoverOptionsInfoImage->gameObject()->SetActive(false);
        return;
    }
    if (hoverInfoImage) hoverInfoImage->gameObject()->SetActive(false);
    if (infoContentPanel) {
        tw::DOKill(infoContentPanel->transform());
        tw::DOLocalMoveY(infoContentPanel->transform(), 0, 0.3f);
    }
}

void QL_ProfileSlotFlipUI::InitCreateNewProfile(int slot) {
    ShowCreateNew(slot);
    if (deleteProfileButton && deleteProfileButton->button) deleteProfileButton->button->SetInteractable(false);
    // A card still on its options side has to flip back, as the create-new contents are reached
    // from the closed state.
    if (isOpen) FlipToInfoAnimation([this] { SelectInfoButton(); });
}

// Resets the card to its closed side at once, without a flip. ShowStored comes first and sets the
// slot; the click handlers are installed here because it sets none.
void QL_ProfileSlotFlipUI::InitProfileData(const QL_ProfileData& profile, std::function<void()> deleteAction) {
    ShowStored(profile);
    AddButtonOnClick([this] { OnClikButton(); }, true);
    InitDeleteProfileButtonClick(std::move(deleteAction));
    if (loadProfileButton) loadProfileButton->AddButtonOnClick([this] { LoadProfile(); }, true);
    if (infoContentPanel) {
        Show(infoContentPanel, true);
        infoContentPanel->transform().localScale = {1, 1, 1};
    }
    if (optionsContentPanel) {
        Show(optionsContentPanel, false);
        // Zero width lets the first opening grow the panel from nothing; the flip then scales it
        // to normalSizeAnimation.
        optionsContentPanel->transform().localScale = {0, scaleSizeAnimation.y, 1};
    }
    isOpen = false;
    SetCardButton(true);
}

// Toggles the side. Both directions end in SelectInfoButton, so a pad player keeps a selected card
// after the flip.
void QL_ProfileSlotFlipUI::OnClikButton() {
    if (isAnimating) return;
    if (isOpen) FlipToInfoAnimation([this] { SelectInfoButton(); });
    else FlipToOptionAnimation([this] { SelectInfoButton(); });
}

void QL_ProfileSlotFlipUI::FlipToOptionAnimation(std::function<void()> onComplete) {
    if (isAnimating) return;
    if (auto* m = QL_ProfileUIManager::Instance()) {
        // FlipAnotherButton takes no argument, so this card is made the current one before the
        // call.
        m->currentSelected = this;
        m->FlipAnotherButton();
    }
    StartCoroutine(DoFilpToOptionAnimation(std::move(onComplete)));
}

void QL_ProfileSlotFlipUI::FlipToInfoAnimation(std::function<void()> onComplete) {
    if (isAnimating) return;
    StartCoroutine(DoFilpToInfoAnimation(std::move(onComplete)));
}

// Closes the info side, then opens the options side, each over 0.3, so a full flip takes about
// 0.6. Each loop yields one frame at a time until its tween ends. The callback is held by the
// coroutine and may be empty.
engine::Routine QL_ProfileSlotFlipUI::DoFilpToOptionAnimation(std::function<void()> onComplete) {
    isAnimating = true;
    // The card button stays off for the whole flip, which also costs it the UI selection that
    // SelectInfoButton later restores.
    SetCardButton(false);
    if (infoContentPanel) {
        auto awaited = tw::DOScaleX(infoContentPanel->transform(), 0, 0.3f);
        while (awaited.IsActive()) co_await engine::NextFrame{};
    }
    if (infoContentPanel) {
        Show(infoContentPanel, false);
        infoContentPanel->transform().localScale = {0, 1, 1};
    }
    if (optionsContentPanel) {
        Show(optionsContentPanel, true);
        {
        auto awaited = tw::DOScale(optionsContentPanel->transform(), normalSizeAnimation, 0.3f);
        while (awaited.IsActive()) co_await engine::NextFrame{};
    }
    }
    // The state is settled before onComplete runs: SelectInfoButton needs the button interactable
    // to select it, and MouseHoverEvent reads isOpen to pick the highlight.
    isAnimating = false;
    isOpen = true;
    SetCardButton(true);
    if (deleteProfileButton && deleteProfileButton->button) deleteProfileButton->button->SetInteractable(true);
    if (loadProfileButton && loadProfileButton->button) loadProfileButton->button->SetInteractable(true);
    if (onComplete) onComplete();
}

// The reverse flip. Delete and load are switched off before the first wait, so neither can be
// pressed while their panel shrinks.
engine::Routine QL_ProfileSlotFlipUI::DoFilpToInfoAnimation(std::function<void()> onComplete) {
    if (deleteProfileButton && deleteProfileButton->button) deleteProfileButton->button->SetInteractable(false);
    if (loadProfileButton && loadProfileButton->button) loadProfileButton->button->SetInteractable(false);
    isAnimating = true;
    SetCardButton(false);
    if (optionsContentPanel) {
        auto awaited = tw::DOScaleX(optionsContentPanel->transform(), 0, 0.3f);
        while (awaited.IsActive()) co_await engine::NextFrame{};
    }
    if (optionsContentPanel) {
        Show(optionsContentPanel, false);
        optionsContentPanel->transform().localScale = {0, 1, 1};
    }
    if (infoContentPanel) {
        Show(infoContentPanel, true);
        {
        auto awaited = tw::DOScale(infoContentPanel->transform(), engine::Vector3{1, 1, 1}, 0.3f);
        while (awaited.IsActive()) co_await engine::NextFrame{};
    }
    }
    isAnimating = false;
    // Until here isOpen is still true, so hovering during the flip is handled as for the options
    // side.
    isOpen = false;
    SetCardButton(true);
    if (onComplete) onComplete();
}

void QL_ProfileSlotFlipUI::LoadProfile() {
    // Unhovering comes before the load, so the highlight is already gone when the manager takes
    // over.
    MouseUnHoverEvent();
    if (auto* m = QL_ProfileUIManager::Instance()) m->LoadSlot(this);
}

void QL_ProfileSlotFlipUI::SelectInfoButton() {
    // Without an active pad nothing is selected, and the highlight is left to the pointer's own
    // hover events.
    if (!QL_PadActive()) return;
    // The flip made the card's button non-interactive and the UI dropped the selection with it:
    // the card is the selection again, open or closed, or the pad would have nothing to move from.
    if (button) button->Select();
    MouseHoverEvent();
}

// Stores the resting colors once, on the first hover or unhover. Later calls return early, since
// the parts may by then show hoverColor, which would be kept as the resting color.
void QL_ChangeProfileButton::Record() {
    if (initUnhoverColor) return;
    if (welcomeText) unHoverWelcomeColor = welcomeText->color;
    if (badgeImage) unHoverBadgeColor = badgeImage->color;
    if (notYouText) unHoverNotYouTextColor = notYouText->color;
    initUnhoverColor = true;
}

void QL_ChangeProfileButton::MouseHoverEvent() {
    Record();
    QL_Button::MouseHoverEvent();
    if (badgeImage) badgeImage->color = hoverColor;
    if (welcomeText) welcomeText->color = hoverColor;
    if (notYouText) notYouText->color = hoverColor;
}

void QL_ChangeProfileButton::MouseUnHoverEvent() {
    // An unhover can arrive before any hover; recording first makes the lines below write back the
    // colors the parts already have.
    Record();
    if (badgeImage) badgeImage->color = unHoverBadgeColor;
    if (welcomeText) welcomeText->color = unHoverWelcomeColor;
    if (notYouText) notYouText->color = unHoverNotYouTextColor;
}
