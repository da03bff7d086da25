#pragma once
// Particle systems as the game drives them: play, stop, is-playing, emission on and off with a
// rate over time, a maximum count, and a velocity-over-lifetime speed modifier. Headless the
// particles are simulated (positions, ages, colours) and left for the renderer to draw; nothing
// is allocated per frame once the system has room for its maximum.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/FrameBuilder.h"

namespace engine {

struct Particle {
    Vector3 position;  // world space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public Behaviour, public render::Drawable {
public:
    ParticleSystem();
    static constexpr int kMaxParticles = 100000;

    struct MainModule {
        float duration = 5;  // seconds of emission of one play when not looping
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        float gravityModifier = 0;  // times 9.81 downwards
        int maxParticles = 1000;  // at most kMaxParticles
        bool useUnscaledTime = false;
    } main;
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles a second, as a constant
    } emission;
    // Particles start at random in a box around the object and leave along `direction`, turned
    // at random by up to `spreadDegrees` in the x-y plane.
    struct ShapeModule {
        Vector3 boxSize;
        Vector3 direction{0, 1, 0};
        float spreadDegrees = 0;
    } shape;
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        Vector3 velocity;          // added to every particle's own velocity
        float speedModifier = 1;   // scales the resulting speed
    } velocityOverLifetime;

    // Starts (or resumes) emitting; with children, child systems too.
    void Play(bool withChildren = true);
    // Stops emitting; living particles play out unless clear is asked.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits count particles now (within the maximum).
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing, or stopped with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    float time() const { return time_; }

    // Advances by seconds now (Update does it with the frame's game or real time).
    void Simulate(float seconds);
    // Seed of this system's own random numbers (set before Play for a repeatable run).
    void SetRandomSeed(uint32_t seed) { rng_ = seed ? seed : 1; }

    void Awake() override;
    void Update() override;
    // Each particle as a small square of its colour (a tenth of its size across).
    void Draw(render::DrawContext& context) override;

private:
    float NextFloat();  // 0..1
    void Spawn();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    uint32_t rng_;
};

}  // namespace engine
