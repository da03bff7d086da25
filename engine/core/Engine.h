#pragma once
// The frame loop. Engine::Tick(dt) runs one frame in this order, which the game relies on:
//  1 time, 2 due scene loads, 3 creation callbacks (Awake, OnEnable) then Start,
//  4 input hooks, 5 Update, 6 routines and timers then tween hooks, 7 LateUpdate,
//  8 render hooks, 9 the GUI pass (once per queued GUI event and once more),
//  10 routines waiting for the end of the frame, 11 removal of destroyed objects.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

enum class FramePhase { Input, Tweens, Render, Gui, EndOfFrame };

enum class GuiEventType { Repaint, KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, ScrollWheel };

// The GUI event being handled in OnGUI.
struct GuiEvent {
    GuiEventType type = GuiEventType::Repaint;
    bool isKey() const { return type == GuiEventType::KeyDown || type == GuiEventType::KeyUp; }
    bool isMouse() const {
        return type == GuiEventType::MouseDown || type == GuiEventType::MouseUp || type == GuiEventType::MouseMove ||
               type == GuiEventType::ScrollWheel;
    }
    static const GuiEvent& current();
};

class Engine {
public:
    // Clears every object, scene, routine, timer, hook and clock: a fresh world.
    static void Reset();
    static void Tick(float dt);
    // True while Tick runs a frame.
    static bool InFrame();
    // Runs pending creation callbacks now (scene builders and tests use it).
    static void FlushCreation();

    using HookId = uint64_t;
    static HookId AddHook(FramePhase phase, std::function<void()> fn);
    static void RemoveHook(HookId id);
    static void QueueGuiEvent(GuiEventType type);

    // Real-time clock in seconds; by default real time advances by the frame's dt (headless).
    static void SetRealClock(std::function<double()> clock);
};

}  // namespace engine
