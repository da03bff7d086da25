#pragma once
// The narrative layer's camera manager: a full-screen texture (usually a solid 32 x 32 colour)
// laid over everything with an alpha that fades to a target over a time, then calls back.
// The frame builder draws ScreenFadeTexture over the whole screen at fadeAlpha() (black at
// FadeColor() without a texture), above the screen canvases.
//
//   auto* cm = CameraManager::Instance();
//   cm->SetScreenFadeTexture(CameraManager::CreateColorTexture(Color::black()));
//   cm->Fade(1, 0.9f, [this] { Continue(); });
//
// A scene change clears the overlay and drops a running fade's completion.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/gpu/Texture.h"

namespace engine::narrative {

class CameraManager : public Behaviour {
public:
    // The camera manager of the loaded scenes; one is created (and kept across scene loads)
    // when there is none.
    static CameraManager* Instance();
    // A texture of one colour, 32 x 32 unless asked otherwise.
    static std::shared_ptr<gpu::Texture2D> CreateColorTexture(Color color, int width = 32, int height = 32);

    void SetScreenFadeTexture(std::shared_ptr<gpu::Texture2D> texture) { fadeTexture_ = std::move(texture); }
    const std::shared_ptr<gpu::Texture2D>& ScreenFadeTexture() const { return fadeTexture_; }

    // Fades the overlay's alpha to targetAlpha over duration seconds on game time (real time
    // when useRealTime is set), then calls onComplete. A duration of 0 or less completes at
    // once, inside this call. A fade started while another runs takes over from the current
    // alpha, and the replaced fade's completion runs at once so nothing waits for it forever.
    void Fade(float targetAlpha, float duration, std::function<void()> onComplete);
    bool useRealTime = false;

    float fadeAlpha() const { return alpha_; }
    void SetFadeAlpha(float alpha);
    bool IsFading() const { return fading_; }
    // Colour the overlay is drawn with: the texture's colour at the current alpha.
    Color FadeColor() const;

    void Update() override;

private:
    void Finish();
    // The overlay is kept across scenes but belongs to the scene that set it: after a scene
    // change it is clear again, and a fade of the scene that is gone calls no one back.
    void ForgetOtherScene();
    unsigned sceneLoads_ = 0;
    std::shared_ptr<gpu::Texture2D> fadeTexture_;
    float alpha_ = 0, from_ = 0, to_ = 0, duration_ = 0, elapsed_ = 0;
    bool fading_ = false;
    std::function<void()> onComplete_;
};

}  // namespace engine::narrative
