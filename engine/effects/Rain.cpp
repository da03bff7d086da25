/*
 * Keeps a pool of raindrops falling through a local rectangle, draws the active ones as streaks,
 * and picks an index that differs from the previous one. Fill sizes and spreads the pool, Simulate
 * calls it before moving anything, and intensity decides how long a prefix of the pool moves and
 * is drawn.
 */
#include "engine/effects/Rain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

void Rain2D::Fill() {
    const size_t n = static_cast<size_t>(std::clamp(maxDrops, 0, 100000));
    // While the count is unchanged nothing is spread again, so a new speed range leaves the
    // existing drops as they are; a new count resets every drop.
    if (drops_.size() == n) return;
    drops_.resize(n);
    // Spread by a fixed pattern so the look does not consume the game's random numbers.
    for (size_t i = 0; i < n; ++i) {
        float fx = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        float fy = std::fmod(static_cast<float>(i) * 0.754878f, 1.0f);
        drops_[i].position = Vector2(area.x + fx * area.width, area.y + fy * area.height);
        drops_[i].speed = minSpeed + (maxSpeed - minSpeed) * std::fmod(static_cast<float>(i) * 0.569840f, 1.0f);
    }
}

int Rain2D::ActiveDropCount() const {
    float k = std::isfinite(intensity) ? std::clamp(intensity, 0.0f, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(k * static_cast<float>(drops_.size())));
}

std::span<const Rain2D::Drop> Rain2D::Drops() const {
    return std::span<const Drop>(drops_.data(), static_cast<size_t>(ActiveDropCount()));
}

void Rain2D::Simulate(float seconds) {
    Fill();
    if (!std::isfinite(seconds) || seconds <= 0 || area.height <= 0) return;
    const int n = ActiveDropCount();
    for (int i = 0; i < n; ++i) {
        Drop& d = drops_[static_cast<size_t>(i)];
        d.position.y -= d.speed * seconds;
        // A drop below the bottom re-enters from the top by its overshoot: with y -5 and height
        // 10, -5.5 becomes 4.5. The fmod covers steps longer than the height, so -17 becomes 3.
        if (d.position.y < area.y) d.position.y = area.y + area.height - std::fmod(area.y - d.position.y, area.height);
    }
}

void Rain2D::Draw(render::DrawContext& ctx) {
    const Transform& t = transform();
    Color c = color;
    c.a *= ctx.tint.a;
    if (c.a <= 0) return;
    for (const Drop& d : Drops())
        ctx.builder.AddLine(ctx.ToScreen(t.TransformPoint({d.position.x, d.position.y, 0})),
                            ctx.ToScreen(t.TransformPoint({d.position.x, d.position.y + 0.3f, 0})), 1, c);
}

void Rain2D::Awake() { Fill(); }
void Rain2D::Update() { Simulate(Time::deltaTime()); }

namespace {
template <class Draw>
int DifferentIndex(int count, int previous, Draw&& draw) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    if (previous < 0 || previous >= count) return draw(0, count);
    // One value fewer is drawn and previous is stepped over: with count 5 and previous 2, draws 0,
    // 1, 2, 3 give 0, 1, 3, 4. This needs draw to exclude its upper bound.
    int r = draw(0, count - 1);
    return r >= previous ? r + 1 : r;
}
}  // namespace

int DrawDifferentIndex(int count, int previous) {
    return DifferentIndex(count, previous, [](int lo, int hi) { return Random::Range(lo, hi); });
}

int DrawDifferentIndex(int count, int previous, RandomStream& random) {
    return DifferentIndex(count, previous, [&](int lo, int hi) { return random.Range(lo, hi); });
}

}  // namespace engine
