// The dialogue's input rows: the phone, the chat log, the pause menu and the auto button. While
// a comic panel plays only the auto button answers.
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_SceneInputLink.h"
#include "game/story/QL_AutoDialogueButton.h"
#include "game/story/QL_ChatLogManager.h"
#include "game/story/QL_GameManager.h"
#include "game/story/QL_StageLinks.h"

namespace {

using Link = QL_SceneInputLink;

bool ComicPanelActive() {
    const QL_StageLinks* stage = QL_StageLinks::current;
    return stage && stage->HasComicPanelManager() && stage->comicPanelActive();
}

// The in-game controller's screens; none without the controller.
Link* InGame() { return QL_GameManager::Instance() ? Link::story : nullptr; }

// The keyboard's: the story scenes only, no comic panel playing.
Link* KeyboardStory() { return Link::InStoryKeyboardScene() && !ComicPanelActive() ? InGame() : nullptr; }

const QL_InputRowsRegistrar kRows([] {
    using S = QL_ControllerInputManager::State;
    using P = QL_InputRows::PadButton;
    using K = QL_InputRows::Hotkey;
    const char* owner = "dialogue";
    QL_InputRows::Pad(owner, {S::IN_DIALOGUE}, {P::X}, [] {
        if (Link* l = ComicPanelActive() ? nullptr : InGame()) l->OpenSmartPhone();
    });
    QL_InputRows::Pad(owner, {S::IN_DIALOGUE}, {P::Y}, [] {
        if (Link::InEndlessScene() || ComicPanelActive()) return;
        if (auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>()) log->StartOpenChatLog();
    });
    QL_InputRows::Pad(owner, {S::IN_DIALOGUE}, {P::LeftBumper}, [] {
        if (!QL_GameManager::Instance()) return;
        if (auto* b = engine::FindFirstObjectByType<QL_AutoDialogueButton>()) QL_InputRows::Click(b->button);
    });
    QL_InputRows::Pad(owner, {S::IN_DIALOGUE}, {P::Pause}, [] {
        if (Link* l = ComicPanelActive() ? nullptr : InGame()) l->PauseGame();
    });
    QL_InputRows::Keyboard(owner, {S::IN_DIALOGUE}, {K::Escape}, [] {
        if (Link* l = KeyboardStory()) l->PauseGame();
    });
    QL_InputRows::Keyboard(owner, {S::IN_DIALOGUE}, {K::SmartPhoneToggle}, [] {
        if (Link* l = KeyboardStory()) l->OpenSmartPhone();
    });
});

}  // namespace
