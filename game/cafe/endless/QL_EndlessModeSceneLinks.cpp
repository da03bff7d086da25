/*
 * Lends the endless controller a camera link and an ambience link that forward to the scene's
 * managers. Install puts their addresses into the controller and Uninstall takes them out again. A
 * call whose manager is not set does nothing, except that a completion callback still runs.
 */
#include "game/cafe/endless/QL_EndlessModeSceneLinks.h"

#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/story/QL_BackgroundAnimationManager.h"
#include "game/story/QL_CameraManager.h"
#include "game/story/QL_RainParticleManager.h"

void QL_EndlessModeSceneLinks::Install(QL_EndlessModeManager* game) {
    camera_.owner = ambience_.owner = this;
    game_ = engine::Ref<QL_EndlessModeManager>(game);
    if (!game) return;
    game->links.camera = &camera_;
    game->links.ambience = &ambience_;
}

void QL_EndlessModeSceneLinks::Uninstall() {
    if (QL_EndlessModeManager* game = game_.get()) {
        // Clears a link only while it still points here, so one installed since by someone else
        // survives.
        if (game->links.camera == &camera_) game->links.camera = nullptr;
        if (game->links.ambience == &ambience_) game->links.ambience = nullptr;
    }
    game_ = {};
}

void QL_EndlessModeSceneLinks::CameraLink::Init() {
    if (auto* c = owner->cameraManager) c->Init();
}

void QL_EndlessModeSceneLinks::CameraLink::MoveCameraBrewMode(bool isBrewMode, const std::string& position,
                                                               std::function<void()> onComplete) {
    // With no camera manager the callback runs at once; otherwise a flow that goes on from it
    // would stop here.
    if (auto* c = owner->cameraManager) c->MoveCameraBrewMode(isBrewMode, position, std::move(onComplete));
    else if (onComplete) onComplete();
}

void QL_EndlessModeSceneLinks::CameraLink::StaringPosView(float time, bool tween, std::function<void()> onComplete) {
    if (auto* c = owner->cameraManager) c->StaringPosView(time, tween, std::move(onComplete));
    else if (onComplete) onComplete();
}

void QL_EndlessModeSceneLinks::AmbienceLink::ApplyRainData(int day) {
    if (auto* r = owner->rainParticleManager) r->ApplyRainData(day);
}

void QL_EndlessModeSceneLinks::AmbienceLink::InitBackgroundAnimation() {
    if (auto* b = owner->backgroundAnimationManager) b->Init();
}
