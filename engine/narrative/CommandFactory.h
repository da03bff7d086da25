#pragma once
// Commands are made by name, so the game adds its own commands without touching this layer:
//   static engine::narrative::RegisterCommand<QL_EndDay> reg("EndDay");
// A command reads its parameters from its flowchart file entry through CommandArgs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

#include "engine/narrative/Command.h"

namespace engine::narrative {

class Flowchart;

// One problem found in a flowchart file or term table.
struct ContentProblem {
    std::string file;
    std::string block;        // empty: the file as a whole
    int commandIndex = -1;    // -1: the block as a whole
    int itemId = -1;
    std::string commandType;
    std::string message;
    int line = 0;             // the file's line the problem is on; 0: not known
    bool warning = false;     // reported, but the content still loads and the check passes
    std::string ToString() const;
};

class CommandFactory {
public:
    using Creator = std::function<std::unique_ptr<Command>()>;
    // The first registration of a name wins; a second one is refused with a warning.
    static bool Register(std::string name, Creator creator);
    // Replaces a command by the game's own version whatever the registration order.
    static void Override(std::string name, Creator creator);
    static std::unique_ptr<Command> Create(std::string_view name);
    // The creator of a name, none when unknown (to put an override back).
    static Creator Find(std::string_view name);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> Names();
};

template <class T>
struct RegisterCommand {
    explicit RegisterCommand(const char* name) {
        CommandFactory::Register(name, [] { return std::make_unique<T>(); });
    }
};

template <class T>
struct OverrideCommand {
    explicit OverrideCommand(const char* name) {
        CommandFactory::Override(name, [] { return std::make_unique<T>(); });
    }
};

// The parameters of one command entry. Reading a parameter marks it used; the loader reports
// parameters nobody read (usually a typo). A missing required parameter or a wrong type is
// reported with the file, block and command, and the value read is the fallback.
class CommandArgs {
public:
    CommandArgs(const rapidjson::Value& entry, Flowchart* flowchart, ContentProblem where,
                std::vector<ContentProblem>& problems);

    bool Has(std::string_view key) const;
    std::string String(std::string_view key, std::string fallback = {});
    std::string RequireString(std::string_view key);
    int Int(std::string_view key, int fallback = 0);
    int RequireInt(std::string_view key);
    float Float(std::string_view key, float fallback = 0);
    float RequireFloat(std::string_view key);
    bool Bool(std::string_view key, bool fallback = false);
    bool RequireBool(std::string_view key);
    std::vector<std::string> StringList(std::string_view key);
    // Any JSON value (for structured parameters); nullptr when absent. Read it through the
    // checked conversions of engine/platform/JsonRead.h.
    const rapidjson::Value* Raw(std::string_view key);

    void Error(std::string message);
    bool HasErrors() const { return errors_ > 0; }
    Flowchart* GetFlowchart() const { return flowchart_; }

    std::vector<std::string> UnusedKeys() const;

private:
    const rapidjson::Value* Find(std::string_view key, bool required);
    bool Present(std::string_view key) const;
    const rapidjson::Value& entry_;
    Flowchart* flowchart_;
    ContentProblem where_;
    std::vector<ContentProblem>& problems_;
    std::vector<std::string> used_;
    int errors_ = 0;
};

}  // namespace engine::narrative
