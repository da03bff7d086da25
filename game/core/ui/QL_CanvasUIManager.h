#pragma once
// Shows and hides the in-game canvases and button groups around brewing and latte art.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/registry/QL_GenericSingelton.h"

class QL_CanvasUIManager : public QL_GenericSingelton<QL_CanvasUIManager> {
public:
    static constexpr float FADE_TIME = 0.3f;

    engine::ui::Canvas* canvasIngame = nullptr;
    engine::ui::Canvas* canvasUI = nullptr;
    engine::ui::Canvas* canvasUIGamePause = nullptr;
    engine::ui::Canvas* latteArtCanvas = nullptr;
    engine::GameObject* inGameBackground = nullptr;
    engine::ui::CanvasGroup* ingameButtonUI = nullptr;
    engine::ui::CanvasGroup* fastFowardButton = nullptr;    // may be absent
    engine::ui::CanvasGroup* autoDialogueButton = nullptr;  // may be absent
    // The cafe's phone button (may be absent): it goes and comes back with the in-game buttons,
    // as the phone cannot be raised while they are set aside (the glass on the counter).
    engine::ui::CanvasGroup* phoneButton = nullptr;
    // The play screen's pause button (may be absent): it stays while brewing, where the pause
    // keys work, and stands aside with the dialogue buttons while the phone holds the input.
    engine::ui::CanvasGroup* pauseGameButton = nullptr;
    bool ingameButtonInteractable = true;

    void SetActiveAnotherCanvasLatteArtMode(bool setactive);
    void SetActiveAnotherCanvasGlassBrewMode(bool setactive);
    void SetActiveIngameButtonBrewMode(bool setactive);
    void SetActiveFastFowardButton(bool setactive);
    void SetActiveAutoDialogueButton(bool setactive);
    void SetActiveIngameButtonUIGlassMode(bool setactive);

    // While the phone holds the input the fast-forward and auto-dialogue buttons stand aside, as
    // they do while brewing, and the pause button with them: the dialogue beneath reads no input
    // then (its pad buttons work the phone), so they fade out and the phone's backdrop takes a
    // click where they stood. The
    // chat-log button stays, for it opens the log over the phone as the pad's Y does. Screens
    // that cover the cafe whole (the pause menu, the chat log, pop-ups) and the slides between
    // screens leave them as they are: beneath such a screen they take no pointer anyway.
    bool DialogueButtonsAside() const { return dialogueButtonsAside_; }
    void Update() override;

private:
    static void FadeGroup(engine::ui::CanvasGroup* group, bool setactive);
    void ApplyDialogueButtons();
    bool fastFowardWanted_ = true;
    bool autoDialogueWanted_ = true;
    bool dialogueButtonsAside_ = false;
};
