#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/core/QL_AudioCommand.h"
#include "game/core/QL_AudioManager.h"
#include "game/core/QL_PlayFootstepSFXCommand.h"
#include "game/core/QL_ScriptableCharacterData.h"
#include "game/core/QL_SettingsAccess.h"
#include "game/phone/QL_MusicApp.h"
#include "tests/support/World.h"

using engine::AudioClips;
using engine::AudioSource;

namespace {

class AudioCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::Reset();
        QL_SettingsAccess::ResetForTests();
        // Full volumes keep the fade arithmetic readable (the record's defaults are lower).
        QL_SettingsAccess::SetBGMVolume(1);
        QL_SettingsAccess::SetSFXVolume(1);
        QL_SettingsAccess::SetAmbienceVolume(1);
        auto* go = engine::GameObject::Create("AudioManager");
        manager = go->AddComponent<QL_AudioManager>();
        for (int i = 0; i < 2; ++i) manager->normalBgmSources.push_back(go->AddComponent<AudioSource>());
        for (int i = 0; i < 2; ++i) manager->sfxSources.push_back(go->AddComponent<AudioSource>());
        manager->ambientBgmSources.push_back(go->AddComponent<AudioSource>());
        flowchart = engine::GameObject::Create("Flowchart");
        world.Step();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        QL_PlayAudioCommand::storyLink = nullptr;
        QL_PlayAudioCommand::recordPlayingBgmKey = nullptr;
        engine::Audio::Reset();
    }
    template <class T>
    T* Command() {
        T* c = flowchart->AddComponent<T>();
        c->onContinue = [this] { continuedAtFrame = static_cast<long>(engine::Time::frameCount()); };
        return c;
    }

    nc::test::World world;
    QL_AudioManager* manager = nullptr;
    engine::GameObject* flowchart = nullptr;
    long continuedAtFrame = -1;
};

TEST_F(AudioCommandTest, WithoutWaitingTheBlockGoesOnAtOnce) {
    auto* c = Command<QL_PlaySFXCommand>();
    c->clip = AudioClips::Create("knock", 1);
    c->OnEnter();
    EXPECT_EQ(continuedAtFrame, static_cast<long>(engine::Time::frameCount()));
    EXPECT_EQ(c->audioManager.get(), manager);
    EXPECT_TRUE(manager->sfxSources[0]->isPlaying());
}

TEST_F(AudioCommandTest, CustomWaitCountsGameTimeAndEndsAtAFrameEnd) {
    auto* c = Command<QL_PlayAmbienceCommand>();
    c->clip = AudioClips::Create("wind", 10);
    c->loop = true;
    c->waitUntilFinish = true;
    c->useCustomTime = true;
    c->customWaitTimer = 2;
    long entry = static_cast<long>(engine::Time::frameCount());
    c->OnEnter();
    EXPECT_TRUE(manager->ambientBgmSources[0]->loop);
    engine::Time::SetTimeScale(0);
    world.RunFor(5);  // paused: the wait holds
    EXPECT_EQ(continuedAtFrame, -1);
    long pausedFrames = static_cast<long>(engine::Time::frameCount()) - entry;
    engine::Time::SetTimeScale(1);
    world.RunUntil([&] { return continuedAtFrame >= 0; }, 400);
    // Entry counts the frame it ran in: 120 steps of 1/60 s, then the next frame's end.
    EXPECT_EQ(continuedAtFrame - entry - pausedFrames, 120);
}

TEST_F(AudioCommandTest, WaitOnTheClipLengthAndOnAMissingClip) {
    auto* c = Command<QL_PlaySFXCommand>();
    c->clip = AudioClips::Create("short", 0.5f);
    c->waitUntilFinish = true;
    long entry = static_cast<long>(engine::Time::frameCount());
    c->OnEnter();
    world.RunUntil([&] { return continuedAtFrame >= 0; }, 100);
    EXPECT_EQ(continuedAtFrame - entry, 30);

    continuedAtFrame = -1;
    auto* none = Command<QL_PlaySFXCommand>();
    none->waitUntilFinish = true;
    none->OnEnter();
    EXPECT_GE(continuedAtFrame, 0);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "waits on its clip but has none"));
}

