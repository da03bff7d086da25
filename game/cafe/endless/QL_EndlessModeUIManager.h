/*
 * Declares the view of the endless mode, which keeps no score or time of its own: a controller
 * hands it values and callbacks, and it passes them on to the widgets. The widget pointers are set
 * from outside and may stay null.
 */
#pragma once
// The endless mode's own screens: the mode selection, the in-play timer, bar and counters, the
// time-added notice, the end-run button and its confirmation, the result panel, and the black
// panel that hides the change from selection to play.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

class QL_EndlessModeStatusPanel;
class QL_SelectModeEndlessModeButton;

class QL_EndlessModeUIManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    // A localisation key, not the text shown; InitEndRunPopUp looks it up and uses an empty text
    // when there is no localizer.
    static inline const std::string CONFIRM_SELECT_MODE_POPUP = "popUpUI/confirmationSelectModePopUp";

    // None of these pointers is owned: nothing here creates or deletes the objects.
    engine::ui::Image* blackPanel = nullptr;
    QL_EndlessModeStatusPanel* inGameStatusPanel = nullptr;
    engine::ui::Text* timerAdedText = nullptr;
    engine::ui::RectTransform* timerAddedPanel = nullptr;
    engine::ui::Text* timerText = nullptr;
    engine::ui::Text* correctOrderText = nullptr;
    engine::ui::Text* wrongOrderText = nullptr;
    // Its length is set through the right anchor of its rectangle.
    engine::ui::Image* timerBar = nullptr;
    engine::GameObject* otptionsGameModePanel = nullptr;
    QL_SelectModeEndlessModeButton* freeBrewModeButton = nullptr;
    QL_SelectModeEndlessModeButton* challengeModeButton = nullptr;
    engine::ui::Button* backToMainMenuButton = nullptr;
    engine::GameObject* resultPanel = nullptr;
    engine::ui::Text* correctOrderResultText = nullptr;
    engine::ui::Text* wrongOrderResultText = nullptr;
    engine::ui::Button* backToSelectModeButton = nullptr;
    engine::ui::Button* continueNextLevelButton = nullptr;
    engine::ui::Button* endRunButton = nullptr;

    // One handle for each timed effect, so restarting one leaves the others running.
    engine::RoutineHandle timeAddedCorutine, loadingCorutine, resultFocusCorutine;

    // ---- bindings
    void InitBackToSelectModeButton(Action action);
    void InitContinueNextLevelButton(Action action);
    void InitBackToMainMenuButton(Action action);
    void InitChallengeModeButton(Action action);
    void InitFreeBrewModeButton(Action action);
    void InitEndRunButton(Action action);

    // ---- display
    void SetTimerText(float timer, bool useStripes);
    // Takes 0 to 1; values outside are clamped and non-finite ones count as 0.
    void UpdateCountDownBar(float fraction);
    void SetCorrectOrder(int n);
    void SetWrongOrderText(int n);
    void SetTimeAddedNotification(float seconds);
    void SetResult(int correct, int wrong);
    // Builds and shows the confirmation at once; it does not bind a button as the other Init
    // methods do.
    void InitEndRunPopUp(Action yes, Action no);
    void ShowEndrunButton() { ShowEndRun(true); }
    void HideEndrunButton() { ShowEndRun(false); }
    void UnlockFreeBrewMode();
    void UnlockChallengeMode();
    // Call after the unlock methods, since it reads which buttons are interactable.
    void SetSelectModeNavigation();
    void SelectFreeModeButton();
    void SelectBackToSelectModeButton();
    // onProgress runs behind the black panel, onComplete once it has cleared.
    void DoLoadingBlackPanel(Action onProgress, Action onComplete);
    void ShowResultPanel(bool on);
    void ShowModePanel(bool on);

    // "hh:mm:ss" of a time in seconds; "--:--:--" with stripes.
    static std::string TimerText(float timer, bool useStripes);
    // At least two digits.
    static std::string TwoDigits(int n);

private:
    // Acts on the button's parent object where there is one.
    void ShowEndRun(bool on);
    engine::Routine DoTimeAdded();
    engine::Routine DoLoading(Action onProgress, Action onComplete);
    engine::Routine DoResultFocus();
};
