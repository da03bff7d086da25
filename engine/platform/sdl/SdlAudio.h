#pragma once
// Sound through SDL2_mixer: every audio source gets a channel of its own, so two music sources
// crossfade by their volumes; playing, pausing, stopping and volumes follow the sources once a
// frame. Clips are read from the files the clip list names (or <name>.ogg/.wav beside it).
// A source's SetTime is heard: a clip started after one, or a seek while playing, plays from
// the source's time (a looping clip then goes round the whole clip).
// Without a sound device the game runs silent after one warning.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace engine::sdl {

// The mixer channel the intro video's sound plays on; sources take the others.
constexpr int kVideoChannel = 0;

class SdlAudio {
public:
    ~SdlAudio();
    // False, after one warning, when no device opens.
    bool Open();
    bool isOpen() const { return open_; }
    // Brings the mixer's channels in line with the sources; once a frame after the tick.
    void Sync();
    // The channel a source plays on (-1: none).
    int ChannelOf(const AudioSource* s) const;
    void Close();

private:
    struct Voice {
        int channel = -1;
        uint64_t playCount = 0, seekCount = 0;
        // The clip from an offset: a view into the clip's samples, or for a loop the samples
        // turned round so the loop covers the whole clip.
        Mix_Chunk* slice = nullptr;
        std::vector<uint8_t> turned;
        bool playing = false, paused = false;
        int volume = -1;
        bool seen = false;
    };
    Mix_Chunk* Chunk(const AudioClip& clip);
    // Plays the source's clip on its channel from `seconds` in (silence without a file).
    void Start(Voice& v, const AudioSource& s, double seconds);
    void Halt(Voice& v);
    int FreeChannel();

    bool open_ = false;
    std::unordered_map<const AudioSource*, Voice> voices_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<bool> channelUsed_;
};

}  // namespace engine::sdl