TEST_F(AudioCommandTest, CommandWithoutManagerWarnsAndStillContinues) {
    engine::Destroy(manager->gameObject());
    world.Step();
    auto* c = Command<QL_PlaySFXCommand>();
    c->clip = AudioClips::Create("x", 1);
    c->OnEnter();
    EXPECT_GE(continuedAtFrame, 0);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "has no audio manager"));
}

class FakeStory : public QL_StoryMusicLink {
public:
    QL_MusicApp* app = nullptr;
    std::vector<std::string> calls;
    QL_MusicApp* MusicApp() override { return app; }
    void StopShuffledMusicPlayer() override { calls.push_back("stop"); }
    void PlayShuffledMusicPlayer(float wait) override { calls.push_back("play " + std::to_string(int(wait))); }
};

TEST_F(AudioCommandTest, MusicCommandRecordsTheKeyAndHoldsTheStoryMusic) {
    auto* phone = engine::GameObject::Create("MusicApp");
    auto* app = phone->AddComponent<QL_MusicApp>();
    auto* overlay = engine::GameObject::Create("Maintenance", phone);
    overlay->SetActive(false);
    app->maintenancePanel = overlay;
    FakeStory story;
    story.app = app;
    std::string key;
    QL_PlayAudioCommand::recordPlayingBgmKey = [&](const std::string& k) { key = k; };

    auto* c = Command<QL_PlayAudioCommand>();
    c->clip = AudioClips::Create("Audio/Bgm/Rainy", 90);
    c->loop = true;
    c->OnEnter();  // outside the story scene: music and key only
    EXPECT_EQ(key, "Audio/Bgm/Rainy");
    EXPECT_TRUE(story.calls.empty());
    EXPECT_EQ(manager->currentBGMAudioClip, c->clip);

    QL_PlayAudioCommand::storyLink = &story;
    c->OnEnter();
    EXPECT_TRUE(app->IsUnderMaintenance());
    c->loop = false;
    c->OnEnter();
    EXPECT_FALSE(app->IsUnderMaintenance());
    EXPECT_EQ(story.calls, (std::vector<std::string>{"stop", "play -1"}));
    EXPECT_EQ(c->GetSummary(), "Play Audio/Bgm/Rainy");
    c->clip = nullptr;
    EXPECT_EQ(c->GetSummary(), "Play ");
    engine::Color green = c->GetButtonColor();
    EXPECT_NEAR(green.r * 255, 26, 1e-3);
    EXPECT_NEAR(green.g * 255, 161, 1e-3);
    EXPECT_NEAR(green.b * 255, 28, 1e-3);
}

TEST_F(AudioCommandTest, FootstepUsesTheCharactersClipAndKeepsIt) {
    auto steps = AudioClips::Create("Audio/Sfx/footsteps_in", 2);
    auto own = AudioClips::Create("own steps", 1);
    auto character = std::make_shared<QL_ScriptableCharacterData>();
    character->characterName = "Mirel";
    character->comeInEffect = steps;

    auto* c = Command<QL_PlayFootstepSFXCommand>();
    c->clip = own;
    c->characterData = character;
    c->footstepType = QL_PlayFootstepSFXCommand::FootstepType::comeout;  // Mirel has no leaving clip
    c->OnEnter();
    EXPECT_EQ(manager->sfxSources[0]->clip, own);
    EXPECT_EQ(c->GetSummary(), "Play footstep Mirel comeout");

    c->footstepType = QL_PlayFootstepSFXCommand::FootstepType::comein;
    c->OnEnter();
    EXPECT_EQ(c->clip->name, "Audio/Sfx/footsteps_in");
    c->characterData = nullptr;
    c->OnEnter();
    EXPECT_EQ(c->clip->name, "Audio/Sfx/footsteps_in");  // kept as its own
    EXPECT_EQ(c->GetSummary(), "Play footstep  comein");
}

TEST(AudioCommandRegistry, AllFourAreRegisteredByName) {
    auto& r = QL_AudioCommandBase::Registry();
    for (const char* name : {"QL_PlayAudioCommand", "QL_PlayAmbienceCommand", "QL_PlaySFXCommand",
                             "QL_PlayFootstepSFXCommand"})
        EXPECT_TRUE(r.contains(name)) << name;
    nc::test::World world;
    auto* go = engine::GameObject::Create("Flowchart");
    EXPECT_NE(dynamic_cast<QL_PlayFootstepSFXCommand*>(r["QL_PlayFootstepSFXCommand"](go)), nullptr);
}

}  // namespace
