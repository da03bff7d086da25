// The mouse on the latte-art screen of the endless mode, booted as the game boots: a press belongs
// to what it went down on. Begun on one of the screen's buttons and dragged onto the cup it pours
// nothing, and it clicks its button only when let go over it again; begun on the cup it pours,
// and let go over a button it clicks nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITestDriver.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/fluid/FluidSimScript.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/cafe/latteart/QL_CupHandler.h"
#include "game/core/registry/QL_Static.h"
#include "tests/game/cafe/fluid/FluidTestSupport.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using engine::GameObject;
namespace driver = engine::ui::driver;

struct LattePress : ShippedGame {
    LatteArtManager* latte = nullptr;

    static engine::Vector2 Centre(GameObject* go) {
        auto c = driver::ScreenCentre(go);
        EXPECT_TRUE(c) << go->name;
        return c ? *c : engine::Vector2{};
    }
    // As a mouse does it: onto the object, down and up within one frame.
    void ClickOn(GameObject* go) {
        ASSERT_NE(go, nullptr);
        const engine::Vector2 at = Centre(go);
        engine::Input::Headless().PlaceMouse(at.x, at.y);
        engine::Input::Headless().TapMouse(engine::MouseButton::Left);
        world.Step(2);
    }
    void ClickOn(const std::string& name) { ClickOn(driver::FindShown(name)); }

    // Endless mode's free brew, a coffee with milk, and on to its latte art.
    void OpenLatteArt() {
        QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;  // as the scene changer sets it
        engine::SceneManager::LoadScene("EndlessModeScene");
        ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU, 3000)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(0.5);
        ClickOn("FreeBrewModeButton");
        BrewOnToLatteArt();
        latte = engine::FindFirstObjectByType<LatteArtManager>();
        ASSERT_TRUE(latte && latte->latteArtUIManager);
    }
    // The station's next brew, a coffee with milk, brewed and taken to latte art.
    void BrewOnToLatteArt() {
        ASSERT_TRUE(WaitFor(State::BREWING, 900));
        world.RunFor(1.5);
        for (const char* jar : {"Coffee", "Milk", "Milk"}) ClickOn(jar);
        ClickOn("BrewButton");
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 900));
        world.RunFor(0.5);
        ReopenLatteArt();
    }
    void ReopenLatteArt() {
        ClickOn("LatteArtButton");
        ASSERT_TRUE(WaitFor(State::LATTE_ART, 600)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    }
    GameObject* Cup() const { return latte->latteArtRawImage->gameObject(); }

    // Cells of the surface no longer in the drink's colour: milk poured (or etched) there.
    int MilkCells() const {
        FluidSimScript* sim = latte->LiveSim();
        if (!sim) return -1;
        sim->JoinStepFree();
        const engine::Color drink = sim->startingColor;
        const int n = sim->cpu.resolutionHidden;
        int cells = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const auto c = fluid_test::ColorAt(*sim, x, y);
                if (std::abs(c.r - drink.r * 255) > 24 || std::abs(c.g - drink.g * 255) > 24 ||
                    std::abs(c.b - drink.b * 255) > 24)
                    ++cells;
            }
        return cells;
    }

    // The left button goes down on `from`, the mouse is dragged onto the cup and stirs there for
    // a while, then goes to `to` and lets go.
    void Drag(GameObject* from, GameObject* to) {
        auto& in = engine::Input::Headless();
        const engine::Vector2 cup = Centre(Cup());
        engine::Vector2 at = Centre(from);
        in.PlaceMouse(at.x, at.y);
        world.Step();
        in.HoldMouse(engine::MouseButton::Left);
        world.Step(2);
        auto glide = [&](engine::Vector2 goal) {
            for (int i = 1; i <= 10; ++i) {
                const float t = static_cast<float>(i) / 10;
                in.PlaceMouse(at.x + (goal.x - at.x) * t, at.y + (goal.y - at.y) * t);
                world.Step();
            }
            at = goal;
        };
        // Onto the cup, back and forth across its middle, held still there (a round stroke would
        // open the developer panel these builds carry), and on to where it is let go.
        for (const engine::Vector2 goal : {cup, cup + engine::Vector2{80, 0}, cup - engine::Vector2{80, 0}, cup}) glide(goal);
        world.Step(10);
        glide(Centre(to));
        in.ReleaseMouse(engine::MouseButton::Left);
        world.Step(3);
    }
};

