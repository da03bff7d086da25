/*
 * Answers the dialogue side's questions by forwarding them to the game manager's dialogue manager,
 * or to the stage and the save manager. Each call looks its target up afresh and nothing is cached
 * here, so the link can be used before those managers exist and after they are gone. With no
 * target, a setter does nothing and a getter gives a neutral answer: false, an empty string or
 * null.
 */
#include "game/story/QL_DialogueSceneLinks.h"

#include "engine/narrative/Stage.h"
#include "game/story/QL_DialogueManager.h"
#include "game/story/QL_FastFowardButton.h"
#include "game/story/QL_GameManager.h"
#include "game/story/QL_SaveLoadInGameManager.h"

namespace {
QL_DialogueManager* Manager() {
    QL_GameManager* gm = QL_GameManager::Instance();
    return gm ? gm->dialogueManager : nullptr;
}
}  // namespace

bool QL_DialogueSceneLink::HasGameManager() const { return QL_GameManager::Instance() != nullptr; }

void QL_DialogueSceneLink::ChangeGameState(GameState state) {
    if (QL_GameManager* gm = QL_GameManager::Instance()) gm->ChangeGameState(state);
}

bool QL_DialogueSceneLink::HasDialogueManager() const { return Manager() != nullptr; }

bool QL_DialogueSceneLink::autoDialog() const {
    QL_DialogueManager* dm = Manager();
    return dm && dm->autoDialog;
}

// The colours are looked up by the dialog's pointer in balloonColours. A dialog with no entry
// there is still reported, with null colours.
void QL_DialogueSceneLink::SetActiveSayDialogue(engine::narrative::SayDialog* dialog, bool playerColours) {
    QL_DialogueManager* dm = Manager();
    auto it = balloonColours.find(dialog);
    if (dm) dm->SetActiveSayDialogue(it == balloonColours.end() ? nullptr : it->second, playerColours);
}

// With no dialogue manager skipping counts as allowed. The button, when there is one, is set to
// match the answer on each call, so asking also refreshes what the button shows.
bool QL_DialogueSceneLink::CheckCanSkipDialogue() {
    QL_DialogueManager* dm = Manager();
    const bool can = dm ? dm->CheckCanSkipDialogue() : true;
    if (button) {
        if (can) button->SetEnableFastFoward();
        else button->SetDisableFastFoward();
    }
    return can;
}

bool QL_DialogueSceneLink::GetFastFowardPress() const {
    QL_DialogueManager* dm = Manager();
    if (!dm) return false;
    // The button's held state goes into the manager before the manager is asked, so the question
    // is put with this call's state; no button counts as not held.
    dm->fastForwardHeld = button && button->pressed;
    return dm->GetFastFowardPress();
}

void QL_DialogueSceneLink::SetCurrentDialogueID(const std::string& id) {
    if (QL_DialogueManager* dm = Manager()) dm->currentDialogueID = id;
}

std::string QL_DialogueSceneLink::currentDialogueID() const {
    QL_DialogueManager* dm = Manager();
    return dm ? dm->currentDialogueID : std::string();
}

engine::narrative::Stage* QL_DialogueSceneLink::stage() const { return engine::narrative::Stage::Find(); }

engine::narrative::Flowchart* QL_DialogueSceneLink::runningFlowchart() const {
    QL_SaveLoadInGameManager* save = QL_SaveLoadInGameManager::Instance();
    return save ? save->runningFlowchart : nullptr;
}
