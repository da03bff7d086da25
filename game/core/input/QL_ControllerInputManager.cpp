#include "game/core/input/QL_ControllerInputManager.h"

#include <array>
#include <iterator>
#include <limits>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIInputProcessor.h"
#include "game/core/input/QL_ControllerInputIcon.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_KeyboardHotkeyManager.h"
#include "game/core/ui/QL_PopUpManager.h"

const char* QL_ControllerInputManager::StateName(State state) {
    static const char* const names[] = {
        "MAIN_MENU", "OPTION_MAIN_MENU", "EXTRAS_MAIN_MENU", "ACHIEVEMENT", "LOAD_GAME", "GALLERY",
        "GALLERY_BIG_IMAGE", "COMICMENU", "READCOMIC", "PRESS_ANY_KEY", "SELECT_PROFILE",
        "CONFIRMATION_LOAD_GAME", "CALENDAR_LOAD_GAME", "CONFIRMATION_EXIT_GAME", "OPENING_CUTSCENE",
        "DAILY_CUTSCENE", "IN_DIALOGUE", "BREWING", "VIEWING_GLASS", "MENU_IN_GAME", "OPTION_IN_GAME",
        "SAVE_LOAD_IN_GAME", "POPUP_IN_GAME", "CHAT_LOG", "NOTEBOOK", "LATTE_ART", "READING_NEWSPAPER",
        "PHONE_HOME", "PHONE_DRINK", "PHONE_SOCMED", "PHONE_SOCMED_ACCOUNT", "PHONE_MUSIC",
        "PHONE_MUSIC_NOW_PLAYING", "PHONE_NEWSPAPER", "PHONE_NEWSPAPER_DETAIL", "ENDLESS_START_MENU",
        "ENDLESS_RESULT", "ENDLESS_DIALOGUE", "ENDLESS_PAUSE_MENU", "INPUT_NAME", "NAME_CONFIRMATION",
        "POP_UP_CONFIRMATION", "POP_UP_LOAD", "TWEENING", "INIT_SCREEN", "NEGATIVE",
    };
    const int i = static_cast<int>(state);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "?";
}

using engine::Input;
using engine::InputDevice;

void QL_ControllerInputManager::Awake() {
    if (!RegisterSingleton()) return;
    Input::InstallFrameHook();
    initialized = false;
    playerActions = JoystickPlayerActions::CreateWithDefaultBindings();
    uiActions = std::make_unique<engine::UIInputModule>();
    inputModule = uiActions.get();
    horiButtonPressed = vertButtonPressed = isLoadingGame = false;
}

void QL_ControllerInputManager::OnEnable() {
    // Disabling destroyed the pad set; a set that answers nothing would leave the pad dead.
    if (!playerActions) playerActions = JoystickPlayerActions::CreateWithDefaultBindings();
    onActive_ = Input::OnActiveDeviceChanged.Add(
        [this](InputDevice& device) { OnControllerChanged(currentTypeController, device); });
    onAttached_ = Input::OnDeviceAttached.Add([this](InputDevice& device) {
        auto type = device.deviceClass() == engine::DeviceClass::Controller ? ControllerType::JOYSTICK
                                                                            : ControllerType::KEYBOARD;
        OnControllerChanged(type, device);
    });
    onDetached_ = Input::OnDeviceDetached.Add([this](InputDevice&) {
        InputDevice& active = Input::ActiveDevice();
        auto type = active.deviceClass() == engine::DeviceClass::Controller ? ControllerType::JOYSTICK
                                                                            : ControllerType::KEYBOARD;
        OnControllerChanged(type, active);
    });
    if (Input::ActiveDevice().deviceClass() == engine::DeviceClass::Controller) {
        SetToJoyStickJoystickMode();
        ApplyIconRule(ControllerType::JOYSTICK, playerActions->ActiveDevice().deviceStyle());
    } else {
        SetControllerToKeyboardMode();
        // Keyboard players get the keyboard hints from the start, not only after a device change.
        ApplyIconRule(ControllerType::KEYBOARD, Input::ActiveDevice().deviceStyle());
    }
    initialized = true;
}

