#include "engine/narrative/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Application.h"
#include "engine/localization/Csv.h"
#include "engine/narrative/ContentCheckAnimations.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/Say.h"
#include "engine/narrative/StoryScript.h"
#include "engine/narrative/TextTags.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRead.h"
#include "engine/core/NearName.h"

namespace engine::narrative {

namespace fs = std::filesystem;

namespace {

ContentProblem FileProblem(const std::string& file, int line, std::string message, bool warning = false) {
    ContentProblem p;
    p.file = file;
    p.line = line;
    p.message = std::move(message);
    p.warning = warning;
    return p;
}

ContentProblem CommandProblem(const std::string& file, const Command& c, std::string message) {
    ContentProblem p = FileProblem(file, c.sourceLine, std::move(message));
    p.block = c.ParentBlock() ? c.ParentBlock()->blockName : std::string();
    p.commandIndex = c.CommandIndex();
    p.itemId = c.itemId;
    p.commandType = c.TypeName();
    return p;
}

std::vector<std::string> FilesWithExtension(const fs::path& folder, const std::string& extension) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == extension && it->is_regular_file(ec)) files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Label(const std::string& path) { return fs::path(path).filename().string(); }

// The terms of every table: key -> its texts, file and line (for the line checks).
using Terms = std::map<std::string, ContentCheckTerm, std::less<>>;

GameContentCheck& Game() {
    static GameContentCheck check;
    return check;
}

// Without the game: speaker name -> the dialogue name id its line ids end in, from the files.
std::map<std::string, ContentCheckSpeaker> KnownSpeakers(const fs::path& root, std::vector<ContentProblem>& problems) {
    if (Game().speakers) return Game().speakers();
    std::map<std::string, ContentCheckSpeaker> speakers;
    platform::JsonText doc;
    std::string error;
    const std::string characters = (root / "data" / "characters.json").string();
    if (fs::exists(characters) && platform::LoadJsonFile(characters, doc, error)) {
        if (const platform::JsonValue* records = platform::JsonMember(doc.root(), "characters"); records && records->IsObject())
            for (const auto& m : records->GetObject()) {
                std::string key(platform::JsonStringView(m.name)), id = key;
                std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
                speakers.emplace(key, ContentCheckSpeaker{id, {}});
            }
    }
    const std::string file = (root / "narrative" / "speakers.json").string();
    if (!fs::exists(file)) return speakers;
    if (!platform::LoadJsonFile(file, doc, error)) {
        problems.push_back(FileProblem(Label(file), 0, error));
        return speakers;
    }
    const platform::JsonValue* list = platform::JsonMember(doc.root(), "speakers");
    if (!list || !list->IsObject()) {
        problems.push_back(FileProblem(Label(file), doc.LineOf(doc.root()), "expected {\"speakers\": {\"Name\": \"id\"}}"));
        return speakers;
    }
    for (const auto& m : list->GetObject()) {
        std::string name(platform::JsonStringView(m.name)), id;
        if (!platform::JsonToString(m.value, id) || id.empty())
            problems.push_back(FileProblem(Label(file), doc.LineOf(*list),
                                           "speaker '" + name + "' needs its id as a text, not " + platform::JsonDescribe(m.value)));
        else speakers[name] = ContentCheckSpeaker{id, {}};
    }
    return speakers;
}

void CheckLines(const std::string& file, const Flowchart& fc, const Terms& terms,
                const std::map<std::string, ContentCheckSpeaker>& speakers, std::vector<ContentProblem>& out) {
    const std::string& locId = fc.localizationId.empty() ? fc.flowchartName : fc.localizationId;
    std::vector<std::string> speakerNames;
    for (const auto& [name, s] : speakers) speakerNames.push_back(name);
    auto warn = [&](const Command& c, std::string message) {
        ContentProblem p = CommandProblem(file, c, std::move(message));
        p.warning = true;
        out.push_back(std::move(p));
    };
    std::vector<Command::ContentNote> notes;
    for (const auto& block : fc.Blocks())
        for (const auto& command : block->CommandList()) {
            notes.clear();
            command->CheckContent(notes);
            for (auto& n : notes) {
                ContentProblem p = CommandProblem(file, *command, std::move(n.message));
                p.warning = n.warning;
                out.push_back(std::move(p));
            }
            const auto* say = dynamic_cast<const Say*>(command.get());
            if (!say) continue;
            for (const auto& m : UnbalancedTags(say->storyText)) out.push_back(CommandProblem(file, *say, m + " in text"));
            std::string speakerId;
            const ContentCheckSpeaker* speaker = nullptr;
            if (!say->characterName.empty()) {
                auto it = speakers.find(say->characterName);
                if (it == speakers.end()) {
                    // The game finds no such character: the line plays as narration.
                    warn(*say, "speaker '" + say->characterName + "' is no known character; the line plays as narration" +
                                   DidYouMean(say->characterName, speakerNames));
                    continue;  // its term is looked up under the narration id: this report says why
                }
                speaker = &it->second;
                speakerId = speaker->id;
            }
            if (!say->portrait.empty() &&
                (!speaker || std::find(speaker->portraits.begin(), speaker->portraits.end(), say->portrait) ==
                                 speaker->portraits.end()))
                warn(*say, "portrait '" + say->portrait + "' is not one of " +
                               (speaker ? "the portraits of '" + say->characterName + "'" : std::string("a speaker's portraits")) +
                               "; the line shows no picture" +
                               (speaker ? DidYouMean(say->portrait, speaker->portraits) : std::string()));
            const std::string prefix = "SAY." + locId + "." + std::to_string(say->itemId) + ".";
            const std::string id = prefix + speakerId;
            if (auto term = terms.find(id); term != terms.end()) {
                for (size_t lang = 0; lang < term->second.texts.size(); ++lang)
                    for (const auto& m : UnbalancedTags(term->second.texts[lang]))
                        out.push_back(CommandProblem(file, *say,
                                                     m + " in the " + std::string(Localization::Languages()[lang]) +
                                                         " text of term '" + id + "' (" + term->second.file + " line " +
                                                         std::to_string(term->second.line) + ")"));
                continue;
            }
            // A term under the same line id but another speaker: the line's speaker changed.
            // Either way the game shows the flowchart's own text in every language.
            auto other = terms.lower_bound(prefix);
            if (other != terms.end() && other->first.compare(0, prefix.size(), prefix) == 0)
                warn(*say, "the speaker changed: the term is '" + other->first + "' (" + other->second.file + " line " +
                               std::to_string(other->second.line) + ") but the line now needs '" + id +
                               "', so its translations are lost (rename the term)");
            else
                warn(*say, "the line has no term '" + id + "' in the term tables; its own text is shown in every language");
        }
}

// Blocks reached from the entries (the first block and those marked "entry") through commands.
void CheckReach(const std::string& file, const Flowchart& fc, std::vector<ContentProblem>& out) {
    const auto& blocks = fc.Blocks();
    if (blocks.empty()) return;
    std::set<std::string> reached;
    std::vector<const Block*> todo;
    for (const auto& b : blocks)
        if (b == blocks.front() || b->entry) todo.push_back(b.get());
    while (!todo.empty()) {
        const Block* b = todo.back();
        todo.pop_back();
        if (!reached.insert(b->blockName).second) continue;
        std::vector<std::string> names;
        for (const auto& c : b->CommandList()) c->GetReferencedBlockNames(names);
        for (const auto& n : names)
            if (const Block* next = fc.FindBlock(n)) todo.push_back(next);
    }
    for (const auto& b : blocks)
        if (!reached.contains(b->blockName)) {
            ContentProblem p = FileProblem(file, b->sourceLine,
                                           "no command calls this block and it is no entry (mark it \"entry\": true if the "
                                           "game starts it)",
                                           true);
            p.block = b->blockName;
            out.push_back(std::move(p));
        }
}

void CheckTable(const std::string& path, std::vector<ContentProblem>& problems,
                std::map<std::string, std::string>* keysSeen, Terms* terms) {
    // keysSeen: key -> "file line N" of its first row in an earlier table.
    const std::string label = Label(path);
    std::string error;
    auto text = platform::ReadTextFileCapped(path, platform::kMaxAssetFileBytes, error);
    if (!text) {
        problems.push_back(FileProblem(label, 0, error));
        return;
    }
    TermTable table = ReadTermTable(*text);
    const size_t first = problems.size();
    for (const auto& f : table.faults) problems.push_back(FileProblem(label, f.line, f.message));
    std::map<std::string, int> keys;
    for (auto& row : table.terms) {
        auto [it, fresh] = keys.emplace(row.key, row.line);
        if (!fresh) {
            problems.push_back(FileProblem(label, row.line,
                                           "duplicate key '" + row.key + "', first on line " + std::to_string(it->second)));
            continue;
        }
        if (keysSeen)
            if (auto seen = keysSeen->find(row.key); seen != keysSeen->end())
                problems.push_back(FileProblem(label, row.line, "key '" + row.key + "' is also in " + seen->second));
        if (terms) terms->emplace(row.key, ContentCheckTerm{row.key, label, row.line, std::move(row.texts)});
    }
    std::stable_sort(problems.begin() + static_cast<std::ptrdiff_t>(first), problems.end(),
                     [](const ContentProblem& a, const ContentProblem& b) { return a.line < b.line; });
    if (keysSeen)
        for (const auto& [k, l] : keys) keysSeen->emplace(k, label + " line " + std::to_string(l));
}

// The lines of a story script (story/*.story) that made a flowchart file.
struct ScriptLines {
    std::string script;
    std::map<int, int> lineOfId;
    std::map<std::string, int> lineOfBlock;
};

// Compiles each story script (writing nothing): its mistakes are reported on its lines, and a
// flowchart that is what its script compiles to is reported on the script's lines too (by
// flowchart file). One that differs is told to be compiled again.
std::map<std::string, ScriptLines> ReadStoryScripts(const fs::path& root, std::vector<ContentProblem>& out) {
    std::map<std::string, ScriptLines> scripts;
    for (const auto& path : FilesWithExtension(root / "story", ".story")) {
        const std::string label = Label(path);
        std::string error;
        auto text = platform::ReadTextFileCapped(path, platform::kMaxAssetFileBytes, error);
        if (!text) {
            out.push_back(FileProblem(label, 0, error));
            continue;
        }
        StoryCompile c = CompileStoryScript(*text, label);
        out.insert(out.end(), c.problems.begin(), c.problems.end());
        if (!c.ok()) continue;
        const std::string flowchart = c.flowchartName + ".json";
        auto made = platform::ReadAllText((root / "flowcharts" / flowchart).string());
        if (!made || *made != c.json) {
            out.push_back(FileProblem(flowchart, 0,
                                      "is not what " + label +
                                          " compiles to: compile the story (make story, or nightcafe --compile-story) so "
                                          "the game plays the script",
                                      true));
            continue;
        }
        scripts[flowchart] = ScriptLines{label, std::move(c.lineOfId), std::move(c.lineOfBlock)};
    }
    return scripts;
}

// A problem of a flowchart made from a script, moved to the script's line.
void OnScriptLine(ContentProblem& p, const std::map<std::string, ScriptLines>& scripts) {
    auto s = scripts.find(p.file);
    if (s == scripts.end()) return;
    int line = 0;
    if (p.itemId >= 0) {
        if (auto l = s->second.lineOfId.find(p.itemId); l != s->second.lineOfId.end()) line = l->second;
    } else if (!p.block.empty() && p.commandIndex < 0) {
        if (auto l = s->second.lineOfBlock.find(p.block); l != s->second.lineOfBlock.end()) line = l->second;
    }
    if (line <= 0) return;
    p.file = s->second.script;
    p.line = line;
}

}  // namespace

