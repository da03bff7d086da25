// Synthesises a sound for every clip in assets/audio/clips.json and writes it as Ogg Vorbis
// (mono, low bitrate) beside the list as <name>.ogg, where the game's mixer finds it:
//   make sounds
// or by hand:
//   g++ -O2 -std=c++20 tools/sound/make_sounds.cpp -lvorbisenc -lvorbis -logg -o /tmp/make_sounds
//   /tmp/make_sounds assets/audio
// Every clip has its own seed (from its name), so a run writes the same files again. Music
// and the rain are made one bar (or a few seconds) longer than the clip and the overhang is
// folded back over the start, so they go round without a click.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads clip names and lengths from clips.json, synthesises samples for each match and encodes
// them, one clip at a time. Make picks a recipe by name: themes and rain go through a longer
// buffer that Loop folds back, while the other sounds fill a buffer of exactly the clip's length.
// The recipes mix with plain addition at whatever level results, and Normalise sets the final peak
// just before they return. Randomness comes from a generator seeded from the clip name, so the
// order and number of draws are part of the result. Synthesis, filters and encoder share this one
// sample rate.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
using Samples = std::vector<float>;

// splitmix64: small, seedable, the same everywhere.
struct Rng {
    // The whole state is this counter. Adding, removing or reordering a draw changes the values
    // that later draws in the same clip receive.
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed) {}
    uint64_t Next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // is at least 0 and below 1.
    double Uniform() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    double Range(double a, double b) { return a + (b - a) * Uniform(); }
    // Gives 0 to n - 1, because Uniform stays below 1: Int(5) gives 0, 1, 2, 3 or 4.
    int Int(int n) { return static_cast<int>(Uniform() * n); }
    float Noise() { return static_cast<float>(Uniform() * 2 - 1); }
};

