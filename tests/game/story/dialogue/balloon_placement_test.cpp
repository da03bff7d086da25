/*
 * Checks where a QL_SayDialog world balloon ends up for speakers at different stage points, and
 * when it turns visible. The fixture supplies a camera, a stage and the link recorder, and
 * BalloonAt hangs a balloon under a newly named point. SetDialogPosition only starts the
 * placement, so the tests look for alpha 0 straight after the call, advance the simulated world
 * and then read position, scale and alpha. The active SayDialog is static state, so a test whose
 * result depends on it sets it first.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/narrative/Block.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/Say.h"
#include "engine/narrative/Stage.h"
#include "game/story/dialogue/QL_SayDialog.h"
#include "tests/support/DialogueLinkRecorder.h"
#include "tests/support/World.h"

using engine::ui::TextAnchor;

namespace {

struct BalloonPlacement : ::testing::Test {
    nc::test::World world;
    nc::test::DialogueLinkRecorder link;
    engine::Camera* camera = nullptr;
    engine::narrative::Stage* stage = nullptr;

    // The link gets the stage before creation is flushed. The camera stands at x 0, so viewport x
    // 0.5 is the middle of the screen in the expectations below.
    BalloonPlacement() {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        cam->transform().localPosition = {0, 0, -10};
        stage = engine::GameObject::Create("Stage")->AddComponent<engine::narrative::Stage>();
        link.theStage = stage;
        engine::Engine::FlushCreation();
    }
    // The world balloon of a stage point at x, its panel 7 world units wide.
    QL_SayDialog* BalloonAt(const std::string& name, float x) {
        engine::GameObject* point = stage->AddPosition(name, {x, 0, 0});
        engine::GameObject* made = QL_SayDialog::BuildWorldBalloon(point);
        made->transform().localScale = {0.01f, 0.01f, 0.01f};
        engine::Engine::FlushCreation();
        return made->GetComponent<QL_SayDialog>();
    }
    // Measures the position of the inner saydialog, not of the QL_SayDialog's own object, as a
    // fraction of the view's width.
    float ViewportX(QL_SayDialog* d) {
        return camera->WorldToViewportPoint(d->saydialog->transform().position()).x;
    }
};

// The right and left cases mirror each other: 0.725 and 0.275 both lie 0.225 from the screen's
// middle. The balloons share one world, and the different point names keep them apart.
TEST_F(BalloonPlacement, ABalloonStaysOnScreenAlignedTowardsItsSpeaker) {
    struct Case {
        const char* point;
        float x;
        TextAnchor alignment;
        float viewportX;  // < 0: not moved sideways
        float tailX;
    } cases[] = {
        {"Right", 6, TextAnchor::MiddleRight, 0.725f, 380},
        {"Left", -6, TextAnchor::MiddleLeft, 0.275f, -380},
        {"Middle", 0, TextAnchor::MiddleCenter, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        QL_SayDialog* d = BalloonAt(c.point, c.x);
        bool done = false;
        d->SetDialogPosition("", [&] { done = true; });
        EXPECT_EQ(d->canvasGroupPanel->alpha, 0);  // hidden while it is placed
        world.RunFor(0.5);
        EXPECT_TRUE(done);
        EXPECT_EQ(d->contentPanel->GetComponent<engine::ui::HorizontalLayoutGroup>()->childAlignment, c.alignment);
        // The Middle row carries -1, so its balloon is compared in world units with the point's
        // own x, 0.
        if (c.viewportX >= 0) {
            EXPECT_NEAR(ViewportX(d), c.viewportX, 1e-4);
        } else {
            EXPECT_NEAR(d->saydialog->transform().position().x, c.x, 1e-4);
        }
        // The scale must come from the camera and replace the 0.01 set by BalloonAt: an
        // orthographicSize of 5, for example, would give 5 * 7 / 4000 = 0.00875.
        EXPECT_FLOAT_EQ(d->saydialog->transform().localScale.x, camera->orthographicSize * 7 / 4000);
        EXPECT_FLOAT_EQ(d->canvasGroupPanel->alpha, 1);
        if (c.tailX == 0) {
            EXPECT_TRUE(d->pointerRectTranform->gameObject()->activeSelf());
        } else {  // the tail points at the stage point
            EXPECT_NEAR(d->pointerRectTranform->transform().position().x, c.x, 1e-3);
        }
    }
}

// The first check, after 1 second, needs CAMERA_WAIT_LIMIT to be longer than that; the second
// comes at the limit plus 1 second. The callback is null, so the placement also has to finish
// without one.
TEST_F(BalloonPlacement, AFramingThatNeverEndsDelaysTheBalloonOnlyForAWhile) {
    QL_SayDialog* d = BalloonAt("Right", 6);
    link.autoCamera = true;  // a killed camera tween: the framing never reports its end
    d->SetDialogPosition("", nullptr);
    world.RunFor(1);
    EXPECT_EQ(d->canvasGroupPanel->alpha, 0);
    world.RunFor(QL_SayDialog::CAMERA_WAIT_LIMIT);
    EXPECT_FLOAT_EQ(d->canvasGroupPanel->alpha, 1);
}

TEST_F(BalloonPlacement, EachStagePointGetsItsOwnWorldBalloon) {
    using engine::narrative::SayDialog;
    engine::GameObject* right = stage->AddPosition("Right", {6, 0, 0});
    QL_SayDialog* left = BalloonAt("Left", -6);
    // Cleared so that the check on the active dialog below can only pass if GetSayDialog itself
    // activates the new balloon.
    SayDialog::SetActiveSayDialog(nullptr);
    // No balloon under the point yet: one is made from the template, named after the point.
    SayDialog* made = QL_SayDialog::GetSayDialog("Right");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(right->Find("SayDialogWorldRight"), nullptr);
    EXPECT_EQ(SayDialog::ActiveSayDialog(), made);
    // With a balloon active, the point's own placer gives the balloon.
    EXPECT_EQ(QL_SayDialog::GetSayDialog("Left"), left->saydialog);
    EXPECT_EQ(QL_SayDialog::GetSayDialog("Backyard"), left->saydialog);  // no such point: it stays
    link.gameManager = false;  // outside the story scene: the package's lookup
    // Right has a balloon of its own by now, so getting Left's back shows that the point's name no
    // longer decides.
    EXPECT_EQ(QL_SayDialog::GetSayDialog("Right"), left->saydialog);
}

TEST_F(BalloonPlacement, ASpeakerAtAStagePointHasItsBalloonPlacedWhileTheLineTypes) {
    QL_SayDialog* d = BalloonAt("Right", 6);
    auto* mirel = engine::GameObject::Create("Mirel")->AddComponent<engine::narrative::Character>();
    mirel->nameText = "Mirel";
    mirel->state.position = stage->GetPosition("Right");
    mirel->state.onScreen = true;
    auto* fc = engine::GameObject::Create("Day1")->AddComponent<engine::narrative::Flowchart>();
    engine::narrative::Block* b = fc->AddBlock("Chapter1");
    auto line = engine::narrative::CommandFactory::Create("Say");
    // The raw pointer is taken to fill in the command before its ownership moves into the block.
    auto* say = dynamic_cast<engine::narrative::Say*>(line.get());
    say->storyText = "Over here.";
    say->character = mirel;
    b->AddCommand(std::move(line));
    engine::Engine::FlushCreation();
    // With no dialog active beforehand, the check after Execute proves that the speaker's stage
    // point chose the balloon.
    engine::narrative::SayDialog::SetActiveSayDialog(nullptr);
    ASSERT_TRUE(b->Execute());
    EXPECT_EQ(engine::narrative::SayDialog::ActiveSayDialog(), d->saydialog);
    EXPECT_EQ(d->canvasGroupPanel->alpha, 0);
    world.RunFor(0.5);
    // The same 0.725 as the Right row of the placement table, reached here through a Say command
    // instead of a direct SetDialogPosition call.
    EXPECT_NEAR(ViewportX(d), 0.725f, 1e-4);
    EXPECT_FLOAT_EQ(d->canvasGroupPanel->alpha, 1);
    EXPECT_EQ(d->saydialog->GetWriter()->VisibleText(), "Over here.");
}

}  // namespace
