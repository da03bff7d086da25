#pragma once
// What the input rows of the cafe screens ask of the scene's phone, pause menu and counter
// newspaper. The story scene and the endless-mode scene each install
// one link while those screens exist; a missing link (or a scene that is neither) ignores the
// input, so a row never reaches into a screen that is not there.
namespace engine::ui {
class Button;
}

class QL_SceneInputLink {
public:
    virtual ~QL_SceneInputLink() = default;

    static inline QL_SceneInputLink* story = nullptr;
    static inline QL_SceneInputLink* endless = nullptr;

    static bool InEndlessScene();
    // "InGameScene" or "InGameDemoScene": where the keyboard's story rows act.
    static bool InStoryKeyboardScene();
    // The pad's scene link: the endless one in "EndlessModeScene", the story one elsewhere.
    static QL_SceneInputLink* ForPad();
    // The keyboard's: the endless one in "EndlessModeScene", the story one in the story scenes,
    // none elsewhere.
    static QL_SceneInputLink* ForKeyboard();

    // ---- the phone
    virtual void OpenSmartPhone() {}
    virtual void HandleShoulderButtonToSmartphone() {}
    virtual void SetSwitchCursorBrew() {}
    virtual void CloseAllCursorSwitch() {}
    // ---- the counter newspaper's button (the story scene only)
    virtual engine::ui::Button* counterNewspaperButton() const { return nullptr; }
    // ---- the pause menu (opens it, or resumes when it is open)
    virtual void PauseGame() {}
};
