/*
 * Runs the object world frame by frame: Tick clamps the step, performs due scene loads, wakes and
 * starts behaviours, runs updates, routines, timers, render and GUI, and last removes what was
 * destroyed. The work centres on one World whose lists are walked by index while callbacks may
 * append to them. Removal in mid-frame therefore nulls or flags an entry and sets a dirty flag,
 * and EndFrame compacts the list. The Behaviour, Transform, GameObject and free functions further
 * down are the surface that fills and queries those lists. Destroy queues its target for EndFrame,
 * while DestroyImmediate and scene loads run the teardown at once and leave the freeing to
 * EndFrame.
 */
#include "engine/core/World.h"

#include "engine/platform/FileWriter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace engine {

namespace {
// Slack for due-time tests. Summed frame steps can land a hair below the due time, and without the
// slack a wait or timer would slip by a whole frame.
constexpr double kTimeEpsilon = 1e-9;
}

World& World::Get() {
    static World world;
    return world;
}

World::~World() {
    for (GameObject* go : graveyard) delete go;
}

Scene& World::ActiveScene() {
    if (!active) active = std::make_unique<Scene>("Untitled");
    return *active;
}

// ---------------------------------------------------------------- frame

void World::Tick(float dt) {
    // 1. time
    if (!(dt > 0.0f)) dt = 0.0f;
    // Negative and NaN steps are already 0 here. The clamp comes before the time scale, so a 2 s
    // stall at scale 0.5 moves game time by 1/6 s, and at scale 2 by 2/3 s.
    dt = std::min(dt, Time::kMaximumDeltaTime);
    ++frame;
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    time += deltaTime;
    unscaledTime += dt;
    // With a real clock this follows the clock itself, stalls included; without one it adds up the
    // clamped steps.
    realtime = realClock ? realClock() - realStart : realtime + dt;

    // 2. due scene loads
    ProcessLoads();

    // 3. creation callbacks, then Start
    FlushCreation();
    // The count is taken once, so a behaviour that joins the list during this pass gets its Start
    // next frame.
    size_t n = pendingStart.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = pendingStart[i];
        // A null entry was removed while it waited. The started_ test also covers a behaviour
        // listed twice, which happens when SetBehaviourState and FlushCreation both queue it.
        if (!b || !b->IsAlive() || b->started_) continue;
        if (!b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->Start();
    }
    // Disabled or inactive behaviours stay queued, so their Start comes in the first frame that
    // finds them enabled and active.
    std::erase_if(pendingStart, [](Behaviour* b) { return !b || !b->IsAlive() || b->started_; });
    FlushCreation();

    // 4. input; before it, the files written off the frame since the last one tell their savers
    platform::FileWriter::DeliverShared();
    RunHooks(FramePhase::Input);

    // 5. Update
    n = behaviours.size();
    // Slots are nulled but not moved until EndFrame, so the index stays good while Update destroys
    // or creates behaviours. New ones land beyond n and are not started yet anyway.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        // The flags are read right before the call, so a behaviour switched off by an earlier
        // one's Update is skipped in this same frame.
        if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_) b->Update();
    }
    FlushCreation();

    // 6. routines, tweens, timers
    ResumeRoutines(false);
    RunHooks(FramePhase::Tweens);
    FireTimers();
    FlushCreation();

    // 7. LateUpdate
    n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_) b->LateUpdate();
    }
    FlushCreation();

    // 8. render
    RunHooks(FramePhase::Render);

    // 9. GUI pass: once per queued event, then once more
    RunHooks(FramePhase::Gui);
    guiScratch.clear();
    // Taking the queue over first means an event queued from inside OnGUI waits for the next
    // frame. With two events queued, OnGUI runs three times, the last as Repaint.
    guiScratch.swap(guiQueue);
    guiScratch.push_back(GuiEventType::Repaint);
    for (GuiEventType type : guiScratch) {
        currentGui.type = type;
        n = behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = behaviours[i];
            if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_) b->OnGUI();
        }
    }
    currentGui.type = GuiEventType::Repaint;
    FlushCreation();

    // 10. end of frame
    ResumeRoutines(true);
    RunHooks(FramePhase::EndOfFrame);

    // 11. removal
    EndFrame();
}

