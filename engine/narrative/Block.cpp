#include "engine/narrative/Block.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/narrative/Flowchart.h"

namespace engine::narrative {

Block::~Block() = default;

bool Block::InsertCommand(int index, std::unique_ptr<Command> command) {
    if (!command) return false;
    if (executing_) {
        Log::Warning("narrative: block '" + blockName + "' cannot be edited while it executes");
        return false;
    }
    if (index < 0 || index > static_cast<int>(commands_.size())) index = static_cast<int>(commands_.size());
    command->parentBlock_ = this;
    Command* raw = command.get();
    commands_.insert(commands_.begin() + index, std::move(command));
    UpdateIndentLevels();
    raw->OnCommandAdded(this);
    return true;
}

bool Block::ReplaceCommand(int index, std::unique_ptr<Command> command) {
    if (!command || index < 0 || index >= static_cast<int>(commands_.size())) return false;
    if (executing_) {
        Log::Warning("narrative: block '" + blockName + "' cannot be edited while it executes");
        return false;
    }
    command->parentBlock_ = this;
    Command* raw = command.get();
    commands_[index] = std::move(command);
    UpdateIndentLevels();
    raw->OnCommandAdded(this);
    return true;
}

bool Block::RemoveCommand(int index) {
    if (index < 0 || index >= static_cast<int>(commands_.size())) return false;
    if (executing_) {
        Log::Warning("narrative: block '" + blockName + "' cannot be edited while it executes");
        return false;
    }
    commands_.erase(commands_.begin() + index);
    UpdateIndentLevels();
    return true;
}

void Block::UpdateIndentLevels() {
    int indent = 0;
    for (size_t i = 0; i < commands_.size(); ++i) {
        Command* c = commands_[i].get();
        c->parentBlock_ = this;
        c->commandIndex_ = static_cast<int>(i);
        if (c->CloseBlock()) indent = indent > 0 ? indent - 1 : 0;
        c->indentLevel_ = indent;
        if (c->OpenBlock()) ++indent;
    }
}

bool Block::Execute(int commandIndex, std::function<void()> onComplete) {
    if (executing_) {
        Log::Warning("narrative: block '" + blockName + "' is already executing");
        return false;
    }
    if (commandIndex < 0 || commandIndex > static_cast<int>(commands_.size())) {
        Log::Error("narrative: block '" + blockName + "' has no command " + std::to_string(commandIndex));
        return false;
    }
    executing_ = true;
    ++run_;
    ++executionCount_;
    previousActiveIndex_ = -1;
    activeCommand_ = nullptr;
    onComplete_ = std::move(onComplete);
    // Starting somewhere in the middle counts as a jump, so an Else If there is evaluated.
    Run(commandIndex, commandIndex > 0);
    return true;
}

void Block::ContinueFrom(Command* from, int nextIndex, bool jump) {
    from->OnExit();
    if (!executing_ || activeCommand_ != from) return;  // OnExit stopped or restarted the block
    from->StopCoroutines();
    Run(nextIndex < 0 ? static_cast<int>(commands_.size()) : nextIndex, jump);
}

// Commands that continue inside OnEnter do not recurse: the running loop picks up the next
// index, so a block of thousands of instant commands keeps a flat stack.
void Block::Run(int index, bool jump) {
    pending_ = index;
    pendingJump_ = jump;
    if (looping_) return;
    looping_ = true;
    while (executing_ && pending_ >= 0) {
        int i = pending_;
        bool j = pendingJump_;
        pending_ = -1;
        if (activeCommand_) previousActiveIndex_ = activeCommand_->commandIndex_;
        // Disabled commands are passed over as if they were not there.
        while (i < static_cast<int>(commands_.size()) && !commands_[i]->enabled) ++i;
        if (i >= static_cast<int>(commands_.size())) {
            Finish();  // its completion may start this block again
            continue;
        }
        Command* cmd = commands_[i].get();
        activeCommand_ = cmd;
        enteredByJump_ = j;
        cmd->enteredRun_ = run_;
        cmd->OnEnter();
    }
    looping_ = false;
}

void Block::Finish() {
    executing_ = false;
    activeCommand_ = nullptr;
    pending_ = -1;
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

void Block::Stop() {
    if (!executing_) return;
    Command* active = activeCommand_;
    executing_ = false;
    pending_ = -1;
    onComplete_ = nullptr;  // a stopped block did not finish: whoever waited on it is not told
    if (active) {
        previousActiveIndex_ = active->commandIndex_;
        active->OnStopExecuting();
        active->StopCoroutines();
    }
    if (!executing_) activeCommand_ = nullptr;  // OnStopExecuting may have started it again
}

}  // namespace engine::narrative
