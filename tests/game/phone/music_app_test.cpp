// The phone's music player: shuffle steps, the first choice, pause and resume, played-song
// records, maintenance and the auto-advance.
#include "engine/audio/Audio.h"
#include "engine/ui/UIInputProcessor.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "tests/game/phone/phone_fixture.h"

namespace nc::test {
namespace {

// Provides an audio manager with two music sources and a song list of five playable songs and one
// without a clip.
class MusicAppTest : public PhoneFixture {
protected:
    void BeforeInit() override {
        auto* go = engine::GameObject::Create("AudioManager");
        audio = go->AddComponent<QL_AudioManager>();
        for (int i = 0; i < 2; ++i) audio->normalBgmSources.push_back(go->AddComponent<engine::AudioSource>());
        std::vector<std::shared_ptr<QL_ScriptableMusicSongApp>> songs;
        for (int i = 0; i < 5; ++i) {
            auto s = std::make_shared<QL_ScriptableMusicSongApp>();
            s->songName = "Song" + std::to_string(i);
            // The clip length of 10 s is what the waiting times in the auto-advance test are
            // worked out from.
            s->musicFile = engine::AudioClips::Create("Audio/Bgm/Song" + std::to_string(i), 10);
            songs.push_back(s);
        }
        auto silent = std::make_shared<QL_ScriptableMusicSongApp>();
        silent->songName = "Silent";  // no clip: left out
        // Placed in the middle on purpose: leaving it out moves the later songs up, so Song2 is at
        // index 3 in this list and at index 2 in the app.
        songs.insert(songs.begin() + 2, silent);
        app()->scriptableMusicSongAppsArray = songs;
        // Both statistics get a record starting at 0, so the progress read later is exactly what
        // the test caused.
        for (auto t : {QL_GameStatisticType::PLAY_MUSIC, QL_GameStatisticType::PLAY_ALL_MUSIC})
            QL_Static::profileData->GameStatisticSaveDataDictionary().Add(
                Stat(t), std::make_shared<QL_GameStatisticSaveData>(QL_Text{}, QL_Text{}, 0.0f));
        engine::Engine::FlushCreation();
    }
    void TearDown() override {
        PhoneFixture::TearDown();
        // The audio state is shared by the whole process, so it is reset here to keep this test's
        // sounds out of the next one.
        engine::Audio::Reset();
    }
    QL_MusicApp* app() const { return phone->MusicApp(); }
    static std::string Stat(QL_GameStatisticType t) { return QL_GameStatisticData::ConvertToKey(t, ""); }
    static float Progress(QL_GameStatisticType t) { return QL_Static::profileData->GetGameStatisticProgress(Stat(t)); }
    // Gives an empty name while no music has been chosen, so callers need no null check.
    std::string Playing() const { return audio->currentBGMAudioClip ? audio->currentBGMAudioClip->name : ""; }

    QL_AudioManager* audio = nullptr;
};

TEST_F(MusicAppTest, ShuffleStepsFollowTheOrderAndWrap) {
    // Six songs were handed over and five are kept, since the one without a clip is dropped with a
    // warning.
    ASSERT_EQ(app()->songCount, 5);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "\"Silent\" has no clip"));
    // A fixed order makes the steps predictable. From position 0 the next two are positions 1 and
    // 2, songs 0 and 4; going back from position 0 wraps to position 4, song 2.
    app()->shuffleIndexPlaylist = {3, 0, 4, 1, 2};
    app()->PlaylistSongButtonClick(3, false);
    app()->currentShuffleIndex = 0;
    app()->NextButtonClick();
    EXPECT_EQ(app()->currentPlaySongIndex, 0);
    app()->NextButtonClick();
    EXPECT_EQ(app()->currentPlaySongIndex, 4);
    app()->currentShuffleIndex = 0;
    app()->PreviousButtonClick();
    EXPECT_EQ(app()->currentPlaySongIndex, 2);
}

