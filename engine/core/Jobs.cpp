/*
 * Runs one function across a fixed team of threads, or on a single side thread, by storing a plain
 * function pointer and context and then bumping an atomic generation counter. Sleeping threads
 * wake when the counter differs from the value they last saw, and a second atomic (running_ or
 * busy_) tells the caller when they are done. The function and that second atomic must be written
 * before the bump.
 */
#include "engine/core/Jobs.h"

#include <algorithm>

namespace engine {

JobPool::JobPool(int threads) : threads_(std::max(1, threads)) {
    workers_.reserve(static_cast<size_t>(threads_ - 1));
    // The body runs after every member is initialised, so a worker may read the fields declared
    // after workers_.
    for (int m = 1; m < threads_; ++m) workers_.emplace_back([this, m] { WorkerLoop(m); });
}

JobPool::~JobPool() {
    // stop_ goes first, so that a worker woken by the bump returns before it reaches fn_.
    stop_.store(true, std::memory_order_release);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    generation_.notify_all();
    for (auto& t : workers_) t.join();
}

int JobPool::DefaultThreads() {
    const unsigned hw = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown, which gives 1 here; 16 gives 4.
    return hw <= 1 ? 1 : static_cast<int>(std::min(hw, 4u));
}

JobPool& JobPool::Shared() {
    static JobPool pool(DefaultThreads());
    return pool;
}

void JobPool::RunTeam(TeamFn fn, void* context) {
    if (threads_ <= 1) {
        fn(context, 0, 1);
        return;
    }
    std::lock_guard<std::mutex> lock(runMutex_);
    fn_ = fn;
    context_ = context;
    // Set before the bump: a fast worker's decrement would otherwise be overwritten and the wait
    // below would never end.
    running_.store(threads_ - 1, std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    generation_.notify_all();
    fn(context, 0, threads_);
    for (int i = 0; i < 4096 && running_.load(std::memory_order_acquire) != 0; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    for (int left; (left = running_.load(std::memory_order_acquire)) != 0;)
        running_.wait(left, std::memory_order_acquire);
}

void JobPool::WorkerLoop(int member) {
    std::uint32_t seen = 0;
    for (;;) {
        // A short spin catches the next pass of the same step; then sleep until woken.
        for (int i = 0; i < 2000 && generation_.load(std::memory_order_acquire) == seen; ++i) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        generation_.wait(seen, std::memory_order_acquire);
        seen = generation_.load(std::memory_order_acquire);
        if (stop_.load(std::memory_order_acquire)) return;
        fn_(context_, member, threads_);
        if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) running_.notify_all();
    }
}

BackgroundLane::BackgroundLane() { thread_ = std::thread([this] { Loop(); }); }

BackgroundLane::~BackgroundLane() {
    // Loop tests stop_ before it calls fn_, so work just started could be skipped without this
    // wait.
    Join();
    stop_.store(true, std::memory_order_release);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    generation_.notify_all();
    thread_.join();
}

void BackgroundLane::Start(Fn fn, void* context) {
    Join();
    fn_ = fn;
    context_ = context;
    busy_.store(true, std::memory_order_release);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    generation_.notify_all();
}

void BackgroundLane::Join() {
    while (busy_.load(std::memory_order_acquire)) busy_.wait(true, std::memory_order_acquire);
}

void BackgroundLane::Loop() {
    std::uint32_t seen = 0;
    for (;;) {
        generation_.wait(seen, std::memory_order_acquire);
        seen = generation_.load(std::memory_order_acquire);
        if (stop_.load(std::memory_order_acquire)) return;
        fn_(context_);
        busy_.store(false, std::memory_order_release);
        busy_.notify_all();
    }
}

}  // namespace engine