void World::RunHooks(FramePhase phase) {
    // An entry whose function has been emptied is passed over here; EndFrame erases it once
    // hooksDirty is set.
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase && hooks[i].fn) hooks[i].fn();
}

void World::FlushCreation() {
    // An Awake may attach further behaviours, which land in pendingAwake, so the loop repeats
    // until a round adds none. The batch is swapped out first because appending to a list under
    // iteration would invalidate it.
    while (!pendingAwake.empty()) {
        awakeScratch.clear();
        awakeScratch.swap(pendingAwake);
        for (Behaviour* b : awakeScratch) {
            if (!b || !b->IsAlive() || b->awoken_) continue;
            // Inactive objects wake when they are first activated.
            if (!b->gameObject_->activeInHierarchy_) continue;
            // Set before the call: an Awake that toggles its own object's activity reaches
            // RefreshActive, which would otherwise wake it a second time.
            b->awoken_ = true;
            b->Awake();
            // Awake may have destroyed its own behaviour, which must then be neither enabled nor
            // queued for Start.
            if (b->IsAlive()) {
                SetBehaviourState(b, b->enabled_ && b->gameObject_->activeInHierarchy_);
                pendingStart.push_back(b);
            }
        }
    }
    awakeScratch.clear();
}

// ---------------------------------------------------------------- routines

void World::Resume(const std::shared_ptr<RoutineState>& s) {
    // A routine that is on the call stack cannot be resumed again, so a nested attempt is ignored.
    if (s->finished || s->running) return;
    // Cleared before resuming because the body sets its next wait while it runs; clearing
    // afterwards would wipe that out.
    s->wait = WaitKind::None;
    s->running = true;
    s->handle.resume();
    s->running = false;
    // The coroutine frame is destroyed here, after control has come back from it. The entry stays
    // in the list as finished until EndFrame, so the indices of a running pass hold.
    if (s->handle.done() || s->stopRequested) {
        s->handle.destroy();
        s->handle = {};
        s->finished = true;
        s->predicate = nullptr;
        s->child.reset();
        routinesDirty = true;
    }
}

void World::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->finished) return;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a routine that stops
    // itself, directly or through its owner, is flagged and Resume destroys it on return.
    if (s->running) {
        s->stopRequested = true;  // ends when it next suspends
        return;
    }
    if (s->handle) s->handle.destroy();
    s->handle = {};
    s->finished = true;
    s->predicate = nullptr;
    // This drops the reference and no more: a child routine has its own entry in the list and runs
    // on after its parent is stopped.
    s->child.reset();
    routinesDirty = true;
}

void World::StopRoutinesOf(Behaviour* b) {
    for (size_t i = 0; i < routines.size(); ++i) {
        auto s = routines[i];
        if (s->owner == b) Stop(s);
    }
}

void World::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass have already run to their first wait inside
    // StartCoroutine, so they are left for a later pass.
    size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = routines[i].get();
        if (s->finished || s->running) continue;
        bool ready = false;
        if (endOfFrame) {
            // There is no frame test here: a routine that begins this wait during Update goes on
            // at the end of the same frame. One that waits again from this pass has had its turn
            // and goes on a frame later.
            ready = s->wait == WaitKind::EndOfFrame;
        } else {
            switch (s->wait) {
                // The frame test keeps a wait from ending in the frame it began: one begun in
                // frame 7 ends in frame 8 at the earliest, even for zero seconds or a predicate
                // that is already true.
                case WaitKind::NextFrame: ready = frame > s->suspendedFrame; break;
                case WaitKind::GameSeconds: ready = frame > s->suspendedFrame && time + kTimeEpsilon >= s->until; break;
                case WaitKind::RealSeconds:
                    ready = frame > s->suspendedFrame && unscaledTime + kTimeEpsilon >= s->until;
                    break;
                case WaitKind::Predicate: ready = frame > s->suspendedFrame && (!s->predicate || s->predicate()); break;
                // A missing child counts as finished, so awaiting a routine that is already gone
                // does not block for ever.
                case WaitKind::Child: ready = !s->child || s->child->finished; break;
                default: break;
            }
        }
        if (ready) {
            // Resuming may start routines and reallocate the list, so this copy keeps the state
            // alive. Predicate and child are cleared first because the body may set new ones.
            std::shared_ptr<RoutineState> keep = routines[i];
            keep->predicate = nullptr;
            keep->child.reset();
            Resume(keep);
        }
    }
}

