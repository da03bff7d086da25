#pragma once
// Tweens: a value moved from where it is to where it should be over time, on game or real
// time, advanced once a frame in the engine's tween phase. A tween belongs to a target (any
// address; a live object's tweens die with it) and may carry an id.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    virtual ~Tween() = default;

    // Settings (set before the tween starts; the handle below chains them).
    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;  // true: real time, runs while the game is paused
    bool relative = false;         // the end value is an offset from the start
    const void* target = nullptr;
    std::weak_ptr<char> targetAlive;
    bool targetTracked = false;
    // Rarely set, kept apart so the per-frame walk touches less memory.
    struct Extras {
        std::string id;
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    };
    std::unique_ptr<Extras> extras;
    Extras& X() {
        if (!extras) extras = std::make_unique<Extras>();
        return *extras;
    }
    const std::string& id() const;

    bool IsActive() const { return !dead_; }
    bool IsPlaying() const { return !dead_ && playing_; }
    bool IsComplete() const { return complete_; }
    int CompletedLoops() const { return completedLoops_; }
    float Elapsed() const { return elapsed_; }

    // Stops the tween; with complete, it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Jumps to the end (of the last loop; of the current one when looping without end).
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Plays from the end value back to the current one (applied at once).
    void MakeFrom();

    // One frame of the given length; called by the tween phase.
    void Advance(float dt);
    bool TargetGone() const { return targetTracked && targetAlive.expired(); }

protected:
    virtual void Begin() = 0;                      // capture the start
    virtual void Apply(float eased, int cycle) = 0; // set the value
    virtual void SetupFrom() = 0;                   // swap start and end, apply the start
    bool begun_ = false;

private:
    void ApplyAt(float t, int cycle);
    void Finish();
    friend class TweenManager;
    float delayElapsed_ = 0, elapsed_ = 0;
    int completedLoops_ = 0;
    bool started_ = false, complete_ = false, dead_ = false, playing_ = true;
};

// Plain arithmetic on the tweened kinds.
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Scale(float a, float s) { return a * s; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector2 Scale(Vector2 a, float s) { return a * s; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Vector3 Scale(Vector3 a, float s) { return a * s; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

template <class T>
class ValueTween : public Tween {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T startValue{}, endValue{}, change{};
    // Applied to the end value at start (rotations pick their shortest turn here).
    void (*adjust)(T& start, T& end) = nullptr;

protected:
    void Begin() override {
        if (!fromSet_) {
            startValue = getter();
            if (relative) endValue = Add(startValue, endValue);
        }
        if (adjust) adjust(startValue, endValue);
        change = Sub(endValue, startValue);
        begun_ = true;
    }
    void Apply(float eased, int cycle) override {
        T v = Add(startValue, Scale(change, eased));
        if (loopType == LoopType::Incremental && cycle > 0) v = Add(v, Scale(change, float(cycle)));
        setter(v);
    }
    void SetupFrom() override {
        T current = getter();
        T from = relative ? Add(current, endValue) : endValue;
        startValue = from;
        endValue = current;
        relative = false;
        fromSet_ = true;
        setter(startValue);
    }

private:
    bool fromSet_ = false;
};

// Handle to a tween: every call is safe on an empty or finished handle.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> t) : t_(std::move(t)) {}

    TweenHandle& SetEase(Ease e, float overshoot = kDefaultOvershoot);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // True: real (unscaled) time.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    TweenHandle& SetRelative(bool on = true);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetTarget(const void* target);
    TweenHandle& From();
    TweenHandle& OnStart(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnStepComplete(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnKill(std::function<void()> fn);

    void Kill(bool complete = false) {
        if (t_) t_->Kill(complete);
    }
    void Complete() {
        if (t_) t_->Complete();
    }
    void Pause() {
        if (t_) t_->Pause();
    }
    void Play() {
        if (t_) t_->Play();
    }
    bool IsActive() const { return t_ && t_->IsActive(); }
    bool IsPlaying() const { return t_ && t_->IsPlaying(); }
    bool IsComplete() const { return t_ && t_->IsComplete(); }
    Tween* get() const { return t_.get(); }
    explicit operator bool() const { return IsActive(); }

    // `co_await handle.WaitForCompletion();` resumes on the frame after the tween completes
    // or is killed (a killed tween never leaves its waiter hanging).
    WaitUntil WaitForCompletion() const;

private:
    std::shared_ptr<Tween> t_;
};

class TweenManager {
public:
    // Registers a new tween (it advances from this frame's tween phase on).
    static TweenHandle Add(std::shared_ptr<Tween> t);

    // Kills every tween of the target (or of that id); returns how many.
    static int KillTarget(const void* target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int CompleteTarget(const void* target);
    static int CompleteAll();
    static bool IsTweening(const void* target);
    static int ActiveCount();
    // Room for that many tweens, so a burst of new tweens allocates nothing in the list.
    static void Reserve(size_t count);

    // The tween phase (registered with the engine on first use).
    static void Update();
};

// A float, vector or colour reached through a getter and a setter.
template <class T>
TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    auto t = std::make_shared<ValueTween<T>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->endValue = end;
    t->duration = duration;
    return TweenManager::Add(std::move(t));
}

// A tween on something that can go (a scene object, a material): it dies quietly with it,
// watching the thing's alive token.
template <class T>
TweenHandle ToOn(std::weak_ptr<char> alive, bool tracked, const void* target, std::function<T()> getter,
                 std::function<void(const T&)> setter, T end, float duration) {
    auto t = std::make_shared<ValueTween<T>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->endValue = end;
    t->duration = duration;
    t->target = target;
    t->targetAlive = std::move(alive);
    t->targetTracked = tracked;
    return TweenManager::Add(std::move(t));
}

template <class T>
TweenHandle ToOn(const Object* owner, const void* target, std::function<T()> getter,
                 std::function<void(const T&)> setter, T end, float duration) {
    return ToOn<T>(owner ? owner->AliveToken() : std::weak_ptr<char>(), owner != nullptr, target, std::move(getter),
                   std::move(setter), end, duration);
}

}  // namespace engine::tween
