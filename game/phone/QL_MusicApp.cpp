/*
 * Runs the phone's two music players: it builds the song rows, sends clips to the audio manager
 * and keeps row highlights, titles, cover and play icon in step with the current song. In the full
 * player, row clicks, play/pause and the song steps all end in PlaylistSongButtonClick, which
 * compares the index with currentPlaySongIndex to choose between starting a song and pausing or
 * resuming it. A row, its click handler and the shuffle order share one song index, so Init has to
 * settle the song list and its count before it shuffles and builds rows. The story link, when set,
 * gets the key of the song and the auto-advance requests.
 */
#include "game/phone/QL_MusicApp.h"

#include <algorithm>

#include "game/core/audio/QL_AudioManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/phone/links/QL_PhoneSceneLink.h"

namespace {
using SetTextFn = void (*)(engine::ui::Text*, const std::string&);
// The pages below are plain behaviours outside the app's class tree, so this pointer lets them and
// the file's free functions use the app's static text setter by a short name.
constexpr SetTextFn SetText = &QL_SmartPhoneApps::SetText;
using engine::ui::CreateUIObject;


// A song row: background, title, artist, play marker and its button on the row's own object.
QL_PlaylistSongUI* BuildRow(engine::GameObject* parent, int index) {
    using A = QL_SmartPhoneApps;
    // The index goes into the object's name alone. The row itself holds no song number; the click
    // handler its caller attaches carries it.
    engine::GameObject* go = CreateUIObject("Song" + std::to_string(index), parent, {440, 64});
    auto* row = go->AddComponent<QL_PlaylistSongUI>();
    row->backgroundPlaylistSongPanel = go->AddComponent<engine::ui::Image>();
    row->backgroundPlaylistSongPanel->color = row->unplayBackgroundColor;
    row->playlistSongButton = go->AddComponent<engine::ui::Button>();
    row->playlistSongButton->targetGraphic = row->backgroundPlaylistSongPanel;
    row->songNameText = A::RowText("SongName", go, {0, 1}, {52, -8}, {320, 28}, 20, row->unplayTextColor, true);
    row->artistNameText = A::RowText("ArtistName", go, {0, 1}, {52, -36}, {320, 22}, 15, {0.7f, 0.7f, 0.72f, 1});
    row->playImage = A::RowPart("PlayImage", go, {0, 0.5f}, {14, 0}, {26, 26})->AddComponent<engine::ui::Image>();
    // Both icons are kept on the row so that later state changes can swap playImage between
    // speaker and play without another lookup.
    row->speakerPlayIcon = engine::Sprite::Get("phone/speaker");
    row->playIcon = engine::Sprite::Get("phone/play");
    A::StackRowTexts(go, 52, 8, 4, 8, 64);
    return row;
}

// The rows lead up and down to each other, wrapping; Down past the last leads to `belowLast`
// (the phone's keys) when given.
void Link(const std::vector<QL_PlaylistSongUI*>& rows, engine::ui::Selectable* belowLast) {
    // An empty list skips the loop, so the remainders below are never taken by zero.
    const size_t n = rows.size();
    for (size_t i = 0; i < n; ++i) {
        auto& nav = rows[i]->playlistSongButton->navigation;
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        // Adding n first keeps the unsigned sum from wrapping below zero: with 3 rows, row 0 gives
        // (0 + 3 - 1) % 3 = 2, the last row.
        nav.selectOnUp = rows[(i + n - 1) % n]->playlistSongButton;
        // The condition groups as (last row and belowLast given). With 3 rows and no belowLast,
        // row 2 gives (2 + 1) % 3 = 0, the first row.
        nav.selectOnDown = i + 1 == n && belowLast ? belowLast : rows[(i + 1) % n]->playlistSongButton;
    }
}

// The quick save remembers the song now playing.
void KeepPlayingBgmKey(const std::string& key) {
    // With no story linked, the key is simply not recorded and the song plays all the same.
    if (auto* story = QL_PhoneSceneLink::story) story->SetPlayingBgmKey(key);
}
}  // namespace

// ---------------------------------------------------------------- rows

