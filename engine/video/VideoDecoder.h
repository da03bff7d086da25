#pragma once
// What turns a video file into pictures and sound. Headless there is none and a video only keeps
// its listed length; the window installs one that decodes with the system's codec libraries.
#include <functional>
#include <memory>
#include <string>

namespace engine::gpu {
class Texture2D;
}

namespace engine {

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    // False, with the reason, when the file cannot be decoded.
    virtual bool Open(const std::string& path, std::string& error) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual double duration() const = 0;  // seconds, as the file says
    // Decodes up to `seconds` and leaves the latest picture at or before it in `frame` (sized to
    // the video, row 0 at the bottom); true when the picture changed.
    virtual bool Advance(double seconds, gpu::Texture2D& frame) = 0;
    // The sound track starts (Play) or stops (Stop, or the end).
    virtual void StartSound(float volume) = 0;
    virtual void StopSound() = 0;
    // The sound track's volume (0..1) from now on.
    virtual void SetSoundVolume(float volume) = 0;
    // End of playback: the decoder gives up its last frames and releases the file.
    virtual void Drain() = 0;
};

using VideoDecoderFactory = std::function<std::unique_ptr<VideoDecoder>()>;

}  // namespace engine
