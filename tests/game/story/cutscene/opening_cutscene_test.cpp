/*
 * Clicks through the opening cutscene and checks that typing, line changes, slide changes and the
 * final scene change each answer a press correctly. The fixture loads a term table, builds the
 * scene and steps one frame, and the texts in that table decide which slides have lines. A test
 * waits for isRunning to drop, clicks, and then reads the slide index, the line index and the
 * count of scene changes. The last test needs no cutscene and runs the flicker component on a bare
 * world.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/story/cutscene/QL_Cutscene4Animation.h"
#include "game/story/cutscene/QL_OpeningCutSceneManager.h"
#include "scenes/OpeningCutScene.h"
#include "tests/game/story/cutscene/cutscene_fixture.h"

namespace nc::test {
namespace {

// The first number in a key is the slide and the second the line, so slide one has two lines and
// the other three have one each.
const char* kOpeningTerms =
    "openingCutscene/cutscene1_1,The last tram has gone.\n"
    "openingCutscene/cutscene1_2,One window is lit.\n"
    "openingCutscene/cutscene2_1,The kettle is warm.\n"
    "openingCutscene/cutscene3_1,Someone comes in.\n"
    "openingCutscene/cutscene4_1,You are behind the counter.\n"
    "openingCutscene/credit1,First credit\n"
    "openingCutscene/credit2,Second credit\n";

struct Opening : CutsceneScene {
    QL_OpeningCutSceneManager* show = nullptr;
    explicit Opening(const std::string& terms = kOpeningTerms) : CutsceneScene(terms) {
        show = scenes::BuildOpeningCutScene();
        world.Step();
    }
    // Returns true at once when no line is running, so a caller cannot take it as proof that a new
    // line has been typed.
    bool WaitForLineDone() {
        return world.RunUntil([&] { return !show->isRunning; }, 60 * 20);
    }
};

TEST(OpeningCutscene, PressesTypeAdvanceAndLeaveOnce) {
    Opening s;
    auto* show = s.show;
    // The first slide has no credit of its own: the credit fades in only over an earlier slide.
    EXPECT_EQ(show->creditText->color.a, 0);
    ASSERT_TRUE(s.world.RunUntil([&] { return show->isTyping; }, 60 * 10));
    EXPECT_EQ(show->creditText->color.a, 0);

    // A press while typing completes the line; the next goes to the next line.
    s.Click();
    // The whole text appears within the two frames of the click, and isRunning drops with it,
    // which lets the next press advance.
    EXPECT_EQ(show->dialogueText->text, "The last tram has gone.");
    EXPECT_FALSE(show->isRunning);
    EXPECT_TRUE(show->nextPointerImage->gameObject()->activeSelf());
    s.Click();
    EXPECT_EQ(show->dialogueCutsceneIndex, 1);
    ASSERT_TRUE(s.WaitForLineDone());
    EXPECT_EQ(show->dialogueText->text, "One window is lit.");

    // The next press changes slides; presses during the change do nothing.
    s.Click();
    // The index moves on as soon as the change begins, before the new slide has faded in. The
    // credit text is switched at the same moment, here from slide 0 to the second credit.
    EXPECT_EQ(show->index, 1);
    EXPECT_EQ(show->creditText->text, "Second credit");
    s.world.RunFor(0.5);
    s.Click();
    s.world.RunFor(0.8);
    EXPECT_NEAR(show->creditText->color.a, 1, 1e-3);
    s.Click();
    EXPECT_EQ(show->index, 1);
    EXPECT_FALSE(show->cutsceneObject[0]->activeSelf());

    // On through the last line of the last slide: one change to the daily cutscene.
    for (int guard = 0; guard < 20 && show->index < 4; ++guard) {
        ASSERT_TRUE(s.WaitForLineDone());
        s.Click();
    }
    EXPECT_EQ(show->index, 4);
    EXPECT_EQ(show->sceneChanges(), 1);
    // Further presses after the show has ended must not ask for the scene again, so the daily
    // cutscene is still built once.
    s.Click();
    s.Click();
    s.world.RunFor(3);
    EXPECT_EQ(s.builds["DailyCutScene"], 1);
}

TEST(OpeningCutscene, SlidesWithoutLinesStillLeadOn) {
    struct Case {
        const char* name;
        std::string terms;
    } cases[] = {
        {"groups two and four empty", "openingCutscene/cutscene1_1,A.\nopeningCutscene/cutscene3_1,C.\n"},
        {"no texts at all", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Opening s(c.terms);
        int presses = 0;
        // Empty slides may take fewer presses than full ones, so the loop counts up to 20 and
        // stops at the first scene change instead of expecting a fixed number.
        for (; presses < 20 && s.show->sceneChanges() == 0; ++presses) {
            ASSERT_TRUE(s.WaitForLineDone());
            s.Click();
        }
        EXPECT_EQ(s.show->sceneChanges(), 1);
        s.world.RunFor(3);
        EXPECT_EQ(s.builds["DailyCutScene"], 1);
    }
}

TEST(OpeningCutscene, LightsFlickerWhileEnabledAndSettleWhenDisabled) {
    World world;
    // A fixed seed gives the same flicker on each run, which keeps the brightness limits below
    // repeatable.
    engine::Random::InitState(7);
    auto* go = engine::GameObject::Create("Slide");
    auto* flicker = go->AddComponent<QL_Cutscene4Animation>();
    auto image = [&](const char* name, float alpha) {
        auto* img = engine::GameObject::Create(name, go)->AddComponent<engine::ui::Image>();
        img->color.a = alpha;
        return img;
    };
    // Lamp1 starts at 0.8 and not at 1, so the check after disabling can tell a return to its own
    // alpha from a jump to full brightness.
    flicker->lamp1 = image("Lamp1", 0.8f);
    flicker->lamp2 = image("Lamp2", 1);
    for (const char* n : {"A", "B", "C"}) flicker->lightSourceImages.push_back(image(n, 1));
    world.Step();
    EXPECT_EQ(flicker->lightSourceImagesLength, 3);
    float dimmest = 1;
    for (int i = 0; i < 600; ++i) {
        world.Step();
        for (auto* l : flicker->lightSourceImages) dimmest = std::min(dimmest, l->color.a);
        EXPECT_GE(flicker->lamp1->color.a, 0.1f - 1e-4f);
        EXPECT_LE(flicker->lamp1->color.a, 0.8f + 1e-4f);
    }
    // Two limits work together: under 0.71 shows that at least one light really dimmed during the
    // 600 frames, and 0.5 is the floor. The 1e-4 leaves room for float rounding.
    EXPECT_LT(dimmest, 0.71f);
    EXPECT_GE(dimmest, 0.5f - 1e-4f);
    go->SetActive(false);
    EXPECT_FALSE(flicker->AnimationCorutine.IsRunning());
    EXPECT_NEAR(flicker->lamp1->color.a, 0.8f, 1e-4f);  // killed complete: back at its own alpha
    // Two more seconds of frames would show a flicker loop that had survived the disabling.
    world.Step(120);
    EXPECT_NEAR(flicker->lamp1->color.a, 0.8f, 1e-4f);  // and no loop restarted
}

}  // namespace
}  // namespace nc::test
