/*
 * Simulates and draws a pool of short-lived particles. Play and Stop switch emission, while
 * Simulate, called from Update, first ages and moves what is alive and then spawns, so a stopped
 * system still plays out its particles. Simulate and Emit both create through Spawn, after
 * reserving the pool up to the clamped maximum. The pool keeps no order of age, since a dead
 * particle is replaced by the last one.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {
uint32_t gNextSeed = 0x2545F491u;
}

// Each system takes the current shared seed and steps it on, so systems built one after another
// start from different numbers.
ParticleSystem::ParticleSystem() : rng_(gNextSeed) { gNextSeed = gNextSeed * 1664525u + 1013904223u; }

float ParticleSystem::NextFloat() {
    // A zero state would stay zero through these shifts, which is why SetRandomSeed turns 0 into
    // 1.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is
    // never reached.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    // Play on a system already playing leaves its clock alone; after a Stop the clock and the
    // emission remainder restart, while living particles stay.
    if (!playing_) {
        playing_ = true;
        time_ = 0;
        emitCarry_ = 0;
    }
    if (withChildren)
        for (auto* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
    if (withChildren)
        for (auto* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (auto* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Clear(false);
}

void ParticleSystem::Spawn() {
    Particle p;
    Vector3 origin = gameObject()->transform().position();
    p.position = origin + Vector3((NextFloat() - 0.5f) * shape.boxSize.x, (NextFloat() - 0.5f) * shape.boxSize.y,
                                  (NextFloat() - 0.5f) * shape.boxSize.z);
    float turn = (NextFloat() * 2 - 1) * shape.spreadDegrees * 3.14159265f / 180.0f;
    float cs = std::cos(turn), sn = std::sin(turn);
    Vector3 dir(shape.direction.x * cs - shape.direction.y * sn, shape.direction.x * sn + shape.direction.y * cs,
                shape.direction.z);
    // The direction need not have unit length: dividing by len makes startSpeed the speed, and a
    // zero direction gives a particle at rest instead of a division by zero.
    float len = dir.Magnitude();
    p.velocity = len > 0 ? dir * (main.startSpeed / len) : Vector3();
    p.lifetime = std::max(main.startLifetime, 0.0f);
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    const size_t cap = static_cast<size_t>(std::clamp(main.maxParticles, 0, kMaxParticles));
    if (particles_.capacity() < cap) particles_.reserve(cap);
    for (int i = 0; i < count && particles_.size() < cap; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (!std::isfinite(dt) || dt <= 0) return;
    const size_t cap = static_cast<size_t>(std::clamp(main.maxParticles, 0, kMaxParticles));
    if (particles_.capacity() < cap) particles_.reserve(cap);  // only when the maximum grows
    // Age and move; the dead leave by swapping with the last.
    const float gravity = -9.81f * main.gravityModifier * dt;
    const bool vol = velocityOverLifetime.enabled;
    const Vector3 extra = velocityOverLifetime.velocity;
    const float mod = vol ? velocityOverLifetime.speedModifier : 1.0f;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The former last particle now sits at i, so i stays put and that one is aged next.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y += gravity;
        // The extra velocity and the modifier act on this step's movement only; p.velocity itself
        // gathers just gravity.
        Vector3 v = vol ? (p.velocity + extra) * mod : p.velocity;
        p.position = p.position + v * dt;
        ++i;
    }
    // A lowered maximum drops the oldest surplus at once.
    if (particles_.size() > cap) particles_.resize(cap);
    if (!playing_) return;
    time_ += dt;
    if (emission.enabled && emission.rateOverTime > 0 && std::isfinite(emission.rateOverTime)) {
        // At rate 10 and dt 0.25 an empty carry becomes 2.5: two particles spawn and 0.5 waits for
        // the next step. Whole particles that find no room are dropped, not owed.
        emitCarry_ += emission.rateOverTime * dt;
        // A huge frame never emits more than the system can hold.
        float room = static_cast<float>(cap - particles_.size());
        int n = static_cast<int>(std::min(std::floor(emitCarry_), room));
        emitCarry_ -= std::floor(emitCarry_);
        for (int i = 0; i < n && particles_.size() < cap; ++i) Spawn();
    }
    if (!main.loop && time_ >= main.duration) playing_ = false;
}

void ParticleSystem::Draw(render::DrawContext& ctx) {
    for (const Particle& p : particles_) {
        float h = p.size * 0.05f;
        Color c = p.color;
        c.a *= ctx.tint.a;
        if (c.a <= 0) continue;
        ctx.builder.AddQuad(ctx.builder.WorldQuad(ctx.camera, {p.position + Vector3(-h, -h, 0), p.position + Vector3(-h, h, 0),
                                                               p.position + Vector3(h, h, 0), p.position + Vector3(h, -h, 0)}),
                            c);
    }
}

void ParticleSystem::Update() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
