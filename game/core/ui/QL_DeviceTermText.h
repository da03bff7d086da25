#pragma once
// A hint that names the player's hands: one term while the keyboard and mouse play, another
// while a pad does. It changes with the device the player last used, as the button pictures do,
// and with the language; a language without the pad's words shows the keyboard's.
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSignal.h"
#include "engine/ui/Graphic.h"

class QL_DeviceTermText : public engine::Behaviour {
public:
    std::string keyboardTerm;
    std::string joystickTerm;
    engine::ui::Text* target = nullptr;  // none: the text on the same object

    // Binds both terms and shows the one for the device in use.
    void SetTerms(std::string keyboard, std::string joystick);
    // The term the text shows for the device in use now.
    const std::string& CurrentTerm() const;
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::InputSignal<>::Id localizing_ = 0;
    bool shownForPad_ = false;
};