TEST_F(MusicAppTest, ShuffleIsAPermutationThatLeavesTheGamesSequenceAlone) {
    engine::Random::InitState(7);
    // Draws the number that follows this seed, then seeds again. Getting the same number after the
    // shuffle proves that shuffling uses up nothing from the game's own sequence.
    const int next = engine::Random::Range(0, 1 << 30);
    engine::Random::InitState(7);
    app()->ShufflePlaylist();
    const auto first = app()->shuffleIndexPlaylist;
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), next);  // what the game deals next is unmoved
    // Sorting a copy and comparing it with 0 to 4 shows that each index occurs exactly once,
    // whatever order the shuffle gave.
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(MusicAppTest, TheFirstChoiceStartsSongZeroThenTogglesPause) {
    // Here -1 means that nothing was chosen yet. It must differ from 0, or choosing song 0 first
    // would look like choosing the song that is already playing.
    EXPECT_EQ(app()->currentPlaySongIndex, -1);
    app()->PlaylistSongButtonClick(0, true);
    EXPECT_EQ(Playing(), "Audio/Bgm/Song0");
    auto* row = app()->musicAppPlaylistUI->playlistSongUIList[0];
    EXPECT_TRUE(row->isCurrentlyPlay);
    EXPECT_EQ(app()->musicAppHomeUI->songNameText->text, "Song0");
    world.Step();
    app()->PlayPauseCurrentSong();
    EXPECT_FALSE(audio->currentBGMAudioSource->isPlaying());
    app()->PlayPauseCurrentSong();
    EXPECT_TRUE(audio->currentBGMAudioSource->isPlaying());
}

TEST_F(MusicAppTest, EveryFirstChoiceCountsAndAllSongsCountOnce) {
    // Five choices but four different songs: the repeated 1 adds nothing, so the count is 4 and
    // the record for all songs stays at 0. Song 4 completes the set, and choosing 0 again changes
    // neither value.
    for (int i : {0, 1, 1, 2, 3}) app()->PlaylistSongButtonClick(i, false);
    EXPECT_EQ(Progress(QL_GameStatisticType::PLAY_MUSIC), 4);
    EXPECT_EQ(Progress(QL_GameStatisticType::PLAY_ALL_MUSIC), 0);
    app()->PlaylistSongButtonClick(4, false);
    app()->PlaylistSongButtonClick(0, false);
    EXPECT_EQ(Progress(QL_GameStatisticType::PLAY_MUSIC), 5);
    EXPECT_EQ(Progress(QL_GameStatisticType::PLAY_ALL_MUSIC), 1);
}

TEST_F(MusicAppTest, MaintenanceTurnsSongChoiceOff) {
    // A song is chosen before maintenance starts, so the checks below can tell an ignored click
    // from one that clears the choice.
    app()->PlaylistSongButtonClick(1, false);
    app()->SetAppMaintenance(true);
    app()->PlaylistSongButtonClick(2, false);
    app()->NextButtonClick();
    app()->PreviousButtonClick();
    app()->OpenPlaylist();
    EXPECT_EQ(app()->currentPlaySongIndex, 1);
    EXPECT_FALSE(app()->musicAppPlaylistUI->gameObject()->activeSelf());
    for (int bad : {-1, 5, 99}) app()->PlaylistSongButtonClick(bad, false);  // out of range, ignored
    EXPECT_EQ(app()->currentPlaySongIndex, 1);
}

