/*
 * Plays a video file with FFmpeg, driven by the caller's clock. Open() sets up the demuxer,
 * decoder and RGBA converter, then decodes the whole sound track into memory. Advance() pulls
 * pictures through DecodeNext() until one lies in the future, and that one waits as pending for a
 * later call. Drain() empties the decoder and releases it, while the sound buffer lives until the
 * object goes, because the mixer chunk points into it.
 */
#include "engine/platform/sdl/SdlVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/gpu/Texture.h"
#include "engine/platform/sdl/SdlAudio.h"

namespace engine::sdl {
namespace {

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Opens the decoder of the best stream of a kind; -1 when there is none.
int OpenStream(AVFormatContext* fmt, AVMediaType type, AVCodecContext** out) {
    const AVCodec* codec = nullptr;
    int index = av_find_best_stream(fmt, type, -1, -1, &codec, 0);
    if (index < 0 || !codec) return -1;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx || avcodec_parameters_to_context(ctx, fmt->streams[index]->codecpar) < 0 || avcodec_open2(ctx, codec, nullptr) < 0) {
        // Freeing accepts a null context, so this covers a failed allocation too. The caller's
        // pointer is written only on success.
        avcodec_free_context(&ctx);
        return -1;
    }
    *out = ctx;
    return index;
}

}  // namespace

FfmpegVideo::~FfmpegVideo() {
    // The channel must stop before its chunk is freed, and the chunk goes before sound_, the
    // memory it plays from, is destroyed as a member.
    StopSound();
    Close();
    if (chunk_) Mix_FreeChunk(chunk_);
}

bool FfmpegVideo::Open(const std::string& path, std::string& error) {
    // On failure FFmpeg frees the context and leaves format_ null, so this return needs no
    // Close().
    int r = avformat_open_input(&format_, path.c_str(), nullptr, nullptr);
    if (r < 0) {
        error = AvError(r);
        return false;
    }
    if ((r = avformat_find_stream_info(format_, nullptr)) < 0) {
        error = AvError(r);
        Close();
        return false;
    }
    stream_ = OpenStream(format_, AVMEDIA_TYPE_VIDEO, &codec_);
    if (stream_ < 0) {
        error = "no video stream it can decode";
        Close();
        return false;
    }
    width_ = codec_->width;
    height_ = codec_->height;
    // Seconds per timestamp tick: with a time base of 1/90000, a timestamp of 180000 is 2 seconds.
    timeBase_ = av_q2d(format_->streams[stream_]->time_base);
    // The container counts in AV_TIME_BASE units, microseconds: 12500000 becomes 12.5. An unknown
    // duration is reported as 0.
    duration_ = format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
    // The size stays the same; only the pixel format changes.
    scaler_ = sws_getContext(width_, height_, codec_->pix_fmt, width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                             nullptr, nullptr);
    decoded_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!scaler_ || !decoded_ || !packet_ || width_ <= 0 || height_ <= 0) {
        error = "cannot convert its pictures";
        Close();
        return false;
    }
    rgba_.resize(static_cast<size_t>(width_) * height_ * 4);
    // Its failure is not reported: a file without usable sound still opens and plays its pictures.
    DecodeSound(path);
    return true;
}

void FfmpegVideo::DecodeSound(const std::string& path) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return;  // no mixer: pictures only
    AVFormatContext* fmt = nullptr;
    // The file is opened a second time, so reading through to the end for sound does not move the
    // position of format_, which the pictures are read from.
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return;
    AVCodecContext* ctx = nullptr;
    int index = avformat_find_stream_info(fmt, nullptr) >= 0 ? OpenStream(fmt, AVMEDIA_TYPE_AUDIO, &ctx) : -1;
    SwrContext* swr = nullptr;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    // The index test comes first because ctx is still null when no audio stream was opened.
    if (index >= 0 && swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, rate, &ctx->ch_layout, ctx->sample_fmt,
                                          ctx->sample_rate, 0, nullptr) == 0 &&
        swr_init(swr) == 0) {
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frm = av_frame_alloc();
        auto take = [&](bool flushing) {
            while (avcodec_receive_frame(ctx, frm) == 0) {
                // An upper bound, so the buffer is grown to it and then cut to what was really
                // converted. A stereo result of 1000 samples takes 1000 * 2 * 2 = 4000 bytes; a
                // failed conversion adds none.
                int room = swr_get_out_samples(swr, frm->nb_samples);
                size_t at = sound_.size();
                sound_.resize(at + static_cast<size_t>(room) * channels * 2);
                uint8_t* out = sound_.data() + at;
                int got = swr_convert(swr, &out, room, const_cast<const uint8_t**>(frm->extended_data), frm->nb_samples);
                sound_.resize(at + static_cast<size_t>(std::max(0, got)) * channels * 2);
            }
            (void)flushing;
        };
        while (av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == index && avcodec_send_packet(ctx, pkt) == 0) take(false);
            av_packet_unref(pkt);
        }
        // A null packet marks the end of input, so the decoder gives out the frames it still
        // holds.
        avcodec_send_packet(ctx, nullptr);
        take(true);
        av_frame_free(&frm);
        av_packet_free(&pkt);
    }
    swr_free(&swr);
    av_channel_layout_uninit(&outLayout);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    // The mixer does not copy this data: sound_ must not be resized or freed while chunk_ exists.
    if (!sound_.empty()) chunk_ = Mix_QuickLoad_RAW(sound_.data(), static_cast<Uint32>(sound_.size()));
}

