#pragma once
// Base of every flowchart command. A block runs its commands in order: a command's OnEnter runs
// when it is reached, and the block moves on when the command calls Continue. A command that
// never calls Continue holds its block until the block is stopped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine::narrative {

class Block;
class Flowchart;
class CommandArgs;

class Command {
public:
    Command() = default;
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    virtual void OnEnter() { Continue(); }
    virtual void OnExit() {}
    // Called when the block is stopped while this command is the active one.
    virtual void OnStopExecuting() {}
    virtual void OnCommandAdded(Block* /*parentBlock*/) {}

    // Moves the block on to the next command, or jumps to the given index (past the end finishes
    // the block). Ignored when this command is no longer the one its block is running (a late
    // callback after a stop).
    virtual void Continue();
    void Continue(int nextCommandIndex);

    virtual std::string GetSummary() const { return {}; }
    virtual Color GetButtonColor() const { return Color::white(); }
    // Blocks this command can start, resolved in its flowchart.
    virtual void GetConnectedBlocks(std::vector<Block*>& connected) const;
    // Names of the blocks this command starts (the loader checks that each exists).
    virtual void GetReferencedBlockNames(std::vector<std::string>& /*names*/) const {}

    // Reads the command's parameters from its flowchart file entry. Report problems through args.
    virtual void ReadParameters(CommandArgs& /*args*/) {}
    // Runs once the whole flowchart is loaded (variables and blocks exist); report through args.
    virtual void Validate(CommandArgs& /*args*/) const {}
    // For the content check, beyond what loading refuses: a reference the game plays with a
    // fallback (a warning) or cannot play at all (an error). The check adds file and line.
    struct ContentNote {
        std::string message;
        bool warning = true;
    };
    virtual void CheckContent(std::vector<ContentNote>& /*notes*/) const {}

    // Conditional structure (If, Else If, Else, End) for the block's nesting pass.
    virtual bool OpenBlock() const { return false; }
    virtual bool CloseBlock() const { return false; }

    Block* ParentBlock() const { return parentBlock_; }
    Flowchart* GetFlowchart() const;
    const std::string& TypeName() const { return typeName_; }
    int CommandIndex() const { return commandIndex_; }
    int IndentLevel() const { return indentLevel_; }
    bool IsExecuting() const;
    // Whether a block has reached this command since it was loaded.
    bool WasEntered() const { return enteredRun_ != 0; }

    // Unique in its flowchart and stable across edits of the file: line ids and saves use it.
    int itemId = -1;
    // The line of the command's entry in the file it was loaded from (0: not loaded from one).
    int sourceLine = 0;
    bool enabled = true;

protected:
    // Routines run on the flowchart's object and are stopped when this command continues or its
    // block stops.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutines();
    // A routine that outlives this command (a delay started by a command that continues at once):
    // it runs on the flowchart's object and ends only by itself, by its handle, or with that
    // object. It may use the command, which lives as long as its flowchart.
    RoutineHandle StartFlowchartCoroutine(Routine routine);

private:
    bool FlowchartGoing() const;
    friend class Block;
    friend class CommandFactory;
    Block* parentBlock_ = nullptr;
    std::string typeName_;
    int commandIndex_ = -1;
    int indentLevel_ = 0;
    uint64_t enteredRun_ = 0;  // the block run this command was entered in
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine::narrative