size_t ContentCheckResult::Errors() const {
    return static_cast<size_t>(std::count_if(problems.begin(), problems.end(), [](const auto& p) { return !p.warning; }));
}

void CheckTermTable(const std::string& path, std::vector<ContentProblem>& problems,
                    std::map<std::string, std::string>* keysSeen) {
    CheckTable(path, problems, keysSeen, nullptr);
}

void SetGameContentCheck(GameContentCheck check) { Game() = std::move(check); }

namespace {
TextFitCheck& TextFit() {
    static TextFitCheck check;
    return check;
}
}  // namespace

void SetTextFitCheck(TextFitCheck check) { TextFit() = std::move(check); }

namespace {
// A record key given twice in one kind of a data file: the later one silently wins.
void CheckRepeatedRecords(const std::string& label, const platform::JsonText& doc, std::vector<ContentProblem>& out) {
    for (const auto& kind : doc.root().GetObject()) {
        if (!kind.value.IsObject()) continue;
        std::map<std::string, int, std::less<>> first;
        for (const auto& m : kind.value.GetObject()) {
            const std::string key(platform::JsonStringView(m.name));
            const int line = doc.LineOf(m.value);
            auto [it, fresh] = first.emplace(key, line);
            if (!fresh)
                out.push_back(FileProblem(label, line,
                                          std::string(platform::JsonStringView(kind.name)) + " \"" + key +
                                              "\" is given twice, first on line " + std::to_string(it->second) +
                                              "; only this one counts"));
        }
    }
}
}  // namespace

