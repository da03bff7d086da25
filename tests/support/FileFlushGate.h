#pragma once
// Holds the file writer's thread inside its flush to the disk, through the seam on the file
// calls, so a test can look at the game while a durable write is still on its way; it can also
// make the flush or the rename fail as a full or broken disk would.
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "engine/platform/Files.h"

namespace nc::test {

class FileFlushGate {
public:
    enum class Fails { None, FileFlush, Rename };

    FileFlushGate() : kept_(engine::platform::WriteCalls()) {
        Self() = this;
        engine::platform::WriteCalls().syncFile = &Flush;
        engine::platform::WriteCalls().rename = &Rename;
    }
    // The test finishes its writes (the writer is idle) before the calls are put back.
    ~FileFlushGate() {
        Open();
        engine::platform::WriteCalls() = kept_;
        Self() = nullptr;
    }
    FileFlushGate(const FileFlushGate&) = delete;
    FileFlushGate& operator=(const FileFlushGate&) = delete;

    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Blocks until a write is held at the closed gate.
    void UntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_ > 0; });
    }
    // The next writes fail at that call with that error.
    void Fail(Fails where, int error) {
        std::lock_guard lock(mutex_);
        fails_ = where;
        error_ = error;
    }

private:
    static FileFlushGate*& Self() {
        static FileFlushGate* self = nullptr;
        return self;
    }
    // Both run on the writer's thread.
    static int Flush(int fd) {
        FileFlushGate& g = *Self();
        std::unique_lock lock(g.mutex_);
        ++g.held_;
        g.changed_.notify_all();
        g.changed_.wait(lock, [&] { return g.open_; });
        --g.held_;
        if (g.fails_ == Fails::FileFlush) {
            errno = g.error_;
            return -1;
        }
        return g.kept_.syncFile(fd);
    }
    static int Rename(const char* from, const char* to) {
        FileFlushGate& g = *Self();
        {
            std::lock_guard lock(g.mutex_);
            if (g.fails_ == Fails::Rename) {
                errno = g.error_;
                return -1;
            }
        }
        return g.kept_.rename(from, to);
    }

    engine::platform::FileCalls kept_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int held_ = 0;
    Fails fails_ = Fails::None;
    int error_ = 0;
};

}  // namespace nc::test
