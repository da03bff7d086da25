// Where the pause menu's options stand in the shipped story scene, opened by the player at the
// window sizes a desktop offers and at odd window shapes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/narrative/SayDialog.h"
#include "engine/ui/UI.h"
#include "game/frontend/pausemenu/QL_InGamePausePanel.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace {

using State = QL_ControllerInputManager::State;
using PauseOptionsPlacement = nc::test::ShippedGame;

// Open, the options stand whole on the screen, every row with them, and where the screen has the
// room of a 16:9 or 4:3 window they stand in the middle, where the pause panel stood, clear of the
// story's box along the bottom. A window much wider, narrower or flatter than that shrinks them
// to fit. The panel still slides between its closed and open places.
TEST_F(PauseOptionsPlacement, TheOpenOptionsStandWholeOnScreenClearOfTheStorysBox) {
    struct Size {
        int w, h;
        bool roomy;  // a common desktop shape: the panel is whole, unshrunk and clear of the box
    };
    const Size sizes[] = {{1920, 1080, true}, {1280, 720, true}, {1600, 900, true}, {1024, 768, true},
                          {2560, 1080, false}, {3840, 1080, false}, {720, 1280, false}, {300, 1080, false},
                          {1600, 100, false}};
    EnterStory();
    if (HasFatalFailure()) return;
    world.RunFor(1.0);  // the night's black cover lifts
    engine::narrative::SayDialog* box = engine::narrative::SayDialog::ActiveSayDialog();
    QL_OptionsUIManager* menu = QL_OptionsUIManager::Instance();
    ASSERT_TRUE(box && menu && menu->optionsPanelRect && menu->PanelInUse());
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        engine::Screen::SetResolution(size.w, size.h, false);
        world.Step(3);
        Do("press Escape");
        ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 120));
        world.Step(30);
        Click(menu->PanelInUse()->optionsMenuButton->gameObject());
        ASSERT_TRUE(WaitFor(State::OPTION_IN_GAME, 300)) << QL_ControllerInputManager::StateName(Now());
        EXPECT_FLOAT_EQ(menu->optionsPanelRect->anchoredPosition().y, QL_OptionsUIManager::OPEN_OPTION_POSITION);

        const auto panel = menu->optionsPanelRect->GetWorldCorners();  // bottom-left, ..., top-right first at [2]
        for (const auto& rect : menu->optionsPanelRect->gameObject()->GetComponentsInChildren<engine::ui::RectTransform>())
            for (const auto& corner : rect->GetWorldCorners()) {
                EXPECT_GE(corner.x, -0.5f) << rect->gameObject()->name;
                EXPECT_LE(corner.x, size.w + 0.5f) << rect->gameObject()->name;
                EXPECT_GE(corner.y, -0.5f) << rect->gameObject()->name;
                EXPECT_LE(corner.y, size.h + 0.5f) << rect->gameObject()->name;
            }
        if (size.roomy) {
            const auto storyBox = engine::ui::RectOf(box->gameObject())->GetWorldCorners();
            EXPECT_GT(panel[0].y, storyBox[2].y) << "the options stand over the story's box";
            EXPECT_NEAR((panel[0].y + panel[2].y) / 2, size.h / 2.0f, 1.0f) << "not in the middle of the screen";
            EXPECT_NEAR((panel[0].x + panel[2].x) / 2, size.w / 2.0f, 1.0f) << "not in the middle of the screen";
            EXPECT_FLOAT_EQ(menu->optionsPanelRect->gameObject()->transform().localScale.x, 1.0f);
        }
        Do("press Escape");
        ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 300));
        world.Step(10);
        Do("press Escape");
        ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 300));
    }
    engine::Screen::SetResolution(1920, 1080, false);
}

}  // namespace
