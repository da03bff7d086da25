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

void SdlAudio::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    voices_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.name);
    if (it != chunks_.end()) return it->second;
    const std::string folder = Application::streamingAssetsPath() + "/audio/";
    std::vector<std::string> tries;
    if (!clip.file.empty()) tries.push_back(std::filesystem::path(clip.file).is_absolute() ? clip.file : folder + clip.file);
    for (const char* ext : {".ogg", ".wav"}) tries.push_back(folder + clip.name + ext);
    Mix_Chunk* chunk = nullptr;
    std::error_code ec;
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

int SdlAudio::ChannelOf(const AudioSource* s) const {
    auto it = voices_.find(s);
    return it == voices_.end() ? -1 : it->second.channel;
}

void SdlAudio::Sync() {
    if (!open_) return;
    for (auto& [src, v] : voices_) v.seen = false;
    for (Behaviour* b : detail::AllBehaviours()) {
        auto* s = dynamic_cast<AudioSource*>(b);
        if (!s || !s->IsAlive()) continue;
        Voice& v = voices_[s];
        v.seen = true;
        if (v.channel < 0) v.channel = FreeChannel();
        const bool playing = s->isPlaying() || s->isPaused();
        if (playing && (!v.playing || v.playCount != s->playCount())) {
            Mix_Chunk* chunk = s->clip ? Chunk(*s->clip) : nullptr;
            if (chunk) Mix_PlayChannel(v.channel, chunk, s->loop ? -1 : 0);
            else Mix_HaltChannel(v.channel);
            v.paused = false;
        } else if (!playing && v.playing) {
            Mix_HaltChannel(v.channel);
        }
        v.playing = playing;
        v.playCount = s->playCount();
        if (s->isPaused() != v.paused) {
            v.paused = s->isPaused();
            if (v.paused) Mix_Pause(v.channel);
            else Mix_Resume(v.channel);
        }
        int volume = static_cast<int>(std::lround(s->volume() * MIX_MAX_VOLUME));
        if (volume != v.volume) {
            Mix_Volume(v.channel, volume);
            v.volume = volume;
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();)
        if (!it->second.seen) {
            Mix_HaltChannel(it->second.channel);
            channelUsed_[static_cast<size_t>(it->second.channel)] = false;
            it = voices_.erase(it);
        } else {
            ++it;
        }
}

}  // namespace engine::sdl
