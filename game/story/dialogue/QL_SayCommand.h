#pragma once
// The game's say command (it replaces the package's "Say"): picks the balloon at the speaker's
// stage point or the open comic page's, names the speaker, logs the line in the chat log, types
// it with the speaker's voice, and marks it read when it completes.
#include <string>

#include "engine/narrative/Say.h"

class QL_ScriptableCharacterData;

class QL_SayCommand : public engine::narrative::Say {
public:
    void OnEnter() override;
    // Marks the line read, then moves on.
    void Continue() override;
    void OnStopExecuting() override;

    // The balloon and the speaker's stage point (empty: none).
    void CustomSetSayDialog(std::string& position, engine::narrative::SayDialog*& dialog);
    void AddStoryTextToChatLog(const std::string& storyText);
    void ChangeWriterEffect(engine::narrative::SayDialog* dialog, const QL_ScriptableCharacterData* record);

private:
    engine::narrative::SayDialog* FixedDialog() const;
    bool PlayerColours(engine::narrative::Character* speaker) const;
};
