#include "engine/narrative/FlowchartLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/narrative/Commands.h"

namespace engine::narrative {

namespace {

using nlohmann::json;

ContentProblem At(const std::string& file, const std::string& block = {}, int index = -1, int id = -1,
                  const std::string& type = {}) {
    ContentProblem p;
    p.file = file;
    p.block = block;
    p.commandIndex = index;
    p.itemId = id;
    p.commandType = type;
    return p;
}

void Add(std::vector<ContentProblem>& out, ContentProblem where, std::string message) {
    where.message = std::move(message);
    out.push_back(std::move(where));
}

bool ReadVariable(const json& e, const std::string& file, size_t index, Variable& v, std::vector<ContentProblem>& out) {
    std::string where = "variable " + std::to_string(index);
    if (!e.is_object()) {
        Add(out, At(file), where + " must be an object");
        return false;
    }
    for (auto it = e.begin(); it != e.end(); ++it)
        if (it.key() != "key" && it.key() != "type" && it.key() != "value")
            Add(out, At(file), where + ": unknown member '" + it.key() + "'");
    auto k = e.find("key");
    if (k == e.end() || !k->is_string() || k->get<std::string>().empty()) {
        Add(out, At(file), where + ": missing parameter 'key'");
        return false;
    }
    v.key = k->get<std::string>();
    where = "variable '" + v.key + "'";
    auto t = e.find("type");
    if (t == e.end() || !t->is_string()) {
        Add(out, At(file), where + ": missing parameter 'type'");
        return false;
    }
    if (!ParseVariableType(t->get<std::string>(), v.type)) {
        Add(out, At(file), where + ": unknown type '" + t->get<std::string>() + "' (string, integer, boolean, float)");
        return false;
    }
    auto val = e.find("value");
    if (val == e.end() || val->is_null()) return true;
    bool ok = true;
    switch (v.type) {
        case VariableType::String:
            if ((ok = val->is_string())) v.stringValue = val->get<std::string>();
            break;
        case VariableType::Integer:
            if ((ok = val->is_number_integer() && val->get<long long>() >= -2147483648LL &&
                      val->get<long long>() <= 2147483647LL))
                v.integerValue = static_cast<int>(val->get<long long>());
            break;
        case VariableType::Boolean:
            if ((ok = val->is_boolean())) v.booleanValue = val->get<bool>();
            break;
        case VariableType::Float:
            if ((ok = val->is_number())) v.floatValue = val->get<float>();
            break;
    }
    if (!ok) Add(out, At(file), where + ": value is not a " + VariableTypeName(v.type));
    return ok;
}

// If / Else If / Else / End must pair up within a block.
void CheckNesting(const Block& block, const std::string& file, std::vector<ContentProblem>& out) {
    struct Open {
        int index;
        bool sawElse;
    };
    std::vector<Open> stack;
    const auto& list = block.CommandList();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const Command* c = list[i].get();
        auto where = At(file, block.blockName, i, c->itemId, c->TypeName());
        bool open = c->OpenBlock(), close = c->CloseBlock();
        if (open && !close) {
            stack.push_back({i, false});
        } else if (open && close) {
            bool isElse = dynamic_cast<const Else*>(c) != nullptr;
            if (stack.empty()) Add(out, where, c->TypeName() + " without a matching If");
            else if (stack.back().sawElse) Add(out, where, c->TypeName() + " after Else in the same If");
            else if (isElse) stack.back().sawElse = true;
        } else if (close) {
            if (stack.empty()) Add(out, where, "End without a matching If");
            else stack.pop_back();
        }
    }
    for (const auto& o : stack) {
        const Command* c = list[o.index].get();
        Add(out, At(file, block.blockName, o.index, c->itemId, c->TypeName()), "If without a matching End");
    }
}

}  // namespace

