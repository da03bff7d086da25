#pragma once
// Internal state of the engine: every object, routine, timer and clock of the run.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct TimerEntry {
    Behaviour* owner = nullptr;
    std::string name;
    double next = 0;
    float period = 0;
    bool repeating = false;
    bool dead = false;
    std::function<void()> fn;
};

struct HookEntry {
    Engine::HookId id;
    FramePhase phase;
    std::function<void()> fn;
};

struct DelayedDestroy {
    Object* obj;
    std::weak_ptr<char> token;
    bool isGameObject;
    double at;
};

struct World {
    static World& Get();
    // Objects destroyed since the last end of frame are still held: a run that ends between
    // frames (a tool, a check) frees them here.
    ~World();

    // time
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    double time = 0, unscaledTime = 0, realtime = 0, realStart = 0;
    uint64_t frame = 0;
    bool inFrame = false;
    std::function<double()> realClock;

    // scenes
    std::map<std::string, std::function<void()>> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad");
    std::string pendingLoad;
    unsigned sceneLoads = 0;  // scenes loaded so far
    bool hasPendingLoad = false;
    std::vector<std::shared_ptr<AsyncOperation>> asyncOps;
    bool loadingScene = false;

    // objects
    std::vector<Behaviour*> behaviours;  // creation order; null once removed
    std::vector<Behaviour*> pendingAwake, awakeScratch, pendingStart;
    std::vector<GameObject*> destroyQueue, graveyard;
    std::vector<Component*> componentDestroyQueue;
    std::vector<GameObject*> withDeadComponents;
    std::vector<DelayedDestroy> delayed;
    bool behavioursDirty = false;

    // routines and timers
    std::vector<std::shared_ptr<RoutineState>> routines;
    bool routinesDirty = false;
    std::vector<TimerEntry> timers;
    bool timersDirty = false;

    // hooks and GUI events
    // A deque: a hook may add hooks while it runs, and must not be moved from under itself.
    std::deque<HookEntry> hooks;
    Engine::HookId nextHook = 1;
    bool hooksDirty = false;
    std::vector<GuiEventType> guiQueue, guiScratch;
    GuiEvent currentGui;

    Scene& ActiveScene();
    void Tick(float dt);
    void FlushCreation();
    void RunHooks(FramePhase phase);
    void ResumeRoutines(bool endOfFrame);
    void FireTimers();
    void ProcessLoads();
    void DoLoad(const std::string& name);
    void EndFrame();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* comp);
    void Reset();

    // routine helpers
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Stop(const std::shared_ptr<RoutineState>& s);
    void StopRoutinesOf(Behaviour* b);
    void CancelTimersOf(Behaviour* b);

    // activity changes
    void RefreshActive(GameObject* go, bool parentActive);
    void SetBehaviourState(Behaviour* b, bool shouldRun);
    void RemoveBehaviour(Behaviour* b);
    void MoveToScene(GameObject* go, Scene* scene);
};

}  // namespace engine
