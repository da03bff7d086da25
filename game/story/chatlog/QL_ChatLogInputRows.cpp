// The chat log: B and Escape close it through its back button; Y opens it over the phone in the
// story scene (endless mode has no chat log).
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_InputScenes.h"
#include "game/story/chatlog/QL_ChatLogManager.h"

namespace {

const QL_InputRowsRegistrar kRows([] {
    using S = QL_ControllerInputManager::State;
    auto back = [] {
        auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>();
        if (log && log->chatLogUI) QL_InputRows::Click(log->chatLogUI->backChatLogButton);
    };
    QL_InputRows::Pad("chatLog", {S::CHAT_LOG}, {QL_InputRows::PadButton::B}, back);
    QL_InputRows::Keyboard("chatLog", {S::CHAT_LOG}, {QL_InputRows::Hotkey::Escape}, back);
    QL_InputRows::Pad("chatLog",
                      {S::PHONE_HOME, S::PHONE_DRINK, S::PHONE_SOCMED, S::PHONE_SOCMED_ACCOUNT, S::PHONE_MUSIC,
                       S::PHONE_NEWSPAPER, S::PHONE_NEWSPAPER_DETAIL},
                      {QL_InputRows::PadButton::Y}, [] {
                          if (QL_InEndlessScene()) return;
                          if (auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>()) log->StartOpenChatLog();
                      });
});

}  // namespace
