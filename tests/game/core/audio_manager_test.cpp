/*
 * Drives the audio manager through its public calls and reads the result back from the audio
 * sources it was given. A test typically prepares a source or a volume, makes a call, lets the
 * world run and then checks volume, clip and playing state. Stepping matters because fades and
 * staggered stops advance with the frames, not inside the call. Settings, random numbers, time
 * scale and the audio system are global, so the fixture brings them to a known state before or
 * after each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweening.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/registry/QL_SettingsAccess.h"
#include "tests/support/World.h"

using engine::AudioClips;
using engine::AudioSource;

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        engine::Audio::Reset();
        QL_SettingsAccess::ResetForTests();
        // Full volumes keep the fade arithmetic readable (the record's defaults are lower).
        QL_SettingsAccess::SetBGMVolume(1);
        QL_SettingsAccess::SetSFXVolume(1);
        QL_SettingsAccess::SetAmbienceVolume(1);
        auto* go = engine::GameObject::Create("AudioManager");
        m = go->AddComponent<QL_AudioManager>();
        // The pool sizes matter: with three music sources index 2 wraps to 0, and with two effect
        // or ambience sources a third simultaneous sound must take a busy source or a new one.
        for (int i = 0; i < 3; ++i) m->normalBgmSources.push_back(go->AddComponent<AudioSource>());
        for (int i = 0; i < 2; ++i) m->sfxSources.push_back(go->AddComponent<AudioSource>());
        for (int i = 0; i < 2; ++i) m->ambientBgmSources.push_back(go->AddComponent<AudioSource>());
        title1 = AudioClips::Create("title1", 100);
        title2 = AudioClips::Create("title2", 100);
        daily = AudioClips::Create("daily", 100);
        m->bgmList = {title1, title2};
        m->dailyCutsceneBgmList = {daily};
        world.Step();
    }
    void TearDown() override {
        // Some tests end with the game still paused, and a scale left at 0 would stop game time
        // for the next one.
        engine::Time::SetTimeScale(1);
        QL_SettingsAccess::ResetForTests();
        engine::Audio::Reset();
    }
    AudioSource* Ring(int i) { return m->normalBgmSources[static_cast<size_t>(i)]; }

    nc::test::World world;
    QL_AudioManager* m = nullptr;
    engine::AudioClipPtr title1, title2, daily;
};

TEST_F(AudioManagerTest, MusicFromSilenceFadesInOnTheFirstSourceOnRealTime) {
    engine::Time::SetTimeScale(0);  // also while paused
    m->PlayMainMenuBGM();
    AudioSource* first = Ring(0);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(first->loop);
    EXPECT_EQ(m->currentBGMAudioSource, first);
    EXPECT_EQ(m->currentBGMAudioClip, first->clip);
    EXPECT_LT(first->volume(), 0.1f);
    // Nine frames land near half volume and nineteen in all reach exactly 1, so the fade from
    // silence is over within nineteen frames although game time stands still.
    world.Step(9);
    EXPECT_NEAR(first->volume(), 0.5f, 0.1f);
    world.Step(10);
    EXPECT_FLOAT_EQ(first->volume(), 1.0f);
}

TEST_F(AudioManagerTest, SameListCarriesOnAndAnotherListCrossfadesToTheNextSourceWrapping) {
    // Source 2 is started by hand with a clip from the main menu list, so the menu call below
    // finds its own music already running and changes nothing.
    Ring(2)->clip = title2;
    Ring(2)->loop = true;
    Ring(2)->Play();
    m->PlayMainMenuBGM();
    world.Step(60);
    EXPECT_EQ(Ring(2)->clip, title2);
    EXPECT_FLOAT_EQ(Ring(2)->volume(), 1.0f);
    EXPECT_FALSE(Ring(0)->isPlaying());

    // The crossfade runs on real time: it finishes while the game is paused.
    engine::Time::SetTimeScale(0);
    // title2 is not in this list, so the music changes. The source after index 2 of three is (2 +
    // 1) % 3 = 0.
    m->PlayDailyCutsceneBGM();
    world.Step(2);  // the 0 s start delay takes a frame
    AudioSource* old = Ring(2);
    AudioSource* fresh = Ring(0);
    EXPECT_EQ(fresh->clip, daily);
    EXPECT_EQ(m->currentBGMAudioSource, fresh);
    // The new source rises over 0.3 s and the old one falls over 0.9 s. On a straight line the old
    // volume is now about 1 - 0.3 / 0.9 = 0.67, and the further 0.65 s below makes 0.95 s, just
    // past the end.
    world.RunFor(0.3);
    EXPECT_FLOAT_EQ(fresh->volume(), 1.0f);
    EXPECT_TRUE(old->isPlaying());
    EXPECT_GT(old->volume(), 0.6f);  // the fade-out is three times as long
    world.RunFor(0.65);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_EQ(old->clip, nullptr);
    EXPECT_EQ(old->volume(), 0);
}

TEST_F(AudioManagerTest, CrossfadeWithMusicVolumeZeroEndsAtOnce) {
    // At volume 0 there is nothing to fade, so two frames are enough for the old source to stop
    // instead of 0.9 s.
    m->SetBgmVolume(0);
    Ring(0)->clip = title1;
    Ring(0)->Play();
    m->PlayDailyCutsceneBGM();
    world.Step(2);
    EXPECT_FALSE(Ring(0)->isPlaying());
    EXPECT_TRUE(Ring(1)->isPlaying());
    EXPECT_EQ(Ring(1)->volume(), 0);
}

TEST_F(AudioManagerTest, EmptyListsAndPoolsWarnInsteadOfFailing) {
    m->PlayMenuBgm({}, 0.3f);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "empty clip list"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Ring(i)->isPlaying());
    // These two calls have no expectation of their own: getting through the next three frames with
    // empty lists is the check.
    m->PlayRandomBgm(true, Ring(0), {}, true);
    m->CrossFadeBgm(0.3f, 0, false, true, {});
    world.Step(3);
    EXPECT_EQ(m->GetRandomClip({}), nullptr);
    m->sfxSources.clear();
    m->PlayDoorBell();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "pool is empty"));
}

TEST_F(AudioManagerTest, EffectVolumeLevelAndPitch) {
    m->SetSfxVolume(0.8f);
    auto clip = AudioClips::Create("fx", 5);
    // The last argument scales the effect volume, 0.8 * 0.5 = 0.4, while -1 below leaves it at
    // 0.8. The two flags before it turn on looping and a random pitch from 0.9 to 1.1.
    m->PlaySfx(clip, false, false, 0.5f);
    EXPECT_FLOAT_EQ(m->sfxSources[0]->volume(), 0.4f);
    EXPECT_FLOAT_EQ(m->sfxSources[0]->pitch, 1.0f);
    m->PlaySfx(clip, true, true, -1);
    AudioSource* second = m->sfxSources[1];
    EXPECT_FLOAT_EQ(second->volume(), 0.8f);
    EXPECT_TRUE(second->loop);
    EXPECT_GE(second->pitch, 0.9f);
    EXPECT_LE(second->pitch, 1.1f);
    m->sliderAudioSFX = AudioClips::Create("slider", 0.1f);
    m->sfxSources[0]->Stop();
    // The slider passes a final volume: the source gets 0.25 itself, not 0.25 * 0.8 = 0.2.
    m->PlaySliderSFX(0.25f);
    EXPECT_FLOAT_EQ(m->sfxSources[0]->volume(), 0.25f);
    EXPECT_EQ(m->sfxSources[0]->clip, m->sliderAudioSFX);
}

// Effects of either kind, with or without a free source, and music from a one-clip list leave the
// game's shared draws where they were: a sound played or left out never changes what is dealt.
TEST_F(AudioManagerTest, SoundsLeaveTheSharedDrawsAlone) {
    auto clip = AudioClips::Create("fx", 5);
    // Seeding twice with 7 repeats the sequence, so the first draw is known in advance. If a sound
    // took a number from the shared generator, the final draw would be a later one and no longer
    // match.
    engine::Random::InitState(7);
    const float next = engine::Random::Range(0.0f, 1.0f);
    engine::Random::InitState(7);
    m->PlaySfx(clip, false, true, -1);
    m->PlaySfx(clip, false, true, -1);
    m->PlaySfx(clip, false, true, -1);  // every source busy: the first is taken again
    m->PlayDoorBell();
    m->PlayDailyCutsceneBGM();
    EXPECT_FLOAT_EQ(engine::Random::Range(0.0f, 1.0f), next);
    // The pitch still varies, so its random value does not come from the shared generator.
    const float pitch = m->sfxSources[1]->pitch;
    EXPECT_TRUE(pitch >= 0.9f && pitch <= 1.1f && pitch != 1.0f) << pitch;
}

TEST_F(AudioManagerTest, EffectPoolGrowsTo25AndThenInterruptsTheFirst) {
    m->expandSfxSource = true;
    auto clip = AudioClips::Create("long fx", 60);
    for (int i = 0; i < 25; ++i) m->PlaySfx(clip, false, false, -1);
    ASSERT_EQ(m->sfxSources.size(), 25u);
    for (auto* s : m->sfxSources) EXPECT_TRUE(s->isPlaying());
    // Playback has to move on first, or a restart to 0 could not be told from a clip that had just
    // begun.
    world.Step(30);
    float before = m->sfxSources[0]->time();
    EXPECT_GT(before, 0.4f);
    m->PlaySfx(clip, false, false, -1);
    EXPECT_EQ(m->sfxSources.size(), 25u);
    EXPECT_EQ(m->sfxSources[0]->time(), 0);  // restarted
    // Ambience grows the same way while expansion is on; a loop already looping carries on
    // instead of taking another source, while a clip played once always plays.
    const engine::AudioClipPtr loops[] = {AudioClips::Create("rain", 60), AudioClips::Create("wind", 60), AudioClips::Create("hum", 60)};
    for (const auto& loop : loops) m->PlayAmbientBgm(true, loop);
    EXPECT_EQ(m->ambientBgmSources.size(), 3u);
    EXPECT_TRUE(m->ambientBgmSources[2]->loop);
    m->PlayAmbientBgm(true, loops[0]);
    EXPECT_EQ(m->ambientBgmSources.size(), 3u);
    m->PlayAmbientBgm(false, loops[0]);
    EXPECT_EQ(m->ambientBgmSources.size(), 4u);
}

TEST_F(AudioManagerTest, VolumesWriteSourcesAndSettings) {
    m->SetBgmVolume(0.3f);
    m->SetAmbienceVolume(0.6f);
    for (auto* s : m->normalBgmSources) EXPECT_FLOAT_EQ(s->volume(), 0.3f);
    for (auto* s : m->ambientBgmSources) EXPECT_FLOAT_EQ(s->volume(), 0.6f);
    EXPECT_FLOAT_EQ(QL_SettingsAccess::BGMVolume(), 0.3f);
    EXPECT_FLOAT_EQ(QL_SettingsAccess::AmbienceVolume(), 0.6f);
    // The setting changes without the manager being told, and the reload below picks it up. Music
    // stays at 0.3 because SetBgmVolume had stored that value in the settings too.
    QL_SettingsAccess::SetSFXVolume(0.2f);
    m->SetAllVolumeFromSettingData();
    EXPECT_FLOAT_EQ(m->GetSfxVolume(), 0.2f);
    EXPECT_FLOAT_EQ(m->GetBgmVolume(), 0.3f);
}

TEST_F(AudioManagerTest, StopAllFadesOnGameTimeOneSourcePerFrameAndRestoresVolumes) {
    m->SetSfxVolume(0.7f);
    auto clip = AudioClips::Create("fx long", 60);
    m->PlaySfx(clip, false, false, -1);
    m->PlaySfx(clip, false, false, -1);
    m->PlayMainMenuBGM();
    world.RunFor(0.5);
    m->StopAllSources();
    // The clip is forgotten at once but the source is still remembered, whereas StopCurrentBGM
    // clears the source as well.
    EXPECT_EQ(m->currentBGMAudioClip, nullptr);
    EXPECT_NE(m->currentBGMAudioSource, nullptr);
    // One source a frame: the second starts fading on the next frame.
    EXPECT_TRUE(engine::tween::TweenManager::IsTweening(m->sfxSources[0]));
    EXPECT_FALSE(engine::tween::TweenManager::IsTweening(m->sfxSources[1]));
    // With game time stopped the walk from source to source still goes on, so the second source
    // gets its fade, but the fades themselves stand still.
    engine::Time::SetTimeScale(0);
    world.RunFor(1);
    EXPECT_TRUE(engine::tween::TweenManager::IsTweening(m->sfxSources[1]));
    EXPECT_TRUE(m->sfxSources[0]->isPlaying());  // paused: the reset fades wait
    EXPECT_GT(m->sfxSources[0]->volume(), 0.6f);
    engine::Time::SetTimeScale(1);
    // After the fade has stopped a source, its volume returns to the configured value, 0.7 for
    // effects and 1 for music, so the faded level is not left behind for the next sound.
    world.RunFor(0.35);
    for (auto* s : m->sfxSources) {
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->volume(), 0.7f);
    }
    EXPECT_FALSE(Ring(0)->isPlaying());
    EXPECT_FLOAT_EQ(Ring(0)->volume(), 1.0f);
}

TEST_F(AudioManagerTest, CurrentMusicPauseResumeStop) {
    m->PlayMainMenuBGM();
    AudioSource* s = m->currentBGMAudioSource;
    m->PauseCurrentBGM();
    EXPECT_FALSE(s->isPlaying());
    m->UnpauseCurrentBGM();
    EXPECT_TRUE(s->isPlaying());
    m->StopCurrentBGM();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->clip, nullptr);
    EXPECT_EQ(m->currentBGMAudioSource, nullptr);
    m->PauseCurrentBGM();  // nothing current: nothing happens
    EXPECT_EQ(m->FindBGMByName(m->bgmList, "title2"), title2);
    EXPECT_EQ(m->FindBGMByName(m->bgmList, "nope"), nullptr);
}

}  // namespace
