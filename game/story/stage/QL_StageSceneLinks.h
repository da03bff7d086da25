#pragma once
// Joins the story scene's stage, camera and ambience to the story controller: it fills the
// controller's camera, stage and ambience links with the real components and installs the
// stage's own link back to the controller (camera manager, outcome block, comic panels).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/story/stage/QL_StageLinks.h"
#include "game/story/links/QL_AmbienceLink.h"
#include "game/story/links/QL_CameraLink.h"
#include "game/story/links/QL_StageLink.h"

class QL_BackgroundAnimationManager;
class QL_CameraManager;
class QL_GameManager;
class QL_RainParticleManager;
class PortraitSpineController;

class QL_StageSceneLinks : public engine::Behaviour {
public:
    QL_CameraManager* cameraManager = nullptr;
    PortraitSpineController* stage = nullptr;
    QL_RainParticleManager* rainParticleManager = nullptr;
    QL_BackgroundAnimationManager* backgroundAnimationManager = nullptr;

    // Fills the controller's links and installs the stage's link; undone when this goes.
    void Install(QL_GameManager* game);

    void OnDestroy() override;
    ~QL_StageSceneLinks() override;

    // The characters on screen as the quick save keeps them, on every active skeletal stage.
    static std::vector<QL_CharacterSaveData> OnScreenCharacters();
    // Puts a saved character back on stage at once (the quick-save restore).
    static void ShowSavedCharacter(PortraitSpineController* stage, const QL_CharacterSaveData& saved,
                                   const QL_CharacterSmartPhoneReaction* phoneReaction);

private:
    struct CameraLink : QL_CameraLink {
        QL_StageSceneLinks* owner = nullptr;
        void Init() override;
        void CalculateBrewOffsetCamera() override;
        void MoveCameraBrewMode(bool isBrewMode, const std::string& position,
                                std::function<void()> onComplete) override;
        void MoveAndZoom(int cameraState, engine::Vector3 position, float zoomSize) override;
        int cameraState() const override;
        engine::Vector3 cameraVectorPostion() const override;
        float cameraZoomSize() const override;
        float startZoomBeforeBrewing() const override;
        void SetStartZoomBeforeBrewing(float value) override;
    };
    struct StageLink : QL_StageLink {
        QL_StageSceneLinks* owner = nullptr;
        std::string GetPositionCharacterByCharacterName(const std::string& key) const override;
        std::vector<QL_CharacterSaveData> OnScreenCharacters() const override;
        void ShowSavedCharacter(const QL_CharacterSaveData& saved,
                                const QL_CharacterSmartPhoneReaction* phoneReaction) override;
    };
    struct AmbienceLink : QL_AmbienceLink {
        QL_StageSceneLinks* owner = nullptr;
        void ApplyCurrentRainData() override;
        void InitBackgroundAnimation() override;
    };
    struct StoryLink : QL_StageLinks {
        QL_StageSceneLinks* owner = nullptr;
        engine::Ref<QL_GameManager> game;
        bool HasGameManager() const override;
        QL_CameraManager* cameraManager() const override;
        void ExecuteNextBlock() override;
    };
    void Uninstall();
    CameraLink camera_;
    StageLink stage_;
    AmbienceLink ambience_;
    StoryLink story_;
    engine::Ref<QL_GameManager> game_;
};
