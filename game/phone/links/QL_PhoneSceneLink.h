#pragma once
// What the phone asks of the scene it lives in: its controller's game-state sink, its phone and
// its brewing station, and in the story scene the music player, the quick save, the counter
// newspaper and the stage. Each scene's controller side installs one link while it exists (the
// endless controller itself as `endless`, the story scene's links as `story`); with none, the
// phone's calls there do nothing.
#include <optional>
#include <string>

#include "game/core/registry/GameState.h"

class QL_MusicApp;
class QL_NewspaperManager;
class QL_NewspaperLink;
class QL_PhoneLink;
class QL_SmartPhoneManager;

class QL_PhoneSceneLink {
public:
    // A character's remembered portrait animation, as its portrait holds it.
    struct Pose {
        std::string animation;
        int track = 0;
        bool loop = false;
    };

    virtual ~QL_PhoneSceneLink() = default;
    static inline QL_PhoneSceneLink* endless = nullptr;
    static inline QL_PhoneSceneLink* story = nullptr;

    virtual void ChangeInGameState(GameState) {}
    virtual QL_SmartPhoneManager* SmartPhone() { return nullptr; }
    // The station takes the pad's shoulder button back.
    virtual void HandleShoulderButton() {}
    // The station's cursor goes to any ingredient it can take (a pad was plugged in).
    virtual void SelectAnyInteractableIngredient() {}
    // The pause menu (in endless mode also the end-run question) holds the input, from its
    // opening to the end of its resume: nothing of the phone may take the screen or the input
    // meanwhile.
    virtual bool PauseMenuHoldsInput() const { return false; }
    // The story's chat log is open (over the cafe or over the phone) and holds the input.
    virtual bool ChatLogHoldsInput() const { return false; }
    // The story is leaving its scene (the night's end, a quit, another day loaded): the scene
    // change holds the input from here, and no app of the phone comes up to take it. (The
    // endless scene's quit holds the apps back already, as its pause menu does.)
    virtual bool SceneLeft() const { return false; }

    // ---- the story scene
    // The story controller's phone as it calls it (a stand-in when none is installed).
    virtual QL_PhoneLink* StoryPhone() { return nullptr; }
    // A phone or newspaper going away stops being the controller's.
    virtual void ForgetPhone(QL_PhoneLink*) {}
    virtual void ForgetNewspaper(QL_NewspaperLink*) {}
    virtual QL_NewspaperManager* Newspaper() { return nullptr; }
    virtual void PlayShuffledMusicPlayer(float /*waitTime*/) {}
    virtual void StopShuffledMusicPlayer() {}
    // The song now playing, as the quick save keeps it.
    virtual void SetPlayingBgmKey(const std::string&) {}
    // Starts a block of the running day's flowchart; false when it did not start.
    virtual bool ExecuteBlock(const std::string& /*blockName*/) { return false; }
    // Finds the stage's character of `key` and makes it the reacting one; gives its id as the
    // stage saves it and its portrait's remembered pose when it has one. False: none on stage.
    virtual bool FindReactingCharacter(const std::string& /*key*/, std::string& /*id*/, std::optional<Pose>& /*pose*/) {
        return false;
    }

    // The link of the scene now shown: the endless scene's there, else the story's.
    static QL_PhoneSceneLink* ForScene();
};