// Mixes in one byte at a time by xor and multiply, relying on unsigned overflow wrapping. The
// unsigned char matters: with a signed one, bytes above 127 would extend into the high bits and
// the seed would depend on the platform.
uint64_t SeedOf(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Rounds to the nearest sample, so 0.08 s is 1764 samples. The time must not be negative, since
// the cast to size_t would turn it into a huge count.
size_t Count(double seconds) { return static_cast<size_t>(std::llround(seconds * kRate)); }
// Equal temperament with note 69 at 440 Hz; twelve notes up doubles it, so 81 is 880 Hz and 57 is
// 220 Hz.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// One-pole low-pass and high-pass, enough for noise colour.
struct LowPass {
    // Last output, carried from sample to sample. Use one filter per signal and call Step once per
    // sample in order; sharing a filter would blend the signals.
    double y = 0;
    float Step(float x, double cutoff) {
        // Worked out on each call, so callers can sweep the cutoff while the sound runs. A
        // positive cutoff keeps this between 0 and 1, which moves y towards x without
        // overshooting: 180 Hz gives about 0.05, 5000 Hz about 0.76.
        const double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
        y += a * (x - y);
        return static_cast<float>(y);
    }
};
struct HighPass {
    LowPass lp;
    // What the low-pass lets through is taken away, leaving the part above the cutoff.
    float Step(float x, double cutoff) { return x - lp.Step(x, cutoff); }
};

// Scales by the largest absolute value, so quiet buffers are raised as well as loud ones lowered.
// Relative levels within a clip survive, but a gain applied to the whole clip beforehand has no
// effect.
void Normalise(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent or empty buffer has no peak to divide by and is left as it is.
    if (m > 0)
        for (float& v : s) v *= peak / m;
}

// Folds what was made past `length` back over the start with a crossfade: the end runs on into
// the start.
Samples Loop(const Samples& made, size_t length) {
    Samples out(made.begin(), made.begin() + static_cast<long>(std::min(length, made.size())));
    // The overlap is cut to the clip's own length when the overhang is longer. If less than
    // `length` was made, there is nothing to fold and the samples come back unchanged.
    const size_t fold = std::min(made.size() - out.size(), out.size());
    for (size_t i = 0; i < fold; ++i) {
        // At i = 0 the weight is 0, so the first sample is made[length], the one that followed the
        // clip's last sample. Halfway through, overhang and opening count equally; after that the
        // opening takes over.
        const float t = static_cast<float>(i) / static_cast<float>(fold);
        out[i] = out[i] * t + made[length + i] * (1 - t);
    }
    return out;
}

// Adds a plucked note (a soft electric-piano tone: a sine with a touch of FM) at `at` seconds.
void Pluck(Samples& s, double at, double freq, double seconds, float gain, double brightness = 1) {
    const size_t start = Count(at), n = Count(seconds);
    for (size_t i = 0; i < n && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Rises over 8 ms to avoid a click, then decays in proportion to the note's length:
        // exp(-3.2), about 4%, is left at the end whether the note is short or long.
        const double env = std::min(1.0, t / 0.008) * std::exp(-t * 3.2 / seconds);
        // The modulator runs at twice the note's frequency and dies away quickly, so the note
        // starts bright and settles into a nearly pure sine. Brightness scales only this part; the
        // bass notes pass 0.3 for a duller tone.
        const double mod = brightness * 1.2 * std::exp(-t * 6) * std::sin(2 * kPi * freq * 2 * t);
        s[start + i] += static_cast<float>(gain * env * std::sin(2 * kPi * freq * t + mod));
    }
}

// A held chord tone with a slow swell and fade, for pads.
void Pad(Samples& s, double at, double freq, double seconds, float gain) {
    const size_t start = Count(at), n = Count(seconds);
    // At most a third of the note for each fade, so a short note still has a level middle. A 1.2 s
    // note fades over 0.4 s.
    const double fade = std::min(0.6, seconds / 3);
    for (size_t i = 0; i < n && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min({1.0, t / fade, (seconds - t) / fade});
        const double wobble = 1 + 0.003 * std::sin(2 * kPi * 0.7 * t);
        const double ph = 2 * kPi * freq * wobble * t;
        s[start + i] += static_cast<float>(gain * env * (std::sin(ph) + 0.25 * std::sin(2 * ph) + 0.1 * std::sin(3 * ph)));
    }
}

// A soft kick or brushed hat from noise.
void Drum(Samples& s, double at, bool kick, float gain, Rng& rng) {
    const size_t start = Count(at), n = Count(kick ? 0.25 : 0.08);
    LowPass lp;
    HighPass hp;
    for (size_t i = 0; i < n && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        float v;
        // The pitch starts at 115 Hz and drops quickly to settle at 55 Hz, which gives the thump
        // its attack.
        if (kick) v = static_cast<float>(std::sin(2 * kPi * (55 + 60 * std::exp(-t * 30)) * t) * std::exp(-t * 14));
        else v = hp.Step(rng.Noise(), 5000) * static_cast<float>(std::exp(-t * 50));
        s[start + i] += gain * lp.Step(v, kick ? 2000 : 9000);
    }
}

struct Theme {
    double bpm;
    int root;                            // midi note of the key
    // Needs at least one chord, and each chord at least one note: the bar number is taken modulo
    // the chord count, and the first note of a chord carries the bass.
    std::vector<std::vector<int>> chords;  // semitones over the root, one chord a bar
    double melody;                       // chance of a melody note on an eighth
    bool drums;
};

Samples MakeTheme(const std::string& name, double seconds, const Theme& th) {
    Rng rng(SeedOf(name));
    const double beat = 60.0 / th.bpm, bar = 4 * beat;
    const size_t length = Count(seconds);
    // Room for the clip, one more bar and a second for notes to ring; all of the extra is what
    // Loop folds back.
    Samples s(length + Count(bar) + Count(1.0));
    const int scale[] = {0, 2, 4, 7, 9};  // pentatonic: no note clashes with the chords
    // Position in two octaves of the scale, 0 to 9. It is kept across bars so the melody moves by
    // small steps instead of starting afresh.
    int step = 2;
    // Plays on past the clip's end to fill the overhang. At 72 bpm a bar is 3.33 s, so a 32 s clip
    // gets eleven bars, the last starting at 33.3 s. The chords of the overhang match the opening
    // when the clip holds a whole number of chord cycles.
    for (int b = 0; bar * b < seconds + bar; ++b) {
        const double at = bar * b;
        const auto& chord = th.chords[static_cast<size_t>(b) % th.chords.size()];
        // An octave below the key. The extra half second lets a chord fade out under the next
        // one's swell, leaving no gap at the bar line.
        for (int note : chord) Pad(s, at, Midi(th.root - 12 + note), bar + 0.5, 0.05f);
        Pluck(s, at, Midi(th.root - 24 + chord[0]), beat * 1.8, 0.22f, 0.3);
        // The second bass note moves up a fifth (7 semitones) in odd bars and repeats the chord's
        // first note in even ones.
        Pluck(s, at + 2 * beat, Midi(th.root - 24 + chord[0] + (b % 2 ? 7 : 0)), beat * 1.8, 0.18f, 0.3);
        for (int e = 0; e < 8; ++e) {
            if (rng.Uniform() < th.melody) {
                // Moves by -2 to 2 places and stops at the ends of the range.
                step = std::clamp(step + rng.Int(5) - 2, 0, 9);
                // Step 7 is the second octave (7 / 5 = 1) and scale entry 2, so 12 + 4 = 16
                // semitones over the root.
                const int note = th.root + 12 * (step / 5) + scale[step % 5];
                Pluck(s, at + e * beat / 2, Midi(note), beat * (rng.Uniform() < 0.3 ? 2.5 : 1.2), 0.11f);
            }
            if (th.drums) {
                // Eighths 0 and 4 are beats one and three; the hats fall on the four off-beat
                // eighths.
                if (e % 4 == 0) Drum(s, at + e * beat / 2, true, 0.25f, rng);
                if (e % 2 == 1) Drum(s, at + e * beat / 2, false, 0.05f, rng);
            }
        }
    }
    Samples out = Loop(s, length);
    // Comes after the fold, because the crossfade can change the peak.
    Normalise(out, 0.6f);
    return out;
}

// Rain on a window: coloured noise that breathes slowly, with drops ticking on the glass.
Samples MakeRain(const std::string& name, double seconds) {
    Rng rng(SeedOf(name));
    const size_t length = Count(seconds);
    Samples s(length + Count(3.0));
    LowPass lp, lp2, swell;
    HighPass hp;
    for (size_t i = 0; i < s.size(); ++i) {
        const float n = rng.Noise();
        // Two low-passes take off the harsh top and the high-pass removes rumble below about 180
        // Hz.
        const float body = hp.Step(lp2.Step(lp.Step(n, 2500), 4000), 180);
        // A 0.3 Hz filter lets very little noise through, hence the factor of 8 before it. The
        // gain drifts around 0.8.
        const float slow = 0.8f + 0.4f * swell.Step(rng.Noise() * 8, 0.3);
        s[i] = body * slow;
    }
    // Gaps average 0.05 s, about twenty drops a second. They run through the overhang too, so
    // their density does not dip where the loop joins.
    for (double t = 0; t < seconds + 3; t += rng.Range(0.01, 0.09)) {
        const double f = rng.Range(1500, 4500);
        const float g = static_cast<float>(rng.Range(0.02, 0.12));
        const size_t start = Count(t);
        for (size_t i = 0; i < Count(0.02) && start + i < s.size(); ++i) {
            const double u = static_cast<double>(i) / kRate;
            s[start + i] += g * static_cast<float>(std::sin(2 * kPi * f * u) * std::exp(-u * 300));
        }
    }
    Samples out = Loop(s, length);
    Normalise(out, 0.35f);  // a bed under the music, not over it
    return out;
}

// A car going past in the rain: tyre hiss and a low engine that swell and fade, the engine's
// pitch falling as it passes.
Samples MakeCar(const std::string& name, double seconds) {
    Rng rng(SeedOf(name));
    Samples s(Count(seconds));
    LowPass lp, lp2;
    HighPass hp;
    double phase = 0;
    const double mid = seconds * 0.45;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Distance from the passing point, in units of 22% of the clip. In a 10 s clip the car is
        // loudest at 4.5 s and swell is down to half at 2.3 s and 6.7 s.
        const double x = (t - mid) / (seconds * 0.22);
        const double swell = 1 / (1 + x * x);
        // Falls smoothly from near 78 Hz to near 62 Hz, passing 70 Hz at the midpoint.
        const double pitch = 70 * (1 + 0.12 * -std::tanh(x * 1.5));
        // Phase is summed sample by sample because the pitch changes; multiplying the current
        // pitch by t would bend the frequency wrongly.
        phase += 2 * kPi * pitch / kRate;
        // The 3.01 is slightly off the third harmonic, so that partial drifts against the others
        // and the engine does not sound static.
        const float engine = static_cast<float>(std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3.01 * phase));
        const float hiss = hp.Step(lp.Step(rng.Noise(), 800 + 3500 * swell), 300);
        // The swell never reaches zero by itself, so 0.3 s fades bring both ends to silence.
        const double edge = std::min({1.0, t / 0.3, (seconds - t) / 0.3});
        s[i] = static_cast<float>(edge * swell) * (0.25f * lp2.Step(engine, 400) + 1.2f * hiss);
    }
    Normalise(s, 0.6f);
    return s;
}

