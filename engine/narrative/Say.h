#pragma once
// The Say command: one line of dialogue by a character (or a narrator) in a say dialog.
#include <string>

#include "engine/core/Object.h"
#include "engine/narrative/Character.h"
#include "engine/narrative/Command.h"

namespace engine::narrative {

class SayDialog;

class Say : public Command {
public:
    std::string storyText;       // the line as written in the flowchart (the fallback language)
    std::string description;
    std::string characterName;   // resolved to a Character of the scene when the line runs
    std::string portrait;
    std::string voiceOverClip;
    std::string sayDialogName;   // a fixed dialog by object name, or empty
    bool showAlways = true;
    int showCount = 1;
    bool extendPrevious = false;
    bool fadeWhenDone = true;
    bool waitForClick = true;
    bool stopVoiceover = true;
    bool waitForVO = false;

    // Set directly by code that builds commands; otherwise found by characterName.
    Character* character = nullptr;
    SayDialog* setSayDialog = nullptr;

    void OnEnter() override;
    void OnStopExecuting() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.72f, 0.92f, 0.96f, 1}; }
    void ReadParameters(CommandArgs& args) override;
    void Validate(CommandArgs& args) const override;

    // "SAY." + the flowchart's localisation id + "." + item id + "." + the speaker's
    // DialogueNameId (nothing after the last dot without a speaker).
    std::string GetStringId() const;
    // The line in the current language: the term of GetStringId(), else storyText.
    std::string GetStandardText() const;
    Character* GetCharacter() const;
    int ExecutionCount() const { return executionCount_; }

protected:
    // True when the show-count rule lets the line be shown; counts the showing.
    bool CheckShowCount();
    // The localised line with the flowchart's variables substituted.
    std::string BuildDisplayText() const;

    int executionCount_ = 0;
    Ref<SayDialog> lastDialog_;
};

}  // namespace engine::narrative
