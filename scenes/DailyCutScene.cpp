#include "scenes/DailyCutScene.h"

#include <string>

#include "engine/ui/UI.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/ambience/QL_RainParticleManager.h"
#include "game/story/cutscene/QL_CutSceneAnimationManager.h"
#include "game/story/links/QL_AmbienceLink.h"
#include "scenes/CafeBar.h"

namespace scenes {

engine::Camera* BuildMainCamera(engine::Color background);

namespace {
// The cutscene asks its rain for the day's weather through the ambience link. The big drops
// past the rooftops fall only on a night that rains: a clear sky with a full moon and rain
// falling through it is not what a player expects.
class DailyRain : public engine::Behaviour, public QL_AmbienceLink {
public:
    QL_RainParticleManager* rain = nullptr;
    engine::GameObject* drops = nullptr;
    void ApplyCurrentRainData() override {
        if (rain) rain->ApplyCurrentRainData();
        if (!drops) return;
        const auto& days = QL_Static::dailyDataList;
        const int d = QL_Static::inGameDay;
        const auto& day = d >= 0 && d < static_cast<int>(days.size()) ? days[static_cast<size_t>(d)] : nullptr;
        drops->SetActive(day && day->weatherData && day->weatherData->smallRainEmission > 0);
    }
};
}  // namespace

QL_CutSceneAnimationManager* BuildDailyCutScene() {
    using namespace engine;
    Camera* camera = BuildMainCamera({0.35f, 0.25f, 0.4f, 1});
    GameObject* root = GameObject::Create("DailyCutScene");
    auto* manager = root->AddComponent<QL_CutSceneAnimationManager>();
    manager->mainCamera = camera;
    manager->skySpeedChange = 8;
    manager->textSpeed = 0.05f;

    // The city in world units (the camera shows ten units top to bottom): sky behind, the tall
    // buildings' windows high, the low ones' lower, the cafe and its sign at street level.
    GameObject* city = GameObject::Create("City", root);
    auto sprite = [](const char* name, int w, int h) {
        auto s = Sprite::Find(name);
        return s ? s : Sprite::Register(name, w, h);
    };
    int order = 0;
    auto place = [&](const std::string& name, const char* art, Vector3 at, int w, int h) {
        auto* go = GameObject::Create(name, city);
        go->transform().localPosition = at;
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprite(art, w, h);
        r->sortingOrder = order++;
        return go;
    };
    for (const char* name : {"SkyBack", "SkyFront"})
        manager->sprite.push_back(place(name, name, {0, 0, 0}, 2000, 1600)->GetComponent<SpriteRenderer>());
    manager->moonSpriteRenderer = place("Moon", "MoonSlot", {4.5f, 3.2f, 0}, 1, 1)->GetComponent<SpriteRenderer>();
    for (int i = 0; i < 6; ++i)
        manager->highBuildingLightA.push_back(place("HighBuildingLight" + std::to_string(i + 1), "HighBuildingLight",
                                                    {-6.0f + 2.4f * static_cast<float>(i), 1.8f, 0}, 60, 90));
    for (int i = 0; i < 5; ++i)
        manager->lowBuildingLightB.push_back(place("LowBuildingLight" + std::to_string(i + 1), "LowBuildingLight",
                                                   {-5.0f + 2.5f * static_cast<float>(i), -0.6f, 0}, 60, 60));
    for (int i = 0; i < 3; ++i)
        manager->cafeLight.push_back(
            place("CafeLight" + std::to_string(i + 1), "CafeLight", {-1.2f + 1.2f * static_cast<float>(i), -2.6f, 0}, 50, 50));
    manager->nightcupLight = place("NightcupSign", "NightcupSign", {0, -1.7f, 0}, 180, 50);

    // The day's rain over the whole city as the camera pans down, and big drops falling past
    // the rooftops.
    auto* rain = root->AddComponent<DailyRain>();
    rain->rain = BuildWeather(root, {-9, -4, 18, 11});
    manager->rainManager = rain;
    auto* drops = GameObject::Create("RainManager", root)->AddComponent<QL_RainManager>();
    for (const char* key : {"cafe/raindrop1", "cafe/raindrop2", "cafe/raindrop3"})
        drops->raindropSprites.push_back(sprite(key, 12, 16));
    rain->drops = drops->gameObject();
    drops->raindropPrefab = [](GameObject* parent) {
        auto* go = GameObject::Create("Raindrop", parent);
        go->AddComponent<SpriteRenderer>()->sortingOrder = 50;
        go->AddComponent<QL_Raindrop>();
        return go;
    };

    GameObject* canvas = GameObject::Create("Canvas", root);
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<QL_CanvasAdjuster>();  // laid out for 1920 by 1080, scaled to the window
    auto* date = ui::CreateUIObject("DateText", canvas, {1350, 180});
    ui::RectOf(date)->SetAnchoredPosition({0, -330});
    manager->dialogueText = date->AddComponent<ui::Text>();
    manager->dialogueText->fontSize = 51;
    manager->dialogueText->alignment = ui::Text::Alignment::MiddleCenter;
    auto* prompt = ui::CreateUIObject("PressAnyText", canvas, {900, 60});
    ui::RectOf(prompt)->SetAnchoredPosition({0, -480});
    auto* blink = prompt->AddComponent<QL_PressAnyBlinkTextUI>();
    blink->blinkTextArea = prompt->AddComponent<ui::Text>();
    blink->blinkTextArea->fontSize = 36;
    blink->blinkTextArea->alignment = ui::Text::Alignment::MiddleCenter;
    manager->pressAnyText = blink;
    return manager;
}

}  // namespace scenes
