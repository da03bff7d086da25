#pragma once
// Term tables: every UTF-8 CSV file under assets/localization/ (a Key column, then one column
// per language) loaded in file-name order; the terms keep that table order, which the game's
// prefix walks rely on. A term has one text per language; an empty cell means no text.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/InputSignal.h"

namespace engine {

// A font asset found by name; glyph advances are optional (none: the renderer measures).
struct Font {
    std::string name;
    std::unordered_map<char32_t, float> advances;
    bool HasGlyphAdvances() const { return !advances.empty(); }
};

class Localization {
public:
    static constexpr size_t kLanguageCount = 12;
    static const std::array<std::string_view, kLanguageCount>& Languages();
    // Index of a language name among the twelve, or -1.
    static int LanguageIndex(std::string_view language);

    // Replaces the tables with every .csv file of the folder, in file-name order. Faults are
    // logged with file and line and the rest still loads; false when the folder cannot be read.
    static bool LoadFolder(const std::string& folder);
    // Adds one table from text (the file name is only used in messages).
    static void LoadCsvText(std::string_view text, const std::string& fileName);
    static void Clear();
    // Loads the game's own folder (streaming assets/localization) when nothing is loaded yet.
    static void EnsureLoaded();
    static std::string DefaultFolder();

    static const std::string& CurrentLanguage();
    // False (warning, language unchanged) for a name outside the twelve.
    static bool SetCurrentLanguage(std::string_view language);
    // Raised after the current language changes and after a folder of tables is loaded, at once
    // (texts bound to terms refresh in the same frame). Subscribers remove themselves.
    static InputSignal<>& OnLocalizeEvent();
    // The ICU locale of a language key ("Turkish" gives "tr", "Brazil" "pt_BR"); "" (root) for
    // an unknown key. Case mapping of the current language uses CurrentLocale.
    static std::string_view LocaleOf(std::string_view language);
    static std::string_view CurrentLocale() { return LocaleOf(CurrentLanguage()); }

    // The term's text in the current language; nullptr when the term is unknown or has no text.
    static const std::string* Find(std::string_view term);
    static std::string GetTranslation(std::string_view term);
    static bool HasTerm(std::string_view term);
    static const std::string* FindIn(std::string_view term, int languageIndex);
    // Whether every loaded table has a column for the language (true with no table loaded): a
    // language missing from one table would show that table's terms empty.
    static bool EveryTableHasColumn(std::string_view language);
    // The text of the i-th term of the table (current language); nullptr when it has none.
    static const std::string* FindAt(size_t index);
    // All term keys in table order.
    static const std::vector<std::string>& GetTermsList();

    // None of the twelve languages is written right to left, so fixing returns the text as is.
    static bool IsRight2Left(std::string_view language);
    static std::string ApplyRTLfix(std::string_view text) { return std::string(text); }

    static void RegisterFont(Font font);
    static const Font* FindFont(std::string_view name);
    // The font whose name is the term's translation (nullptr when either is missing).
    static const Font* GetTranslatedFont(std::string_view term);
};

}  // namespace engine
