/*
 * Runs the audio commands inside a real flowchart block and checks what they play, how long they
 * hold the block and how they load from flowchart text. A probe command placed after the audio
 * command writes down the frame in which the block reaches it, so a wait is measured as a
 * difference of frame numbers at 60 frames per second. Sound is observed on the sources of a
 * manager built by the fixture, which commands find for themselves. The later tests build their
 * blocks from JSON instead, and cover both accepted entries and the errors reported for bad ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/narrative/FlowchartLoader.h"
#include "game/core/audio/QL_AudioCommand.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/audio/QL_PlayFootstepSFXCommand.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_SettingsAccess.h"
#include "game/core/registry/QL_Static.h"
#include "game/phone/QL_MusicApp.h"
#include "tests/support/World.h"

using engine::AudioClips;
using engine::AudioSource;
using engine::narrative::Block;
using engine::narrative::ContentProblem;
using engine::narrative::Flowchart;

namespace {

// Signed, so that -1 can stand for "not reached yet" beside real frame numbers.
long Frame() { return static_cast<long>(engine::Time::frameCount()); }

// Stands after the audio command in its block: notes the frame the block reached it.
class ReachedProbe : public engine::narrative::Command {
public:
    explicit ReachedProbe(long* at) : at_(at) {}
    // Continues in the same call, so the probe adds no frame of its own to a measured wait.
    void OnEnter() override {
        *at_ = Frame();
        Continue();
    }

private:
    long* at_;
};

// Gives a test a manager with sources, an empty block named Main and a world to step. A test adds
// its command with Command(), sets the fields through the returned pointer, then calls Run() and
// steps the world if the command waits.
class AudioCommandTest : public ::testing::Test {
protected:
    // The static state is reset before any object is made, so nothing from an earlier test is
    // picked up by the new manager.
    void SetUp() override {
        engine::Audio::Reset();
        QL_Static::ResetForTests();
        QL_SettingsAccess::ResetForTests();
        // Full volumes keep the fade arithmetic readable (the record's defaults are lower).
        QL_SettingsAccess::SetBGMVolume(1);
        QL_SettingsAccess::SetSFXVolume(1);
        QL_SettingsAccess::SetAmbienceVolume(1);
        auto* go = engine::GameObject::Create("AudioManager");
        manager = go->AddComponent<QL_AudioManager>();
        // Two SFX sources let two effects started in one frame land on separate sources, which the
        // footstep lookup test relies on.
        for (int i = 0; i < 2; ++i) manager->normalBgmSources.push_back(go->AddComponent<AudioSource>());
        for (int i = 0; i < 2; ++i) manager->sfxSources.push_back(go->AddComponent<AudioSource>());
        manager->ambientBgmSources.push_back(go->AddComponent<AudioSource>());
        flowchart = engine::GameObject::Create("Flowchart")->AddComponent<Flowchart>();
        flowchart->flowchartName = "Test";
        block = flowchart->AddBlock("Main");
        // Gives the new components one frame before a test starts counting.
        world.Step();
    }
    // Time scale and the two hooks are static too. The hooks can refer to a test's local
    // variables, so leaving them set would let a later command reach a destroyed story or string.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        QL_PlayAudioCommand::storyLink = nullptr;
        QL_PlayAudioCommand::recordPlayingBgmKey = nullptr;
        QL_Static::ResetForTests();
        engine::Audio::Reset();
    }
    // Adds the command to the block with the probe after it, the first time.
    template <class T>
    T* Command() {
        // The raw pointer is taken before the move because the block owns the command from then
        // on. It stays usable for as long as the block keeps the command.
        auto c = std::make_unique<T>();
        T* raw = c.get();
        block->AddCommand(std::move(c));
        block->AddCommand(std::make_unique<ReachedProbe>(&reachedAtFrame));
        return raw;
    }
    // Clearing the mark first keeps a second run from passing on the first run's frame. Commands
    // that do not wait finish inside ExecuteBlock, so reachedAtFrame may already be set on return.
    void Run() {
        reachedAtFrame = -1;
        ASSERT_TRUE(flowchart->ExecuteBlock(block));
    }

    nc::test::World world;
    QL_AudioManager* manager = nullptr;
    Flowchart* flowchart = nullptr;
    Block* block = nullptr;
    long reachedAtFrame = -1;  // when the block moved past the audio command
};

TEST_F(AudioCommandTest, WithoutWaitingTheBlockGoesOnAtOnce) {
    auto* c = Command<QL_PlaySFXCommand>();
    c->clip = AudioClips::Create("knock", 1);
    Run();
    EXPECT_EQ(reachedAtFrame, Frame());
    EXPECT_FALSE(block->IsExecuting());
    // The test never assigned a manager to the command; entering it filled the field.
    EXPECT_EQ(c->audioManager.get(), manager);  // found through the singleton
    EXPECT_TRUE(manager->sfxSources[0]->isPlaying());
}

// The custom time wins over the clip's length: the clip lasts 10 s and loops, yet the block is
// held for 2 s of game time.
TEST_F(AudioCommandTest, CustomWaitCountsGameTimeAndEndsAtAFrameEnd) {
    auto* c = Command<QL_PlayAmbienceCommand>();
    c->clip = AudioClips::Create("wind", 10);
    c->loop = true;
    c->waitUntilFinish = true;
    c->useCustomTime = true;
    c->customWaitTimer = 2;
    long entry = Frame();
    Run();
    EXPECT_TRUE(manager->ambientBgmSources[0]->loop);
    EXPECT_EQ(block->ActiveCommand(), c);
    // Frames go on being counted at time scale 0 while game time stands still. They are gathered
    // in pausedFrames and subtracted below, so only the running part of the wait is compared with
    // 120.
    engine::Time::SetTimeScale(0);
    world.RunFor(5);  // paused: the wait holds the block
    EXPECT_EQ(reachedAtFrame, -1);
    EXPECT_EQ(block->ActiveCommand(), c);
    long pausedFrames = Frame() - entry;
    engine::Time::SetTimeScale(1);
    // The limit of 400 keeps a wait that never ends from hanging the test; the mark would then
    // still be -1 and the comparison fails.
    world.RunUntil([&] { return reachedAtFrame >= 0; }, 400);
    // Entry counts the frame it ran in: 120 steps of 1/60 s, then the next frame's end.
    EXPECT_EQ(reachedAtFrame - entry - pausedFrames, 120);
    EXPECT_FALSE(block->IsExecuting());
}

TEST_F(AudioCommandTest, WaitOnTheClipLengthAndOnAMissingClip) {
    auto* c = Command<QL_PlaySFXCommand>();
    c->clip = AudioClips::Create("short", 0.5f);
    c->waitUntilFinish = true;
    long entry = Frame();
    Run();
    world.RunUntil([&] { return reachedAtFrame >= 0; }, 100);
    // 0.5 s at 60 frames per second is 30 frames.
    EXPECT_EQ(reachedAtFrame - entry, 30);

    // With no clip there is no length to wait for, so the command warns and the block goes on in
    // the same frame. The command object is reused, which also shows that its finished wait leaves
    // nothing behind.
    c->clip = nullptr;
    Run();
    EXPECT_EQ(reachedAtFrame, Frame());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "waits on its clip but has none"));
}

// The clip lasts 60 frames and the block is stopped after 30. The 60 further frames would expose a
// wait that survived the stop, since it would set the mark at frame 60. The rerun must then take
// the full 60 frames, not the 30 that were left.
TEST_F(AudioCommandTest, StoppingTheBlockEndsTheWaitAndARerunWaitsAfresh) {
    auto* c = Command<QL_PlaySFXCommand>();
    c->clip = AudioClips::Create("long", 1);
    c->waitUntilFinish = true;
    Run();
    world.Step(30);
    flowchart->StopAllBlocks();
    world.Step(60);  // past where the first wait would have ended
    EXPECT_EQ(reachedAtFrame, -1);
    EXPECT_FALSE(block->IsExecuting());

    long entry = Frame();
    Run();
    world.RunUntil([&] { return reachedAtFrame >= 0; }, 200);
    EXPECT_EQ(reachedAtFrame - entry, 60);
}

TEST_F(AudioCommandTest, CommandWithoutManagerWarnsAndStillContinues) {
    engine::Destroy(manager->gameObject());
    // Lets a frame pass so the manager is gone before the command looks for one.
    world.Step();
    auto* c = Command<QL_PlaySFXCommand>();
    c->clip = AudioClips::Create("x", 1);
    Run();
    EXPECT_EQ(reachedAtFrame, Frame());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "has no audio manager"));
}

// Stands in for the story scene. Maintenance calls go through to a real music app, so the test can
// read the result there, while the stop and play calls are kept as text in the order they came.
class FakeStory : public QL_StoryMusicLink {
public:
    QL_MusicApp* app = nullptr;
    std::vector<std::string> calls;
    void SetMusicAppMaintenance(bool maintenance) override {
        if (app) app->SetAppMaintenance(maintenance);
    }
    void StopShuffledMusicPlayer() override { calls.push_back("stop"); }
    // The cast drops any fraction, so a wait of -1 is kept as "play -1".
    void PlayShuffledMusicPlayer(float wait) override { calls.push_back("play " + std::to_string(int(wait))); }
};

TEST_F(AudioCommandTest, MusicCommandRecordsTheKeyAndHoldsTheStoryMusic) {
    auto* phone = engine::GameObject::Create("MusicApp");
    auto* app = phone->AddComponent<QL_MusicApp>();
    // The overlay starts hidden, so the app begins outside maintenance.
    auto* overlay = engine::GameObject::Create("Maintenance", phone);
    overlay->SetActive(false);
    app->maintenancePanel = overlay;
    FakeStory story;
    story.app = app;
    std::string key;
    // Captures the local key by reference, which is why TearDown clears the hook.
    QL_PlayAudioCommand::recordPlayingBgmKey = [&](const std::string& k) { key = k; };

    auto* c = Command<QL_PlayAudioCommand>();
    c->clip = AudioClips::Create("Audio/Bgm/Rainy", 90);
    c->loop = true;
    Run();  // outside the story scene: music and key only
    EXPECT_EQ(key, "Audio/Bgm/Rainy");
    EXPECT_TRUE(story.calls.empty());
    EXPECT_EQ(manager->currentBGMAudioClip, c->clip);
    EXPECT_EQ(reachedAtFrame, Frame());

    // With a story linked, a looping clip puts the music app under maintenance and a clip that
    // plays once lifts it again. Over the two runs the story is told to stop its shuffled music
    // and then to play it with a wait of -1.
    QL_PlayAudioCommand::storyLink = &story;
    Run();
    EXPECT_TRUE(app->IsUnderMaintenance());
    c->loop = false;
    Run();
    EXPECT_FALSE(app->IsUnderMaintenance());
    EXPECT_EQ(story.calls, (std::vector<std::string>{"stop", "play -1"}));
    EXPECT_EQ(c->GetSummary(), "Play Audio/Bgm/Rainy");
    // A missing clip leaves the name empty, so the summary ends in a space.
    c->clip = nullptr;
    EXPECT_EQ(c->GetSummary(), "Play ");
    engine::Color green = c->GetButtonColor();
    // Colour parts run from 0 to 1, so they are scaled by 255 to compare with byte values; 26
    // stands for about 0.102.
    EXPECT_NEAR(green.r * 255, 26, 1e-3);
    EXPECT_NEAR(green.g * 255, 161, 1e-3);
    EXPECT_NEAR(green.b * 255, 28, 1e-3);
}

// The character's clip for the chosen direction replaces the command's own clip when there is one.
// The replacement is written into the command's clip field, so it outlasts the character.
TEST_F(AudioCommandTest, FootstepUsesTheCharactersClipAndKeepsIt) {
    auto steps = AudioClips::Create("Audio/Sfx/footsteps_in", 2);
    auto own = AudioClips::Create("own steps", 1);
    auto character = std::make_shared<QL_ScriptableCharacterData>();
    character->characterName = "Mirel";
    character->comeInEffect = steps;

    auto* c = Command<QL_PlayFootstepSFXCommand>();
    c->clip = own;
    c->characterData = character;
    // The character has no clip for this direction, so the command falls back to its own.
    c->footstepType = QL_PlayFootstepSFXCommand::FootstepType::comeout;  // Mirel has no leaving clip
    Run();
    EXPECT_EQ(manager->sfxSources[0]->clip, own);
    EXPECT_EQ(c->GetSummary(), "Play footstep Mirel comeout");
    EXPECT_EQ(reachedAtFrame, Frame());

    c->footstepType = QL_PlayFootstepSFXCommand::FootstepType::comein;
    Run();
    EXPECT_EQ(c->clip->name, "Audio/Sfx/footsteps_in");
    // Without a character the clip from the previous run is still played, not the one first
    // assigned. The name in the summary is empty, which leaves two spaces before "comein".
    c->characterData = nullptr;
    Run();
    EXPECT_EQ(c->clip->name, "Audio/Sfx/footsteps_in");  // kept as its own
    EXPECT_EQ(c->GetSummary(), "Play footstep  comein");
}

TEST(AudioCommandRegistry, AllFourAreMadeByTheirClassNames) {
    // Pairs a class name with a test of the object's real type. Lambdas without captures convert
    // to plain function pointers, and dynamic_cast also accepts a class derived from the one
    // named.
    struct Case {
        const char* name;
        bool (*is)(engine::narrative::Command*);
    };
    const Case cases[] = {
        {"QL_PlayAudioCommand", [](engine::narrative::Command* c) { return dynamic_cast<QL_PlayAudioCommand*>(c) != nullptr; }},
        {"QL_PlayAmbienceCommand",
         [](engine::narrative::Command* c) { return dynamic_cast<QL_PlayAmbienceCommand*>(c) != nullptr; }},
        {"QL_PlaySFXCommand", [](engine::narrative::Command* c) { return dynamic_cast<QL_PlaySFXCommand*>(c) != nullptr; }},
        {"QL_PlayFootstepSFXCommand",
         [](engine::narrative::Command* c) { return dynamic_cast<QL_PlayFootstepSFXCommand*>(c) != nullptr; }},
    };
    for (const auto& c : cases) {
        auto made = engine::narrative::CommandFactory::Create(c.name);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_TRUE(c.is(made.get())) << c.name;
    }
}

// ---- flowchart files

std::string Story(const std::string& commands) {
    // Wraps command entries in a flowchart with a single block, Main. The argument is pasted in as
    // it is, so several entries need commas between them, and a malformed one makes the whole text
    // malformed.
    return R"({"name": "Night", "blocks": [{"name": "Main", "commands": [)" + commands + "]}]}";
}

TEST_F(AudioCommandTest, AFlowchartFileRunsAnAudioCommandThatWaits) {
    // The clip must exist before loading, because an unknown clip name is a load error.
    AudioClips::Create("Bell", 0.5f);
    std::vector<ContentProblem> problems;
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(
        Story(R"({"id": 1, "type": "QL_PlaySFXCommand", "clip": "Bell", "waitUntilFinish": true, "randomizePitch": true},
                 {"id": 2, "type": "QL_PlayAmbienceCommand", "clip": "Bell", "loop": true,
                  "waitUntilFinish": true, "useCustomTime": true, "customWaitTimer": 1.5})"),
        "night.json", *flowchart, problems))
        << (problems.empty() ? "" : problems[0].ToString());
    // The loaded block is fetched by name, and its commands by position, instead of through the
    // fixture's block and probe. Progress is therefore read from ActiveCommand() and
    // IsExecuting().
    Block* main = flowchart->FindBlock("Main");
    ASSERT_NE(main, nullptr);
    auto* sfx = dynamic_cast<QL_PlaySFXCommand*>(main->CommandList()[0].get());
    auto* ambience = dynamic_cast<QL_PlayAmbienceCommand*>(main->CommandList()[1].get());
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(ambience, nullptr);
    EXPECT_TRUE(sfx->randomizePitch);
    EXPECT_EQ(sfx->GetSummary(), "Play Bell");
    EXPECT_TRUE(ambience->loop && ambience->useCustomTime);
    EXPECT_FLOAT_EQ(ambience->customWaitTimer, 1.5f);

    // The first wait is 0.5 s, or 30 frames, and the random pitch does not change it. The ambience
    // command is entered in the frame that wait ends, so entry is taken again there and the second
    // wait counts 1.5 × 60 = 90 frames.
    long entry = Frame();
    ASSERT_TRUE(flowchart->ExecuteBlock("Main"));
    EXPECT_TRUE(manager->sfxSources[0]->isPlaying());
    world.RunUntil([&] { return main->ActiveCommand() == ambience; }, 100);
    EXPECT_EQ(Frame() - entry, 30);  // the clip's half second
    entry = Frame();
    world.RunUntil([&] { return !main->IsExecuting(); }, 200);
    EXPECT_EQ(Frame() - entry, 90);  // then the custom 1.5 s
    EXPECT_TRUE(manager->ambientBgmSources[0]->loop);
}

// The entry names no clip yet may wait, because its character can supply one. Direction and
// running together choose the clip: comeout with runningFootstep takes comeOutRunEffect. Its
// length of 1 s is 60 frames, within the limit of 100.
TEST_F(AudioCommandTest, AFootstepEntryFindsItsCharacterByKey) {
    auto character = std::make_shared<QL_ScriptableCharacterData>();
    character->characterNameKey = "Rowan";
    character->characterName = "Rowan";
    character->comeOutRunEffect = AudioClips::Create("RowanRunsOff", 1);
    QL_Static::allCharacterDataList.insert("Rowan", character);
    std::vector<ContentProblem> problems;
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(
        Story(R"({"id": 1, "type": "QL_PlayFootstepSFXCommand", "character": "Rowan",
                  "footstepType": "comeout", "runningFootstep": true, "waitUntilFinish": true})"),
        "night.json", *flowchart, problems))
        << (problems.empty() ? "" : problems[0].ToString());
    auto* steps = dynamic_cast<QL_PlayFootstepSFXCommand*>(flowchart->FindBlock("Main")->CommandList()[0].get());
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->characterData, character);
    EXPECT_EQ(steps->GetSummary(), "Play footstep Rowan comeout");
    ASSERT_TRUE(flowchart->ExecuteBlock("Main"));
    EXPECT_EQ(manager->sfxSources[0]->clip, character->comeOutRunEffect);
    EXPECT_TRUE(world.RunUntil([&] { return !flowchart->HasExecutingBlocks(); }, 100));
}

// No characters are registered while the text loads, so neither key can be checked yet and both
// are accepted. The lookup is made again when the command is entered, by which time Rowan exists
// and Nobody still does not.
TEST_F(AudioCommandTest, AFootstepKeyLoadedBeforeTheCastIsLookedUpAtEntry) {
    std::vector<ContentProblem> problems;
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(
        Story(R"({"id": 1, "type": "QL_PlayFootstepSFXCommand", "character": "Rowan", "clip": "FootstepsIn"},
                 {"id": 2, "type": "QL_PlayFootstepSFXCommand", "character": "Nobody", "clip": "FootstepsIn"})"),
        "night.json", *flowchart, problems))
        << (problems.empty() ? "" : problems[0].ToString());
    auto character = std::make_shared<QL_ScriptableCharacterData>();
    character->comeInEffect = AudioClips::Create("RowanWalksIn", 1);
    QL_Static::allCharacterDataList.insert("Rowan", character);
    ASSERT_TRUE(flowchart->ExecuteBlock("Main"));
    // The entry gives no footstepType, so the arriving clip is used, and it takes the place of the
    // entry's FootstepsIn.
    EXPECT_EQ(manager->sfxSources[0]->clip, character->comeInEffect);
    ASSERT_NE(manager->sfxSources[1]->clip, nullptr);
    EXPECT_EQ(manager->sfxSources[1]->clip->name, "FootstepsIn");  // unknown: its own clip plays
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "unknown character 'Nobody'"));
    // Neither entry waits, so the block is already finished when ExecuteBlock returns, and the two
    // clips sit on separate sources.
    EXPECT_FALSE(flowchart->HasExecutingBlocks());
}

TEST_F(AudioCommandTest, BadAudioEntriesAreReportedAndNothingLoads) {
    // One registered character is enough for keys to be checked at load. With an empty cast the
    // "Nobody" case would load and be looked up at entry instead.
    QL_Static::allCharacterDataList.insert("Rowan", std::make_shared<QL_ScriptableCharacterData>());
    struct Case {
        std::string entry;
        std::string expected;
    };
    // Left open after the id, so the prefix matches whatever the message puts between the id and
    // the closing bracket.
    const std::string at = "night.json: block 'Main', command 0 (id 1";
    const Case cases[] = {
        {R"({"id": 1, "type": "QL_PlayAudioCommand", "clip": "NoSuchSong"})", "unknown clip 'NoSuchSong'"},
        {R"({"id": 1, "type": "QL_PlaySFXCommand", "clip": 5})", "parameter 'clip' must be a string"},
        {R"({"id": 1, "type": "QL_PlaySFXCommand", "clip": "DoorBell", "loop": "yes"})", "parameter 'loop'"},
        {R"({"id": 1, "type": "QL_PlayAmbienceCommand", "useCustomTime": true, "customWaitTimer": -1})",
         "parameter 'customWaitTimer' must be 0 or more seconds"},
        {R"({"id": 1, "type": "QL_PlaySFXCommand", "waitUntilFinish": true})", "names no clip"},
        {R"({"id": 1, "type": "QL_PlayAmbienceCommand", "clip": "DoorBell", "randomizePitch": true})",
         "unknown parameter 'randomizePitch'"},
        {R"({"id": 1, "type": "QL_PlayFootstepSFXCommand", "character": "Nobody"})", "unknown character 'Nobody'"},
        {R"({"id": 1, "type": "QL_PlayFootstepSFXCommand", "footstepType": "sideways"})",
         "parameter 'footstepType' must be comein or comeout"},
    };
    // The cases share one flowchart, so a command left behind by any of them would show in the
    // count at the end of its turn. The list of problems is new for each case, which keeps an
    // earlier message from satisfying a later check.
    for (const auto& c : cases) {
        std::vector<ContentProblem> problems;
        EXPECT_FALSE(engine::narrative::LoadFlowchartText(Story(c.entry), "night.json", *flowchart, problems)) << c.entry;
        ASSERT_FALSE(problems.empty()) << c.entry;
        std::string text = problems[0].ToString();
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(text.rfind(at, 0), 0u) << text;  // names the file, block and command
        EXPECT_EQ(flowchart->FindBlock("Main")->CommandList().size(), 0u) << "a bad file loads nothing: " << c.entry;
    }
}

}  // namespace
