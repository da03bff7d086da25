// The skeletal runtime: reading skeleton files, the track table, events and bone positions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/FrameBuilder.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace skeletal_test {
namespace {
using namespace engine;
using namespace engine::skeletal;

// root -> arm (rotated 90, scaled 2) -> hand (1 along the arm); "talk" fires "beep" at 0.5.
const char* kSkeleton = R"({
  "bones": [ { "name": "hand", "parent": "arm", "x": 1 },
             { "name": "root" },
             { "name": "arm", "parent": "root", "x": 1, "y": 0, "rotation": 90, "scaleX": 2, "scaleY": 2 } ],
  "slots": [ { "name": "Cup", "bone": "hand", "attachment": "cup" }, { "name": "Smartphone", "bone": "hand" } ],
  "skins": { "default": { "Smartphone": [ "phone" ] } },
  "events": { "beep": { "int": 7 }, "tick": {} },
  "animations": {
    "idle": { "duration": 1, "events": [ { "time": 0, "name": "tick" } ] },
    "talk": { "duration": 2, "events": [ { "time": 0.5, "name": "beep", "string": "hi" } ],
              "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 2, "value": -90 } ] } } },
    "flash": { "duration": 0 }
  } })";

// Reads the skeleton text afresh on each call. A failure is recorded without stopping the test,
// and the null result is still returned. The text lists hand before arm and root, so the reader
// has to accept a child that comes before its parent.
SkeletonDataPtr Data() {
    std::string error;
    auto d = ReadSkeletonJson(kSkeleton, "test.json", error);
    EXPECT_TRUE(d) << error;
    return d;
}

// Records every callback as "kind:animation" (events as "event:name").
struct SkeletalRecorder {
    // Filled in the order the callbacks fire, which is what the tests compare.
    std::vector<std::string> lines;
    // The callbacks keep a pointer to this recorder, so it must stay at one address for as long as
    // the state goes on firing them.
    void Attach(AnimationState& s) {
        s.OnStart([this](TrackEntry& e) { lines.push_back("start:" + e.animation()->name); });
        s.OnComplete([this](TrackEntry& e) { lines.push_back("complete:" + e.animation()->name); });
        s.OnEnd([this](TrackEntry& e) { lines.push_back("end:" + e.animation()->name); });
        s.OnEvent([this](TrackEntry&, const Event& ev) { lines.push_back("event:" + ev.name()); });
    }
};

TEST(SkeletalTrackTable, SetQueueAfterDelayAndAtEndInOrder) {
    AnimationState s(Data());
    SkeletalRecorder r;
    r.Attach(s);
    s.SetAnimation(0, "talk", false);
    s.AddAnimation(0, "idle", true, 2.0f);    // 2 s after "talk" started
    s.AddAnimation(0, "flash", false, 0.0f);  // when that loop ends
    EXPECT_EQ(s.GetCurrent(0)->animation()->name, "talk");
    for (int i = 0; i < 15; ++i) s.Update(0.1f);  // 1.5 s
    EXPECT_EQ(s.GetCurrent(0)->animation()->name, "talk");
    for (int i = 0; i < 6; ++i) s.Update(0.1f);  // 2.1 s: idle started at 2.0
    ASSERT_EQ(s.GetCurrent(0)->animation()->name, "idle");
    // The time left over is carried into the next entry: at 2.1 s, idle has been running since 2.0
    // and stands at 0.1.
    EXPECT_NEAR(s.GetCurrent(0)->trackTime(), 0.1f, 1e-4);
    // This reaches 3.1 s. With no duration, flash starts and completes within the same update, and
    // as nothing is queued behind it, it stays current and the list below has no end line for it.
    for (int i = 0; i < 10; ++i) s.Update(0.1f);  // idle's first loop ends at 3.0
    EXPECT_EQ(s.GetCurrent(0)->animation()->name, "flash");
    // An entry that plays out completes before it ends, and both come before the start of the
    // next. An event at time 0, such as tick, follows its entry's start.
    const std::vector<std::string> want = {"start:talk", "event:beep",   "complete:talk", "end:talk",
                                           "start:idle", "event:tick",   "complete:idle", "end:idle",
                                           "start:flash", "complete:flash"};
    EXPECT_EQ(r.lines, want);
}