// ---------------------------------------------------------------- timers

void World::FireTimers() {
    size_t n = timers.size();
    for (size_t i = 0; i < n; ++i) {
        // The entry is looked up by index each time because a callback may grow the list. One
        // timer can fire several times here: with period 0.1 and a step of 0.3 it catches up on
        // the periods passed.
        for (int fired = 0; !timers[i].dead && time + kTimeEpsilon >= timers[i].next; ++fired) {
            if (fired == Time::kMaximumTimerCatchUp) {
                // Too far behind: skip to the first period still ahead.
                const double period = timers[i].period > 0 ? timers[i].period : 1e-6;
                // Example: period 0.5, next 1.0, time 8.2. Ten firings bring next to 6.0;
                // floor(2.2 / 0.5) + 1 is 5 periods, so next becomes 8.5, still on the original
                // half-second grid.
                timers[i].next += period * (std::floor((time - timers[i].next) / period) + 1.0);
                break;
            }
            Behaviour* owner = timers[i].owner;
            if (!owner->IsAlive()) {
                timers[i].dead = true;
                break;
            }
            // The timer stays due while its object is inactive and fires in the first pass after
            // reactivation. Only the object's activity counts: a disabled behaviour on an active
            // object still gets its timers.
            if (!owner->gameObject_->activeInHierarchy_) break;
            if (timers[i].repeating) {
                // A period of 0 would never catch up: fire once a frame instead.
                timers[i].next = timers[i].period > 0 ? timers[i].next + timers[i].period : time + 1e-6;
            } else {
                // Marked dead before the callback runs, so IsInvoking already answers false for
                // this entry inside it, and a callback may call Invoke under the same name again.
                timers[i].dead = true;
            }
            timersDirty = timersDirty || timers[i].dead;
            auto fn = timers[i].fn;  // the callback may add timers and move the list
            fn();
        }
    }
}

void World::CancelTimersOf(Behaviour* b) {
    for (auto& t : timers)
        if (t.owner == b) t.dead = timersDirty = true;
}

// ---------------------------------------------------------------- scenes

