#pragma once
// A small fixed team of worker threads for data-parallel work, and one background lane for work
// that runs beside the frame. Threads are made at construction; running work allocates nothing.
#include <atomic>
#include <cstdint>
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
    // f(begin, end) on contiguous slices of [0, count), one slice a member.
    template <class F>
    void ParallelRange(int count, F& f) {
        if (threads_ <= 1 || count < 2) {
            if (count > 0) f(0, count);
            return;
        }
        auto slice = [&f, count](int m, int n) {
            const int begin = static_cast<int>(static_cast<long long>(count) * m / n);
            const int end = static_cast<int>(static_cast<long long>(count) * (m + 1) / n);
            if (begin < end) f(begin, end);
        };
        RunTeam(slice);
    }

    // Hardware threads, at most four: the game shares the machine with its own frame.
    static int DefaultThreads();

private:
    void WorkerLoop(int member);

    int threads_ = 1;
    std::vector<std::thread> workers_;
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<int> running_{0};
    std::atomic<bool> stop_{false};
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
    std::thread thread_;
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<bool> busy_{false};
    std::atomic<bool> stop_{false};
    Fn fn_ = nullptr;
    void* context_ = nullptr;
};

// Spins briefly, then yields, until pred() holds: for short waits between team members.
template <class Pred>
inline void SpinUntil(Pred pred) {
    for (int i = 0; !pred(); ++i) {
        if (i < 64) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace engine