void QL_PlaylistSongUI::TextColor(engine::Color c) {
    if (artistNameText) artistNameText->color = c;
    if (songNameText) songNameText->color = c;
}

// Gives this row the playing look and sets isCurrentlyPlay, which UnhoverUnplayUI reads to keep
// the marker visible. Other rows are not touched, so callers reset the whole list first; otherwise
// two rows would look as if they were playing.
void QL_PlaylistSongUI::SetPlayUISong() {
    if (playImage) {
        playImage->gameObject()->SetActive(true);
        playImage->sprite = speakerPlayIcon;
        playImage->preserveAspect = true;
    }
    TextColor(playTextColor);
    if (backgroundPlaylistSongPanel) backgroundPlaylistSongPanel->color = playBackgroundColor;
    isCurrentlyPlay = true;
}

// Puts the row back to idle. The sprite goes back to the play icon before the marker is hidden,
// because a later hover just reactivates the object and would otherwise show the old speaker.
void QL_PlaylistSongUI::SetUnplayUISong() {
    if (playImage) {
        playImage->sprite = playIcon;
        playImage->gameObject()->SetActive(false);
    }
    TextColor(unplayTextColor);
    if (backgroundPlaylistSongPanel) backgroundPlaylistSongPanel->color = unplayBackgroundColor;
    isCurrentlyPlay = false;
}

// The look of a paused song: idle text colour, lit background and a visible play icon.
// isCurrentlyPlay is left as it was, so the paused row keeps its marker when the pointer or the
// cursor leaves it.
void QL_PlaylistSongUI::HoverSetUnplayUISong() {
    TextColor(unplayTextColor);
    if (playImage) {
        playImage->gameObject()->SetActive(true);
        playImage->sprite = playIcon;
    }
    if (backgroundPlaylistSongPanel) backgroundPlaylistSongPanel->color = playBackgroundColor;
}

// Leaves the marker's sprite and the text colour alone, so hovering the playing row still shows
// the speaker.
void QL_PlaylistSongUI::HoverUnplayUI() {
    if (playImage) playImage->gameObject()->SetActive(true);
    if (backgroundPlaylistSongPanel) backgroundPlaylistSongPanel->color = playBackgroundColor;
}

// The background dims even on the playing row; its marker and text colour are what still set it
// apart.
void QL_PlaylistSongUI::UnhoverUnplayUI() {
    if (playImage && !isCurrentlyPlay) playImage->gameObject()->SetActive(false);
    if (backgroundPlaylistSongPanel) backgroundPlaylistSongPanel->color = unplayBackgroundColor;
}

// ---------------------------------------------------------------- screens

void QL_MusicAppHomeUI::SetMusicInformation(const QL_MusicInformation& info) {
    if (coverImage) coverImage->sprite = info.coverImage;
    SetText(songNameText, info.songName);
    SetText(artistNameText, info.artistName);
}

void QL_MusicAppHomeUI::ChangePlayPauseImage(const std::shared_ptr<engine::Sprite>& sprite) {
    QL_SmartPhoneApps::SetButtonSprite(playPauseButton, sprite);
}

// Links the rows that exist at this moment, so it has to run after they are built and after
// belowLastRow is set.
void QL_MusicAppPlaylistUI::Init() {
    cursorIndex = 0;
    SetText(songNameText, "");
    SetText(artistNameText, "");
    SetNavigation();
}

// Appends the new row, so its place in playlistSongUIList equals the index only when calls run 0,
// 1, 2 and so on from an empty list. The cursor and highlight code look rows up by song index and
// depend on that.
QL_PlaylistSongUI* QL_MusicAppPlaylistUI::InitPlaylistSongButton(const QL_ScriptableMusicSongApp& song, int index,
                                                                 std::function<void()> onClick) {
    QL_PlaylistSongUI* row = BuildRow(playlistContentContainer ? playlistContentContainer : gameObject(), index);
    SetText(row->artistNameText, song.artistName);
    SetText(row->songNameText, song.songName);
    if (row->playImage) row->playImage->gameObject()->SetActive(false);
    row->playlistSongButton->onClick.AddListener(std::move(onClick));
    playlistSongUIList.push_back(row);
    return row;
}

