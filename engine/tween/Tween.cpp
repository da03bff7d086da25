/*
 * Runs tweens from one shared list: adding a tween makes sure the manager is hooked into the
 * frame's tween phase, and each update hands scaled or real time to the tweens, which begin, apply
 * eased values, loop and finish. Ending a tween marks it dead, and the list is swept after the
 * update's walk, so callbacks may kill or add tweens meanwhile. The handle's setters write
 * straight into the tween and do nothing once it is dead.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::tween {
namespace {
struct State {
    std::vector<std::shared_ptr<Tween>> list;
    Engine::HookId hook = 0;
    bool anyDead = false;
};
State& S() {
    static State s;
    return s;
}

// The engine drops every hook when it is reset; a missing hook means a fresh world, whose
// tweens start from nothing.
void EnsureHook() {
    State& s = S();
    if (s.hook) {
        for (const auto& h : World::Get().hooks)
            if (h.id == s.hook) return;
    }
    s.list.clear();
    s.anyDead = false;
    s.hook = Engine::AddHook(FramePhase::Tweens, [] { TweenManager::Update(); });
}
}  // namespace

// ---------------------------------------------------------------- Tween

const std::string& Tween::id() const {
    static const std::string kNone;
    return extras ? extras->id : kNone;
}

void Tween::ApplyAt(float t, int cycle) {
    // Yoyo mirrors the time, not the eased value: a quarter into cycle 1, t = 0.25 is eased as
    // 0.75, retracing cycle 0 backwards.
    bool backwards = loopType == LoopType::Yoyo && (cycle % 2 == 1);
    Apply(EvaluateFast(ease, backwards ? 1 - t : t, overshoot), cycle);
}

void Tween::Finish() {
    complete_ = true;
    // Dead before the callbacks run, so a Kill or Complete called from one of them returns at once
    // instead of finishing the tween twice.
    dead_ = true;
    S().anyDead = true;
    if (extras && extras->onComplete) extras->onComplete();
    if (extras && extras->onKill) extras->onKill();
}

void Tween::MakeFrom() {
    if (dead_ || started_) return;
    SetupFrom();
}

void Tween::Advance(float dt) {
    // The common frame of a running tween: no start, no loop end, no completion.
    if (started_ && playing_ && !dead_ && duration > 0 && !(targetTracked && targetAlive.expired())) {
        // Kept in a local: when the step reaches the end, the general path below adds dt to
        // elapsed_ itself.
        float e = elapsed_ + dt;
        if (e + duration * 1e-5f < duration) {
            elapsed_ = e;
            ApplyAt(e / duration, completedLoops_);
            if (extras && extras->onUpdate) extras->onUpdate();
            return;
        }
    }
    if (dead_ || !playing_) return;
    if (TargetGone()) {
        // Its object is gone: nothing left to move or to call back into.
        dead_ = true;
        S().anyDead = true;
        return;
    }
    if (!started_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        // Time beyond the delay counts as play: delay 0.5 with 0.48 waited and a step of 0.05
        // starts the tween 0.03 in. Unless From has set it, the start value is read only now,
        // after the delay.
        dt = delayElapsed_ - delay;
        started_ = true;
        Begin();
        if (extras && extras->onStart) extras->onStart();
        if (dead_) return;
    }
    // A zero-length tween jumps to its end and completes on its first update (looping it
    // without end would never finish, so its loops are not played out).
    if (duration <= 0) {
        // Yoyo and incremental loops may end elsewhere than a single run, so the last cycle's
        // index matters: 2 yoyo loops give cycle 1, which ApplyAt runs back to time 0.
        int last = loops < 0 ? 0 : std::max(0, loops - 1);
        completedLoops_ = loops < 0 ? 1 : std::max(1, loops);
        ApplyAt(1, last);
        if (extras && extras->onUpdate) extras->onUpdate();
        if (!dead_) Finish();
        return;
    }
    elapsed_ += dt;
    // Frame steps summed in floats fall a hair short of the length they add up to.
    const float slack = duration * 1e-5f;
    // One long step may cross several loops: with duration 1 and endless loops, 0.9 elapsed plus
    // 2.3 counts three loops and leaves 0.2.
    while (elapsed_ + slack >= duration) {
        if (loops >= 0 && completedLoops_ + 1 >= std::max(1, loops)) {
            completedLoops_ = std::max(1, loops);
            elapsed_ = duration;
            ApplyAt(1, completedLoops_ - 1);
            if (extras && extras->onUpdate) extras->onUpdate();
            if (extras && extras->onStepComplete) extras->onStepComplete();
            if (!dead_) Finish();
            return;
        }
        // The slack may end a loop slightly early, which would leave a negative remainder.
        elapsed_ = std::max(0.0f, elapsed_ - duration);
        ++completedLoops_;
        if (extras && extras->onStepComplete) extras->onStepComplete();
        if (dead_) return;
    }
    ApplyAt(elapsed_ / duration, completedLoops_);
    if (extras && extras->onUpdate) extras->onUpdate();
}

void Tween::Complete() {
    if (dead_) return;
    if (TargetGone()) {
        dead_ = true;
        S().anyDead = true;
        return;
    }
    // A tween completed during its delay has not captured its start or change yet, and the end
    // value is computed from both.
    if (!begun_) Begin();
    started_ = true;
    // Endless loops stop at the end of the current cycle: after 2 full loops, cycle 2 is applied
    // and the count becomes 3. onUpdate and onStepComplete are not called on this path.
    int cycle = loops < 0 ? completedLoops_ : std::max(0, std::max(1, loops) - 1);
    completedLoops_ = loops < 0 ? completedLoops_ + 1 : std::max(1, loops);
    elapsed_ = duration;
    ApplyAt(1, cycle);
    Finish();
}

void Tween::Kill(bool complete) {
    if (dead_) return;
    if (complete) {
        Complete();
        return;
    }
    // The value stays where the last frame left it. onKill is withheld once a tracked target is
    // gone.
    dead_ = true;
    S().anyDead = true;
    if (extras && extras->onKill && !TargetGone()) extras->onKill();
}

// ---------------------------------------------------------------- handle

#define NC_CHAIN(body) \
    if (Tween* t = t_.get(); t && t->IsActive()) { body; } \
    return *this

TweenHandle& TweenHandle::SetEase(Ease e, float overshoot) { NC_CHAIN(t->ease = e; t->overshoot = overshoot); }
TweenHandle& TweenHandle::SetDelay(float s) { NC_CHAIN(t->delay = s); }
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) { NC_CHAIN(t->loops = count; t->loopType = type); }
TweenHandle& TweenHandle::SetUpdate(bool ignore) { NC_CHAIN(t->ignoreTimeScale = ignore); }
// Read when the tween begins, or at once by From, so it has to be chained before From to count.
TweenHandle& TweenHandle::SetRelative(bool on) { NC_CHAIN(t->relative = on); }
TweenHandle& TweenHandle::SetId(std::string id) { NC_CHAIN(t->X().id = std::move(id)); }
TweenHandle& TweenHandle::SetTarget(const void* target) { NC_CHAIN(t->target = target); }
TweenHandle& TweenHandle::From() { NC_CHAIN(t->MakeFrom()); }
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) { NC_CHAIN(t->X().onStart = std::move(fn)); }
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) { NC_CHAIN(t->X().onUpdate = std::move(fn)); }
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) { NC_CHAIN(t->X().onStepComplete = std::move(fn)); }
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) { NC_CHAIN(t->X().onComplete = std::move(fn)); }
TweenHandle& TweenHandle::OnKill(std::function<void()> fn) { NC_CHAIN(t->X().onKill = std::move(fn)); }
#undef NC_CHAIN

WaitUntil TweenHandle::WaitForCompletion() const {
    // A weak pointer, so a waiter does not keep a finished tween alive; an empty handle counts as
    // done at once.
    std::weak_ptr<Tween> w = t_;
    return WaitUntil{[w] {
        auto t = w.lock();
        return !t || !t->IsActive();
    }};
}

// ---------------------------------------------------------------- manager

TweenHandle TweenManager::Add(std::shared_ptr<Tween> t) {
    // Must come before the push: with the hook missing it clears the list, which would drop the
    // new tween.
    EnsureHook();
    S().list.push_back(t);
    return TweenHandle(std::move(t));
}

void TweenManager::Reserve(size_t count) {
    EnsureHook();
    S().list.reserve(count);
}

void TweenManager::Update() {
    State& s = S();
    float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
    // By index: callbacks may start new tweens, which join this frame.
    for (size_t i = 0; i < s.list.size(); ++i) {
        Tween* t = s.list[i].get();
        t->Advance(t->ignoreTimeScale ? udt : dt);
    }
    if (s.anyDead) {
        s.anyDead = false;
        std::erase_if(s.list, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
    }
}

namespace {
template <class Pred>
int KillWhere(Pred pred, bool complete, bool completeOnly) {
    State& s = S();
    int n = 0;
    // Kill callbacks may add tweens: walk by index over the tweens present now.
    size_t count = s.list.size();
    for (size_t i = 0; i < count && i < s.list.size(); ++i) {
        // A copy of the pointer, because a callback that adds a tween may reallocate the list
        // while this one is still being killed.
        std::shared_ptr<Tween> t = s.list[i];
        if (!t->IsActive() || !pred(*t)) continue;
        if (completeOnly) t->Complete();
        else t->Kill(complete);
        ++n;
    }
    return n;
}
}  // namespace

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null too, and a null argument must not match them all.
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.target == target; }, complete, false);
}
int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&id](const Tween& t) { return t.id() == id; }, complete, false);
}
int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete, false);
}
int TweenManager::CompleteTarget(const void* target) {
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.target == target; }, false, true);
}
int TweenManager::CompleteAll() {
    return KillWhere([](const Tween&) { return true; }, false, true);
}
bool TweenManager::IsTweening(const void* target) {
    // Delayed and paused tweens count as well; one whose tracked target is gone does not, even
    // before an update has marked it dead.
    for (const auto& t : S().list)
        if (t->target == target && t->IsActive() && !t->TargetGone()) return true;
    return false;
}
int TweenManager::ActiveCount() {
    int n = 0;
    for (const auto& t : S().list)
        if (t->IsActive()) ++n;
    return n;
}

}  // namespace engine::tween
