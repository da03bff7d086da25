#pragma once
// On-screen button hints: four icon sets and the active one, chosen by the device in use, and
// the component that shows one button's picture and follows device changes.
#include <array>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/InputSignal.h"
#include "engine/input/InputTypes.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine
class QL_ControllerInputManager;

class QL_ControllerInputIcon : public engine::Behaviour {
public:
    enum class Buttontype : int {
        thumbStickL = 0, thumbStickR = 1, buttonA = 2, buttonB = 3, buttonX = 4, buttonY = 5,
        buttonUp = 6, buttonDown = 7, buttonLeft = 8, buttonRight = 9, buttonLB = 10, buttonRB = 11,
        buttonLT = 12, buttonRT = 13, buttonSelect = 14, buttonPause = 15,
    };
    static constexpr int kButtonTypeCount = 16;

    // One picture per button type, in Buttontype order.
    struct ControllerIcon {
        std::array<std::shared_ptr<engine::Sprite>, kButtonTypeCount> pictures{};
        std::shared_ptr<engine::Sprite>& operator[](Buttontype t) { return pictures[static_cast<size_t>(t)]; }
    };

    ControllerIcon ps4, xboxOne, nintendoSwitch, pc;
    ControllerIcon contollerIcon;  // the active set; empty until a device is known

    // Keyboard -> pc; PlayStation 3, 4 or 5 -> ps4; Switch -> nintendoSwitch; any other pad -> xboxOne.
    void ChangeTypeControllerIcon(int controllerType, engine::DeviceStyle style);
    std::shared_ptr<engine::Sprite> GetIconButton(Buttontype type) const;
    // Which set the rule picks (0 keyboard, 1 pad).
    const ControllerIcon& SetFor(int controllerType, engine::DeviceStyle style) const;
};

// A button hint showing one button's picture on its image.
class QL_ControllerInputIconButtonComponent : public engine::Behaviour {
public:
    QL_ControllerInputIcon::Buttontype buttontype = QL_ControllerInputIcon::Buttontype::buttonA;
    engine::Ref<QL_ControllerInputManager> contollerManager;

    engine::Ref<engine::ui::Image> buttonIconImage;  // empty: the image on the same object

    void OnEnable() override;
    void OnDestroy() override;
    void AssignIcon(QL_ControllerInputIcon::Buttontype type);

private:
    bool firstEnableDone_ = false;
    engine::InputSignal<engine::DeviceStyle>::Id subscription_ = 0;
};
