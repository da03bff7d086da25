#pragma once
// Joins the story scene's neighbours to its controller: what the phone asks of the story scene
// goes to the story controller, its quick save, its stage and its brewing station. Installed
// beside the controller; undone when it goes.
#include "engine/core/GameObject.h"
#include "game/phone/links/QL_PhoneSceneLink.h"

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
        QL_PhoneLink* Phone() override;
        void ForgetPhone(QL_PhoneLink* phone) override;
        void ForgetNewspaper(QL_NewspaperLink* newspaper) override;
        QL_NewspaperManager* Newspaper() override;
        void PlayShuffledMusicPlayer(float waitTime) override;
        void StopShuffledMusicPlayer() override;
        void SetPlayingBgmKey(const std::string& key) override;
        bool ExecuteBlock(const std::string& blockName) override;
        bool FindReactingCharacter(const std::string& key, std::string& id, std::optional<Pose>& pose) override;
    };
    void Uninstall();
    PhoneLink phone_;
};
