#pragma once
// Video through the system's codec libraries: pictures decoded as playback reaches them and
// scaled to RGBA, the sound track decoded to the mixer's format when the file opens and played
// on the video's own mixer channel, and the decoder drained at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gpu/GpuMath.h"
#include "engine/video/VideoDecoder.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct Mix_Chunk;

namespace engine::sdl {

class FfmpegVideo : public VideoDecoder {
public:
    ~FfmpegVideo() override;
    bool Open(const std::string& path, std::string& error) override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    double duration() const override { return duration_; }
    bool Advance(double seconds, gpu::Texture2D& frame) override;
    void StartSound(float volume) override;
    void StopSound() override;
    void SetSoundVolume(float volume) override;
    void Drain() override;

    // Frames decoded so far, and whether the end was drained (tests read these).
    int framesDecoded() const { return framesDecoded_; }
    bool drained() const { return drained_; }
    size_t soundBytes() const { return sound_.size(); }

private:
    bool DecodeNext();
    void DecodeSound(const std::string& path);
    void Close();

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* decoded_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    int width_ = 0, height_ = 0;
    double duration_ = 0, timeBase_ = 0, pendingTime_ = 0;
    bool pending_ = false, endSent_ = false, drained_ = false;
    int framesDecoded_ = 0;
    std::vector<uint8_t> rgba_;
    std::vector<gpu::Color32> flipped_;
    std::vector<uint8_t> sound_;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine::sdl
