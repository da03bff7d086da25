/*
 * Plays a film by the clock: the video list gives its length, real time moves the position, and a
 * decoder, when one is installed, adds pictures and sound. Open does the checks once and is shared
 * by Prepare and Play; Update then reports the first frame, advances the decoder and ends the film
 * at the listed length. Finish releases the decoder both at the end and on destruction. State is
 * settled before the prepared, error and end callbacks run, so a handler sees the player as it now
 * is.
 */
#include "engine/video/VideoPlayer.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/gpu/Texture.h"
#include "engine/platform/JsonRead.h"

namespace engine {

namespace {
// A film longer than a day is a typing mistake in the list.
constexpr double kMaxVideoSeconds = 86400.0;

// Built on first use, so a factory can be installed from any start-up code whatever the
// initialisation order. An empty function means no decoder.
VideoDecoderFactory& Factory() {
    static VideoDecoderFactory f;
    return f;
}

std::map<std::string, double> LoadList() {
    std::string path = Application::streamingAssetsPath() + "/Video/videos.json";
    std::string error;
    // A missing list is not logged here; it acts as an empty one, and Open then refuses every file
    // as unlisted.
    if (!std::filesystem::exists(path)) return {};
    auto text = platform::ReadTextFileCapped(path, platform::kMaxAssetFileBytes, error);
    if (!text) {
        Log::Error("Video list: " + error);
        return {};
    }
    return VideoPlayer::ReadVideoList(*text, path);
}
}  // namespace

std::map<std::string, double> VideoPlayer::ReadVideoList(std::string_view text, const std::string& label) {
    std::map<std::string, double> out;
    platform::JsonText doc;
    std::string error;
    if (!platform::ParseJson(text, doc, error) || !doc.root().IsObject()) {
        Log::Error("Video list " + label + " is not a JSON object of file names and lengths" +
                   (error.empty() ? std::string() : ": " + error));
        return out;
    }
    // Entries are judged one by one, so a bad one costs only itself: "a" at 12.5, "b" at -1 and
    // "a" again at 30 leave just "a" at 12.5, with two errors logged. A length of 0 is accepted.
    for (const auto& m : doc.root().GetObject()) {
        std::string name(platform::JsonStringView(m.name));
        double seconds = 0;
        if (!platform::JsonToDouble(m.value, seconds) || seconds < 0 || seconds > kMaxVideoSeconds)
            Log::Error("Video list " + label + ": '" + name + "' needs a length from 0 to 86400 seconds, not " +
                       platform::JsonDescribe(m.value));
        else if (!out.emplace(name, seconds).second)
            Log::Error("Video list " + label + ": '" + name + "' is listed twice; the first is kept");
    }
    return out;
}

void VideoPlayer::SetDecoderFactory(VideoDecoderFactory factory) { Factory() = std::move(factory); }

double VideoPlayer::ListedLength(const std::string& fileName) {
    // The list belongs to its assets folder: read once per folder, again when the folder changes.
    static std::string folder;
    static std::map<std::string, double> list;
    static bool loaded = false;
    // Edits to the list while the program runs are not seen until the assets folder changes.
    if (!loaded || folder != Application::streamingAssetsPath()) {
        folder = Application::streamingAssetsPath();
        list = LoadList();
        loaded = true;
    }
    auto it = list.find(fileName);
    // The marker for an unknown file is negative because 0 is a valid length.
    return it == list.end() ? -1.0 : it->second;
}

bool VideoPlayer::Open() {
    // Either result sticks: after success this returns at once, and after a failure it stays
    // false, without a second report, until Prepare clears the mark.
    if (prepared_) return true;
    if (failed_) return false;
    auto fail = [this](const std::string& why, bool expected = false) {
        // Set before errorReceived runs, so a handler that calls Play again gets a quiet refusal
        // and not the same error in a loop.
        failed_ = true;
        playing_ = false;
        // A video this build does not ship is skipped as planned; anything else is a fault.
        if (expected) Log::Warning("VideoPlayer cannot play " + url + ": " + why + "; skipped");
        else Log::Error("VideoPlayer cannot play " + url + ": " + why);
        if (errorReceived) errorReceived(*this, why);
        return false;
    };
    std::error_code ec;
    if (url.empty()) return fail("no file given");
    if (!std::filesystem::exists(url, ec)) return fail("the file is missing", true);
    if (!std::filesystem::is_regular_file(url, ec)) return fail("it is not a file");
    std::ifstream probe(url, std::ios::binary);
    // Opening alone does not prove there is content; peeking one byte also turns away an empty
    // file.
    if (!probe || probe.peek() == std::ifstream::traits_type::eof()) return fail("the file is unreadable");
    // The list is keyed by bare file name: "films/day1/intro.mp4" is looked up as "intro.mp4".
    double len = ListedLength(std::filesystem::path(url).filename().string());
    if (len < 0) return fail("the file is not in the video list");
    length_ = len;
    if (Factory()) {
        // The list keeps the length, so a file the decoder cannot read still plays out its time.
        decoder_ = Factory()();
        std::string why;
        if (decoder_ && decoder_->Open(url, why)) {
            // Sized only after the decoder has opened the file. The texture handed to users shares
            // this frame, so each decoded picture shows up in it.
            frame_ = std::make_shared<gpu::Texture2D>(decoder_->width(), decoder_->height());
            texture_ = std::make_shared<Texture>(std::filesystem::path(url).filename().string(), decoder_->width(),
                                                 decoder_->height());
            texture_->pixels = frame_;
        } else {
            Log::Warning("VideoPlayer cannot decode " + url + ": " + why + "; it plays without pictures");
            decoder_.reset();
        }
    }
    // Set before the callback, so a handler may call Play at once: Open then returns true without
    // preparing again.
    prepared_ = true;
    if (prepareCompleted) prepareCompleted(*this);
    return true;
}

void VideoPlayer::Prepare() {
    failed_ = false;
    Open();
}

void VideoPlayer::Play() {
    // A file that just failed to prepare is not reported twice.
    if (!Open()) return;
    playing_ = true;
    firstFrameSent_ = false;
    if (decoder_) {
        // Decodes the picture at time 0 now, so the texture is filled before the first Update
        // reports the frame as ready.
        decoder_->Advance(0, *frame_);
        frame_->Apply();
        if (audioTrackEnabled && audioOutputMode != VideoAudioOutputMode::None) {
            soundVolume_ = SoundVolume();
            decoder_->StartSound(soundVolume_);
        }
    }
}

float VideoPlayer::SoundVolume() const {
    // A missing source should not silence the intro: the film keeps its own sound.
    if (audioOutputMode == VideoAudioOutputMode::AudioSource && targetAudioSource) return targetAudioSource->volume();
    return 1;
}

// Keeps the decoder and the prepared state, so a later Play starts again from 0; Finish is what
// gives the decoder up.
void VideoPlayer::Stop() {
    soundVolume_ = -1;
    playing_ = false;
    position_ = 0;
    firstFrameSent_ = false;
    if (decoder_) decoder_->StopSound();
}

void VideoPlayer::Finish() {
    // Reset even without a decoder, so Update stops following the volume. The frame and texture
    // are kept, and the last picture stays available.
    soundVolume_ = -1;
    if (!decoder_) return;
    decoder_->StopSound();
    decoder_->Drain();
    decoder_.reset();
}

void VideoPlayer::OnDestroy() { Finish(); }

void VideoPlayer::Update() {
    if (!playing_) return;
    // The first Update after Play only announces the frame; time starts to count with the next
    // one, so the frame that did the loading does not eat into the film.
    if (!firstFrameSent_) {
        firstFrameSent_ = true;
        if (frameReady) frameReady(*this);
        return;
    }
    // Video plays on real time: pausing the game does not stop a film.
    position_ += Time::unscaledDeltaTime();
    // A negative value means that no sound was started, so there is nothing to adjust. Otherwise
    // the decoder is told only when the volume differs from the last one sent.
    if (decoder_ && soundVolume_ >= 0)
        if (float v = SoundVolume(); v != soundVolume_) decoder_->SetSoundVolume(soundVolume_ = v);
    if (decoder_ && decoder_->Advance(position_, *frame_)) frame_->Apply();
    // The listed length decides the end, not the decoder. With a length of 10, a step from 9.99 to
    // 10.01 is cut back, so time() reports exactly 10.
    if (position_ >= length_) {
        position_ = length_;
        playing_ = false;
        Finish();
        if (loopPointReached) loopPointReached(*this);
    }
}

}  // namespace engine
