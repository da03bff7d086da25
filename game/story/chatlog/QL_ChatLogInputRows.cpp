// The chat log: B and Escape close it through its back button.
#include "game/core/input/QL_InputRows.h"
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
});

}  // namespace
