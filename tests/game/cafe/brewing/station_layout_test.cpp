// The station as the player sees it at 1920 by 1080: what is shown lies on screen with a label
// big enough to read on one line, and what is hidden lies wholly off screen.
#include "tests/game/cafe/brewing/station_fixture.h"

using nc::test::I;

namespace {

class StationLayout : public nc::test::StationScene {
protected:
    engine::Rect ScreenBounds() const { return Bounds(engine::ui::RectOf(station->gameObject())); }
    static engine::Rect Bounds(const engine::ui::RectTransform* rt) {
        const auto c = rt->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    static bool Inside(const engine::Rect& r, const engine::Rect& screen) {
        constexpr float slack = 0.5f;
        return r.x >= screen.x - slack && r.y >= screen.y - slack && r.x + r.width <= screen.x + screen.width + slack &&
               r.y + r.height <= screen.y + screen.height + slack;
    }
    static bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // Every button on screen, labelled at a readable size, its label on one line.
    void ExpectReadable(std::vector<engine::ui::Button*> buttons) {
        for (auto* b : buttons) {
            ASSERT_NE(b, nullptr);
            SCOPED_TRACE(b->gameObject()->name);
            EXPECT_TRUE(Inside(Bounds(engine::ui::RectOf(b->gameObject())), ScreenBounds()));
            engine::GameObject* labelGo = b->gameObject()->Find("Label");
            ASSERT_NE(labelGo, nullptr);
            auto* label = labelGo->GetComponent<engine::ui::Text>();
            EXPECT_FALSE(label->text.empty());
            EXPECT_GE(label->fontSize, 20);
            EXPECT_EQ(label->lineCount(), 1);
        }
    }
};

TEST_F(StationLayout, HiddenPanelsLieOffScreen) {
    const engine::Rect screen = ScreenBounds();
    for (auto* panel : {station->brewCanvas, station->ingredientsCanvas, station->chatBallonCanvas,
                        station->glassPanel, station->latteartButtonPanel, station->glassOptionsPanel,
                        station->handPanel}) {
        SCOPED_TRACE(panel->gameObject()->name);
        EXPECT_FALSE(Overlaps(Bounds(panel), screen));
    }
}

TEST_F(StationLayout, TheOpenStationAndTheGlassAreOnScreenAndLabelled) {
    Open();
    std::vector<engine::ui::Button*> shown(station->ingredientsButtons.begin(), station->ingredientsButtons.end());
    shown.push_back(station->brewingButton);
    shown.push_back(station->resetBrewingButton);
    ExpectReadable(shown);
    // The customer's line sits in the balloon on screen.
    EXPECT_TRUE(Inside(Bounds(station->chatBallonBrewingText->rectTransform()), ScreenBounds()));
    EXPECT_GE(station->chatBallonBrewingText->fontSize, 24);
    for (const auto& icon : station->brewingIcons)
        EXPECT_TRUE(Inside(Bounds(icon.brewingIconText->rectTransform()), ScreenBounds()));

    // A milk drink offers latte art: all three glass options are shown at once.
    Brew({I::coffee, I::milk, I::milk});
    scene.world.RunFor(1.0);
    ASSERT_TRUE(station->latteArtButton->activeSelf());
    ExpectReadable({station->serveGlassButton, station->trashItButton, station->latteArtButtonComp});
    EXPECT_TRUE(Inside(Bounds(station->drink->rectTransform()), ScreenBounds()));
    EXPECT_TRUE(Inside(Bounds(station->drinkNameText->rectTransform()), ScreenBounds()));
}

}  // namespace