void World::ProcessLoads() {
    if (hasPendingLoad) {
        // The request is cleared and its name moved out before loading, so a new request made
        // while the scene is being built is kept for the next frame.
        hasPendingLoad = false;
        std::string name = std::move(pendingLoad);
        DoLoad(name);
    }
    for (size_t i = 0; i < asyncOps.size(); ++i) {
        auto op = asyncOps[i];
        if (op->done_) continue;
        ++op->framesLoading_;
        // Progress rests at 0.9 until activation is allowed. The load then happens within this
        // call, and the operation counts as done even if the name turns out to be unregistered.
        op->progress_ = 0.9f;
        if (op->allowSceneActivation) {
            DoLoad(op->scene_);
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    std::erase_if(asyncOps, [](const auto& op) { return op->done_; });
}

void World::DoLoad(const std::string& name) {
    auto it = registry.find(name);
    // An unknown name is refused before anything is torn down, so the current scene stays as it
    // was.
    if (it == registry.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return;
    }
    if (active) {
        // Copied because DestroyNow erases each object from the scene's own root list. Objects in
        // the kept scene are not touched.
        std::vector<GameObject*> roots = active->roots;
        for (GameObject* go : roots) DestroyNow(go);
    }
    active = std::make_unique<Scene>(name);
    ++sceneLoads;
    loadingScene = true;
    // A copy of the builder, so the call does not depend on the registry entry staying in place
    // while it runs.
    auto builder = it->second;
    builder();
    loadingScene = false;
    // Waking the new objects here puts them in the Start queue before Tick counts it, so a scene
    // loaded by Tick starts in the same frame.
    FlushCreation();
}

// ---------------------------------------------------------------- activity

void World::SetBehaviourState(Behaviour* b, bool shouldRun) {
    // onEnableCalled_ pairs the callbacks: OnDisable follows an earlier OnEnable, and asking for
    // the state a behaviour already has does nothing.
    if (shouldRun && !b->onEnableCalled_) {
        b->onEnableCalled_ = true;
        b->OnEnable();
        if (b->IsAlive() && !b->started_ &&
            std::find(pendingStart.begin(), pendingStart.end(), b) == pendingStart.end())
            pendingStart.push_back(b);
    } else if (!shouldRun && b->onEnableCalled_) {
        b->onEnableCalled_ = false;
        b->OnDisable();
    }
}

void World::RefreshActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf_;
    bool was = go->activeInHierarchy_;
    go->activeInHierarchy_ = now;
    if (now != was) {
        // Walked by index with the size read anew, since Awake or OnEnable may attach components
        // to this object.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
            if (!b || !b->IsAlive()) continue;
            if (now && !b->awoken_) {
                b->awoken_ = true;
                b->Awake();
                if (!b->IsAlive()) continue;
                pendingStart.push_back(b);
            }
            // Routines end before OnDisable runs. Timers are left in place and wait in FireTimers,
            // and merely disabling a behaviour ends neither.
            if (!now) StopRoutinesOf(b);  // deactivation ends an object's routines
            if (b->awoken_) SetBehaviourState(b, now && b->enabled_);
        }
    }
    for (size_t i = 0; i < go->children_.size(); ++i) RefreshActive(go->children_[i], now);
}

void World::MoveToScene(GameObject* go, Scene* scene) {
    go->scene_ = scene;
    for (GameObject* c : go->children_) MoveToScene(c, scene);
}

void World::RemoveBehaviour(Behaviour* b) {
    // slot_ gives the position without a search. The entry is nulled so that the other slots and
    // any loop under way stay valid.
    if (b->slot_ < behaviours.size() && behaviours[b->slot_] == b) {
        behaviours[b->slot_] = nullptr;
        behavioursDirty = true;
    }
    // A behaviour destroyed before it started (an inactive object's) must not stay waiting for
    // Start once its memory is gone; nulled, not erased, as the Start pass may be walking the list.
    std::replace(pendingStart.begin(), pendingStart.end(), b, static_cast<Behaviour*>(nullptr));
    // The same for one destroyed before it woke (made under an object that was going).
    std::replace(pendingAwake.begin(), pendingAwake.end(), b, static_cast<Behaviour*>(nullptr));
    std::replace(awakeScratch.begin(), awakeScratch.end(), b, static_cast<Behaviour*>(nullptr));
}

// ---------------------------------------------------------------- destruction

void World::DestroyComponentNow(Component* comp) {
    if (!comp->IsAlive()) return;
    if (auto* b = dynamic_cast<Behaviour*>(comp)) {
        // Set first so that isBeingDestroyed answers true inside OnDisable and OnDestroy. The
        // flags below are changed before their callbacks, so a nested destroy of the same
        // component does not repeat them.
        b->destroying_ = true;
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            b->OnDisable();
        }
        // A behaviour that never woke gets no OnDestroy.
        if (b->awoken_ && !b->destroyCalled_) {
            b->destroyCalled_ = true;
            b->OnDestroy();
        }
        // Done after the callbacks so that routines and timers started from OnDisable or OnDestroy
        // are ended too.
        StopRoutinesOf(b);
        CancelTimersOf(b);
        RemoveBehaviour(b);
    }
    comp->MarkDestroyed();
}

