#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "tests/game/frontend/title/title_fixture.h"

namespace {

using ScreenLayout = nc::test::TitleBoot;

// Every scene is laid out in 1920 by 1080 units and scaled to the window, so a 1280 by 720
// window shows the whole of each screen, the shared menus included.
TEST_F(ScreenLayout, EverySceneCanvasScalesFrom1920By1080AndItsMenusStayOnScreen) {
    struct Case {
        const char* scene;
        const char* root;
        std::vector<std::string> menus;  // paths under the root: inside the window even while hidden
    };
    const Case cases[] = {
        {QL_Static::SCENE_MAIN_MENU, "MainMenuScene", {"Canvas/Calendar", "Canvas/PopUpConfirmation", "Canvas/PopUpLoad"}},
        {QL_Static::SCENE_INGAME, "InGameScene",
         {"Canvas/Calendar", "Canvas/PopUpConfirmation", "Canvas/PopUpLoad", "Canvas/PauseMenu/PausePanelNormal",
          "Canvas/PauseMenu/SaveNotice"}},
        {QL_Static::SCENE_ENDLESSMODE, "EndlessModeScene",
         {"Canvas/PauseMenu/PausePanelExpo", "Canvas/EndlessModeUI/GameModePanel"}},
        {QL_Static::SCENE_OPENING_SCENE, "OpeningCutScene", {}},
        {QL_Static::SCENE_DAILYCUTSCENE_SCENE, "DailyCutScene", {}},
        {QL_Static::SCENE_ENDING_SCENE, "EndingCutScene", {}},
    };
    engine::Screen::SetResolution(1280, 720, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::SceneManager::LoadScene(c.scene);
        world.Step(3);
        auto* root = engine::FindGameObject(c.root);
        ASSERT_NE(root, nullptr);
        const auto canvases = root->GetComponentsInChildren<engine::ui::Canvas>(true);
        ASSERT_FALSE(canvases.empty());
        for (auto* canvas : canvases) {
            // The stage's balloons are drawn in the bar and follow its camera, not the screen.
            if (canvas->renderMode == engine::ui::Canvas::RenderMode::WorldSpace) continue;
            auto* fit = canvas->gameObject()->GetComponent<QL_CanvasAdjuster>();
            ASSERT_NE(fit, nullptr) << canvas->gameObject()->name;
            EXPECT_EQ(fit->screenReferenceResolution, (engine::Vector2{1920, 1080}));
            EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.67f);
        }
        for (const auto& name : c.menus) {
            auto* menu = root->Find(name);
            ASSERT_NE(menu, nullptr) << name;
            // The scale is rounded to 0.67, so the full 1920 by 1080 reaches a hair past the edges.
            for (auto* rect : menu->GetComponentsInChildren<engine::ui::RectTransform>(true))
                for (const auto& corner : rect->GetWorldCorners()) {
                    EXPECT_LE(std::fabs(corner.x - 640), 1920 * 0.67f / 2 + 0.5f) << name << "/" << rect->gameObject()->name;
                    EXPECT_LE(std::fabs(corner.y - 360), 1080 * 0.67f / 2 + 0.5f) << name << "/" << rect->gameObject()->name;
                }
        }
    }
    engine::Screen::SetResolution(1920, 1080, false);
}

}  // namespace
