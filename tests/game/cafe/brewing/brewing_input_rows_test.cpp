#include <gtest/gtest.h>

#include "game/core/input/QL_InputRows.h"
#include "tests/game/cafe/brewing/station_fixture.h"
#include "tests/support/SceneInputLinkRecorder.h"

namespace nc::test {
namespace {

using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;

// The recorder stands for a story controller that owns this station.
struct OwnStationLink : BrewingLinkRecorder {
    QL_DrinkManager* StationDrinkManager() const override { return station; }
};

struct BrewingRows : StationScene {
    SceneInputLinks links;
    OwnStationLink own;
    void SetUp() override {
        StationScene::SetUp();
        own.station = station;
    }
};

TEST_F(BrewingRows, PadAndKeysReachTheScenesPhoneAndPause) {
    struct Case {
        const char* scene;
        S state;
        bool pad;
        int cell;  // a PadButton or a Hotkey
        const char* call;
    } cases[] = {
        {"InGameScene", S::BREWING, true, int(P::X), "story phone"},
        {"EndlessModeScene", S::BREWING, true, int(P::X), "endless phone"},
        {"InGameScene", S::BREWING, true, int(P::LeftBumper), "story shoulder"},
        {"EndlessModeScene", S::BREWING, true, int(P::RightBumper), "endless shoulder"},
        {"EndlessModeScene", S::BREWING, true, int(P::Pause), "endless pause"},
        {"EndlessModeScene", S::VIEWING_GLASS, true, int(P::X), ""},
        {"InGameScene", S::BREWING, false, int(K::Escape), "story pause"},
        {"EndlessModeScene", S::BREWING, false, int(K::Escape), "endless pause"},
        {"MainMenuScene", S::BREWING, false, int(K::Escape), ""},  // keyboard story rows: story scenes only
        {"InGameDemoScene", S::BREWING, false, int(K::SmartPhoneToggle), "story phone"},
        {"EndlessModeScene", S::BREWING, false, int(K::SmartPhoneToggle), "endless phone"},
        {"InGameScene", S::BREWING, false, int(K::Submit), ""},
    };
    for (const auto& c : cases) {
        QL_Static::currentScene = c.scene;
        if (c.pad) QL_InputRows::RunPad(c.state, static_cast<P>(c.cell));
        else QL_InputRows::RunKeyboard(c.state, static_cast<K>(c.cell));
        EXPECT_EQ(links.Take(), c.call) << c.scene << " state " << int(c.state) << " cell " << c.cell << " pad " << c.pad;
    }
    // A scene without its link ignores the input.
    QL_SceneInputLink::endless = nullptr;
    QL_Static::currentScene = "EndlessModeScene";
    QL_InputRows::RunPad(S::BREWING, P::X);
    QL_InputRows::RunKeyboard(S::BREWING, K::Escape);
    EXPECT_EQ(links.Take(), "");
}

TEST_F(BrewingRows, BResetsTheGlassOfTheScenesOwnStation) {
    QL_Static::currentScene = "InGameScene";
    Open();
    Fill({I::greentea, I::ginger});
    ASSERT_EQ(station->glass_value, 2);
    // In endless mode the story station is not the scene's: nothing.
    QL_Static::currentScene = "EndlessModeScene";
    QL_InputRows::RunPad(S::BREWING, P::B);
    EXPECT_EQ(station->glass_value, 2);
    QL_Static::currentScene = "InGameScene";
    QL_InputRows::RunPad(S::BREWING, P::B);
    EXPECT_EQ(station->glass_value, 0);
    // A greyed-out reset button is not pressed by the pad either.
    Fill({I::greentea});
    station->resetBrewingButton->SetInteractable(false);
    QL_InputRows::RunPad(S::BREWING, P::B);
    EXPECT_EQ(station->glass_value, 1);
}

TEST_F(BrewingRows, SwitchingDevicesMovesTheFocusMarkers) {
    QL_Static::currentScene = "InGameScene";
    Open();
    QL_InputRows::RunPluggedIn(S::BREWING);
    EXPECT_EQ(links.Take(), "story cursorBrew");
    auto* picked = scene.events->currentSelectedGameObject();
    ASSERT_NE(picked, nullptr);
    EXPECT_NE(std::find_if(station->ingredientsButtons.begin(), station->ingredientsButtons.end(),
                           [&](auto* b) { return b->gameObject() == picked; }),
              station->ingredientsButtons.end());
    QL_InputRows::RunRemoved(S::BREWING);
    EXPECT_EQ(links.Take(), "story cursorsOff");
    EXPECT_EQ(scene.events->currentSelectedGameObject(), nullptr);
    QL_InputRows::RunPluggedIn(S::VIEWING_GLASS);
    EXPECT_EQ(scene.events->currentSelectedGameObject(), station->serveGlassButton->gameObject());
}

TEST(LatteArtRows, ThePadRowsStayEmptyForTheScreenReadsThePadItself) {
    for (int b = 0; b < int(P::Count); ++b) EXPECT_FALSE(QL_InputRows::RunPad(S::LATTE_ART, static_cast<P>(b))) << b;
    for (K k : {K::Escape, K::Submit, K::Confirm, K::SmartPhoneToggle}) EXPECT_FALSE(QL_InputRows::RunKeyboard(S::LATTE_ART, k));
}

}  // namespace
}  // namespace nc::test