bool FfmpegVideo::DecodeNext() {
    // The decoder is asked first and fed only when it wants more, since one packet may yield
    // several frames or none.
    while (true) {
        int r = avcodec_receive_frame(codec_, decoded_);
        if (r == 0) {
            int64_t pts = decoded_->best_effort_timestamp;
            // A frame without a timestamp takes the time of the one before it, so it falls due
            // together with that frame.
            pendingTime_ = pts == AV_NOPTS_VALUE ? pendingTime_ : static_cast<double>(pts) * timeBase_;
            pending_ = true;
            ++framesDecoded_;
            return true;
        }
        if (r == AVERROR_EOF) {
            drained_ = true;
            return false;
        }
        // Errors other than a request for input end decoding here, without setting drained_.
        if (r != AVERROR(EAGAIN) || endSent_) return false;
        if (av_read_frame(format_, packet_) < 0) {
            // The end of the file: the decoder is asked for the frames it still holds.
            avcodec_send_packet(codec_, nullptr);
            endSent_ = true;
            continue;
        }
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
}

bool FfmpegVideo::Advance(double seconds, gpu::Texture2D& frame) {
    if (!codec_) return false;
    bool changed = false;
    while (true) {
        if (!pending_ && !DecodeNext()) break;
        // The frame stays pending in decoded_, which must not be overwritten until it is shown.
        // With frames at 0, 0.04, 0.08 and 0.12, a first call with 0.1 converts three, keeps the
        // last of them and leaves 0.12 waiting. The small margin absorbs rounding in the times.
        if (pendingTime_ > seconds + 1e-6) break;
        uint8_t* dst[1] = {rgba_.data()};
        int stride[1] = {width_ * 4};
        sws_scale(scaler_, decoded_->data, decoded_->linesize, 0, height_, dst, stride);
        pending_ = false;
        changed = true;
    }
    // Only the newest due picture is uploaded, and only into a texture of exactly the video's
    // size; the result tells of a new picture either way.
    if (changed && frame.width() == width_ && frame.height() == height_) {
        // Texture rows count from the bottom; the decoder's from the top.
        flipped_.resize(static_cast<size_t>(width_) * height_);
        // The row copy relies on Color32 being four bytes in RGBA order. In a picture of 3 rows,
        // texture row 0 receives decoder row 2.
        const size_t rowBytes = static_cast<size_t>(width_) * 4;
        for (int y = 0; y < height_; ++y)
            std::memcpy(&flipped_[static_cast<size_t>(y) * width_], rgba_.data() + (height_ - 1 - y) * rowBytes, rowBytes);
        frame.SetPixels32(flipped_);
    }
    return changed;
}

void FfmpegVideo::StartSound(float volume) {
    if (!chunk_) return;
    // Set before playing, so the first samples are not heard at the channel's former volume. The 0
    // below means no repeats.
    SetSoundVolume(volume);
    Mix_PlayChannel(kVideoChannel, chunk_, 0);
}

void FfmpegVideo::SetSoundVolume(float volume) {
    if (!chunk_) return;  // no sound track, or no mixer when the file opened
    // NaN would pass through clamp, so non-finite values become silence. A volume of 0.5 gives 64
    // of the mixer's 128.
    const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Mix_Volume(kVideoChannel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void FfmpegVideo::StopSound() {
    // The query is 0 once the mixer is closed, and the chunk comparison keeps this from halting
    // another video's sound on the shared channel.
    if (chunk_ && Mix_QuerySpec(nullptr, nullptr, nullptr) && Mix_GetChunk(kVideoChannel) == chunk_)
        Mix_HaltChannel(kVideoChannel);
}

void FfmpegVideo::Drain() {
    if (!codec_) return;
    // DecodeNext() may already have sent the end marker, which is sent once per file.
    if (!endSent_) {
        avcodec_send_packet(codec_, nullptr);
        endSent_ = true;
    }
    while (avcodec_receive_frame(codec_, decoded_) == 0) ++framesDecoded_;
    drained_ = true;
    // Clears codec_, so a later Advance() returns false and a second Drain() does nothing. Sound
    // that is playing goes on.
    Close();
}

void FfmpegVideo::Close() {
    // Works on a half-opened file and when called twice: the calls accept null. This one does not
    // reset the pointer itself, unlike the FFmpeg calls below.
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    av_frame_free(&decoded_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    if (format_) avformat_close_input(&format_);
}

}  // namespace engine::sdl
