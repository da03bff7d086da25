#include "game/story/dialogue/QL_DialogInput.h"

#include "engine/input/Input.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Selectable.h"
#include "game/core/input/QL_KeyboardHotkeyManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/dialogue/QL_DialogueLinks.h"
#include "game/story/dialogue/QL_FastFowardButton.h"

using State = QL_ControllerInputManager::State;

namespace {
QL_DialogueLinks* DialogueManager() {
    QL_DialogueLinks* link = QL_DialogueLinks::current;
    return link && link->HasGameManager() && link->HasDialogueManager() ? link : nullptr;
}

// The screens that lie over the line: the pause menu, and the phone and chat log, whose A,
// Return and clicks would otherwise also move the story on behind them.
bool OverTheLineState(State s) {
    const int i = static_cast<int>(s);
    // A pop-up's answer (Return answers yes) must not read the line under it on as well.
    return s == State::MENU_IN_GAME || s == State::OPTION_IN_GAME || s == State::SAVE_LOAD_IN_GAME ||
           s == State::POPUP_IN_GAME || s == State::CHAT_LOG || s == State::POP_UP_CONFIRMATION ||
           s == State::POP_UP_LOAD ||
           (i >= static_cast<int>(State::PHONE_HOME) && i <= static_cast<int>(State::PHONE_NEWSPAPER_DETAIL));
}
}  // namespace

bool QL_DialogInput::CheckCurrentStateOnDialogue() {
    if (!controllermanager) controllermanager = QL_ControllerInputManager::Instance();
    if (QL_Static::currentScene != QL_Static::SCENE_ENDLESSMODE) {
        // A press while the phone slides up is the phone's: the lines it covers wait for it.
        const QL_DialogueLinks* link = QL_DialogueLinks::current;
        return !(controllermanager && OverTheLineState(controllermanager->currentState)) &&
               !(link && link->ScreenOverTheLine());
    }
    // The barista's monologue sets ENDLESS_DIALOGUE: its lines must be read on too.
    return controllermanager && (controllermanager->currentState == State::IN_DIALOGUE ||
                                 controllermanager->currentState == State::ENDLESS_DIALOGUE);
}

bool QL_DialogInput::GetStatusFastFowardPress() {
    QL_DialogueLinks* dm = DialogueManager();
    return dm && dm->GetFastFowardPress();
}

bool QL_DialogInput::CheckContaintDialogue() {
    QL_DialogueLinks* dm = DialogueManager();
    return dm ? dm->CheckCanSkipDialogue() : true;
}

void QL_DialogInput::SetDialogClickedFlag() {
    if (clickMode == ClickMode::ClickOnDialog && CheckCurrentStateOnDialogue() && ClickAllowed())
        nextLineInputFlag = true;
}

void QL_DialogInput::HandleInput(const engine::narrative::DialogInputSample& given) {
    // A scene that installs no reader (the endless mode's monologue) still hears the game's
    // actions: the pad's A as well as Return and Space.
    const engine::narrative::DialogInputSample sample = inputSource ? given : ReadGameInput();
    const bool stateNow = CheckCurrentStateOnDialogue();
    const bool stateOk = stateNow && !coveredLastFrame_;
    coveredLastFrame_ = !stateNow;
    if (writer && writer->IsWriting() && stateOk) {
        bool fastForward = (cancelEnabled && sample.cancelHeld) || GetStatusFastFowardPress();
        if (fastForward && CheckContaintDialogue()) {
            QL_DialogueLinks* dm = DialogueManager();
            if (QL_FastFowardButton* b = dm ? dm->fastFowardButton() : nullptr) b->ButtonChangePressed(true);
            nextLineInputFlag = true;
        }
        if (sample.submitPressed) nextLineInputFlag = true;
    }
    if (clickMode == ClickMode::ClickAnywhere && sample.mouseLeftPressed && stateOk && !ClickTakenByButton() &&
        ClickAllowed())
        nextLineInputFlag = true;
}

bool QL_DialogInput::ClickTakenByButton() {
    // The in-game buttons (chat log, auto, fast-forward, phone) lie over the line: their click is
    // theirs alone. A balloon's continue button advances the line through its own click.
    engine::GameObject* hit = engine::ui::RaycastTop(engine::Input::mousePosition());
    engine::GameObject* taker = hit ? engine::ui::GetEventHandler<engine::ui::IPointerClickHandler>(hit) : nullptr;
    return taker && taker->GetComponent<engine::ui::Selectable>() && !taker->GetComponentInParent<QL_DialogueInput>();
}

engine::narrative::DialogInputSample QL_DialogInput::ReadGameInput() {
    // Read with or without an event system in the scene: the story's lines must always advance.
    engine::narrative::DialogInputSample s;
    QL_ControllerInputManager* input = QL_ControllerInputManager::Instance();
    if (input) {
        if (input->playerActions) s.cancelHeld = input->playerActions->RBButton.IsPressed();
        QL_KeyboardHotkeyManager* keys = input->keyboardHotkeyManager;
        if (keys && keys->IsAlive() && keys->keyboardPlayerActions && keys->keyboardPlayerActions->Skip.IsPressed())
            s.cancelHeld = true;
        if (input->inputModule) s.submitPressed = input->inputModule->SubmitAction().WasPressed();
    }
    if (!input || !input->inputModule)
        s.submitPressed = engine::Input::GetKeyDown(engine::Key::Return) || engine::Input::GetKeyDown(engine::Key::Space);
    s.mouseLeftPressed = engine::Input::GetMouseButtonDown(0);
    return s;
}

void QL_DialogueInput::OnPointerClick(const engine::ui::PointerEventData& e) {
    if (e.button != 0) return;
    if (engine::narrative::SayDialog* active = engine::narrative::SayDialog::ActiveSayDialog())
        if (engine::narrative::DialogInput* in = active->GetDialogInput()) in->SetDialogClickedFlag();
}