void QL_MusicAppPlaylistUI::SetNavigation() { Link(playlistSongUIList, belowLastRow); }

// Puts the cursor on a song's row. An index of -1, meaning no song chosen yet, becomes 0 and lands
// on the first row; an index past the end, or an empty list, changes nothing.
void QL_MusicAppPlaylistUI::SetCursorNavigation(int indexSelected) {
    const int i = std::max(0, indexSelected);
    if (i >= static_cast<int>(playlistSongUIList.size())) return;
    selectedButton = playlistSongUIList[static_cast<size_t>(i)]->gameObject();
    idxSelected = i;
    // Without a pad the event system's selection is left alone, and just the remembered button and
    // the scroll position follow the song.
    if (QL_SmartPhoneApps::IsPad()) {
        engine::ui::ClearSelection();
        QL_SmartPhoneApps::Select(selectedButton);
    }
    // Scrolls to selectedButton, so that must be set first.
    ScrollerAdjuster();
}

// Works out where an up or down press leads by reading the marked row's own navigation link.
// selectedButton ends on the neighbour, without selecting it here, while idxSelected keeps the row
// the press started from.
void QL_MusicAppPlaylistUI::ButtonInput(bool isUp, int currentIndex) {
    selectedButton = QL_SmartPhoneApps::Selected();
    // With nothing marked, the press starts from the playing song's row. If no song has been
    // chosen the index is -1 and the press is dropped.
    if (!selectedButton) {
        if (currentIndex < 0 || currentIndex >= static_cast<int>(playlistSongUIList.size())) return;
        selectedButton = playlistSongUIList[static_cast<size_t>(currentIndex)]->gameObject();
        QL_SmartPhoneApps::Select(selectedButton);
    }
    selectedUI = selectedButton->GetComponent<QL_PlaylistSongUI>();
    // The mark may be on something that is not a song row, such as one of the phone's keys;
    // idxSelected then keeps its last value.
    if (!selectedUI) return;
    auto it = std::find(playlistSongUIList.begin(), playlistSongUIList.end(), selectedUI);
    idxSelected = static_cast<int>(it - playlistSongUIList.begin());
    auto& nav = selectedUI->playlistSongButton->navigation;
    // A missing link leaves selectedButton on the current row. Below the last row the link may be
    // a phone key, so selectedButton need not be a song row afterwards.
    if (auto* next = (isUp ? nav.selectOnUp : nav.selectOnDown).get()) selectedButton = next->gameObject();
}

void QL_MusicAppPlaylistUI::ResetPlayImage() {
    for (auto* row : playlistSongUIList) row->SetUnplayUISong();
}

void QL_MusicAppPlaylistUI::ResetMusicInformation() {
    SetText(songNameText, "");
    SetText(artistNameText, "");
}

// The cover is assigned as given, even when null; QL_MusicApp puts in its default cover before
// calling.
void QL_MusicAppPlaylistUI::SetMusicInformation(const QL_MusicInformation& info) {
    if (coverAlbumImage) coverAlbumImage->sprite = info.coverImage;
    SetText(songNameText, info.songName);
    SetText(artistNameText, info.artistName);
}

void QL_MusicAppPlaylistUI::ChangePlayPauseImage(const std::shared_ptr<engine::Sprite>& sprite) {
    QL_SmartPhoneApps::SetButtonSprite(playPauseButton, sprite);
}

// ---------------------------------------------------------------- the general app

void QL_MusicAppGeneral::DropSongsWithoutClip() {
    // Edits the app's own list in place, so indices count the kept songs. If the middle one of
    // three songs has no clip, the third moves from index 2 to 1. Later code dereferences both the
    // song and its clip without checking and relies on this step.
    auto& songs = scriptableMusicSongAppsArray;
    for (const auto& s : songs)
        if (s && !s->musicFile) engine::Log::Warning("song \"" + s->songName + "\" has no clip and is left out of the player");
    // Null entries go as well, though without a warning. The songs that stay keep their order.
    songs.erase(std::remove_if(songs.begin(), songs.end(), [](const auto& s) { return !s || !s->musicFile; }),
                songs.end());
}