TEST(SkeletalTrackTable, EventsOnceAtTheirTimeEvenAcrossLongFrames) {
    AnimationState s(Data());
    int beeps = 0, ticks = 0;
    // A negative time marks that beep has not fired yet.
    float beepTrackTime = -1;
    s.OnEvent([&](TrackEntry& e, const Event& ev) {
        if (ev.name() == "beep") {
            ++beeps;
            beepTrackTime = e.trackTime();
            EXPECT_EQ(ev.intValue, 7);
            EXPECT_EQ(*ev.stringValue, "hi");
        } else {
            ++ticks;
        }
    });
    s.SetAnimation(0, "talk", false);
    // Stops just short of the event at 0.5, so that the next update lands on it.
    s.Update(0.49f);
    EXPECT_EQ(beeps, 0);
    s.Update(0.01f);  // exactly at 0.5
    EXPECT_EQ(beeps, 1);
    // Since talk does not loop, ten more seconds cannot bring its event round again.
    s.Update(10.0f);  // a long frame past the end: nothing more
    EXPECT_EQ(beeps, 1);
    EXPECT_GE(beepTrackTime, 0.5f);

    // A looping animation crossing three loops in one frame ticks once per loop started.
    s.SetAnimation(1, "idle", true);
    // An update of no length still fires an event that sits at time 0.
    s.Update(0.0f);
    EXPECT_EQ(ticks, 1);
    // At 3.2 s the loops that begin at 1, 2 and 3 have started, which adds three ticks to the
    // first and makes four.
    s.Update(3.2f);
    EXPECT_EQ(ticks, 4);
    // This reaches 3.7 s, still inside the fourth loop, so there is no new tick.
    s.Update(0.5f);
    EXPECT_EQ(ticks, 4);
}

TEST(SkeletalTrackTable, BadRequestsAreRefusedOrHarmless) {
    LogCapture log;
    AnimationState s(Data());
    EXPECT_EQ(s.SetAnimation(0, "nope", true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no animation 'nope'"));
    // A negative track and one past a million are both refused with null.
    EXPECT_EQ(s.SetAnimation(-1, "idle", true), nullptr);
    EXPECT_EQ(s.AddAnimation(1 << 20, "idle", true, 0), nullptr);
    s.ClearTrack(500);  // past the end: nothing to do
    EXPECT_EQ(s.GetCurrent(500), nullptr);

    // A queue of zero-length entries, looping or not, runs out without hanging.
    for (int i = 0; i < 1000; ++i) s.AddAnimation(2, "flash", i % 2 == 0, 0);
    // Every queued entry is due at once, and half of them loop with no length, so the passing of
    // time alone would never carry the track beyond them. What matters is that both updates
    // return.
    s.Update(1.0f / 60);
    s.Update(1.0f / 60);
    // Every entry is flash, so this shows that the track still has a current entry, not which of
    // the thousand it is.
    EXPECT_EQ(s.GetCurrent(2)->animation()->name, "flash");

    // Callbacks that restart their own animation forever are cut off.
    AnimationState loopy(Data());
    // The start callback runs inside SetAnimation, so each restart triggers the next one. The
    // error is expected before the outer call returns, without an update.
    loopy.OnStart([&](TrackEntry&) { loopy.SetAnimation(0, "idle", true); });
    loopy.SetAnimation(0, "idle", true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "keep re-triggering"));
}

TEST(SkeletalTrackTable, ClearEndsTheEntryAndDropsItsQueue) {
    AnimationState s(Data());
    SkeletalRecorder r;
    r.Attach(s);
    s.SetAnimation(0, "talk", true);
    s.AddAnimation(0, "idle", true, 0);
    // Clearing fires end but not complete, and it drops the queued idle. The five seconds that
    // follow therefore fire nothing, not even the beep that a looping talk would have reached.
    s.ClearTrack(0);
    s.Update(5);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"start:talk", "end:talk"}));
    EXPECT_EQ(s.GetCurrent(0), nullptr);
}