void World::DestroyNow(GameObject* go) {
    if (!go->IsAlive()) return;
    go->destroyPending_ = true;
    // Children first go the same way; each object's behaviours get OnDisable then OnDestroy.
    std::vector<GameObject*> children = go->children_;
    for (GameObject* c : children) DestroyNow(c);
    for (size_t i = 0; i < go->components_.size(); ++i) DestroyComponentNow(go->components_[i].get());
    // Children made while this object was going (by a completion run in an OnDisable) go too.
    for (int round = 0; round < 8 && !go->children_.empty(); ++round) {
        std::vector<GameObject*> late;
        for (GameObject* c : go->children_)
            if (c->IsAlive()) late.push_back(c);
        if (late.empty()) break;
        for (GameObject* c : late) DestroyNow(c);
    }
    // Detach from the hierarchy.
    if (go->parent_) {
        auto& sib = go->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), go), sib.end());
    } else if (go->scene_) {
        auto& roots = go->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    go->children_.clear();  // children are already in the graveyard
    go->MarkDestroyed();
    go->activeInHierarchy_ = false;
    // The memory stays until EndFrame, because callers up the stack and the frame's queues may
    // still hold this pointer.
    graveyard.push_back(go);
}

void World::EndFrame() {
    if (!delayed.empty()) {
        for (auto& d : delayed) {
            // The token tells whether the object is gone without reading the object itself, whose
            // memory may have been freed in an earlier frame. Setting at to -1 marks the entry for
            // the erase below.
            if (d.token.expired()) { d.at = -1; continue; }
            if (time + kTimeEpsilon >= d.at) {
                if (d.isGameObject) destroyQueue.push_back(static_cast<GameObject*>(d.obj));
                else componentDestroyQueue.push_back(static_cast<Component*>(d.obj));
                d.at = -1;
            }
        }
        std::erase_if(delayed, [](const DelayedDestroy& d) { return d.at < 0; });
    }
    // Destroys requested during removal run in the same pass.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<GameObject*> gos;
        gos.swap(destroyQueue);
        for (GameObject* go : gos)
            if (go->IsAlive()) DestroyNow(go);
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue);
        for (Component* c : comps) {
            if (!c->IsAlive()) continue;
            GameObject* owner = c->gameObject_;
            DestroyComponentNow(c);
            withDeadComponents.push_back(owner);
        }
    }
    // This must run before the graveyard is freed: an owner listed here may have died in the same
    // pass, and the IsAlive test reads its memory.
    for (GameObject* go : withDeadComponents) {
        if (!go->IsAlive()) continue;
        std::erase_if(go->components_, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
    withDeadComponents.clear();
    for (GameObject* go : graveyard) delete go;
    graveyard.clear();

    if (behavioursDirty) {
        std::erase(behaviours, nullptr);
        // RemoveBehaviour finds entries by slot_, so the slots are renumbered whenever compaction
        // shifts the list.
        for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->slot_ = i;
        behavioursDirty = false;
    }
    if (routinesDirty) {
        std::erase_if(routines, [](const auto& s) { return s->finished; });
        routinesDirty = false;
    }
    if (timersDirty) {
        std::erase_if(timers, [](const TimerEntry& t) { return t.dead; });
        timersDirty = false;
    }
    if (hooksDirty) {
        std::erase_if(hooks, [](const HookEntry& h) { return !h.fn; });
        hooksDirty = false;
    }
}

// Brings the world back to time zero with an empty kept scene and no active one; registered scenes
// stay registered. Call it between frames, since the loops in Tick index lists by counts taken
// earlier and this empties those lists.
void World::Reset() {
    for (int pass = 0; pass < 2; ++pass) {
        Scene* scene = pass == 0 ? active.get() : kept.get();
        if (!scene) continue;
        std::vector<GameObject*> roots = scene->roots;
        for (GameObject* go : roots) DestroyNow(go);
    }
    for (auto& s : routines) Stop(s);
    for (GameObject* go : graveyard) delete go;
    graveyard.clear();
    behaviours.clear();
    pendingAwake.clear();
    pendingStart.clear();
    destroyQueue.clear();
    componentDestroyQueue.clear();
    withDeadComponents.clear();
    delayed.clear();
    routines.clear();
    timers.clear();
    hooks.clear();
    guiQueue.clear();
    asyncOps.clear();
    hasPendingLoad = false;
    pendingLoad.clear();
    active.reset();
    kept = std::make_unique<Scene>("DontDestroyOnLoad");
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = realtime = 0;
    frame = 0;
    realClock = nullptr;
    behavioursDirty = routinesDirty = timersDirty = hooksDirty = false;
}

// ================================================================ public surface

void Routine::promise_type::unhandled_exception() noexcept {
    // Rethrowing the exception in flight is the way to learn its type. It is logged and goes no
    // further, so one failing routine does not break the frame for the others.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an error: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The coroutine frame has a single owner, so the one held so far is destroyed before
        // taking over the other, whose handle is then emptied.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::Suspend(const std::shared_ptr<RoutineState>& self) {
    Behaviour* owner = self->owner;
    RoutineHandle h = owner ? owner->StartCoroutine(std::move(child)) : RoutineHandle{};
    started = h.Lock();
    // StartCoroutine has already run the child to its first wait. A child that could not start or
    // has finished leaves nothing to wait for, and false lets the parent carry on at once.
    if (!started || started->finished) return false;
    self->wait = WaitKind::Child;
    self->child = started;
    self->suspendedFrame = World::Get().frame;
    return true;
}

void RoutineHandle::Stop() {
    if (auto s = state_.lock()) World::Get().Stop(s);
}

void RoutineHandle::SuspendOn(const std::shared_ptr<RoutineState>& self) const {
    self->wait = WaitKind::Child;
    self->child = state_.lock();
    self->suspendedFrame = World::Get().frame;
}

void detail::SetWait(const std::shared_ptr<RoutineState>& s, WaitKind kind, double until) {
    s->wait = kind;
    s->until = until;
    s->suspendedFrame = World::Get().frame;
}

void WaitForSeconds::Suspend(const std::shared_ptr<RoutineState>& s) const {
    // Counted from the moment of suspension in scaled game time, so the wait stands still while
    // the time scale is 0.
    detail::SetWait(s, WaitKind::GameSeconds, World::Get().time + seconds);
}

void WaitForSecondsRealtime::Suspend(const std::shared_ptr<RoutineState>& s) const {
    detail::SetWait(s, WaitKind::RealSeconds, World::Get().unscaledTime + seconds);
}

void WaitUntil::Suspend(const std::shared_ptr<RoutineState>& s) {
    detail::SetWait(s, WaitKind::Predicate, 0);
    s->predicate = std::move(predicate);
}

// ---------------------------------------------------------------- Behaviour

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake the flag is merely stored, and FlushCreation applies it once the behaviour has
    // woken.
    if (awoken_ && IsAlive()) World::Get().SetBehaviourState(this, on && gameObject()->activeInHierarchy());
}

