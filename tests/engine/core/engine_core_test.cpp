/*
 * Steps the engine core frame by frame through a test world and checks the order and timing of
 * behaviour callbacks, deferred destruction, coroutines, timers, scene loads, random draws,
 * transforms and frame hooks. Recording behaviours append "id.Callback" strings through a
 * file-wide pointer to the vector owned by the running fixture, so a test reads the order of
 * events from one list. Many tests step once or flush creation before they act, so that new
 * objects are already awake. The coroutine tests use a stage number instead, which tells how far a
 * routine got.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace engine_core_test {
using namespace engine;

namespace {

// Set by the fixture for the length of one test and null otherwise, in which case Trace drops the
// string.
std::vector<std::string>* gTrace = nullptr;
void Trace(const std::string& s) {
    if (gTrace) gTrace->push_back(s);
}

// The id goes in front of each entry, so several recorders can share one trace and still be told
// apart.
struct BehaviourRecorder : Behaviour {
    std::string id;
    explicit BehaviourRecorder(std::string i) : id(std::move(i)) {}
    void Awake() override { Trace(id + ".Awake"); }
    void OnEnable() override { Trace(id + ".OnEnable"); }
    void Start() override { Trace(id + ".Start"); }
    void Update() override { Trace(id + ".Update"); }
    void LateUpdate() override { Trace(id + ".LateUpdate"); }
    void OnGUI() override { Trace(id + ".OnGUI"); }
    void OnDisable() override { Trace(id + ".OnDisable"); }
    void OnDestroy() override { Trace(id + ".OnDestroy"); }
};

struct Fixture : ::testing::Test {
    nc::test::World world;
    std::vector<std::string> trace;
    void SetUp() override { gTrace = &trace; }
    // Members are destroyed in reverse order, so trace goes before world. With the pointer cleared
    // here, a callback that runs while world is being torn down cannot write to the dead vector.
    void TearDown() override { gTrace = nullptr; }
};

}  // namespace

using CoreFrame = Fixture;

TEST_F(CoreFrame, CallbacksRunInFrameOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<BehaviourRecorder>("a");
    world.Step();
    std::vector<std::string> expected{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"};
    EXPECT_EQ(trace, expected);

    trace.clear();
    Engine::QueueGuiEvent(GuiEventType::KeyDown);
    world.Step();
    // One OnGUI per queued event, then once more.
    expected = {"a.Update", "a.LateUpdate", "a.OnGUI", "a.OnGUI"};
    EXPECT_EQ(trace, expected);

    // The object is disabled by SetActive, so the later Destroy adds OnDestroy alone and no second
    // OnDisable. The steps in between show that a disabled behaviour gets no Update.
    trace.clear();
    go->SetActive(false);
    world.Step();
    Destroy(go);
    world.Step();
    expected = {"a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(trace, expected);
}

// Under an inactive parent even Awake is held back. Activating the parent runs Awake and OnEnable
// inside the SetActive call, while Start waits for the next frame.
TEST_F(CoreFrame, InactiveObjectWakesWhenActivated) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent);
    child->AddComponent<BehaviourRecorder>("c");
    world.Step(2);
    EXPECT_TRUE(trace.empty());
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    world.Step();
    EXPECT_EQ(trace[2], "c.Start");
}

TEST_F(CoreFrame, ABehaviourDestroyedBeforeItStartedIsForgotten) {
    // Awake, then switched off before its first frame: it waits for Start while inactive. Freed
    // with its object, it must not be looked at again (the sanitiser run catches the read).
    auto* go = GameObject::Create("early");
    go->AddComponent<BehaviourRecorder>("early");
    // Runs Awake without running a frame, so Start is still pending when the object is switched
    // off on the next line.
    Engine::FlushCreation();
    go->SetActive(false);
    world.Step();
    Destroy(go);
    world.Step(3);
    // A fresh behaviour shows that the list of pending starts still works after the destroyed one
    // has left it.
    GameObject::Create("later")->AddComponent<BehaviourRecorder>("later");
    world.Step();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "early.Start"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "later.Start"), 1);
}

namespace {
// Makes a child under its parent as it is switched off (a completion run in OnDisable).
struct LateChildMaker : Behaviour {
    void OnDisable() override {
        // A root object has no parent, and then nothing is made.
        if (GameObject* p = gameObject()->Parent()) GameObject::Create("late", p)->AddComponent<BehaviourRecorder>("late");
    }
};
}  // namespace

TEST_F(CoreFrame, AChildMadeWhileItsParentIsDestroyedGoesWithIt) {
    auto* root = GameObject::Create("root");
    GameObject::Create("maker", root)->AddComponent<LateChildMaker>();
    // The maker has to be awake and enabled before the destroy, or its OnDisable would not run and
    // no late child would be made.
    Engine::FlushCreation();
    Destroy(root);
    world.Step(3);  // the late child never wakes and is never read once freed
    EXPECT_EQ(FindGameObject("late"), nullptr);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.Awake"), 0);
}

namespace {
// The pointers are raw and stay in the list after the destroy, so it is meant for the single frame
// the test runs.
struct Destroyer : Behaviour {
    std::vector<GameObject*> victims;
    void Update() override {
        for (auto* v : victims) Destroy(v);
        Trace("destroyer.Update");
    }
};
}  // namespace

TEST_F(CoreFrame, DestroyDuringWalkWaitsForFrameEndAndRefsEmpty) {
    auto* killer = GameObject::Create("k")->AddComponent<Destroyer>();
    auto* victim = GameObject::Create("v");
    auto* rec = victim->AddComponent<BehaviourRecorder>("v");
    Ref<BehaviourRecorder> ref(rec);
    killer->victims.push_back(victim);
    world.Step();
    // The victim still got its Update in the frame it was destroyed in; removal came last.
    auto pos = [&](const std::string& s) { return std::find(trace.begin(), trace.end(), s) - trace.begin(); };
    // pos gives the length of the trace for a string that is absent, so a missing v.Update would
    // fail this comparison instead of passing it.
    EXPECT_LT(pos("v.Update"), pos("v.OnDestroy"));
    EXPECT_LT(pos("v.OnGUI"), pos("v.OnDestroy"));
    EXPECT_FALSE(ref);
}

TEST_F(CoreFrame, DestroyAfterDelayAndImmediate) {
    auto* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    // The delay is 0.5 s: the object is still there after 0.4 s and gone after 0.4 + 0.2 = 0.6 s.
    Destroy(a, 0.5f);
    world.RunFor(0.4);
    EXPECT_TRUE(ra);
    world.RunFor(0.2);
    EXPECT_FALSE(ra);

    auto* b = GameObject::Create("b");
    b->AddComponent<BehaviourRecorder>("b");
    world.Step();
    trace.clear();
    // No step follows, so both callbacks must have run inside the call itself.
    DestroyImmediate(b);
    EXPECT_EQ(trace, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
}

namespace {
// Each routine writes its own numbers to stage, so a test can tell where it is suspended without
// looking into the coroutine.
struct Runner : Behaviour {
    int stage = 0;
    double resumedAt = -1;
    RoutineHandle handle;
    Routine GameWait(float s) {
        stage = 1;
        co_await WaitForSeconds{s};
        stage = 2;
        resumedAt = Time::unscaledTime();
    }
    Routine RealWait(float s) {
        stage = 1;
        co_await WaitForSecondsRealtime{s};
        stage = 2;
    }
    // The inner routine sets stage to 1 and then 2, so a 3 shows that the outer one was resumed
    // after the inner one finished.
    Routine Nested() {
        stage = 1;
        co_await GameWait(0.1f);
        stage = 3;
    }
    Routine SelfStop() {
        // StartCoroutine runs the body up to its first wait before it returns. This wait lets the
        // caller store the returned handle before the body uses it.
        co_await NextFrame{};
        stage = 1;
        // Stopping from inside does not cut the body short here: it runs on to the next co_await
        // and is not resumed from there.
        StopCoroutine(handle);
        co_await NextFrame{};
        stage = 99;  // never reached
    }
    // The flag is read through the pointer when the condition is tested, so it must outlive the
    // routine.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        stage = 5;
    }
    Routine EndFrame() {
        co_await EndOfFrame{};
        stage = 7;
    }
};
}  // namespace

TEST_F(CoreFrame, RoutinesOnGameTimeStopWhenPausedRealTimeDoesNot) {
    auto* a = GameObject::Create("a")->AddComponent<Runner>();
    auto* b = GameObject::Create("b")->AddComponent<Runner>();
    world.Step();
    a->StartCoroutine(a->GameWait(0.5f));
    b->StartCoroutine(b->RealWait(0.5f));
    EXPECT_EQ(a->stage, 1);
    // With the scale at 0 game time stands still, so one real second ends the 0.5 s wait of b but
    // takes nothing off that of a.
    Time::SetTimeScale(0);
    world.RunFor(1.0);
    EXPECT_EQ(a->stage, 1);
    EXPECT_EQ(b->stage, 2);
    Time::SetTimeScale(1);
    // Slightly more than the full 0.5 s, since none of the wait passed during the pause.
    world.RunFor(0.51);
    EXPECT_EQ(a->stage, 2);
}

TEST_F(CoreFrame, ZeroWaitYieldsOneFrameAndNestedWaits) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    world.Step();
    // A wait of zero still suspends: stage is 1 right after the start and becomes 2 in the next
    // frame.
    r->StartCoroutine(r->GameWait(0));
    EXPECT_EQ(r->stage, 1);
    world.Step();
    EXPECT_EQ(r->stage, 2);

    auto* n = GameObject::Create("n")->AddComponent<Runner>();
    world.Step();
    n->StartCoroutine(n->Nested());
    // The inner wait is 0.1 s, so it is pending at 0.05 s and over at 0.15 s.
    world.RunFor(0.05);
    EXPECT_EQ(n->stage, 1);
    world.RunFor(0.1);
    EXPECT_EQ(n->stage, 3);
}

TEST_F(CoreFrame, StoppingIsSafeTwiceFromInsideAndOnDeactivate) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    world.Step();
    r->handle = r->StartCoroutine(r->SelfStop());
    // More steps than the routine needs, so one that was still alive after its stop would get to
    // 99.
    world.Step(3);
    EXPECT_EQ(r->stage, 1);
    EXPECT_FALSE(r->handle.IsRunning());
    r->StopCoroutine(r->handle);  // twice: nothing happens

    bool flag = false;
    RoutineHandle h = r->StartCoroutine(r->Until(&flag));
    EXPECT_TRUE(h.IsRunning());
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Set before the object is switched on again, so a routine that had survived the deactivation
    // would finish and set stage to 5.
    flag = true;
    r->gameObject()->SetActive(true);
    world.Step(2);
    EXPECT_NE(r->stage, 5);

    h = r->StartCoroutine(r->Until(&flag));
    world.Step();
    EXPECT_EQ(r->stage, 5);
    r->StartCoroutine(r->EndFrame());
    world.Step();
    EXPECT_EQ(r->stage, 7);
    Destroy(r->gameObject());
    world.Step();
}

namespace {
// The timer callbacks count here. The names given to InvokeRepeating and Invoke are keys for
// IsInvoking and CancelInvoke.
struct Ticker : Behaviour {
    int fired = 0;
    int once = 0;
};
}  // namespace

TEST_F(CoreFrame, TimersCatchUpAndCancel) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    world.Step();
    t->InvokeRepeating("Step", 0.0f, 0.04f, [t] { ++t->fired; });
    t->Invoke("Once", 0.1f, [t] { ++t->once; });
    world.RunFor(1.0);
    EXPECT_NEAR(t->fired, 26, 1);  // 25 a second plus the first at 0
    EXPECT_EQ(t->once, 1);
    EXPECT_TRUE(t->IsInvoking("Step"));
    EXPECT_FALSE(t->IsInvoking("Once"));

    // One long frame fires once per elapsed period.
    int before = t->fired;
    // 0.2 s holds five periods of 0.04 s.
    Engine::Tick(0.2f);
    EXPECT_EQ(t->fired - before, 5);

    // A frame of five seconds counts as a clamped frame and runs a bounded number of periods.
    before = t->fired;
    const double timeBefore = Time::time();
    // Unclamped, five seconds would be 125 periods of 0.04 s. Eight or nine are accepted, since
    // the count depends on where the clamped frame falls against the period.
    Engine::Tick(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaximumDeltaTime);
    EXPECT_NEAR(Time::time() - timeBefore, Time::kMaximumDeltaTime, 1e-6);
    EXPECT_GE(t->fired - before, 8);
    EXPECT_LE(t->fired - before, 9);
    // A timer faster than the frame fires at most the catch-up bound and then keeps its pace.
    int fast = 0;
    t->InvokeRepeating("Fast", 0.0f, 0.001f, [&fast] { ++fast; });
    Engine::Tick(5.0f);
    EXPECT_EQ(fast, Time::kMaximumTimerCatchUp);
    fast = 0;
    // Half a period long. Firings beyond the bound were dropped; had they been carried over, this
    // short frame would fire many times.
    Engine::Tick(0.0005f);
    EXPECT_LE(fast, 1);
    t->CancelInvoke("Fast");

    t->CancelInvoke("Step");
    before = t->fired;
    world.RunFor(0.5);
    EXPECT_EQ(t->fired, before);
    // Without a name the question covers the whole behaviour: "Once" has run, and "Fast" and
    // "Step" are cancelled.
    EXPECT_FALSE(t->IsInvoking());
}

TEST_F(CoreFrame, SceneLoadsHeldAsyncAndKeptObjects) {
    int built = 0;
    SceneManager::Register("One", [&] {
        ++built;
        GameObject::Create("one-root")->AddComponent<BehaviourRecorder>("one");
    });
    SceneManager::Register("Two", [&] { GameObject::Create("two-root"); });

    auto* keeper = GameObject::Create("keeper")->AddComponent<Runner>();
    DontDestroyOnLoad(keeper->gameObject());
    world.Step();
    // Started before both loads, so its end shows that they did not stop it.
    keeper->StartCoroutine(keeper->GameWait(0.5f));

    SceneManager::LoadScene("One");
    // LoadScene only asks for the load; the builder runs in the next step.
    EXPECT_EQ(built, 0);
    world.Step();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(SceneManager::IsSceneLoaded("One"));
    EXPECT_NE(FindGameObject("one-root"), nullptr);

    auto op = SceneManager::LoadSceneAsync("Two");
    // Holds the load at 0.9 for as long as it is false, with "One" still the active scene. Once it
    // is true, one step builds "Two" and destroys the objects of "One".
    op->allowSceneActivation = false;
    world.Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    op->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_EQ(FindGameObject("one-root"), nullptr);
    EXPECT_TRUE(std::find(trace.begin(), trace.end(), "one.OnDestroy") != trace.end());

    // The kept object and its routine lived through both loads.
    EXPECT_TRUE(keeper->IsAlive());
    // The seven steps since the routine started already count towards its 0.5 s, so this is enough
    // to finish it.
    world.RunFor(0.5);
    EXPECT_EQ(keeper->stage, 2);

    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "Nowhere"));
}

TEST(CoreRandom, IntegerDrawsExcludeUpperBoundAndSeedRepeats) {
    Random::InitState(7);
    std::vector<int> first;
    bool sawZero = false;
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawZero = sawZero || v == 0;
        first.push_back(v);
    }
    EXPECT_TRUE(sawZero);
    // The same seed must give the same 200 draws. The last check covers an empty range, which
    // returns its lower bound.
    Random::InitState(7);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Random::Range(0, 3), first[i]);
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST_F(CoreFrame, HierarchyFindAndTransforms) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root);
    GameObject::Create("leaf", child);
    // Find takes a path from the object's direct children, so "leaf" alone is not found two levels
    // down.
    EXPECT_EQ(root->Find("child/leaf")->name, "leaf");
    EXPECT_EQ(root->Find("leaf"), nullptr);
    root->transform().localPosition = {10, 0, 0};
    root->transform().localScale = {2, 2, 1};
    child->transform().localPosition = {1, 1, 0};
    // The parent's scale applies before its position: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
    // Setting the world position solves this backwards: (0 - 10) / 2 = -5.
    EXPECT_EQ(child->transform().position(), Vector3(12, 2, 0));
    child->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(child->transform().localPosition, Vector3(-5, 0, 0));
}

TEST_F(CoreFrame, HookRemovedWhileHooksRunDoesNotSkipTheNext) {
    int first = 0, second = 0;
    Engine::HookId self = 0;
    // The id is known only after AddHook returns, so the lambda captures the variable by reference
    // and reads it when it runs. The second hook must still run in the frame that removes the
    // first, which makes three runs in three steps.
    self = Engine::AddHook(FramePhase::Tweens, [&] {
        ++first;
        Engine::RemoveHook(self);
    });
    Engine::AddHook(FramePhase::Tweens, [&] { ++second; });
    world.Step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
}

}  // namespace engine_core_test
