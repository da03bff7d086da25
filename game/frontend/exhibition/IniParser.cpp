/*
 * Reads, edits and writes INI settings held in memory as four parallel lists: section, key, value
 * and comment, where one index is one entry. Loading goes through LoadPath to LoadText, which cuts
 * the text into lines and stores each entry with Set, replacing whatever was held before. Lookups
 * scan the lists from the front and ignore ASCII case. Edits stay in memory until a Save, which
 * has ToText write the entries grouped by section. Any code that adds or removes an entry must
 * change all four lists alike.
 */
#include "game/frontend/exhibition/IniParser.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace {

// Strips spaces and tabs only. The result is a view into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds A to Z only, whatever the locale; other bytes, such as those of UTF-8 letters, must match
// exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The sizes are compared first because std::equal would otherwise read past the end of a shorter
// b.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

// Sections sort without case, the empty section first; equal names without case keep byte order.
bool SectionBefore(const std::string& a, const std::string& b) {
    // "Audio" and "audio" tie here, and the byte comparison below puts "Audio" first. Without that
    // tie-break their order would depend on which was entered first.
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [](char x, char y) { return Lower(x) < Lower(y); });
    if (less) return true;
    if (SameName(a, b)) return a < b;
    return false;
}

std::string PathOf(const std::string& folder, const std::string& fileName) { return folder + "/" + fileName + ".ini"; }

}  // namespace

// The return after the switch covers a value outside the enumerators.
const char* IniFileName(IniFiles file) {
    switch (file) {
        case IniFiles::SETTINGS: return "SETTINGS";
        case IniFiles::USERPREFS: return "USERPREFS";
        case IniFiles::exposetting: return "exposetting";
    }
    return "exposetting";
}

// The result of Load is dropped, so after a failed read the parser is simply empty.
IniParser::IniParser(IniFiles file) { Load(file); }

bool IniParser::Load(IniFiles file) {
    const std::string name = IniFileName(file);
    if (!LoadPath(PathOf(engine::Application::persistentDataPath(), name))) {
        engine::Log::Error("Error opening " + name + ".ini");
        return false;
    }
    engine::Log::Info(name + " Loaded");
    return true;
}

bool IniParser::Load(const std::string& folder, const std::string& fileName) {
    return LoadPath(PathOf(folder, fileName));
}

// Clears before reading, so a failed load leaves no entries from an earlier file.
bool IniParser::LoadPath(const std::string& path) {
    Clear();
    std::string error;
    auto text = engine::platform::ReadAllText(path, &error);
    if (!text) {
        engine::Log::Warning("ini: cannot read " + path + ": " + error);
        return false;
    }
    LoadText(*text);
    return true;
}

void IniParser::LoadText(std::string_view text) {
    Clear();
    // A UTF-8 byte order mark would otherwise become part of the first key or hide the first
    // section's bracket.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::string section;
    while (!text.empty()) {
        // The last line needs no newline: without one, the line takes all the remaining text and
        // the loop ends.
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view bare = Trim(line);
        if (!bare.empty() && bare.front() == '[') {
            // A header without its closing bracket still names the section up to the line's end.
            const size_t close = bare.find(']');
            // "[ Audio ]" gives "Audio"; anything after the closing bracket is ignored.
            section = std::string(Trim(bare.substr(1, close == std::string_view::npos ? bare.size() - 1 : close - 1)));
            continue;
        }
        const size_t eq = line.find('=');
        const size_t semi = line.find(';');
        // No entry: no "=", a line starting with it, or a comment line (";" or "#" before any "=").
        if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) continue;
        // With no ";" semi is npos, the largest size_t, so the test is false and the line counts
        // as an entry. The key is known not to be empty here, so bare has a first character.
        if (semi < eq || bare.front() == '#') continue;
        const std::string key(Trim(line.substr(0, eq)));
        if (semi == std::string_view::npos) {
            // A repeated key without a comment keeps the earlier one: "volume=5 ; loud" and then
            // "volume=7" leaves 7 with "loud".
            Set(section, key, std::string(Trim(line.substr(eq + 1))));
        } else {
            // The first ";" ends the value, so later ones belong to the comment. Every tab in the
            // value is dropped, including the padding that ToText puts before a comment.
            std::string value(line.substr(eq + 1, semi - eq - 1));
            std::erase(value, '\t');
            Set(section, key, std::string(Trim(value)), std::string(Trim(line.substr(semi + 1))));
        }
    }
}

bool IniParser::DoesExist(IniFiles file) {
    return engine::platform::FileExists(PathOf(engine::Application::persistentDataPath(), IniFileName(file)));
}

