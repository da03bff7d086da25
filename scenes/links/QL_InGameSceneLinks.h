#pragma once
// Joins the story scene's neighbours to its controller: what the phone and the menus over the
// play screen ask of the story scene goes to the story controller, its quick save, its dialogue,
// its stage and its brewing station; what the controller and the dialogue ask of the station goes
// to the station they hold. Installed beside the controller; undone when it goes.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/frontend/links/QL_PlaySceneLink.h"
#include "game/phone/links/QL_PhoneSceneLink.h"
#include "game/story/links/QL_ExhibitionLink.h"
#include "game/story/links/QL_StationLink.h"

class QL_DialogueManager;
class QL_DrinkManager;
class QL_GameManager;

class QL_InGameSceneLinks : public engine::Behaviour {
public:
    void Install(QL_GameManager* game);
    void OnDestroy() override { Uninstall(); }
    ~QL_InGameSceneLinks() override { Uninstall(); }

private:
    // The phone's calls into the story scene; quiet once the controller is gone.
    struct PhoneLink : QL_PhoneSceneLink {
        engine::Ref<QL_GameManager> game;
        void ChangeInGameState(GameState state) override;
        QL_SmartPhoneManager* SmartPhone() override;
        void HandleShoulderButton() override;
        void SelectAnyInteractableIngredient() override;
        bool PauseMenuHoldsInput() const override;
        bool ChatLogHoldsInput() const override;
        bool SceneLeft() const override;
        QL_PhoneLink* StoryPhone() override;
        void ForgetPhone(QL_PhoneLink* phone) override;
        void ForgetNewspaper(QL_NewspaperLink* newspaper) override;
        QL_NewspaperManager* Newspaper() override;
        void PlayShuffledMusicPlayer(float waitTime) override;
        void StopShuffledMusicPlayer() override;
        void SetPlayingBgmKey(const std::string& key) override;
        bool ExecuteBlock(const std::string& blockName) override;
        bool FindReactingCharacter(const std::string& key, std::string& id, std::optional<Pose>& pose) override;
    };
    // The pause menu's and the calendar's calls into the story scene.
    struct MenuLink : QL_PlaySceneLink {
        engine::Ref<QL_GameManager> game;
        QL_DialogueSettingsLink* settings = nullptr;
        void ChangeGameState(GameState state) override;
        GameState GetGameState() const override;
        bool IsOpeningMenu() const override;
        void InstallPauseMenu(QL_OptionsUIManager* menu) override;
        void ForgetPauseMenu(QL_OptionsUIManager* menu) override;
        QL_OptionsUIManager* PauseMenu() const override;
        void InstallCalendar(QL_SaveMenuManager* calendar) override;
        void ForgetCalendar(QL_SaveMenuManager* calendar) override;
        QL_SaveMenuManager* Calendar() const override;
        bool SaveGameState(std::function<void(bool written)> done) override;
        QL_DialogueSettingsLink* DialogueSettings() override;
    };
    struct DialogueSettingsLink : QL_DialogueSettingsLink {
        engine::Ref<QL_GameManager> game;
        bool AutoDialog() const override;
        void SetAutoDialog(bool on) override;
        bool SkipAllText() const override;
        void SetSkipAllText(bool on) override;
        DialogueSpeed Speed() const override;
        void SetSpeed(DialogueSpeed speed) override;
    };
    // The station the holder names at the time of the call (it may change after the scene is built).
    struct StationLink : QL_StationLink {
        std::function<QL_DrinkManager*()> drink;
        QL_DrinkManager* Drink() const { return drink ? drink() : nullptr; }
        bool Exists() const override;
        void Init() override;
        void InitPositionBrewingCanvas() override;
        void SelectAnyInteractableIngredient() override;
        void SetactiveCanvasBrew(bool active) override;
        void ResetIngredients(bool instantReset) override;
        void SelectServeGlassButton() override;
        void ToggleBrewCanvas(bool show, bool tweenless, const std::string& position,
                              std::function<void()> customCameraFunction) override;
        int TrashCount() const override;
        void RestoreTrashCounter(int count) override;
        engine::Routine DoTrashBrewAnination(float time, std::function<void()> onComplate) override;
    };
    // The exhibition build of the running program, when there is one.
    struct ExhibitionLink : QL_ExhibitionLink {
        bool IsExhibitionBuild() const override;
        bool IsDemoBuild() const override;
    };
    void Uninstall();
    PhoneLink phone_;
    ExhibitionLink exhibition_;
    StationLink station_, dialogueStation_;
    engine::Ref<QL_DialogueManager> dialogue_held_;
    MenuLink menu_;
    DialogueSettingsLink dialogue_;
};
