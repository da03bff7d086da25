#pragma once
// What the pause menu asks of the endless-mode controller: its menu-open flag and its game-state
// requests. The endless scene installs its controller here; none in other scenes.
#include "game/story/GameState.h"

class QL_EndlessPauseLink {
public:
    virtual ~QL_EndlessPauseLink() = default;
    virtual bool isOpeningMenu() const = 0;
    virtual void ChangeInGameState(GameState state) = 0;

    static inline QL_EndlessPauseLink* current = nullptr;
};
