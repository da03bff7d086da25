#pragma once
// A small fixed team of worker threads for data-parallel work, and one background lane for work
// that runs beside the frame. Threads are made at construction; running work allocates nothing.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class JobPool {
public:
    using TeamFn = void (*)(void* context, int member, int members);

    // `threads` is the team size counting the calling thread; 1 (or less) runs on the caller.
    explicit JobPool(int threads);
    ~JobPool();
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

    int threads() const { return threads_; }

    // Runs fn on every member at once, the caller being member 0, and returns when all have
    // returned. Members run concurrently, so they may wait on each other. One call at a time.
    void RunTeam(TeamFn fn, void* context);
    template <class F>
    void RunTeam(F& f) {
        RunTeam([](void* c, int m, int n) { (*static_cast<F*>(c))(m, n); }, &f);
    }
    // f(begin, end) over contiguous chunks of [0, count); members take the next chunk as they
    // finish one, so a member the system holds back delays only its own chunk.
    template <class F>
    void ParallelRange(int count, F& f) {
        if (threads_ <= 1 || count < 2) {
            if (count > 0) f(0, count);
            return;
        }
        const int chunk = std::max(1, count / (threads_ * 4));
        std::atomic<int> next{0};
        auto take = [&f, &next, count, chunk](int, int) {
            for (int begin = next.fetch_add(chunk, std::memory_order_relaxed); begin < count;
                 begin = next.fetch_add(chunk, std::memory_order_relaxed))
                f(begin, std::min(begin + chunk, count));
        };
        RunTeam(take);
    }

    // Hardware threads, at most four: the game shares the machine with its own frame.
    static int DefaultThreads();
    // The process's team of DefaultThreads(), made on first use.
    static JobPool& Shared();

private:
    void WorkerLoop(int member);

    int threads_ = 1;
    std::vector<std::thread> workers_;
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<int> running_{0};
    std::atomic<bool> stop_{false};
    std::mutex runMutex_;  // callers on different threads take turns
    TeamFn fn_ = nullptr;
    void* context_ = nullptr;
};

// One thread that runs one piece of work at a time beside the caller.
class BackgroundLane {
public:
    using Fn = void (*)(void* context);
    BackgroundLane();
    ~BackgroundLane();
    BackgroundLane(const BackgroundLane&) = delete;
    BackgroundLane& operator=(const BackgroundLane&) = delete;

    // Starts fn on the lane; the work started before must have been joined.
    void Start(Fn fn, void* context);
    // Waits for the running work, if any.
    void Join();
    bool busy() const { return busy_.load(std::memory_order_acquire); }

private:
    void Loop();
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<bool> busy_{false};
    std::atomic<bool> stop_{false};
    Fn fn_ = nullptr;
    void* context_ = nullptr;
    std::thread thread_;  // last: it starts once everything it reads exists
};

// Spins briefly, then yields, until pred() holds: for short waits between team members.
template <class Pred>
inline void SpinUntil(Pred pred) {
    for (int i = 0; !pred(); ++i) {
        // A yield on a busy machine can hand the core away for a whole time slice: spin first.
        if (i < 4096) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace engine
