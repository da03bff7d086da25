/*
 * Plays animations, timed events and item requests on a character put on the test stage, and
 * checks what its QL_CharacterSpineData shows, spawns and remembers. The fixture adds an audio
 * manager and a character prefab to the shared stage, and ShowWith runs a Show request that gives
 * the character its object. From there a test either calls RunAnimation on that object or lets
 * game time pass so that the skeleton's events fire. Results are read from tracks, slot alphas,
 * spawned effects and audio sources, so the time stepped before a check matters.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/narrative/Flowchart.h"
#include "engine/skeletal/Animator.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/registry/QL_SettingsAccess.h"
#include "game/story/stage/QL_CharacterSpineEventHandler.h"
#include "game/story/stage/QL_RunLastActiveAnimationCommand.h"
#include "tests/game/story/stage/stage_fixture.h"

using engine::narrative::DisplayType;
using Show = QL_CharacterSpineData::ShowItem;

namespace {

// An effect template: a looping animator (its time tells a replay) and a particle system.
engine::GameObject* BuildEffect(engine::GameObject* parent) {
    auto* go = engine::GameObject::Create("Effect", parent);
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorStateDef burn;
    burn.name = "Burn";
    // Ten is far longer than the runs in these tests, so the normalized time stays within its
    // first cycle and a drop can only mean a restart.
    burn.length = 10;
    controller->states.push_back(burn);
    go->AddComponent<engine::Animator>()->SetController(controller);
    go->AddComponent<engine::ParticleSystem>();
    return go;
}

// Counts only the "custom" event. The "ring" animation fires it once, at 0.4 s, so a count above 1
// means that the handler was subscribed twice.
class CountingHandler : public QL_CharacterSpineEventHandler {
public:
    int calls = 0;
    void EventHandler(const std::shared_ptr<QL_ScriptableCharacterData>&, engine::skeletal::TrackEntry&,
                      const engine::skeletal::Event& e) override {
        if (e.name() == "custom") ++calls;
    }
};

class CharacterSpineDataTest : public nc::test::StageFixture {
protected:
    void SetUp() override {
        // The base runs first because it creates the stage that receives the prefab below.
        StageFixture::SetUp();
        engine::Audio::Reset();
        QL_SettingsAccess::ResetForTests();
        auto* go = engine::GameObject::Create("AudioManager");
        audio = go->AddComponent<QL_AudioManager>();
        for (int i = 0; i < 3; ++i) audio->sfxSources.push_back(go->AddComponent<engine::AudioSource>());
        audio->ringtoneAudio = engine::AudioClips::Create("ringtone", 1);
        stage->characterSpinePrefab = [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("CharacterSpine", parent);
            auto* data = go->AddComponent<QL_CharacterSpineData>();
            data->skeletonAnimation = go->AddComponent<engine::skeletal::SkeletonAnimation>();
            // One builder serves all three effects, so each spawn carries the Animator that
            // EffectTime reads.
            data->drinkSteamParticle = data->cigaratteParticle = data->smokeParticle = &BuildEffect;
            return go;
        };
        world.Step();
    }
    void TearDown() override {
        // The registration is static and would outlive the test, so the name is removed here, also
        // after tests that never registered it.
        QL_CharacterSpineEventHandler::Unregister("Counter");
        engine::Audio::Reset();
        StageFixture::TearDown();
    }
    // Cup comes before phone here, while RunAnimation takes the phone first; both have the same
    // type, so a swap still compiles. The world is not stepped, so a test must let frames pass
    // before it looks at delayed changes.
    CharacterSpine* ShowWith(const std::string& name, std::vector<PortraitSpineAnimation> list, Show cup = Show::Previous,
                             Show phone = Show::Previous) {
        CharacterSpine* c = MakeCharacter(name);
        auto o = Request(c, DisplayType::Show);
        o.animationList = std::move(list);
        o.showDrink = cup;
        o.showPhone = phone;
        stage->RunPortraitSpineCommand(o, nullptr);
        return c;
    }
    // Needs a character that has been shown, since Object gives null before that, and a slot that
    // the test skeleton defines.
    static float SlotAlpha(CharacterSpine* c, const char* slot) { return Object(c)->skeletonAnimation->FindSlot(slot)->color.a; }
    static float EffectTime(const engine::Ref<engine::GameObject>& effect) {
        return effect->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().normalizedTime;
    }
    int RingtonePlays() const {
        int n = 0;
        // Adds one for each source playing the shared clip at this moment, so it has to be read
        // before the clip ends.
        for (auto* s : audio->sfxSources) n += s->isPlaying() && s->clip == audio->ringtoneAudio;
        return n;
    }

    QL_AudioManager* audio = nullptr;
};

TEST_F(CharacterSpineDataTest, TwoEntriesOnOneTrackSetTheFirstAndQueueTheSecondAndOnlyTheFirstIsRemembered) {
    CharacterSpine* a = ShowWith("Mirel", {Anim(0, "one"), Anim(0, "two", true)});
    QL_CharacterSpineData* data = Object(a);
    auto* current = data->skeletonAnimation->state()->GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animation()->name, "one");
    ASSERT_NE(current->next(), nullptr);
    EXPECT_EQ(current->next()->animation()->name, "two");
    // The expected delay equals the length of "two", the queued animation; "one" before it lasts
    // 1.
    EXPECT_EQ(current->next()->delay, 2);
    // Both entries use track 0, yet the track is listed once.
    EXPECT_EQ(data->trackID, std::vector<int>{0});
    EXPECT_EQ(data->lastActiveAnimation, "one");
    EXPECT_EQ(data->lastActiveID, 0);

    // A phone reaction's animations are not remembered; the last-animation command restores
    // the pose and turns the recording back on.
    QL_Static::saveLastAnimation = false;
    data->RunAnimation({Anim(2, "two", true)}, Show::Previous, Show::Previous);
    EXPECT_EQ(data->lastActiveAnimation, "one");
    // With track 0 emptied, the "one" found at the end can only have been started by the command.
    data->skeletonAnimation->state()->ClearTrack(0);
    // The command is given no character of its own; it works on the one held in this static.
    QL_Static::characterSpineSP = a;
    auto* fc = engine::GameObject::Create("Flowchart")->AddComponent<engine::narrative::Flowchart>();
    fc->AddBlock("Reaction")->AddCommand(std::make_unique<QL_RunLastActiveAnimationCommand>());
    bool finished = false;
    ASSERT_TRUE(fc->ExecuteBlock("Reaction", 0, [&] { finished = true; }));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(QL_Static::saveLastAnimation);
    ASSERT_NE(data->skeletonAnimation->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(data->skeletonAnimation->state()->GetCurrent(0)->animation()->name, "one");
}

TEST_F(CharacterSpineDataTest, CupAndPhoneFollowTheRequestAndTheSteamFollowsTheCup) {
    CharacterSpine* a = ShowWith("Mirel", {Anim(0, "one")});
    world.Step(2);
    EXPECT_EQ(SlotAlpha(a, "Smartphone"), 1);  // Previous after construction: phone shown
    EXPECT_EQ(SlotAlpha(a, "Cup"), 0);         // and cup hidden
    // No steam object exists until the cup is first shown. From then on it stays and is only
    // switched on and off, which the loop below relies on.
    EXPECT_FALSE(Object(a)->drinkSteamParticleSpawn);

    QL_CharacterSpineData* data = Object(a);
    struct Step {
        Show cup, phone;
        float cupAlpha, phoneAlpha;
        bool steam;
    };
    // The rows run in order on one character, so Previous means whatever the row before left: the
    // second keeps cup 1 and phone 0 from the first, and the fourth keeps the phone that the third
    // brought back.
    for (const Step& s : {Step{Show::Show, Show::Hide, 1, 0, true}, Step{Show::Previous, Show::Previous, 1, 0, true},
                          Step{Show::Hide, Show::Show, 0, 1, false}, Step{Show::Show, Show::Previous, 1, 1, true}}) {
        // The empty list leaves only the items to change.
        data->RunAnimation({}, s.phone, s.cup);
        world.Step(2);  // the cup's short wait
        EXPECT_EQ(SlotAlpha(a, "Cup"), s.cupAlpha);
        EXPECT_EQ(SlotAlpha(a, "Smartphone"), s.phoneAlpha);
        ASSERT_TRUE(data->drinkSteamParticleSpawn);
        EXPECT_EQ(data->drinkSteamParticleSpawn->activeSelf(), s.steam);
    }
}

TEST_F(CharacterSpineDataTest, EventsMoveTheCigaretteWithoutReplayAndAHideKeepsOnlyTheSmoke) {
    CharacterSpine* a = ShowWith("Mirel", {Anim(0, "smoke", true)}, Show::Show);
    QL_CharacterSpineData* data = Object(a);
    // The events of "smoke" come at 0.1 s (cigarPos1), 0.5 s (smokePos1) and 1.0 s (cigarPos2).
    // The three runs stop at 0.2, 0.7 and 1.1 s, each shortly after one of them.
    world.RunFor(0.2);
    ASSERT_TRUE(data->cigaratteParticleSpawn);
    auto* follower = data->cigaratteParticleSpawn->GetComponent<engine::skeletal::BoneFollower>();
    EXPECT_EQ(follower->boneName, "cigarPos1");
    world.RunFor(0.5);
    ASSERT_TRUE(data->smokeParticleSpawn);
    // The effect has run for about 0.6 s here, or 0.06 of its 10 s cycle. At the next reading it
    // should be near 0.10; a replay at the move would leave it near 0.01, below this value.
    float before = EffectTime(data->cigaratteParticleSpawn);
    world.RunFor(0.4);  // past cigarPos2 at 1 s
    EXPECT_EQ(follower->boneName, "cigarPos2");
    EXPECT_GT(EffectTime(data->cigaratteParticleSpawn), before);  // moved, not replayed
    ASSERT_TRUE(data->drinkSteamParticleSpawn);

    stage->RunPortraitSpineCommand(Request(a, DisplayType::Hide), nullptr);
    // Longer than the hide's 0.1 s fade, so the effects are checked after it has ended.
    world.RunFor(0.2);
    EXPECT_FALSE(data->drinkSteamParticleSpawn->activeSelf());
    EXPECT_FALSE(data->cigaratteParticleSpawn->activeSelf());
    EXPECT_TRUE(data->smokeParticleSpawn->activeSelf());
}

TEST_F(CharacterSpineDataTest, ARingtoneWithoutItsOwnClipPlaysTheSharedOneAndHandlersAreNeverDoubled) {
    auto counter = std::make_shared<CountingHandler>();
    QL_CharacterSpineEventHandler::Register("Counter", counter);
    CharacterSpine* a = MakeCharacter("Mirel");
    // Has to equal the name registered above, and is set before the show so that the new object
    // can find the handler.
    a->characterDataAsset->characterSpineEventHandler = "Counter";
    auto o = Request(a, DisplayType::Show);
    o.animationList = {Anim(0, "ring")};
    stage->RunPortraitSpineCommand(o, nullptr);
    Object(a)->InitHandleEvent(a->characterDataAsset);  // a second subscription replaces the first
    // Past both events of "ring", at 0.2 and 0.4 s, but short of its end at 1 s.
    world.RunFor(0.5);
    EXPECT_EQ(RingtonePlays(), 1);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(CharacterSpineDataTest, TheWerewolfShakesTheMainCameraWithoutAPanelAndCopesWithNoClips) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    world.Step();
    QL_CharacterSpineWerewolfEventHandler wolf;
    auto record = std::make_shared<QL_ScriptableCharacterData>();
    // The test skeleton defines neither event, so they are built by hand. The event keeps only a
    // pointer to its data, so these must outlive it.
    engine::skeletal::EventData shake, angry;
    shake.name = "ScreenShake";
    angry.name = "audioAngry";
    engine::skeletal::TrackEntry* entry = nullptr;
    CharacterSpine* a = ShowWith("Brannoc", {Anim(0, "one")});
    entry = Object(a)->skeletonAnimation->state()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    engine::skeletal::Event e;
    e.data = &angry;
    wolf.EventHandler(record, *entry, e);  // no angry clips: nothing to play, nothing breaks
    e.data = &shake;
    wolf.EventHandler(record, *entry, e);
    world.Step(3);
    EXPECT_NE(cam->transform().position(), engine::Vector3());
    // The shake has to end by putting the camera back exactly where it began, not merely close to
    // it.
    world.RunFor(0.5);
    EXPECT_EQ(cam->transform().position(), engine::Vector3());
}

}  // namespace
