#include "engine/input/HeadlessInputBackend.h"

#include <charconv>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool ToFloat(const std::string& s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "pad" -> 0, "pad3" -> 2; -1 when the word is not a pad reference.
int PadIndex(const std::string& w) {
    if (w.rfind("pad", 0) != 0) return -1;
    if (w.size() == 3) return 0;
    int n = 0;
    auto r = std::from_chars(w.data() + 3, w.data() + w.size(), n);
    if (r.ec != std::errc() || r.ptr != w.data() + w.size() || n < 1) return -1;
    return n - 1;
}

InputEvent Ev(InputEvent::Type type, uint8_t code = 0, int device = 0, float x = 0, float y = 0) {
    InputEvent e;
    e.type = type;
    e.code = code;
    e.device = device;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

bool HeadlessInputBackend::Do(std::string_view command) {
    const bool done = Run(command);
    if (done && onCommand) onCommand(command);
    return done;
}

bool HeadlessInputBackend::Run(std::string_view command) {
    auto fail = [&] {
        Log::Error("input: headless command not understood: \"" + std::string(command) + "\"");
        return false;
    };
    if (command.rfind("type ", 0) == 0) {
        TypeText(std::string(command.substr(5)));
        return true;
    }
    auto w = Words(command);
    if (w.empty()) return fail();
    const std::string& verb = w[0];

    if (verb == "press" || verb == "hold" || verb == "release" || verb == "tap") {
        if (w.size() < 2) return fail();
        int pad = PadIndex(w[1]);
        if (pad >= 0) {
            PadControl c;
            if (w.size() < 3 || !PadControlFromName(w[2], c) || PadId(pad) < 0) return fail();
            float value = 1;
            if (w.size() > 3 && !ToFloat(w[3], value)) return fail();
            if (verb == "press") PressPad(c, pad);
            else if (verb == "tap") TapPad(c, pad);
            else if (verb == "hold") HoldPad(c, value, pad);
            else ReleasePad(c, pad);
            return true;
        }
        if (w[1] == "mouse") {
            MouseButton b;
            if (w.size() < 3 || !MouseButtonFromName(w[2], b)) return fail();
            if (verb == "press") PressMouse(b);
            else if (verb == "tap") TapMouse(b);
            else if (verb == "hold") HoldMouse(b);
            else ReleaseMouse(b);
            return true;
        }
        Key k;
        if (w.size() != 2 || !KeyFromName(w[1], k)) return fail();
        if (verb == "press") PressKey(k);
        else if (verb == "tap") TapKey(k);
        else if (verb == "hold") HoldKey(k);
        else ReleaseKey(k);
        return true;
    }
    if (verb == "move" || verb == "center") {
        size_t i = 1;
        int pad = 0;
        if (i < w.size() && PadIndex(w[i]) >= 0) pad = PadIndex(w[i++]);
        if (verb == "move" && i < w.size() && w[i] == "mouse") {
            float x, y;
            if (w.size() != i + 3 || !ToFloat(w[i + 1], x) || !ToFloat(w[i + 2], y)) return fail();
            MoveMouse(x, y);
            return true;
        }
        if (i + 1 >= w.size() || (w[i] != "left" && w[i] != "right") || w[i + 1] != "stick") return fail();
        bool left = w[i] == "left";
        float x = 0, y = 0;
        if (verb == "move" && (w.size() != i + 4 || !ToFloat(w[i + 2], x) || !ToFloat(w[i + 3], y))) return fail();
        if (PadId(pad) < 0) return fail();
        MoveStick(left, x, y, pad);
        return true;
    }
    if (verb == "place" && w.size() == 4 && w[1] == "mouse") {
        float x, y;
        if (!ToFloat(w[2], x) || !ToFloat(w[3], y)) return fail();
        PlaceMouse(x, y);
        return true;
    }
    if (verb == "resize" && w.size() == 3) {
        float width, height;
        // A window is at least one pixel and at most a large monitor's size.
        if (!ToFloat(w[1], width) || !ToFloat(w[2], height) || width < 1 || height < 1 || width > 16384 ||
            height > 16384)
            return fail();
        Screen::SetResolution(static_cast<int>(width), static_cast<int>(height), Screen::fullScreen());
        return true;
    }
    if (verb == "scroll" && w.size() == 2) {
        float y;
        if (!ToFloat(w[1], y)) return fail();
        Push(Ev(InputEvent::Type::Scroll, 0, 0, 0, y));
        return true;
    }
    if (verb == "attach" && w.size() >= 3 && w[1] == "pad") {
        DeviceStyle s;
        if (!DeviceStyleFromName(w[2], s)) return fail();
        std::string name;
        for (size_t i = 3; i < w.size(); ++i) name += (name.empty() ? "" : " ") + w[i];
        AttachPad(s, name);
        return true;
    }
    if (verb == "detach" && w.size() == 2 && PadIndex(w[1]) >= 0) {
        if (PadId(PadIndex(w[1])) < 0) return fail();
        DetachPad(PadIndex(w[1]));
        return true;
    }
    if (verb == "touch" && w.size() == 5) {
        float f, x, y;
        if (!ToFloat(w[2], f) || !ToFloat(w[3], x) || !ToFloat(w[4], y) || f < 0 || f > 9) return fail();
        InputEvent e = Ev(InputEvent::Type::TouchBegan, static_cast<uint8_t>(f), 0, x, y);
        if (w[1] == "began") e.type = InputEvent::Type::TouchBegan;
        else if (w[1] == "moved") e.type = InputEvent::Type::TouchMoved;
        else if (w[1] == "ended") e.type = InputEvent::Type::TouchEnded;
        else return fail();
        Push(e);
        return true;
    }
    return fail();
}

void HeadlessInputBackend::PressKey(Key k) {
    HoldKey(k);
    nextFrame_.push_back(Ev(InputEvent::Type::KeyUp, static_cast<uint8_t>(k)));
}
void HeadlessInputBackend::TapKey(Key k) {
    HoldKey(k);
    ReleaseKey(k);
}
void HeadlessInputBackend::HoldKey(Key k) { Push(Ev(InputEvent::Type::KeyDown, static_cast<uint8_t>(k))); }
void HeadlessInputBackend::ReleaseKey(Key k) { Push(Ev(InputEvent::Type::KeyUp, static_cast<uint8_t>(k))); }

void HeadlessInputBackend::PressMouse(MouseButton b) {
    HoldMouse(b);
    nextFrame_.push_back(Ev(InputEvent::Type::MouseUp, static_cast<uint8_t>(b)));
}
void HeadlessInputBackend::TapMouse(MouseButton b) {
    HoldMouse(b);
    ReleaseMouse(b);
}
void HeadlessInputBackend::HoldMouse(MouseButton b) {
    Push(Ev(InputEvent::Type::MouseDown, static_cast<uint8_t>(b)));
}
void HeadlessInputBackend::ReleaseMouse(MouseButton b) {
    Push(Ev(InputEvent::Type::MouseUp, static_cast<uint8_t>(b)));
}
void HeadlessInputBackend::MoveMouse(float dx, float dy) {
    Push(Ev(InputEvent::Type::MouseMoveBy, 0, 0, dx, dy));
}
void HeadlessInputBackend::PlaceMouse(float x, float y) {
    Push(Ev(InputEvent::Type::MouseMoveTo, 0, 0, x, y));
}

int HeadlessInputBackend::PadId(int pad) const {
    return pad >= 0 && pad < static_cast<int>(pads_.size()) ? pads_[static_cast<size_t>(pad)] : -1;
}

void HeadlessInputBackend::PressPad(PadControl c, int pad) {
    HoldPad(c, 1, pad);
    nextFrame_.push_back(Ev(InputEvent::Type::PadValue, static_cast<uint8_t>(c), PadId(pad)));
}
void HeadlessInputBackend::TapPad(PadControl c, int pad) {
    HoldPad(c, 1, pad);
    ReleasePad(c, pad);
}
void HeadlessInputBackend::HoldPad(PadControl c, float value, int pad) {
    Push(Ev(InputEvent::Type::PadValue, static_cast<uint8_t>(c), PadId(pad), value));
}
void HeadlessInputBackend::ReleasePad(PadControl c, int pad) {
    Push(Ev(InputEvent::Type::PadValue, static_cast<uint8_t>(c), PadId(pad)));
}
void HeadlessInputBackend::MoveStick(bool left, float x, float y, int pad) {
    Push(Ev(InputEvent::Type::PadStick, static_cast<uint8_t>(left ? 0 : 1), PadId(pad), x, y));
}

void HeadlessInputBackend::TypeText(std::string utf8) {
    InputEvent e = Ev(InputEvent::Type::Text);
    e.text = std::move(utf8);
    Push(std::move(e));
}

int HeadlessInputBackend::AttachPad(DeviceStyle style, std::string name) {
    return AttachDevice(DeviceClass::Controller, style, std::move(name));
}

int HeadlessInputBackend::AttachDevice(DeviceClass cls, DeviceStyle style, std::string name) {
    int id = nextId_++;
    if (name.empty()) name = std::string(DeviceStyleName(style)) + " Controller";
    InputEvent e = Ev(InputEvent::Type::DeviceAttached, 0, id);
    e.deviceClass = cls;
    e.style = style;
    e.name = std::move(name);
    Push(std::move(e));
    if (cls == DeviceClass::Controller) pads_.push_back(id);
    return id;
}

void HeadlessInputBackend::DetachPad(int pad) {
    int id = PadId(pad);
    if (id < 0) return;
    Push(Ev(InputEvent::Type::DeviceDetached, 0, id));
    pads_.erase(pads_.begin() + pad);
}

void HeadlessInputBackend::Pump(std::vector<InputEvent>& out) {
    for (auto& e : pending_) out.push_back(std::move(e));
    pending_.clear();
    // Taps release on the following frame.
    std::swap(pending_, nextFrame_);
}

}  // namespace engine
