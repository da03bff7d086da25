/*
 * Declares a component that holds two link objects by value and lends their addresses to the
 * endless controller, so it must withdraw them before it goes.
 */
#pragma once
// Joins the endless scene's camera, rain and street life to the endless controller.
#include "engine/core/GameObject.h"
#include "game/cafe/endless/QL_EndlessModeLinks.h"

class QL_BackgroundAnimationManager;
class QL_CameraManager;
class QL_EndlessModeManager;
class QL_RainParticleManager;

class QL_EndlessModeSceneLinks : public engine::Behaviour {
public:
    // The three managers are optional and not owned; a link checks its pointer at each call, so it
    // may be set after Install.
    QL_CameraManager* cameraManager = nullptr;
    QL_RainParticleManager* rainParticleManager = nullptr;
    QL_BackgroundAnimationManager* backgroundAnimationManager = nullptr;

    // Fills the controller's camera and ambience links; undone when this goes.
    void Install(QL_EndlessModeManager* game);
    // Both ways out uninstall; the second finds game_ already empty and changes nothing.
    void OnDestroy() override { Uninstall(); }
    ~QL_EndlessModeSceneLinks() override { Uninstall(); }

private:
    struct CameraLink : QL_EndlessCameraLink {
        // Null until Install sets it, and the link's methods use it unchecked.
        QL_EndlessModeSceneLinks* owner = nullptr;
        void Init() override;
        void MoveCameraBrewMode(bool isBrewMode, const std::string& position, std::function<void()> onComplete) override;
        void StaringPosView(float time, bool tween, std::function<void()> onComplete) override;
    };
    struct AmbienceLink : QL_EndlessAmbienceLink {
        QL_EndlessModeSceneLinks* owner = nullptr;
        void ApplyRainData(int day) override;
        void InitBackgroundAnimation() override;
    };
    void Uninstall();
    CameraLink camera_;
    AmbienceLink ambience_;
    engine::Ref<QL_EndlessModeManager> game_;
};
