/*
 * Feeds synthetic mouse strokes to a CircleGesture and checks which of them it takes for a circle.
 * The fixture presses the left button once. Draw then places the mouse, steps the world and polls
 * the detector one time per point, so a stroke takes as many frames as it has points. Arc supplies
 * points around the middle of the 1920 x 1080 screen. Between strokes the button is released and
 * the detector polled once, so the next stroke starts from a count of 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/frontend/devpanel/CircleGesture.h"
#include "tests/support/World.h"

namespace {

struct Gesture : ::testing::Test {
    nc::test::World world;
    CircleGesture* gesture = nullptr;
    Gesture() {
        engine::Input::InstallFrameHook();
        engine::Screen::SetResolution(1920, 1080, false);  // a circle must be longer than 750 px
        gesture = engine::GameObject::Create("Gesture")->AddComponent<CircleGesture>();
        world.Step();
        engine::Input::Headless().HoldMouse(engine::MouseButton::Left);
    }
    // Moves the held mouse through the points, one a frame; how many frames completed a circle.
    int Draw(const std::vector<engine::Vector2>& points) {
        int done = 0;
        for (auto p : points) {
            engine::Input::Headless().PlaceMouse(p.x, p.y);
            world.Step();
            // The bool adds as 0 or 1, so a circle reported in two frames would make the sum 2 and
            // fail the test.
            done += gesture->isGestureDone();
        }
        return done;
    }
    static std::vector<engine::Vector2> Arc(float radius, int fromDeg, int toDeg, int stepDeg = 5) {
        std::vector<engine::Vector2> out;
        for (int a = fromDeg; a <= toDeg; a += stepDeg) {
            const float r = static_cast<float>(a) * 3.14159265f / 180;
            out.push_back({960 + radius * std::cos(r), 540 + radius * std::sin(r)});
        }
        return out;
    }
};

TEST_F(Gesture, ACircleCountsOnceAndTheNextInTheSameStrokeToo) {
    EXPECT_EQ(Draw(Arc(130, 0, 360)), 1);   // 816 px around, ending where it began
    EXPECT_EQ(gesture->gestureCount, 1);
    // Starts at 365 because 360 was the last point already drawn; the button stays down in
    // between.
    EXPECT_EQ(Draw(Arc(130, 365, 725)), 1);
    EXPECT_EQ(gesture->gestureCount, 2);
    engine::Input::Headless().ReleaseMouse(engine::MouseButton::Left);
    world.Step();
    gesture->isGestureDone();
    EXPECT_EQ(gesture->gestureCount, 0);
}

TEST_F(Gesture, ShortSmallAndZigZagStrokesNeverCount) {
    struct Case {
        const char* what;
        std::vector<engine::Vector2> points;
    };
    std::vector<engine::Vector2> zigzag;
    // Each step is about 40 px, some 3160 px in all, so length alone does not rule this stroke
    // out.
    for (int i = 0; i < 80; ++i) zigzag.push_back({960.0f + (i % 2) * 40.0f, 540.0f + i * 0.5f});
    const Case cases[] = {
        {"nine points", Arc(130, 0, 40)},
        {"too small a circle", Arc(100, 0, 360)},  // 628 px around
        {"a straight line", [] {
             std::vector<engine::Vector2> l;
             for (int i = 0; i < 100; ++i) l.push_back({100.0f + i * 10, 300});
             return l;
         }()},
        {"a zig-zag", zigzag},
    };
    for (const auto& c : cases) {
        engine::Input::Headless().ReleaseMouse(engine::MouseButton::Left);
        world.Step();
        gesture->isGestureDone();
        engine::Input::Headless().HoldMouse(engine::MouseButton::Left);
        EXPECT_EQ(Draw(c.points), 0) << c.what;
        EXPECT_EQ(gesture->gestureCount, 0) << c.what;
        EXPECT_LE(gesture->gestureDetector.size(), CircleGesture::MAX_POINTS);
    }
}

}  // namespace