// ---------------------------------------------------------------- the full player

void QL_MusicApp::Init() {
    QL_MusicAppGeneral::Init();
    // Has to come before the count, the shuffle and the rows, which all index into the shortened
    // list.
    DropSongsWithoutClip();
    // No song is current yet: choosing song 0 must start it, not pause whatever music runs.
    currentPlaySongIndex = -1;
    currentShuffleIndex = 0;
    idxSelected = 0;
    currentSong = nullptr;
    if (musicAppHomeUI) musicAppHomeUI->gameObject()->SetActive(true);
    if (musicAppPlaylistUI) musicAppPlaylistUI->gameObject()->SetActive(false);
    songCount = static_cast<int>(scriptableMusicSongAppsArray.size());
    ShufflePlaylist();
    // Builds the rows, using songCount, so it stands after the count and before the playlist
    // page's Init, which links those rows.
    InitButton();
    SetAppMaintenance(false);
    // belowLastRow is set first because Init reads it while linking; set later, Down on the last
    // row would wrap to the top instead of reaching the phone's keys.
    if (musicAppPlaylistUI) {
        musicAppPlaylistUI->belowLastRow = PhoneKeyBelow();
        musicAppPlaylistUI->Init();
    }
    // Handed on after the drop, so what is registered holds just the songs with a clip.
    QL_Static::AddMusicSongSOToStatic(scriptableMusicSongAppsArray);
}

void QL_MusicApp::ShufflePlaylist() {
    // Fisher-Yates on the run's music shuffle sequence: every order equally likely, and each
    // scene's player (a new one every visit) goes on where the last one stopped.
    shuffleIndexPlaylist.resize(static_cast<size_t>(songCount));
    // Starts again from 0, 1, 2 and so on, so a repeated call still yields each song index exactly
    // once.
    for (int i = 0; i < songCount; ++i) shuffleIndexPlaylist[static_cast<size_t>(i)] = i;
    for (int i = songCount - 1; i > 0; --i) {
        // The draw runs from 0 to i, so an entry may stay in place. With 4 songs there are three
        // draws, for i = 3, 2 and 1; with one song or none there are no draws and the random
        // sequence does not advance.
        const int j = QL_Static::musicShuffleRandom.Range(0, i + 1);
        std::swap(shuffleIndexPlaylist[static_cast<size_t>(i)], shuffleIndexPlaylist[static_cast<size_t>(j)]);
    }
}

void QL_MusicApp::InitButton() {
    // A second Init must not attach the handlers again: two toggles on one click would pause and
    // at once resume, and every song would get a second row.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    auto bind = [](engine::ui::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    auto* home = musicAppHomeUI;
    auto* list = musicAppPlaylistUI;
    // The index is read at the time of the click, not when bound. While it is still -1,
    // PlaylistSongButtonClick rejects it and the button does nothing.
    auto playPause = [this] { PlaylistSongButtonClick(currentPlaySongIndex, true); };
    if (home) {
        LinkNowPlaying(*home, PhoneKeyBelow());
        bind(home->playPauseButton, playPause);
        bind(home->nextButton, [this] { NextButtonClick(); });
        bind(home->previousButton, [this] { PreviousButtonClick(); });
        bind(home->openPlaylistButton, [this] { OpenPlaylist(); });
    }
    if (list) {
        bind(list->playPauseButton, playPause);
        // The step comes first because it changes currentPlaySongIndex; the cursor then moves to
        // the new song's row.
        bind(list->nextButton, [this, list] {
            NextButtonClick();
            list->SetCursorNavigation(currentPlaySongIndex);
        });
        bind(list->previousButton, [this, list] {
            PreviousButtonClick();
            list->SetCursorNavigation(currentPlaySongIndex);
        });
        bind(list->backButton, [this] { BackButton(nullptr); });
        // Ascending order keeps row i on song i, and each handler captures its own copy of i.
        for (int i = 0; i < songCount; ++i) {
            QL_PlaylistSongUI* row = list->InitPlaylistSongButton(*scriptableMusicSongAppsArray[static_cast<size_t>(i)], i,
                                                                  [this, i] { PlaylistSongButtonClick(i, true); });
            if (row && markFocus) markFocus(row->gameObject());
        }
    }
}

