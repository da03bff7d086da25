#pragma once
// What the menus shown over a play scene (the pause menu and the calendar it saves and loads
// through) ask of the scene's controller: its game state and menu flag, the quick save, the
// running dialogue's settings, and which pause menu and calendar it calls. The story scene's
// links install themselves as `story`, the endless scene's as `endless`; with none installed the
// menus' calls there do nothing.
#include <functional>

#include "game/core/registry/GameState.h"
#include "game/persistence/QL_ProfileRecords.h"

class QL_OptionsUIManager;
class QL_SaveMenuManager;

// The running dialogue's settings; a change reaches the dialogue at once.
class QL_DialogueSettingsLink {
public:
    virtual ~QL_DialogueSettingsLink() = default;
    virtual bool AutoDialog() const = 0;
    virtual void SetAutoDialog(bool on) = 0;
    virtual bool SkipAllText() const = 0;
    virtual void SetSkipAllText(bool on) = 0;
    virtual DialogueSpeed Speed() const = 0;
    // Also sets the writers' speed.
    virtual void SetSpeed(DialogueSpeed speed) = 0;
};

class QL_PlaySceneLink {
public:
    virtual ~QL_PlaySceneLink() = default;
    static inline QL_PlaySceneLink* story = nullptr;
    static inline QL_PlaySceneLink* endless = nullptr;

    virtual void ChangeGameState(GameState) {}
    virtual GameState GetGameState() const { return GameState::LOAD_GAME_STATE; }
    // The pause menu is open (the pause key then resumes).
    virtual bool IsOpeningMenu() const { return false; }
    // The pause menu of the scene becomes the controller's; a pause link already in place stays.
    virtual void InstallPauseMenu(QL_OptionsUIManager*) {}
    virtual void ForgetPauseMenu(QL_OptionsUIManager*) {}
    virtual QL_OptionsUIManager* PauseMenu() const { return nullptr; }
    virtual void InstallCalendar(QL_SaveMenuManager*) {}
    virtual void ForgetCalendar(QL_SaveMenuManager*) {}
    virtual QL_SaveMenuManager* Calendar() const { return nullptr; }
    // Takes the quick save and sends its file to the disk; false when there is nothing to save
    // now. `done` hears, in a later frame, whether the file is on the disk for good.
    virtual bool SaveGameState(std::function<void(bool written)> done) {
        (void)done;
        return false;
    }
    // None where no dialogue runs.
    virtual QL_DialogueSettingsLink* DialogueSettings() { return nullptr; }
};
