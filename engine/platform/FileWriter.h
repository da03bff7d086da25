#pragma once
// Whole-file writes on a thread of their own, so a frame never waits for the disk. Each write
// takes its bytes and runs WriteAllTextAtomic there (temporary file, flushed, renamed over the
// old one, folder flushed). Writes run one at a time in the order they were asked for, so of two
// writes of one file the later one is what stays. A write's done call runs on the thread that
// delivers (the frame loop delivers at the start of each frame), and only once the write is
// durable or has failed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::platform {

class FileWriter {
public:
    using Ticket = std::uint64_t;
    struct Result {
        std::string path;
        bool ok = false;
        std::string error;  // why it failed, naming the file
    };
    using Done = std::function<void(const Result&)>;

    FileWriter();
    // Finishes every write asked for, then stops the thread (done calls not delivered are dropped).
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Queues the write and returns at once.
    Ticket Write(std::string path, std::string bytes, Done done = nullptr);
    // Runs the done calls of the writes finished so far, in the order the writes were asked.
    void Deliver();
    // Waits for the write with this ticket (and so every write asked before it), then delivers.
    void Finish(Ticket ticket);
    // Waits for every write asked so far, then delivers.
    void FinishAll();
    // Waits until no write of this path is waiting or running, then delivers.
    void FinishPath(const std::string& path);
    // Waits for every write asked so far and leaves their done calls to the next delivery (the
    // next frame's), as when the disk is quicker than the frame.
    void WaitWritten();
    // Writes waiting or running, or done calls not yet delivered.
    bool Busy() const;
    // The ticket of the last write asked for so far (0 before the first).
    Ticket LastAsked() const;
    // Whether the write with this ticket, and so every write asked before it, is done (durable
    // or failed); never waits, so a frame can ask it.
    bool Written(Ticket ticket) const;
    // Waits at most `limit` for the write with this ticket; whether it is done. Delivers nothing.
    bool WaitWrittenFor(Ticket ticket, std::chrono::milliseconds limit);
    // The file being written now, or else the next one waiting; empty when idle.
    std::string WritingPath() const;

    // The process's writer, made on first use.
    static FileWriter& Shared();
    // Delivers for the shared writer when it exists and has something to deliver: cheap enough
    // for every frame (no lock, no allocation when idle).
    static void DeliverShared();
    // Finishes every write of the shared writer, when it exists.
    static void FinishShared();

private:
    struct Job {
        Ticket ticket = 0;
        std::string path;
        std::string bytes;
        Done done;
    };
    struct Finished {
        Result result;
        Done done;
    };
    void Loop();
    void WaitUntilDone(std::unique_lock<std::mutex>& lock, Ticket ticket);

    mutable std::mutex mutex_;
    std::condition_variable work_;  // a job was queued, or the writer is stopping
    std::condition_variable done_;  // a job finished
    std::deque<Job> queue_;
    std::string running_;  // the path being written now, empty when idle
    Ticket asked_ = 0;     // the last ticket handed out
    Ticket finished_ = 0;  // the last ticket done (jobs finish in ticket order)
    std::vector<Finished> finishedJobs_;
    std::atomic<int> undelivered_{0};  // jobs asked whose done call has not run yet
    bool stop_ = false;
    std::thread thread_;  // last: it starts once everything it reads exists
};

}  // namespace engine::platform
