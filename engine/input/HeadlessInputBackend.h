#pragma once
// The backend tests drive: commands by name, delivered at the next input update.
//   "press Return"          down this frame, up the next
//   "tap Return"            down and up in the same frame, as a quick tap arrives
//                           ("tap mouse left", "tap pad A" too)
//   "hold pad RB"           down until released ("hold pad RT 0.4" holds a trigger part way)
//   "release E"             up
//   "move left stick -1 0"  sets a stick ("move pad2 right stick 0 1" for the second pad)
//   "move mouse 5 -2"       mouse motion; "place mouse 100 200" sets the position
//   "scroll 1"              wheel steps
//   "attach pad PS4 Name"   attaches a pad of that style; "detach pad2" detaches one
//   "touch began 0 10 20"   touch phases for finger 0 at (10, 20)
//   "type José"             text typed (everything after "type ", UTF-8, as the window sends it)
//   "resize 1280 720"       the window is resized to that many pixels (the screen's size)
// "pad" names the first pad this backend attached, "padN" the N-th; "mouse left" a mouse button.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBackend.h"

namespace engine {

class HeadlessInputBackend : public InputBackend {
public:
    // False (and an error line) when the command is not understood.
    bool Do(std::string_view command);
    // Told of every command Do understood, as it was given (a recorder or a checker listens).
    std::function<void(std::string_view)> onCommand;

    void PressKey(Key k);
    void TapKey(Key k);
    void HoldKey(Key k);
    void ReleaseKey(Key k);
    void PressMouse(MouseButton b);
    void TapMouse(MouseButton b);
    void HoldMouse(MouseButton b);
    void ReleaseMouse(MouseButton b);
    void MoveMouse(float dx, float dy);
    void PlaceMouse(float x, float y);
    void PressPad(PadControl c, int pad = 0);
    void TapPad(PadControl c, int pad = 0);
    void HoldPad(PadControl c, float value = 1, int pad = 0);
    void ReleasePad(PadControl c, int pad = 0);
    void MoveStick(bool left, float x, float y, int pad = 0);
    // Text as the window's text input delivers it (any bytes; the UI checks them).
    void TypeText(std::string utf8);
    // Returns the new device's id; pads are addressed by their order of attachment (0 first).
    int AttachPad(DeviceStyle style, std::string name = "");
    int AttachDevice(DeviceClass cls, DeviceStyle style, std::string name);
    void DetachPad(int pad = 0);
    int PadCount() const { return static_cast<int>(pads_.size()); }

    void Pump(std::vector<InputEvent>& out) override;

private:
    bool Run(std::string_view command);
    int PadId(int pad) const;
    void Push(InputEvent e) { pending_.push_back(std::move(e)); }
    std::vector<InputEvent> pending_;
    std::vector<InputEvent> nextFrame_;
    std::vector<int> pads_;
    int nextId_ = 1;
};

}  // namespace engine
