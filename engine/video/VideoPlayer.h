#pragma once
// Video playback stand-in. Headless there is no decoder: a file that exists "plays" for the length
// the video list (assets/Video/videos.json) gives it, then reports its end. A missing or unreadable
// file, or one the list does not know, reports an error instead.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

enum class VideoRenderMode { CameraNearPlane, CameraFarPlane, RenderTexture };
enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };
enum class VideoAudioOutputMode { None, AudioSource, Direct };

class VideoPlayer : public Behaviour {
public:
    std::string url;
    bool waitForFirstFrame = true;
    bool playOnAwake = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraNearPlane;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    bool audioTrackEnabled = true;
    // With AudioSource output, the sound plays at this source's volume and follows its changes;
    // without a live one (and with Direct output) at full volume.
    Ref<AudioSource> targetAudioSource;

    std::function<void(VideoPlayer&)> prepareCompleted;
    std::function<void(VideoPlayer&)> frameReady;        // first frame shown
    std::function<void(VideoPlayer&)> loopPointReached;  // end of the video
    std::function<void(VideoPlayer&, const std::string&)> errorReceived;

    void Prepare();
    void Play();
    void Stop();
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    double time() const { return position_; }
    double length() const { return length_; }

    void Update() override;

    // Length of a known video, or a negative number when the list does not have it.
    static double ListedLength(const std::string& fileName);
    // Reads a video list ({"file name": seconds, ...}); faults are logged naming `label` and the
    // entry, and the good entries are kept.
    static std::map<std::string, double> ReadVideoList(std::string_view text, const std::string& label);

    // With a decoder installed, a playing video's pictures land in this texture (null before
    // the first picture, and always headless).
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    static void SetDecoderFactory(VideoDecoderFactory factory);

    void OnDestroy() override;

private:
    bool Open();
    void Finish();
    float SoundVolume() const;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<gpu::Texture2D> frame_;
    std::shared_ptr<Texture> texture_;
    bool prepared_ = false;
    bool playing_ = false;
    bool firstFrameSent_ = false;
    bool failed_ = false;
    double position_ = 0;
    double length_ = 0;
    float soundVolume_ = -1;  // what the decoder was last given; -1: no sound playing
};

}  // namespace engine
