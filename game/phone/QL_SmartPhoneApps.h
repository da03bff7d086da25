#pragma once
// Base of the phone's apps: the back-navigation history of (page, input state) entries, opening
// and going back, the routing of game-state changes to the scene's controller, and keeping a
// pad-selected row of a scroll view in sight.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/GameState.h"

class QL_SmartPhoneApps : public engine::Behaviour {
public:
    using State = QL_ControllerInputManager::State;

    struct HistoryBackButtonData {
        engine::Ref<engine::GameObject> panelObject;
        State state = State::TWEENING;
        HistoryBackButtonData() = default;
        HistoryBackButtonData(engine::GameObject* page, State s) : panelObject(page), state(s) {}
    };

    QL_ControllerInputManager* controllerInputManager = nullptr;
    std::shared_ptr<engine::Sprite> splashScreenLogo;
    engine::Color splashScreenColor{1, 1, 1, 1};
    std::vector<HistoryBackButtonData> historyBackButton;  // bottom entry: the app's root object
    // Gives a list row the app makes (its button's object) the look the keys and the pad see it
    // marked by; the scene's own focus frame.
    std::function<void(engine::GameObject* selectable)> markFocus;
    // The phone's own keys under its screen, left to right (its back, home and close), set by the
    // scene. The marks reach them from the app's pages: Down past a page's lowest control leads
    // to the first of them.
    std::vector<engine::ui::Button*> phoneKeys;

    virtual void Init() {}
    virtual void SwitchToPhone();
    virtual bool UpdateFunction(float elapsedTime);
    virtual void Open(State state, std::function<void()> onComplete);
    virtual void Close(const HistoryBackButtonData& entry);
    virtual void BackButton(std::function<void()> additionalCloseApps);
    virtual bool CheckNotification() { return false; }
    // Stops routines still pending from the last opening; the shell calls it whenever the phone
    // goes down, so nothing lands in a phone state after the phone is hidden.
    virtual void StopPendingRoutines() {}

    void OpenItem(engine::GameObject* page, State state);
    static void ChangeGameState(GameState state);
    static void ScrollerAdjuster(engine::ui::ScrollRect* scrollView, engine::GameObject* selectedButton);

    // Input helpers shared by the apps (quiet without an input manager).
    static void SetInputState(State s);
    static State InputState();
    static bool IsPad();
    static void Select(engine::GameObject* go);
    static engine::GameObject* Selected();
    // The key Down past a page's lowest control leads to (the phone's back); none without keys.
    engine::ui::Button* PhoneKeyBelow() const { return phoneKeys.empty() ? nullptr : phoneKeys.front(); }
    // One of the phone's keys holds the mark.
    bool PhoneKeyMarked() const;
    // A page with no marks of its own (a friend's profile, a story) scrolls by up and down: Down
    // with the page scrolled to its end marks the phone's first key, and Up from the keys leaves
    // them for the page again. True while a key holds the mark (the page then keeps still).
    bool ReachPhoneKeysFromUnmarkedPage(const engine::ui::Scrollbar* bar);
    // How hard the page is pushed up (above 0) or down (below): the pad's stick or d-pad, or the
    // arrow keys; 0 when neither.
    static float HeldUpDown();
    // Quiet on a missing widget, as the scene may leave one out.
    static void SetText(engine::ui::Text* text, const std::string& value);
    static void SetButtonSprite(engine::ui::Button* button, const std::shared_ptr<engine::Sprite>& sprite);

    // The apps' list rows are laid out by hand: a part anchored (and pivoted) at one point of
    // the row, moved by `pos`; a text part of the given size, colour and weight, wrapping in its
    // width and never shown under kRowTextFloor screen pixels (a small window lays it out larger).
    static constexpr int kRowTextFloor = 10;
    static engine::GameObject* RowPart(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                       engine::Vector2 pos, engine::Vector2 size);
    static engine::ui::Text* RowText(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                     engine::Vector2 pos, engine::Vector2 size, int fontSize, engine::Color color,
                                     bool bold = false);
    // Stacks a row's texts in a column, `left` in from the row's edge, each as tall as its lines;
    // the row is then as tall as they are with the room above and below, at least `minHeight`,
    // and the block sits in the middle of it. The row's other parts keep their anchored places.
    static void StackRowTexts(engine::GameObject* row, float left, float top, float spacing, float bottom, float minHeight);
};
