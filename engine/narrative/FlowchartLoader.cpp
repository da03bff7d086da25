/*
 * Turns flowchart JSON into blocks, commands and variables, collecting as many problems as it can
 * in one run. The first pass builds everything in a scratch flowchart; the second checks nesting,
 * block references and each command's own rules, which need the complete content. Only a text
 * without problems is moved into the target. The file and object loaders both go through the text
 * loader, and the object loader creates its scene object only after a successful load.
 */
#include "engine/narrative/FlowchartLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>


#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/narrative/Commands.h"
#include "engine/platform/JsonRead.h"
#include "engine/core/NearName.h"

namespace engine::narrative {

namespace {

using platform::JsonValue;

// Builds a location without a message. An empty block or type and an index or id of -1 mean that
// this part does not apply or is not known yet.
ContentProblem At(const std::string& file, int line, const std::string& block = {}, int index = -1, int id = -1,
                  const std::string& type = {}) {
    ContentProblem p;
    p.file = file;
    p.line = line;
    p.block = block;
    p.commandIndex = index;
    p.itemId = id;
    p.commandType = type;
    return p;
}

// Takes the location by value, so a caller can reuse one location for several messages.
void Add(std::vector<ContentProblem>& out, ContentProblem where, std::string message) {
    where.message = std::move(message);
    out.push_back(std::move(where));
}

// The caller must already know that the value is an object. Names given twice are reported here as
// well, since a lookup by name yields just one of them.
void ReportUnknownMembers(const JsonValue& object, std::initializer_list<std::string_view> known,
                          const ContentProblem& where, const std::string& prefix, std::vector<ContentProblem>& out) {
    for (const auto& m : object.GetObject()) {
        std::string_view k = platform::JsonStringView(m.name);
        if (std::find(known.begin(), known.end(), k) == known.end())
            Add(out, where, prefix + "unknown member '" + std::string(k) + "'");
    }
    for (const auto& d : platform::JsonDuplicateNames(object)) Add(out, where, prefix + "'" + d + "' is given twice");
}

// A missing member, one that cannot be read as a string and an empty string all give false, so
// callers report them alike.
bool NonEmptyString(const JsonValue* v, std::string& out) {
    return v && platform::JsonToString(*v, out) && !out.empty();
}

// Returns false when the variable must not be used, with the reason already in the list. Unknown
// members are reported without returning false, so reading goes on and later mistakes in the same
// entry show up too. They still make the load fail, because any entry in the list does.
bool ReadVariable(const JsonValue& e, const std::string& file, int line, size_t index, Variable& v,
                  std::vector<ContentProblem>& out) {
    std::string where = "variable " + std::to_string(index);
    if (!e.IsObject()) {
        Add(out, At(file, line), where + " must be an object");
        return false;
    }
    ReportUnknownMembers(e, {"key", "type", "value"}, At(file, line), where + ": ", out);
    if (!NonEmptyString(platform::JsonMember(e, "key"), v.key)) {
        Add(out, At(file, line), where + ": missing parameter 'key'");
        return false;
    }
    where = "variable '" + v.key + "'";
    std::string type;
    if (!NonEmptyString(platform::JsonMember(e, "type"), type)) {
        Add(out, At(file, line), where + ": missing parameter 'type'");
        return false;
    }
    if (!ParseVariableType(type, v.type)) {
        Add(out, At(file, line), where + ": unknown type '" + type + "' (string, integer, boolean, float)");
        return false;
    }
    const JsonValue* val = platform::JsonMember(e, "value");
    // A declaration without a value, or with null, is valid and keeps the default that Variable
    // starts with.
    if (!val || val->IsNull()) return true;
    bool ok = true;
    // The type read above selects both the conversion and the field that receives the value; the
    // other value fields keep their defaults.
    switch (v.type) {
        case VariableType::String: ok = platform::JsonToString(*val, v.stringValue); break;
        case VariableType::Integer: ok = platform::JsonToInt(*val, v.integerValue); break;
        case VariableType::Boolean: ok = platform::JsonToBool(*val, v.booleanValue); break;
        case VariableType::Float: ok = platform::JsonToFloat(*val, v.floatValue); break;
    }
    if (!ok) Add(out, At(file, line), where + ": value is not a " + VariableTypeName(v.type));
    return ok;
}

// If / Else If / Else / End must pair up within a block.
void CheckNesting(const Block& block, const std::string& file, std::vector<ContentProblem>& out) {
    struct Open {
        int index;
        bool sawElse;
    };
    // Holds the Ifs still open, innermost last. For If, Else, End the If pushes an entry, the Else
    // marks it and the End pops it, leaving the stack empty.
    std::vector<Open> stack;
    const auto& list = block.CommandList();
    auto at = [&](int i) {
        const Command* c = list[i].get();
        return At(file, c->sourceLine, block.blockName, i, c->itemId, c->TypeName());
    };
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const Command* c = list[i].get();
        bool open = c->OpenBlock(), close = c->CloseBlock();
        if (open && !close) {
            stack.push_back({i, false});
        } else if (open && close) {
            // A command that both closes and opens is a middle branch. It stays in the entry of
            // its If and pushes nothing, so one End closes the whole chain. Only Else sets the
            // mark; after that, a further Else or Else If in the same If is reported.
            bool isElse = dynamic_cast<const Else*>(c) != nullptr;
            if (stack.empty()) Add(out, at(i), c->TypeName() + " without a matching If");
            else if (stack.back().sawElse) Add(out, at(i), c->TypeName() + " after Else in the same If");
            else if (isElse) stack.back().sawElse = true;
        } else if (close) {
            if (stack.empty()) Add(out, at(i), "End without a matching If");
            else stack.pop_back();
        }
    }
    // Whatever is left was opened and never closed. Each is reported at its opening command, since
    // there is no End to point at.
    for (const auto& o : stack) Add(out, at(o.index), "If without a matching End");
}

}  // namespace

