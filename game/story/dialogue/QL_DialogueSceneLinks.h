#pragma once
// The story scene's side of the dialogue seams: the dialogue on screen reaches the story
// controller, its dialogue manager and the quick save through QL_DialogueSceneLink (a scene
// component: in force while it exists), and the controller reaches the chat log through
// QL_ChatLogManagerLink.
#include <map>
#include <memory>
#include <vector>

#include "engine/narrative/SayDialog.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/dialogue/QL_DialogueLinks.h"

struct QL_SayDialogColors;
class QL_CameraManager;

class QL_DialogueSceneLink : public engine::Behaviour, public QL_DialogueLinks {
public:
    // In force from creation; the balloons read the game's input and the effects volume, and the
    // dialogue manager's text speed reaches every balloon's writer.
    void Awake() override;
    void Start() override;
    ~QL_DialogueSceneLink() override;

    QL_ChatLogManager* chatLog = nullptr;
    QL_FastFowardButton* button = nullptr;
    QL_CameraManager* cameraManager = nullptr;
    // The colour record the dialogue manager keeps for each balloon (set with the scene).
    std::map<engine::narrative::SayDialog*, QL_SayDialogColors*> balloonColours;
    // The records the scene made for its balloons live as long as the link.
    std::vector<std::unique_ptr<QL_SayDialogColors>> ownedColours;

    bool HasGameManager() const override;
    QL_ChatLogManager* chatLogManager() const override { return chatLog; }
    void ChangeGameState(GameState state) override;
    bool ScreenOverTheLine() const override;
    bool NightLeft() const override;
    bool HasDialogueManager() const override;
    bool autoDialog() const override;
    void SetActiveSayDialogue(engine::narrative::SayDialog* dialog, bool playerColours) override;
    bool CheckCanSkipDialogue() override;
    bool GetFastFowardPress() const override;
    QL_FastFowardButton* fastFowardButton() const override { return button; }
    void SetCurrentDialogueID(const std::string& id) override;
    std::string currentDialogueID() const override;
    bool GetSetAutoCameraStatus() const override;
    bool CameraStateIsZoom() const override;
    engine::narrative::Stage* stage() const override;
    std::optional<SpineState> CharacterSpineState(engine::narrative::Character* speaker) const override;
    engine::skeletal::SkeletonAnimation* GetCharacterSpineFromPosition(const std::string& position) const override;
    engine::narrative::Flowchart* runningFlowchart() const override;
    void ChangeAutoDialogue() override;
    void AddOnAutoDialogueChange(std::function<void()> listener) override;

private:
    static void ApplyColours(engine::narrative::SayDialog& balloon, const QL_SayDialogColors& record);
    bool installedInput_ = false;
};
