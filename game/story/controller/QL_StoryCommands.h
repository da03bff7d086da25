#pragma once
// The story's flowchart commands: the end of a day, of the story and the after-credits notice;
// the quick save and the pause menu's save entry; custom branches, affection, story arcs and the
// unlocks of characters, gallery items and social-media photos; the counter newspaper.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/narrative/Command.h"

class QL_CustomBranchingEventScriptableObject;
class QL_ScriptableCharacterData;
class QL_StoryArcCommandScriptableObject;

// A command that hands its flowchart over and never continues its block.
class QL_HandOverCommand : public engine::narrative::Command {
public:
    mutable std::string description;
    std::string GetSummary() const override { return description; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_EndDay : public QL_HandOverCommand {
public:
    QL_EndDay() { description = "Jump to End Day Flowchart"; }
    void OnEnter() override;
};

class QL_EndGame : public QL_HandOverCommand {
public:
    QL_EndGame() { description = "Jump to Ending Cutscene"; }
    void OnEnter() override;
};

class QL_ShowEndingNotifCommand : public QL_HandOverCommand {
public:
    QL_ShowEndingNotifCommand() { description = "Show notif n back to main menu"; }
    void OnEnter() override;
};

// The bad ending's last command: the closing screen, whose button leads back to the title.
class QL_BadEndingCommand : public QL_HandOverCommand {
public:
    QL_BadEndingCommand() { description = "Close the cafe for good"; }
    void OnEnter() override;
};

class QL_AutoSaveCommand : public engine::narrative::Command {
public:
    std::string description;
    void OnEnter() override;
    std::string GetSummary() const override { return description; }
    engine::Color GetButtonColor() const override { return {100 / 255.0f, 161 / 255.0f, 50 / 255.0f, 1.0f}; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_ToggleSaveGameCommand : public engine::narrative::Command {
public:
    std::string description;
    bool enableSave = true;
    void OnEnter() override;
    std::string GetSummary() const override { return description; }
    engine::Color GetButtonColor() const override { return {128 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f}; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;

private:
    engine::RoutineHandle delay_;
};

class QL_CustomBranchingCommand : public engine::narrative::Command {
public:
    std::shared_ptr<QL_CustomBranchingEventScriptableObject> customBranchSO;
    std::string customBranchId;  // as the flowchart file names it
    void OnEnter() override;
    std::string GetSummary() const override;
    void GetConnectedBlocks(std::vector<engine::narrative::Block*>& connected) const override;
    void GetReferencedBlockNames(std::vector<std::string>& names) const override;
    // File entry: "customBranchSO" (a custom branch id).
    void ReadParameters(engine::narrative::CommandArgs& args) override;
    void Validate(engine::narrative::CommandArgs& args) const override;
};

class QL_RaiseAffectionCommand : public engine::narrative::Command {
public:
    std::string description;
    std::shared_ptr<QL_ScriptableCharacterData> character;
    int raiseBy = 0;
    void OnEnter() override;
    std::string GetSummary() const override { return description; }
    engine::Color GetButtonColor() const override { return {200 / 255.0f, 178 / 255.0f, 97 / 255.0f, 1.0f}; }
    // File entry: "character" (a cast key), "raiseBy", "description".
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_ReadAffectionCommand : public engine::narrative::Command {
public:
    std::shared_ptr<QL_ScriptableCharacterData> character;
    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return {240 / 255.0f, 178 / 255.0f, 97 / 255.0f, 1.0f}; }
    // File entry: "character" (a cast key).
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_StoryArcFlagCommand : public engine::narrative::Command {
public:
    mutable std::string description;
    std::shared_ptr<QL_StoryArcCommandScriptableObject> storyArc;
    void OnEnter() override;
    std::string GetSummary() const override;
    // File entry: "storyArc" (an arc ending's name), "description".
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

struct QL_DescriptionData {
    int key = 0;
    bool statusUnlock = false;
    std::string desctiption;
};

class QL_UnlockCharacterCommand : public engine::narrative::Command {
public:
    mutable std::string description;
    std::shared_ptr<QL_ScriptableCharacterData> characterToUnlock;
    std::string charakey;  // not read
    std::vector<QL_DescriptionData> unlockedDescriptionKey;
    void CheckContent(std::vector<ContentNote>& notes) const override;
    void OnEnter() override;
    void OnExit() override;
    std::string GetSummary() const override;
    // File entry: "character" (a cast key), "descriptionKeys" (the description lines unlocked).
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_UnlockGalleryCommand : public engine::narrative::Command {
public:
    std::string unlockKey;
    std::string description;
    void CheckContent(std::vector<ContentNote>& notes) const override;
    void OnEnter() override;
    std::string GetSummary() const override { return description; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_ChangePhotoProfileCharacterCommand : public engine::narrative::Command {
public:
    std::shared_ptr<QL_ScriptableCharacterData> character;
    int photoProfieIndex = 0;
    void OnEnter() override;
    std::string GetSummary() const override;
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

// Shows the day's counter newspaper ("display") or hides every one ("hide"); continues at once.
class QL_StoryNewspaperCommand : public engine::narrative::Command {
public:
    enum class Mode { hide = 0, display = 1 };
    Mode displayMode = Mode::display;
    std::string description;
    void OnEnter() override;
    std::string GetSummary() const override {
        return displayMode == Mode::display ? "Show the Newspaper" : "Hide all Newspaper";
    }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};