// Interface sounds and small effects.
Samples Tone(double seconds, const std::function<float(double, Rng&)>& f, const std::string& name, float peak) {
    Rng rng(SeedOf(name));
    Samples s(Count(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double edge = std::min(1.0, (seconds - t) / 0.01);
        s[i] = f(t, rng) * static_cast<float>(std::max(0.0, edge));
    }
    Normalise(s, peak);
    return s;
}

// Partials at 2.76 and 5.4 times the base are not whole multiples, which gives the metallic ring.
// They fade three and five times as fast as the base, leaving a plain tone. t must not be
// negative, or the decay would grow instead; callers with delayed strikes test for that first.
float Bell(double t, double f, double decay) {
    return static_cast<float>(std::exp(-t * decay) *
                              (std::sin(2 * kPi * f * t) + 0.5 * std::sin(2 * kPi * f * 2.76 * t) * std::exp(-t * decay * 2) +
                               0.25 * std::sin(2 * kPi * f * 5.4 * t) * std::exp(-t * decay * 4)));
}

Samples MakeFootsteps(const std::string& name, double seconds, double pace) {
    Rng rng(SeedOf(name));
    Samples s(Count(seconds));
    // Steps vary by up to 8% around the pace, 0.46 to 0.54 s for a pace of 0.5. Stopping 0.2 s
    // before the end leaves room for a whole 0.15 s step.
    for (double at = 0.05; at < seconds - 0.2; at += pace * rng.Range(0.92, 1.08)) {
        LowPass lp;
        const double body = rng.Range(90, 130);
        const size_t start = Count(at);
        for (size_t i = 0; i < Count(0.15) && start + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const float thud = static_cast<float>(std::sin(2 * kPi * body * t) * std::exp(-t * 35));
            const float scuff = lp.Step(rng.Noise(), 1800) * static_cast<float>(std::exp(-t * 60));
            s[start + i] += 0.8f * thud + 0.6f * scuff;
        }
    }
    Normalise(s, 0.5f);
    return s;
}

// Tests run from top to bottom and the first match wins, so an exact name must come before a
// prefix that also covers it. A name that matches nothing, even through a spelling slip, gets the
// default chime and no error.
Samples Make(const std::string& name, double seconds) {
    static const std::map<std::string, Theme> themes = {
        {"MainMenuTheme", {84, 62, {{0, 4, 7, 11}, {9, 12, 16}, {5, 9, 12, 16}, {7, 11, 14}}, 0.45, false}},
        {"MainMenuThemeNight", {72, 57, {{0, 3, 7, 10}, {5, 8, 12}, {8, 12, 15}, {7, 10, 14}}, 0.35, false}},
        {"OpeningCutsceneTheme", {66, 60, {{0, 4, 7}, {5, 9, 12}, {9, 12, 16}, {7, 11, 14}}, 0.3, false}},
        {"DailyCutsceneTheme", {76, 55, {{0, 3, 7, 10}, {8, 12, 15}, {3, 7, 10, 14}, {10, 14, 17}}, 0.4, false}},
        {"CafeEvening", {92, 65, {{0, 4, 7, 11}, {2, 5, 9, 12}, {4, 7, 11, 14}, {5, 9, 12, 16}}, 0.55, true}},
    };
    if (auto it = themes.find(name); it != themes.end()) return MakeTheme(name, seconds, it->second);
    if (name == "RainAmbience") return MakeRain(name, seconds);
    if (name == "CarPassing") return MakeCar(name, seconds);
    if (name.rfind("Footsteps", 0) == 0) return MakeFootsteps(name, seconds, name.find("Run") != std::string::npos ? 0.27 : 0.5);
    using R = Rng;
    if (name == "DoorBell")
        return Tone(seconds, [](double t, R&) { return Bell(t, 1320, 3) + (t > 0.18 ? Bell(t - 0.18, 1050, 3) : 0.f); }, name, 0.5f);
    if (name == "DrinkServe")
        return Tone(seconds, [](double t, R& r) {
            return Bell(t, 2100, 9) * 0.7f + (t > 0.12 ? r.Noise() * 0.15f * static_cast<float>(std::exp(-(t - 0.12) * 5)) : 0.f);
        }, name, 0.5f);
    if (name == "Ringtone")
        return Tone(seconds, [](double t, R&) {
            const double in = std::fmod(t, 1.0);
            // Each second has 0.6 s of ringing and 0.4 s of silence. The f suffix is needed: all
            // returns in a lambda without a stated return type must have the same type.
            if (in > 0.6) return 0.f;
            // The two pitches swap every 75 ms, making the warble.
            const double f = std::fmod(in, 0.15) < 0.075 ? 1400 : 1750;
            return static_cast<float>(std::sin(2 * kPi * f * t) * std::min(1.0, (0.6 - in) / 0.02));
        }, name, 0.4f);
    if (name == "Poof") {
        // Held through a shared pointer because a lambda's by-value captures are const in its
        // call; the pointer still lets the filter state change, and copies of the function share
        // it.
        auto lp = std::make_shared<LowPass>();
        return Tone(seconds, [lp](double t, R& r) {
            return lp->Step(r.Noise(), 3000 * std::exp(-t * 5) + 100) * static_cast<float>(std::min(1.0, t / 0.02) * std::exp(-t * 6));
        }, name, 0.5f);
    }
    if (name == "Slider")
        return Tone(seconds, [](double t, R&) { return static_cast<float>(std::sin(2 * kPi * 2400 * t) * std::exp(-t * 60)); }, name, 0.3f);
    if (name == "ButtonHover")
        return Tone(seconds, [](double t, R&) { return static_cast<float>(std::sin(2 * kPi * 1800 * t) * std::exp(-t * 40)); }, name, 0.25f);
    if (name == "ButtonClick")
        return Tone(seconds, [](double t, R& r) {
            return static_cast<float>(std::exp(-t * 80)) * (r.Noise() * 0.4f + static_cast<float>(std::sin(2 * kPi * 900 * t)));
        }, name, 0.4f);
    // Must stay above the Werewolf prefix test, which would otherwise take this name.
    if (name == "WerewolfSlam")
        return Tone(seconds, [](double t, R& r) {
            return static_cast<float>(std::exp(-t * 9)) *
                   (static_cast<float>(std::sin(2 * kPi * (45 + 80 * std::exp(-t * 20)) * t)) + 0.4f * r.Noise() * static_cast<float>(std::exp(-t * 30)));
        }, name, 0.6f);
    if (name.rfind("Werewolf", 0) == 0) {
        // Growls and breaths: a low buzz through a slowly opening and closing filter.
        const bool growl = name.find("Growl") != std::string::npos;
        const double pitch = name == "WerewolfGrowl2" ? 62 : name == "WerewolfIdle" ? 48 : 55;
        auto lp = std::make_shared<LowPass>();
        auto phase = std::make_shared<double>(0);
        return Tone(seconds, [=](double t, R& r) {
            *phase += 2 * kPi * pitch * (1 + 0.05 * std::sin(2 * kPi * 7 * t)) / kRate;
            const double swell = std::sin(kPi * t / seconds);
            // The fraction of the current cycle, stretched to -1 to 1, is a sawtooth, rich in
            // harmonics for the filter to shape.
            const float buzz = static_cast<float>(std::fmod(*phase / (2 * kPi), 1.0) * 2 - 1);
            // Growls are mostly buzz with some noise; the other names reverse the balance, with
            // noise at 0.8 and buzz at 0.2.
            const float breath = r.Noise() * (growl ? 0.3f : 0.8f);
            return lp->Step(buzz * (growl ? 1.f : 0.2f) + breath, 300 + 900 * swell) * static_cast<float>(swell);
        }, name, 0.5f);
    }
    if (name == "TextBeep")
        return Tone(seconds, [](double t, R&) { return static_cast<float>(std::sin(2 * kPi * 1100 * t) * std::exp(-t * 50)); }, name, 0.2f);
    if (name == "GlassDrop" || name == "NewspaperGlass")
        return Tone(seconds, [](double t, R& r) {
            return Bell(t, 2600, 12) + r.Noise() * 0.3f * static_cast<float>(std::exp(-t * 120));
        }, name, 0.45f);
    if (name == "BrewSpoon")  // a spoon going round a cup: three clinks
        return Tone(seconds, [](double t, R&) {
            float v = 0;
            // Strikes ring over one another, each slightly lower: 3100, 3044 and 2988 Hz.
            for (double at : {0.0, 0.28, 0.56})
                if (t >= at) v += Bell(t - at, 3100 - 200 * at, 25);
            return v;
        }, name, 0.4f);
    if (name == "BrewStats")  // the bars fill: a rising three-note chime
        return Tone(seconds, [](double t, R&) {
            float v = 0;
            const double notes[] = {Midi(76), Midi(79), Midi(83)};
            for (int i = 0; i < 3; ++i)
                if (t >= 0.15 * i) v += Bell(t - 0.15 * i, notes[i], 5);
            return v;
        }, name, 0.4f);
    if (name == "BrewWater" || name == "NewspaperRustle") {
        // Pouring water bubbles low; a page turning rustles high.
        const bool water = name == "BrewWater";
        auto lp = std::make_shared<LowPass>();
        auto hp = std::make_shared<HighPass>();
        return Tone(seconds, [=](double t, R& r) {
            const double shape = std::sin(kPi * t / seconds);
            // The water cutoff swings between 400 and 1400 Hz nine times a second, which makes the
            // bubbling.
            const float n = water ? lp->Step(r.Noise(), 900 + 500 * std::sin(2 * kPi * 9 * t)) : hp->Step(r.Noise(), 2500);
            return n * static_cast<float>(shape * (water ? 1 : 0.6 + 0.4 * std::sin(2 * kPi * 6 * t)));
        }, name, 0.4f);
    }
    if (name == "BrewBell")
        return Tone(seconds, [](double t, R&) { return Bell(t, 1760, 4); }, name, 0.45f);
    // Anything new in the list: a short soft chime until it gets a sound of its own.
    return Tone(seconds, [](double t, R&) { return Bell(t, 990, 6); }, name, 0.3f);
}

bool WriteOgg(const std::string& path, const Samples& s, const std::string& name) {
    // Written under a temporary name and renamed at the end, so a failed run does not leave a
    // half-written file in place of the old sound.
    std::ofstream out(path + ".tmp", std::ios::binary);
    if (!out) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel at quality -0.1, the lowest setting the encoder takes.
    if (vorbis_encode_init_vbr(&vi, 1, kRate, -0.1f) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", name.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The stream serial comes from the name instead of a random number, which keeps repeated runs
    // identical. The mask keeps it a non-negative int.
    ogg_stream_init(&os, static_cast<int>(SeedOf(name) & 0x7fffffff));
    ogg_packet header, comments, codes;
    // A Vorbis stream must open with these three packets in this order. Flushing after them makes
    // the audio start on a fresh page, as the format requires.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codes);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codes);
    ogg_page og;
    auto page = [&] { out.write(reinterpret_cast<const char*>(og.header), og.header_len).write(reinterpret_cast<const char*>(og.body), og.body_len); };
    while (ogg_stream_flush(&os, &og)) page();
    // Moves every block the encoder has ready through analysis and bitrate management into Ogg
    // pages. Packets stay in the stream until a page is full, so the last ones need the flush
    // after the final drain.
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) page();
            }
        }
    };
    for (size_t at = 0; at < s.size(); at += 4096) {
        const size_t n = std::min<size_t>(4096, s.size() - at);
        // The buffer belongs to the encoder and has one array per channel; mono uses only the
        // first. The count passed to vorbis_analysis_wrote tells it how much was filled.
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        std::copy(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at + n), buf[0]);
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Zero samples marks the end of the stream. The drain after it is still needed to collect the
    // remaining blocks and the closing packet.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og)) page();
    // Torn down in reverse of setup: the block before the state it was made from, and the info
    // last because the state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing first pushes out buffered data, so a full disk shows up in the check below before
    // the rename.
    out.close();
    return out.good() && std::rename((path + ".tmp").c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "assets/audio";
    std::ifstream in(folder + "/clips.json");
    if (!in) {
        std::fprintf(stderr, "make_sounds: cannot read %s/clips.json\n", folder.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Must outlive the loop below, as the regex iterator and its matches point into this string.
    const std::string list = text.str();
    // One clip entry a line: its name and length are all a sound needs.
    const std::regex entry(R"re(\{"name":\s*"([^"]+)",\s*"length":\s*([0-9.]+))re");
    int written = 0;
    // An entry matches only if the length comes directly after the name; one laid out differently
    // is passed over without a message.
    for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        const double seconds = std::stod((*it)[2]);
        const std::string path = folder + "/" + name + ".ogg";
        // The first failure ends the run; clips already written stay.
        if (!WriteOgg(path, Make(name, seconds), name)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("make_sounds: %d sounds in %s\n", written, folder.c_str());
    // A list with no matching entries counts as failure, so a changed layout stops the build
    // instead of passing with no sounds.
    return written > 0 ? 0 : 1;
}
