#pragma once
// What the phone asks of the endless-mode scene, which is built apart from the story: its
// controller's game-state sink, its phone and its brewing station. The endless controller
// installs itself as `endless` while it exists; with none, the phone's calls there do nothing.
#include "game/core/registry/GameState.h"

class QL_SmartPhoneManager;

class QL_PhoneSceneLink {
public:
    virtual ~QL_PhoneSceneLink() = default;
    static inline QL_PhoneSceneLink* endless = nullptr;

    virtual void ChangeInGameState(GameState) {}
    virtual QL_SmartPhoneManager* SmartPhone() { return nullptr; }
    // The endless station takes the pad's shoulder button back.
    virtual void HandleShoulderButton() {}
};