void QL_ControllerInputManager::OnDisable() {
    Input::OnActiveDeviceChanged.Remove(onActive_);
    Input::OnDeviceAttached.Remove(onAttached_);
    Input::OnDeviceDetached.Remove(onDetached_);
    onActive_ = onAttached_ = onDetached_ = 0;
    if (playerActions) playerActions->Destroy();
    playerActions.reset();
}

void QL_ControllerInputManager::SetCurrentTypeControllerState(ControllerType type) {
    currentTypeController = type;
    OnControllerChanged(type, Input::ActiveDevice());
}

void QL_ControllerInputManager::DisableInput() {
    currentState = State::TWEENING;
    uiHoldLifted_ = false;
    InputChangedFunction.Clear();
}

void QL_ControllerInputManager::VibrateJoystick(float intensity, float duration) {
    StopCoroutine(vibrateCorutine);
    vibrateCorutine = StartCoroutine(DoVibrateJoystick(intensity, duration));
}

engine::Routine QL_ControllerInputManager::DoVibrateJoystick(float intensity, float duration) {
    InputDevice& device = Input::ActiveDevice();
    int id = device.id();
    device.Vibrate(intensity);
    co_await engine::WaitForSecondsRealtime{duration};
    // The pad that was started is the one stopped, even if another became active meanwhile.
    for (InputDevice* d : Input::Devices())
        if (d->id() == id) d->StopVibration();
}

bool QL_ControllerInputManager::ListenKeyboard() const {
    const auto& e = engine::GuiEvent::current();
    engine::Vector2 motion = Input::mouseDelta();
    return e.isKey() || e.isMouse() || motion.x != 0 || motion.y != 0;
}

bool QL_ControllerInputManager::MouseTookOver() {
    const engine::Vector2 motion = Input::mouseDelta();
    return motion.x != 0 || motion.y != 0 || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1);
}

bool QL_ControllerInputManager::PadTookOver() {
    const InputDevice& d = Input::ActiveDevice();
    for (int i = 0; i < engine::kPadControlCount; ++i) {
        const auto c = static_cast<engine::PadControl>(i);
        if (d.LastValue(c) == 0 && d.Value(c) != 0) return true;
    }
    return false;
}

bool QL_ControllerInputManager::ListenControllers() const {
    const InputDevice& d = Input::ActiveDevice();
    using C = engine::PadControl;
    bool touched = d.LeftStick().x != 0 || d.LeftStick().y != 0 || d.RightStick().x != 0 ||
                   d.RightStick().y != 0 || d.DPad().x != 0 || d.DPad().y != 0 || d.AnyButtonIsPressed() ||
                   d.Value(C::RightBumper) != 0 || d.Value(C::LeftBumper) != 0 || d.Value(C::LeftTrigger) != 0 ||
                   d.Value(C::RightTrigger) != 0 || d.Value(C::Command) != 0 || d.Value(C::LeftStickButton) != 0 ||
                   d.Value(C::RightStickButton) != 0;
    if (touched) engine::Log::Info("joystick axis pressed");
    return touched;
}

engine::DeviceStyle QL_ControllerInputManager::GetActiveJoystickType() const {
    return playerActions ? playerActions->LastDeviceStyle() : engine::DeviceStyle::Unknown;
}

void QL_ControllerInputManager::InitController() {
    playerActions = JoystickPlayerActions::CreateWithDefaultBindings();
    horiButtonPressed = vertButtonPressed = isLoadingGame = false;
}

void QL_ControllerInputManager::SetJoyStickInputModule() { CheckPluggedInState(); }

void QL_ControllerInputManager::ApplyIconRule(ControllerType type, engine::DeviceStyle style) {
    if (controllerInputIcon) controllerInputIcon->ChangeTypeControllerIcon(static_cast<int>(type), style);
}

