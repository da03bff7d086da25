#pragma once
// A named list of commands that runs one command at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/narrative/Command.h"

namespace engine::narrative {

class Flowchart;

class Block {
public:
    explicit Block(std::string name) : blockName(std::move(name)) {}
    ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    std::string blockName;
    std::string description;
    // Started by the game by name (the file's first block is one too); the content check warns
    // about blocks that are neither this nor called from a command.
    bool entry = false;
    int sourceLine = 0;  // of its entry in the file it was loaded from

    const std::vector<std::unique_ptr<Command>>& CommandList() const { return commands_; }
    // Editing, for tools; not while the block executes (refused with a warning).
    bool InsertCommand(int index, std::unique_ptr<Command> command);
    bool ReplaceCommand(int index, std::unique_ptr<Command> command);
    bool RemoveCommand(int index);
    void AddCommand(std::unique_ptr<Command> command) { InsertCommand(static_cast<int>(commands_.size()), std::move(command)); }

    // Starts at the given command; false (with a warning) when the block already executes or the
    // index is out of range. onComplete runs when the block runs past its last command.
    bool Execute(int commandIndex = 0, std::function<void()> onComplete = {});
    // Stops the block: the active command gets OnStopExecuting and its routines end.
    void Stop();

    bool IsExecuting() const { return executing_; }
    Command* ActiveCommand() const { return activeCommand_; }
    int ActiveCommandIndex() const { return activeCommand_ ? activeCommand_->CommandIndex() : -1; }
    int PreviousActiveCommandIndex() const { return previousActiveIndex_; }
    int ExecutionCount() const { return executionCount_; }
    Flowchart* GetFlowchart() const { return flowchart_; }

    // True while the active command was reached by a jump, not by falling through (If chains).
    bool EnteredByJump() const { return enteredByJump_; }

    // Recomputes indices and the nesting of conditional commands.
    void UpdateIndentLevels();

private:
    friend class Command;
    friend class Flowchart;
    void ContinueFrom(Command* from, int nextIndex, bool jump);
    void Run(int index, bool jump);
    void Finish();

    std::vector<std::unique_ptr<Command>> commands_;
    Flowchart* flowchart_ = nullptr;
    Command* activeCommand_ = nullptr;
    bool executing_ = false;
    bool looping_ = false;
    bool enteredByJump_ = false;
    int pending_ = -1;
    bool pendingJump_ = false;
    int previousActiveIndex_ = -1;
    int executionCount_ = 0;
    uint64_t run_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace engine::narrative
