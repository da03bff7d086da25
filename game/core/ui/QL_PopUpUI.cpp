/*
 * Carries one question from asked to answered. Ask shows the view, makes it modal and sets asked_;
 * the first press or a Hide clears that flag and gives the modal hold back. The listeners
 * installed by Bind test the flag on each press, so answers can be bound long before the view is
 * shown.
 */
#include "game/core/ui/QL_PopUpUI.h"

#include "engine/ui/EventSystem.h"
#include "game/core/localization/QL_Localizer.h"

void QL_PopUpUI::SetPopUpTitleText(const std::string& text) {
    if (popUpText) popUpText->text = text;
}

void QL_PopUpUI::SetTextTerm(const std::string& term) { SetPopUpTitleText(QL_Localizer::TermText(term)); }

void QL_PopUpUI::Bind(engine::ui::Button* button, std::function<void()> action) {
    if (!button) {
        engine::Log::Error("Pop-up \"" + gameObject()->name + "\" is missing a button");
        return;
    }
    // Rebinding replaces the former answer; otherwise one press would run both.
    button->onClick.RemoveAllListeners();
    engine::Ref<QL_PopUpUI> self(this);
    button->onClick.AddListener([self, action = std::move(action)] {
        QL_PopUpUI* view = self.get();
        if (!view || !view->Asked()) return;
        engine::ui::ClearSelection();
        view->answeredFrame_ = engine::Time::frameCount();
        // Hidden before the action runs, so an action that asks the next question on this same
        // view does not have it hidden again.
        view->Hide();
        if (action) action();
    });
}

void QL_PopUpUI::Ask() {
    gameObject()->SetActive(true);
    asked_ = true;
    if (auto* es = engine::ui::EventSystem::current()) es->SetModal(gameObject());
}

bool QL_PopUpUI::AnsweredThisFrame() const { return answeredFrame_ == engine::Time::frameCount(); }

bool QL_PopUpUI::Asked() const { return asked_ && gameObject()->activeInHierarchy(); }

void QL_PopUpUI::Hide() {
    asked_ = false;
    // Given back before the view goes: a hidden view no longer reads as the modal one.
    if (auto* es = engine::ui::EventSystem::current(); es && es->modal() == gameObject()) es->SetModal(nullptr);
    gameObject()->SetActive(false);
}

void QL_PopUpUI::SetYesButtonEvent(std::function<void()> action) { Bind(yesButton, std::move(action)); }
void QL_PopUpUI::SetNoButtonEvent(std::function<void()> action) { Bind(noButton, std::move(action)); }
