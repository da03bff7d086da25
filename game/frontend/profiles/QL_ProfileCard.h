#pragma once
// What both profile cards share: the stored and create-new contents, the texts, the progress bar,
// the delete button and the card pictures.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UI.h"
#include "game/core/ui/QL_Button.h"

class QL_ProfileData;

class QL_ProfileCard : public QL_Button {
public:
    engine::GameObject* currentPlayingPanel = nullptr;
    engine::GameObject* profilePanel = nullptr;
    engine::GameObject* createNewProfilePanel = nullptr;
    engine::ui::Text* profileNameText = nullptr;
    engine::ui::Text* informationText = nullptr;
    engine::ui::Slider* progressSlider = nullptr;
    QL_Button* deleteProfileButton = nullptr;
    std::shared_ptr<engine::Sprite> loadProfileBackground, createNewBackground;
    float offsetAnimation = 20;
    bool isEmpty = true;

    void InitDeleteProfileButtonClick(std::function<void()> action);
    void SetCurrentPlaying(bool on);
    void SetProfileNameText(const std::string& text);
    void SetInformationProfileText(const std::string& text);
    void SetProgressSlider(float value);

protected:
    // The card's picture and contents for an empty slot (clicking opens name entry for it) or a
    // stored profile (the card takes the slot the profile names).
    void ShowCreateNew(int slot);
    void ShowStored(const QL_ProfileData& profile);
};