// What the screen's buttons leave behind: the tool, the flow, the surface and the input state.
struct Screen {
    std::vector<LatteArtTools*> tools;
    bool reversed;
    GameObject* surface;
    QL_ControllerInputManager::State state;
    bool operator==(const Screen&) const = default;
};

// A press begun on each of the screen's buttons (and on the cup's handle), dragged across the cup
// and let go there, pours no milk and clicks nothing; the same press brought back and let go over
// its button clicks it.
TEST_F(LattePress, APressBegunOnAButtonPoursNothingOverTheCupAndClicksOnlyWhereItBegan) {
    OpenLatteArt();
    LatteArtUIManager& ui = *latte->latteArtUIManager;
    auto screen = [&] {
        return Screen{latte->UpdateFunctionLatteArt, latte->reverseFlow, latte->fluidSimObject.get(), Now()};
    };
    auto* served = engine::FindFirstObjectByType<QL_DrinkManager>();
    ASSERT_NE(served, nullptr);
    struct Row {
        const char* name;
        engine::ui::Button* LatteArtUIManager::*button;
        // Checks what the click did; given the screen as it was before.
        std::function<void(const Screen& before)> clicked;
    };
    const Row rows[] = {
        {"etch", &LatteArtUIManager::smudgeButton,
         [&](const Screen&) { EXPECT_EQ(latte->UpdateFunctionLatteArt, std::vector<LatteArtTools*>{latte->smudgeLatteArt}); }},
        {"pour", &LatteArtUIManager::pourMilkButton,
         [&](const Screen&) { EXPECT_EQ(latte->UpdateFunctionLatteArt, latte->pourMilkLatteArt); }},
        {"invert flow", &LatteArtUIManager::invertFlowButton,
         [&](const Screen& before) { EXPECT_NE(latte->reverseFlow, before.reversed); }},
        {"reset", &LatteArtUIManager::resetButton,
         [&](const Screen& before) { EXPECT_NE(latte->fluidSimObject.get(), before.surface); }},
        {"back", &LatteArtUIManager::backButton,
         [&](const Screen&) { EXPECT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << "back did not go back"; }},
        {"serve", &LatteArtUIManager::serveLatteArtButton, [&](const Screen&) {
             EXPECT_TRUE(world.RunUntil([] { return Now() != State::LATTE_ART && Now() != State::TWEENING; }, 600));
             EXPECT_NE(Now(), State::VIEWING_GLASS) << "serve did not serve";
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* button = (ui.*row.button)->gameObject();
        const Screen before = screen();
        Drag(button, Cup());
        EXPECT_EQ(MilkCells(), 0) << "the press begun on the button poured milk";
        EXPECT_TRUE(screen() == before) << "letting go over the cup clicked the button";
        Drag(button, button);
        EXPECT_EQ(MilkCells(), 0);
        row.clicked(before);
        if (Now() == State::VIEWING_GLASS) ReopenLatteArt();
    }
    // The handle turns the cup; dragged on across it, it pours nothing either.
    BrewOnToLatteArt();  // the drink was served: the next free brew
    Drag(engine::FindFirstObjectByType<QL_CupHandler>()->gameObject(), Cup());
    EXPECT_EQ(MilkCells(), 0) << "the press begun on the handle poured milk";
}

// A press begun on the cup pours, goes on pouring across the cup and clicks nothing when it is let
// go over a button; so does a press made on the cup after one begun on a button.
TEST_F(LattePress, APressBegunOnTheCupPoursAndClicksNothingItIsLetGoOver) {
    OpenLatteArt();
    LatteArtUIManager& ui = *latte->latteArtUIManager;
    Drag(ui.serveLatteArtButton->gameObject(), Cup());
    ASSERT_EQ(MilkCells(), 0);
    Drag(Cup(), ui.serveLatteArtButton->gameObject());
    const int poured = MilkCells();
    EXPECT_GT(poured, 40) << "the press on the cup poured no milk";
    world.RunFor(1.0);
    EXPECT_EQ(Now(), State::LATTE_ART) << "letting go over serve served the drink";
    Drag(Cup(), ui.resetButton->gameObject());
    EXPECT_GT(MilkCells(), poured) << "the second pour added nothing";
    EXPECT_EQ(Now(), State::LATTE_ART);
}

}  // namespace
}  // namespace nc::test