bool IniParser::DoesExist(const std::string& folder, const std::string& fileName) {
    return engine::platform::FileExists(PathOf(folder, fileName));
}

int IniParser::Find(const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (SameName(keys[i], key)) return static_cast<int>(i);
    return -1;
}

// Also gives -1 when the key exists but under another section.
int IniParser::Find(const std::string& section, const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (SameName(keys[i], key) && SameName(subSections[i], section)) return static_cast<int>(i);
    return -1;
}

// An entry is found by key alone, so setting a known key under another section moves it there
// instead of adding a second one. Its place in the lists, the spelling of its key and its comment
// stay.
void IniParser::Set(const std::string& section, const std::string& key, const std::string& value) {
    if (int i = Find(key); i >= 0) {
        subSections[i] = section;
        vals[i] = value;
        return;
    }
    Set(section, key, value, "");
}

// Works like the overload above but replaces the comment too, so an empty one erases it.
void IniParser::Set(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& comment) {
    if (int i = Find(key); i >= 0) {
        subSections[i] = section;
        vals[i] = value;
        comments[i] = comment;
        return;
    }
    subSections.push_back(section);
    keys.push_back(key);
    vals.push_back(value);
    comments.push_back(comment);
}

// A missing key and a key with an empty value both give an empty string.
std::string IniParser::Get(const std::string& key) const {
    const int i = Find(key);
    return i < 0 ? std::string() : vals[i];
}

std::string IniParser::Get(const std::string& section, const std::string& key) const {
    const int i = Find(section, key);
    return i < 0 ? std::string() : vals[i];
}

// The order is section, key, value, comment, and all four are empty when the key is missing.
std::array<std::string, 4> IniParser::GetLine(const std::string& key) const {
    const int i = Find(key);
    if (i < 0) return {};
    return {subSections[i], keys[i], vals[i], comments[i]};
}

void IniParser::Remove(const std::string& key) {
    const int i = Find(key);
    if (i < 0) {
        engine::Log::Error("Key not found");
        return;
    }
    // Erasing the same index from each list keeps the entries aligned. Later entries move down by
    // one, so an index found earlier may no longer fit.
    for (auto* list : {&subSections, &keys, &vals, &comments}) list->erase(list->begin() + i);
}

void IniParser::Remove(const std::string& section, const std::string& key) {
    const int i = Find(section, key);
    if (i < 0) {
        engine::Log::Error("Key not found");
        return;
    }
    for (auto* list : {&subSections, &keys, &vals, &comments}) list->erase(list->begin() + i);
}

// Sections are told apart by exact bytes, here and in the loop below, so "Audio" and "audio" get
// separate headers and each entry is written once.
std::string IniParser::ToText() const {
    std::vector<std::string> sections;
    for (const auto& s : subSections)
        if (std::find(sections.begin(), sections.end(), s) == sections.end()) sections.push_back(s);
    std::stable_sort(sections.begin(), sections.end(), SectionBefore);
    std::string out;
    for (const auto& section : sections) {
        // Entries without a section have no header and must come first, as SectionBefore ensures;
        // after a header they would be read back as part of that section.
        if (!section.empty()) out += "\n[" + section + "]\n\n";
        for (size_t i = 0; i < keys.size(); ++i) {
            if (subSections[i] != section) continue;
            std::string line = keys[i] + "=" + vals[i];
            if (!comments[i].empty()) {
                // At least one tab, so a long entry still sets its comment apart for any reader.
                const int tabs = std::max(1, (commentMargin - static_cast<int>(line.size())) / 4);
                line += std::string(static_cast<size_t>(tabs), '\t') + "; " + comments[i];
            }
            out += line + "\n";
        }
    }
    return out;
}

bool IniParser::Save(IniFiles file) const {
    return SavePath(PathOf(engine::Application::persistentDataPath(), IniFileName(file)), IniFileName(file));
}

bool IniParser::Save(IniFiles file, const std::string& folder) const {
    return SavePath(PathOf(folder, IniFileName(file)), IniFileName(file));
}

// The name serves only the success message; a failure is logged with the full path and the reason.
bool IniParser::SavePath(const std::string& path, const char* name) const {
    std::string error;
    if (!engine::platform::WriteAllTextAtomic(path, ToText(), &error)) {
        engine::Log::Error(std::string("ini: cannot write ") + path + ": " + error);
        return false;
    }
    engine::Log::Info(std::string(name) + ".ini Saved");
    return true;
}

void IniParser::Clear() {
    subSections.clear();
    keys.clear();
    vals.clear();
    comments.clear();
}
