#pragma once
// A character's pending phone reaction; kept in the quick save so a resumed day can replay it.
#include <cstdint>

#include "game/persistence/QL_Text.h"

class QL_CharacterSmartPhoneReaction {
public:
    QL_Text lastActiveAnimation;
    bool loopLastActive = false;
    int32_t lastActiveID = 0;
    QL_Text characterName;
    QL_Text blockName;
};
