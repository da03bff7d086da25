/*
 * Puts one profile card into either its empty or its stored form and binds its click to match.
 * Both fill methods set the background, the two panels, the delete button and isEmpty, so a card
 * can go from one form to the other. indexButton ties the parts together: hovering reports it to
 * the profile manager, and a click hands it on to name entry or to loading. LoadProfile also
 * passes a callback that can turn the card back into an empty one.
 */
#include "game/frontend/QL_ProfileSlotUI.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "game/frontend/QL_MainMenuManager.h"
#include "game/frontend/QL_ProfileUIManager.h"
#include "game/persistence/QL_ProfileData.h"

namespace tw = engine::tween;

namespace {
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void QL_ProfileSlotUI::SetPicture(const std::shared_ptr<engine::Sprite>& sprite) {
    if (button && button->targetGraphic)
        if (auto* img = dynamic_cast<engine::ui::Image*>(button->targetGraphic)) img->sprite = sprite;
}

// Targets are absolute, so repeated hovers don't add up: with the default offset of 20, hovering
// goes to local y -20 and leaving goes back to 0.
void QL_ProfileSlotUI::MoveContent(float y) {
    if (!contentPanel) return;
    // A hover tween still running would pull against the new one, so it is ended first.
    tw::DOKill(contentPanel->transform());
    tw::DOLocalMoveY(contentPanel->transform(), y, 0.3f);
}

void QL_ProfileSlotUI::MouseHoverEvent() {
    QL_Button::MouseHoverEvent();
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
    SetPicture(createNewBackground);
    Show(profilePanel, false);
    Show(createNewProfilePanel, true);
    indexButton = slot;
    isEmpty = true;
    // The click reads indexButton when it runs, not when it is bound, so a later change of slot is
    // followed.
    AddButtonOnClick(
        [this] {
            if (auto* m = QL_ProfileUIManager::Instance()) m->CloseProfileSelect();
            if (auto* title = QL_MainMenuManager::Instance()) title->ShowEnterName(indexButton, 0.6f);
        },
        true);
    Show(deleteProfileButton ? deleteProfileButton->gameObject() : nullptr, false);
}

void QL_ProfileSlotUI::InitProfileData(const QL_ProfileData& profile, std::function<void()> deleteAction) {
    SetPicture(loadProfileBackground);
    Show(createNewProfilePanel, false);
    Show(profilePanel, true);
    try {
        // A missing id becomes "", on which stoi throws, as it does for text without a leading
        // number or a value too big for int; "2x" still gives 2.
        indexButton = std::stoi(profile.idProfileData.value_or(""));
    } catch (...) {
        // The slot the card was made for stays: a stored profile names its slot.
    }
    isEmpty = false;
    Show(deleteProfileButton ? deleteProfileButton->gameObject() : nullptr, true);
    // Replaced, not added: a card filled twice must still ask once.
    InitDeleteProfileButtonClick(std::move(deleteAction));
    AddButtonOnClick([this] { LoadProfile(); }, true);
}

void QL_ProfileSlotUI::LoadProfile() {
    MouseUnHoverEvent();
    // The slot is copied into the callback, so the card is reset for the slot that was chosen even
    // if indexButton has changed since.
    if (auto* m = QL_ProfileUIManager::Instance()) m->LoadSlot(indexButton, [this, slot = indexButton] {
        InitCreateNewProfile(slot);
    });
}

void QL_ProfileSlotUI::InitDeleteProfileButtonClick(std::function<void()> action) {
    if (deleteProfileButton) deleteProfileButton->AddButtonOnClick(std::move(action), true);
}

void QL_ProfileSlotUI::SetCurrentPlaying(bool on) { Show(currentPlayingPanel, on); }
void QL_ProfileSlotUI::SetProfileNameText(const std::string& text) {
    if (profileNameText) profileNameText->SetText(text);
}
void QL_ProfileSlotUI::SetInformationProfileText(const std::string& text) {
    if (informationText) informationText->SetText(text);
}
void QL_ProfileSlotUI::SetProgressSlider(float value) {
    if (progressSlider) progressSlider->SetValueWithoutNotify(value);
}
