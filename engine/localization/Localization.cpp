/*
 * Keeps the translated texts and the fonts in one shared store and answers lookups by term key or
 * table position. LoadFolder empties the terms, reads the CSV files in name order and hands each
 * to LoadCsvText, which appends the rows whose key is new. Lookups then read the column of the
 * current language, and an empty cell counts as no text. Lookups load nothing themselves, so a
 * loader or EnsureLoaded has to run first.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/localization/Csv.h"
#include "engine/platform/JsonRead.h"

namespace engine {
namespace {

// The position in this list is the language index used for texts, columns and currentIndex.
// kLocales follows the same order, so both lists must change together.
constexpr std::array<std::string_view, Localization::kLanguageCount> kLanguages = {
    "English", "Japanese", "Chinese", "Korean", "Russian", "TraditionalChinese",
    "German", "French", "Spanish", "Turkish", "Brazil", "Polish",
};

// is_transparent, paired with std::equal_to<>, lets the maps be searched with a string_view
// without building a std::string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct Term {
    std::string key;
    std::array<std::string, Localization::kLanguageCount> texts;
};

// terms and keys run in parallel, and index maps a key to its position in both, so the three must
// change together.
struct Tables {
    std::vector<Term> terms;
    std::vector<std::string> keys;
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> index;
    std::unordered_map<std::string, Font, StringHash, std::equal_to<>> fonts;
    std::vector<std::array<bool, Localization::kLanguageCount>> columns;  // per loaded table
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

// Registered fonts and the chosen language survive. With loaded back to false, the next
// EnsureLoaded reads the default folder.
void Localization::Clear() {
    auto& t = T();
    t.terms.clear();
    t.keys.clear();
    t.index.clear();
    t.columns.clear();
    t.loaded = false;
}

void Localization::LoadCsvText(std::string_view text, const std::string& file) {
    auto& t = T();
    // Set here too, so that text loaded directly stops EnsureLoaded from replacing it with the
    // default folder.
    t.loaded = true;
    TermTable table = ReadTermTable(text);
    for (const auto& f : table.faults) Fault(file, f.line, f.message);
    if (table.lostRows > 0)
        Log::Error("localization: " + file + ": " + std::to_string(table.lostRows) + " row" +
                   (table.lostRows == 1 ? " was" : "s were") + " lost; " + std::to_string(table.terms.size()) +
                   " terms load");
    // A table with an unusable header adds no entry, so it cannot make EveryTableHasColumn answer
    // false.
    if (!table.skipped) t.columns.push_back(table.columns);
    for (auto& row : table.terms) {
        if (t.index.contains(row.key)) {
            Log::Warning("localization: " + file + ":" + std::to_string(row.line) + ": term \"" + row.key +
                         "\" is already defined; the first one is kept");
            continue;
        }
        Term term;
        term.key = row.key;
        term.texts = std::move(row.texts);
        // The size before the push is the new term's position: with 3 terms stored, the key maps
        // to 3 and the term becomes terms[3].
        t.index.emplace(term.key, t.terms.size());
        t.keys.push_back(term.key);
        t.terms.push_back(std::move(term));
    }
}

bool Localization::LoadFolder(const std::string& folder) {
    Clear();
    // Clear has just reset this. Setting it before the read means EnsureLoaded does not retry a
    // folder that could not be read.
    T().loaded = true;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".csv") files.push_back(it->path());
    // An error midway through the listing also ends up here: the partial list is dropped, and the
    // old terms are already gone.
    if (ec) {
        Log::Error("localization: cannot read the folder " + folder + ": " + ec.message());
        return false;
    }
    // Directory order is unspecified, while file order decides the term order and which duplicate
    // is kept. Names compare as text, so a10.csv comes before a2.csv.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    for (const auto& p : files) {
        std::string error;
        auto text = platform::ReadTextFileCapped(p.string(), platform::kMaxAssetFileBytes, error);
        if (!text) {
            Log::Error("localization: " + p.filename().string() + ": " + error + "; the table is skipped");
            continue;
        }
        LoadCsvText(*text, p.filename().string());
    }
    // Raised once after the last file, so listeners see the full set; LoadCsvText alone raises
    // nothing.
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

// The result points into the stored terms, so a later load or Clear can invalidate it; copy the
// text to keep it.
const std::string* Localization::FindIn(std::string_view term, int languageIndex) {
    auto& t = T();
    if (languageIndex < 0 || languageIndex >= static_cast<int>(kLanguageCount)) return nullptr;
    auto it = t.index.find(term);
    if (it == t.index.end()) return nullptr;
    const std::string& text = t.terms[it->second].texts[static_cast<size_t>(languageIndex)];
    return text.empty() ? nullptr : &text;
}

bool Localization::EveryTableHasColumn(std::string_view language) {
    const int i = LanguageIndex(language);
    if (i < 0) return false;
    for (const auto& table : T().columns)
        if (!table[static_cast<size_t>(i)]) return false;
    return true;
}

const std::string* Localization::FindAt(size_t index) {
    auto& t = T();
    if (index >= t.terms.size()) return nullptr;
    // currentIndex needs no range check: it starts at 0 and SetCurrentLanguage stores only an
    // index that LanguageIndex found.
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
    // The key needs its own copy, because the font is moved into the map with its name.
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
