#pragma once
// A single-face profile card: hover lifts it, an empty slot opens name entry, a stored one loads
// at once when chosen and carries its own delete button. The profile panel itself builds flip
// cards (QL_ProfileSlotFlipUI); this card suits a screen with no room for a second face.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UI.h"
#include "game/core/ui/QL_Button.h"

class QL_ProfileData;

class QL_ProfileSlotUI : public QL_Button {
public:
    engine::GameObject* contentPanel = nullptr;
    engine::GameObject* currentPlayingPanel = nullptr;
    engine::GameObject* profilePanel = nullptr;
    engine::GameObject* createNewProfilePanel = nullptr;
    engine::ui::Image* hoverImage = nullptr;
    engine::ui::Text* profileNameText = nullptr;
    engine::ui::Text* informationText = nullptr;
    engine::ui::Slider* progressSlider = nullptr;
    QL_Button* deleteProfileButton = nullptr;
    std::shared_ptr<engine::Sprite> loadProfileBackground, createNewBackground;
    float offsetAnimation = 20;
    bool isEmpty = true;

    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;

    void InitCreateNewProfile(int slot);
    void InitProfileData(const QL_ProfileData& profile, std::function<void()> deleteAction);
    // Choosing a stored card: its slot becomes the active profile (an unreadable slot asks first).
    void LoadProfile();
    void InitDeleteProfileButtonClick(std::function<void()> action);
    void SetCurrentPlaying(bool on);
    void SetProfileNameText(const std::string& text);
    void SetInformationProfileText(const std::string& text);
    void SetProgressSlider(float value);

private:
    void SetPicture(const std::shared_ptr<engine::Sprite>& sprite);
    void MoveContent(float y);
};
