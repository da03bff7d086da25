/*
 * Runs queued file writes on one worker thread and hands the results back to whichever thread
 * delivers. Write puts a numbered job in queue_, Loop takes jobs from the front and writes each
 * with the lock released, and Deliver runs the done calls outside the lock. Tickets rise by one
 * and jobs finish in that order, so comparing finished_ with a ticket answers every question about
 * progress. The queue, the tickets and the finished list are guarded by mutex_; undelivered_ is
 * atomic so it can be read without it.
 */
#include "engine/platform/FileWriter.h"

#include <utility>

#include "engine/platform/Files.h"

namespace engine::platform {

namespace {
std::atomic<FileWriter*> sharedWriter{nullptr};
}  // namespace

FileWriter::FileWriter() : thread_([this] { Loop(); }) {}

FileWriter::~FileWriter() {
    FileWriter* self = this;
    // Clears the shared pointer only if it names this writer; destroying a separate FileWriter
    // leaves the shared one reachable.
    sharedWriter.compare_exchange_strong(self, nullptr);
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    work_.notify_all();
    thread_.join();
}

FileWriter& FileWriter::Shared() {
    static FileWriter writer;
    sharedWriter.store(&writer, std::memory_order_release);
    return writer;
}

void FileWriter::DeliverShared() {
    FileWriter* writer = sharedWriter.load(std::memory_order_acquire);
    if (writer && writer->undelivered_.load(std::memory_order_acquire) > 0) writer->Deliver();
}

void FileWriter::FinishShared() {
    if (FileWriter* writer = sharedWriter.load(std::memory_order_acquire)) writer->FinishAll();
}

FileWriter::Ticket FileWriter::Write(std::string path, std::string bytes, Done done) {
    Ticket ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = ++asked_;
        queue_.push_back(Job{ticket, std::move(path), std::move(bytes), std::move(done)});
        // Counted before the lock is released, so the job cannot finish and be delivered before it
        // is counted.
        undelivered_.fetch_add(1, std::memory_order_release);
    }
    work_.notify_one();
    return ticket;
}

void FileWriter::Deliver() {
    std::vector<Finished> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list and then unlocking lets a done call use the writer again, even
        // call Write, without locking mutex_ twice.
        ready.swap(finishedJobs_);
    }
    for (Finished& f : ready) {
        undelivered_.fetch_sub(1, std::memory_order_release);
        if (f.done) f.done(f.result);
    }
}

void FileWriter::WaitUntilDone(std::unique_lock<std::mutex>& lock, Ticket ticket) {
    done_.wait(lock, [&] { return finished_ >= ticket; });
}

void FileWriter::Finish(Ticket ticket) {
    {
        std::unique_lock lock(mutex_);
        WaitUntilDone(lock, ticket);
    }
    Deliver();
}

void FileWriter::FinishAll() {
    WaitWritten();
    Deliver();
}

void FileWriter::WaitWritten() {
    std::unique_lock lock(mutex_);
    WaitUntilDone(lock, asked_);
}

void FileWriter::FinishPath(const std::string& path) {
    {
        std::unique_lock lock(mutex_);
        // The last write of this path asked so far; the writes after it may run on meanwhile.
        Ticket last = 0;
        for (const Job& job : queue_)
            if (job.path == path) last = job.ticket;
        // The running job has left queue_, but its ticket is known: with finished_ at 4, the job
        // being written is 5.
        if (last == 0 && running_ == path) last = finished_ + 1;
        if (last != 0) WaitUntilDone(lock, last);
    }
    Deliver();
}

bool FileWriter::Busy() const { return undelivered_.load(std::memory_order_acquire) > 0; }

FileWriter::Ticket FileWriter::LastAsked() const {
    std::lock_guard lock(mutex_);
    return asked_;
}

bool FileWriter::Written(Ticket ticket) const {
    std::lock_guard lock(mutex_);
    return finished_ >= ticket;
}

bool FileWriter::WaitWrittenFor(Ticket ticket, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, limit, [&] { return finished_ >= ticket; });
}

std::string FileWriter::WritingPath() const {
    std::lock_guard lock(mutex_);
    if (!running_.empty()) return running_;
    return queue_.empty() ? std::string() : queue_.front().path;
}

void FileWriter::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Stopping finishes what was asked: a save asked for is never dropped.
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        running_ = job.path;
        lock.unlock();
        Finished f{Result{std::move(job.path), false, {}}, std::move(job.done)};
        f.result.ok = WriteAllTextAtomic(f.result.path, job.bytes, &f.result.error);
        job.bytes.clear();
        job.bytes.shrink_to_fit();
        lock.lock();
        running_.clear();
        // The result is stored under the same lock that raises finished_, so a waiter that sees
        // its ticket done also finds the result to deliver.
        finishedJobs_.push_back(std::move(f));
        finished_ = job.ticket;
        done_.notify_all();
    }
}

}  // namespace engine::platform
