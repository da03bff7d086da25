/*
 * Drives a Stage with portrait requests in simulated time and checks the images, the state kept on
 * each Character and the moment the completion callback fires. The fixture builds one stage with
 * two points and two characters; the tests build a request, hand it to the stage and let the world
 * run so that fades and moves can play out. A character's state, holding its point, display type,
 * image object and on-screen flag, is what one request leaves for the next. The last tests cover
 * the dimming done through the say dialog and the stage's defaults.
 */
#include <gtest/gtest.h>

#include "engine/narrative/Portrait.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Stage.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace portrait_test {
using namespace engine::narrative;

namespace {

struct PortraitTest : ::testing::Test {
    // Declared first, so it exists before the constructor creates objects and is destroyed after
    // the other members.
    nc::test::World world;
    Stage* stage;
    Character* mika;
    Character* rowan;
    engine::GameObject *left, *right;

    PortraitTest() {
        auto* go = engine::GameObject::Create("Stage");
        stage = go->AddComponent<Stage>();
        // Left has to be added before Right: the first point becomes the stage's default, which
        // the last test relies on. The two lie evenly around 0, so a slide between them is at x =
        // 0 halfway.
        left = stage->AddPosition("Left", {-100, 0, 0});
        right = stage->AddPosition("Right", {100, 0, 0});
        mika = MakeCharacter("Mika");
        rowan = MakeCharacter("Rowan");
        engine::Engine::FlushCreation();
    }
    Character* MakeCharacter(const std::string& name) {
        auto* c = engine::GameObject::Create(name)->AddComponent<Character>();
        c->nameText = name;
        // The order matters: the first entry is the portrait shown when a request names none.
        c->portraits = {name + "_happy", name + "_sad"};
        return c;
    }
    // Valid once the character has been shown. Until then portraitObject is null, but after a hide
    // the object is still there and can be read.
    PortraitImage* ImageOf(Character* c) { return c->state.portraitObject->GetComponent<PortraitImage>(); }

