// The content check (--check-content) reads the data files with the game's own loader, so what
// the game would report at start-up (a field of the wrong kind, a weather no file defines, an
// unknown record) is reported by the check too, each on the line of the record it names; the
// flowcharts are then checked against that folder's content, their speakers against the cast the
// game puts on stage, and the newspaper's terms against the days the paper reads.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/narrative/ContentCheck.h"
#include "engine/platform/Files.h"
#include "engine/core/NearName.h"
#include "engine/platform/JsonRead.h"
#include "game/content/QL_ContentLibrary.h"

namespace {

constexpr std::string_view kPrefix = "data manifest ";

// The offset of `"name"` used as a member name at or after byte `from`; npos when there is none.
size_t MemberAt(const std::string& text, const std::string& name, size_t from) {
    const std::string quoted = "\"" + name + "\"";
    for (size_t at = text.find(quoted, from); at != std::string::npos; at = text.find(quoted, at + 1)) {
        size_t after = at + quoted.size();
        while (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\r' || text[after] == '\n'))
            ++after;
        if (after < text.size() && text[after] == ':') return at;
    }
    return std::string::npos;
}

// The file's line of the record "kind" / "key" the message names, else of the kind, else 0.
int LineOfRecord(const std::string& text, const std::string& kind, const std::string& key) {
    const size_t kindAt = kind.empty() ? std::string::npos : MemberAt(text, kind, 0);
    size_t at = kindAt;
    if (kindAt != std::string::npos && !key.empty())
        if (const size_t keyAt = MemberAt(text, key, kindAt); keyAt != std::string::npos) at = keyAt;
    if (at == std::string::npos) return 0;
    int line = 1;
    for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
    return line;
}

// The names of the blocks of every flowchart beside the data folder, for the orders' and
// branches' outcome blocks. A flowchart that does not read is the flowchart check's to report.
std::vector<std::string> FlowchartBlocks(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path dir = fs::path(dataDir).parent_path() / "flowcharts";
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        engine::platform::JsonText doc;
        std::string error;
        if (!engine::platform::LoadJsonFile(it->path().string(), doc, error)) continue;
        const auto* blocks = engine::platform::JsonMember(doc.root(), "blocks");
        if (!blocks || !blocks->IsArray()) continue;
        for (const auto& b : blocks->GetArray())
            if (const auto* name = engine::platform::JsonMember(b, "name"); name && name->IsString())
                names.emplace_back(engine::platform::JsonStringView(*name));
    }
    return names;
}

void CheckDataFiles(const std::string& dataDir, std::vector<engine::narrative::ContentProblem>& problems) {
    std::vector<engine::LogCapture::Line> lines;
    auto library = std::make_shared<QL_ContentLibrary>();
    {
        engine::LogCapture capture;
        *library = QL_BuildContentLibrary(dataDir);
        if (const auto blocks = FlowchartBlocks(dataDir); !blocks.empty()) QL_CheckOutcomeBlocks(*library, blocks);
        lines = capture.Lines();
    }
    // The flowcharts checked next look their records up in this folder's content.
    QL_SetCheckedContent(library);
    for (const auto& l : lines) {
        if (l.level == engine::LogLevel::Info || l.text.rfind(kPrefix, 0) != 0) continue;
        // "data manifest FILE: KIND "KEY" what" (or "FILE: what" for the file as a whole).
        const std::string rest = l.text.substr(kPrefix.size());
        const size_t colon = rest.find(": ");
        if (colon == std::string::npos) continue;
        engine::narrative::ContentProblem p;
        p.file = rest.substr(0, colon);
        p.message = rest.substr(colon + 2);
        p.warning = l.level == engine::LogLevel::Warning;
        // "FILE:LINE" when the reader knew the line.
        int knownLine = 0;
        if (const size_t at = p.file.rfind(':'); at != std::string::npos && at + 1 < p.file.size() && p.file.size() - at <= 10 &&
                                                 p.file.find_first_not_of("0123456789", at + 1) == std::string::npos) {
            knownLine = std::stoi(p.file.substr(at + 1));
            p.file.resize(at);
        }
        const size_t space = p.message.find(" \"");
        const size_t close = space == std::string::npos ? space : p.message.find('"', space + 2);
        const std::string kind = space == std::string::npos ? "" : p.message.substr(0, space);
        const std::string key = close == std::string::npos ? "" : p.message.substr(space + 2, close - space - 2);
        std::string error;
        if (knownLine > 0)
            p.line = knownLine;
        else if (auto text = engine::platform::ReadAllText((std::filesystem::path(dataDir) / p.file).string(), &error))
            p.line = LineOfRecord(*text, kind, key);
        problems.push_back(std::move(p));
    }
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The names a line's speaker may be given: the game puts each cast member on the stage under its
// key (also found by its shown name and its lower-case id), and the barista.
std::map<std::string, engine::narrative::ContentCheckSpeaker> Speakers() {
    std::map<std::string, engine::narrative::ContentCheckSpeaker> speakers;
    for (const auto& c : QL_ShippedContent().characters) {
        if (!c) continue;
        const engine::narrative::ContentCheckSpeaker s{Lower(c->characterNameKey), {}};
        speakers.emplace(c->characterNameKey, s);
        speakers.emplace(s.id, s);
        if (!c->characterName.empty()) speakers.emplace(c->characterName, s);
    }
    speakers.emplace("Barista", engine::narrative::ContentCheckSpeaker{"barista", {}});
    speakers.emplace("barista", engine::narrative::ContentCheckSpeaker{"barista", {}});
    return speakers;
}

// The counter newspaper builds its keys from the day: a day without its term shows another
// day's news, and a key no day builds is read by nothing (usually a typing slip). The phone's
// paper opens each story to its page, the story's key with "Detail" after it.
void CheckNewspaperTerms(const std::vector<engine::narrative::ContentCheckTerm>& terms,
                         std::vector<engine::narrative::ContentProblem>& problems) {
    static const char* const kFamilies[] = {"newspaper/headlineDay", "newspaper/bigNews", "newspaper/smallNews"};
    const int days = static_cast<int>(QL_ShippedContent().dailyData.size());
    std::vector<std::string> papers, pages;
    for (const char* family : kFamilies)
        for (int d = 1; d <= days; ++d) {
            papers.push_back(family + std::to_string(d));
            pages.push_back(papers.back() + "Detail");
        }
    std::vector<std::string> expected = papers;
    expected.insert(expected.end(), pages.begin(), pages.end());
    std::string tableOfPapers;
    for (const auto& t : terms)
        if (t.key.rfind("newspaper/", 0) == 0) {
            if (tableOfPapers.empty()) tableOfPapers = t.file;
            if (std::find(expected.begin(), expected.end(), t.key) != expected.end()) continue;
            engine::narrative::ContentProblem p;
            p.file = t.file;
            p.line = t.line;
            p.warning = true;
            p.message = "term '" + t.key + "' is read by no day's paper (the story has days 1 to " + std::to_string(days) +
                        ")" + engine::DidYouMean(t.key, expected);
            problems.push_back(std::move(p));
        }
    // A folder without any paper's terms (a test's, a tool's) has no paper to check.
    if (tableOfPapers.empty()) return;
    auto missing = [&](const std::vector<std::string>& keys, const char* what) {
        for (const auto& key : keys) {
            if (std::any_of(terms.begin(), terms.end(), [&](const auto& t) { return t.key == key; })) continue;
            engine::narrative::ContentProblem p;
            p.file = tableOfPapers;
            p.warning = true;
            p.message = "no term '" + key + "': " + what;
            problems.push_back(std::move(p));
        }
    };
    missing(papers, "that day's paper shows another day's news");
    missing(pages, "the story opens to an empty page in the phone's paper");
}

[[maybe_unused]] const bool installed = [] {
    engine::narrative::GameContentCheck check;
    check.begin = &CheckDataFiles;
    check.end = [] { QL_SetCheckedContent(nullptr); };
    check.speakers = &Speakers;
    check.terms = &CheckNewspaperTerms;
    engine::narrative::SetGameContentCheck(std::move(check));
    return true;
}();

}  // namespace
