#pragma once
// Which button's click ran in this frame. A widget that answers a press beside the button (a
// click sound, say) asks here: the click may have greyed the button out before the widget hears
// the same press, and the press was taken all the same.
namespace engine::ui {
class Button;
// True when `button`'s click listeners ran for a pointer click or a submit in this frame.
bool TookPressThisFrame(const Button* button);
}  // namespace engine::ui