void QL_MusicApp::LinkNowPlaying(QL_MusicAppHomeUI& home, engine::ui::Selectable* below) {
    // Left and right are the song steps of the page's own rows, so the mark keeps to play and
    // pause and the playlist button under it, and under that the phone's keys.
    auto link = [](engine::ui::Button* b, engine::ui::Selectable* up, engine::ui::Selectable* down) {
        if (!b) return;
        b->navigation = {};
        b->navigation.mode = engine::ui::Navigation::Mode::Explicit;
        b->navigation.selectOnUp = up;
        b->navigation.selectOnDown = down;
    };
    link(home.playPauseButton, nullptr, home.openPlaylistButton);
    link(home.openPlaylistButton, home.playPauseButton, below);
    // These two get no links, and neither of the links above leads to them, so moving the mark
    // from play/pause or the playlist button does not land on them.
    link(home.previousButton, nullptr, nullptr);
    link(home.nextButton, nullptr, nullptr);
}

// After the base class has opened the app, the player takes up whatever clip the audio manager
// holds as current, so music started elsewhere shows as the current song if it is in the list.
void QL_MusicApp::Open(State state, std::function<void()> onComplete) {
    QL_SmartPhoneApps::Open(state, std::move(onComplete));
    auto* audio = QL_AudioManager::Instance();
    SetCurrentSong(audio ? audio->currentBGMAudioClip : nullptr);
}

void QL_MusicApp::SetCurrentSong(const engine::AudioClipPtr& audio) {
    if (!audio) {
        ResetInformationMusicUI();
        return;
    }
    // The clip is already the current song, so the pages, rows and auto-advance are left as they
    // are.
    if (audio == currentSong) return;
    // Clears the pages before the search, so a clip that matches no song leaves blank titles, the
    // default cover and the play icon rather than the former song's details.
    ResetInformationMusicUI();
    // Two songs on one clip: the first one is the song playing.
    for (int i = 0; i < songCount; ++i)
        if (scriptableMusicSongAppsArray[static_cast<size_t>(i)]->musicFile == audio) {
            // currentSong is the clip of currentPlaySongIndex, so a different clip means a
            // different index: this call takes the start path and cannot pause. Under maintenance
            // it returns at once and the pages stay blank.
            PlaylistSongButtonClick(i, true);
            return;
        }
}

// Resets the display alone; the row highlights, currentPlaySongIndex and the music are not
// touched.
void QL_MusicApp::ResetInformationMusicUI() {
    const QL_MusicInformation none{"", "", defaultCoverSprite};
    if (musicAppHomeUI) musicAppHomeUI->SetMusicInformation(none);
    if (musicAppPlaylistUI) musicAppPlaylistUI->SetMusicInformation(none);
    ChangePlayPauseButtonImage(playButtonSprite);
}

void QL_MusicApp::SetInformationMusicUI(const QL_ScriptableMusicSongApp& song) {
    // A song without a cover gets the default one, so the former song's cover does not stay
    // behind.
    const QL_MusicInformation info{song.songName, song.artistName, song.coverImage ? song.coverImage : defaultCoverSprite};
    if (musicAppHomeUI) musicAppHomeUI->SetMusicInformation(info);
    if (musicAppPlaylistUI) musicAppPlaylistUI->SetMusicInformation(info);
}

void QL_MusicApp::ChangePlayPauseButtonImage(const std::shared_ptr<engine::Sprite>& sprite) {
    if (musicAppHomeUI) musicAppHomeUI->ChangePlayPauseImage(sprite);
    if (musicAppPlaylistUI) musicAppPlaylistUI->ChangePlayPauseImage(sprite);
}

