#pragma once
// The phone's music player. The general app is the demo's single list (previous and next do
// nothing); the full app has now playing and the playlist, a shuffle order made once per scene,
// the played-song records, the story's auto-advance and the under-maintenance overlay shown
// while the story plays its own music.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/ui/EventSystem.h"
#include "game/core/records/QL_ScriptableMusicSongApp.h"
#include "game/phone/QL_SmartPhoneApps.h"

// One song row of a list. The pointer over it, a click or the pad's cursor on it light it up;
// leaving it or moving the cursor away dims it again (the playing row keeps its marker).
class QL_PlaylistSongUI : public engine::Behaviour,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerExitHandler,
                          public engine::ui::IPointerClickHandler,
                          public engine::ui::ISelectHandler,
                          public engine::ui::IDeselectHandler {
public:
    engine::ui::Image* backgroundPlaylistSongPanel = nullptr;
    engine::ui::Text *artistNameText = nullptr, *songNameText = nullptr;
    engine::ui::Button* playlistSongButton = nullptr;
    engine::ui::Image* playImage = nullptr;
    engine::Color playBackgroundColor{44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1};
    engine::Color unplayBackgroundColor{26 / 255.0f, 26 / 255.0f, 26 / 255.0f, 1};
    engine::Color playTextColor{109 / 255.0f, 200 / 255.0f, 64 / 255.0f, 1};
    engine::Color unplayTextColor{1, 1, 1, 1};
    std::shared_ptr<engine::Sprite> speakerPlayIcon, playIcon;
    bool isCurrentlyPlay = false;

    void SetPlayUISong();
    void SetUnplayUISong();
    void HoverSetUnplayUISong();
    void HoverUnplayUI();
    void UnhoverUnplayUI();

    void OnPointerEnter(const engine::ui::PointerEventData&) override { HoverUnplayUI(); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { UnhoverUnplayUI(); }
    void OnPointerClick(const engine::ui::PointerEventData&) override { HoverUnplayUI(); }
    void OnSelect(const engine::ui::BaseEventData&) override { HoverUnplayUI(); }
    void OnDeselect(const engine::ui::BaseEventData&) override { UnhoverUnplayUI(); }

private:
    void TextColor(engine::Color c);
};

struct QL_MusicInformation {
    std::string songName, artistName;
    std::shared_ptr<engine::Sprite> coverImage;
};

// Now playing.
class QL_MusicAppHomeUI : public engine::Behaviour {
public:
    engine::ui::Image* coverImage = nullptr;
    engine::ui::Text *songNameText = nullptr, *artistNameText = nullptr;
    engine::ui::Button *previousButton = nullptr, *playPauseButton = nullptr, *nextButton = nullptr,
                       *openPlaylistButton = nullptr;
    void SetMusicInformation(const QL_MusicInformation& info);
    void ChangePlayPauseImage(const std::shared_ptr<engine::Sprite>& sprite);
    void ResetInformationUI() { SetMusicInformation({}); }
};

// The playlist page: one row per song (row i is song i).
class QL_MusicAppPlaylistUI : public engine::Behaviour {
public:
    engine::GameObject* playlistContentContainer = nullptr;
    engine::ui::Button *backButton = nullptr, *playPauseButton = nullptr, *previousButton = nullptr,
                       *nextButton = nullptr;
    engine::ui::Text *songNameText = nullptr, *artistNameText = nullptr;
    engine::ui::Image* coverAlbumImage = nullptr;
    engine::ui::ScrollRect* myScrollRect = nullptr;
    std::vector<QL_PlaylistSongUI*> playlistSongUIList;
    int cursorIndex = 0;
    engine::GameObject* selectedButton = nullptr;
    QL_PlaylistSongUI* selectedUI = nullptr;
    int idxSelected = 0;
    // Where Down past the last row leads (the phone's keys); none: to the first row.
    engine::ui::Selectable* belowLastRow = nullptr;

    void Init();
    QL_PlaylistSongUI* InitPlaylistSongButton(const QL_ScriptableMusicSongApp& song, int index,
                                              std::function<void()> onClick);
    void SetNavigation();
    void SetCursorNavigation(int indexSelected);
    void ButtonInput(bool isUp, int currentIndex);
    void ScrollerAdjuster() { QL_SmartPhoneApps::ScrollerAdjuster(myScrollRect, selectedButton); }
    void ResetPlayImage();
    void Open(int indexSelected) { SetCursorNavigation(indexSelected); }
    void ResetMusicInformation();
    void ResetUI() {
        ResetMusicInformation();
        ResetPlayImage();
    }
    void SetMusicInformation(const QL_MusicInformation& info);
    void ChangePlayPauseImage(const std::shared_ptr<engine::Sprite>& sprite);
};

class QL_MusicAppGeneral : public QL_SmartPhoneApps {
public:
    std::vector<std::shared_ptr<QL_ScriptableMusicSongApp>> scriptableMusicSongAppsArray;
    std::shared_ptr<engine::Sprite> defaultCoverSprite, playButtonSprite, pauseButtonSprite;
    int currentPlaySongIndex = -1;
    int currentShuffleIndex = 0;
    int songCount = 0;
    int idxSelected = 0;
    engine::AudioClipPtr currentSong;

    virtual void PreviousButtonClick() {}
    virtual void NextButtonClick() {}
    virtual void ButtonInput(bool isUp) { (void)isUp; }
    virtual void PlaylistSongButtonClick(int index, bool pauseSong) { (void)index, (void)pauseSong; }
    void PlayPauseCurrentSong() { PlaylistSongButtonClick(currentPlaySongIndex, true); }

protected:
    // Songs without a clip cannot play: they are dropped (with a warning) before any list is built.
    void DropSongsWithoutClip();
};

class QL_MusicApp : public QL_MusicAppGeneral {
public:
    QL_MusicAppHomeUI* musicAppHomeUI = nullptr;
    QL_MusicAppPlaylistUI* musicAppPlaylistUI = nullptr;
    engine::Ref<engine::GameObject> maintenancePanel;  // none: the app has no overlay
    bool shuffleActive = true;
    std::vector<int> shuffleIndexPlaylist;

    void Init() override;
    void SwitchToPhone() override;
    bool UpdateFunction(float elapsedTime) override;
    void Open(State state, std::function<void()> onComplete) override;
    void PreviousButtonClick() override;
    void NextButtonClick() override;
    void ButtonInput(bool isUp) override;
    void PlaylistSongButtonClick(int index, bool pauseSong) override;

    void ShufflePlaylist();
    void InitButton();
    void SetCurrentSong(const engine::AudioClipPtr& audio);
    void OpenPlaylist();
    void PlayFirstMusicShufflePlaylist();
    void SetAppMaintenance(bool active);
    bool IsUnderMaintenance() const;
    void SetInformationMusicUI(const QL_ScriptableMusicSongApp& song);
    void ResetInformationMusicUI();
    void ChangePlayPauseButtonImage(const std::shared_ptr<engine::Sprite>& sprite);
    void PlayShuffledMusicPlayer(float waitTime);
    void StopShuffledMusicPlayer();
    // Clicks the now-playing play/pause button.
    void PlayPauseController();

private:
    void Step(int by);
    static void LinkNowPlaying(QL_MusicAppHomeUI& home, engine::ui::Selectable* below);
    bool buttonsBound_ = false;
};

// The demo's single list: choosing a song always plays it, with no records and no auto-advance.
class QL_MusicAppDemo : public QL_MusicAppGeneral {
public:
    engine::GameObject* playlistContentContainer = nullptr;
    engine::ui::Text *songNameText = nullptr, *artistNameText = nullptr;
    engine::ui::Image* coverAlbumImage = nullptr;
    engine::ui::ScrollRect* myScrollRect = nullptr;
    std::vector<QL_PlaylistSongUI*> playlistSongUIList;
    engine::GameObject* selected = nullptr;

    void Init() override;
    void SwitchToPhone() override;
    void Open(State state, std::function<void()> onComplete) override;
    void ButtonInput(bool isUp) override;
    void PlaylistSongButtonClick(int index, bool pauseSong) override;
};