bool Behaviour::isBeingDestroyed() const {
    return destroying_ || !IsAlive() || (gameObject() && gameObject()->isBeingDestroyed());
}

bool Behaviour::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Release hands the coroutine frame to this method, so the refusal below has to destroy it.
    auto h = routine.Release();
    if (!h) return {};
    if (!IsAlive() || !gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + gameObject()->name +
                     "' is inactive!");
        h.destroy();
        return {};
    }
    auto& w = World::Get();
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = this;
    h.promise().state = state;
    // Listed before its first run, so that StopAllCoroutines called from the body finds it. The
    // run goes up to the first wait, and the handle returned may thus refer to a routine that has
    // already finished.
    w.routines.push_back(state);
    w.Resume(state);
    return RoutineHandle(state);
}

void Behaviour::StopCoroutine(RoutineHandle& handle) {
    handle.Stop();
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    if (auto s = handle.Lock()) World::Get().Stop(s);
}

void Behaviour::StopAllCoroutines() {
    World::Get().StopRoutinesOf(this);
}

void Behaviour::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    auto& w = World::Get();
    w.timers.push_back(TimerEntry{this, std::string(name), w.time + delay, 0, false, false, std::move(fn)});
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
    auto& w = World::Get();
    w.timers.push_back(TimerEntry{this, std::string(name), w.time + delay, period, true, false, std::move(fn)});
}

