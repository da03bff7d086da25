/*
 * Starts a streaming-assets video on the first enable and sends its sound to one of the music
 * manager's sources. OnEnable builds the path and calls PlayVideoPlayer, which wires the callbacks
 * before playback starts; after that the player's end or error callback reaches LoadNextScene. The
 * base version just raises loadingScene, while the splash version also asks for the main menu.
 */
#include "game/core/boot/QL_VideoPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/registry/QL_SettingsAccess.h"

void QL_VideoPlayer::OnEnable() {
    if (started_) return;
    started_ = true;
    if (auto* screen = meshRendererVideoScreen.get()) screen->SetActive(false);
    MoviePath = engine::Application::streamingAssetsPath() + "/Video/" + videoFileName;
    PlayVideoPlayer();
}

void QL_VideoPlayer::PlayVideoPlayer() {
    videoPlayer = GetComponent<engine::VideoPlayer>();
    if (!videoPlayer) videoPlayer = gameObject()->AddComponent<engine::VideoPlayer>();
    // The end and an error share the same virtual call, so a video that fails to play moves on
    // from the splash just as a finished one does.
    videoPlayer->loopPointReached = [this](engine::VideoPlayer&) { LoadNextScene(); };
    videoPlayer->errorReceived = [this](engine::VideoPlayer&, const std::string&) { LoadNextScene(); };
    videoPlayer->url = MoviePath;
    videoPlayer->waitForFirstFrame = true;
    videoPlayer->renderMode = engine::VideoRenderMode::CameraNearPlane;
    videoPlayer->aspectRatio = engine::VideoAspectRatio::FitHorizontally;
    videoPlayer->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
    videoPlayer->audioTrackEnabled = true;

    audioSource = nullptr;
    float musicVolume = QL_SettingsAccess::BGMVolume();
    if (auto* audio = QL_AudioManager::Instance()) {
        // A music source that is already audible is preferred. At volume 0 the search is skipped,
        // and the fallback below gives the first source volume 0, which keeps the video silent
        // too.
        if (musicVolume > 0)
            for (auto* source : audio->normalBgmSources)
                if (source && source->volume() > 0) {
                    audioSource = source;
                    break;
                }
        if (!audioSource && !audio->normalBgmSources.empty() && audio->normalBgmSources.front()) {
            audioSource = audio->normalBgmSources.front();
            audioSource->SetVolume(musicVolume);
        }
    }
    // The source still holds its music clip; without this, the Play call below could start that
    // music again.
    if (audioSource) audioSource->clip = nullptr;
    videoPlayer->targetAudioSource = audioSource;
    videoPlayer->Prepare();
    videoPlayer->Play();
    if (audioSource) audioSource->Play();
}

void QL_VideoPlayer::LoadNextScene() { loadingScene = true; }

void QL_SplashScene::LoadNextScene() {
    if (loadingScene) return;  // the end and an error never both change the scene
    loadingScene = true;
    QL_Static::fromSplashScreen = true;
    // A change asked for while the one that brought us here still runs waits for it.
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreenAsync(QL_Static::SCENE_MAIN_MENU, false, false, false, false, 0.6f, 0.3f);
}