void QL_ControllerInputManager::OnControllerChanged(ControllerType type, InputDevice& device) {
    if (type == ControllerType::JOYSTICK) SetToJoyStickJoystickMode();
    else SetControllerToKeyboardMode();
    ApplyIconRule(type, device.deviceStyle());
    InputChangedFunction.Invoke(device.deviceStyle());
}

void QL_ControllerInputManager::StartKeyboardNavigation() {
    keyboardNavigation = true;
    CheckPluggedInState();
}

void QL_ControllerInputManager::StopKeyboardNavigation() {
    keyboardNavigation = false;
    engine::ui::ClearSelection();
    CheckRemovedState();
}

void QL_ControllerInputManager::SetToJoyStickJoystickMode() {
    currentTypeController = ControllerType::JOYSTICK;
    keyboardNavigation = false;
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    engine::Cursor::SetVisible(false);
    // Twice: a screen that was still settling the first time gets its selection the second.
    CheckPluggedInState();
    CheckPluggedInState();
    engine::Log::Info("switched to Joystick!");
}

void QL_ControllerInputManager::SetControllerToKeyboardMode() {
    currentTypeController = ControllerType::KEYBOARD;
    keyboardNavigation = false;
    engine::Log::Info("switched to KB/mouse!");
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    engine::Cursor::SetVisible(true);
    engine::ui::ClearSelection();
    CheckRemovedState();
}

void QL_ControllerInputManager::OnGUI() {
    if (!initialized) return;
    if (currentTypeController == ControllerType::KEYBOARD) {
        if (Input::GetMouseButtonDown(0)) engine::Cursor::SetCursor(cursorClick, cursorHotspotPos);
        else if (Input::GetMouseButtonUp(0)) engine::Cursor::SetCursor(cursorDefault, cursorHotspotPos);
        // The mouse in hand keeps the game until the pad is touched again: a stick or a trigger
        // merely held (a thumb resting on it) does not take the pointer away.
        if (MouseTookOver()) mouseTookTheGame = true;
        else if (engine::GuiEvent::current().isKey()) mouseTookTheGame = false;
        if ((!mouseTookTheGame || PadTookOver()) && ListenControllers()) SetCurrentTypeControllerState(ControllerType::JOYSTICK);
        else if (keyboardNavigation && MouseTookOver()) StopKeyboardNavigation();
    } else if (ListenKeyboard()) {
        mouseTookTheGame = MouseTookOver();
        SetCurrentTypeControllerState(ControllerType::KEYBOARD);
    }
}

void QL_ControllerInputManager::Update() {
    if (!initialized) return;
    if (currentTypeController == ControllerType::JOYSTICK) HandlerControllerPress();
    else if (keyboardHotkeyManager) keyboardHotkeyManager->HandlerKeyboard();
}

void QL_ControllerInputManager::HandlerControllerPress() {
    if (!playerActions) return;
    auto& a = *playerActions;
    // Vertical at half travel; up wins, and the shared latch means up-to-down without passing
    // the centre gives no new first press.
    if (a.Up.RawValue() >= 0.5f) {
        if (!vertButtonPressed) {
            vertButtonPressed = true;
            UpButtonPressed();
        } else if (a.Up.WasRepeated()) {
            UpHoldButtonPressed();
        }
    } else if (a.Down.RawValue() >= 0.5f) {
        if (!vertButtonPressed) {
            vertButtonPressed = true;
            DownButtonPressed();
        } else if (a.Down.WasRepeated()) {
            DownHoldButtonPressed();
        }
    } else {
        vertButtonPressed = false;
    }
    // Horizontal needs nearly full travel so a diagonal push does not move sliders.
    if (a.Left.RawValue() >= 0.9f) {
        if (!horiButtonPressed) {
            horiButtonPressed = true;
            LeftButtonPressed();
        } else if (a.Left.WasRepeated()) {
            LeftHoldButtonPressed();
        }
    } else if (a.Right.RawValue() >= 0.9f) {
        if (!horiButtonPressed) {
            horiButtonPressed = true;
            RightButtonPressed();
        } else if (a.Right.WasRepeated()) {
            RightHoldButtonPressed();
        }
    } else {
        horiButtonPressed = false;
    }
    RunButtonsInPressOrder();
}

