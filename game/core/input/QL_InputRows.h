#pragma once
// The input dispatch tables: rows of (input state, pad button or hotkey) -> action, and the two
// device-change tables (reselection after switching to the pad, deselection after switching to
// the keyboard). Each screen registers its own rows from its own file, so no screen edits a
// shared table:
//
//   static const QL_InputRowsRegistrar rows([] {
//       using S = QL_ControllerInputManager::State;
//       using P = QL_InputRows::PadButton;
//       QL_InputRows::Pad("gallery", {S::GALLERY}, {P::B}, [] { ... BackToMainMenu ... });
//       QL_InputRows::PluggedIn("gallery", {S::GALLERY}, [] { ... SelectCurrentIdxButton ... });
//   });
//
// A row finds its screen itself and does nothing when the screen (or the scene it expects) is
// missing. A state without a row ignores the button; the deselection table's "any other state"
// row clears the UI selection; TWEENING has no row in any table and ignores everything.
// Registering a cell again replaces its row (a warning names both owners).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/core/input/QL_ControllerInputManager.h"

namespace engine::ui {
class Button;
}

class QL_InputRows {
public:
    using State = QL_ControllerInputManager::State;
    using Action = std::function<void()>;

    // Pad handlers: the direction first presses and their repeats, then the buttons.
    enum class PadButton : int {
        Up, UpHold, Down, DownHold, Left, LeftHold, Right, RightHold,
        A, B, X, Y, LeftTrigger, RightTrigger, LeftBumper, RightBumper, Pause, Select,
        Count,
    };
    // Keyboard hotkeys: the cup turns (E and Q held, every frame), then the pressed keys.
    enum class Hotkey : int { RotateCupRight, RotateCupLeft, Escape, Submit, Confirm, SmartPhoneToggle, Count };

    static void Pad(std::string_view owner, std::initializer_list<State> states,
                    std::initializer_list<PadButton> buttons, Action action);
    static void Keyboard(std::string_view owner, std::initializer_list<State> states,
                         std::initializer_list<Hotkey> keys, Action action);
    static void PluggedIn(std::string_view owner, std::initializer_list<State> states, Action action);
    static void Removed(std::string_view owner, std::initializer_list<State> states, Action action);
    // A screen that moves its own cursor and presses its own entries by its rows alone: in its
    // states the keys and the pad leave the UI selection be (a click may have left it on one of
    // the screen's buttons, from where a move would take it to a button beneath the screen).
    static void OwnCursor(std::string_view owner, std::initializer_list<State> states);
    // The screens' registrations, run at program start and kept: RegisterScreens clears the
    // tables and runs them all again, so the tables are as a fresh start made them (a test that
    // gave cells rows of its own puts the game's back).
    static void AddScreen(void (*registerRows)());
    static void RegisterScreens();

    // Each runs the row of the state, if any, and returns whether one ran.
    static bool RunPad(State state, PadButton button);
    static bool RunKeyboard(State state, Hotkey key);
    static bool RunPluggedIn(State state);
    // Without a row the UI selection is cleared (not in TWEENING).
    static void RunRemoved(State state);
    // Whether the state has a row for the button or hotkey (what a screen accepts).
    static bool HasPad(State state, PadButton button);
    static bool HasKeyboard(State state, Hotkey key);
    static bool HasPluggedIn(State state);
    static bool OwnsCursor(State state);

    // What a row's "click" does: the button's click, only when it exists and is interactable
    // (a press on a greyed-out button must not act).
    static void Click(engine::ui::Button* button);
};

// Runs a screen's registration once at program start.
struct QL_InputRowsRegistrar {
    explicit QL_InputRowsRegistrar(void (*registerRows)()) { QL_InputRows::AddScreen(registerRows); }
};
