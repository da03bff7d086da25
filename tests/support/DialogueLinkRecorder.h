/*
 * Answers the dialogue's questions about its scene from public fields and maps that a test fills,
 * and keeps what the dialogue does in lists. Two methods do more than that: CheckCanSkipDialogue
 * works out its answer from the current dialogue id and the profile, then passes it to the
 * fast-forward button, and ChangeAutoDialogue flips the shared user setting and notifies the
 * listeners. The newest recorder is the current link until it is destroyed.
 */
#pragma once
// A recording stand-in for the scene around the dialogue: the story controller with its
// dialogue manager (auto dialogue, the skip rule over the profile's read lines, the fast-forward
// button), the camera manager and stage, the skeletal characters and the running flowchart.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/narrative/Stage.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/dialogue/QL_DialogueLinks.h"
#include "game/story/dialogue/QL_FastFowardButton.h"

namespace nc::test {

class DialogueLinkRecorder : public QL_DialogueLinks {
public:
    DialogueLinkRecorder() { current = this; }
    // Leaves the link alone when a newer recorder has replaced this one.
    ~DialogueLinkRecorder() override {
        if (current == this) current = nullptr;
    }

    // These flags are the plain answers to the queries below. autoDialogue is separate from the
    // user setting that ChangeAutoDialogue flips, so changing one does not move the other.
    bool gameManager = true;
    bool dialogueManager = true;
    bool autoDialogue = false;
    bool skipAllText = false;
    bool autoCamera = false;
    bool zoom = false;
    QL_ChatLogManager* chatLog = nullptr;
    QL_FastFowardButton* button = nullptr;
    engine::narrative::Stage* theStage = nullptr;
    engine::narrative::Flowchart* running = nullptr;
    std::map<engine::narrative::Character*, SpineState> spines;
    std::map<std::string, engine::skeletal::SkeletonAnimation*> skeletons;
    std::string dialogueId;
    std::vector<GameState> states;
    struct Active {
        engine::narrative::SayDialog* dialog;
        bool playerColours;
    };
    std::vector<Active> activeDialogs;
    int autoChanges = 0;
    std::vector<std::function<void()>> autoListeners;

    bool HasGameManager() const override { return gameManager; }
    QL_ChatLogManager* chatLogManager() const override { return chatLog; }
    void ChangeGameState(GameState s) override { states.push_back(s); }
    bool HasDialogueManager() const override { return dialogueManager; }
    bool autoDialog() const override { return autoDialogue; }
    void SetActiveSayDialogue(engine::narrative::SayDialog* d, bool colours) override { activeDialogs.push_back({d, colours}); }
    // The dialogue manager's skip rule, as the dialogue sees it.
    bool CheckCanSkipDialogue() override {
        bool can = false;
        // Auto dialogue refuses the skip outright, even with skipAllText set.
        if (!autoDialogue) {
            // The conditional yields a temporary list, empty when there is no profile, and the
            // const reference keeps it alive for the search. With read lines {"a", "b"} and
            // dialogueId "b" the skip is allowed; with "c" it takes skipAllText.
            const auto& read = QL_Static::profileData ? QL_Static::profileData->dialoguesList : std::vector<std::string>{};
            can = skipAllText || std::find(read.begin(), read.end(), dialogueId) != read.end();
        }
        // Asking also sets the button, in both directions, so its state follows the last check.
        // Without a button only the return value remains.
        if (button) {
            if (can) button->SetEnableFastFoward();
            else button->SetDisableFastFoward();
        }
        return can;
    }
    bool GetFastFowardPress() const override { return button && button->pressed; }
    QL_FastFowardButton* fastFowardButton() const override { return button; }
    void SetCurrentDialogueID(const std::string& id) override { dialogueId = id; }
    std::string currentDialogueID() const override { return dialogueId; }
    bool GetSetAutoCameraStatus() const override { return autoCamera; }
    bool CameraStateIsZoom() const override { return zoom; }
    engine::narrative::Stage* stage() const override { return theStage; }
    // A character missing from spines gives nullopt, which a caller can tell apart from a stored
    // default state.
    std::optional<SpineState> CharacterSpineState(engine::narrative::Character* c) const override {
        auto it = spines.find(c);
        return it == spines.end() ? std::nullopt : std::optional<SpineState>(it->second);
    }
    engine::skeletal::SkeletonAnimation* GetCharacterSpineFromPosition(const std::string& p) const override {
        auto it = skeletons.find(p);
        return it == skeletons.end() ? nullptr : it->second;
    }
    engine::narrative::Flowchart* runningFlowchart() const override { return running; }
    // Needs userSettingsData to be set. The setting is flipped before the listeners run, so they
    // read the new value: from off, the first call makes autoChanges 1 and they see it on.
    void ChangeAutoDialogue() override {
        ++autoChanges;
        auto& on = QL_Static::userSettingsData->AutoDialogue();
        on = !on;
        for (auto& f : autoListeners) f();
    }
    void AddOnAutoDialogueChange(std::function<void()> f) override { autoListeners.push_back(std::move(f)); }
};

}  // namespace nc::test
