#pragma once
// What the story controller asks of the chat log (the day's dialogue lines and its screen).
#include <string>
#include <vector>

#include "game/core/input/QL_ControllerInputManager.h"
#include "game/persistence/QL_SaveStateData.h"

class QL_ChatLogLink {
public:
    using InputState = QL_ControllerInputManager::State;
    virtual ~QL_ChatLogLink() = default;
    virtual void Init() {}
    virtual void InitStart() {}
    virtual const std::vector<QL_ChatLogEntry>& chatLogList() const { return entries; }
    virtual std::string GetStoryText(const QL_ChatLogEntry&) const { return {}; }
    virtual void InitScrollWhenLoadGame(const std::vector<QL_ChatLogEntry>& list) { entries = list; }
    virtual InputState lastActiveState() const { return lastState; }
    virtual void SetLastActiveState(InputState s) { lastState = s; }
    virtual void SetChatLogButtonInteractable(bool) {}
    // The chat log's own per-frame function while it is open.
    virtual bool UpdateDefaultChatLog(float) { return true; }

protected:
    std::vector<QL_ChatLogEntry> entries;
    InputState lastState = InputState::IN_DIALOGUE;
};
