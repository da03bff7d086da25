/*
 * Computes easing curves and maps them to and from their names. Evaluate pins both ends and then
 * picks a formula by curve; the bounce curves share one helper, mirrored or halved as needed. The
 * name table is indexed by the enum's value, so the two must list the curves in the same order.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine::tween {
namespace {
constexpr float kPi = 3.14159265358979f;

// Four arcs of one parabola, each shifted to its own low point. The first climbs to 1 at t =
// 1/2.75; the second dips to 0.75 at 1.5/2.75 and is back at 1 at 2/2.75, so the pieces join
// without a jump. The tests must stay in rising order.
float OutBounceF(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t, float s) {
    // The ends are exact whatever the curve: InExpo's formula alone would give 2^-10, about 0.001,
    // at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: { if (t < 0.5f) return 4 * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u + 1; }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
        case Ease::InOutQuart: { if (t < 0.5f) return 8 * t * t * t * t; float u = t - 1; return 1 - 8 * u * u * u * u; }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = t - 1; return 1 + u * u * u * u * u; }
        case Ease::InOutQuint: { if (t < 0.5f) return 16 * t * t * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u * u * u + 1; }
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: { float u = t - 1; return std::sqrt(1 - u * u); }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InElastic: return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
        // The shift is a quarter of the 0.3 period, so the sine is -1 at t = 0 and the curve
        // starts at 0. InOutElastic keeps the ratio with 0.1125 and 0.45, and its halves meet at
        // 0.5.
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * 2 * kPi / 0.3f) + 1;
        case Ease::InOutElastic: {
            float u = 2 * t - 1;
            if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - 0.1125f) * 2 * kPi / 0.45f);
            return std::pow(2.0f, -10 * u) * std::sin((u - 0.1125f) * 2 * kPi / 0.45f) * 0.5f + 1;
        }
        // Goes below zero first: with s = 1.70158 and t = 0.5 it gives about -0.088. The three
        // back curves are the ones that read s.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InBounce: return 1 - OutBounceF(1 - t);
        case Ease::OutBounce: return OutBounceF(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounceF(1 - 2 * t)) * 0.5f : OutBounceF(2 * t - 1) * 0.5f + 0.5f;
    }
    // Reached by a value outside the enum, which runs as linear; EaseName names such a value
    // "Linear" as well.
    return t;
}

}  // namespace engine::tween

namespace engine::tween {

namespace {
constexpr const char* kEaseNames[] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
constexpr int kEaseCount = static_cast<int>(sizeof(kEaseNames) / sizeof(kEaseNames[0]));
// Checks the count alone: two names swapped would still compile, so keep the order by hand.
static_assert(kEaseCount == static_cast<int>(Ease::InOutBounce) + 1, "one name per curve");
}  // namespace

const char* EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kEaseNames[i] : "Linear";
}

// The match is exact, case included, and out is left untouched when the name is unknown.
bool ParseEase(std::string_view name, Ease& out) {
    for (int i = 0; i < kEaseCount; ++i)
        if (name == kEaseNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace engine::tween