TEST(SkeletalPose, BoneWorldPositionsThroughAChainOfParents) {
    nc::test::World world;
    auto* go = GameObject::Create("mirel");
    // Moves the object away from the origin so that positions within the skeleton and positions in
    // the world cannot be mistaken for each other.
    go->transform().localPosition = Vector3(10, 0, 0);
    auto* anim = go->AddComponent<SkeletonAnimation>();
    anim->skeletonDataAsset = Data();
    anim->Initialize(true);
    // arm at (1, 0) turned 90 and scaled 2: the hand, 1 along the arm, is 2 above it.
    Bone* hand = anim->FindBone("hand");
    ASSERT_TRUE(hand);
    EXPECT_NEAR(hand->worldX, 1, 1e-5);
    EXPECT_NEAR(hand->worldY, 2, 1e-5);
    EXPECT_NEAR(hand->WorldRotation(), 90, 1e-3);
    // The hand sets no scale of its own; the 2 comes from the arm.
    EXPECT_NEAR(hand->WorldScaleX(), 2, 1e-5);
    // The bone's worldX is measured within the skeleton, and this call adds the object's place: 10
    // + 1 = 11.
    Vector3 p = anim->GetBoneWorldPosition("hand");
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);

    // "talk" turns the arm back by 90 over 2 s: after 2 s the hand lies 2 right of the arm.
    anim->state()->SetAnimation(0, "talk", false);
    // Runs slightly past the last key at 2 s. Since talk does not loop, the arm holds that key:
    // its value of -90 is added to the setup rotation of 90 and gives 0, so the hand lies at 1 + 2
    // = 3.
    world.RunFor(2.05);
    EXPECT_NEAR(hand->worldX, 3, 1e-4);
    EXPECT_NEAR(hand->worldY, 0, 1e-4);

    // A follower sits on its bone and moves when re-pointed.
    auto* fx = GameObject::Create("steam", go);
    auto* follow = fx->AddComponent<BoneFollower>();
    follow->skeletonRenderer = anim;
    // The follower moves within SetBone itself, because its position is read before any further
    // step: 10 + 3 = 13 for the hand, then 10 + 1 = 11 for the arm.
    EXPECT_TRUE(follow->SetBone("hand"));
    EXPECT_NEAR(fx->transform().position().x, 13, 1e-4);
    EXPECT_TRUE(follow->SetBone("arm"));
    EXPECT_NEAR(fx->transform().position().x, 11, 1e-4);
    EXPECT_FALSE(follow->SetBone("tail"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "no bone 'tail'"));

    // Setup pose, slots and attachments.
    Skeleton& sk = *anim->skeleton();
    // Cup names an attachment in its slot and starts with it. Smartphone names none, so it starts
    // empty although the skin offers it a phone.
    EXPECT_TRUE(sk.FindSlot("Cup")->HasAttachment());
    EXPECT_FALSE(sk.FindSlot("Smartphone")->HasAttachment());
    EXPECT_TRUE(sk.SetAttachment("Smartphone", "phone"));
    EXPECT_FALSE(sk.SetAttachment("Smartphone", "banana"));
    anim->state()->ClearTracks();
    // The reset empties the phone's slot and turns the arm back to 90. The bones' world values
    // then need UpdateWorldTransform, so it has to run before the hand is read, again 2 above the
    // arm.
    sk.SetToSetupPose();
    sk.UpdateWorldTransform();
    EXPECT_FALSE(sk.FindSlot("Smartphone")->HasAttachment());
    EXPECT_NEAR(hand->worldY, 2, 1e-5);
}

TEST(SkeletalPose, SkeletonsAndParticlesReachTheDrawList) {
    nc::test::World world;
    auto* cam = GameObject::Create("Main")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->gameObject()->transform().localPosition = Vector3(0, 0, -10);
    auto* anim = GameObject::Create("mirel")->AddComponent<SkeletonAnimation>();
    anim->skeletonDataAsset = Data();
    auto* ps = GameObject::Create("steam")->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 0;
    world.Step();
    // Particles are emitted after the step, so none has aged before the list is counted.
    ps->Emit(3);
    // Built without an art library, so the cup's slot comes out as a placeholder.
    render::FrameBuilder builder;
    // Builds a new list on every call, so a change made just before it is counted. An empty label
    // accepts any item, labelled or not.
    auto count = [&](bool placeholder, const std::string& label) {
        int n = 0;
        for (const auto& d : builder.Build().items)
            if (d.placeholder == placeholder && (label.empty() || (d.label && *d.label == label))) ++n;
        return n;
    };
    EXPECT_EQ(count(true, "cup"), 2);  // the box and its name
    anim->skeleton()->FindSlot("Cup")->color.a = 0;  // a hidden slot is not drawn
    EXPECT_EQ(count(true, "cup"), 0);
    anim->skeleton()->color.a = 0;  // nor a faded-out skeleton
    int withoutSkeleton = count(false, "");
    EXPECT_EQ(withoutSkeleton, 1 + 3);  // the camera's clear and the particles
}

