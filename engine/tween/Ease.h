#pragma once
// Easing curves over 0..1. The default ease (used wherever no ease is set, "the library's
// default") is OutQuad: quick start, soft landing, as menus and fades expect.
#include <string_view>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// The curve's name as written ("InOutBack"), and back; false for an unknown name.
const char* EaseName(Ease ease);
bool ParseEase(std::string_view name, Ease& out);

// t in 0..1; the result may leave 0..1 for back and elastic curves.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The common curves inline (the tween phase calls this ten thousand times a frame).
inline float EvaluateFast(Ease ease, float t, float overshoot = kDefaultOvershoot) {
    if (t > 0 && t < 1) {
        if (ease == Ease::OutQuad) return -t * (t - 2);
        if (ease == Ease::Linear) return t;
        if (ease == Ease::InQuad) return t * t;
    }
    return Evaluate(ease, t, overshoot);
}

}  // namespace engine::tween
