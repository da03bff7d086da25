#pragma once
// What the developer panel asks of the play scene it is opened over: the story controller's
// state and its shortcuts to the end of a day or of the story, the dialogue's affection bound,
// and the endless controller's countdown, order counts, level, status panel and next order. The
// panel lives through every scene, so one filler answers for the program from whichever
// controllers are up; with none, the panel's buttons there do nothing.
#include <string>

class QL_DevPanelLink {
public:
    virtual ~QL_DevPanelLink() = default;
    static inline QL_DevPanelLink* current = nullptr;

    // ---- the story
    virtual bool StoryInLatteArt() const { return false; }
    virtual void SetEndOfDayFlowChart() {}
    virtual void ShowEndGame() {}
    virtual void ShowToBeContinued() {}
    // The running dialogue's affection bound key, empty without one.
    virtual std::string AffectionCalculationBoundKey() const { return {}; }

    // ---- endless mode
    virtual void SetActiveEndlessStatusPanel(bool /*active*/) {}
    virtual void AddEndlessTime(float /*seconds*/) {}
    virtual void AddEndlessCorrectOrder() {}
    virtual void AddEndlessWrongOrder() {}
    virtual void AddEndlessLevel(int /*delta*/) {}
    // The station drops the running order and asks for the next one.
    virtual void RequestNewEndlessDrink() {}
};
