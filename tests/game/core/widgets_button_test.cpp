#include <gtest/gtest.h>

#include "game/core/ui/QL_BlinkingText.h"
#include "game/core/ui/QL_Button.h"
#include "game/core/ui/QL_UIMenuContent.h"
#include "engine/tween/Tweening.h"
#include "tests/game/core/widgets_fixture.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace widgets_button_test {
using namespace engine;
namespace driver = engine::ui::driver;

namespace {

struct ButtonTest : ::testing::Test {
    nc::test::WidgetScene scene;
    QL_Button* Make() {
        auto* go = ui::CreateUIObject("button", scene.canvas);
        go->AddComponent<ui::Image>();
        go->AddComponent<ui::Button>();
        auto* b = go->AddComponent<QL_Button>();
        Engine::FlushCreation();
        return b;
    }
};

TEST_F(ButtonTest, SoundsByDevice) {
    QL_Button* b = Make();
    ASSERT_NE(b->button, nullptr);  // found at set-up
    int actions = 0;
    b->AddButtonOnClick([&] { ++actions; }, true);

    // Keyboard and mouse: hovering and selecting are silent; a click sounds once and acts once.
    scene.UsePad(false);
    driver::Hover(b->gameObject());
    driver::Select(b->gameObject());
    EXPECT_EQ(scene.Playing(scene.audio->buttonHoverSFX), 0);
    driver::Deselect(b->gameObject());
    driver::Click(b->gameObject());
    EXPECT_EQ(scene.Playing(scene.audio->buttonClickSFX), 1);
    EXPECT_EQ(actions, 1);
    scene.StopSounds();

    // A pad: selecting plays the hover sound; submitting sounds and acts once.
    scene.UsePad(true);
    ui::ClearSelection();
    driver::Select(b->gameObject());
    EXPECT_EQ(scene.Playing(scene.audio->buttonHoverSFX), 1);
    scene.StopSounds();
    driver::Submit(b->gameObject());
    EXPECT_EQ(scene.Playing(scene.audio->buttonClickSFX), 1);
    EXPECT_EQ(actions, 2);
}

TEST_F(ButtonTest, ListenersReplacedOrAddedAndGreyedOutIsSilent) {
    QL_Button* b = Make();
    int a = 0, c = 0;
    b->AddButtonOnClick([&] { ++a; }, false);
    b->AddButtonOnClick([&] { ++c; }, false);
    b->button->onClick.Invoke();
    EXPECT_EQ(a + c, 2);
    b->AddButtonOnClick([&] { c += 10; }, true);
    b->button->onClick.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 11);

    b->button->SetInteractable(false);
    driver::Click(b->gameObject());
    EXPECT_EQ(scene.Playing(scene.audio->buttonClickSFX), 0);
    EXPECT_EQ(c, 11);

    b->SetMenuIndex(4);
    EXPECT_EQ(b->indexButton, 4);
}

TEST_F(ButtonTest, WithoutButtonBindingIsASetupError) {
    auto* go = ui::CreateUIObject("bare", scene.canvas);
    auto* b = go->AddComponent<QL_Button>();
    Engine::FlushCreation();
    EXPECT_EQ(b->button, nullptr);
    b->AddButtonOnClick([] {}, true);
    EXPECT_TRUE(scene.world.log.Contains(LogLevel::Error, "has no button"));
}

TEST_F(ButtonTest, MenuRowHoverMovesTheMenuCursor) {
    auto* row = ui::CreateUIObject("row", scene.canvas)->AddComponent<QL_UIMenuContent>();
    Engine::FlushCreation();
    row->SetMenuIndex(3);
    int cursor = -1;
    auto* menu = GameObject::Create("menu");
    QL_UIMenuContent::SetMenuCursorHandler(menu, [&](int i) { cursor = i; });
    driver::Hover(row->gameObject());
    EXPECT_EQ(cursor, 3);
    EXPECT_EQ(scene.Playing(scene.audio->buttonHoverSFX), 0);  // the mouse hovers silently

    // The menu's scene is gone: hovering moves nothing and calls into nothing.
    DestroyImmediate(menu);
    row->SetMenuIndex(5);
    driver::Hover(row->gameObject());
    EXPECT_EQ(cursor, 3);
    QL_UIMenuContent::ClearMenuCursorHandler();
}

struct BlinkTest : ::testing::Test {
    nc::test::WidgetScene scene;
    QL_BlinkingText* blink = nullptr;
    void SetUp() override {
        auto* go = ui::CreateUIObject("prompt", scene.canvas);
        blink = go->AddComponent<QL_BlinkingText>();
        blink->blinkTextArea = go->AddComponent<ui::Text>();
        blink->blinkDuration = 0.5f;
        Engine::FlushCreation();
    }
};

TEST_F(BlinkTest, BlinksOnGameTimeAndRestartsCleanly) {
    blink->blinkTextArea->color.a = 0.3f;
    blink->StartFadeText();
    blink->StartFadeText();  // one routine only
    EXPECT_EQ(tween::TweenManager::ActiveCount(), 1);
    scene.world.Step(1);
    EXPECT_FLOAT_EQ(blink->blinkTextArea->color.a, 1);  // shown at once
    scene.world.RunFor(0.25);
    float mid = blink->blinkTextArea->color.a;
    EXPECT_LT(mid, 1);
    EXPECT_GT(mid, 0);
    auto* text = blink->blinkTextArea;
    // Each half of the blink takes its duration (and a frame to hand over to the next).
    EXPECT_TRUE(scene.world.RunUntil([&] { return text->color.a == 0; }, 20));
    EXPECT_TRUE(scene.world.RunUntil([&] { return text->color.a == 1; }, 32));
    EXPECT_TRUE(scene.world.RunUntil([&] { return text->color.a == 0; }, 32));
    EXPECT_LE(tween::TweenManager::ActiveCount(), 1);
    Time::SetTimeScale(0);  // game time: the blink holds while paused
    float held = text->color.a;
    scene.world.RunFor(1);
    EXPECT_FLOAT_EQ(text->color.a, held);
    Time::SetTimeScale(1);
}

TEST_F(BlinkTest, StopKeepsTheAlphaReached) {
    blink->StartFadeText();
    scene.world.RunFor(0.3);
    float reached = blink->blinkTextArea->color.a;
    blink->StopFadeText();
    EXPECT_FALSE(blink->IsBlinking());
    scene.world.RunFor(2);
    EXPECT_FLOAT_EQ(blink->blinkTextArea->color.a, reached);
    blink->StopFadeText();  // twice is harmless
}

}  // namespace

}  // namespace widgets_button_test
