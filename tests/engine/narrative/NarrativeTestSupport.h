#pragma once
// Small commands and helpers shared by the narrative tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/narrative/Block.h"
#include "engine/narrative/Command.h"
#include "engine/narrative/Flowchart.h"

namespace nc::test {

// Records what happens to it; continues at once unless told to hold.
class ProbeCommand : public engine::narrative::Command {
public:
    ProbeCommand(std::vector<std::string>* log, std::string name, bool hold = false)
        : log_(log), name_(std::move(name)), hold_(hold) {}
    void OnEnter() override {
        log_->push_back(name_ + ":enter");
        if (!hold_) Continue();
    }
    void OnExit() override { log_->push_back(name_ + ":exit"); }
    void OnStopExecuting() override { log_->push_back(name_ + ":stop"); }
    using Command::Continue;

private:
    std::vector<std::string>* log_;
    std::string name_;
    bool hold_;
};

inline engine::narrative::Flowchart* MakeFlowchart(const std::string& name = "Test") {
    auto* go = engine::GameObject::Create(name);
    auto* fc = go->AddComponent<engine::narrative::Flowchart>();
    fc->flowchartName = name;
    fc->localizationId = name;
    return fc;
}

}  // namespace nc::test