ContentCheckResult CheckContent(const std::string& assetsDir) {
    ContentCheckResult result;
    fs::path root = assetsDir.empty() ? fs::path(Application::streamingAssetsPath()) : fs::path(assetsDir);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        result.problems.push_back(FileProblem(root.string(), 0, "there is no such assets folder"));
        return result;
    }

    std::map<std::string, std::string> keysSeen;
    Terms terms;
    for (const auto& t : FilesWithExtension(root / "localization", ".csv")) {
        ++result.termTables;
        CheckTable(t, result.problems, &keysSeen, &terms);
    }

    bool dataParsed = true;
    for (const auto& file : FilesWithExtension(root / "data", ".json")) {
        ++result.dataFiles;
        platform::JsonText doc;
        std::string error;
        if (!platform::LoadJsonFile(file, doc, error)) {
            result.problems.push_back(FileProblem(Label(file), 0, error));
            dataParsed = false;
        } else if (!doc.root().IsObject()) {
            result.problems.push_back(FileProblem(Label(file), 1, "the file must hold one JSON object"));
            dataParsed = false;
        } else {
            CheckRepeatedRecords(Label(file), doc, result.problems);
        }
    }
    // The game's readers would only say the same of a file that is no JSON object; with the
    // game there, its commands look records up in this folder's content from here on.
    struct EndGameCheck {
        bool begun = false;
        ~EndGameCheck() {
            if (begun && Game().end) Game().end();
        }
    } endGame;
    if (dataParsed && result.dataFiles > 0 && Game().begin) {
        Game().begin((root / "data").string(), result.problems);
        endGame.begun = true;
    }
    std::vector<ContentCheckTerm> termList;
    for (const auto& [k, t] : terms) termList.push_back(t);
    if (Game().terms) Game().terms(termList, result.problems);

    const auto speakers = KnownSpeakers(root, result.problems);
    std::map<std::string, std::string> names;  // flowchart name -> file
    std::vector<std::pair<std::string, std::unique_ptr<Flowchart>>> loaded;
    for (const auto& file : ListFlowchartFiles((root / "flowcharts").string())) {
        ++result.flowcharts;
        auto fc = std::make_unique<Flowchart>();
        if (!LoadFlowchartFile(file, *fc, result.problems)) continue;
        const std::string label = Label(file);
        CheckAnimationNames(*fc, label, result.problems, (root / "skeletons").string());
        auto [it, fresh] = names.emplace(fc->flowchartName, label + " line 1");
        if (!fresh)
            result.problems.push_back(
                FileProblem(label, 1, "flowchart name '" + fc->flowchartName + "' is also used by " + it->second));
        CheckLines(label, *fc, terms, speakers, result.problems);
        CheckReach(label, *fc, result.problems);
        loaded.emplace_back(label, std::move(fc));
    }
    if (TextFit()) {
        std::vector<std::pair<std::string, const Flowchart*>> charts;
        for (const auto& [label, fc] : loaded) charts.emplace_back(label, fc.get());
        TextFit()(termList, charts, result.problems);
    }
    const auto scripts = ReadStoryScripts(root, result.problems);
    for (auto& p : result.problems) OnScriptLine(p, scripts);
    return result;
}

int RunContentCheck(const std::string& assetsDir) {
    ContentCheckResult r = CheckContent(assetsDir);
    for (const auto& p : r.problems) std::printf("%s\n", p.ToString().c_str());
    const size_t errors = r.Errors(), warnings = r.problems.size() - errors;
    std::printf("content check: %d flowcharts, %d term tables, %d data files, %zu problem%s, %zu warning%s\n",
                r.flowcharts, r.termTables, r.dataFiles, errors, errors == 1 ? "" : "s", warnings,
                warnings == 1 ? "" : "s");
    std::fflush(stdout);
    return errors == 0 ? 0 : 1;
}

}  // namespace engine::narrative
