#include "engine/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, Localization::kLanguageCount> kLanguages = {
    "English", "Japanese", "Chinese", "Korean", "Russian", "TraditionalChinese",
    "German", "French", "Spanish", "Turkish", "Brazil", "Polish",
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct Term {
    std::string key;
    std::array<std::string, Localization::kLanguageCount> texts;
};

struct Tables {
    std::vector<Term> terms;
    std::vector<std::string> keys;
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> index;
    std::unordered_map<std::string, Font, StringHash, std::equal_to<>> fonts;
    std::string current = "English";
    int currentIndex = 0;
    bool loaded = false;
};

Tables& T() {
    static Tables t;
    return t;
}

void Fault(const std::string& file, int line, const std::string& what) {
    Log::Error("localization: " + file + ":" + std::to_string(line) + ": " + what);
}

// Splits CSV text into rows of cells (quotes, doubled quotes, line breaks inside quotes);
// each row remembers the line it starts on.
struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

std::vector<Row> ParseCsv(std::string_view text, const std::string& file) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    std::vector<Row> rows;
    Row row;
    std::string cell;
    int line = 1;
    row.line = 1;
    bool quoted = false, cellStarted = false;
    auto endCell = [&] {
        row.cells.push_back(std::move(cell));
        cell.clear();
        cellStarted = false;
    };
    auto endRow = [&](int nextLine) {
        bool blank = row.cells.empty() && cell.empty() && !cellStarted;
        if (!blank) {
            endCell();
            rows.push_back(std::move(row));
        }
        row = Row{};
        row.line = nextLine;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                cell += c;
            }
            continue;
        }
        switch (c) {
            case '"':
                quoted = true;
                cellStarted = true;
                break;
            case ',': endCell(); break;
            case '\r': break;
            case '\n':
                ++line;
                endRow(line);
                break;
            default:
                cell += c;
                cellStarted = true;
        }
    }
    if (quoted) Fault(file, row.line, "a quoted cell is not closed; the row is skipped");
    else endRow(line);
    return rows;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::array<std::string_view, Localization::kLanguageCount>& Localization::Languages() { return kLanguages; }

std::string_view Localization::LocaleOf(std::string_view language) {
    static constexpr std::array<std::string_view, kLanguageCount> kLocales = {
        "en", "ja", "zh_Hans", "ko", "ru", "zh_Hant", "de", "fr", "es", "tr", "pt_BR", "pl",
    };
    int i = LanguageIndex(language);
    return i < 0 ? std::string_view() : kLocales[static_cast<size_t>(i)];
}

InputSignal<>& Localization::OnLocalizeEvent() {
    static InputSignal<> event;
    return event;
}

int Localization::LanguageIndex(std::string_view language) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == language) return static_cast<int>(i);
    return -1;
}

void Localization::Clear() {
    auto& t = T();
    t.terms.clear();
    t.keys.clear();
    t.index.clear();
    t.loaded = false;
}

void Localization::LoadCsvText(std::string_view text, const std::string& file) {
    auto& t = T();
    t.loaded = true;
    auto rows = ParseCsv(text, file);
    if (rows.empty()) {
        Fault(file, 1, "the table is empty");
        return;
    }
    const Row& header = rows.front();
    if (header.cells.empty() || !(EqualsNoCase(header.cells[0], "Key") || EqualsNoCase(header.cells[0], "Keys"))) {
        Fault(file, header.line, "the first column must be \"Key\"; the table is skipped");
        return;
    }
    // Column -> language index; -1 for a column that is skipped.
    std::vector<int> column(header.cells.size(), -1);
    for (size_t c = 1; c < header.cells.size(); ++c) {
        const auto& name = header.cells[c];
        int lang = LanguageIndex(name);
        // Exchange sheets may carry a type and a note column; they hold no text.
        if (lang < 0 && !EqualsNoCase(name, "Type") && !EqualsNoCase(name, "Desc") &&
            !EqualsNoCase(name, "Description"))
            Fault(file, header.line, "unknown language column \"" + name + "\" is ignored");
        column[c] = lang;
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (row.cells.size() != header.cells.size()) {
            Fault(file, row.line, "the row has " + std::to_string(row.cells.size()) + " cells, the header " +
                                      std::to_string(header.cells.size()) + "; the row is skipped");
            continue;
        }
        const std::string& key = row.cells[0];
        if (key.empty()) {
            Fault(file, row.line, "the row has no key; the row is skipped");
            continue;
        }
        if (t.index.contains(key)) {
            Log::Warning("localization: " + file + ":" + std::to_string(row.line) + ": term \"" + key +
                         "\" is already defined; the first one is kept");
            continue;
        }
        Term term;
        term.key = key;
        for (size_t c = 1; c < row.cells.size(); ++c)
            if (column[c] >= 0) term.texts[static_cast<size_t>(column[c])] = row.cells[c];
        t.index.emplace(key, t.terms.size());
        t.keys.push_back(key);
        t.terms.push_back(std::move(term));
    }
}

