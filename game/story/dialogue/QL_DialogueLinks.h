#pragma once
// What the dialogue on screen (say command, balloons, dialog input, chat log, comic pages) asks
// of the scene around it: the story controller and its dialogue manager, the camera manager with
// its stage, the skeletal characters on that stage, the quick save's running flowchart and the
// in-game options. The story scene installs one link while it exists; with none installed every
// call is a quiet no-op and the dialogue works alone (every line may be skipped, no colours).
#include <functional>
#include <optional>
#include <string>

#include "game/core/registry/GameState.h"

namespace engine::narrative {
class Character;
class Flowchart;
class SayDialog;
class Stage;
}  // namespace engine::narrative
namespace engine::skeletal {
class SkeletonAnimation;
}
class QL_ChatLogManager;
class QL_FastFowardButton;

class QL_DialogueLinks {
public:
    virtual ~QL_DialogueLinks() = default;

    // The link in force; none outside the story scene.
    static inline QL_DialogueLinks* current = nullptr;

    // ---- the story controller (QL_GameManager::Instance)
    virtual bool HasGameManager() const { return false; }
    virtual QL_ChatLogManager* chatLogManager() const { return nullptr; }
    virtual void ChangeGameState(GameState) {}
    // A screen on its way over the line (the phone sliding up or down, the fade of a quit) holds
    // it, as the screen itself will once it is there.
    virtual bool ScreenOverTheLine() const { return false; }
    // The night is being left (a quit to the title, another day loaded, the story's end): the
    // story reads no further, whether a press or the auto dialogue would move it on.
    virtual bool NightLeft() const { return false; }

    // ---- its dialogue manager (QL_DialogueManager)
    virtual bool HasDialogueManager() const { return false; }
    virtual bool autoDialog() const { return false; }
    virtual void SetActiveSayDialogue(engine::narrative::SayDialog*, bool /*playerColours*/) {}
    // The skip rule; it also sets the fast-forward button's look.
    virtual bool CheckCanSkipDialogue() { return true; }
    virtual bool GetFastFowardPress() const { return false; }
    virtual QL_FastFowardButton* fastFowardButton() const { return nullptr; }
    virtual void SetCurrentDialogueID(const std::string&) {}
    virtual std::string currentDialogueID() const { return {}; }

    // ---- the camera manager (QL_CameraManager)
    virtual bool GetSetAutoCameraStatus() const { return false; }
    virtual bool CameraStateIsZoom() const { return false; }
    virtual engine::narrative::Stage* stage() const { return nullptr; }

    // ---- skeletal characters on the stage (CharacterSpine, PortraitSpineController)
    struct SpineState {
        bool onScreen = false;
        std::string position;  // the stage point's name; empty: none
    };
    // The skeletal state of a speaker, none when the speaker is a classic character.
    virtual std::optional<SpineState> CharacterSpineState(engine::narrative::Character*) const { return std::nullopt; }
    // The skeleton of the skeletal character standing at a stage point, none when there is none.
    virtual engine::skeletal::SkeletonAnimation* GetCharacterSpineFromPosition(const std::string&) const {
        return nullptr;
    }

    // ---- the quick save (QL_SaveLoadInGameManager)
    virtual engine::narrative::Flowchart* runningFlowchart() const { return nullptr; }

    // ---- the in-game options (QL_OptionsUIManager)
    virtual void ChangeAutoDialogue() {}
    virtual void AddOnAutoDialogueChange(std::function<void()>) {}
};
