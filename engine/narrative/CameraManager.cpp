/*
 * Drives one overlay alpha over time and calls back when a fade ends. Fade records the start,
 * target and duration, Update moves the alpha in a straight line each frame, and Finish ends the
 * fade and releases the caller. Both Fade and Update first reset the state left from before a
 * scene load.
 */
#include "engine/narrative/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine::narrative {

CameraManager* CameraManager::Instance() {
    if (auto* cm = FindFirstObjectByType<CameraManager>()) return cm;
    auto* go = GameObject::Create("CameraManager");
    DontDestroyOnLoad(go);
    auto* cm = go->AddComponent<CameraManager>();
    cm->sceneLoads_ = SceneManager::LoadCount();
    return cm;
}

void CameraManager::ForgetOtherScene() {
    const unsigned loads = SceneManager::LoadCount();
    if (loads == sceneLoads_) return;
    sceneLoads_ = loads;
    alpha_ = from_ = to_ = 0;
    fading_ = false;
    onComplete_ = nullptr;
}

std::shared_ptr<gpu::Texture2D> CameraManager::CreateColorTexture(Color color, int width, int height) {
    auto t = std::make_shared<gpu::Texture2D>(width, height);
    std::vector<Color> pixels(static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()), color);
    t->SetPixels(pixels);
    t->Apply();
    return t;
}

// std::clamp would let NaN through, so non-finite values become 0 instead.
void CameraManager::SetFadeAlpha(float alpha) { alpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f; }

Color CameraManager::FadeColor() const {
    Color c = fadeTexture_ ? fadeTexture_->GetPixel(0, 0) : Color::black();
    c.a *= alpha_;
    return c;
}

void CameraManager::Fade(float targetAlpha, float duration, std::function<void()> onComplete) {
    ForgetOtherScene();
    if (fading_) Finish();  // the replaced fade's caller is released
    from_ = alpha_;
    to_ = std::isfinite(targetAlpha) ? std::clamp(targetAlpha, 0.0f, 1.0f) : 0.0f;
    duration_ = std::isfinite(duration) ? duration : 0.0f;
    elapsed_ = 0;
    onComplete_ = std::move(onComplete);
    fading_ = true;
    // Ending here keeps a zero duration away from the division in Update.
    if (duration_ <= 0) {
        alpha_ = to_;
        Finish();
    }
}

void CameraManager::Finish() {
    fading_ = false;
    // Moved out first, so that a Fade started inside the callback keeps its own onComplete_.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();  // may start the next fade
}

void CameraManager::Update() {
    ForgetOtherScene();
    if (!fading_) return;
    elapsed_ += useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = std::min(elapsed_ / duration_, 1.0f);
    // Fading from 0.5 to 1 over 2 seconds, after 0.5 seconds t is 0.25 and the alpha is 0.625.
    alpha_ = from_ + (to_ - from_) * t;
    if (t >= 1) {
        alpha_ = to_;
        Finish();
    }
}

}  // namespace engine::narrative
