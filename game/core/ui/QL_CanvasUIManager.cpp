/*
 * Fades button groups and switches canvases on request, and polls the input state each frame to
 * move the dialogue buttons aside and back. For fast-forward and auto-dialogue, what callers last
 * asked for is stored apart from whether the phone hides them, and a group shows only when both
 * allow it.
 */
#include "game/core/ui/QL_CanvasUIManager.h"

#include <optional>

#include "engine/tween/Tweening.h"
#include "game/core/input/QL_ControllerInputManager.h"

namespace {
using State = QL_ControllerInputManager::State;

// Whether an input state sets the dialogue buttons aside (true), brings them back (false), or
// leaves them as they are (none).
std::optional<bool> DialogueButtonsAsideIn(State s) {
    // Any state not listed brings the buttons back, so a new phone page or covering screen has to
    // be added to one of the two lists.
    switch (s) {
    case State::PHONE_HOME: case State::PHONE_DRINK: case State::PHONE_SOCMED: case State::PHONE_SOCMED_ACCOUNT:
    case State::PHONE_MUSIC: case State::PHONE_MUSIC_NOW_PLAYING: case State::PHONE_NEWSPAPER:
    case State::PHONE_NEWSPAPER_DETAIL:
        return true;
    case State::TWEENING: case State::MENU_IN_GAME: case State::OPTION_IN_GAME: case State::SAVE_LOAD_IN_GAME:
    case State::POPUP_IN_GAME: case State::CHAT_LOG: case State::CALENDAR_LOAD_GAME: case State::POP_UP_CONFIRMATION:
    case State::POP_UP_LOAD: case State::NEGATIVE:
        return std::nullopt;
    default:
        return false;
    }
}
}  // namespace

// Interaction switches at once while the alpha takes FADE_TIME, so a group being hidden stops
// reacting before it has vanished. Null groups are skipped, which lets callers pass optional ones
// unchecked.
void QL_CanvasUIManager::FadeGroup(engine::ui::CanvasGroup* group, bool setactive) {
    if (!group) return;
    group->interactable = setactive;
    // A quick show after a hide must not race the hide's fade.
    engine::tween::TweenManager::KillTarget(group);
    engine::tween::DOFade(group, setactive ? 1.0f : 0.0f, FADE_TIME);
}

void QL_CanvasUIManager::SetActiveAnotherCanvasLatteArtMode(bool setactive) {
    if (inGameBackground) inGameBackground->SetActive(setactive);
    for (engine::ui::Canvas* c : {canvasIngame, canvasUI, canvasUIGamePause})
        if (c) c->SetEnabled(setactive);
}

void QL_CanvasUIManager::SetActiveAnotherCanvasGlassBrewMode(bool setactive) {
    if (inGameBackground) inGameBackground->SetActive(setactive);
}

void QL_CanvasUIManager::SetActiveIngameButtonBrewMode(bool setactive) {
    SetActiveFastFowardButton(setactive);
    SetActiveAutoDialogueButton(setactive);
}

void QL_CanvasUIManager::SetActiveFastFowardButton(bool setactive) {
    // The wish is stored even while the buttons stand aside: a show requested during PHONE_HOME
    // stays hidden and takes effect once Update clears dialogueButtonsAside_.
    fastFowardWanted_ = setactive;
    FadeGroup(fastFowardButton, setactive && !dialogueButtonsAside_);
}

void QL_CanvasUIManager::SetActiveAutoDialogueButton(bool setactive) {
    autoDialogueWanted_ = setactive;
    FadeGroup(autoDialogueButton, setactive && !dialogueButtonsAside_);
}

void QL_CanvasUIManager::Update() {
    const QL_ControllerInputManager* input = QL_ControllerInputManager::Instance();
    if (!input) return;
    const std::optional<bool> aside = DialogueButtonsAsideIn(input->currentState);
    // Acting only on a change keeps the fades from being killed and restarted every frame. Going
    // from PHONE_HOME through TWEENING to PHONE_MUSIC stays aside throughout and starts no fade.
    if (!aside || *aside == dialogueButtonsAside_) return;
    // The flag must be set before the call below, which reads it.
    dialogueButtonsAside_ = *aside;
    ApplyDialogueButtons();
}

void QL_CanvasUIManager::ApplyDialogueButtons() {
    FadeGroup(fastFowardButton, fastFowardWanted_ && !dialogueButtonsAside_);
    FadeGroup(autoDialogueButton, autoDialogueWanted_ && !dialogueButtonsAside_);
    // The pause button has no stored wish; the aside flag alone decides it.
    FadeGroup(pauseGameButton, !dialogueButtonsAside_);
}

void QL_CanvasUIManager::SetActiveIngameButtonUIGlassMode(bool setactive) {
    // These two groups follow the caller directly and ignore dialogueButtonsAside_.
    ingameButtonInteractable = setactive;
    FadeGroup(ingameButtonUI, setactive);
    FadeGroup(phoneButton, setactive);
}
