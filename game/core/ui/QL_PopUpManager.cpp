/*
 * Turns a yes/no question into a shown view and hands the input over to it. The Set methods bind
 * the answers and texts first, then SetActiveDelay starts DoActiveDelay, which lays the view out
 * unseen, asks the question, switches the input state and selects the default button. Both views
 * share one routine handle, showing_ and lastConfirmationButtonSelected, so a newer show replaces
 * one still in progress.
 */
#include "game/core/ui/QL_PopUpManager.h"

#include "game/core/ui/QL_Button.h"
#include "game/core/input/QL_ControllerInputManager.h"

using State = QL_ControllerInputManager::State;

// The counter is raised before it is returned, so the first question is number 1 and 0 is left to
// mean that none was set. After a second question gets 2, withdrawing 1 does nothing.
int QL_PopUpManager::SetPopUpConfirmation(std::function<void()> yes, std::function<void()> no, const std::string& text,
                                          bool showPopUp, ConfirmationButton button) {
    if (!popUpConfirmationUI) {
        engine::Log::Error("QL_PopUpManager has no confirmation pop-up");
        return 0;
    }
    popUpConfirmationUI->SetYesButtonEvent(std::move(yes));
    popUpConfirmationUI->SetNoButtonEvent(std::move(no));
    popUpConfirmationUI->SetPopUpTitleText(text);
    SetActiveDelay(popUpConfirmationUI, showPopUp, CONFIRMATION_TYPE, button);
    return ++confirmationQuestion_;
}

void QL_PopUpManager::WithdrawPopUpConfirmation(int question) {
    QL_PopUpUI* view = popUpConfirmationUI;
    if (!view || question == 0 || question != confirmationQuestion_) return;
    // True until the show routine for this view has finished. That routine has to be stopped
    // below, or it would go on to ask the withdrawn question.
    const bool coming = showing_ == view && activeDelayCorutine;
    if (!coming && !view->gameObject()->activeSelf()) return;  // answered already
    if (coming) {
        StopCoroutine(activeDelayCorutine);
        activeDelayCorutine.Reset();
        showing_ = nullptr;
    }
    view->SetYesButtonEvent(nullptr);
    view->SetNoButtonEvent(nullptr);
    // A routine stopped in its invisible frame leaves the alpha at 0.
    if (view->popUpCanvasGroup) view->popUpCanvasGroup->alpha = 1;
    view->Hide();
}

void QL_PopUpManager::SetPopUpLoad(std::function<void()> yes, std::function<void()> no, const Sprites& characters,
                                   const std::string& titleText, const std::string& infoText, bool showPopUp,
                                   ConfirmationButton button) {
    if (!popUpLoadUI) {
        engine::Log::Error("QL_PopUpManager has no load pop-up");
        return;
    }
    popUpLoadUI->SetYesButtonEvent(std::move(yes));
    popUpLoadUI->SetNoButtonEvent(std::move(no));
    popUpLoadUI->SetPopUpTitleText(titleText);
    popUpLoadUI->SetLoadContent(infoText, characters);
    SetActiveDelay(popUpLoadUI, showPopUp, LOAD_TYPE, button);
}

// Asks with new text but keeps the answers bound earlier. The question counter is not raised, so
// the last number handed out still withdraws it.
void QL_PopUpManager::OpenPopUpConfirmationUI(const std::string& text, ConfirmationButton button) {
    if (!popUpConfirmationUI) return;
    popUpConfirmationUI->SetPopUpTitleText(text);
    SetActiveDelay(popUpConfirmationUI, true, CONFIRMATION_TYPE, button);
}

void QL_PopUpManager::OpenPopUpLoadUI(const Sprites& characters, const std::string& titleText,
                                      const std::string& infoText, ConfirmationButton button) {
    if (!popUpLoadUI) return;
    popUpLoadUI->SetPopUpTitleText(titleText);
    popUpLoadUI->SetLoadContent(infoText, characters);
    SetActiveDelay(popUpLoadUI, true, LOAD_TYPE, button);
}

void QL_PopUpManager::SetActiveDelay(QL_PopUpUI* view, bool setActive, const std::string& type,
                                     ConfirmationButton button) {
    if (!view) return;
    // A newer pop-up replaces a show still in its first frame, so the older one can neither
    // reopen over it nor end the newer one's routine.
    // The other view, stopped in its invisible first frame, goes as well: left there it would
    // lie unseen over the screen and take the pointer.
    QL_PopUpUI* older = activeDelayCorutine ? showing_.get() : nullptr;
    StopCoroutine(activeDelayCorutine);
    if (older && older != view) {
        older->Hide();
        if (older->popUpCanvasGroup) older->popUpCanvasGroup->alpha = 1;
    }
    showing_ = view;
    activeDelayCorutine = StartCoroutine(DoActiveDelay(view, setActive, type, button));
}

// The type is a copy because the routine runs on after the caller has returned, and keep tells
// after each wait whether the view still exists.
engine::Routine QL_PopUpManager::DoActiveDelay(QL_PopUpUI* view, bool setActive, std::string type,
                                               ConfirmationButton button) {
    engine::Ref<QL_PopUpUI> keep(view);
    // Laid out invisibly first: the question being replaced is over, this one not asked yet.
    view->Hide();
    if (view->popUpCanvasGroup) view->popUpCanvasGroup->alpha = 0;
    view->gameObject()->SetActive(true);
    co_await engine::EndOfFrame{};
    if (!keep) co_return;
    view->gameObject()->SetActive(false);
    if (view->popUpCanvasGroup) view->popUpCanvasGroup->alpha = 1;
    // With setActive false the view has only been laid out and stays hidden: no question is asked
    // and the input state is untouched.
    if (setActive) {
        view->Ask();
        auto* input = QL_ControllerInputManager::Instance();
        bool known = type == LOAD_TYPE || type == CONFIRMATION_TYPE;
        if (known) {
            // The pop-up input rows are registered for these two states, so B, Escape and Return
            // reach the view from here on.
            if (input) input->ChangeStateController(type == LOAD_TYPE ? State::POP_UP_LOAD : State::POP_UP_CONFIRMATION);
            co_await engine::EndOfFrame{};
            if (!keep) co_return;
            if (QL_PadActive()) SelectIn(view, button);
        }
        // Recorded even without a pad, so that one plugged in while the question is up can select
        // the same default.
        lastConfirmationButtonSelected = button;
    }
    // Cleared last: until then SetActiveDelay and WithdrawPopUpConfirmation treat this show as
    // still under way.
    showing_ = nullptr;
    activeDelayCorutine.Reset();
}

void QL_PopUpManager::SelectIn(QL_PopUpUI* view, ConfirmationButton button) {
    if (!view || !QL_PadActive()) return;
    lastConfirmationButtonSelected = button;
    engine::ui::Button* b = button == ConfirmationButton::YES ? view->yesButton : view->noButton;
    if (b) b->Select();
}

void QL_PopUpManager::SelectButtonPopUpConfirmation(ConfirmationButton button) { SelectIn(popUpConfirmationUI, button); }
void QL_PopUpManager::SelectButtonPopUpLoad(ConfirmationButton button) { SelectIn(popUpLoadUI, button); }
