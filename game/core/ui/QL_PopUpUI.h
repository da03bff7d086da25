#pragma once
// The pop-up view of a yes/no question; the front end adds the load/save variant with a row of
// characters (QL_PopUpLoadUI), which the pop-up manager fills through SetLoadContent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

class QL_PopUpUI : public engine::Behaviour {
public:
    engine::ui::Text* popUpText = nullptr;
    engine::ui::Button* yesButton = nullptr;
    engine::ui::Button* noButton = nullptr;
    engine::ui::CanvasGroup* popUpCanvasGroup = nullptr;

    void SetPopUpTitleText(const std::string& text);
    void SetTextTerm(const std::string& term);
    // The button clears the UI selection, hides the pop-up, then runs the action: only while its
    // question is asked (shown by Ask and not yet answered or hidden), so one showing is answered
    // once. A late B, Escape or Return, a second key in the answer's frame, or a click on the
    // still invisible view while it is being laid out reaches no answer.
    void SetYesButtonEvent(std::function<void()> action);
    void SetNoButtonEvent(std::function<void()> action);
    // Shows the question: the view holds the UI's input (engine::ui::EventSystem::SetModal), so
    // nothing beneath it is selected, moved, submitted or pointed at, and its buttons answer.
    void Ask();
    bool Asked() const;
    // Hidden, the question is over: the input is given back and the buttons answer no more.
    void Hide();
    // Answered in this frame: the screen that asked has not had its input back yet.
    bool AnsweredThisFrame() const;
    // The load view's info line and character pictures; a plain question has neither.
    virtual void SetLoadContent(const std::string& /*infoText*/,
                                const std::vector<std::shared_ptr<engine::Sprite>>& /*characters*/) {}

private:
    bool asked_ = false;
    uint64_t answeredFrame_ = UINT64_MAX;
    void Bind(engine::ui::Button* button, std::function<void()> action);
};
