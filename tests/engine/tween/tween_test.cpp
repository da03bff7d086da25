/*
 * Runs tweens inside a simulated World and checks the values they leave behind. A tween reads its
 * start through a getter and writes through a setter, and the DO shortcuts do the same for
 * transforms, UI, audio, cameras and materials. Stepping the World is what advances tweens, on
 * game time unless SetUpdate(true) puts them on real time. TweenManager holds the active tweens
 * and finds them by target or id, so they can be killed or completed from outside. Coroutines can
 * wait on a tween and are resumed whether it completes or is killed.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UI.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace tween_test {
using namespace engine;
using namespace engine::tween;

namespace {

TEST(Tween, FloatReachesEndOnGameTimeWithDefaultEase) {
    nc::test::World world;
    float v = 0;
    // One second takes 60 default steps, so 30 steps are half way. OutQuad at 0.5 gives 1 - 0.5 *
    // 0.5 = 0.75, so v should be near 7.5 where a linear tween would be at 5.
    auto h = To<float>([&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 1.0f);
    world.Step(30);  // half way
    EXPECT_NEAR(v, 10 * Evaluate(kDefaultEase, 0.5f), 1e-3);
    EXPECT_GT(v, 5.0f);  // OutQuad runs ahead of linear
    world.Step(30);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsActive());
}

TEST(Tween, PausedGameLeavesGameTimeTweensButNotRealTimeOnes) {
    nc::test::World world;
    float game = 0, real = 0;
    To<float>([&] { return game; }, [&](const float& x) { game = x; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    To<float>([&] { return real; }, [&](const float& x) { real = x; }, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    // A time scale of 0 stops game time. The second tween was put on real time with
    // SetUpdate(true), so it finishes its half second within the one second run below.
    Time::SetTimeScale(0);
    world.RunFor(1);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 1);
}

TEST(Tween, ZeroLengthCompletesOnFirstUpdateAndReleasesWaiter) {
    nc::test::World world;
    struct Waiter : Behaviour {
        float v = 0;
        bool done = false;
        Routine Run() {
            co_await To<float>([this] { return v; }, [this](const float& x) { v = x; }, 1.0f, 0).WaitForCompletion();
            done = true;
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Engine::FlushCreation();
    w->StartCoroutine(w->Run());
    world.Step(1);
    // The value is at its end after a single step. The waiting routine is given one more step to
    // resume before done is checked.
    EXPECT_FLOAT_EQ(w->v, 1);
    world.Step(1);
    EXPECT_TRUE(w->done);
}

TEST(Tween, KilledTweenReleasesWaitingRoutineWithoutCompletion) {
    nc::test::World world;
    struct Waiter : Behaviour {
        TweenHandle h;
        float v = 0;
        bool done = false, completed = false;
        Routine Run() {
            // Setting the component as the target is what lets KillTarget find this tween later.
            // The handle is kept in the component so that the routine can wait on it.
            h = To<float>([this] { return v; }, [this](const float& x) { v = x; }, 1.0f, 10.0f)
                    .SetTarget(this)
                    .OnComplete([this] { completed = true; });
            co_await h.WaitForCompletion();
            done = true;
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Engine::FlushCreation();
    w->StartCoroutine(w->Run());
    world.Step(5);
    // KillTarget returns how many tweens it stopped. Five frames into a ten second tween the value
    // is still below 1, and a plain kill leaves it there and skips OnComplete, but the routine
    // must still wake on the next step or it would wait for good.
    EXPECT_EQ(TweenManager::KillTarget(w), 1);
    world.Step(1);
    EXPECT_TRUE(w->done);
    EXPECT_FALSE(w->completed);
    EXPECT_LT(w->v, 1);
}

TEST(Tween, KillWithCompleteJumpsToEndAndCallsBack) {
    nc::test::World world;
    float v = 0;
    int completes = 0, kills = 0;
    // The value of tag is not used; its address serves as the target that identifies the tween.
    int tag = 0;
    To<float>([&] { return v; }, [&](const float& x) { v = x; }, 4.0f, 2.0f)
        .SetTarget(&tag)
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; });
    world.Step(2);
    // Passing true finishes the tween before it is removed, so the value jumps to 4 and both
    // OnComplete and OnKill run, once each.
    TweenManager::KillTarget(&tag, true);
    EXPECT_FLOAT_EQ(v, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(TweenManager::IsTweening(&tag));
}

TEST(Tween, LoopsTable) {
    struct Case {
        LoopType type;
        int loops;
        float seconds;
        float expected;
    };
    // Linear 0 -> 1 over 1 s.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.5f, 0.5f}, {LoopType::Restart, 3, 3.5f, 1.0f},
        {LoopType::Yoyo, 2, 1.25f, 0.75f},   {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Incremental, 3, 2.5f, 2.5f}, {LoopType::Incremental, -1, 10.5f, 10.5f},
        {LoopType::Yoyo, -1, 7.5f, 0.5f},
    };
    // Traced from the table: Restart at 1.5 s is half way through its second pass, so 0.5. Yoyo at
    // 1.25 s is a quarter of the way back, so 0.75, and after two passes it rests at 0.
    // Incremental adds 1 per pass, so 10.5 s gives 10.5. An endless Yoyo at 7.5 s is half way
    // through its eighth pass, so 0.5.
    for (const Case& c : cases) {
        // The times in the table are multiples of this 0.25, so they fall on whole steps.
        nc::test::World world(0.25f);
        float v = 0;
        auto h = To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type);
        world.RunFor(c.seconds);
        EXPECT_NEAR(v, c.expected, 1e-4) << int(c.type) << " loops " << c.loops << " at " << c.seconds;
        // A pass lasts one second, so the loop count is also the total length in seconds. A
        // negative count never ends.
        EXPECT_EQ(h.IsActive(), c.loops < 0 || c.seconds < c.loops) << int(c.type);
    }
}

TEST(Tween, DelayAndFromAndRelative) {
    nc::test::World world(0.1f);
    auto* go = GameObject::Create("g");
    go->transform().localScale = {2, 2, 2};
    // From() swaps the ends: the given 0 becomes the start and the current scale of 2 becomes the
    // end.
    DOScale(go->transform(), 0.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 0);  // from-tweens show their start at once
    world.RunFor(1);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 2);

    // The delay comes on top of the duration, so x stays at 0 for the first half second and
    // arrives 1.5 s after the call.
    DOLocalMoveX(go->transform(), 5, 1).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(go->transform().localPosition.x, 0);
    world.RunFor(1);
    EXPECT_FLOAT_EQ(go->transform().localPosition.x, 5);
}

TEST(Tween, RotationModesAndEndlessSpin) {
    nc::test::World world(0.25f);
    auto* go = GameObject::Create("r");
    go->transform().localEulerAngles.z = 350;
    // From 350 to 10 the short way is +20 degrees, so the angle passes 360 half way and ends at
    // 370. It is not wrapped back to 10.
    DORotate(go->transform(), {0, 0, 10}, 1).SetEase(Ease::Linear);  // shortest: through 360
    world.RunFor(0.5);
    EXPECT_NEAR(go->transform().localEulerAngles.z, 360, 1e-3);
    world.RunFor(0.5);
    EXPECT_NEAR(go->transform().localEulerAngles.z, 370, 1e-3);

    go->transform().localEulerAngles.z = 0;
    // FastBeyond360 takes the angle literally, so 720 means two full turns where the shortest way
    // would not move at all.
    DORotate(go->transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    world.RunFor(1);
    EXPECT_NEAR(go->transform().localEulerAngles.z, 720, 1e-3);

    go->transform().localEulerAngles.z = 0;
    DOLocalRotate(go->transform(), {0, 0, -360}, 1, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // Each pass adds -360 and the next one continues from there, so 2.5 passes give -900.
    world.RunFor(2.5);
    EXPECT_NEAR(go->transform().localEulerAngles.z, -900, 1e-2);
    // No SetTarget call was made: the shortcut registers the transform itself as the target.
    EXPECT_TRUE(TweenManager::IsTweening(&go->transform()));
}

TEST(Tween, DestroyedTargetStopsQuietly) {
    nc::test::World world;
    auto* go = GameObject::Create("img");
    auto* img = go->AddComponent<ui::Image>();
    int calls = 0;
    DOFade(img, 0, 1).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    Destroy(go);  // removed at the end of this frame; the tween still runs in it
    world.Step(1);
    // The frame of the destruction may still call back, so counting starts after it. The 120 steps
    // cover two seconds, well past the one second fade, and neither callback may run in them.
    calls = 0;
    world.Step(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST(Tween, TextTypingKeepsRichTagsWhole) {
    nc::test::World world(0.1f);
    auto* t = GameObject::Create("t")->AddComponent<ui::Text>();
    t->text = "";
    // Tags do not count as characters, which leaves four visible ones. Half time shows two of
    // them, so typing runs at an even pace and not with the default ease, which would already show
    // three.
    DOText(t, "a<b>bc</b>d", 1.0f);
    world.RunFor(0.5);
    EXPECT_EQ(t->text, "a<b>b");
    world.RunFor(0.5);
    EXPECT_EQ(t->text, "a<b>bc</b>d");

    t->text = "LOADING";
    // The new text has 12 characters, so six are typed at half time. The old G still stands behind
    // "LOADIN", which is why the text looks unchanged.
    DOText(t, "LOADING.....", 1.2f);
    world.RunFor(0.6);
    EXPECT_EQ(t->text, "LOADING");  // the first half retypes what is already there
    world.RunFor(0.6);
    EXPECT_EQ(t->text, "LOADING.....");
}

TEST(Tween, ShortcutsReachTheirEnds) {
    nc::test::World world;
    auto* canvasGo = GameObject::Create("c");
    canvasGo->AddComponent<ui::Canvas>();
    auto* go = ui::CreateUIObject("panel", canvasGo, {100, 50});
    auto* rt = go->GetComponent<ui::RectTransform>();
    auto* group = go->AddComponent<ui::CanvasGroup>();
    auto* img = go->AddComponent<ui::Image>();
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    DOAnchorPosY(rt, 40, 0.5f);
    DOSizeDelta(rt, {300, 20}, 0.5f);
    DOFade(group, 0, 0.5f);
    DOFillAmount(img, 0.25f, 0.5f);
    DOColor(img, Color{1, 0, 0, 1}, 0.5f);
    DOOrthoSize(cam, 8, 0.5f);
    DOLocalJump(cam->transform(), {4, 0, 0}, 2, 2, 0.5f);
    world.RunFor(0.25);
    EXPECT_GT(cam->transform().localPosition.y, 0);  // in the air half way
    // This brings the total to 0.75 s, past the 0.5 s duration, so the exact comparisons below
    // also show that nothing overshoots or drifts after the end.
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 40);
    EXPECT_EQ(rt->sizeDelta, (Vector2{300, 20}));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);
    EXPECT_EQ(img->color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
    EXPECT_EQ(cam->transform().localPosition, (Vector3{4, 0, 0}));
}

TEST(Tween, ShakeReturnsToOriginAndIsSeeded) {
    nc::test::World world;
    // A fixed seed makes the shake repeatable, so the check that the position has moved after 10
    // steps does not depend on chance.
    Random::InitState(7);
    auto* go = GameObject::Create("s");
    go->transform().localPosition = {1, 2, 0};
    DOShakePosition(go->transform(), 0.5f, 1.0f);
    world.Step(10);
    Vector3 mid = go->transform().localPosition;
    EXPECT_NE(mid, (Vector3{1, 2, 0}));
    world.RunFor(1);
    EXPECT_EQ(go->transform().localPosition, (Vector3{1, 2, 0}));
}

TEST(Tween, KillByIdAndCompleteAll) {
    nc::test::World world;
    float a = 0, b = 0;
    To<float>([&] { return a; }, [&](const float& x) { a = x; }, 1.0f, 1).SetId("fade");
    To<float>([&] { return b; }, [&](const float& x) { b = x; }, 1.0f, 1);
    // A kill by id leaves the value where it is, so a stays 0. That leaves one tween for
    // CompleteAll to count and bring to its end.
    EXPECT_EQ(TweenManager::Kill("fade"), 1);
    EXPECT_EQ(TweenManager::CompleteAll(), 1);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST(Tween, FreshWorldDropsOldTweens) {
    // This is declared outside both worlds because the old tween's setter refers to it. If that
    // tween survived into the second world, its write would show up here as a changed value.
    float v = 0;
    {
        nc::test::World world;
        To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 10);
        world.Step(1);
    }
    nc::test::World world;
    float w = 0;
    To<float>([&] { return w; }, [&](const float& x) { w = x; }, 1.0f, 10);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    float before = v;
    world.Step(5);
    EXPECT_FLOAT_EQ(v, before);
}

}  // namespace

namespace {

// It has no base class, so DOFloat can ask no more of a material than these two functions. Reading
// a name that was never set adds it with the value 0.
struct FakeMaterial {
    std::map<std::string, float> floats;
    float GetFloat(const std::string& n) { return floats[n]; }
    void SetFloat(const std::string& n, float v) { floats[n] = v; }
};

TEST(Tween, AudioVolumeMaterialFloatAndSpriteRenderer) {
    nc::test::World world;
    auto* go = GameObject::Create("thing");
    auto* source = go->AddComponent<AudioSource>();
    auto* sprite = go->AddComponent<SpriteRenderer>();
    Engine::FlushCreation();
    source->SetVolume(1);
    FakeMaterial mat;
    mat.floats["_Intensity"] = 2;
    bool faded = false;
    DOFade(source, 0, 0.5f).SetUpdate(true).OnComplete([&] { faded = true; });
    DOFloat(&mat, 0.0f, "_Intensity", 0.5f);
    DOFade(sprite, 0.25f, 0.5f);
    Time::SetTimeScale(0);
    // Runs past the 0.5 s fades while paused, so the audio fade, which is on real time, completes
    // and the material tween has not moved. The second run, with the scale back at 1, finishes the
    // other two.
    world.RunFor(0.6);
    EXPECT_TRUE(faded);  // real time runs while paused
    EXPECT_FLOAT_EQ(source->volume(), 0);
    EXPECT_FLOAT_EQ(mat.floats["_Intensity"], 2);  // game time does not
    Time::SetTimeScale(1);
    world.RunFor(0.6);
    EXPECT_FLOAT_EQ(mat.floats["_Intensity"], 0);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
}

}  // namespace

}  // namespace tween_test
