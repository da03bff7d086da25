#pragma once
// The input singleton: keyboard-and-mouse or pad, the cursor and button icons that follow the
// device, the pad action set, the current input state every screen sets, the per-frame hand-off
// to the pad handlers or the keyboard hotkeys, and pad vibration for story effects.
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSignal.h"
#include "engine/input/UIInputModule.h"
#include "game/core/input/JoystickPlayerActions.h"
#include "game/core/registry/QL_GenericSingelton.h"

class QL_KeyboardHotkeyManager;
class QL_ControllerInputIcon;

class QL_ControllerInputManager : public QL_GenericSingelton<QL_ControllerInputManager> {
public:
    enum class ControllerType : int { KEYBOARD = 0, JOYSTICK = 1 };

    enum class State : int {
        MAIN_MENU = 0, OPTION_MAIN_MENU = 1, EXTRAS_MAIN_MENU = 2, ACHIEVEMENT = 3, LOAD_GAME = 4,
        GALLERY = 5, GALLERY_BIG_IMAGE = 6, COMICMENU = 7, READCOMIC = 8, PRESS_ANY_KEY = 9,
        SELECT_PROFILE = 10, CONFIRMATION_LOAD_GAME = 11, CALENDAR_LOAD_GAME = 12,
        CONFIRMATION_EXIT_GAME = 13, OPENING_CUTSCENE = 14, DAILY_CUTSCENE = 15, IN_DIALOGUE = 16,
        BREWING = 17, VIEWING_GLASS = 18, MENU_IN_GAME = 19, OPTION_IN_GAME = 20, SAVE_LOAD_IN_GAME = 21,
        POPUP_IN_GAME = 22, CHAT_LOG = 23, NOTEBOOK = 24, LATTE_ART = 25, READING_NEWSPAPER = 26,
        PHONE_HOME = 27, PHONE_DRINK = 28, PHONE_SOCMED = 29, PHONE_SOCMED_ACCOUNT = 30, PHONE_MUSIC = 31,
        PHONE_MUSIC_NOW_PLAYING = 32, PHONE_NEWSPAPER = 33, PHONE_NEWSPAPER_DETAIL = 34,
        ENDLESS_START_MENU = 35, ENDLESS_RESULT = 36, ENDLESS_DIALOGUE = 37, ENDLESS_PAUSE_MENU = 38,
        INPUT_NAME = 39, NAME_CONFIRMATION = 40, POP_UP_CONFIRMATION = 41, POP_UP_LOAD = 42, TWEENING = 43,
        INIT_SCREEN = 44, NEGATIVE = 45,
    };

    // Raised with the new device's style after every device change.
    using InputChanged = engine::InputSignal<engine::DeviceStyle>;

    // The UI's actions, owned here so that they outlive every scene: each scene's UI input
    // processor reads this set, and screens that keep the pointer never see it freed.
    std::unique_ptr<engine::UIInputModule> uiActions;
    engine::UIInputModule* inputModule = nullptr;
    std::unique_ptr<JoystickPlayerActions> playerActions;
    QL_KeyboardHotkeyManager* keyboardHotkeyManager = nullptr;
    std::shared_ptr<engine::Texture> cursorDefault;
    std::shared_ptr<engine::Texture> cursorClick;
    engine::Vector2 cursorHotspotPos{0, 0};
    State currentState = State::TWEENING;
    uint64_t stateSetFrame = 0;  // the frame of the last ChangeStateController
    bool initialized = false;
    bool horiButtonPressed = false;
    bool vertButtonPressed = false;
    bool isLoadingGame = false;
    // The keys steer the UI selection: set by the first arrow (or W, A, S, D) press in keyboard
    // mode on a screen with a selection to pick up, cleared when the mouse moves or clicks or the
    // device changes. While set, screens give their element the selection as they do for the pad.
    bool keyboardNavigation = false;
    // The mouse, not a key, took the game from the pad last.
    bool mouseTookTheGame = false;
    InputChanged InputChangedFunction;
    ControllerType currentTypeController = ControllerType::KEYBOARD;
    QL_ControllerInputIcon* controllerInputIcon = nullptr;
    engine::RoutineHandle vibrateCorutine;

