/*
 * Drives the latte-art screen one frame at a time through fake mouse, pad and keyboard input, then
 * checks the cup's turn, the fluid surface, the tools, the buttons and the time statistic. The
 * manager, its UI and the station link come from the shared fixture, and Open brings the screen up
 * for the tests that need a live surface. Input takes effect only when the world is stepped, so
 * tests set it, step, and then read. Resetting or closing replaces or removes the surface, so
 * fluidSimObject and LiveSim have to be read again afterwards.
 */
#include <cmath>
#include <limits>

#include "engine/skeletal/Animator.h"
#include "game/cafe/latteart/QL_CupHandler.h"
#include "game/cafe/latteart/QL_LookToMouse.h"
#include "game/core/input/QL_InputRows.h"
#include "game/story/controller/QL_GameManager.h"
#include "tests/game/cafe/fluid/FluidTestSupport.h"
#include "tests/game/cafe/latteart/latte_fixture.h"

namespace nc::test {
namespace {

using LatteManager = LatteScene;

// OutsideCup is the marker for "no point on the cup", compared exactly because it is a fixed value
// and not a computed position.
bool IsOutside(engine::Vector3 p) { return p == LatteArtTools::OutsideCup(); }

TEST_F(LatteManager, PointerMapsOntoTheFluidPlane) {
    engine::GameObject* image = m->latteArtRawImage->gameObject();
    engine::ui::driver::Hover(image);
    // The camera's half height is the cup's radius in world units, so a picture coordinate of 1
    // maps to half and -0.5 to -half * 0.5.
    const float half = m->latteArtCam->orthographicSize;
    struct Case {
        const char* name;
        float x, z;  // on the cup picture, its edge at 1
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {"centre", 0, 0, {0, 0, 0}},
        {"right edge", 1, 0, {half, 0, 0}},
        {"top left", -1, 1, {-half, 0, half}},
        {"halfway down", 0, -0.5f, {0, 0, -half * 0.5f}},
        {"past the edge is clamped", 1.5f, 0, {half, 0, 0}},
    };
    // The picture's vertical axis becomes world z, and y has to stay exactly 0. The clamped case
    // at 1.5 gives the same point as the right edge.
    for (const Case& c : cases) {
        const engine::Vector2 s = ScreenOf(c.x, c.z);
        const engine::Vector3 p = m->ConvertMousePositionToWorldPosition({s.x, s.y, 0});
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_EQ(p.y, 0) << c.name;
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f) << c.name;
    }
    // This point maps to the origin while the picture is hovered, so each rejection below comes
    // from the one condition changed before it. Hover and size are put back in between for the
    // same reason.
    const engine::Vector2 centre = ScreenOf(0, 0);
    // Off the picture with the mouse: no stroke.
    engine::ui::driver::Unhover(image);
    EXPECT_TRUE(IsOutside(m->ConvertMousePositionToWorldPosition({centre.x, centre.y, 0})));
    engine::ui::driver::Hover(image);
    // A collapsed picture or texture maps nothing rather than dividing by zero.
    m->latteArtRawImage->rectTransform()->sizeDelta = {0, 0};
    EXPECT_TRUE(IsOutside(m->ConvertMousePositionToWorldPosition({centre.x, centre.y, 0})));
    m->latteArtRawImage->rectTransform()->sizeDelta = {640, 640};
    m->latteArtRawImage->texture = engine::Texture::Get("EmptyLatteArtTexture", 0, 0);
    EXPECT_TRUE(IsOutside(m->ConvertMousePositionToWorldPosition({centre.x, centre.y, 0})));
    m->latteArtRawImage->texture = nullptr;
    EXPECT_TRUE(IsOutside(m->ConvertMousePositionToWorldPosition({centre.x, centre.y, 0})));
}

TEST_F(LatteManager, PadButtonsActOneAFrameInPriorityOrderWithTheShoulderTurn) {
    UsePad();
    Open();
    // Etching is picked first so that the later switch to pouring can be seen.
    ui->smudgeButton->onClick.Invoke();
    ASSERT_TRUE(EtchActive());
    engine::GameObject* surface = m->fluidSimObject.get();
    auto& pad = engine::Input::Headless();
    for (auto c : {engine::PadControl::DPadUp, engine::PadControl::DPadLeft, engine::PadControl::Action1,
                   engine::PadControl::Action2, engine::PadControl::Action4, engine::PadControl::DPadDown})
        pad.PressPad(c);
    pad.HoldPad(engine::PadControl::RightBumper);
    // One frame sees all six presses and the held bumper. Only the change of tool gets through:
    // nothing closes, the flow keeps its way and the surface is the same object, while the bumper
    // still adds its one degree.
    scene.world.Step();
    EXPECT_TRUE(PourActive());
    EXPECT_FALSE(m->IsClosing());
    EXPECT_FALSE(m->reverseFlow);
    EXPECT_EQ(m->fluidSimObject.get(), surface);
    EXPECT_FLOAT_EQ(m->CupTurn(), 1);
    // RB held for ten more frames: ten more degrees, the surface turning the other way.
    scene.world.Step(10);
    // One degree from the frame of the presses plus ten from these frames makes 11.
    EXPECT_FLOAT_EQ(m->CupTurn(), 11);
    EXPECT_FLOAT_EQ(m->fluidSimObject->transform().localEulerAngles.y, -11);
    EXPECT_FLOAT_EQ(m->cupHandleObject->transform().localEulerAngles.z, 11);
    pad.ReleasePad(engine::PadControl::RightBumper);
    pad.HoldPad(engine::PadControl::LeftBumper);
    scene.world.Step(4);
    EXPECT_FLOAT_EQ(m->CupTurn(), 7);
    pad.ReleasePad(engine::PadControl::LeftBumper);
    // E and Q, held on the keyboard, go through the hotkey rows.
    QL_InputRows::RunKeyboard(QL_ControllerInputManager::State::LATTE_ART, QL_InputRows::Hotkey::RotateCupRight);
    EXPECT_FLOAT_EQ(m->CupTurn(), 8);
    // The same kind of hotkey run under the brewing state must leave the cup at 8, since the rows
    // act by input state.
    QL_InputRows::RunKeyboard(QL_ControllerInputManager::State::BREWING, QL_InputRows::Hotkey::RotateCupLeft);
    EXPECT_FLOAT_EQ(m->CupTurn(), 8);
    // The stick moves the cursor, which never leaves the cup.
    pad.MoveStick(true, 1, 0);
    scene.world.Step(200);
    const engine::Vector3 off = ui->cursorLatteArt->transform().position() - ui->cupMaskingImage->transform().position();
    // Two hundred frames of full stick would carry the cursor far past the rim, so its distance
    // from the centre ends at the radius, half the mask's height.
    EXPECT_NEAR(off.Magnitude(), ui->cupMaskingImage->rectTransform()->rect().height / 2, 1e-2f);
    EXPECT_GT(off.x, 0);
}

TEST_F(LatteManager, EAndQHeldOnTheKeyboardTurnTheCupOneStepAFrame) {
    Open();
    // Turns are measured from here, so the test does not depend on the angle the screen opens
    // with.
    const float start = m->CupTurn();
    engine::Input::Headless().HoldKey(engine::Key::E);
    scene.world.Step(10);
    engine::Input::Headless().ReleaseKey(engine::Key::E);
    scene.world.Step();
    // Ten held frames give ten degrees, and the frame after the release adds none. Four frames of
    // Q then bring it back to start + 6.
    EXPECT_FLOAT_EQ(m->CupTurn(), start + 10);
    engine::Input::Headless().HoldKey(engine::Key::Q);
    scene.world.Step(4);
    engine::Input::Headless().ReleaseKey(engine::Key::Q);
    scene.world.Step();
    EXPECT_FLOAT_EQ(m->CupTurn(), start + 6);
}

TEST_F(LatteManager, ResetGivesAFreshUnturnedSurfaceInTheDrinkColourAndKeepsTheTool) {
    Open();
    ui->smudgeButton->onClick.Invoke();
    // Without a turn beforehand, the zero angles checked after the reset would prove nothing.
    m->AddRotateFluidSimObject(30);
    // A reference to the surface about to be replaced; it reads null once that object is
    // destroyed, which shows the reset leaves no second surface behind.
    engine::Ref<engine::GameObject> old = m->fluidSimObject;
    engine::ui::driver::Click(ui->resetButton->gameObject());
    scene.world.Step(3);
    FluidSimScript* sim = m->LiveSim();
    ASSERT_NE(sim, nullptr);
    EXPECT_FALSE(old.get());
    EXPECT_TRUE(m->fluidSimObject.get());
    EXPECT_EQ(m->fluidSimObject->transform().localEulerAngles, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(m->cupHandleObject->transform().localEulerAngles, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(sim->startingColor, kDrink);
    EXPECT_EQ(sim->colorDissipateTo, kDrink);
    sim->JoinStepFree();
    const engine::gpu::Color32 c = fluid_test::ColorAt(*sim, 64, 64);
    // The drink's channels run from 0 to 1 and the cell's from 0 to 255; the margin of 1.5 allows
    // for rounding to whole bytes.
    EXPECT_NEAR(c.r, kDrink.r * 255, 1.5f);
    EXPECT_NEAR(c.g, kDrink.g * 255, 1.5f);
    EXPECT_TRUE(EtchActive());
    // The drink colour also tints the foam and the second pour's milk, half transparent.
    EXPECT_EQ(ui->foarmLatteArt->color, kDrink);
    const engine::Color milk = Pour(1)->liquidColor;
    // Each channel is the midpoint between drink and white, so a drink channel of 0.4 would give
    // 0.7. The first pour stays pure white.
    EXPECT_NEAR(milk.r, (kDrink.r + 1) / 2, 1e-5f);
    EXPECT_NEAR(milk.b, (kDrink.b + 1) / 2, 1e-5f);
    EXPECT_FLOAT_EQ(milk.a, 0.5f);
    EXPECT_EQ(Pour(0)->liquidColor, engine::Color::white());
}

TEST_F(LatteManager, BackAndServeEachCountTheSecondsSpent) {
    for (bool serve : {false, true}) {
        SCOPED_TRACE(serve ? "serve" : "back");
        // The statistic adds up over both rounds, so each round compares against its own starting
        // value.
        const float before = TimeStat();
        Open();
        scene.world.RunFor(1.0);
        const float spent = m->counterSpentTime;
        EXPECT_NEAR(spent, 1.0f + 2 * scene.world.step(), 0.05f);
        engine::ui::driver::Click((serve ? ui->serveLatteArtButton : ui->backButton)->gameObject());
        scene.world.RunFor(1.0);
        // The time was read before the click, so the second that runs during and after the close
        // must add nothing to it.
        EXPECT_NEAR(TimeStat() - before, spent, 1e-4f);
        EXPECT_EQ(m->fluidSimObject.get(), nullptr);
        EXPECT_FALSE(m->latteArtCam->enabled());
        EXPECT_FALSE(m->parentInfluencers->activeSelf());
        EXPECT_FALSE(ui->latteArtCanvasPanel->enabled());
    }
    // One round served and the other went back, so each outcome is counted exactly once over the
    // loop.
    EXPECT_EQ(link.latteStation->served, 1);
    EXPECT_EQ(link.StateCount(GameState::SERVE_OPTIONS_BREW_MODE), 1u);
    // A close with no tool ever active counts nothing.
    const float before = TimeStat();
    // Clears what the serve round left in the counter; activating directly, without Open, then
    // leaves no tool to run it up.
    m->counterSpentTime = 0;
    m->ActivateLatteArt();
    m->CloseLatteArt();
    scene.world.RunFor(1.0);
    EXPECT_FLOAT_EQ(TimeStat(), before);
    EXPECT_EQ(m->fluidSimObject.get(), nullptr);  // no surface left running behind the close
}

TEST_F(LatteManager, BackAndServeInsideTheCloseGiveOneOutcome) {
    struct Case {
        const char* name;
        bool serveFirst;
    };
    for (const Case c : {Case{"back then serve", false}, Case{"serve then back", true}}) {
        SCOPED_TRACE(c.name);
        // Both counts carry over from round to round, so only their growth is checked.
        const int served = link.latteStation->served;
        const size_t backs = link.StateCount(GameState::SERVE_OPTIONS_BREW_MODE);
        Open();
        scene.world.RunFor(0.5);
        const float before = TimeStat();
        engine::ui::Button* first = c.serveFirst ? ui->serveLatteArtButton : ui->backButton;
        engine::ui::Button* second = c.serveFirst ? ui->backButton : ui->serveLatteArtButton;
        first->onClick.Invoke();
        scene.world.RunFor(0.2);
        // Invoking the handlers directly reaches them even if the closing screen no longer takes
        // pointer clicks. Reset and pour are tried too, since either could bring back a surface or
        // a tool.
        second->onClick.Invoke();
        ui->resetButton->onClick.Invoke();
        ui->pourMilkButton->onClick.Invoke();
        scene.world.RunFor(1.5);
        EXPECT_EQ(link.latteStation->served - served, c.serveFirst ? 1 : 0);
        EXPECT_EQ(link.StateCount(GameState::SERVE_OPTIONS_BREW_MODE) - backs, c.serveFirst ? 0u : 1u);
        EXPECT_NEAR(TimeStat() - before, m->counterSpentTime, 1e-4f);
        // The screen was open for half a second. Without this bound, a close that counted nothing
        // would pass the check above as 0 against 0.
        EXPECT_GT(TimeStat() - before, 0.4f);
        EXPECT_EQ(m->fluidSimObject.get(), nullptr);
        EXPECT_TRUE(m->UpdateFunctionLatteArt.empty());
    }
}

// The dye's centre of mass over the cells the pour whitened.
engine::Vector2 MilkCentre(FluidSimScript& sim) {
    sim.JoinStepFree();
    const int n = sim.resolutionHidden;
    double sx = 0, sy = 0, w = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float g = fluid_test::ColorAt(sim, x, y).g;
            // Cells below this green value count as drink; the rest weigh the same however bright
            // they are.
            if (g < 160) continue;
            sx += x;
            sy += y;
            w += 1;
        }
    // With no milk found the answer lies off the grid, so the position checks fail instead of
    // dividing by zero.
    return w > 0 ? engine::Vector2{static_cast<float>(sx / w), static_cast<float>(sy / w)} : engine::Vector2{-1, -1};
}

TEST_F(LatteManager, ATurnedCupTakesThePourInItsTurnedCell) {
    Open();
    engine::ui::driver::Hover(m->latteArtRawImage->gameObject());
    auto pourAt = [&](float turn) {
        ui->resetButton->onClick.Invoke();
        scene.world.Step(2);
        // The turn has to come after the reset, which sets the angle back to zero and clears the
        // milk of the previous pour.
        m->RotateFluidSimObject(turn);
        PlaceMouse(0.5f, 0);  // halfway to the right rim
        scene.world.Step();
        engine::Input::Headless().HoldMouse(engine::MouseButton::Left);
        scene.world.RunFor(0.5);
        engine::Input::Headless().ReleaseMouse(engine::MouseButton::Left);
        scene.world.Step(2);
        return MilkCentre(*m->LiveSim());
    };
    // Unturned, the grid runs mirrored under the camera: the right of the cup is grid column
    // n/4. Turned by 90 degrees the same pointer lands a quarter turn round, at row 3n/4.
    const int n = 128;
    // With n at 128 the milk should centre near column 32, row 64; after the quarter turn, near
    // column 64, row 96.
    const engine::Vector2 flat = pourAt(0);
    EXPECT_NEAR(flat.x, n / 4.0f, 4);
    EXPECT_NEAR(flat.y, n / 2.0f, 4);
    const engine::Vector2 turned = pourAt(90);
    EXPECT_NEAR(turned.x, n / 2.0f, 4);
    EXPECT_NEAR(turned.y, 3 * n / 4.0f, 4);
}

TEST_F(LatteManager, DeviceChangesSwapTheButtonLooksAndTheCursor) {
    Open();
    auto state = [](engine::ui::Button* b) { return std::string(b->GetComponent<engine::Animator>()->CurrentStateName()); };
    EXPECT_EQ(state(ui->resetButton), "Normal");
    EXPECT_FALSE(ui->cursorLatteArt->gameObject()->activeSelf());
    scene.UsePad(true);
    // The device change is announced by hand, as the buttons and cursor are expected to follow
    // this event.
    scene.input->InputChangedFunction.Invoke(engine::DeviceStyle::XboxOne);
    for (auto* b : {ui->invertFlowButton, ui->resetButton, ui->serveLatteArtButton, ui->backButton})
        EXPECT_EQ(state(b), "NormalJoystick");
    EXPECT_TRUE(ui->cursorLatteArt->gameObject()->activeSelf());
    EXPECT_TRUE(ui->informationControllerPanel->activeSelf());
    // The tool buttons show which tool is picked.
    engine::ui::driver::Click(ui->smudgeButton->gameObject());
    EXPECT_EQ(state(ui->smudgeButton), "Highlighted");
    EXPECT_EQ(state(ui->pourMilkButton), "Normal");
    // The flow button shows the flow's way, and the pour tools turn about.
    engine::ui::driver::Click(ui->invertFlowButton->gameObject());
    EXPECT_TRUE(m->reverseFlow);
    EXPECT_EQ(ui->invertFlowImage->sprite, ui->invertFlowSprite);
    EXPECT_FLOAT_EQ(Pour(1)->transform().localEulerAngles.y, 180);
}

TEST_F(LatteManager, DraggingTheHandleSetsTheTurnFromThePointersAngle) {
    Open();
    // Starting from 25 shows that the drag sets the angle outright: the first pointer position
    // must give 0, not 25.
    m->AddRotateFluidSimObject(25);
    engine::GameObject* handle = m->cupHandleObject->Children()[0];
    auto* cup = handle->GetComponent<QL_CupHandler>();
    engine::ui::driver::Hover(handle);
    EXPECT_EQ(cup->cupHandleImage->sprite, cup->hoverImage);
    EXPECT_EQ(cup->cupHandleImage->rectTransform()->sizeDelta, cup->hoverImage->size() * 3);
    cup->OnPointerDown({});
    EXPECT_FALSE(m->latteArtRawImage->raycastTarget);  // the drag draws nothing
    const engine::Vector3 at = m->cupHandleObject->transform().position();
    struct Case {
        engine::Vector2 pointer;
        float turn;
    };
    // Straight below the cup's centre leaves it unturned; the angle follows the pointer round.
    for (const Case c : {Case{{at.x, at.y - 100}, 0}, Case{{at.x + 100, at.y}, 90}, Case{{at.x - 100, at.y}, -90}}) {
        // The surface takes the opposite sign of the cup's turn in every case, as it does when
        // turned with the bumpers.
        engine::Input::Headless().PlaceMouse(c.pointer.x, c.pointer.y);
        scene.world.Step();
        EXPECT_NEAR(m->CupTurn(), c.turn, 1e-3f);
        EXPECT_NEAR(m->fluidSimObject->transform().localEulerAngles.y, -c.turn, 1e-3f);
    }
    cup->OnPointerUp({});
    EXPECT_TRUE(m->latteArtRawImage->raycastTarget);
    EXPECT_EQ(scene.Playing(cup->glassDropSFX), 1);
    // This position would set the turn to 0 if the drag were still on, while the last dragged
    // angle was -90.
    engine::Input::Headless().PlaceMouse(at.x, at.y - 100);
    scene.world.Step();
    EXPECT_NEAR(m->CupTurn(), -90, 1e-3f);  // released: the cup stays where it was left
}

TEST_F(LatteManager, TheStationsHandOffReachesTheScreenThroughTheStoryController) {
    // The flag is static and outlives the test, so its old value is kept and restored at the end.
    const bool wasInitialized = QL_Static::haveBeenInitialized;
    QL_Static::haveBeenInitialized = true;
    auto* game = engine::GameObject::Create("GameManager")->AddComponent<QL_GameManager>();
    game->links.latteArt = m;
    game->drinkManager = link.latteStation;
    engine::Engine::FlushCreation();
    // The calls below go through this pointer, so the test stops here if the new manager did not
    // become the current link.
    ASSERT_EQ(QL_BrewingStationLink::current, game);
    const engine::Color tea{0.7f, 0.5f, 0.2f, 1};
    QL_BrewingStationLink::current->ChangeColorLatteArt(tea.r, tea.g, tea.b, tea.a);
    // The colour lands on the prefab, so it can be handed over with no surface open.
    EXPECT_EQ(m->fluidSimPrefab.startingColor, tea);
    EXPECT_EQ(m->fluidSimPrefab.colorDissipateTo, tea);
    EXPECT_EQ(QL_BrewingStationLink::current->StationDrinkManager(), link.latteStation);
    engine::DestroyImmediate(game->gameObject());
    QL_Static::haveBeenInitialized = wasInitialized;
}

}  // namespace
}  // namespace nc::test
