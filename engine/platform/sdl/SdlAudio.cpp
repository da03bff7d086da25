/*
 * Mirrors the state of the audio sources onto SDL2_mixer channels. Sync compares each living
 * source with the Voice kept for it and calls the mixer only for what changed, so it has to run
 * regularly for plays, seeks and pauses to be heard. Start fetches samples through Chunk, which
 * loads a clip once and keeps it until Close. Slices point into those samples or into a voice's
 * own buffer, so they are freed before what they point to.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::sdl {

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no sound device opened (") + SDL_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(16);
    channelUsed_.assign(16, false);
    open_ = true;
    return true;
}

// Channels are halted first, then the slices go, then the chunks they look into, and the device
// last. A second call does nothing, so the destructor may follow an explicit Close.
void SdlAudio::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [src, v] : voices_) Halt(v);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    voices_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// The result is cached by clip name, null included, so a missing or unreadable file is looked up
// and warned about once until Close.
Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.name);
    if (it != chunks_.end()) return it->second;
    const std::string folder = Application::streamingAssetsPath() + "/audio/";
    std::vector<std::string> tries;
    if (!clip.file.empty()) tries.push_back(std::filesystem::path(clip.file).is_absolute() ? clip.file : folder + clip.file);
    for (const char* ext : {".ogg", ".wav"}) tries.push_back(folder + clip.name + ext);
    Mix_Chunk* chunk = nullptr;
    std::error_code ec;
    // The first file that exists decides: if it cannot be read, the later names are not tried.
    for (const auto& path : tries)
        if (std::filesystem::is_regular_file(path, ec)) {
            chunk = Mix_LoadWAV(path.c_str());
            if (!chunk) Log::Warning("audio: cannot read " + path + ": " + Mix_GetError());
            break;
        }
    // Clips without a file stay silent and keep time, as they do headless.
    chunks_.emplace(clip.name, chunk);
    return chunk;
}

// The search begins after the video's channel. With all of 16 channels taken, the mixer grows to
// 32 and channel 16 is handed out.
int SdlAudio::FreeChannel() {
    for (size_t i = kVideoChannel + 1; i < channelUsed_.size(); ++i)
        if (!channelUsed_[i]) {
            channelUsed_[i] = true;
            return static_cast<int>(i);
        }
    int n = static_cast<int>(channelUsed_.size());
    Mix_AllocateChannels(n * 2);
    channelUsed_.resize(static_cast<size_t>(n) * 2, false);
    channelUsed_[static_cast<size_t>(n)] = true;
    return n;
}

void SdlAudio::Halt(Voice& v) {
    Mix_HaltChannel(v.channel);
    if (v.slice) Mix_FreeChunk(v.slice);  // the view only: the samples stay with the clip
    v.slice = nullptr;
    v.turned.clear();
}

void SdlAudio::Start(Voice& v, const AudioSource& s, double seconds) {
    Mix_Chunk* chunk = s.clip ? Chunk(*s.clip) : nullptr;
    // The slice playing now stays valid until the channel has moved on to the new one.
    Mix_Chunk* oldSlice = v.slice;
    // Moving the vector keeps its buffer at the same address, so a turned loop still playing stays
    // readable until this function returns.
    std::vector<uint8_t> oldTurned = std::move(v.turned);
    v.slice = nullptr;
    v.turned.clear();
    Mix_Chunk* play = chunk;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (chunk && seconds > 0 && Mix_QuerySpec(&rate, &format, &channels)) {
        const size_t frame = static_cast<size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
        // Rounds to a whole frame so that the channels stay aligned: 1.5 s at 44100 Hz in 16-bit
        // stereo is 66150 frames of 4 bytes, byte 264600.
        size_t at = static_cast<size_t>(std::llround(seconds * rate)) * frame;
        const size_t length = chunk->alen - chunk->alen % frame;
        if (s.loop && length > 0) at %= length;
        if (at >= length) {
            play = nullptr;  // past the end: nothing left to hear
        } else if (at > 0 && s.loop) {
            // The mixer repeats a chunk from its first byte, so the tail goes first and the head
            // after it: samples ABCD entered at C become CDAB, and each round still covers the
            // clip.
            v.turned.assign(chunk->abuf + at, chunk->abuf + length);
            v.turned.insert(v.turned.end(), chunk->abuf, chunk->abuf + at);
            play = v.slice = Mix_QuickLoad_RAW(v.turned.data(), static_cast<Uint32>(v.turned.size()));
        } else if (at > 0) {
            play = v.slice = Mix_QuickLoad_RAW(chunk->abuf + at, static_cast<Uint32>(length - at));
        }
    }
    if (play) Mix_PlayChannel(v.channel, play, s.loop ? -1 : 0);
    else Mix_HaltChannel(v.channel);
    if (oldSlice) Mix_FreeChunk(oldSlice);
}

int SdlAudio::ChannelOf(const AudioSource* s) const {
    auto it = voices_.find(s);
    return it == voices_.end() ? -1 : it->second.channel;
}

// Marks the voices unseen, updates one for each living source, then drops those left unmarked. A
// dropped source may already be destroyed, so its pointer serves only as a key there.
void SdlAudio::Sync() {
    if (!open_) return;
    for (auto& [src, v] : voices_) v.seen = false;
    for (Behaviour* b : detail::AllBehaviours()) {
        auto* s = dynamic_cast<AudioSource*>(b);
        if (!s || !s->IsAlive()) continue;
        Voice& v = voices_[s];
        v.seen = true;
        if (v.channel < 0) v.channel = FreeChannel();
        // The volume before the start: the mixer's thread may mix the new sound's first buffer
        // before this loop goes on, and a quiet sound would start at full volume.
        const int volume = static_cast<int>(std::lround(s->volume() * MIX_MAX_VOLUME));
        // A new voice holds -1, which differs from any level from 0 to 128, so a reused channel
        // does not keep its last owner's volume.
        if (volume != v.volume) {
            Mix_Volume(v.channel, volume);
            v.volume = volume;
        }
        const bool playing = s->isPlaying() || s->isPaused();
        // The play count catches a source stopped and played again between two calls, when it
        // looks as if it had been playing throughout.
        const bool started = playing && (!v.playing || v.playCount != s->playCount());
        const bool seeked = v.seekCount != s->seekCount();
        if (playing && (started || seeked)) {
            // A fresh play starts at the top unless the source was told a time since.
            Start(v, *s, seeked ? s->time() : 0.0);
            // Playing a channel anew clears its pause in the mixer; a source that is paused right
            // now is paused again below.
            v.paused = false;
        } else if (!playing && v.playing) {
            Halt(v);
        }
        v.playing = playing;
        v.playCount = s->playCount();
        v.seekCount = s->seekCount();
        if (s->isPaused() != v.paused) {
            v.paused = s->isPaused();
            if (v.paused) Mix_Pause(v.channel);
            else Mix_Resume(v.channel);
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();)
        if (!it->second.seen) {
            Halt(it->second);
            channelUsed_[static_cast<size_t>(it->second.channel)] = false;
            it = voices_.erase(it);
        } else {
            ++it;
        }
}

}  // namespace engine::sdl
