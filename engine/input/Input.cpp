/*
 * Turns the event list a backend hands over into one process-wide snapshot of keys, mouse, touches
 * and pads. Update drives it: it ages last frame's state, pumps the backend, applies the events in
 * order, picks the active pad, raises the device signals and then updates the registered action
 * sets. The queries read that snapshot between updates. Press and release edges come from
 * comparing the current state with a copy taken as the frame starts, so Update must run exactly
 * once a frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/PlayerActionSet.h"

namespace engine {

InputSignal<InputDevice&> Input::OnDeviceAttached;
InputSignal<InputDevice&> Input::OnDeviceDetached;
InputSignal<InputDevice&> Input::OnActiveDeviceChanged;

namespace {

constexpr int kMaxTouches = 10;

struct State {
    std::shared_ptr<InputBackend> backend;
    HeadlessInputBackend* headless = nullptr;
    std::function<void(const InputEvent&)> guiSink;

    std::bitset<kKeyCount> keys, lastKeys;
    std::array<bool, kMouseButtonCount> mouse{}, lastMouse{};
    // Keys and buttons that went down this frame: a release in the same frame waits for the
    // next one, so a press shorter than a frame still counts for the frame it arrived in.
    std::bitset<kKeyCount> keysDownNow, keysUpNext;
    // Where each key that went down this frame stands among the frame's presses of keys and pad
    // controls (1 the first), so handlers can take two presses of one frame in the order they came.
    std::array<uint16_t, kKeyCount> keyDownOrder{};
    uint16_t pressesThisFrame = 0;
    std::array<bool, kMouseButtonCount> mouseDownNow{}, mouseUpNext{};
    Vector2 mousePos, mouseDelta;
    float scroll = 0;
    std::string typed;
    std::array<Touch, kMaxTouches> touches{};
    int touchCount = 0;

    // owned keeps attached devices alive while devices lists them in order of attachment. A
    // detached device leaves devices at once but stays allocated, first in owned and then in
    // detachedLastFrame, until the next Update begins.
    std::vector<std::unique_ptr<InputDevice>> owned;
    std::vector<InputDevice*> devices;
    std::vector<std::unique_ptr<InputDevice>> detachedLastFrame;
    InputDevice* active = nullptr;

    std::vector<PlayerActionSet*> sets;
    bool updatingSets = false;

    std::vector<InputEvent> events;
    std::vector<InputDevice*> attachedNow;
    std::vector<InputDevice*> detachedNow;

    State() {
        events.reserve(64);
        typed.reserve(64);
        attachedNow.reserve(8);
        detachedNow.reserve(8);
    }
};

State& S() {
    static State s;
    return s;
}

InputDevice& NullDevice() {
    static InputDevice null(-1, "None", DeviceClass::Unknown, DeviceStyle::Unknown);
    return null;
}

InputDevice* FindDevice(int id) {
    for (auto* d : S().devices)
        if (d->id() == id) return d;
    return nullptr;
}

// A combined modifier is down while either side is. Pressing RightShift with LeftShift already
// held therefore gives no new edge for Key::Shift, though it does for Key::RightShift. Key value 0
// and values past the table read as up.
bool KeyState(const std::bitset<kKeyCount>& bits, Key k) {
    switch (k) {
        case Key::Shift: return bits[static_cast<size_t>(Key::LeftShift)] || bits[static_cast<size_t>(Key::RightShift)];
        case Key::Control:
            return bits[static_cast<size_t>(Key::LeftControl)] || bits[static_cast<size_t>(Key::RightControl)];
        case Key::Alt: return bits[static_cast<size_t>(Key::LeftAlt)] || bits[static_cast<size_t>(Key::RightAlt)];
        default: {
            auto i = static_cast<size_t>(k);
            return i > 0 && i < bits.size() && bits[i];
        }
    }
}

// Live touches fill the first touchCount slots, one per finger. A finger that finds no free slot
// is dropped whole, since its later moves and end match no slot either. An ended touch keeps its
// slot with phase Ended so it can be read this frame; Update frees it.
void ApplyTouch(const InputEvent& e) {
    auto& s = S();
    int slot = -1;
    for (int i = 0; i < s.touchCount; ++i)
        if (s.touches[static_cast<size_t>(i)].fingerId == e.code) slot = i;
    if (e.type == InputEvent::Type::TouchBegan && slot < 0) {
        if (s.touchCount >= kMaxTouches) return;
        slot = s.touchCount++;
        s.touches[static_cast<size_t>(slot)] = {e.code, TouchPhase::Began, {e.x, e.y}};
        return;
    }
    if (slot < 0) return;
    auto& t = s.touches[static_cast<size_t>(slot)];
    t.position = {e.x, e.y};
    t.phase = e.type == InputEvent::Type::TouchEnded ? TouchPhase::Ended : TouchPhase::Moved;
}

void Apply(const InputEvent& e) {
    auto& s = S();
    switch (e.type) {
        case InputEvent::Type::KeyDown:
            if (e.code > 0 && e.code < kKeyCount) {
                if (!s.keys[e.code]) {
                    s.keysDownNow[e.code] = true;
                    if (!s.keyDownOrder[e.code]) s.keyDownOrder[e.code] = ++s.pressesThisFrame;
                }
                s.keys[e.code] = true;
                // Down, up, down within one frame leaves the key held: the second down cancels the
                // waiting release.
                s.keysUpNext[e.code] = false;
            }
            break;
        case InputEvent::Type::KeyUp:
            if (e.code > 0 && e.code < kKeyCount) {
                if (s.keysDownNow[e.code]) s.keysUpNext[e.code] = true;
                else s.keys[e.code] = false;
            }
            break;
        case InputEvent::Type::MouseDown:
            if (e.code < kMouseButtonCount) {
                if (!s.mouse[e.code]) s.mouseDownNow[e.code] = true;
                s.mouse[e.code] = true;
                s.mouseUpNext[e.code] = false;
            }
            break;
        case InputEvent::Type::MouseUp:
            if (e.code < kMouseButtonCount) {
                if (s.mouseDownNow[e.code]) s.mouseUpNext[e.code] = true;
                else s.mouse[e.code] = false;
            }
            break;
        case InputEvent::Type::MouseMoveTo:
            s.mouseDelta = s.mouseDelta + Vector2{e.x - s.mousePos.x, e.y - s.mousePos.y};
            s.mousePos = {e.x, e.y};
            break;
        case InputEvent::Type::MouseMoveBy:
            s.mouseDelta = s.mouseDelta + Vector2{e.x, e.y};
            s.mousePos = s.mousePos + Vector2{e.x, e.y};
            break;
        case InputEvent::Type::Scroll: s.scroll += e.y; break;
        case InputEvent::Type::PadValue:
            if (auto* d = FindDevice(e.device); d && e.code < kPadControlCount) {
                d->SetValue(static_cast<PadControl>(e.code), e.x);
                // The counter goes in by reference, so keys and pads share one sequence: a key, a
                // pad button and another key in one frame get 1, 2 and 3.
                d->NotePress(static_cast<PadControl>(e.code), s.pressesThisFrame);
            }
            break;
        case InputEvent::Type::PadStick:
            if (auto* d = FindDevice(e.device)) {
                d->SetStick(e.code == 0, e.x, e.y);
                const int base = static_cast<int>(e.code == 0 ? PadControl::LeftStickLeft : PadControl::RightStickLeft);
                for (int k = 0; k < 4; ++k) d->NotePress(static_cast<PadControl>(base + k), s.pressesThisFrame);
            }
            break;
        case InputEvent::Type::DeviceAttached: {
            if (FindDevice(e.device)) break;
            s.owned.push_back(std::make_unique<InputDevice>(e.device, e.name, e.deviceClass, e.style));
            s.devices.push_back(s.owned.back().get());
            s.attachedNow.push_back(s.owned.back().get());
            break;
        }
        case InputEvent::Type::DeviceDetached: {
            auto* d = FindDevice(e.device);
            if (!d) break;
            d->SetAttached(false);
            // Once off this list the device gets no further events. The object must outlive the
            // detach signal, so owned is left alone here.
            s.devices.erase(std::find(s.devices.begin(), s.devices.end(), d));
            s.detachedNow.push_back(d);
            break;
        }
        case InputEvent::Type::TouchBegan:
        case InputEvent::Type::TouchMoved:
        case InputEvent::Type::TouchEnded: ApplyTouch(e); break;
        case InputEvent::Type::Text: s.typed += e.text; break;
    }
    // The sink runs after the event has changed the state, in the middle of the frame's list, so a
    // query made from it sees the events up to this one and not the later ones.
    if (e.IsKeyOrMouse() && s.guiSink) s.guiSink(e);
}

InputDevice* FirstPad() {
    for (auto* d : S().devices)
        if (d->deviceClass() == DeviceClass::Controller) return d;
    return nullptr;
}

}  // namespace

// Device pointers and references taken earlier dangle after this, and surviving action sets must
// be registered again to be updated.
void Input::Reset() {
    auto& s = S();
    // Sets are owned by their creators; they only leave the update list here.
    s.sets.clear();
    s.keys.reset();
    s.lastKeys.reset();
    s.keysDownNow.reset();
    s.keysUpNext.reset();
    s.keyDownOrder.fill(0);
    s.pressesThisFrame = 0;
    s.mouse.fill(false);
    s.lastMouse.fill(false);
    s.mouseDownNow.fill(false);
    s.mouseUpNext.fill(false);
    s.mousePos = s.mouseDelta = {};
    s.scroll = 0;
    s.typed.clear();
    s.touchCount = 0;
    s.devices.clear();
    s.owned.clear();
    s.detachedLastFrame.clear();
    s.active = nullptr;
    s.guiSink = nullptr;
    OnDeviceAttached.Clear();
    OnDeviceDetached.Clear();
    OnActiveDeviceChanged.Clear();
    auto headless = std::make_shared<HeadlessInputBackend>();
    s.headless = headless.get();
    s.backend = headless;
}

// Only the source of events changes: attached devices and key states carry over until new events
// or Reset change them. The cast yields null for another kind of backend, which is how Headless
// tells them apart.
void Input::SetBackend(std::shared_ptr<InputBackend> backend) {
    auto& s = S();
    s.headless = dynamic_cast<HeadlessInputBackend*>(backend.get());
    s.backend = std::move(backend);
}

HeadlessInputBackend& Input::Headless() {
    auto& s = S();
    if (!s.headless) {
        if (s.backend) {
            // Another backend feeds the devices; commands sent here reach nothing.
            Log::Warning("input: a device backend is set; headless commands are ignored");
            static HeadlessInputBackend spare;
            return spare;
        }
        auto headless = std::make_shared<HeadlessInputBackend>();
        s.headless = headless.get();
        s.backend = headless;
    }
    return *s.headless;
}

void Input::InstallFrameHook() {
    static Engine::HookId hook = 0;
    // Two hooks would run Update twice a frame, and the second run would copy the fresh keys into
    // lastKeys and so wipe out the frame's press edges.
    if (hook) Engine::RemoveHook(hook);
    hook = Engine::AddHook(FramePhase::Input, [] { Update(Time::unscaledDeltaTime()); });
    SetGuiEventSink([](const InputEvent& e) {
        switch (e.type) {
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::Text: Engine::QueueGuiEvent(GuiEventType::KeyDown); break;
            case InputEvent::Type::KeyUp: Engine::QueueGuiEvent(GuiEventType::KeyUp); break;
            case InputEvent::Type::MouseDown: Engine::QueueGuiEvent(GuiEventType::MouseDown); break;
            case InputEvent::Type::MouseUp: Engine::QueueGuiEvent(GuiEventType::MouseUp); break;
            case InputEvent::Type::Scroll: Engine::QueueGuiEvent(GuiEventType::ScrollWheel); break;
            // Apply passes on just key, mouse, scroll and text events, so what is left here is the
            // two kinds of mouse motion.
            default: Engine::QueueGuiEvent(GuiEventType::MouseMove); break;
        }
    });
}

void Input::SetGuiEventSink(std::function<void(const InputEvent&)> sink) { S().guiSink = std::move(sink); }

void Input::Update(float unscaledDt) {
    auto& s = S();
    // Devices detached last frame were still readable by last frame's handlers.
    s.detachedLastFrame.clear();
    // The copy must come before the held-back releases are applied. A tap in frame 1 leaves keys
    // set and lastKeys clear, so GetKeyDown is true; in frame 2 lastKeys takes the set bit, the
    // release clears keys, and GetKeyUp is true.
    s.lastKeys = s.keys;
    s.lastMouse = s.mouse;
    // Releases held back from last frame's short presses land now.
    s.keys &= ~s.keysUpNext;
    s.keysUpNext.reset();
    s.keysDownNow.reset();
    s.keyDownOrder.fill(0);
    s.pressesThisFrame = 0;
    for (int i = 0; i < kMouseButtonCount; ++i) {
        auto b = static_cast<size_t>(i);
        if (s.mouseUpNext[b]) s.mouse[b] = false;
        s.mouseUpNext[b] = s.mouseDownNow[b] = false;
    }
    s.mouseDelta = {};
    s.scroll = 0;
    s.typed.clear();
    // Ended touches go by moving the last touch into the gap; i stays put so the moved one is
    // checked as well. A touch's index can thus change between frames, and fingerId is what
    // identifies it.
    for (int i = 0; i < s.touchCount;) {
        auto& t = s.touches[static_cast<size_t>(i)];
        if (t.phase == TouchPhase::Ended) {
            t = s.touches[static_cast<size_t>(--s.touchCount)];
            continue;
        }
        t.phase = TouchPhase::Stationary;
        ++i;
    }
    // This has to precede the events, or the new values would be taken as last frame's and no
    // press would show.
    for (auto* d : s.devices) d->BeginFrame(unscaledDt);

    s.events.clear();
    s.attachedNow.clear();
    s.detachedNow.clear();
    if (s.backend) s.backend->Pump(s.events);
    for (const auto& e : s.events) Apply(e);

    // The active pad: the one touched this frame, else the one before, else the first left.
    InputDevice* before = s.active;
    bool activeGone = false;
    for (auto* d : s.detachedNow)
        if (d == s.active) activeGone = true;
    if (activeGone) s.active = FirstPad();
    if (!s.active) s.active = FirstPad();
    // A pad takes over when a value changed and something is still off zero, so letting go of the
    // last button does not steal the role. If several qualify in one frame, the one attached last
    // wins.
    for (auto* d : s.devices)
        if (d != s.active && d->deviceClass() == DeviceClass::Controller && d->ChangedThisFrame() &&
            d->AnyControlIsActive())
            s.active = d;

    // The handlers run once all events are applied and the active pad is chosen, so they see the
    // finished frame. A detached device is still owned here and can be read; with no pad left,
    // OnActiveDeviceChanged gets the null device.
    for (auto* d : s.attachedNow) OnDeviceAttached.Invoke(*d);
    for (auto* d : s.detachedNow) OnDeviceDetached.Invoke(*d);
    if (s.active != before) OnActiveDeviceChanged.Invoke(ActiveDevice());

    for (auto* d : s.detachedNow) {
        for (size_t i = 0; i < s.owned.size(); ++i)
            if (s.owned[i].get() == d) {
                s.detachedLastFrame.push_back(std::move(s.owned[i]));
                s.owned.erase(s.owned.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }

    s.updatingSets = true;
    // Callbacks may register sets during this loop. Indexing survives the vector growing, and
    // since the size is read each time round, a set added now is updated in this same frame.
    for (size_t i = 0; i < s.sets.size(); ++i)
        if (s.sets[i]) s.sets[i]->Update(unscaledDt);
    s.updatingSets = false;
    std::erase(s.sets, nullptr);
}

bool Input::GetKey(Key k) { return KeyState(S().keys, k); }
bool Input::GetKeyDown(Key k) { return KeyState(S().keys, k) && !KeyState(S().lastKeys, k); }
bool Input::GetKeyUp(Key k) { return !KeyState(S().keys, k) && KeyState(S().lastKeys, k); }

int Input::KeyDownOrder(Key k) {
    auto i = static_cast<size_t>(k);
    return i > 0 && i < kKeyCount && GetKeyDown(k) ? S().keyDownOrder[i] : 0;
}

bool Input::anyKey() {
    auto& s = S();
    return s.keys.any() || std::find(s.mouse.begin(), s.mouse.end(), true) != s.mouse.end();
}

bool Input::anyKeyDown() {
    auto& s = S();
    if ((s.keys & ~s.lastKeys).any()) return true;
    for (int i = 0; i < kMouseButtonCount; ++i)
        if (s.mouse[static_cast<size_t>(i)] && !s.lastMouse[static_cast<size_t>(i)]) return true;
    return false;
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtonCount && S().mouse[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) {
    // GetMouseButton checks the range, and its false result stops the index into lastMouse.
    return GetMouseButton(b) && !S().lastMouse[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kMouseButtonCount && !S().mouse[static_cast<size_t>(b)] && S().lastMouse[static_cast<size_t>(b)];
}
Vector2 Input::mousePosition() { return S().mousePos; }
Vector2 Input::mouseDelta() { return S().mouseDelta; }
float Input::mouseScrollDelta() { return S().scroll; }
// This is the live buffer: Update empties it, so copy the text to keep it past the frame.
const std::string& Input::inputString() { return S().typed; }

int Input::touchCount() { return S().touchCount; }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= S().touchCount) return {};
    return S().touches[static_cast<size_t>(index)];
}

// A reference kept by the caller outlives a detach only until the next Update begins, when the
// device is freed.
InputDevice& Input::ActiveDevice() { return S().active ? *S().active : NullDevice(); }
const std::vector<InputDevice*>& Input::Devices() { return S().devices; }

bool Input::AnyPadControlWasPressed() {
    for (auto* d : S().devices)
        if (d->deviceClass() == DeviceClass::Controller && d->AnyControlWasPressed()) return true;
    return false;
}

void Input::RegisterActionSet(PlayerActionSet* set) {
    auto& sets = S().sets;
    // The check keeps a set from being updated twice a frame. Sets update in the order they
    // registered.
    if (std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
}

void Input::UnregisterActionSet(PlayerActionSet* set) {
    auto& s = S();
    auto it = std::find(s.sets.begin(), s.sets.end(), set);
    if (it == s.sets.end()) return;
    // A set destroyed from a callback during the update leaves a hole that is swept afterwards.
    if (s.updatingSets) *it = nullptr;
    else s.sets.erase(it);
}

}  // namespace engine