bool LoadFlowchartText(std::string_view text, const std::string& file, Flowchart& into,
                       std::vector<ContentProblem>& problems) {
    // Problems of this text are kept apart from the caller's list, which may already hold entries
    // from other files; success depends on this list alone.
    std::vector<ContentProblem> out;
    platform::JsonText doc;
    std::string parseError;
    // Checked before parsing, so an oversized text costs no parse. The shift by 20 turns bytes
    // into whole megabytes for the message.
    if (text.size() > platform::kMaxAssetFileBytes) {
        Add(problems, At(file, 0),
            "larger than " + std::to_string(platform::kMaxAssetFileBytes >> 20) + " MB and is not read");
        return false;
    }
    if (!platform::ParseJson(text, doc, parseError)) {
        Add(problems, At(file, 0), parseError);  // the message names line and column
        return false;
    }
    const JsonValue& root = doc.root();
    if (!root.IsObject()) {
        Add(problems, At(file, doc.LineOf(root)), "the file must hold one JSON object");
        return false;
    }
    const int rootLine = doc.LineOf(root);
    ReportUnknownMembers(root, {"name", "localizationId", "variables", "blocks", "description"}, At(file, rootLine), "",
                         out);
    std::string name, locId;
    if (!NonEmptyString(platform::JsonMember(root, "name"), name)) Add(out, At(file, rootLine), "missing parameter 'name'");
    if (const JsonValue* l = platform::JsonMember(root, "localizationId")) {
        if (!NonEmptyString(l, locId)) Add(out, At(file, rootLine), "'localizationId' must be a non-empty string");
    }
    // Lines take their string id prefix from the name when the file gives no usable
    // localizationId.
    if (locId.empty()) locId = name;

    // A scratch flowchart holds the new content while it is checked, so commands validating
    // against variables and blocks see the file's own and `into` stays untouched on failure.
    Flowchart scratch;
    scratch.flowchartName = name;
    scratch.localizationId = locId;

    std::vector<Variable> variables;
    if (const JsonValue* vars = platform::JsonMember(root, "variables")) {
        if (!vars->IsArray()) Add(out, At(file, rootLine), "'variables' must be a list");
        else {
            std::set<std::string> keys;
            size_t i = 0;
            for (const auto& e : vars->GetArray()) {
                Variable v;
                const int line = doc.LineOf(e);
                if (!ReadVariable(e, file, line, i++, v, out)) continue;
                // The first declaration wins and later ones are dropped, but the duplicate still
                // makes the load fail.
                if (!keys.insert(v.key).second) {
                    Add(out, At(file, line), "duplicate variable '" + v.key + "'");
                    continue;
                }
                variables.push_back(std::move(v));
            }
        }
    }
    // AddVariable returns a reference to the new entry, and the assignment then copies the whole
    // variable over it, value included.
    for (const auto& v : variables) scratch.AddVariable(v.key, v.type) = v;

    const JsonValue* blocks = platform::JsonMember(root, "blocks");
    // Pairs each command with its JSON for the second pass. Both pointers stay valid: the document
    // lives until the function returns, and a command keeps its address when the pointers owning
    // it or its block are moved.
    std::vector<std::pair<const JsonValue*, Command*>> entries;  // for the validation pass
    if (!blocks || !blocks->IsArray()) {
        Add(out, At(file, rootLine), "missing parameter 'blocks' (a list)");
    } else {
        std::map<std::string, int> blockNames;  // -> the line of its first block
        std::map<int, int> itemIds;             // -> the line of its first command
        size_t bi = 0;
        for (const auto& bj : blocks->GetArray()) {
            const int blockLine = doc.LineOf(bj);
            const std::string blockLabel = "block " + std::to_string(bi++);
            if (!bj.IsObject()) {
                Add(out, At(file, blockLine), blockLabel + " must be an object");
                continue;
            }
            std::string blockName;
            if (!NonEmptyString(platform::JsonMember(bj, "name"), blockName)) {
                Add(out, At(file, blockLine), blockLabel + ": missing parameter 'name'");
                continue;
            }
            // emplace leaves an existing entry alone, so the message can name the first block's
            // line. The duplicate is skipped whole, and its commands are not checked.
            if (auto [first, fresh] = blockNames.emplace(blockName, blockLine); !fresh) {
                Add(out, At(file, blockLine, blockName),
                    "duplicate block name, first on line " + std::to_string(first->second));
                continue;
            }
            ReportUnknownMembers(bj, {"name", "description", "commands", "entry"}, At(file, blockLine, blockName), "",
                                 out);
            auto block = std::make_unique<Block>(blockName);
            block->sourceLine = blockLine;
            if (const JsonValue* d = platform::JsonMember(bj, "description")) platform::JsonToString(*d, block->description);
            if (const JsonValue* en = platform::JsonMember(bj, "entry"); en && !platform::JsonToBool(*en, block->entry))
                Add(out, At(file, blockLine, blockName), "'entry' must be true or false");
            const JsonValue* cmds = platform::JsonMember(bj, "commands");
            // A block without a commands member is accepted and stays empty.
            if (cmds && !cmds->IsArray()) {
                Add(out, At(file, blockLine, blockName), "'commands' must be a list");
            } else if (cmds) {
                int index = 0;
                for (const auto& cj : cmds->GetArray()) {
                    const int line = doc.LineOf(cj);
                    // Counts entries as written, so a rejected entry still uses up a number: if
                    // entry 0 is not an object, the next one is reported as 1.
                    const int ci = index++;
                    if (!cj.IsObject()) {
                        Add(out, At(file, line, blockName, ci), "a command must be an object");
                        continue;
                    }
                    // Stays -1 when the id is missing or bad. The command is still built, so its
                    // other mistakes are found in the same run.
                    int id = -1;
                    const JsonValue* idv = platform::JsonMember(cj, "id");
                    int n = 0;
                    // The integer test comes first because a conversion alone might accept a
                    // fraction. 1.5 fails that test and -1 fails the last one, while 0 is valid.
                    if (!idv) Add(out, At(file, line, blockName, ci), "missing parameter 'id'");
                    else if (!(idv->IsInt64() || idv->IsUint64()) || !platform::JsonToInt(*idv, n) || n < 0)
                        Add(out, At(file, line, blockName, ci), "'id' must be a whole number of 0 or more");
                    else {
                        id = n;
                        // Ids are compared across all blocks of the file, not per block, as the
                        // map lives outside the block loop.
                        if (auto [first, fresh] = itemIds.emplace(id, line); !fresh)
                            Add(out, At(file, line, blockName, ci, id),
                                "duplicate item id " + std::to_string(id) + ", first on line " + std::to_string(first->second));
                    }
                    std::string type;
                    const JsonValue* tv = platform::JsonMember(cj, "type");
                    if (!tv || !platform::JsonToString(*tv, type)) {
                        Add(out, At(file, line, blockName, ci, id), "missing parameter 'type'");
                        continue;
                    }
                    // Null means the factory knows no such type. Without a command object there is
                    // nothing to read the parameters with, so the entry is left out of the second
                    // pass too.
                    std::unique_ptr<Command> cmd = CommandFactory::Create(type);
                    if (!cmd) {
                        Add(out, At(file, line, blockName, ci, id), "unknown command '" + type + "'");
                        continue;
                    }
                    cmd->itemId = id;
                    const ContentProblem where = At(file, line, blockName, ci, id, type);
                    if (const JsonValue* en = platform::JsonMember(cj, "enabled"); en && !platform::JsonToBool(*en, cmd->enabled))
                        Add(out, where, "'enabled' must be true or false");
                    for (const auto& d : platform::JsonDuplicateNames(cj)) Add(out, where, "parameter '" + d + "' is given twice");
                    // The arguments give the command its JSON, the scratch flowchart and the list
                    // for its errors. Blocks further down the file are not in the scratch
                    // flowchart yet, so checks that need them belong in Validate.
                    CommandArgs args(cj, &scratch, where, out);
                    // An exception from one command becomes a problem at its place, and the rest
                    // of the file is still read.
                    try {
                        cmd->ReadParameters(args);
                    } catch (const std::exception& e) {
                        args.Error(std::string("cannot read parameters: ") + e.what());
                    }
                    // Must follow ReadParameters, since only then is it known which keys the
                    // command asked for.
                    for (const auto& k : args.UnusedKeys()) args.Error("unknown parameter '" + k + "'");
                    // The raw pointer is taken before the move below empties cmd.
                    entries.emplace_back(&cj, cmd.get());
                    cmd->sourceLine = line;
                    block->AddCommand(std::move(cmd));
                }
            }
            // Added once its commands are in place, because AddBlock works out the indent levels
            // from the command list.
            scratch.AddBlock(std::move(block));
        }
    }

    // Second pass: structure, references to blocks and variables.
    for (const auto& b : scratch.Blocks()) CheckNesting(*b, file, out);
    // References are checked only now because a command may name a block that comes later in the
    // file. The location is rebuilt from the command, which carries its line, id and position in
    // its block.
    for (auto& [cj, cmd] : entries) {
        auto where = At(file, cmd->sourceLine, cmd->ParentBlock()->blockName, cmd->CommandIndex(), cmd->itemId,
                        cmd->TypeName());
        std::vector<std::string> refs;
        cmd->GetReferencedBlockNames(refs);
        for (const auto& r : refs)
            if (!scratch.HasBlock(r)) {
                // The names of all blocks are gathered only for a failed reference, to suggest one
                // that is spelled alike.
                std::vector<std::string> names;
                for (const auto& b : scratch.Blocks()) names.push_back(b->blockName);
                Add(out, where, "refers to missing block '" + r + "'" + DidYouMean(r, names));
            }
        CommandArgs args(*cj, &scratch, where, out);
        try {
            cmd->Validate(args);
        } catch (const std::exception& e) {
            args.Error(std::string("cannot check: ") + e.what());
        }
    }

    // One problem of any kind rejects the whole text, and the target keeps its old name, blocks
    // and variables.
    if (!out.empty()) {
        problems.insert(problems.end(), out.begin(), out.end());
        return false;
    }
    // Copied because Variables() gives only const access, while the blocks can be moved out.
    // ReplaceContent then stops what the target was running and makes it the owner of the new
    // blocks.
    std::vector<Variable> vars = scratch.Variables();
    into.flowchartName = name;
    into.localizationId = locId;
    into.ReplaceContent(scratch.TakeBlocks(), std::move(vars));
    return true;
}

