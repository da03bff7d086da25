#include <gtest/gtest.h>

#include "game/core/input/QL_InputRows.h"
#include "tests/game/cafe/brewing/station_fixture.h"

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
    std::string keepScene = QL_Static::currentScene;
    OwnStationLink own;
    void SetUp() override {
        StationScene::SetUp();
        own.station = station;
    }
    void TearDown() override {
        QL_Static::currentScene = keepScene;
        StationScene::TearDown();
    }
};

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

TEST_F(BrewingRows, SwitchingToThePadFocusesTheServeButtonOfTheGlass) {
    QL_Static::currentScene = "InGameScene";
    Open();
    QL_InputRows::RunPluggedIn(S::VIEWING_GLASS);
    EXPECT_EQ(scene.events->currentSelectedGameObject(), station->serveGlassButton->gameObject());
}

TEST(LatteArtRows, ThePadRowsStayEmptyForTheScreenReadsThePadItself) {
    for (int b = 0; b < int(P::Count); ++b) EXPECT_FALSE(QL_InputRows::RunPad(S::LATTE_ART, static_cast<P>(b))) << b;
    // (Escape goes back, as B does: the shipped keyboard tests play it.)
    for (K k : {K::Submit, K::Confirm, K::SmartPhoneToggle}) EXPECT_FALSE(QL_InputRows::RunKeyboard(S::LATTE_ART, k));
}

}  // namespace
}  // namespace nc::test
