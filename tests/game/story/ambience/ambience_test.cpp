/*
 * Drives the rain, mist, street and screen-fade components through a simulated world and compares
 * the numbers they leave on particle systems, sprites, timers and the fade overlay. The tests
 * share process-wide state in QL_Static, the audio layer and the random generator, so the fixture
 * resets it around each test. A typical test builds its objects, fills in their fields, steps the
 * world once so the components come alive, then calls one method and steps on to watch the effect.
 * Elapsed time is counted in frames of a sixtieth of a second, which is where the odd tolerances
 * come from.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/narrative/CameraManager.h"
#include "engine/narrative/Flowchart.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/registry/QL_SettingsAccess.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/ambience/QL_BackgroundAnimationManager.h"
#include "game/story/controller/QL_FadeCommands.h"
#include "game/story/ambience/QL_RainParticleManager.h"
#include "tests/support/World.h"

namespace {

// Each call makes a new object, so shapes with the same name and rectangle still differ by
// pointer. The raindrop tests rely on that to tell which entry of a list a drop shows.
std::shared_ptr<engine::Sprite> Shape() {
    return std::make_shared<engine::Sprite>("drop", engine::Rect{0, 0, 8, 8}, nullptr);
}

class AmbienceTest : public ::testing::Test {
protected:
    // The resets come before any component exists, so the audio manager starts on clean static
    // state. Its sources are filled in before the step that gives it its first frame. The fixed
    // seed repeats the same random picks in each run; the tests still check ranges where a pick is
    // random.
    void SetUp() override {
        QL_Static::ResetForTests();
        engine::Audio::Reset();
        QL_SettingsAccess::ResetForTests();
        engine::Random::InitState(7);
        auto* go = engine::GameObject::Create("AudioManager");
        audio = go->AddComponent<QL_AudioManager>();
        for (int i = 0; i < 2; ++i) audio->sfxSources.push_back(go->AddComponent<engine::AudioSource>());
        audio->ambientBgmSources.push_back(go->AddComponent<engine::AudioSource>());
        audio->carPassingAudio = engine::AudioClips::Create("car", 2);
        world.Step();
    }
    // The time scale is process-wide and would slow or stop the next test if left changed.
    // GoogleTest calls this before it destroys the fixture's members, so the world still exists
    // here.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        QL_Static::ResetForTests();
        engine::Audio::Reset();
    }
    // Both particle members are set before the step, so the manager finds them when it comes on.
    // The mist test depends on this: it expects the mist to be playing without having started it.
    QL_RainParticleManager* RainManager() {
        auto* go = engine::GameObject::Create("Rain");
        auto* m = go->AddComponent<QL_RainParticleManager>();
        m->bigRainMistPS = engine::GameObject::Create("Mist", go)->AddComponent<engine::ParticleSystem>();
        m->smallRainScript = engine::GameObject::Create("SmallRain", go)->AddComponent<engine::Rain2D>();
        world.Step();
        return m;
    }
    // Seconds until the block of that one command finished, watching the overlay on the way.
    double RunCommand(std::unique_ptr<engine::narrative::Command> command, std::vector<float>* alphaEachFrame) {
        auto* fc = engine::GameObject::Create("Flowchart")->AddComponent<engine::narrative::Flowchart>();
        fc->AddBlock("Main")->AddCommand(std::move(command));
        bool done = false;
        double start = engine::Time::time();
        EXPECT_TRUE(fc->ExecuteBlock("Main", 0, [&] { done = true; }));
        // 1200 frames are 20 seconds. A command that never finishes ends the loop there and gives
        // -1, which fails the caller's time check instead of hanging the run.
        for (int i = 0; i < 1200 && !done; ++i) {
            world.Step();
            if (alphaEachFrame) alphaEachFrame->push_back(engine::narrative::CameraManager::Instance()->fadeAlpha());
        }
        return done ? engine::Time::time() - start : -1;
    }

    nc::test::World world;
    QL_AudioManager* audio = nullptr;
};

// The rate is a whole-number fifth: 12 gives 2 rather than 2.4, and 25 gives 5. The particle limit
// is written even when the mist is off, as the case with 4 shows.
TEST_F(AmbienceTest, MistSetsItsRateAsAFifthAndItsCountAsTheIntensity) {
    QL_RainParticleManager* rain = RainManager();
    struct Case {
        bool active;
        int intensity;
        float rate;
    };
    for (const Case& c : {Case{true, 12, 2}, Case{false, 4, 0}, Case{true, 25, 5}}) {
        SCOPED_TRACE(c.intensity);
        rain->SetMist(c.active, c.intensity);
        EXPECT_EQ(rain->bigRainMistPS->main.maxParticles, c.intensity);
        EXPECT_EQ(rain->bigRainMistPS->emission.rateOverTime, c.rate);
        EXPECT_EQ(rain->bigRainMistPS->emission.enabled, c.active);
    }
    EXPECT_TRUE(rain->bigRainMistPS->isPlaying());  // started when the manager came on
    // At 2 particles a second, 30 seconds emit about 60, far more than 12, so the upper bound puts
    // the limit to the test.
    rain->SetMist(true, 12);
    world.RunFor(30);
    EXPECT_LE(rain->bigRainMistPS->particleCount(), 12);
    EXPECT_GT(rain->bigRainMistPS->particleCount(), 0);
}

// Day -1 asks for the current day: the quick save's day if it has one, else the furthest day
// reached. A day of 0 or more is taken as given and ignores the quick save.
TEST_F(AmbienceTest, TheWeatherOfADayAndOfTheDayOfTheQuickSave) {
    for (int d = 0; d < 5; ++d) {
        auto daily = std::make_shared<QL_ScriptableDailyData>();
        daily->weatherData = std::make_shared<QL_WeatherDataScriptableObject>();
        // The values grow with the index, so the day that was applied can be read back from them:
        // day 3 leaves an intensity of 0.3 and a limit of 15 particles.
        daily->weatherData->smallRainEmission = 0.1f * static_cast<float>(d);
        daily->weatherData->activeMist = d % 2 == 1;
        daily->weatherData->mistEmission = 5 * d;
        QL_Static::dailyDataList.push_back(daily);
    }
    QL_Static::profileData = std::make_shared<QL_ProfileData>();
    QL_Static::profileData->maxDayReached = 2;
    QL_RainParticleManager* rain = RainManager();
    struct Case {
        int day;
        int quickSaveDay;  // -2: no quick save
        int expected;
        bool notFound;
    };
    // In order: the quick save's day 3; no quick save, so the furthest day 2; a quick save whose
    // own day is -1, which also falls back to 2; day 4 asked for outright, although the quick save
    // says 1; and day 9, past the five records, which logs a message and applies day 0.
    for (const Case& c : {Case{-1, 3, 3, false}, Case{-1, -2, 2, false}, Case{-1, -1, 2, false}, Case{4, 1, 4, false},
                          Case{9, -2, 0, true}}) {
        SCOPED_TRACE(c.day);
        // The message of one case would otherwise count for the next.
        world.log.Clear();
        QL_Static::profileData->quickSaveData = nullptr;
        if (c.quickSaveDay != -2) {
            QL_Static::profileData->quickSaveData = std::make_shared<QL_SaveStateData>();
            QL_Static::profileData->quickSaveData->currentDay = c.quickSaveDay;
        }
        rain->ApplyRainData(c.day);
        EXPECT_FLOAT_EQ(rain->smallRainScript->intensity, 0.1f * static_cast<float>(c.expected));
        EXPECT_EQ(rain->bigRainMistPS->main.maxParticles, 5 * c.expected);
        EXPECT_EQ(world.log.Contains("Rain Data Notfound"), c.notFound);
    }
    // A day without a weather record keeps the weather and says so.
    QL_Static::dailyDataList[1]->weatherData = nullptr;
    // Day 1's record would have set a limit of 5, so the 0 below shows that nothing was written.
    rain->ApplyRainData(1);
    EXPECT_TRUE(world.log.Contains("Rain Data Notfound"));
    EXPECT_EQ(rain->bigRainMistPS->main.maxParticles, 0);  // day 0's, from the last case
}

// Init does nothing until QL_Static::haveBeenInitialized is set, and it can be called again
// afterwards. The second call fills the street at once, without waiting for a frame.
TEST_F(AmbienceTest, StreetLifeWaitsForStartUpThenSendsCarsAndWalkers) {
    auto* street = engine::GameObject::Create("Street");
    auto* container = engine::GameObject::Create("Container", street);
    auto* bg = engine::GameObject::Create("Background", street)->AddComponent<QL_BackgroundAnimationManager>();
    bg->containerSpawnObject = container;
    bg->leftX = -10;
    bg->rightX = 10;
    auto car = [](engine::GameObject* parent) { return engine::GameObject::Create("Car", parent); };
    bg->carLeftPrefab = {car};
    bg->carRightPrefab = {car};
    bg->walkingPeoplePrefab = [](engine::GameObject* parent) {
        auto* w = engine::GameObject::Create("Walker", parent);
        // Walkers carry a sprite renderer and cars do not, which is how the colour check further
        // down picks out the walkers.
        w->AddComponent<engine::SpriteRenderer>();
        return w;
    };
    // With a single colour in the list the random pick is certain, so each walker can be compared
    // with it.
    bg->depthColor = {engine::Color(0.5f, 0.5f, 0.5f, 1)};
    world.Step();

    bg->Init();  // before start-up: the street stays empty and the timers still
    world.RunFor(1);
    EXPECT_FALSE(bg->initialized);
    EXPECT_TRUE(container->Children().empty());
    EXPECT_EQ(bg->carTimer, 0);

    QL_Static::haveBeenInitialized = true;
    bg->Init();
    EXPECT_TRUE(bg->initialized);
    size_t spawned = container->Children().size();
    EXPECT_GE(spawned, 2u);  // a car and one to five walkers
    EXPECT_LE(spawned, 6u);
    EXPECT_TRUE(audio->ambientBgmSources[0]->isPlaying());
    world.Step(2);
    // Both timers are set to at least 20 seconds, and the two frames just stepped may already have
    // been taken off, hence the thirtieth of a second of slack.
    EXPECT_GE(bg->carTimer, 20 - 1.0f / 30);
    EXPECT_LE(bg->carTimer, 31);
    EXPECT_GE(bg->walkingTimer, 20 - 1.0f / 30);
    EXPECT_FALSE(bg->isCarSpawing || bg->isWalkingSpawing);
    for (engine::GameObject* w : container->Children())
        if (auto* sprite = w->GetComponent<engine::SpriteRenderer>()) {
            EXPECT_EQ(sprite->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
        }
    // The car timer still has nearly 20 seconds to go, so no new car can enter during these 6.
    world.RunFor(6);  // every car has crossed and is gone; the walkers are still on their way
    for (engine::GameObject* w : container->Children()) EXPECT_EQ(w->name, "Walker");
}

// A drop's new shape must differ from its last one. With a single shape there is no other to find,
// so a search that insisted on a different one would never end; that case must simply keep the
// shape.
TEST_F(AmbienceTest, WindowRaindropsChangeShapeOnePerFrameAndOneShapeDoesNotHang) {
    struct Case {
        int shapes;
    };
    for (Case c : {Case{1}, Case{3}}) {
        SCOPED_TRACE(c.shapes);
        QL_Static::haveBeenInitialized = true;
        auto* bg = engine::GameObject::Create("Background")->AddComponent<QL_BackgroundAnimationManager>();
        for (int i = 0; i < c.shapes; ++i) bg->rainDropSprite.push_back(Shape());
        std::vector<int> previous;
        for (int i = 0; i < 3; ++i) {
            auto* go = engine::GameObject::Create("Drop");
            auto* drop = go->AddComponent<QL_RainAnimationUI>();
            drop->rainImage = go->AddComponent<engine::SpriteRenderer>();
            bg->rainDropImage.push_back(drop);
        }
        world.Step();
        bg->Init();
        for (int cycle = 0; cycle < 4; ++cycle) {
            previous.clear();
            // Four frames are exactly one cycle, so each drop changes once between this snapshot
            // and the comparison. Over a longer stretch a drop could change twice and come back to
            // its old shape.
            for (auto* d : bg->rainDropImage) previous.push_back(d->previousIndexSprite);
            world.Step(4);  // three drops, one a frame, and the pause between cycles
            for (size_t i = 0; i < bg->rainDropImage.size(); ++i) {
                int now = bg->rainDropImage[i]->previousIndexSprite;
                // The index is cast to size_t below, where a negative value would become a huge
                // one, so the test stops here first.
                ASSERT_GE(now, 0);
                if (c.shapes > 1) {
                    EXPECT_NE(now, previous[i]);
                }
                EXPECT_EQ(bg->rainDropImage[i]->rainImage->sprite, bg->rainDropSprite[static_cast<size_t>(now)]);
            }
        }
        // Ends this case's manager before the next case builds its own, so that two do not run
        // side by side.
        engine::Destroy(bg->gameObject());
        world.Step();
    }
}

TEST_F(AmbienceTest, FallingRaindropsDropAFixedStepAFrameAndStartAgainAtTheTop) {
    auto* go = engine::GameObject::Create("RainManager");
    auto* rain = go->AddComponent<QL_RainManager>();
    rain->raindropSprites = {Shape()};
    rain->raindropPrefab = [](engine::GameObject* parent) {
        auto* d = engine::GameObject::Create("Raindrop", parent);
        d->AddComponent<engine::SpriteRenderer>();
        d->AddComponent<QL_Raindrop>();
        return d;
    };
    world.Step();
    // The first frame creates the hundred drops as children of the manager's object.
    ASSERT_EQ(go->Children().size(), 100u);
    engine::GameObject* drop = go->Children()[0];
    float y = drop->transform().position().y;
    EXPECT_GE(y, 5);
    EXPECT_LE(y, 7);
    world.Step();
    EXPECT_NEAR(drop->transform().position().y, y - 0.2f, 1e-4);
    // 41 frames of 0.2 make 8.2. Even a drop that began at 7 would be at -1.2, so the lower bound
    // below holds only if drops are put back at the top.
    world.Step(40);  // far below the window by now, had it not started again
    for (engine::GameObject* d : go->Children()) {
        engine::Vector3 p = d->transform().position();
        // A drop may be seen one step below the height of 1.4 before it starts again, so the bound
        // is 1.2.
        EXPECT_GE(p.y, 1.4f - 0.2f);
        EXPECT_LE(p.y, 7);
        EXPECT_GE(p.x, -10);
        EXPECT_LE(p.x, 13);
        EXPECT_NE(d->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    }
}

// QL_FadeInCommand ends on black, alpha 1, and QL_FadeOutCommand on a clear screen, alpha 0, so
// the second starts from what the first left. Each takes 0.9 seconds, give or take a frame and a
// half.
TEST_F(AmbienceTest, TheFadeCommandsAndTheBlackInterlude) {
    auto* cm = engine::narrative::CameraManager::Instance();
    EXPECT_NEAR(RunCommand(std::make_unique<QL_FadeInCommand>(), nullptr), 0.9, 1.5 / 60);
    EXPECT_EQ(cm->fadeAlpha(), 1);
    EXPECT_NEAR(RunCommand(std::make_unique<QL_FadeOutCommand>(), nullptr), 0.9, 1.5 / 60);
    EXPECT_EQ(cm->fadeAlpha(), 0);

    auto interlude = std::make_unique<QL_FadingCommand>();
    // The clip's 5 seconds win over this value: 0.9 + 5 + 0.9 is 6.8, while a hold of 3 would give
    // 4.8.
    interlude->fadingTime = 3;
    interlude->audioClip = engine::AudioClips::Create("thunder", 5);
    std::vector<float> alpha;
    double total = RunCommand(std::move(interlude), &alpha);
    EXPECT_NEAR(total, 6.8, 2.5 / 60);
    int black = 0;
    // The comparison adds 1 for each fully black frame; frames within a fade, where alpha is below
    // 1, are left out.
    for (float a : alpha) black += a == 1;
    EXPECT_NEAR(black / 60.0, 5, 2.5 / 60);  // black for the clip's length between the fades
    bool played = false;
    // Either of the two sources may have taken the sound, so both are searched.
    for (auto* s : audio->sfxSources) played |= s->clip && s->clip->name == "thunder";
    EXPECT_TRUE(played);
    world.Step();
    EXPECT_EQ(cm->fadeAlpha(), 0);
}

}  // namespace