    // The state's name as written above ("IN_DIALOGUE"); "?" for a value outside the list.
    static const char* StateName(State state);
    void ChangeStateController(State state) {
        currentState = state;
        stateSetFrame = engine::Time::frameCount();
        uiHoldLifted_ = false;
    }
    // A screen that keeps TWEENING while it waits on its own button, with nothing sliding (the
    // to-be-continued screen), lets the keys, the pad and the pointer reach it until the state
    // next changes: else nothing could leave it.
    void LiftUiHold() { uiHoldLifted_ = true; }
    // TWEENING set before this frame: the keys, the pad and the pointer reach no button until it
    // ends (a press in the frame that starts a slide still counts, as both were pressed at once).
    bool HoldsUiNavigation() const {
        return currentState == State::TWEENING && stateSetFrame != engine::Time::frameCount() && !uiHoldLifted_;
    }
    ControllerType CurrentTypeControllerState() const { return currentTypeController; }
    // Whether the selection is steered by buttons (the pad, or the keys) rather than the mouse:
    // what screens ask before selecting their element.
    bool SelectionByButtons() const {
        return currentTypeController == ControllerType::JOYSTICK || keyboardNavigation;
    }
    // The keys take the selection: the state's element is reselected through the pad's table.
    void StartKeyboardNavigation();
    // The mouse takes it back: the selection is cleared as on switching to the keyboard.
    void StopKeyboardNavigation();
    void SetCurrentTypeControllerState(ControllerType type);
    void DisableInput();
    void VibrateJoystick(float intensity, float duration);
    bool ListenKeyboard() const;
    bool ListenControllers() const;
    // The mouse moved or was pressed this frame.
    static bool MouseTookOver();
    // A control of the active pad was touched this frame: it read 0 the frame before and does
    // not now. A stick or a button held since before does not count.
    static bool PadTookOver();
    engine::DeviceStyle GetActiveJoystickType() const;
    void InitController();
    void SetJoyStickInputModule();
    void ResetInputModule() {}

    void OnControllerChanged(ControllerType type, engine::InputDevice& device);
    void SetToJoyStickJoystickMode();
    void SetControllerToKeyboardMode();

    // One frame of pad dispatch: direction latches and repeats, then the buttons in order.
    void HandlerControllerPress();
    // Per-state pad handlers and the reselection tables; their rows live with the screens.
    virtual void UpButtonPressed();
    virtual void UpHoldButtonPressed();
    virtual void DownButtonPressed();
    virtual void DownHoldButtonPressed();
    virtual void LeftButtonPressed();
    virtual void LeftHoldButtonPressed();
    virtual void RightButtonPressed();
    virtual void RightHoldButtonPressed();
    virtual void AButtonPressed();
    virtual void BButtonPressed();
    virtual void XButtonPressed();
    virtual void YButtonPressed();
    virtual void LeftTriggerPressed();
    virtual void RightTriggerPressed();
    virtual void LeftBumperPressed();
    virtual void RightBumperPressed();
    virtual void PauseButtonPressed();
    virtual void SelectButtonPressed();
    // The option row under the cursor (QL_OptionRowsLink): its plus (true) or minus button, or
    // its own button; each only when present and interactable.
    void OptionPlusMinusButtonHandler(bool plus);
    void OptionButtonPressHandler();
    virtual void CheckPluggedInState();
    virtual void CheckRemovedState();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

private:
    engine::Routine DoVibrateJoystick(float intensity, float duration);
    void ApplyIconRule(ControllerType type, engine::DeviceStyle style);
    void RunButtonsInPressOrder();
    void AButtonInOrder();
    static bool QuestionAnsweredThisFrame();
    bool pressedLater_ = false;  // another button of this frame runs after the one running
    engine::InputSignal<engine::InputDevice&>::Id onActive_ = 0, onAttached_ = 0, onDetached_ = 0;
    bool uiHoldLifted_ = false;
};