// Starts, pauses or resumes. An index other than the current one starts that song; the current one
// toggles if pauseSong is true and is left alone if false. With song 2 playing, (5, false) starts
// song 5, (2, true) pauses and (2, false) does nothing.
void QL_MusicApp::PlaylistSongButtonClick(int index, bool pauseSong) {
    if (IsUnderMaintenance() || index < 0 || index >= songCount) return;
    const auto& song = *scriptableMusicSongAppsArray[static_cast<size_t>(index)];
    auto* audio = QL_AudioManager::Instance();
    // The row stays null when there is no playlist page or it has no such row; playback and the
    // now-playing page work without it.
    QL_PlaylistSongUI* row = musicAppPlaylistUI && index < static_cast<int>(musicAppPlaylistUI->playlistSongUIList.size())
                                 ? musicAppPlaylistUI->playlistSongUIList[static_cast<size_t>(index)]
                                 : nullptr;
    if (index != currentPlaySongIndex) {
        // Clears every row before marking the new one, or the former song's row would keep its
        // speaker and its isCurrentlyPlay flag.
        if (musicAppPlaylistUI) musicAppPlaylistUI->ResetPlayImage();
        if (row) row->SetPlayUISong();
        SetInformationMusicUI(song);
        if (audio) audio->PlayMenuBgm({song.musicFile}, 1.2f);
        idxSelected = currentPlaySongIndex = index;
        currentSong = song.musicFile;
        // The quick save keys the music by its clip, the name the restore looks up first.
        KeepPlayingBgmKey(song.musicFile->name);
        // Reached when a song starts, not when it resumes, so pausing and resuming adds no further
        // record.
        if (auto profile = QL_Static::profileData) profile->AddPlayedMusic(song.songName);
        ChangePlayPauseButtonImage(pauseButtonSprite);
        // A newly started song passes -1 in place of a measured wait; the resume path below is the
        // one that works out a time.
        PlayShuffledMusicPlayer(-1);
        return;
    }
    if (!pauseSong) return;
    // No audio manager or no source counts as not playing, so the click then falls through to the
    // resume path.
    const bool playing = audio && audio->currentBGMAudioSource && audio->currentBGMAudioSource->isPlaying();
    if (playing) {
        if (row) row->HoverSetUnplayUISong();
        ChangePlayPauseButtonImage(playButtonSprite);
        audio->PauseCurrentBGM();
        // Without this the auto-advance could change the song while it is paused.
        StopShuffledMusicPlayer();
        return;
    }
    if (row) row->SetPlayUISong();
    ChangePlayPauseButtonImage(pauseButtonSprite);
    if (audio) audio->UnpauseCurrentBGM();
    // Resume: wait out what is left of the clip (the auto-advance takes 0.6 s off a wait).
    float wait = -1;
    // A 180 s clip paused at 50 s gives 180 - 50 + 0.6 = 130.6, which is 130 once the 0.6 is taken
    // off. If the source or the clip is missing, the wait stays -1.
    if (audio && audio->currentBGMAudioSource && currentSong)
        wait = currentSong->length() - audio->currentBGMAudioSource->time() + 0.6f;
    PlayShuffledMusicPlayer(wait);
}

// Moves by one song, wrapping at both ends. In shuffle mode it walks the positions of the shuffled
// order, and choosing a row by hand does not move that position, so the next step goes on from the
// last shuffled place.
void QL_MusicApp::Step(int by) {
    if (IsUnderMaintenance() || songCount <= 0) return;
    int song;
    if (shuffleActive && static_cast<int>(shuffleIndexPlaylist.size()) == songCount) {
        // The remainder of a negative number is negative in C++, hence the second addition: with 4
        // songs, position 0 and a step of -1, (-1 + 4) % 4 = 3.
        currentShuffleIndex = ((currentShuffleIndex + by) % songCount + songCount) % songCount;
        song = shuffleIndexPlaylist[static_cast<size_t>(currentShuffleIndex)];
    } else {
        // With no song chosen, -1 counts as 0, so the first step forward plays song 1 and the
        // first step back plays the last.
        song = ((std::max(currentPlaySongIndex, 0) + by) % songCount + songCount) % songCount;
    }
    // Passing false matters when the step lands on the current song, as in a list of one: true
    // would pause it.
    PlaylistSongButtonClick(song, false);
    // If the click above did nothing because the song is already current, this is the call that
    // asks for the auto-advance again.
    PlayShuffledMusicPlayer(-1);
}

