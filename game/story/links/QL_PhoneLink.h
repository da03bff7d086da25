#pragma once
// What the story controller asks of the in-game phone, its music player and its blocked state.
#include <string>

#include "game/core/input/QL_ControllerInputManager.h"

class QL_MusicApp;

class QL_PhoneLink {
public:
    using InputState = QL_ControllerInputManager::State;
    virtual ~QL_PhoneLink() = default;
    virtual void Init() {}
    virtual void InitUIPostion() {}
    virtual bool UpdateFunction(float) { return true; }
    virtual InputState lastActiveState() const { return InputState::IN_DIALOGUE; }
    // The cafe's state changed beneath the raised phone (an order came in, the station left):
    // lowering it returns there.
    virtual void SetLastActiveState(InputState) {}
    virtual bool IsActive() const { return false; }
    // The phone has the input: it is sliding up, opening an app or showing one, or sliding down
    // to hand the input back itself. Not while the pad's focus is on the station beside it.
    virtual bool HoldsInput() const { return false; }
    // Raises the phone (the dialogue's phone key).
    virtual void OpenSmartPhone() {}
    virtual void HandleResumeToSmartPhone() {}
    // True when the music panel is the plain music app (not another variant).
    virtual bool MusicPanelIsMusicApp() const { return false; }
    virtual void NextButtonClick() {}
    // The full music player of the phone, for the story's music command; none without one.
    virtual QL_MusicApp* MusicApp() { return nullptr; }
    // The music app under maintenance (or back), where the phone has one.
    virtual void SetMusicAppMaintenance(bool /*maintenance*/) {}
    virtual void BlockPhone(const std::string& /*blockToExecute*/) {}
    virtual void UnblockPhone() {}
    virtual bool IsBlocked() const { return false; }
    virtual void RefreshSmartPhoneNotification() {}
    virtual void CloseSmartPhoneBrewMode(bool /*changeState*/) {}
    // The story has ended: the phone goes down and nothing it had on its way (a slide, an app's
    // splash or page) comes up or sets a state after it.
    virtual void PutAway() {}
};