bool LoadFlowchartText(std::string_view text, const std::string& file, Flowchart& into,
                       std::vector<ContentProblem>& problems) {
    std::vector<ContentProblem> out;
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Add(problems, At(file), std::string("not valid JSON: ") + e.what());
        return false;
    }
    if (!root.is_object()) {
        Add(problems, At(file), "the file must hold one JSON object");
        return false;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& k = it.key();
        if (k != "name" && k != "localizationId" && k != "variables" && k != "blocks" && k != "description")
            Add(out, At(file), "unknown member '" + k + "'");
    }
    std::string name, locId;
    auto n = root.find("name");
    if (n == root.end() || !n->is_string() || n->get<std::string>().empty()) Add(out, At(file), "missing parameter 'name'");
    else name = n->get<std::string>();
    auto l = root.find("localizationId");
    if (l != root.end()) {
        if (!l->is_string() || l->get<std::string>().empty()) Add(out, At(file), "'localizationId' must be a non-empty string");
        else locId = l->get<std::string>();
    }
    if (locId.empty()) locId = name;

    // A scratch flowchart holds the new content while it is checked, so commands validating
    // against variables and blocks see the file's own and `into` stays untouched on failure.
    Flowchart scratch;
    scratch.flowchartName = name;
    scratch.localizationId = locId;

    std::vector<Variable> variables;
    if (auto vars = root.find("variables"); vars != root.end()) {
        if (!vars->is_array()) Add(out, At(file), "'variables' must be a list");
        else {
            std::set<std::string> keys;
            for (size_t i = 0; i < vars->size(); ++i) {
                Variable v;
                if (!ReadVariable((*vars)[i], file, i, v, out)) continue;
                if (!keys.insert(v.key).second) {
                    Add(out, At(file), "duplicate variable '" + v.key + "'");
                    continue;
                }
                variables.push_back(std::move(v));
            }
        }
    }
    for (const auto& v : variables) scratch.AddVariable(v.key, v.type) = v;

    auto blocksIt = root.find("blocks");
    std::vector<std::pair<const json*, Command*>> entries;  // for the validation pass
    if (blocksIt == root.end() || !blocksIt->is_array()) {
        Add(out, At(file), "missing parameter 'blocks' (a list)");
    } else {
        std::set<std::string> blockNames;
        std::set<int> itemIds;
        for (size_t bi = 0; bi < blocksIt->size(); ++bi) {
            const json& bj = (*blocksIt)[bi];
            if (!bj.is_object()) {
                Add(out, At(file), "block " + std::to_string(bi) + " must be an object");
                continue;
            }
            auto bn = bj.find("name");
            if (bn == bj.end() || !bn->is_string() || bn->get<std::string>().empty()) {
                Add(out, At(file), "block " + std::to_string(bi) + ": missing parameter 'name'");
                continue;
            }
            std::string blockName = bn->get<std::string>();
            if (!blockNames.insert(blockName).second) {
                Add(out, At(file, blockName), "duplicate block name");
                continue;
            }
            for (auto it = bj.begin(); it != bj.end(); ++it)
                if (it.key() != "name" && it.key() != "description" && it.key() != "commands")
                    Add(out, At(file, blockName), "unknown member '" + it.key() + "'");
            auto block = std::make_unique<Block>(blockName);
            if (auto d = bj.find("description"); d != bj.end() && d->is_string()) block->description = d->get<std::string>();
            auto cmds = bj.find("commands");
            if (cmds != bj.end() && !cmds->is_array()) {
                Add(out, At(file, blockName), "'commands' must be a list");
            } else if (cmds != bj.end()) {
                for (size_t ci = 0; ci < cmds->size(); ++ci) {
                    const json& cj = (*cmds)[ci];
                    int index = static_cast<int>(ci);
                    if (!cj.is_object()) {
                        Add(out, At(file, blockName, index), "a command must be an object");
                        continue;
                    }
                    int id = -1;
                    auto idIt = cj.find("id");
                    if (idIt == cj.end()) Add(out, At(file, blockName, index), "missing parameter 'id'");
                    else if (!idIt->is_number_integer() || idIt->get<long long>() < 0 ||
                             idIt->get<long long>() > 2147483647LL)
                        Add(out, At(file, blockName, index), "'id' must be a whole number of 0 or more");
                    else {
                        id = static_cast<int>(idIt->get<long long>());
                        if (!itemIds.insert(id).second) Add(out, At(file, blockName, index, id), "duplicate item id " + std::to_string(id));
                    }
                    auto typeIt = cj.find("type");
                    if (typeIt == cj.end() || !typeIt->is_string()) {
                        Add(out, At(file, blockName, index, id), "missing parameter 'type'");
                        continue;
                    }
                    std::string type = typeIt->get<std::string>();
                    std::unique_ptr<Command> cmd = CommandFactory::Create(type);
                    if (!cmd) {
                        Add(out, At(file, blockName, index, id), "unknown command '" + type + "'");
                        continue;
                    }
                    cmd->itemId = id;
                    if (auto en = cj.find("enabled"); en != cj.end()) {
                        if (!en->is_boolean()) Add(out, At(file, blockName, index, id, type), "'enabled' must be true or false");
                        else cmd->enabled = en->get<bool>();
                    }
                    CommandArgs args(cj, &scratch, At(file, blockName, index, id, type), out);
                    try {
                        cmd->ReadParameters(args);
                    } catch (const std::exception& e) {
                        args.Error(std::string("cannot read parameters: ") + e.what());
                    }
                    for (const auto& k : args.UnusedKeys()) args.Error("unknown parameter '" + k + "'");
                    entries.emplace_back(&cj, cmd.get());
                    block->AddCommand(std::move(cmd));
                }
            }
            scratch.AddBlock(std::move(block));
        }
    }

    // Second pass: structure, references to blocks and variables.
    for (const auto& b : scratch.Blocks()) CheckNesting(*b, file, out);
    for (auto& [cj, cmd] : entries) {
        auto where = At(file, cmd->ParentBlock()->blockName, cmd->CommandIndex(), cmd->itemId, cmd->TypeName());
        std::vector<std::string> refs;
        cmd->GetReferencedBlockNames(refs);
        for (const auto& r : refs)
            if (!scratch.HasBlock(r)) Add(out, where, "refers to missing block '" + r + "'");
        CommandArgs args(*cj, &scratch, where, out);
        try {
            cmd->Validate(args);
        } catch (const std::exception& e) {
            args.Error(std::string("cannot check: ") + e.what());
        }
    }

    if (!out.empty()) {
        problems.insert(problems.end(), out.begin(), out.end());
        return false;
    }
    std::vector<Variable> vars = scratch.Variables();
    into.flowchartName = name;
    into.localizationId = locId;
    into.ReplaceContent(scratch.TakeBlocks(), std::move(vars));
    return true;
}

