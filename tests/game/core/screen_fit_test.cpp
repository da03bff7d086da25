/*
 * Checks how the game fits its picture to the screen: the canvas scale, the camera viewport with
 * its black bars, and the groups and canvases that are shown or hidden by mode. Two tables test
 * the bare calculations with no world. The component test then changes the resolution and lets a
 * frame pass, since the components pick up the new size by themselves. The final test fades button
 * groups and switches canvases through their manager.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweening.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace screen_fit_test {
using namespace engine;

namespace {

// The scale is the geometric mean of the width and height ratios, rounded to two decimals. For
// 2560x1080 these are 1.333 and 1, giving 1.1547 and so 1.15, where a plain average would give
// 1.17. A zero width yields 1, so the canvas never collapses.
TEST(ScreenFit, CanvasScaleTable) {
    const struct {
        int w, h;
        float scale;
    } cases[] = {{1920, 1080, 1.0f}, {2560, 1440, 1.33f}, {1280, 720, 0.67f}, {3840, 2160, 2.0f},
                 {1024, 768, 0.62f}, {2560, 1080, 1.15f}, {0, 1080, 1.0f}};
    for (auto c : cases) EXPECT_FLOAT_EQ(QL_CanvasAdjuster::GetScale(c.w, c.h, {1920, 1080}, 0.5f), c.scale) << c.w << "x" << c.h;
}

// The bars come from dividing the two aspect ratios. 1024x768 is 1.333 against 1.778 for 16:9, so
// the height becomes 0.75 and the remaining 0.25 is split into 0.125 on either side. If that kind
// of bar is not allowed, the full rectangle stays.
TEST(ScreenFit, CameraViewportTable) {
    const struct {
        int w, h;
        bool letterbox, pillarbox;
        Rect expected;
    } cases[] = {
        {1920, 1080, true, true, {0, 0, 1, 1}},
        {1024, 768, true, true, {0, 0.125f, 1, 0.75f}},        // 4:3: bars above and below
        {2560, 1080, true, true, {0.125f, 0, 0.75f, 1}},        // 64:27: bars left and right
        {1024, 768, false, true, {0, 0, 1, 1}},                 // no letterbox allowed
        {2560, 1080, true, false, {0, 0, 1, 1}},
    };
    for (auto c : cases) {
        Rect r = CameraResolution::ViewportFor(c.w, c.h, {16, 9}, c.letterbox, c.pillarbox, {0, 0, 1, 1});
        EXPECT_NEAR(r.x, c.expected.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.expected.width, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.expected.height, 1e-5) << c.w << "x" << c.h;
    }
}

TEST(ScreenFit, ComponentsFollowTheScreenAndClearTheBarsBlack) {
    nc::test::World world;
    Screen::SetResolution(1920, 1080, false);
    auto* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<ui::Canvas>();
    auto* adjuster = canvasGo->AddComponent<QL_CanvasAdjuster>();
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    auto* fit = camGo->AddComponent<CameraResolution>();
    world.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 1);
    EXPECT_EQ(cam->rect, (Rect{0, 0, 1, 1}));

    Screen::SetResolution(1024, 768, false);
    // Drops the entries made at the old size, so that the last one read below belongs to the new
    // resolution.
    Camera::ResetClearLog();
    world.Step();
    EXPECT_EQ(adjuster->screenWidth, 1024);
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.62f);
    EXPECT_NEAR(cam->rect.height, 0.75f, 1e-6);
    EXPECT_EQ(fit->ScreenSizeX, 1024);
    // Before culling: the whole screen cleared black, then the viewport restored.
    ASSERT_FALSE(Camera::clearLog().empty());
    EXPECT_EQ(Camera::clearLog().back().viewport, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(Camera::clearLog().back().color, Color::black());
    EXPECT_NEAR(cam->rect.y, 0.125f, 1e-6);
    // The resolution is static state, so the size used at the start is put back.
    Screen::SetResolution(1920, 1080, false);
}

TEST(CanvasUIManager, ButtonGroupsFadeAndMissingOnesAreSkipped) {
    nc::test::World world;
    auto* go = GameObject::Create("CanvasUI");
    auto* m = go->AddComponent<QL_CanvasUIManager>();
    m->ingameButtonUI = ui::CreateUIObject("buttons", go)->AddComponent<ui::CanvasGroup>();
    m->fastFowardButton = ui::CreateUIObject("ff", go)->AddComponent<ui::CanvasGroup>();
    m->canvasIngame = GameObject::Create("ingame")->AddComponent<ui::Canvas>();
    m->canvasUI = GameObject::Create("ui")->AddComponent<ui::Canvas>();
    m->inGameBackground = GameObject::Create("bg");
    world.Step();

    m->SetActiveIngameButtonBrewMode(false);  // no auto-dialogue group: skipped
    m->SetActiveIngameButtonUIGlassMode(false);
    EXPECT_FALSE(m->ingameButtonInteractable);
    EXPECT_FALSE(m->fastFowardButton->interactable);
    // Stops partway through the hide, so the next call has to turn a running fade around.
    world.RunFor(0.15);
    m->SetActiveFastFowardButton(true);  // a show in the middle of a hide wins
    world.RunFor(0.4);
    EXPECT_FLOAT_EQ(m->fastFowardButton->alpha, 1);
    EXPECT_FLOAT_EQ(m->ingameButtonUI->alpha, 0);
    EXPECT_FALSE(m->ingameButtonUI->interactable);

    m->SetActiveAnotherCanvasLatteArtMode(false);
    EXPECT_FALSE(m->canvasIngame->enabled());
    EXPECT_FALSE(m->canvasUI->enabled());
    EXPECT_FALSE(m->inGameBackground->activeSelf());
    // Not the reverse of the latte art call: it brings the background back but leaves the in-game
    // canvas off.
    m->SetActiveAnotherCanvasGlassBrewMode(true);
    EXPECT_TRUE(m->inGameBackground->activeSelf());
    EXPECT_FALSE(m->canvasIngame->enabled());
}

}  // namespace

}  // namespace screen_fit_test
