#pragma once
// The input layer's front: raw keyboard, mouse and touch queries, the attached devices with the
// active one, device events, and the per-frame update that refreshes every action set.
// Input::Update runs once a frame at the input step (the engine hook calls it with the frame's
// real time); nothing on that path allocates once the devices are attached.
#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSignal.h"
#include "engine/input/InputTypes.h"

namespace engine {

class PlayerActionSet;
class HeadlessInputBackend;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

class Input {
public:
    // Forgets devices, key states, action sets' registration and handlers, and installs a
    // fresh headless backend.
    static void Reset();
    static void SetBackend(std::shared_ptr<InputBackend> backend);
    // The headless backend, installed on first use when another backend is not set.
    static HeadlessInputBackend& Headless();

    static void Update(float unscaledDt);
    // Runs Update at the frame's input step and turns key and mouse events into GUI events.
    // Installing again (after an engine reset, or twice) leaves exactly one hook.
    static void InstallFrameHook();
    // Called for each key or mouse event delivered (the engine turns them into GUI events).
    static void SetGuiEventSink(std::function<void(const InputEvent&)> sink);

    // Keyboard. Modifier keys (Key::Control, Shift, Alt) answer to either side.
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    // Where the key's press stands among this frame's presses of keys and pad controls, 1 the
    // first (InputDevice::PressOrder counts the same presses); 0 when the key did not go down this
    // frame. The modifier keys that answer to either side have no order.
    static int KeyDownOrder(Key k);
    static bool anyKey();      // any key or mouse button held
    static bool anyKeyDown();  // any key or mouse button went down this frame

    // Text typed this frame, UTF-8 (empty when none); the text events of the frame joined.
    static const std::string& inputString();

    // Mouse: 0 left, 1 right, 2 middle. Positions are screen pixels with the origin at the
    // bottom-left corner and y up (a backend whose window counts from the top flips y), the
    // space screen-space canvases and the UI hit test use.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseDelta();        // motion this frame ("Mouse X", "Mouse Y")
    static float mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);   // a default touch for an index out of range

    // Devices. The active device is the pad used last; a null device (class Unknown) when none.
    static InputDevice& ActiveDevice();
    static const std::vector<InputDevice*>& Devices();
    static bool AnyPadControlWasPressed();

    static InputSignal<InputDevice&> OnDeviceAttached;
    static InputSignal<InputDevice&> OnDeviceDetached;
    static InputSignal<InputDevice&> OnActiveDeviceChanged;

    // Action sets add themselves at construction and leave at destruction.
    static void RegisterActionSet(PlayerActionSet* set);
    static void UnregisterActionSet(PlayerActionSet* set);
};

}  // namespace engine
