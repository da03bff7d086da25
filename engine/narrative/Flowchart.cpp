/*
 * Owns the blocks and variables of one flowchart and controls which blocks may start. Lookups by
 * name or key are linear and return the first match. Starting a block by name ends in the pointer
 * overload, which checks ownership and the hold before the block itself decides. Variables are
 * read strictly by type but written freely, and SubstituteVariables puts their text into lines.
 * Each instance also enters itself in a process-wide list for as long as it lives.
 */
#include "engine/narrative/Flowchart.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/narrative/TextTags.h"

namespace engine::narrative {

namespace {
// A function-local static is built on first use, so the list exists even for a flowchart
// constructed during static initialization.
std::vector<Flowchart*>& Registry() {
    static std::vector<Flowchart*> list;
    return list;
}
}  // namespace

Flowchart::Flowchart() { Registry().push_back(this); }

Flowchart::~Flowchart() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// This is the live list, not a copy: creating or destroying a flowchart while looping over it
// invalidates the loop. Registration happens in the constructor, so flowcharts without a game
// object are listed too.
const std::vector<Flowchart*>& Flowchart::CachedFlowcharts() { return Registry(); }

void Flowchart::OnDestroy() {
    // Commands may hold routines on this object; stop cleanly before it goes.
    for (auto& b : blocks_) b->Stop();
}

const std::string& Flowchart::GetName() const {
    if (!flowchartName.empty() || !gameObject()) return flowchartName;
    return gameObject()->name;
}

Block* Flowchart::FindBlock(std::string_view name) const {
    for (const auto& b : blocks_)
        if (b->blockName == name) return b.get();
    return nullptr;
}

Block* Flowchart::AddBlock(std::string name) {
    if (Block* b = FindBlock(name)) return b;
    auto block = std::make_unique<Block>(std::move(name));
    Block* raw = block.get();
    AddBlock(std::move(block));
    return raw;
}

void Flowchart::AddBlock(std::unique_ptr<Block> block) {
    if (!block) return;
    // The owner must be set here, since ExecuteBlock refuses a block whose owner is another
    // flowchart. Names are not compared, so after adding a second block of the same name FindBlock
    // still returns the first.
    block->flowchart_ = this;
    block->UpdateIndentLevels();
    blocks_.push_back(std::move(block));
}

void Flowchart::ReplaceContent(std::vector<std::unique_ptr<Block>> blocks, std::vector<Variable> variables) {
    // Blocks are stopped while they still exist, because the clear below destroys them and their
    // commands.
    StopAllBlocks();
    blocks_.clear();
    variables_ = std::move(variables);
    for (auto& b : blocks) AddBlock(std::move(b));
}

// The blocks handed out keep pointing at this flowchart as their owner until another flowchart's
// AddBlock takes them. Variables stay behind.
std::vector<std::unique_ptr<Block>> Flowchart::TakeBlocks() {
    StopAllBlocks();
    std::vector<std::unique_ptr<Block>> out = std::move(blocks_);
    blocks_.clear();
    return out;
}

bool Flowchart::ExecuteBlock(std::string_view blockName, int commandIndex, std::function<void()> onComplete) {
    Block* b = FindBlock(blockName);
    if (!b) {
        Log::Error("narrative: flowchart '" + GetName() + "' has no block '" + std::string(blockName) + "'");
        return false;
    }
    return ExecuteBlock(b, commandIndex, std::move(onComplete));
}

bool Flowchart::ExecuteBlock(Block* block, int commandIndex, std::function<void()> onComplete) {
    if (!block || block->GetFlowchart() != this) return false;
    // The hold is tested in this overload because starts by name pass through it too.
    if (held_) {
        Log::Info("narrative: flowchart '" + GetName() + "' is held; block '" + block->blockName + "' does not start");
        return false;
    }
    return block->Execute(commandIndex, std::move(onComplete));
}

void Flowchart::StopAllBlocks() {
    for (auto& b : blocks_)
        if (b->IsExecuting()) b->Stop();
}

void Flowchart::StopBlock(std::string_view blockName) {
    if (Block* b = FindBlock(blockName)) b->Stop();
}

std::vector<Block*> Flowchart::GetExecutingBlocks() const {
    std::vector<Block*> out;
    for (const auto& b : blocks_)
        if (b->IsExecuting()) out.push_back(b.get());
    return out;
}

bool Flowchart::HasExecutingBlocks() const {
    for (const auto& b : blocks_)
        if (b->IsExecuting()) return true;
    return false;
}

Variable* Flowchart::GetVariable(std::string_view key) {
    for (auto& v : variables_)
        if (v.key == key) return &v;
    return nullptr;
}

const Variable* Flowchart::GetVariable(std::string_view key) const {
    for (const auto& v : variables_)
        if (v.key == key) return &v;
    return nullptr;
}

// The returned reference points into a vector, so adding another variable may invalidate it.
// Retyping changes only the type; the values stored for other types stay as they were.
Variable& Flowchart::AddVariable(std::string key, VariableType type) {
    if (Variable* v = GetVariable(key)) {
        v->type = type;
        return *v;
    }
    Variable v;
    v.key = std::move(key);
    v.type = type;
    variables_.push_back(std::move(v));
    return variables_.back();
}

namespace {
// Shared by the typed getters. A missing key gives null silently, a type mismatch gives null with
// a warning, and nothing is converted: reading an integer variable as a float yields 0, not its
// value.
const Variable* Typed(const Flowchart& fc, std::string_view key, VariableType type) {
    const Variable* v = fc.GetVariable(key);
    if (!v) return nullptr;
    if (v->type != type) {
        Log::Warning("narrative: variable '" + std::string(key) + "' of flowchart '" + fc.GetName() + "' is " +
                     VariableTypeName(v->type) + ", read as " + VariableTypeName(type));
        return nullptr;
    }
    return v;
}
}  // namespace

std::string Flowchart::GetStringVariable(std::string_view key) const {
    const Variable* v = Typed(*this, key, VariableType::String);
    return v ? v->stringValue : std::string();
}
int Flowchart::GetIntegerVariable(std::string_view key) const {
    const Variable* v = Typed(*this, key, VariableType::Integer);
    return v ? v->integerValue : 0;
}
bool Flowchart::GetBooleanVariable(std::string_view key) const {
    const Variable* v = Typed(*this, key, VariableType::Boolean);
    return v ? v->booleanValue : false;
}
float Flowchart::GetFloatVariable(std::string_view key) const {
    const Variable* v = Typed(*this, key, VariableType::Float);
    return v ? v->floatValue : 0.0f;
}

void Flowchart::SetStringVariable(std::string_view key, std::string value) {
    // Unlike the getters, the setters never refuse a type: an existing variable takes the type of
    // the last value set.
    Variable* v = GetVariable(key);
    if (!v) v = &AddVariable(std::string(key), VariableType::String);
    v->type = VariableType::String;
    v->stringValue = std::move(value);
}
void Flowchart::SetIntegerVariable(std::string_view key, int value) {
    Variable* v = GetVariable(key);
    if (!v) v = &AddVariable(std::string(key), VariableType::Integer);
    v->type = VariableType::Integer;
    v->integerValue = value;
}
void Flowchart::SetBooleanVariable(std::string_view key, bool value) {
    Variable* v = GetVariable(key);
    if (!v) v = &AddVariable(std::string(key), VariableType::Boolean);
    v->type = VariableType::Boolean;
    v->booleanValue = value;
}
void Flowchart::SetFloatVariable(std::string_view key, float value) {
    Variable* v = GetVariable(key);
    if (!v) v = &AddVariable(std::string(key), VariableType::Float);
    v->type = VariableType::Float;
    v->floatValue = value;
}

// Makes one pass from left to right. With name = Ann, "Hi {$name}!" becomes "Hi Ann!". Inserted
// values go straight to the output and are not scanned again, so a value holding "{$other}" is not
// expanded.
std::string Flowchart::SubstituteVariables(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Keep escapes as they are: "\{$x}" is literal text, not a reference.
        if (text[i] == '\\' && i + 1 < text.size()) {
            out.append(text.substr(i, 2));
            i += 2;
            continue;
        }
        if (text.compare(i, 2, "{$") == 0) {
            size_t close = text.find('}', i + 2);
            if (close != std::string_view::npos) {
                std::string_view key = text.substr(i + 2, close - i - 2);
                if (const Variable* v = GetVariable(key)) {
                    AppendEscaped(out, v->ToText());
                    i = close + 1;
                    continue;
                }
            }
        }
        // A "{$" with no closing brace or with an unknown key also lands here: its brace is copied
        // and the scan goes on one character later, which leaves the reference visible in the
        // result.
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

// One above the highest id in use, so gaps are not filled: ids 0, 4 and 7 give 8. Without commands
// the result is 0, and an unset id of -1 does not count.
int Flowchart::NextItemId() const {
    int maxId = -1;
    for (const auto& b : blocks_)
        for (const auto& c : b->CommandList()) maxId = std::max(maxId, c->itemId);
    return maxId + 1;
}

}  // namespace engine::narrative
