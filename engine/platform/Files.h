#pragma once
// Whole-file reads and writes for the game's own files. Writes are atomic and durable (temporary
// file in the same folder, flushed to the disk, renamed over the old one, folder flushed); reads
// accept a UTF-8 byte-order mark.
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
// Writes the whole text atomically and durably: a temporary file in the same folder is written,
// flushed to the disk, renamed over the old file, and the folder is flushed so the rename
// survives a power cut too. On failure the old file is untouched and false returned.
// Temporary files of ours that a killed process left in the folder are removed on the way.
bool WriteAllTextAtomic(const std::string& path, std::string_view text, std::string* error = nullptr);
// Removes the temporary files of ours that a killed process left in the folder.
void RemoveStaleTempFiles(const std::string& folder);

// The system calls a write goes through to the disk. Tests put recorders here to see their
// order; each returns 0 on success and -1 with errno set on failure, as the system's do.
struct FileCalls {
    int (*syncFile)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*syncFolder)(const char* folder);
};
FileCalls& WriteCalls();
// The calls of the system, for a recorder to pass on to.
const FileCalls& SystemFileCalls();
// Removes a file; true when it no longer exists.
bool DeleteFile(const std::string& path);
// Renames the file to path + suffix, or path + suffix + n (n = 1, 2, ...) when that exists.
// Returns the new path, none when the rename failed.
std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix);
// Names of the entries of a folder (empty when it cannot be listed), sorted.
std::vector<std::string> ListFolder(const std::string& path);

}  // namespace engine::platform
