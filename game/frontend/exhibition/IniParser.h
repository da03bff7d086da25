#pragma once
// A small store of sectioned key-value entries with comments, read from and written to INI text.
// A key occurs once in the whole store, whatever its section; names match without case.
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The INI files the game knows; a member's name is its file name without ".ini".
enum class IniFiles : int { SETTINGS = 0, USERPREFS = 1, exposetting = 2 };
const char* IniFileName(IniFiles file);

class IniParser {
public:
    IniParser() = default;
    explicit IniParser(IniFiles file);

    // Both clear the store first. Load(IniFiles) reads the persistent data folder's file.
    bool Load(IniFiles file);
    bool Load(const std::string& folder, const std::string& fileName);
    // Reads INI text (a leading byte-order mark and "\r" line ends accepted).
    void LoadText(std::string_view text);

    static bool DoesExist(IniFiles file);
    static bool DoesExist(const std::string& folder, const std::string& fileName);

    void Set(const std::string& section, const std::string& key, const std::string& value);
    void Set(const std::string& section, const std::string& key, const std::string& value,
             const std::string& comment);
    std::string Get(const std::string& key) const;
    std::string Get(const std::string& section, const std::string& key) const;
    // Section, key, value and comment; four empty texts when the key is not there.
    std::array<std::string, 4> GetLine(const std::string& key) const;
    void Remove(const std::string& key);
    void Remove(const std::string& section, const std::string& key);

    // Writes atomically, overwriting the file; the store keeps its entries. False on failure
    // (logged), the old file then untouched.
    bool Save(IniFiles file) const;
    bool Save(IniFiles file, const std::string& folder) const;
    // The text Save writes.
    std::string ToText() const;

    void Clear();
    int Count() const { return static_cast<int>(keys.size()); }

    // Column the tabs before a comment aim at.
    int commentMargin = 60;

private:
    bool LoadPath(const std::string& path);
    bool SavePath(const std::string& path, const char* name) const;
    int Find(const std::string& key) const;
    int Find(const std::string& section, const std::string& key) const;

    std::vector<std::string> subSections, keys, vals, comments;
};
