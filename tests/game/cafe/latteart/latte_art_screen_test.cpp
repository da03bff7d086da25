// The latte-art screen as drawn: the cup shows the camera's picture of the surface, cut round;
// the six buttons carry their labels and, with a pad, the buttons that press them and the pad's
// hints; with the mouse, the tool in use follows the pointer over the cup.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/FrameBuilder.h"
#include "game/cafe/latteart/QL_LatteArtToolPointer.h"
#include "tests/game/cafe/latteart/latte_fixture.h"
#include "tests/game/frontend/pausemenu/pause_menu_fixture.h"

namespace nc::test {
namespace {

using engine::render::DrawItem;
using engine::render::DrawList;

struct LatteLooks : LatteScene {
    engine::render::FrameBuilder builder;

    void SetUp() override {
        LoadShippedTerms();  // before the canvas is built: its labels read them when shown
        LatteScene::SetUp();
    }
    void TearDown() override {
        LatteScene::TearDown();
        QL_Static::localizer.reset();
    }
    // The texts drawn inside an object's rectangle on the screen, in drawing order.
    static std::vector<std::string> TextsIn(const DrawList& list, engine::GameObject* go) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        const float h = static_cast<float>(list.height);
        std::vector<std::string> out;
        for (const DrawItem& d : list.items) {
            if (d.kind != DrawItem::Kind::Text || !d.label) continue;
            const engine::Rect b = d.Bounds();
            const float x = b.x + b.width / 2, y = h - (b.y + b.height / 2);
            if (x > c[0].x && x < c[2].x && y > c[0].y && y < c[2].y) out.push_back(*d.label);
        }
        return out;
    }
    // The art drawn inside an object's rectangle on the screen, in drawing order.
    static std::vector<std::string> PicturesIn(const DrawList& list, engine::GameObject* go) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        const float h = static_cast<float>(list.height);
        std::vector<std::string> out;
        for (const DrawItem& d : list.items) {
            if (!d.texture || d.placeholder || d.target) continue;
            const engine::Rect b = d.Bounds();
            const float x = b.x + b.width / 2, y = h - (b.y + b.height / 2);
            if (x > c[0].x && x < c[2].x && y > c[0].y && y < c[2].y && d.texture->rfind("PadIcons/", 0) == 0)
                out.push_back(*d.texture);
        }
        return out;
    }
    static bool Drawn(const DrawList& list, const std::string& text) {
        return std::any_of(list.items.begin(), list.items.end(),
                           [&](const DrawItem& d) { return d.label && *d.label == text && !d.placeholder; });
    }
};

TEST_F(LatteLooks, TheCupShowsTheCamerasPictureOfTheSurfaceCutRound) {
    Open();
    const DrawList& list = builder.Build();
    // The camera's pass holds the surface's pixels and nothing of the cafe.
    ASSERT_EQ(list.Passes().size(), 1u);
    const auto& pass = list.Passes()[0];
    EXPECT_EQ(pass.target, m->latteArtCam->targetTexture.get());
    ASSERT_EQ(std::count_if(pass.items.begin(), pass.items.end(), [](const DrawItem& d) { return d.pixels; }), 1);
    // On the screen the picture fills the drink's circle, cut to it; no placeholder stands in.
    const DrawItem* cup = nullptr;
    for (const DrawItem& d : list.items)
        if (d.target == pass.target) cup = &d;
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(cup->roundClipped);
    EXPECT_EQ(cup->roundClip, cup->Bounds());
    EXPECT_FALSE(Drawn(list, "LatteArtRenderTexture"));
}

TEST_F(LatteLooks, TheSixButtonsCarryTheirLabelsAndAPadAddsItsButtonsAndItsHints) {
    Open();
    struct Row {
        engine::ui::Button* button;
        const char* label;
        const char* padButton;  // the picture of the pad's button; none: the pad's hints name it
    };
    const Row rows[] = {{ui->pourMilkButton, "Pour", nullptr},
                        {ui->smudgeButton, "Etch", nullptr},
                        {ui->invertFlowButton, "Flow", "PadIcons/Xbox/buttonDown"},
                        {ui->resetButton, "Start again", "PadIcons/Xbox/buttonY"},
                        {ui->serveLatteArtButton, "Serve", "PadIcons/Xbox/buttonA"},
                        {ui->backButton, "Back", "PadIcons/Xbox/buttonB"}};
    const DrawList& mouse = builder.Build();
    for (const Row& r : rows) {
        EXPECT_EQ(TextsIn(mouse, r.button->gameObject()), std::vector<std::string>{r.label}) << r.label;
        EXPECT_EQ(PicturesIn(mouse, r.button->gameObject()), std::vector<std::string>{}) << r.label;
    }
    EXPECT_FALSE(Drawn(mouse, "Turn the cup"));

    UsePad();
    scene.input->InputChangedFunction.Invoke(engine::DeviceStyle::XboxOne);
    scene.world.Step();
    const DrawList& pad = builder.Build();
    for (const Row& r : rows) {
        EXPECT_EQ(TextsIn(pad, r.button->gameObject()), std::vector<std::string>{r.label}) << r.label;
        // The picture of the pad's button over the face.
        std::vector<std::string> badge;
        if (r.padButton) badge.push_back(r.padButton);
        EXPECT_EQ(PicturesIn(pad, r.button->gameObject()), badge) << r.label;
    }
    for (const char* hint : {"Pour", "Etch", "Hold to pour or etch", "Move over the cup", "Turn the cup"})
        EXPECT_TRUE(Drawn(pad, hint)) << hint;
    EXPECT_EQ(PicturesIn(pad, ui->informationControllerPanel),
              (std::vector<std::string>{"PadIcons/Xbox/buttonUp", "PadIcons/Xbox/buttonLeft", "PadIcons/Xbox/buttonRT",
                                        "PadIcons/Xbox/thumbStickL", "PadIcons/Xbox/buttonLB", "PadIcons/Xbox/buttonRB"}));
    EXPECT_TRUE(ui->cursorLatteArt->gameObject()->activeInHierarchy());
}

TEST_F(LatteLooks, WithTheMouseTheToolInUseFollowsThePointerOverTheCup) {
    Open();
    auto* pointer = ui->GetComponent<QL_LatteArtToolPointer>();
    ASSERT_NE(pointer, nullptr);
    engine::GameObject* tool = pointer->image->gameObject();
    EXPECT_FALSE(tool->activeSelf());  // not over the cup yet
    engine::ui::driver::Hover(m->latteArtRawImage->gameObject());
    PlaceMouse(0.2f, -0.3f);
    scene.world.Step();
    ASSERT_TRUE(tool->activeSelf());
    EXPECT_EQ(pointer->image->sprite, pointer->pourSprite);
    const engine::Vector2 at = ScreenOf(0.2f, -0.3f);
    EXPECT_NEAR(tool->transform().position().x, at.x, 0.5f);
    EXPECT_NEAR(tool->transform().position().y, at.y, 0.5f);
    engine::ui::driver::Click(ui->smudgeButton->gameObject());
    engine::ui::driver::Hover(m->latteArtRawImage->gameObject());
    scene.world.Step();
    EXPECT_EQ(pointer->image->sprite, pointer->etchSprite);
    // Off the cup, or with a pad (whose cursor shows the point), it goes.
    engine::ui::driver::Unhover(m->latteArtRawImage->gameObject());
    scene.world.Step();
    EXPECT_FALSE(tool->activeSelf());
    engine::ui::driver::Hover(m->latteArtRawImage->gameObject());
    UsePad();
    EXPECT_FALSE(tool->activeSelf());
}

}  // namespace
}  // namespace nc::test
