#include "engine/platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace engine::platform {
namespace fs = std::filesystem;

namespace {
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Names of the temporary files of the writes running now in this process (any thread); the
// counter in the name makes each one unique whatever the folder.
std::mutex liveTempsMutex;
std::set<std::string> liveTemps;

// The writer's process id when the name is one of our temporary files ("<file>.tmp<pid>_<n>").
long OwnTempPid(std::string_view name) {
    const auto at = name.rfind(".tmp");
    if (at == std::string_view::npos || at == 0) return 0;
    std::string_view rest = name.substr(at + 4);
    const auto sep = rest.find('_');
    if (sep == 0 || sep == std::string_view::npos || sep + 1 == rest.size()) return 0;
    auto digits = [](std::string_view d) { return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    if (!digits(rest.substr(0, sep)) || !digits(rest.substr(sep + 1)) || sep > 10) return 0;
    return std::stol(std::string(rest.substr(0, sep)));
}

// A temporary file is stale when its writer is gone, or when it is older than any write lasts (a
// reused process id); the live writes of this process are never touched.
void RemoveStaleTemps(const fs::path& folder) {
    constexpr auto kNoWriteLastsThatLong = std::chrono::minutes(10);
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long pid = OwnTempPid(name);
        if (pid <= 0) continue;
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        if (pid == static_cast<long>(::getpid())) {
            std::lock_guard lock(liveTempsMutex);
            if (liveTemps.count(name)) continue;
        } else if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
            const auto written = it->last_write_time(statError);
            if (statError || now - written < kNoWriteLastsThatLong) continue;
        }
        fs::remove(it->path(), statError);
    }
}

int SyncFolder(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int rc = ::fsync(fd);
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return rc;
}

int RenameFile(const char* from, const char* to) { return ::rename(from, to); }

const FileCalls kSystemCalls{&::fsync, &RenameFile, &SyncFolder};
FileCalls activeCalls = kSystemCalls;

// Keeps a temporary name in the live set for the length of one write.
struct LiveTemp {
    std::string path;
    explicit LiveTemp(std::string p) : path(std::move(p)) {
        std::lock_guard lock(liveTempsMutex);
        liveTemps.insert(path);
    }
    ~LiveTemp() {
        std::lock_guard lock(liveTempsMutex);
        liveTemps.erase(path);
    }
};
}  // namespace

FileCalls& WriteCalls() { return activeCalls; }
const FileCalls& SystemFileCalls() { return kSystemCalls; }

void RemoveStaleTempFiles(const std::string& folder) { RemoveStaleTemps(fs::path(folder)); }

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool CreateDirectories(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path, ec)) return true;
    SetError(error, "cannot create folder " + path);
    return false;
}

std::optional<std::string> ReadAllText(const std::string& path, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        SetError(error, "cannot open " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    std::error_code sizeError;
    const auto expected = fs::file_size(path, sizeError);
    if (!sizeError) text.reserve(static_cast<size_t>(expected));
    char chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0) text.append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        SetError(error, "cannot read " + path);
        return std::nullopt;
    }
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.erase(0, 3);
    }
    return text;
}

bool WriteAllTextAtomic(const std::string& path, std::string_view text, std::string* error) {
    static std::atomic<unsigned> counter{0};
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    const LiveTemp live(fs::path(temp).filename().string());
    RemoveStaleTemps(fs::path(temp).parent_path());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + temp + ": " + std::strerror(errno));
        return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The data reaches the disk before the rename: a power cut after it then finds the new file
    // whole, never an empty one under the old name.
    const FileCalls& calls = WriteCalls();
    if (ok && calls.syncFile(fd) != 0) ok = false;
    const int savedErrno = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write " + path + ": " + std::strerror(savedErrno));
        return false;
    }
    if (calls.rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename lives in the folder: flushed, it survives a power cut too. The new text is in
    // place already, so a folder that cannot be flushed (some file systems refuse) is no failure.
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    calls.syncFolder(folder.c_str());
    return true;
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !fs::exists(path, ec);
}

std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix) {
    std::error_code ec;
    std::string target = path + suffix;
    for (int n = 1; fs::exists(target, ec); ++n) target = path + suffix + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    return target;
}

std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine::platform
