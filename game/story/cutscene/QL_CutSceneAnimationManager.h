#pragma once
// The daily cutscene: the camera pans down over the city, the sky turns to night, the lights
// come on one by one, the day's moon and rain appear and the day's date is typed; then a key
// loads the story scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/gpu/Material.h"
#include "engine/ui/Graphic.h"
#include "game/core/ui/QL_BlinkingText.h"
#include "game/story/links/QL_AmbienceLink.h"

class QL_CutSceneAnimationManager : public engine::Behaviour {
public:
    struct HSV {
        float hue = 0, saturation = 0, value = 0;
        HSV() = default;
        HSV(float h, float s, float v) : hue(h), saturation(s), value(v) {}
    };
    static inline const std::string HueShift = "_HueShift";
    static inline const std::string Sat = "_Sat";
    static inline const std::string Val = "_Val";

    QL_AmbienceLink* rainManager = nullptr;  // the day's rain; none: no rain
    std::shared_ptr<engine::gpu::Material> hsvMaterial;
    std::shared_ptr<engine::gpu::Material> material;
    std::vector<engine::SpriteRenderer*> sprite;
    HSV nightHSV{128, 1, 0.3f};
    float skySpeedChange = 6;
    engine::Vector3 startPostionCamera{0, 1.5f, -10};
    engine::Vector3 endPostionCamera{0, -1.5f, -10};
    float cameraSpeed = 10;
    std::vector<engine::GameObject*> highBuildingLightA;
    std::vector<engine::GameObject*> lowBuildingLightB;
    std::vector<engine::GameObject*> cafeLight;
    engine::GameObject* nightcupLight = nullptr;
    engine::SpriteRenderer* moonSpriteRenderer = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::ui::Text* dialogueText = nullptr;
    QL_BlinkingText* pressAnyText = nullptr;
    std::vector<std::string> textCutscene;
    float durationType = 0;
    float textSpeed = 0.05f;
    bool canLoadScene = false;
    float delayTextTimer = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void InitMoonSprite();
    engine::Routine DoAnimation();
    engine::Routine CafeLightAnimation();
    engine::Routine TextAnimation();
    void InitDailyCutsceneText();
    // The date line of day `inGameDay` (or the day's override text); stores the date.
    std::string DateLine();
    // The scene a key press loads: the exhibition build plays its own story scene.
    static std::string StorySceneName();

    int sceneChanges() const { return sceneChanges_; }

private:
    engine::Routine Type(std::string line);
    bool initialized_ = false, started_ = false;
    int sceneChanges_ = 0;
};
