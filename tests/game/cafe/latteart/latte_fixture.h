/*
 * Builds the latte-art screen in a headless widget world and gives tests the handles to drive it.
 * LatteLink records the game states it is asked for, and the last one recorded decides whether
 * LatteDriver passes the frame on to the manager. A test calls Open before it uses the tools, then
 * places the mouse in surface coordinates or attaches a pad, and steps the world to let the input
 * act.
 */
#pragma once
// The latte-art screen as the cafe scenes build it, over a recording stand-in for the scene's
// controller (which runs the screen's update in LATTEART) and its brewing station.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/latteart/EtchLatteArt.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/cafe/latteart/PourMilkLatteArt.h"
#include "game/cafe/latteart/RawImageInteractionLatteArt.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"
#include "scenes/LatteArtScreen.h"
#include "tests/game/core/widgets_fixture.h"
#include "tests/support/BrewingLinkRecorder.h"

namespace nc::test {

// The station's two latte-art entry points, counted.
class LatteStation : public QL_DrinkManager {
public:
    int served = 0;
    void ServeGlassDrinkLatteArt() override { ++served; }
};

class LatteLink : public BrewingLinkRecorder {
public:
    LatteStation* latteStation = nullptr;
    QL_DrinkManager* StationDrinkManager() const override { return latteStation; }
    // The state is recorded first, then the pad's controls are switched to the latte-art set, if
    // an input manager exists.
    void ChangeGameState(GameState s) override {
        BrewingLinkRecorder::ChangeGameState(s);
        if (s == GameState::LATTEART)
            if (auto* input = QL_ControllerInputManager::Instance())
                input->ChangeStateController(QL_ControllerInputManager::State::LATTE_ART);
    }
    // Counts each time the state was recorded, repeats included, so a test can tell one change
    // from two.
    size_t StateCount(GameState s) const {
        size_t n = 0;
        for (GameState x : states) n += x == s;
        return n;
    }
};

// Runs the screen's update in the frame's update pass while the controller is in LATTEART.
class LatteDriver : public engine::Behaviour {
public:
    LatteArtManager* manager = nullptr;
    LatteLink* link = nullptr;
    void Update() override {
        // The empty check has to come before back(), which needs at least one recorded state.
        if (manager && link && !link->states.empty() && link->states.back() == GameState::LATTEART)
            manager->UpateFunction(engine::Time::deltaTime());
    }
};

struct LatteScene : ::testing::Test {
    static constexpr engine::Color kDrink{0.4f, 0.25f, 0.1f, 1};
    WidgetScene scene;
    LatteLink link;
    LatteArtManager* m = nullptr;
    LatteArtUIManager* ui = nullptr;
    std::string timeKey = QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::LATTE_ART, "Time");

    void SetUp() override {
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        // The statistic's entry is put in under the same key that TimeStat reads.
        QL_Static::profileData->gameStatisticSaveDataDictionary.Add(timeKey, std::make_shared<QL_GameStatisticSaveData>());
        engine::GameObject::Create("UIInput")->AddComponent<engine::ui::UIInputProcessor>();
        link.latteStation = engine::GameObject::Create("Station")->AddComponent<LatteStation>();
        auto* driver = engine::GameObject::Create("Controller")->AddComponent<LatteDriver>();
        m = scenes::BuildLatteArtScreen();
        driver->manager = m;
        driver->link = &link;
        ui = m->latteArtUIManager;
        // One frame passes between building the screen and Init, with the driver's two pointers
        // already set.
        scene.world.Step();
        m->Init();
        m->ChangeColorLatteArt(kDrink);
    }
    // The profile is a static, so it is dropped here to keep one test's statistics out of the
    // next.
    void TearDown() override { QL_Static::profileData.reset(); }

    // Opens the screen and waits until its tools are live.
    void Open() {
        // The change to LATTEART may come some frames after the call, so the wait is on the
        // recorded state; two more frames then run the manager's update.
        m->ActivateLatteArt();
        ASSERT_TRUE(scene.world.RunUntil([&] { return !link.states.empty() && link.states.back() == GameState::LATTEART; }));
        scene.world.Step(2);
    }
    float TimeStat() const { return QL_Static::profileData->GetGameStatisticProgress(timeKey); }
    // The cast is unchecked: the list must hold PourMilkLatteArt objects.
    PourMilkLatteArt* Pour(int i = 0) const { return static_cast<PourMilkLatteArt*>(m->pourMilkLatteArt[static_cast<size_t>(i)]); }
    EtchLatteArt* Etch() const { return static_cast<EtchLatteArt*>(m->smudgeLatteArt); }
    // Pouring runs the whole list of pour tools at once, etching a single tool, so both the count
    // and the first entry are compared.
    bool PourActive() const {
        return m->UpdateFunctionLatteArt.size() == m->pourMilkLatteArt.size() && m->UpdateFunctionLatteArt[0] == Pour();
    }
    bool EtchActive() const { return m->UpdateFunctionLatteArt.size() == 1 && m->UpdateFunctionLatteArt[0] == Etch(); }

    // Screen pixel of a point on the surface (x right, z up, the image's edge at 1).
    engine::Vector2 ScreenOf(float x, float z) const {
        // Corner 0 is the lower left and corner 2 the upper right. An x of 0.2 becomes 0.6 of the
        // width, a z of -0.3 becomes 0.35 of the height.
        const auto c = m->latteArtRawImage->rectTransform()->GetWorldCorners();
        return {c[0].x + (x * 0.5f + 0.5f) * (c[2].x - c[0].x), c[0].y + (z * 0.5f + 0.5f) * (c[2].y - c[0].y)};
    }
    void PlaceMouse(float x, float z) {
        const engine::Vector2 p = ScreenOf(x, z);
        engine::Input::Headless().PlaceMouse(p.x, p.y);
    }
    void UsePad() {
        engine::Input::Headless().AttachPad(engine::DeviceStyle::XboxOne, "pad");
        scene.UsePad(true);
        scene.world.Step();
    }
};

}  // namespace nc::test
