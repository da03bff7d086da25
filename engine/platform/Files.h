#pragma once
// Whole-file reads and writes for the game's own files. Writes are atomic (temporary file in the
// same folder, flushed, renamed over the old one); reads accept a UTF-8 byte-order mark.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

bool FileExists(const std::string& path);
// Anything stands at the path: a file, a folder, a link (even a broken one).
bool PathExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path, std::string* error = nullptr);
// The file's text with a leading UTF-8 byte-order mark removed; none when it cannot be read.
std::optional<std::string> ReadAllText(const std::string& path, std::string* error = nullptr);
// Writes the whole text atomically. On failure the old file is untouched and false returned.
// Temporary files of ours that a killed process left in the folder are removed on the way.
bool WriteAllTextAtomic(const std::string& path, std::string_view text, std::string* error = nullptr);
// Removes a file; true when it no longer exists.
bool DeleteFile(const std::string& path);
// Renames the file to path + suffix, or path + suffix + n (n = 1, 2, ...) when that exists.
// Returns the new path, none when the rename failed.
std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix);
// Names of the entries of a folder (empty when it cannot be listed), sorted.
std::vector<std::string> ListFolder(const std::string& path);

}  // namespace engine::platform