TEST(SkeletonReader, DamagedFilesNameTheEntry) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message gives the path to the damaged entry, with list places counted from 0: rotate[1]
    // is the second key, the one whose time of 1 comes after a 2.
    const Case cases[] = {
        {"[1, 2]", "expected an object at the top"},
        {"{ \"bones\": [ { \"name\": ", "not valid JSON"},
        {"{ \"slots\": [] }", "bones: a skeleton needs at least one bone"},
        {"{ \"bones\": [ { \"x\": 1 } ] }", "bones[0].name: missing"},
        {"{ \"bones\": [ { \"name\": \"a\", \"x\": \"far\" } ] }", "bones[0].x: expected a number"},
        {"{ \"bones\": [ { \"name\": \"a\", \"parent\": \"ghost\" } ] }", "bones[0].parent: no bone named 'ghost'"},
        {"{ \"bones\": [ { \"name\": \"a\", \"parent\": \"b\" }, { \"name\": \"b\", \"parent\": \"a\" } ] }",
         "is its own ancestor"},
        {"{ \"bones\": [ { \"name\": \"a\" } ], \"slots\": [ { \"name\": \"s\", \"bone\": \"z\" } ] }",
         "slots[0].bone: no bone named 'z'"},
        {"{ \"bones\": [ { \"name\": \"a\" } ], \"animations\": { \"x\": { \"events\": [ { \"time\": 1, \"name\": \"boom\" } ] } } }",
         "animations.x.events[0].name: no event named 'boom'"},
        {"{ \"bones\": [ { \"name\": \"a\" } ], \"animations\": { \"x\": { \"duration\": -1 } } }",
         "animations.x.duration: negative"},
        {"{ \"bones\": [ { \"name\": \"a\" } ], \"animations\": { \"x\": { \"bones\": { \"a\": { \"rotate\": "
         "[ { \"time\": 2 }, { \"time\": 1 } ] } } } } }",
         "animations.x.bones.a.rotate[1].time: keys out of order"},
    };
    // A damaged file yields null, never a partly filled skeleton, and its error names the file as
    // it was passed in.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ReadSkeletonJson(c.text, "bad.json", error), nullptr) << c.text;
        EXPECT_NE(error.find("bad.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // One byte over the limit and nothing but spaces. This is no valid JSON either, so the
    // expected message shows that the size is checked before the text is parsed.
    std::string huge(SkeletonLibrary::kMaxFileBytes + 1, ' ');
    std::string error;
    EXPECT_EQ(ReadSkeletonJson(huge, "huge.json", error), nullptr);
    EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST(SkeletonReader, AMissingFileGivesOneErrorAndTheFallbackPose) {
    nc::test::World world;
    // The library's cache is shared between tests. It is emptied first so that no earlier entry
    // can hide the error counted below, and again at the end so that the fallback does not stay
    // behind for later tests.
    SkeletonLibrary::Clear();
    auto d = SkeletonLibrary::Get("Spine/nobody/nobody_skeleton");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->fallback);
    EXPECT_EQ(d->bones.size(), 1u);
    // The fallback has no animations, and asking for the length of an unknown one gives 0.
    EXPECT_EQ(d->AnimationDuration("idle"), 0);
    // The bare name finds what the full path loaded, so both lead to the same cached entry.
    EXPECT_EQ(SkeletonLibrary::Get("nobody_skeleton"), d);  // cached: reported once
    EXPECT_EQ(world.log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(world.log.Contains("nobody_skeleton.json"));
    SkeletonLibrary::Clear();
}

}  // namespace

}  // namespace skeletal_test