bool Localization::LoadFolder(const std::string& folder) {
    Clear();
    T().loaded = true;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".csv") files.push_back(it->path());
    if (ec) {
        Log::Error("localization: cannot read the folder " + folder + ": " + ec.message());
        return false;
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    for (const auto& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        if (in) ss << in.rdbuf();
        if (!in || in.bad()) {
            Log::Error("localization: " + p.string() + ":0: the file cannot be read");
            continue;
        }
        LoadCsvText(ss.str(), p.filename().string());
    }
    OnLocalizeEvent().Invoke();
    return true;
}

std::string Localization::DefaultFolder() { return Application::streamingAssetsPath() + "/localization"; }

void Localization::EnsureLoaded() {
    if (!T().loaded) LoadFolder(DefaultFolder());
}

const std::string& Localization::CurrentLanguage() { return T().current; }

bool Localization::SetCurrentLanguage(std::string_view language) {
    int i = LanguageIndex(language);
    if (i < 0) {
        Log::Warning("localization: unknown language \"" + std::string(language) + "\"; staying on " + T().current);
        return false;
    }
    bool changed = T().current != language;
    T().current = std::string(language);
    T().currentIndex = i;
    if (changed) OnLocalizeEvent().Invoke();
    return true;
}

const std::string* Localization::FindIn(std::string_view term, int languageIndex) {
    auto& t = T();
    if (languageIndex < 0 || languageIndex >= static_cast<int>(kLanguageCount)) return nullptr;
    auto it = t.index.find(term);
    if (it == t.index.end()) return nullptr;
    const std::string& text = t.terms[it->second].texts[static_cast<size_t>(languageIndex)];
    return text.empty() ? nullptr : &text;
}

const std::string* Localization::FindAt(size_t index) {
    auto& t = T();
    if (index >= t.terms.size()) return nullptr;
    const std::string& text = t.terms[index].texts[static_cast<size_t>(t.currentIndex)];
    return text.empty() ? nullptr : &text;
}

const std::string* Localization::Find(std::string_view term) { return FindIn(term, T().currentIndex); }

std::string Localization::GetTranslation(std::string_view term) {
    const std::string* s = Find(term);
    return s ? ApplyRTLfix(*s) : std::string();
}

bool Localization::HasTerm(std::string_view term) { return T().index.contains(term); }

const std::vector<std::string>& Localization::GetTermsList() { return T().keys; }

bool Localization::IsRight2Left(std::string_view) { return false; }

void Localization::RegisterFont(Font font) {
    std::string name = font.name;
    T().fonts.insert_or_assign(std::move(name), std::move(font));
}

const Font* Localization::FindFont(std::string_view name) {
    auto it = T().fonts.find(name);
    return it == T().fonts.end() ? nullptr : &it->second;
}

const Font* Localization::GetTranslatedFont(std::string_view term) {
    const std::string* name = Find(term);
    return name ? FindFont(*name) : nullptr;
}

}  // namespace engine
