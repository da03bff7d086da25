#pragma once
// The pop-up singleton: binds the caller's answers to a view, shows it after one invisible
// frame (so its layout is built) and gives the pad its default button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/core/ui/QL_PopUpUI.h"

class QL_PopUpManager : public QL_GenericSingelton<QL_PopUpManager> {
public:
    enum class ConfirmationButton : int { YES = 0, NO = 1 };
    static inline const std::string LOAD_TYPE = "LOAD";
    static inline const std::string CONFIRMATION_TYPE = "CONFIRMATION";

    QL_PopUpUI* popUpConfirmationUI = nullptr;
    QL_PopUpUI* popUpLoadUI = nullptr;  // the front end's load view (QL_PopUpLoadUI)
    ConfirmationButton lastConfirmationButtonSelected = ConfirmationButton::YES;
    engine::RoutineHandle activeDelayCorutine;

    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    // Returns the question's number, by which the screen that asked can withdraw it.
    int SetPopUpConfirmation(std::function<void()> yesButtonAction, std::function<void()> noButtonAction,
                             const std::string& text, bool showPopUp, ConfirmationButton confirmationButton);
    // A screen that closes under its own question takes it back: while that question is still up
    // (or on its way up) the view is hidden and its answers unbound, so neither can reach the
    // closed screen. The screen sets its own input state. Any other question is left alone.
    void WithdrawPopUpConfirmation(int question);
    void SetPopUpLoad(std::function<void()> yesButtonAction, std::function<void()> noButtonAction,
                      const Sprites& listCharacterAppearing, const std::string& titleText, const std::string& infoText,
                      bool showPopUp, ConfirmationButton confirmationButton);
    void OpenPopUpConfirmationUI(const std::string& text, ConfirmationButton confirmationButton);
    void OpenPopUpLoadUI(const Sprites& listCharacterAppearing, const std::string& titleText,
                         const std::string& infoText, ConfirmationButton confirmationButton);
    void SetActiveDelay(QL_PopUpUI* view, bool setActive, const std::string& type, ConfirmationButton confirmationButton);

    void SelectButtonPopUpConfirmation(ConfirmationButton button);
    void SelectButtonPopUpLoad(ConfirmationButton button);
    void LastSelectButtonPopUpConfirmation() { SelectButtonPopUpConfirmation(lastConfirmationButtonSelected); }
    void LastSelectButtonPopUpLoad() { SelectButtonPopUpLoad(lastConfirmationButtonSelected); }
    // A question answered in this frame: the rest of the frame's presses belong to it, and the
    // screen beneath takes the pointer and the UI's keys again once it has its input back.
    bool AnsweredThisFrame() const {
        return (popUpConfirmationUI && popUpConfirmationUI->AnsweredThisFrame()) ||
               (popUpLoadUI && popUpLoadUI->AnsweredThisFrame());
    }
    void InvokeYesButtonPopUpConfirmation() { Press(popUpConfirmationUI ? popUpConfirmationUI->yesButton : nullptr); }
    void InvokeNoButtonPopUpConfirmation() { Press(popUpConfirmationUI ? popUpConfirmationUI->noButton : nullptr); }
    void InvokeYesButtonPopUpLoad() { Press(popUpLoadUI ? popUpLoadUI->yesButton : nullptr); }
    void InvokeNoButtonPopUpLoad() { Press(popUpLoadUI ? popUpLoadUI->noButton : nullptr); }

private:
    int confirmationQuestion_ = 0;
    engine::Ref<QL_PopUpUI> showing_;  // the view the show routine is bringing up
    engine::Routine DoActiveDelay(QL_PopUpUI* view, bool setActive, std::string type, ConfirmationButton button);
    void SelectIn(QL_PopUpUI* view, ConfirmationButton button);
    static void Press(engine::ui::Button* b) {
        if (b) b->onClick.Invoke();
    }
};