bool LoadFlowchartFile(const std::string& path, Flowchart& into, std::vector<ContentProblem>& problems) {
    // Problems name the file without its folders.
    std::string label = std::filesystem::path(path).filename().string();
    std::string error;
    auto text = platform::ReadTextFileCapped(path, platform::kMaxAssetFileBytes, error);
    if (!text) {
        Add(problems, At(label, 0), error);
        return false;
    }
    return LoadFlowchartText(*text, label, into, problems);
}

std::string FlowchartFolder() {
    return (std::filesystem::path(Application::streamingAssetsPath()) / "flowcharts").string();
}

// Looks only at the folder itself, not below it, and the extension must be exactly ".json" in
// lower case. A folder that cannot be opened gives an empty list instead of an exception, because
// errors go to ec.
std::vector<std::string> ListFlowchartFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path().string());
    }
    // Directory iteration has no fixed order; sorting gives the same list on every run.
    std::sort(files.begin(), files.end());
    return files;
}

Flowchart* LoadFlowchartObject(const std::string& fileName, GameObject* parent) {
    std::filesystem::path p(fileName);
    // A relative name is taken from the flowchart folder, an absolute path is used as it stands.
    if (!p.is_absolute()) p = std::filesystem::path(FlowchartFolder()) / p;
    // Load into a detached flowchart first so a bad file creates no object.
    Flowchart probe;
    std::vector<ContentProblem> problems;
    if (!LoadFlowchartFile(p.string(), probe, problems)) {
        for (const auto& pr : problems) Log::Error("narrative: " + pr.ToString());
        return nullptr;
    }
    // Reached only after a full load. The content moves from the local probe to a component that
    // lives on the object, and ReplaceContent makes that component the owner of the blocks before
    // the probe is destroyed.
    GameObject* go = GameObject::Create(probe.flowchartName, parent);
    Flowchart* fc = go->AddComponent<Flowchart>();
    fc->flowchartName = probe.flowchartName;
    fc->localizationId = probe.localizationId;
    // The two arguments may be evaluated in either order, because TakeBlocks leaves the variables
    // alone.
    fc->ReplaceContent(probe.TakeBlocks(), probe.Variables());
    return fc;
}

}  // namespace engine::narrative
