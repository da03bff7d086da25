/*
 * Declares one scene component that holds its link objects by value and lends their addresses to
 * the endless controller and the pause menu. The scene sets the public manager pointers first,
 * then calls Install, and the links stay in use until Uninstall runs. Each nested struct
 * implements one interface and turns its calls into calls on a manager of the scene.
 */
#pragma once
// Joins the endless scene's phone, camera, rain and street life to the endless controller, and
// the pause menu over it.
#include "engine/core/GameObject.h"
#include "game/cafe/links/QL_EndlessModeLinks.h"
#include "game/frontend/links/QL_PlaySceneLink.h"

class QL_BackgroundAnimationManager;
class QL_CameraManager;
class QL_EndlessModeManager;
class QL_RainParticleManager;
class QL_SmartPhoneManager;

class QL_EndlessModeSceneLinks : public engine::Behaviour {
public:
    // This pointer and the next two are not owned. They are read at each call and a null one is
    // skipped, but a manager destroyed while its pointer is still set would leave that pointer
    // dangling.
    QL_CameraManager* cameraManager = nullptr;
    QL_RainParticleManager* rainParticleManager = nullptr;
    QL_BackgroundAnimationManager* backgroundAnimationManager = nullptr;
    // Read only during Install, which copies it into a Ref; a change made afterwards does not
    // reach the links.
    QL_SmartPhoneManager* smartPhoneManager = nullptr;

    // Fills the controller's phone, camera and ambience links; undone when this goes.
    void Install(QL_EndlessModeManager* game);
    // Both ways out call Uninstall because the slots point into this object, and an address left
    // there would outlive the members.
    void OnDestroy() override { Uninstall(); }
    ~QL_EndlessModeSceneLinks() override { Uninstall(); }

private:
    // The phone as the controller asks for it; quiet once the phone is gone.
    struct PhoneLink : QL_EndlessPhoneLink {
        // A Ref rather than a plain pointer, so that a phone destroyed before this component reads
        // as null.
        engine::Ref<QL_SmartPhoneManager> phone;
        void Init() override;
        void InitUIPostion() override;
        bool UpdateFunction(float elapsedTime) override;
        InputState lastActiveState() const override;
        bool IsActive() const override;
        bool HoldsInput() const override;
        void HandleResumeToSmartPhone() override;
        bool MusicPanelIsMusicApp() const override;
        void NextButtonClick() override;
        QL_MusicApp* MusicApp() override;
        void SetMusicAppMaintenance(bool maintenance) override;
        void BlockPhone(const std::string& blockToExecute) override;
        void UnblockPhone() override;
        bool IsBlocked() const override;
        void RefreshSmartPhoneNotification() override;
        void CloseSmartPhoneBrewMode(bool changeState) override;
        void CloseSmartPhone(bool changeState) override;
        void PlayFirstMusicShufflePlaylist() override;
    };
    // owner is null until Install, and the methods use it without a check, so Install sets it
    // before it hands the link out.
    struct CameraLink : QL_EndlessCameraLink {
        QL_EndlessModeSceneLinks* owner = nullptr;
        void Init() override;
        void MoveCameraBrewMode(bool isBrewMode, const std::string& position, std::function<void()> onComplete) override;
        void StaringPosView(float time, bool tween, std::function<void()> onComplete) override;
    };
    // Like the camera link, it reaches the rain and background managers through owner at the time
    // of the call.
    struct AmbienceLink : QL_EndlessAmbienceLink {
        QL_EndlessModeSceneLinks* owner = nullptr;
        void ApplyRainData(int day) override;
        void InitBackgroundAnimation() override;
    };
    // The pause menu's calls into the endless scene.
    struct MenuLink : QL_PlaySceneLink {
        // A copy of the component's game_, set by Install and emptied by Uninstall.
        engine::Ref<QL_EndlessModeManager> game;
        void ChangeGameState(GameState state) override;
        GameState GetGameState() const override;
        bool IsOpeningMenu() const override;
        void InstallPauseMenu(QL_OptionsUIManager* menu) override;
        void ForgetPauseMenu(QL_OptionsUIManager* menu) override;
    };
    void Uninstall();
    // The addresses of these four members are handed out, so the component must stay where it is
    // in memory while installed.
    PhoneLink phone_;
    MenuLink menu_;
    CameraLink camera_;
    AmbienceLink ambience_;
    // Remembers whose slots were filled, so that Uninstall can empty them if that controller still
    // exists.
    engine::Ref<QL_EndlessModeManager> game_;
};
