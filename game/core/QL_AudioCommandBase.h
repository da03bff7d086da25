#pragma once
// The part of a flowchart command the audio commands use, until the narrative layer's command
// base is in the game: entry and exit, a summary and a button colour for the editor, and the
// continue hand-off to the block. Commands are components on the flowchart's object, so they can
// run routines of their own. Concrete commands register by name for the flowchart loader.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"

class QL_AudioCommandBase : public engine::Behaviour {
public:
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual std::string GetSummary() const { return ""; }
    virtual engine::Color GetButtonColor() const { return engine::Color::white(); }

    // Hands control back to the block (the flowchart sets the callback when it enters the command).
    std::function<void()> onContinue;
    void Continue() {
        if (onContinue) onContinue();
    }

    using Factory = std::function<QL_AudioCommandBase*(engine::GameObject*)>;
    static std::map<std::string, Factory>& Registry();
    // Adds a command kind under its class name; returns true so it can run from a static initialiser.
    template <class T>
    static bool Register(const std::string& name) {
        Registry()[name] = [](engine::GameObject* go) -> QL_AudioCommandBase* { return go->AddComponent<T>(); };
        return true;
    }
};