bool LoadFlowchartFile(const std::string& path, Flowchart& into, std::vector<ContentProblem>& problems) {
    std::string label = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Add(problems, At(label), "cannot read file '" + path + "'");
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        Add(problems, At(label), "cannot read file '" + path + "'");
        return false;
    }
    std::string text = ss.str();
    // Tolerate a UTF-8 byte-order mark from editors that write one.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return LoadFlowchartText(text, label, into, problems);
}

std::string FlowchartFolder() {
    return (std::filesystem::path(Application::streamingAssetsPath()) / "flowcharts").string();
}

std::vector<std::string> ListFlowchartFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

Flowchart* LoadFlowchartObject(const std::string& fileName, GameObject* parent) {
    std::filesystem::path p(fileName);
    if (!p.is_absolute()) p = std::filesystem::path(FlowchartFolder()) / p;
    // Load into a detached flowchart first so a bad file creates no object.
    Flowchart probe;
    std::vector<ContentProblem> problems;
    if (!LoadFlowchartFile(p.string(), probe, problems)) {
        for (const auto& pr : problems) Log::Error("narrative: " + pr.ToString());
        return nullptr;
    }
    GameObject* go = GameObject::Create(probe.flowchartName, parent);
    Flowchart* fc = go->AddComponent<Flowchart>();
    fc->flowchartName = probe.flowchartName;
    fc->localizationId = probe.localizationId;
    fc->ReplaceContent(probe.TakeBlocks(), probe.Variables());
    return fc;
}

}  // namespace engine::narrative
