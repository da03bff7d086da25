#pragma once
// The dialogue on screen in the story scene: the chat-log panel with its list and buttons, the
// comic pages with their render cameras and default layouts, the balloon colour records, the
// fast-forward, auto-dialogue and pause buttons in the in-game button group, and the dialogue link.
namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine
class QL_AutoDialogueButton;
class QL_CameraManager;
class QL_CanvasUIManager;
class QL_ChatLogManager;
class QL_ComicPanelManager;
class QL_DialogueSceneLink;
class QL_FastFowardButton;
class PortraitSpineController;

namespace scenes {
struct InGameScene;
struct DialogueUi {
    QL_ChatLogManager* chatLog = nullptr;
    QL_ComicPanelManager* comic = nullptr;
    QL_FastFowardButton* fastForward = nullptr;
    QL_AutoDialogueButton* autoDialogue = nullptr;
    engine::ui::Button* pauseGame = nullptr;  // the pause menu binds it
    QL_CanvasUIManager* canvasUi = nullptr;
    QL_DialogueSceneLink* link = nullptr;
};
DialogueUi BuildDialogueUi(InGameScene& scene, engine::GameObject* root, engine::GameObject* canvas,
                           engine::GameObject* managers, QL_CameraManager* camera, PortraitSpineController* stage);
}  // namespace scenes
