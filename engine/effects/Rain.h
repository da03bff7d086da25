#pragma once
// Rain as data the renderer draws: a 2D rain effect whose intensity (0..1) sets how many of its
// drops fall, and the pick of a window raindrop's next shape.
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/FrameBuilder.h"

namespace engine {

class Rain2D : public Behaviour, public render::Drawable {
public:
    struct Drop {
        Vector2 position;  // local to the object, inside `area`
        float speed = 0;   // units a second, downwards
    };
    float intensity = 1;    // 0: dry; 1: every drop falls
    int maxDrops = 300;
    Rect area{-10, -5, 20, 10};  // local rectangle the drops fall through (x, y: lower left)
    float minSpeed = 8, maxSpeed = 12;

    // How many drops fall at the current intensity.
    int ActiveDropCount() const;
    // The falling drops (the first ActiveDropCount of the pool).
    std::span<const Drop> Drops() const;

    void Simulate(float seconds);
    void Awake() override;
    void Update() override;
    Color color{0.7f, 0.75f, 0.85f, 0.5f};
    // Each falling drop as a short streak.
    void Draw(render::DrawContext& context) override;

private:
    void Fill();
    std::vector<Drop> drops_;
};

// A shape index in 0..count-1 other than previous, uniformly, in one draw of the engine's
// Random. With a single shape there is no other: 0 is returned (the drop keeps its shape);
// with none, -1.
int DrawDifferentIndex(int count, int previous);
// The same from a sequence of its own.
int DrawDifferentIndex(int count, int previous, RandomStream& random);

}  // namespace engine
