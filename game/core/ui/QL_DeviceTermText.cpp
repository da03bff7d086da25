#include "game/core/ui/QL_DeviceTermText.h"

#include "engine/localization/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/input/QL_ControllerInputManager.h"

namespace {
bool PadInHand() {
    auto* input = QL_ControllerInputManager::Instance();
    return input && input->CurrentTypeControllerState() == QL_ControllerInputManager::ControllerType::JOYSTICK;
}
}  // namespace

void QL_DeviceTermText::SetTerms(std::string keyboard, std::string joystick) {
    keyboardTerm = std::move(keyboard);
    joystickTerm = std::move(joystick);
    Refresh();
}

const std::string& QL_DeviceTermText::CurrentTerm() const {
    return PadInHand() && !joystickTerm.empty() ? joystickTerm : keyboardTerm;
}

void QL_DeviceTermText::Refresh() {
    shownForPad_ = PadInHand();
    engine::ui::Text* text = target ? target : GetComponent<engine::ui::Text>();
    if (!text || !text->IsAlive()) return;
    const std::string* words = nullptr;
    if (shownForPad_ && !joystickTerm.empty()) words = engine::Localization::Find(joystickTerm);
    if (!words && !keyboardTerm.empty()) words = engine::Localization::Find(keyboardTerm);
    // Without a text for either term the authored text stays rather than a blank hint.
    if (words) text->text = *words;
}

void QL_DeviceTermText::OnEnable() {
    engine::ui::ListenForLocalize(this, &QL_DeviceTermText::Refresh, localizing_);
    Refresh();
}

void QL_DeviceTermText::OnDisable() { engine::ui::StopLocalize(localizing_); }

// The device is read each frame rather than through the device-change event, which a scene
// change empties: a hint made before it would keep the old words.
void QL_DeviceTermText::Update() {
    if (PadInHand() != shownForPad_) Refresh();
}
