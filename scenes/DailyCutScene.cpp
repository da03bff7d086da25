#include "scenes/DailyCutScene.h"

#include <string>

#include "engine/ui/UI.h"
#include "game/story/cutscene/QL_CutSceneAnimationManager.h"

namespace scenes {

engine::Camera* BuildMainCamera(engine::Color background);

QL_CutSceneAnimationManager* BuildDailyCutScene() {
    using namespace engine;
    Camera* camera = BuildMainCamera({0.35f, 0.25f, 0.4f, 1});
    GameObject* root = GameObject::Create("DailyCutScene");
    auto* manager = root->AddComponent<QL_CutSceneAnimationManager>();
    manager->mainCamera = camera;
    manager->skySpeedChange = 8;
    manager->textSpeed = 0.05f;

    GameObject* city = GameObject::Create("City", root);
    for (const char* name : {"SkyBack", "SkyFront"}) {
        auto* sky = GameObject::Create(name, city)->AddComponent<SpriteRenderer>();
        sky->sprite = Sprite::Get(name);
        manager->sprite.push_back(sky);
    }
    auto lights = [&](const char* prefix, int count, std::vector<GameObject*>& into) {
        for (int i = 1; i <= count; ++i) {
            auto* go = GameObject::Create(prefix + std::to_string(i), city);
            go->AddComponent<SpriteRenderer>()->sprite = Sprite::Get(prefix);
            into.push_back(go);
        }
    };
    lights("HighBuildingLight", 6, manager->highBuildingLightA);
    lights("LowBuildingLight", 5, manager->lowBuildingLightB);
    lights("CafeLight", 3, manager->cafeLight);
    manager->nightcupLight = GameObject::Create("NightcupSign", city);
    manager->nightcupLight->AddComponent<SpriteRenderer>()->sprite = Sprite::Get("NightcupSign");
    manager->moonSpriteRenderer = GameObject::Create("Moon", city)->AddComponent<SpriteRenderer>();

    GameObject* canvas = GameObject::Create("Canvas", root);
    canvas->AddComponent<ui::Canvas>();
    auto* date = ui::CreateUIObject("DateText", canvas, {900, 120});
    ui::RectOf(date)->SetAnchoredPosition({0, -220});
    manager->dialogueText = date->AddComponent<ui::Text>();
    manager->dialogueText->fontSize = 34;
    manager->dialogueText->alignment = ui::Text::Alignment::MiddleCenter;
    auto* prompt = ui::CreateUIObject("PressAnyText", canvas, {600, 40});
    ui::RectOf(prompt)->SetAnchoredPosition({0, -320});
    auto* blink = prompt->AddComponent<QL_PressAnyBlinkTextUI>();
    blink->blinkTextArea = prompt->AddComponent<ui::Text>();
    blink->blinkTextArea->alignment = ui::Text::Alignment::MiddleCenter;
    manager->pressAnyText = blink;
    return manager;
}

}  // namespace scenes
