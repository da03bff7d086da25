#pragma once
// Resumable routines on C++20 coroutines. A routine belongs to a behaviour, starts running at
// once when started and suspends at each wait; the frame loop resumes it when its wait is over.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
struct RoutineState;

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Predicate, Child };

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Lets a routine `co_await Child()`: the child starts on the same owner and the parent
    // resumes when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return false; }
    // Starts the child now; suspends the parent only when the child did not end at once.
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) { return Suspend(h.promise().state); }
    void await_resume() noexcept {}
    bool Suspend(const std::shared_ptr<RoutineState>& self);
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this), nullptr}; }

// Shared bookkeeping of one running routine (kept by the scheduler and by handles).
struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Behaviour* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;           // game or real time the wait ends
    uint64_t suspendedFrame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    bool running = false;   // inside resume right now
    bool stopRequested = false;
    bool finished = false;
};

// Handle to a started routine; stopping it twice, after it finished, or from inside is safe.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished && !s->stopRequested;
    }
    explicit operator bool() const { return IsRunning(); }
    void Stop();
    void Reset() { state_.reset(); }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

    // `co_await handle;` waits until that routine ends.
    bool await_ready() const { return !IsRunning(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const { SuspendOn(h.promise().state); }
    void await_resume() const noexcept {}
    void SuspendOn(const std::shared_ptr<RoutineState>& self) const;

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
void SetWait(const std::shared_ptr<RoutineState>& s, WaitKind kind, double until);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const { detail::SetWait(h.promise().state, WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const { detail::SetWait(h.promise().state, WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

// Waits on game time (stops while the time scale is 0). Even 0 seconds yields one frame.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const { Suspend(h.promise().state); }
    void await_resume() const noexcept {}
    void Suspend(const std::shared_ptr<RoutineState>& s) const;
};

// Waits on real (unscaled) time, so it finishes while the game is paused.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const { Suspend(h.promise().state); }
    void await_resume() const noexcept {}
    void Suspend(const std::shared_ptr<RoutineState>& s) const;
};

// Resumes on the first frame (after this one) where the predicate holds; checked once a frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) { Suspend(h.promise().state); }
    void await_resume() const noexcept {}
    void Suspend(const std::shared_ptr<RoutineState>& s);
};

}  // namespace engine
