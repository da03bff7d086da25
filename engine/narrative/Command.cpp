#include "engine/narrative/Command.h"

#include "engine/core/Log.h"
#include "engine/narrative/Block.h"
#include "engine/narrative/Flowchart.h"

namespace engine::narrative {

Flowchart* Command::GetFlowchart() const { return parentBlock_ ? parentBlock_->GetFlowchart() : nullptr; }

bool Command::IsExecuting() const {
    return parentBlock_ && parentBlock_->IsExecuting() && parentBlock_->ActiveCommand() == this &&
           enteredRun_ == parentBlock_->run_;
}

// A flowchart that is going is stopped, never run on: its next commands would reach objects
// that are going with it. A held one runs no further command either.
bool Command::FlowchartGoing() const {
    Flowchart* fc = GetFlowchart();
    return fc && (fc->isBeingDestroyed() || fc->CommandsHeld());
}

void Command::Continue() {
    if (!IsExecuting() || FlowchartGoing()) return;
    parentBlock_->ContinueFrom(this, commandIndex_ + 1, false);
}

void Command::Continue(int nextCommandIndex) {
    if (!IsExecuting() || FlowchartGoing()) return;
    parentBlock_->ContinueFrom(this, nextCommandIndex, true);
}

void Command::GetConnectedBlocks(std::vector<Block*>& connected) const {
    Flowchart* fc = GetFlowchart();
    if (!fc) return;
    std::vector<std::string> names;
    GetReferencedBlockNames(names);
    for (const auto& n : names)
        if (Block* b = fc->FindBlock(n)) connected.push_back(b);
}

RoutineHandle Command::StartCoroutine(Routine routine) {
    Flowchart* fc = GetFlowchart();
    if (!fc || !fc->gameObject()) {
        Log::Error("narrative: command '" + typeName_ + "' cannot start a routine without a flowchart object");
        return {};
    }
    // Drop handles of routines that ended so the list stays short.
    std::erase_if(routines_, [](const RoutineHandle& h) { return !h.IsRunning(); });
    RoutineHandle h = fc->StartCoroutine(std::move(routine));
    if (h.IsRunning()) routines_.push_back(h);
    return h;
}

RoutineHandle Command::StartFlowchartCoroutine(Routine routine) {
    Flowchart* fc = GetFlowchart();
    if (!fc || !fc->gameObject()) {
        Log::Error("narrative: command '" + typeName_ + "' cannot start a routine without a flowchart object");
        return {};
    }
    return fc->StartCoroutine(std::move(routine));
}

void Command::StopCoroutines() {
    for (auto& h : routines_) h.Stop();
    routines_.clear();
}

}  // namespace engine::narrative
