/*
 * Drives the pour and etch tools with simulated mouse and pad input, a frame at a time, and reads
 * back the brush each leaves on its influence object. The pour tests follow one number, buildUp,
 * from which the colour, collision and velocity sizes are scaled; the etch tests follow the
 * stroke's heading and the strength of its push. Held input acts when the world steps, so those
 * checks come after a Step, while a few tests call a tool's method directly with chosen numbers.
 */
#include <cmath>

#include "tests/game/cafe/latteart/latte_fixture.h"

namespace nc::test {
namespace {

using LatteTools = LatteScene;

TEST_F(LatteTools, PourHeldStillBuildsUpToItsLargestStream) {
    Open();
    PourMilkLatteArt* pour = Pour();
    const float init = pour->initBrushSize;
    PlaceMouse(0.2f, 0.1f);
    engine::ui::driver::Hover(m->latteArtRawImage->gameObject());
    // This frame takes up the pointer's jump to its place, so the first held frame sees a mouse at
    // rest.
    scene.world.Step();
    engine::Input::Headless().HoldMouse(engine::MouseButton::Left);
    const float dt = scene.world.step();
    struct Case {
        int frames;  // held so far
        float buildUp;
    };
    // The stream grows by 0.5 a second from initBrushSize and stops at 0.5. Thirty frames adding
    // 0.25 means a step of 1/60 second; by frame 60 the growth alone would be 0.5, so the cap
    // holds from there on.
    const Case cases[] = {{1, init + 0.5f * dt}, {30, init + 0.25f}, {60, 0.5f}, {90, 0.5f}};
    int held = 0;
    for (const Case& c : cases) {
        // The frames of a case count from the press, so only the difference is run: 1, then 29, 30
        // and 30.
        scene.world.Step(c.frames - held);
        held = c.frames;
        EXPECT_NEAR(pour->buildUp, c.buildUp, 1e-4f) << c.frames;
        EXPECT_NEAR(pour->influence->colorSize, c.buildUp * pour->colorMult, 1e-4f) << c.frames;
        EXPECT_NEAR(pour->influence->collisionSize, c.buildUp * pour->collisionMult, 1e-4f) << c.frames;
        EXPECT_TRUE(pour->actor->enabled());
    }
    // A fast sweep thins the stream back toward the smallest brush.
    PlaceMouse(-0.8f, 0.1f);
    scene.world.Step();
    EXPECT_LT(pour->buildUp, 0.5f);
    EXPECT_GE(pour->buildUp, init);
    // Releasing ends the stroke and resets the brush.
    engine::Input::Headless().ReleaseMouse(engine::MouseButton::Left);
    scene.world.Step();
    EXPECT_FALSE(pour->actor->enabled());
    EXPECT_FLOAT_EQ(pour->buildUp, init);
    // Leaving the cup switches the tool off too.
    engine::ui::driver::Unhover(m->latteArtRawImage->gameObject());
    engine::Input::Headless().HoldMouse(engine::MouseButton::Left);
    scene.world.Step(3);
    EXPECT_FALSE(pour->actor->enabled());
}

TEST_F(LatteTools, ANoDividerPourNeverDivides) {
    Open();
    PourMilkLatteArt* pour = Pour();
    // With no divider the distance moved must not thin the stream: 0.1 seconds at 0.5 a second
    // adds 0.05, as if the pointer had stayed still.
    pour->deltaDivider = 0;
    pour->PourMilk({1, 0, 1}, 0.1f);
    EXPECT_TRUE(std::isfinite(pour->buildUp));
    EXPECT_NEAR(pour->buildUp, pour->initBrushSize + 0.05f, 1e-5f);
}

TEST_F(LatteTools, PadTriggerPressureSetsTheStream) {
    UsePad();
    Open();
    PourMilkLatteArt* pour = Pour();
    // The stream is half the trigger's pressure, never under initBrushSize. A floor of 0.05 keeps
    // clear of the lightest case, 0.2 giving 0.1.
    pour->initBrushSize = 0.05f;
    struct Case {
        float trigger;
        float buildUp;
    };
    for (const Case c : {Case{0.2f, 0.1f}, Case{0.5f, 0.25f}, Case{1.0f, 0.5f}}) {
        engine::Input::Headless().HoldPad(engine::PadControl::RightTrigger, c.trigger);
        scene.world.Step();
        EXPECT_TRUE(pour->actor->enabled()) << c.trigger;
        EXPECT_NEAR(pour->buildUp, c.buildUp, 1e-4f) << c.trigger;
        EXPECT_NEAR(pour->influence->velocitySize, c.buildUp * pour->velocityMult, 1e-4f) << c.trigger;
    }
    // A trigger back at rest while still counted as pressed pours nothing.
    pour->PourMilkAxis({0, 0, 0}, 0);
    EXPECT_FALSE(pour->actor->enabled());
    // With a small initial brush a light touch never goes below it.
    pour->initBrushSize = 0.2f;
    // Half of 0.2 is 0.1, under the floor of 0.2, so the floor wins.
    pour->PourMilkAxis({0, 0, 0}, 0.2f);
    EXPECT_FLOAT_EQ(pour->buildUp, 0.2f);
}

TEST_F(LatteTools, EtchHeldStillDoesNothingAndMovingPushesWithoutColour) {
    Open();
    ui->smudgeButton->onClick.Invoke();
    EtchLatteArt* etch = Etch();
    PlaceMouse(0, 0.3f);
    engine::ui::driver::Hover(m->latteArtRawImage->gameObject());
    engine::Input::Headless().HoldMouse(engine::MouseButton::Left);
    scene.world.Step(3);
    fluidInfluenceClass& r = *etch->influence;
    EXPECT_TRUE(etch->actor->enabled());
    EXPECT_EQ(r.collisionSize, 0);
    EXPECT_EQ(r.velocitySize, 0);
    EXPECT_EQ(r.velocityStrength, 0);
    EXPECT_EQ(r.moveVelocityMultiplier, 0);
    PlaceMouse(0.3f, 0.3f);  // a stroke toward +x
    scene.world.Step();
    EXPECT_FLOAT_EQ(r.collisionSize, etch->initBrushSize);
    EXPECT_FLOAT_EQ(r.velocitySize, etch->initBrushSize);
    EXPECT_FLOAT_EQ(r.velocityStrength, 0.1f);
    EXPECT_FLOAT_EQ(r.moveVelocityMultiplier, 0.1f);
    EXPECT_EQ(r.colorValue.a, 0);
    EXPECT_NEAR(etch->actor->transform().localEulerAngles.y, 90, 1e-3f);
    engine::Input::Headless().ReleaseMouse(engine::MouseButton::Left);
    scene.world.Step();
    EXPECT_FALSE(etch->actor->enabled());
}

TEST(EtchHeading, EightDirectionsAndTheirNeighbours) {
    struct Case {
        float dx, dz, heading;
    };
    const Case cases[] = {{1, 0, 90},    {1, 1, 45},      {0, 1, 0},    {-1, 1, -45},      {-1, 0, -90},
                          {-1, -1, 225}, {0, -1, 180},    {1, -1, 135}, {1, 0.01f, 89.43f}, {0.01f, 1, 0.57f}};
    for (const Case& c : cases) {
        const float h = EtchLatteArt::StrokeHeading(c.dx, c.dz);
        // Headings are compared round the circle: 270 and -90 differ by 360, which the remainder
        // folds to 0.
        const float diff = std::remainder(h - c.heading, 360.0f);
        EXPECT_NEAR(diff, 0, 0.01f) << c.dx << ", " << c.dz << " gave " << h;
    }
    EXPECT_EQ(EtchLatteArt::StickHeading(0, 0), 0);
    EXPECT_NEAR(EtchLatteArt::StickHeading(-1, 0), 270, 1e-3f);
    EXPECT_NEAR(EtchLatteArt::StickHeading(0, -1), 180, 1e-3f);
}

TEST_F(LatteTools, SmallStrokeWobblesLeaveTheHeading) {
    Open();
    EtchLatteArt* etch = Etch();
    etch->actor->transform().localEulerAngles = {0, 90, 0};
    etch->lastMousePosition = {0, 0, 0};
    etch->CalculateAngleMouse({1, 0, 0.1f});  // about 84 degrees: under the threshold
    EXPECT_FLOAT_EQ(etch->actor->transform().localEulerAngles.y, 90);
    // The expected -90 is measured from lastMousePosition still at the origin; from the first
    // call's point it would be about -92.9.
    etch->CalculateAngleMouse({-1, 0, 0});  // a reversal turns it
    EXPECT_NEAR(etch->actor->transform().localEulerAngles.y, -90, 1e-3f);
}

}  // namespace
}  // namespace nc::test
