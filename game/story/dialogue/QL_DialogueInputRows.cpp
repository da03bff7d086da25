// The dialogue's input rows: the phone, the chat log, the pause menu and the auto button. While
// a comic panel plays only the auto button answers.
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_InputScenes.h"
#include "game/story/dialogue/QL_AutoDialogueButton.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/stage/QL_StageLinks.h"

namespace {

bool ComicPanelActive() {
    const QL_StageLinks* stage = QL_StageLinks::current;
    return stage && stage->HasComicPanelManager() && stage->comicPanelActive();
}

// The in-game controller's phone and pause menu, refused while a comic panel plays; the
// keyboard's only in the story scenes.
bool Refused(bool keyboard) {
    if (ComicPanelActive() || !QL_GameManager::Instance()) return true;
    return keyboard ? !QL_InStoryKeyboardScene() : QL_InEndlessScene();
}

void OpenPhone(bool keyboard) {
    if (Refused(keyboard)) return;
    QL_GameManager::Instance()->Phone().OpenSmartPhone();
}

void Pause(bool keyboard) {
    if (Refused(keyboard)) return;
    QL_GameManager::Instance()->PauseMenu().PauseGame();
}

const QL_InputRowsRegistrar kDialogueRows([] {
    using S = QL_ControllerInputManager::State;
    using P = QL_InputRows::PadButton;
    using K = QL_InputRows::Hotkey;
    const char* owner = "dialogue";
    QL_InputRows::Pad(owner, {S::IN_DIALOGUE}, {P::X}, [] { OpenPhone(false); });
    QL_InputRows::Keyboard(owner, {S::IN_DIALOGUE}, {K::SmartPhoneToggle}, [] { OpenPhone(true); });
    QL_InputRows::Pad(owner, {S::IN_DIALOGUE}, {P::Pause}, [] { Pause(false); });
    QL_InputRows::Keyboard(owner, {S::IN_DIALOGUE}, {K::Escape}, [] { Pause(true); });
    QL_InputRows::Pad(owner, {S::IN_DIALOGUE}, {P::Y}, [] {
        if (QL_InEndlessScene() || ComicPanelActive()) return;
        if (auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>()) log->StartOpenChatLog();
    });
    QL_InputRows::Pad(owner, {S::IN_DIALOGUE}, {P::LeftBumper}, [] {
        if (!QL_GameManager::Instance()) return;
        if (auto* b = engine::FindFirstObjectByType<QL_AutoDialogueButton>()) QL_InputRows::Click(b->button);
    });
});

}  // namespace