TEST_F(MusicAppTest, AutoAdvanceWaitsOutTheSongAndWhatIsLeftAfterAResume) {
    app()->shuffleIndexPlaylist = {3, 0, 4, 1, 2};
    app()->PlaylistSongButtonClick(3, false);  // armed: twice the 10 s clip
    // The wait is 20 s, so at 19.5 s song 3 is still current. One second later the player has
    // moved to the next position of the order, which holds song 0.
    RunFor(19.5);
    EXPECT_EQ(app()->currentPlaySongIndex, 3);
    RunFor(1.0);
    EXPECT_EQ(app()->currentPlaySongIndex, 0);

    RunFor(4.0);
    app()->PlayPauseCurrentSong();  // pause: no advance while paused
    // Longer than the full 20 s wait, so a timer that kept running through the pause would have
    // moved on by now.
    RunFor(30.0);
    EXPECT_EQ(app()->currentPlaySongIndex, 0);
    app()->PlayPauseCurrentSong();  // resume at 4 s of 10: 6 s left
    // After a resume the wait covers only the rest of the clip and not twice its length: no change
    // after 5.5 s, but song 4 after 6.5 s.
    RunFor(5.5);
    EXPECT_EQ(app()->currentPlaySongIndex, 0);
    RunFor(1.0);
    EXPECT_EQ(app()->currentPlaySongIndex, 4);
}

TEST_F(MusicAppTest, OpeningPicksUpTheRunningSongAndTheSaveKeepsItsClip) {
    auto* save = engine::GameObject::Create("Save", root)->AddComponent<QL_SaveLoadInGameManager>();
    game->saveLoadInGameManager = save;
    engine::Engine::FlushCreation();
    // The song is started through the audio manager and not through the app, so the app has to
    // recognise it by its clip when it opens.
    audio->PlayMenuBgm({app()->scriptableMusicSongAppsArray[2]->musicFile}, 0);
    Raise();
    OpenApp(phone->musicAppButton);
    EXPECT_EQ(app()->currentPlaySongIndex, 2);
    // Opening the app also hands the clip's key to the save manager, so a save made now names the
    // running song.
    EXPECT_EQ(save->playingBgmKey, "Audio/Bgm/Song2");
    EXPECT_TRUE(audio->currentBGMAudioSource->isPlaying());
}

// The pointer lights a row up and dims it as it leaves; the playing row keeps its marker.
TEST_F(MusicAppTest, PlaylistRowsLightUpUnderThePointer) {
    // The mouse reaches the widgets as in the scenes, through the event system's input.
    engine::FindGameObject("EventSystem")->AddComponent<engine::ui::UIInputProcessor>();
    // The input processor was only just added, so its creation is completed before any pointer
    // movement is expected to reach the rows.
    engine::Engine::FlushCreation();
    Raise();
    OpenApp(phone->musicAppButton);
    Click(app()->musicAppHomeUI->openPlaylistButton);
    // Gives the playlist time to finish opening, so the rows are in place before they are clicked
    // and measured.
    RunFor(0.5);
    auto& rows = app()->musicAppPlaylistUI->playlistSongUIList;
    ASSERT_GE(rows.size(), 2u);
    Click(rows[1]->playlistSongButton);  // song 1 plays
    RunFor(0.1);
    // Corners 0 and 2 lie diagonally opposite each other, so their average is the middle of the
    // row.
    auto centre = [](QL_PlaylistSongUI* row) {
        const auto c = engine::ui::RectOf(row->gameObject())->GetWorldCorners();
        return engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    auto marker = [](QL_PlaylistSongUI* row) { return row->playImage->gameObject()->activeSelf(); };
    // Compares with the row's own highlight colour, so the check does not depend on a particular
    // colour value.
    auto lit = [](QL_PlaylistSongUI* row) {
        return row->backgroundPlaylistSongPanel->color == row->playBackgroundColor;
    };
    auto& mouse = engine::Input::Headless();
    // One row that is not playing and one that is: both light up under the pointer, but they
    // differ once it leaves.
    for (QL_PlaylistSongUI* row : {rows[0], rows[1]}) {
        const auto at = centre(row);
        mouse.PlaceMouse(at.x, at.y);
        RunFor(0.1);
        EXPECT_TRUE(lit(row));
        EXPECT_TRUE(marker(row));
        // The pointer has to move off the rows, because the dimming is triggered by its leaving.
        mouse.PlaceMouse(1, 1);  // off the phone
        RunFor(0.1);
        EXPECT_FALSE(lit(row));
        EXPECT_EQ(marker(row), row == rows[1]) << "only the playing row keeps its marker";
    }
}

}  // namespace
}  // namespace nc::test