void QL_MusicApp::PreviousButtonClick() { Step(-1); }
void QL_MusicApp::NextButtonClick() { Step(+1); }

void QL_MusicApp::ButtonInput(bool isUp) {
    if (IsUnderMaintenance() || InputState() != State::PHONE_MUSIC || !musicAppPlaylistUI) return;
    musicAppPlaylistUI->ButtonInput(isUp, currentPlaySongIndex);
}

// Plays position 0 of the shuffled order. That matches the currentShuffleIndex set by Init, so a
// step forward afterwards goes to position 1.
void QL_MusicApp::PlayFirstMusicShufflePlaylist() {
    if (!shuffleIndexPlaylist.empty()) PlaylistSongButtonClick(shuffleIndexPlaylist.front(), false);
}

void QL_MusicApp::OpenPlaylist() {
    if (IsUnderMaintenance() || !musicAppPlaylistUI) return;
    OpenItem(musicAppPlaylistUI->gameObject(), State::PHONE_MUSIC);
    musicAppPlaylistUI->SetCursorNavigation(currentPlaySongIndex);
}

bool QL_MusicApp::UpdateFunction(float elapsedTime) {
    if (InputState() == State::PHONE_MUSIC && IsPad() && musicAppPlaylistUI) musicAppPlaylistUI->ScrollerAdjuster();
    // With the pad or the keys the now-playing page marks play and pause, from where down leads
    // to the playlist; left and right step through the songs, as the arrows beside it show.
    if (InputState() == State::PHONE_MUSIC_NOW_PLAYING && IsPad() && musicAppHomeUI && musicAppHomeUI->playPauseButton) {
        // Marks play/pause again when nothing is marked or the marked object is no longer visible,
        // such as a row of a closed playlist. A visible mark is left where the player moved it.
        engine::GameObject* marked = Selected();
        if (!marked || !marked->activeInHierarchy()) Select(musicAppHomeUI->playPauseButton->gameObject());
    }
    return QL_SmartPhoneApps::UpdateFunction(elapsedTime);
}

void QL_MusicApp::SwitchToPhone() {
    QL_SmartPhoneApps::SwitchToPhone();
    if (InputState() == State::PHONE_MUSIC && musicAppPlaylistUI)
        musicAppPlaylistUI->SetCursorNavigation(currentPlaySongIndex);
}

// The app keeps no timer of its own: the story link does the waiting, and without one there is no
// auto-advance.
void QL_MusicApp::PlayShuffledMusicPlayer(float waitTime) {
    if (auto* story = QL_PhoneSceneLink::story) story->PlayShuffledMusicPlayer(waitTime);
}

void QL_MusicApp::StopShuffledMusicPlayer() {
    if (auto* story = QL_PhoneSceneLink::story) story->StopShuffledMusicPlayer();
}

void QL_MusicApp::PlayPauseController() {
    if (musicAppHomeUI && musicAppHomeUI->playPauseButton) musicAppHomeUI->playPauseButton->onClick.Invoke();
}

// The panel's active state is itself the maintenance flag that IsUnderMaintenance reads. Without a
// panel this does nothing and the app never counts as under maintenance.
void QL_MusicApp::SetAppMaintenance(bool active) {
    if (maintenancePanel) maintenancePanel->SetActive(active);
}

bool QL_MusicApp::IsUnderMaintenance() const { return maintenancePanel && maintenancePanel->activeSelf(); }

// ---------------------------------------------------------------- the demo's single list

