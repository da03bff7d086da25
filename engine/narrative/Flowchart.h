#pragma once
// A flowchart: named blocks of commands and the variables they share. It lives on a scene
// object; the commands' routines run on it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/narrative/Block.h"
#include "engine/narrative/Variable.h"

namespace engine::narrative {

class Flowchart : public Behaviour {
public:
    Flowchart();
    ~Flowchart() override;

    // The flowchart's own name (its file's "name"); the object's name when empty.
    std::string flowchartName;
    // Prefix of the string ids of its lines ("SAY.<localizationId>.<item id>...").
    std::string localizationId;

    const std::string& GetName() const;

    // Blocks in file order.
    const std::vector<std::unique_ptr<Block>>& Blocks() const { return blocks_; }
    Block* FindBlock(std::string_view name) const;
    bool HasBlock(std::string_view name) const { return FindBlock(name) != nullptr; }
    // Adds an empty block; the existing one when the name is taken.
    Block* AddBlock(std::string name);
    void AddBlock(std::unique_ptr<Block> block);
    // Replaces every block and variable (the loader's last step). Stops what runs first.
    void ReplaceContent(std::vector<std::unique_ptr<Block>> blocks, std::vector<Variable> variables);
    // Gives up every block (stopped first), for moving content between flowcharts.
    std::vector<std::unique_ptr<Block>> TakeBlocks();

    // Runs a block by name from a command index. False, with a logged line, when the block does
    // not exist, already executes, or the index is out of range.
    bool ExecuteBlock(std::string_view blockName, int commandIndex = 0, std::function<void()> onComplete = {});
    bool ExecuteBlock(Block* block, int commandIndex = 0, std::function<void()> onComplete = {});
    // Stops every executing block; each active command gets OnStopExecuting.
    void StopAllBlocks();
    void StopBlock(std::string_view blockName);
    // Holds the flowchart for good (the scene it plays in is being left): the commands running
    // keep on as they are, but none moves its block on and no block starts, whatever routine or
    // callback would continue them.
    void HoldCommands() { held_ = true; }
    bool CommandsHeld() const { return held_; }
    // Executing blocks, in the flowchart's block order.
    std::vector<Block*> GetExecutingBlocks() const;
    bool HasExecutingBlocks() const;

    // Variables.
    const std::vector<Variable>& Variables() const { return variables_; }
    Variable* GetVariable(std::string_view key);
    const Variable* GetVariable(std::string_view key) const;
    bool HasVariable(std::string_view key) const { return GetVariable(key) != nullptr; }
    // Adds or retypes a variable.
    Variable& AddVariable(std::string key, VariableType type);

    std::string GetStringVariable(std::string_view key) const;
    int GetIntegerVariable(std::string_view key) const;
    bool GetBooleanVariable(std::string_view key) const;
    float GetFloatVariable(std::string_view key) const;
    // Setting a variable the flowchart lacks adds it (the game sets "barista_name" on every
    // flowchart before a day runs, whether the author declared it or not).
    void SetStringVariable(std::string_view key, std::string value);
    void SetIntegerVariable(std::string_view key, int value);
    void SetBooleanVariable(std::string_view key, bool value);
    void SetFloatVariable(std::string_view key, float value);

    // Replaces each {$key} by the variable's value. Values are inserted as plain text: any tag
    // characters in them are escaped, so a player's name can never restyle or pause a line.
    std::string SubstituteVariables(std::string_view text) const;

    // A stable item id not used yet (for tools that add commands).
    int NextItemId() const;

    // Flowcharts alive on enabled objects, for writer variable references.
    static const std::vector<Flowchart*>& CachedFlowcharts();

    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Variable> variables_;
    bool held_ = false;
};

}  // namespace engine::narrative