    // Returns whether the callback had fired before any time passed, which tells an immediate
    // completion from one that waits. The two seconds that follow let fades end, so callers see
    // the final state. The callback writes to a local variable, so it has to fire before Run
    // returns.
    bool Run(PortraitOptions o) {
        bool finished = false;
        stage->RunPortraitCommand(std::move(o), [&finished] { finished = true; });
        bool at = finished;
        world.RunFor(2);
        EXPECT_TRUE(finished);
        return at;
    }
    // A null target means that no point was asked for; a Show then uses the stage's default point.
    PortraitOptions Request(DisplayType d, Character* c, engine::GameObject* to = nullptr) {
        PortraitOptions o(true);
        o.display = d;
        o.character = c;
        o.toPosition = to;
        return o;
    }
};

TEST_F(PortraitTest, ShowFadesInAtItsPointAndHideFadesOut) {
    PortraitOptions show = Request(DisplayType::Show, mika, right);
    show.waitUntilFinished = true;
    bool finished = false;
    stage->RunPortraitCommand(show, [&] { finished = true; });
    EXPECT_FALSE(finished);
    world.RunFor(0.25);
    // Half of the alpha after 0.25 seconds means a fade of about 0.5 seconds. The tolerance allows
    // for the size of the time steps.
    EXPECT_NEAR(ImageOf(mika)->alpha, 0.5f, 0.05f);
    world.RunFor(0.3);
    EXPECT_TRUE(finished);
    // An exact comparison: the fade must land on its end value and not merely come close to it.
    EXPECT_EQ(ImageOf(mika)->alpha, 1.0f);
    EXPECT_EQ(ImageOf(mika)->portrait, "Mika_happy");
    EXPECT_EQ(mika->state.position, right);
    EXPECT_EQ(mika->state.portraitObject->transform().position(), right->transform().position());
    EXPECT_EQ(stage->CharactersOnStage(), std::vector<Character*>{mika});

    EXPECT_TRUE(Run(Request(DisplayType::Hide, mika)));  // not waiting: completes at once
    EXPECT_EQ(ImageOf(mika)->alpha, 0.0f);
    EXPECT_FALSE(mika->state.onScreen);
    EXPECT_TRUE(stage->CharactersOnStage().empty());
}

TEST_F(PortraitTest, ReplacePutsTheNewcomerOnTheReplacedPoint) {
    Run(Request(DisplayType::Show, rowan, left));
    // Asks for the right point although Rowan stands on the left. The replaced character's point
    // wins, so Mika must end up on the left.
    PortraitOptions o = Request(DisplayType::Replace, mika, right);
    o.replacedCharacter = rowan;
    o.portrait = "Mika_sad";
    Run(o);
    EXPECT_EQ(mika->state.position, left);
    EXPECT_TRUE(mika->state.onScreen);
    EXPECT_EQ(ImageOf(mika)->portrait, "Mika_sad");
    EXPECT_FALSE(rowan->state.onScreen);
    EXPECT_EQ(ImageOf(rowan)->alpha, 0.0f);
    EXPECT_EQ(stage->CharactersOnStage(), std::vector<Character*>{mika});
}

TEST_F(PortraitTest, MoveToFrontDrawsLastAndNoneDoesNothing) {
    // Mika is shown first, so being the last child afterwards comes from the move to the front and
    // not from the order of showing.
    Run(Request(DisplayType::Show, mika, left));
    Run(Request(DisplayType::Show, rowan, right));
    Run(Request(DisplayType::MoveToFront, mika));
    auto* canvas = stage->gameObject();
    EXPECT_EQ(canvas->Children().back(), mika->state.portraitObject);
    EXPECT_EQ(mika->state.display, DisplayType::MoveToFront);
    EXPECT_TRUE(Run(Request(DisplayType::None, rowan)));
    // The state keeps the last display type that was applied, and a None request must not
    // overwrite it.
    EXPECT_EQ(rowan->state.display, DisplayType::Show);
}

// The callback has to fire even when there is nothing to do, or whoever waits for it would never
// go on. The refused hide must not create an image object either.
TEST_F(PortraitTest, RequestsThatCannotApplyCompleteAtOnce) {
    EXPECT_TRUE(Run(Request(DisplayType::Hide, mika)));  // not on screen
    EXPECT_EQ(mika->state.portraitObject, nullptr);
    EXPECT_TRUE(Run(Request(DisplayType::Replace, mika)));  // nobody to replace
    EXPECT_TRUE(Run(Request(DisplayType::Show, nullptr)));
}

TEST_F(PortraitTest, MovingSlidesBetweenPoints) {
    PortraitOptions o = Request(DisplayType::Show, mika, right);
    o.move = true;
    o.fromPosition = left;
    o.useDefaultSettings = false;
    o.moveDuration = 1;
    o.fadeDuration = 0;
    // A request without a callback is allowed.
    stage->RunPortraitCommand(o, nullptr);
    world.RunFor(0.5);
    // At 200 units in one second the portrait is at x = 0 after half a second; 3 units of
    // tolerance are 0.015 seconds of travel.
    EXPECT_NEAR(mika->state.portraitObject->transform().position().x, 0.0f, 3.0f);
    world.RunFor(0.6);
    EXPECT_EQ(mika->state.portraitObject->transform().position().x, 100.0f);
}

TEST_F(PortraitTest, SpeakingDimsTheOthersOnStage) {
    Run(Request(DisplayType::Show, mika, left));
    Run(Request(DisplayType::Show, rowan, right));
    auto* dialog = SayDialog::CreateDefault()->GetComponent<SayDialog>();
    dialog->SetCharacter(mika);
    EXPECT_EQ(dialog->nameText, "Mika");
    EXPECT_EQ(ImageOf(rowan)->color, stage->dimColor);
    EXPECT_EQ(ImageOf(mika)->color, engine::Color::white());
    stage->dimPortraits = false;
    dialog->SetCharacter(rowan);
    // Rowan speaks now and still has the dim colour from Mika's turn, because switching dimming
    // off stops the updates and does not restore colours.
    EXPECT_EQ(ImageOf(rowan)->color, stage->dimColor);  // dimming off: left as it was
}

TEST_F(PortraitTest, StagePointLookupAndDefaults) {
    // Point names are matched without regard to case: the point was added as "Left".
    EXPECT_EQ(stage->GetPosition("left"), left);
    EXPECT_EQ(stage->GetPosition("Nowhere"), nullptr);
    EXPECT_EQ(stage->defaultPosition, left);
    EXPECT_EQ(stage->dimColor, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(stage->FirstFadeInDuration(), 2.1f);
    EXPECT_FLOAT_EQ(stage->FadeOutDuration(), 0.1f);
    EXPECT_EQ(Stage::Find(), stage);
    Run(Request(DisplayType::Show, mika));  // no point given: the default point
    EXPECT_EQ(mika->state.position, left);
}

}  // namespace

}  // namespace portrait_test
