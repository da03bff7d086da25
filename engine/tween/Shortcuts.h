#pragma once
// Ready-made tweens of transforms, UI rectangles, graphics, canvas groups, texts, scroll
// views, cameras, sprite renderers, audio sources and materials. Transform and rectangle tweens
// of one object share the object's transform as their target, so one KillTarget stops both.
#include <concepts>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::tween {

enum class RotateMode {
    Fast,           // the shortest turn to the end angle
    FastBeyond360,  // the end angle as given, turning past 360 degrees
    LocalAxisAdd,   // the end angle is added to the current one
};

// ---- transforms
TweenHandle DOMove(Transform& t, Vector3 end, float duration);
TweenHandle DOMoveX(Transform& t, float end, float duration);
TweenHandle DOMoveY(Transform& t, float end, float duration);
TweenHandle DOLocalMove(Transform& t, Vector3 end, float duration);
TweenHandle DOLocalMoveX(Transform& t, float end, float duration);
TweenHandle DOLocalMoveY(Transform& t, float end, float duration);
TweenHandle DOScale(Transform& t, Vector3 end, float duration);
TweenHandle DOScale(Transform& t, float end, float duration);
TweenHandle DOScaleX(Transform& t, float end, float duration);
TweenHandle DOScaleY(Transform& t, float end, float duration);
// Rotation about z (the 2D world turns only about z; x and y are set as given).
TweenHandle DORotate(Transform& t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
// Hops to the end position along jumps of the given height.
TweenHandle DOLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
TweenHandle DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);

// ---- UI rectangles
TweenHandle DOAnchorPos(ui::RectTransform* rt, Vector2 end, float duration);
TweenHandle DOAnchorPosX(ui::RectTransform* rt, float end, float duration);
TweenHandle DOAnchorPosY(ui::RectTransform* rt, float end, float duration);
TweenHandle DOSizeDelta(ui::RectTransform* rt, Vector2 end, float duration);
TweenHandle DOSizeDeltaX(ui::RectTransform* rt, float end, float duration);

// ---- graphics and groups (targets are the components themselves)
TweenHandle DOColor(ui::Graphic* g, Color end, float duration);
TweenHandle DOFade(ui::Graphic* g, float end, float duration);
TweenHandle DOFade(ui::CanvasGroup* g, float end, float duration);
TweenHandle DOFillAmount(ui::Image* img, float end, float duration);
TweenHandle DOColor(SpriteRenderer* r, Color end, float duration);
TweenHandle DOFade(SpriteRenderer* r, float end, float duration);
// Types the end text over the old one, character by character; with rich text, markup tags
// appear whole and take no time.
TweenHandle DOText(ui::Text* text, std::string end, float duration, bool richText = true);

// ---- scroll views and cameras
TweenHandle DOVerticalNormalizedPos(ui::ScrollRect* s, float end, float duration);
TweenHandle DOHorizontalNormalizedPos(ui::ScrollRect* s, float end, float duration);
TweenHandle DONormalizedPos(ui::ScrollRect* s, Vector2 end, float duration);
TweenHandle DOOrthoSize(Camera* c, float end, float duration);
TweenHandle DOFieldOfView(Camera* c, float end, float duration);
TweenHandle DOShakePosition(Camera* c, float duration, float strength = 3, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

// ---- audio sources and materials: any object type with those members
template <class Source>
    requires std::derived_from<Source, Object> && requires(Source* s) {
        { s->volume() } -> std::convertible_to<float>;
        s->SetVolume(0.0f);
    }
TweenHandle DOFade(Source* s, float end, float duration) {
    if (!s) return {};
    return ToOn<float>(s, s, [s] { return float(s->volume()); }, [s](const float& v) { s->SetVolume(v); }, end,
                       duration);
}

template <class Material>
    requires requires(Material* m, const std::string& name) {
        { m->GetFloat(name) } -> std::convertible_to<float>;
        m->SetFloat(name, 0.0f);
    }
TweenHandle DOFloat(Material* m, float end, const std::string& property, float duration) {
    if (!m) return {};
    std::weak_ptr<char> alive;
    bool tracked = false;
    if constexpr (std::derived_from<Material, Object>) {
        alive = m->AliveToken();
        tracked = true;
    } else if constexpr (requires { { m->AliveToken() } -> std::convertible_to<std::weak_ptr<char>>; }) {
        // A material's tweens go with the material, as an object's go with the object.
        alive = m->AliveToken();
        tracked = true;
    }
    return ToOn<float>(std::move(alive), tracked, m, [m, property] { return float(m->GetFloat(property)); },
                       [m, property](const float& v) { m->SetFloat(property, v); }, end, duration);
}

// ---- kill helpers
inline int DOKill(const void* target, bool complete = false) { return TweenManager::KillTarget(target, complete); }
inline int DOKill(Transform& t, bool complete = false) { return TweenManager::KillTarget(&t, complete); }
inline int DOKill(ui::RectTransform* rt, bool complete = false) {
    return rt ? TweenManager::KillTarget(&rt->transform(), complete) : 0;
}
inline int DOComplete(const void* target) { return TweenManager::CompleteTarget(target); }

}  // namespace engine::tween