void Behaviour::CancelInvoke(std::string_view name) {
    auto& w = World::Get();
    // Entries are flagged, not erased, because a callback may cancel timers while FireTimers is
    // walking the list.
    for (auto& t : w.timers)
        if (t.owner == this && !t.dead && t.name == name) t.dead = w.timersDirty = true;
}

void Behaviour::CancelInvoke() {
    World::Get().CancelTimersOf(this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    for (auto& t : World::Get().timers)
        if (t.owner == this && !t.dead && t.name == name) return true;
    return false;
}

bool Behaviour::IsInvoking() const {
    for (auto& t : World::Get().timers)
        if (t.owner == this && !t.dead) return true;
    return false;
}

// ---------------------------------------------------------------- Component / Transform

Transform& Component::transform() const {
    return gameObject_->transform();
}

Transform* Transform::parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(owner_->children_.size());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_->children_[index]->transform_;
}

int Transform::GetSiblingIndex() const {
    const auto& list = owner_->parent_ ? owner_->parent_->children_
                                       : (owner_->scene_ ? owner_->scene_->roots : std::vector<GameObject*>{});
    auto it = std::find(list.begin(), list.end(), owner_);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<GameObject*>* list = owner_->parent_ ? &owner_->parent_->children_
                                                     : (owner_->scene_ ? &owner_->scene_->roots : nullptr);
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), owner_);
    if (it == list->end()) return;
    list->erase(it);
    // Clamped after the removal, so the index counts positions among the other siblings. Moving A
    // to 9 in A, B, C leaves B, C, clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, owner_);
}

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// Scales, rotates about z, then moves, and repeats this up through the parents. With scale 2, a 90
// degree turn and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then
// (5, 2, 0).
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 scaled{p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
    Vector3 local = Rotate(scaled, localEulerAngles.z) + localPosition;
    const Transform* par = parent();
    return par ? par->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with scale 0 has no
// inverse and gives 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* par = parent();
    Vector3 inParent = par ? par->InverseTransformPoint(world) : world;
    Vector3 v = Rotate(inParent - localPosition, -localEulerAngles.z);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale.x), div(v.y, localScale.y), div(v.z, localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* par = parent();
    // localPosition is expressed in the parent's space, so this object's own scale and rotation
    // play no part.
    return par ? par->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* par = parent();
    localPosition = par ? par->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* par = parent();
    Vector3 ps = par ? par->lossyScale() : Vector3::one();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

float Transform::rotationZ() const {
    const Transform* par = parent();
    return (par ? par->rotationZ() : 0.0f) + localEulerAngles.z;
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // DestroyNow empties children_ before an object enters the graveyard, so nothing is deleted
    // twice.
    for (GameObject* c : children_) delete c;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto& w = World::Get();
    auto* go = new GameObject(std::move(name));
    // A parent that is already destroyed is treated as none, and the object becomes a root of the
    // active scene.
    if (parent && parent->IsAlive()) {
        go->parent_ = parent;
        go->scene_ = parent->scene_;
        parent->children_.push_back(go);
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        go->scene_ = &w.ActiveScene();
        go->scene_->roots.push_back(go);
    }
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
    auto& w = World::Get();
    comp->gameObject_ = this;
    if (auto* b = dynamic_cast<Behaviour*>(comp.get())) {
        b->slot_ = w.behaviours.size();
        w.behaviours.push_back(b);
        // Awake waits for the next FlushCreation, which leaves the code that attached the
        // component time to set its fields.
        w.pendingAwake.push_back(b);
    }
    components_.push_back(std::move(comp));
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || !IsAlive()) return;
    activeSelf_ = on;
    World::Get().RefreshActive(this, parent_ ? parent_->activeInHierarchy_ : true);
}


