/*
 * Fills a single-face card and handles its hover and its load click. Hovering makes the card the
 * manager's current selection by its indexButton, and choosing a stored card hands that same index
 * to the manager's LoadSlot. The manager does the loading and calls back into InitCreateNewProfile
 * if the slot turns out to be unreadable.
 */
#include "game/frontend/profiles/QL_ProfileSlotUI.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_ProfileData.h"

namespace tw = engine::tween;

namespace {
void ShowSlotPart(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// The target y is absolute, with 0 as the rest position, so repeated hovers never add up. The
// running tween is killed first, or a quick hover and unhover would leave two tweens pulling the
// panel to different heights.
void QL_ProfileSlotUI::MoveContent(float y) {
    if (!contentPanel) return;
    tw::DOKill(contentPanel->transform());
    tw::DOLocalMoveY(contentPanel->transform(), y, 0.3f);
}

void QL_ProfileSlotUI::MouseHoverEvent() {
    QL_Button::MouseHoverEvent();
    // Taking the event system's selection keeps pad navigation in step with the pointer.
    if (button)
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(button->gameObject());
    if (hoverImage) hoverImage->gameObject()->SetActive(true);
    MoveContent(-offsetAnimation);
    if (auto* m = QL_ProfileUIManager::Instance()) m->SetCurrentSelected(indexButton);
}

void QL_ProfileSlotUI::MouseUnHoverEvent() {
    if (hoverImage) hoverImage->gameObject()->SetActive(false);
    MoveContent(0);
}

void QL_ProfileSlotUI::InitCreateNewProfile(int slot) {
    engine::Log::Info("new profile!!!");
    ShowCreateNew(slot);
    // An empty slot has nothing to delete.
    ShowSlotPart(deleteProfileButton ? deleteProfileButton->gameObject() : nullptr, false);
}

void QL_ProfileSlotUI::InitProfileData(const QL_ProfileData& profile, std::function<void()> deleteAction) {
    ShowStored(profile);
    ShowSlotPart(deleteProfileButton ? deleteProfileButton->gameObject() : nullptr, true);
    // Replaced, not added: a card filled twice must still ask once.
    InitDeleteProfileButtonClick(std::move(deleteAction));
    AddButtonOnClick([this] { LoadProfile(); }, true);
}

void QL_ProfileSlotUI::LoadProfile() {
    MouseUnHoverEvent();
    // The slot is copied into the callback, so the card is marked for the slot that was asked for
    // even if indexButton changes before the callback runs.
    if (auto* m = QL_ProfileUIManager::Instance()) m->LoadSlot(indexButton, [this, slot = indexButton] {
        InitCreateNewProfile(slot);
    });
}