// The buttons pressed this frame run in the order they went down (B then A answers NO, A then B
// YES); presses of no known order (none of a pad's or a key's) follow in the fixed order A, B, Y,
// X, the triggers, the bumpers, Pause, Select. Each handler reads the state as it runs, so one
// may change it for the next.
void QL_ControllerInputManager::RunButtonsInPressOrder() {
    auto& a = *playerActions;
    using Handler = void (QL_ControllerInputManager::*)();
    struct Press {
        const engine::PlayerAction* action;
        Handler handler;
    };
    const std::array<Press, 10> buttons = {{
        {&a.AButton, &QL_ControllerInputManager::AButtonInOrder},
        {&a.BButton, &QL_ControllerInputManager::BButtonPressed},
        {&a.YButton, &QL_ControllerInputManager::YButtonPressed},
        {&a.XButton, &QL_ControllerInputManager::XButtonPressed},
        {&a.LTButton, &QL_ControllerInputManager::LeftTriggerPressed},
        {&a.RTButton, &QL_ControllerInputManager::RightTriggerPressed},
        {&a.LBButton, &QL_ControllerInputManager::LeftBumperPressed},
        {&a.RBButton, &QL_ControllerInputManager::RightBumperPressed},
        {&a.Pause, &QL_ControllerInputManager::PauseButtonPressed},
        {&a.Select, &QL_ControllerInputManager::SelectButtonPressed},
    }};
    std::array<int, buttons.size()> rank{};
    std::array<size_t, buttons.size()> order{};
    size_t n = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i].action->WasPressed()) continue;
        const int at = buttons[i].action->PressOrder();
        rank[i] = at > 0 ? at : std::numeric_limits<int>::max();
        // Insertion keeps the fixed order among equal ranks.
        size_t j = n++;
        for (; j > 0 && rank[order[j - 1]] > rank[i]; --j) order[j] = order[j - 1];
        order[j] = i;
    }
    pressedLater_ = false;
    for (size_t k = 0; k < n; ++k) {
        // A question answered by an earlier press takes the frame's other presses with it: the
        // screen beneath gets its input back with nothing done.
        if (k > 0 && QuestionAnsweredThisFrame()) break;
        pressedLater_ = k + 1 < n;
        (this->*buttons[order[k]].handler)();
    }
    pressedLater_ = false;
}

bool QL_ControllerInputManager::QuestionAnsweredThisFrame() {
    const QL_PopUpManager* popUps = QL_PopUpManager::Instance();
    return popUps && popUps->AnsweredThisFrame();
}

// A on a screen moved by the UI selection is the UI's submit, which the UI makes after this
// dispatch; with a later button of the same frame still to run, it is made here, in its turn.
void QL_ControllerInputManager::AButtonInOrder() {
    const State before = currentState;
    AButtonPressed();
    if (!pressedLater_ || QL_InputRows::HasPad(before, QL_InputRows::PadButton::A)) return;
    auto* processor = engine::ui::UIInputProcessor::current();
    auto* events = engine::ui::EventSystem::current();
    if (!processor || !events || !processor->navigationEnabled) return;
    if (processor->navigationHeld && processor->navigationHeld()) return;
    // A text field being typed in takes the submit as its own; the UI gives it.
    engine::GameObject* selected = events->currentSelectedGameObject();
    auto* field = selected ? selected->GetComponent<engine::ui::InputField>() : nullptr;
    if (field && field->isFocused()) return;
    processor->SkipSubmitThisFrame();
    events->Submit();
}
