/*
 * Fills a profile card with either its create-new or its stored contents, and forwards texts,
 * progress and the delete action to the card's widgets. ShowCreateNew and ShowStored each switch
 * both panels, the picture, isEmpty and the slot number together, so a card can be reused for the
 * other state. Widgets left null are skipped.
 */
#include "game/frontend/profiles/QL_ProfileCard.h"

#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_ProfileData.h"

namespace {
void ShowCardPart(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetPicture(engine::ui::Button* button, const std::shared_ptr<engine::Sprite>& sprite) {
    // The cast leaves a button alone when its target graphic is not an Image.
    if (button && button->targetGraphic)
        if (auto* img = dynamic_cast<engine::ui::Image*>(button->targetGraphic)) img->sprite = sprite;
}
}  // namespace

void QL_ProfileCard::ShowCreateNew(int slot) {
    SetPicture(button, createNewBackground);
    ShowCardPart(profilePanel, false);
    ShowCardPart(createNewProfilePanel, true);
    indexButton = slot;
    isEmpty = true;
    // The handler reads indexButton at click time, not the slot argument, and closes the profile
    // selection before name entry opens.
    AddButtonOnClick(
        [this] {
            if (auto* m = QL_ProfileUIManager::Instance()) m->CloseProfileSelect();
            if (auto* title = QL_MainMenuManager::Instance()) title->ShowEnterName(indexButton, 0.6f);
        },
        true);
}

// Unlike ShowCreateNew this sets no click handler, so the caller has to install one.
void QL_ProfileCard::ShowStored(const QL_ProfileData& profile) {
    SetPicture(button, loadProfileBackground);
    ShowCardPart(createNewProfilePanel, false);
    ShowCardPart(profilePanel, true);
    try {
        // An id of "2" gives slot 2; text that does not start with a number, or one too big for an
        // int, throws, and the card is still marked as filled below.
        indexButton = std::stoi(profile.idProfileData.value_or(""));
    } catch (...) {
        // The slot the card was made for stays: a stored profile names its slot.
    }
    isEmpty = false;
}

void QL_ProfileCard::InitDeleteProfileButtonClick(std::function<void()> action) {
    if (deleteProfileButton) deleteProfileButton->AddButtonOnClick(std::move(action), true);
}

void QL_ProfileCard::SetCurrentPlaying(bool on) { ShowCardPart(currentPlayingPanel, on); }
void QL_ProfileCard::SetProfileNameText(const std::string& text) {
    if (profileNameText) profileNameText->SetText(text);
}
void QL_ProfileCard::SetInformationProfileText(const std::string& text) {
    if (informationText) informationText->SetText(text);
}
void QL_ProfileCard::SetProgressSlider(float value) {
    if (progressSlider) progressSlider->SetValueWithoutNotify(value);
}
