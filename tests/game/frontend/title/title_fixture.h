#pragma once
// The game booted for real to its title, in a fresh data folder; Reload opens a new title scene
// that is not reached from the intro.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "scenes/Scenes.h"
#include "tests/support/World.h"

namespace nc::test {

struct TitleBoot : ::testing::Test {
    using State = QL_ControllerInputManager::State;
    World world;
    // Boots to the title unless `toTitle` is false (the test drives the boot itself).
    void Boot(bool toTitle = true) {
        QL_Static::ResetForTests();
        QL_AchievementManager::ResetForTests();
        GogGalaxyManager::ResetForTests();
        scenes::RegisterAll();
        QL_InputRows::RegisterScreens();  // the screens' input rows as the game starts with them
        if (!toTitle) return;
        engine::SceneManager::LoadScene(scenes::FirstScene());
        ASSERT_TRUE(world.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenuScene"; }));
        world.RunFor(1.5);
    }
    void SetUp() override { Boot(); }
    void TearDown() override {
        world.Step();
        engine::Engine::Reset();
        QL_Static::ResetForTests();
    }
    // A press (or a device plugged in) and two frames for it to land.
    void Press(const std::string& what) {
        ASSERT_TRUE(engine::Input::Headless().Do(what)) << what;
        world.Step(2);
    }
    // The pointer pressed and released over the object, wherever it is on screen.
    void ClickOn(engine::GameObject* go) {
        auto centre = engine::ui::driver::ScreenCentre(go);
        ASSERT_TRUE(centre) << go->name;
        auto& in = engine::Input::Headless();
        in.PlaceMouse(centre->x, centre->y);
        world.Step();
        in.PressMouse(engine::MouseButton::Left);
        world.Step(2);
    }
    static State Now() {
        auto* input = QL_ControllerInputManager::Instance();
        return input ? input->currentState : State::NEGATIVE;
    }
    void Reload() {
        QL_Static::fromSplashScreen = false;
        engine::SceneManager::LoadScene("MainMenuScene");
        world.RunFor(0.5);
    }
};

}  // namespace nc::test
