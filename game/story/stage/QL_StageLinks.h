#pragma once
// What the stage, the camera and the ambience ask of the story scene around them: the story
// controller and its camera manager, the dialogue manager's outcome block, the comic panels.
// The scene's controllers install one link while they exist; with none installed there is no
// story controller and every call is a quiet no-op.
#include <string>

namespace engine {
class Camera;
}
class QL_CameraManager;

class QL_StageLinks {
public:
    virtual ~QL_StageLinks() = default;

    // The link in force; none outside the story scene.
    static inline QL_StageLinks* current = nullptr;

    // ---- the story controller (QL_GameManager) and its camera manager
    virtual bool HasGameManager() const { return false; }
    virtual QL_CameraManager* cameraManager() const { return nullptr; }

    // ---- the dialogue manager: runs the served drink's outcome block and awards affection
    virtual void ExecuteNextBlock() {}

    // ---- the comic panels (QL_ComicPanelManager)
    virtual bool HasComicPanelManager() const { return false; }
    virtual bool comicPanelActive() const { return false; }
    virtual bool comicPanelClosing() const { return false; }
    virtual engine::Camera* GetCameraRenderByPosition(const std::string& /*position*/) const { return nullptr; }
};
