#pragma once
// The scene changer with its overlay and loading panel, and two registered scenes.
#include "engine/tween/Tweening.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/registry/QL_Static.h"
#include "scenes/SharedObjects.h"
#include "tests/game/core/widgets_fixture.h"

namespace nc::test {

struct ChangeScene : WidgetScene {
    QL_ChangeScreen* changer = nullptr;
    QL_TransitionController* overlay = nullptr;
    engine::ui::Text* infoName = nullptr;
    engine::ui::Text* infoDescription = nullptr;
    int menuBuilds = 0, gameBuilds = 0;

    ChangeScene() {
        using namespace engine;
        SceneManager::Register("MainMenuScene", [this] {
            ++menuBuilds;
            GameObject::Create("MenuMarker");
        });
        SceneManager::Register("InGameScene", [this] {
            ++gameBuilds;
            GameObject::Create("GameMarker");
        });
        // The same changer the boot scene builds.
        auto* root = scenes::BuildSceneChanger();
        changer = root->GetComponent<QL_ChangeScreen>();
        overlay = changer->transitionController;
        auto* info = overlay->loadingInfoManager->loadingInfoUIManager->drinkInfoUI;
        infoName = info->drinkNameText;
        infoDescription = info->drinkDescriptionText;
        Engine::FlushCreation();
        SceneManager::LoadScene("MainMenuScene");
        world.Step(2);
        // The load freed the widget scene's own event system and canvas: the menu gets new ones.
        events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        world.Step();
    }
    ~ChangeScene() {
        engine::Time::SetTimeScale(1);
        QL_Static::currentScene.clear();
        QL_Static::lastScene.clear();
    }
    bool OverlayShown() const { return overlay->gameObject()->activeSelf(); }
    float OverlayAlpha() const { return overlay->canvasGroup->alpha; }
};

}  // namespace nc::test
