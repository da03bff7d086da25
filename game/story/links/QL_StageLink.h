#pragma once
// What the story asks of the portrait stage: where a character stands, and the characters on
// screen as the quick save keeps them.
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/QL_SaveStateData.h"

class QL_StageLink {
public:
    virtual ~QL_StageLink() = default;
    // The stage position name of a character, empty when it is not on stage.
    virtual std::string GetPositionCharacterByCharacterName(const std::string& /*key*/) const { return {}; }
    virtual std::vector<QL_CharacterSaveData> OnScreenCharacters() const { return {}; }
    // Puts a saved character back on stage at once; `phoneReaction` is set for the character of
    // the pending phone reaction (the quick save matches it), whose remembered animation is replayed.
    virtual void ShowSavedCharacter(const QL_CharacterSaveData&, const QL_CharacterSmartPhoneReaction* /*phoneReaction*/) {}
};
