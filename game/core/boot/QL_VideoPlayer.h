#pragma once
// Plays a video from the streaming-assets folder; its end or an error calls LoadNextScene.
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class VideoPlayer;
class AudioSource;
}  // namespace engine

class QL_VideoPlayer : public engine::Behaviour {
public:
    std::string videoFileName = "QuillonProductionsIntro.mp4";
    engine::Ref<engine::GameObject> meshRendererVideoScreen;
    std::string MoviePath;
    bool loadingScene = false;
    engine::VideoPlayer* videoPlayer = nullptr;
    engine::AudioSource* audioSource = nullptr;

    void OnEnable() override;
    void PlayVideoPlayer();
    // The end-of-video hook.
    virtual void LoadNextScene();

private:
    bool started_ = false;
};

class QL_SplashScene : public QL_VideoPlayer {
public:
    void LoadNextScene() override;
};