void QL_MusicAppDemo::Init() {
    QL_MusicAppGeneral::Init();
    DropSongsWithoutClip();
    SetText(songNameText, "");
    SetText(artistNameText, "");
    // A repeated Init keeps the rows it already has, so neither rows nor click handlers are
    // doubled.
    if (playlistSongUIList.empty())
        for (size_t i = 0; i < scriptableMusicSongAppsArray.size(); ++i) {
            auto* row = BuildRow(playlistContentContainer ? playlistContentContainer : gameObject(), int(i));
            SetText(row->artistNameText, scriptableMusicSongAppsArray[i]->artistName);
            SetText(row->songNameText, scriptableMusicSongAppsArray[i]->songName);
            if (row->playImage) row->playImage->gameObject()->SetActive(false);
            const int index = static_cast<int>(i);
            row->playlistSongButton->onClick.AddListener([this, index] { PlaylistSongButtonClick(index, true); });
            if (markFocus) markFocus(row->gameObject());
            playlistSongUIList.push_back(row);
        }
    // Counted from the rows, so an index below songCount is sure to have a row; the methods below
    // index the row list after checking against songCount alone.
    songCount = static_cast<int>(playlistSongUIList.size());
    Link(playlistSongUIList, PhoneKeyBelow());
    currentSong = nullptr;
    currentPlaySongIndex = -1;
}

void QL_MusicAppDemo::Open(State state, std::function<void()> onComplete) {
    QL_SmartPhoneApps::Open(state, std::move(onComplete));
    auto* audio = QL_AudioManager::Instance();
    engine::AudioClipPtr clip = audio ? audio->currentBGMAudioClip : nullptr;
    // A clip that is already the current song is not sent to the audio manager again when the app
    // is reopened. Otherwise the first song with that clip is taken.
    if (clip && clip != currentSong)
        for (int i = 0; i < songCount; ++i)
            if (scriptableMusicSongAppsArray[static_cast<size_t>(i)]->musicFile == clip) {
                PlaylistSongButtonClick(i, true);
                break;
            }
    if (currentPlaySongIndex >= 0 && currentPlaySongIndex < songCount) {
        selected = playlistSongUIList[static_cast<size_t>(currentPlaySongIndex)]->gameObject();
        if (IsPad()) Select(selected);
    }
    ScrollerAdjuster(myScrollRect, selected);
}

// The direction is ignored: this takes whatever is marked now and scrolls to it. With nothing
// marked it marks the current song's row.
void QL_MusicAppDemo::ButtonInput(bool) {
    selected = Selected();
    if (!selected && currentPlaySongIndex >= 0 && currentPlaySongIndex < songCount) {
        selected = playlistSongUIList[static_cast<size_t>(currentPlaySongIndex)]->gameObject();
        Select(selected);
    }
    if (selected)
        if (auto* row = selected->GetComponent<QL_PlaylistSongUI>()) {
            auto it = std::find(playlistSongUIList.begin(), playlistSongUIList.end(), row);
            idxSelected = static_cast<int>(it - playlistSongUIList.begin());
        }
    ScrollerAdjuster(myScrollRect, selected);
}

void QL_MusicAppDemo::SwitchToPhone() {
    QL_SmartPhoneApps::SwitchToPhone();
    if (currentPlaySongIndex >= 0 && currentPlaySongIndex < songCount) {
        selected = playlistSongUIList[static_cast<size_t>(currentPlaySongIndex)]->gameObject();
        Select(selected);
    }
    ScrollerAdjuster(myScrollRect, selected);
}

// The flag is ignored, so the inherited PlayPauseCurrentSong does not pause here but sends the
// current clip to PlayMenuBgm again.
void QL_MusicAppDemo::PlaylistSongButtonClick(int index, bool) {
    if (index < 0 || index >= songCount) return;
    const auto& song = *scriptableMusicSongAppsArray[static_cast<size_t>(index)];
    for (auto* row : playlistSongUIList) row->SetUnplayUISong();
    playlistSongUIList[static_cast<size_t>(index)]->SetPlayUISong();
    SetText(songNameText, song.songName);
    SetText(artistNameText, song.artistName);
    if (coverAlbumImage && song.coverImage) coverAlbumImage->sprite = song.coverImage;
    if (auto* audio = QL_AudioManager::Instance()) audio->PlayMenuBgm({song.musicFile}, 0.3f);
    engine::Log::Info("Play Song" + song.songName);
    currentPlaySongIndex = index;
    currentSong = song.musicFile;
    // The clip can be dereferenced because Init dropped the songs that have none.
    KeepPlayingBgmKey(song.musicFile->name);
}