void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this || !IsAlive()) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (scene_) {
        auto& roots = scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    parent_ = parent;
    // An object moved to the top level stays in the scene it was in. Its localPosition is left
    // unchanged by the move, so its world position may shift.
    Scene* target = parent ? parent->scene_ : (scene_ ? scene_ : &World::Get().ActiveScene());
    if (parent) parent->children_.push_back(this);
    else target->roots.push_back(this);
    World::Get().MoveToScene(this, target);
    // Last, because it can run Awake, OnEnable and OnDisable, which should see the finished
    // hierarchy.
    World::Get().RefreshActive(this, parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // Takes the first living child that matches and does not go back: for "A/B" with two
        // children named A, a B under the second is not found. An empty path gives null.
        for (GameObject* c : cur->children_)
            if (c->IsAlive() && c->name == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

// ---------------------------------------------------------------- free functions

void Destroy(GameObject* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    auto& w = World::Get();
    if (delay > 0) {
        // A delayed entry can outlast its object by many frames, hence the token. The plain queue
        // below needs none, as EndFrame empties it before freeing the graveyard.
        w.delayed.push_back({obj, obj->AliveToken(), true, w.time + delay});
        return;
    }
    w.destroyQueue.push_back(obj);
}

void Destroy(Component* comp, float delay) {
    if (!comp || !comp->IsAlive()) return;
    auto& w = World::Get();
    if (delay > 0) {
        w.delayed.push_back({comp, comp->AliveToken(), false, w.time + delay});
        return;
    }
    w.componentDestroyQueue.push_back(comp);
}

void DestroyImmediate(GameObject* obj) {
    if (obj && obj->IsAlive()) World::Get().DestroyNow(obj);
}

void DestroyImmediate(Component* comp) {
    if (!comp || !comp->IsAlive()) return;
    auto& w = World::Get();
    GameObject* owner = comp->gameObject();
    w.DestroyComponentNow(comp);
    // The callbacks have run, but the component's memory is released in EndFrame, when its owner's
    // list is swept.
    w.withDeadComponents.push_back(owner);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (obj->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    auto& w = World::Get();
    Scene* from = obj->scene();
    if (from == w.kept.get()) return;
    if (from) std::erase(from->roots, obj);
    w.kept->roots.push_back(obj);
    w.MoveToScene(obj, w.kept.get());
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) return nullptr;
    GameObject* go = prefab(parent);
    if (go && parent && go->Parent() != parent) go->SetParent(parent);
    // Overrides a root position set by the builder, so callers place the object after this
    // returns.
    if (go) go->transform().localPosition = Vector3::zero();
    return go;
}

const std::vector<Behaviour*>& detail::AllBehaviours() {
    return World::Get().behaviours;
}

namespace {
GameObject* FindIn(GameObject* go, std::string_view name) {
    // An inactive object hides its whole subtree from the search.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name == name) return go;
    for (GameObject* c : go->Children())
        if (GameObject* f = FindIn(c, name)) return f;
    return nullptr;
}
}  // namespace

GameObject* FindGameObject(std::string_view name) {
    auto& w = World::Get();
    // The active scene is searched before the kept one, so it wins when both hold the name.
    for (Scene* scene : {w.active.get(), w.kept.get()}) {
        if (!scene) continue;
        for (GameObject* go : scene->roots)
            if (GameObject* f = FindIn(go, name)) return f;
    }
    return nullptr;
}

}  // namespace engine
