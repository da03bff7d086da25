/*
 * Runs show, hide and replace requests on the stage and checks the skeleton's colour, the
 * position, the on-screen list and the moment the completion callback fires. Most tests build a
 * request with the fixture's helpers, pass it to RunPortraitSpineCommand and step the world. State
 * such as onScreen changes within that call, while colour and alpha follow over later frames, so
 * checks right after the call and checks after a run cover different things. The last test takes
 * the same path from a flowchart's JSON text through to the finished block.
 */
#include <gtest/gtest.h>

#include "engine/narrative/FlowchartLoader.h"
#include "game/story/stage/PortraitSpine.h"
#include "tests/game/story/stage/stage_fixture.h"

using engine::narrative::DisplayType;

namespace {

class PortraitSpineTest : public nc::test::StageFixture {
protected:
    // Game seconds until the flag is raised (-1 when it never is).
    double SecondsUntil(const bool& flag) {
        // Measured in game time, so a time scale other than 1 changes how many frames it takes.
        // The flag is held by reference because the completion callback raises it while the world
        // runs. A result of -1 fails the callers' EXPECT_NEAR.
        double start = engine::Time::time();
        if (!world.RunUntil([&] { return flag; }, 2000)) return -1;
        return engine::Time::time() - start;
    }
};

TEST_F(PortraitSpineTest, AFirstShowBrightensOver2_1sALaterOneOver0_5sAndOneOnScreenStaysBright) {
    CharacterSpine* a = MakeCharacter("Mirel");
    bool done = false;
    stage->RunPortraitSpineCommand(Request(a, DisplayType::Show, "Left"), [&] { done = true; });
    EXPECT_TRUE(done);  // not asked to wait: the block goes on at once
    ASSERT_NE(Skel(a), nullptr);
    EXPECT_EQ(Skel(a)->color, engine::Color(0, 0, 0, 1));  // full alpha at once, from black
    EXPECT_EQ(Object(a)->gameObject()->transform().position(), stage->GetPosition("Left")->transform().position());
    EXPECT_TRUE(a->SpineState().onScreen);
    EXPECT_EQ(stage->CharactersSpineOnStage(), std::vector<CharacterSpine*>{a});

    // 2.0 of 2.1 s gives about 0.95, just short of white; the next 0.15 s passes the end.
    world.RunFor(2.0);
    EXPECT_LT(Skel(a)->color.r, 1);
    world.RunFor(0.15);
    EXPECT_EQ(Skel(a)->color, engine::Color::white());

    stage->RunPortraitSpineCommand(Request(a, DisplayType::Hide), nullptr);
    world.RunFor(0.2);
    EXPECT_EQ(Skel(a)->color.a, 0);
    // No point is given, so the character returns to the "Left" it had before, as checked below.
    stage->RunPortraitSpineCommand(Request(a, DisplayType::Show), nullptr);
    EXPECT_EQ(Skel(a)->color.r, 0);
    // The shorter fade is at about 0.4 / 0.5 = 0.8 here and is over at 0.55 s.
    world.RunFor(0.4);
    EXPECT_LT(Skel(a)->color.r, 1);
    world.RunFor(0.15);
    EXPECT_EQ(Skel(a)->color, engine::Color::white());
    EXPECT_EQ(Object(a)->gameObject()->transform().position(), stage->GetPosition("Left")->transform().position());

    stage->RunPortraitSpineCommand(Request(a, DisplayType::Show), nullptr);
    world.Step();
    EXPECT_EQ(Skel(a)->color, engine::Color::white());  // already there: not darkened
}

TEST_F(PortraitSpineTest, FadesStepByEachFramesTimeSoAPauseHoldsThemAndNoTimeEndsThemAtOnce) {
    CharacterSpine* a = MakeCharacter("Mirel");
    CharacterSpine* b = MakeCharacter("Corrin");
    // Set before the request, so that the fade sees no game time at all from its start.
    engine::Time::SetTimeScale(0);
    stage->RunPortraitSpineCommand(Request(a, DisplayType::Show), nullptr);
    world.RunFor(3);
    EXPECT_EQ(Skel(a)->color.r, 0);  // paused: still black
    auto instant = Request(b, DisplayType::Show);
    // With the default settings off, the request's own fadeDuration counts. Zero completes inside
    // the call, even while the game is paused.
    instant.useDefaultSettings = false;
    instant.fadeDuration = 0;
    bool done = false;
    stage->RunPortraitSpineCommand(instant, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(Skel(b)->color, engine::Color::white());
    engine::Time::SetTimeScale(1);
    // The fade goes on from black: 1.0 / 2.1 is about 0.48, inside the bounds below. Had the 3 s
    // of pause counted, the character would be white already.
    world.RunFor(1.0);
    EXPECT_GT(Skel(a)->color.r, 0.4f);
    EXPECT_LT(Skel(a)->color.r, 0.55f);  // a second of 2.1 s
}

TEST_F(PortraitSpineTest, TheDefaultWaitSumsTracksAndTakesTheLongestOfOneTrack) {
    struct Case {
        std::vector<PortraitSpineAnimation> list;
        double seconds;
    };
    // "one" lasts 1 s and "two" 2 s. On separate tracks they add up to 3; on one track the longer
    // gives 2; an unknown name adds nothing, which leaves 1. The last two are shorter than the 2.1
    // s brightening, so the wait does not include that fade.
    const Case cases[] = {
        {{Anim(0, "one"), Anim(1, "two")}, 3},
        {{Anim(0, "one"), Anim(0, "two")}, 2},
        {{Anim(0, "nosuchanimation"), Anim(1, "one")}, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A new character for each case, so that every one is a first show with no tracks left
        // from the case before.
        CharacterSpine* ch = MakeCharacter("C" + std::to_string(n++));
        auto o = Request(ch, DisplayType::Show);
        o.animationList = c.list;
        o.waitUntilFinished = true;
        bool done = false;
        stage->RunPortraitSpineCommand(o, [&] { done = true; });
        // The tolerance is one and a half frames at 60 frames a second, 0.025 s, because
        // completion can only fall on a frame.
        EXPECT_NEAR(SecondsUntil(done), c.seconds, 1.5 / 60);
    }
}

TEST_F(PortraitSpineTest, AHideFadesOutIn0_1sThenStopsTheAnimation) {
    CharacterSpine* a = MakeCharacter("Mirel");
    auto show = Request(a, DisplayType::Show);
    show.animationList = {Anim(0, "one", true)};
    show.showDrink = QL_CharacterSpineData::ShowItem::Show;
    stage->RunPortraitSpineCommand(show, nullptr);
    // Past the 2.1 s brightening, so the hide starts from a fully shown character.
    world.RunFor(2.2);
    auto* state = Object(a)->skeletonAnimation->state();
    ASSERT_NE(state->GetCurrent(0), nullptr);
    EXPECT_TRUE(Object(a)->showDrink);

    auto hide = Request(a, DisplayType::Hide);
    hide.waitUntilFinished = true;
    bool done = false;
    stage->RunPortraitSpineCommand(hide, [&] { done = true; });
    // The stage's records and the items change within the call, before the fade has run. Cup
    // hidden and phone shown is also how a new character starts.
    EXPECT_FALSE(a->SpineState().onScreen);
    EXPECT_TRUE(stage->CharactersSpineOnStage().empty());
    EXPECT_FALSE(Object(a)->showDrink);
    EXPECT_TRUE(Object(a)->showPhone);
    EXPECT_NEAR(SecondsUntil(done), 0.1, 1.5 / 60);
    // Two more frames are allowed for the last alpha and the clearing of the track, which need not
    // be in place when the callback fires.
    world.Step(2);
    EXPECT_EQ(Skel(a)->color.a, 0);
    EXPECT_EQ(state->GetCurrent(0), nullptr);

    // Off screen already: done at once, nothing changes.
    bool again = false;
    stage->RunPortraitSpineCommand(hide, [&] { again = true; });
    EXPECT_TRUE(again);
}

TEST_F(PortraitSpineTest, ALaterFadeStopsAnEarlierOne) {
    CharacterSpine* a = MakeCharacter("Mirel");
    auto show = Request(a, DisplayType::Show);
    show.animationList = {Anim(0, "one", true)};
    // Hidden while the first show still brightens: it stays hidden.
    stage->RunPortraitSpineCommand(show, nullptr);
    world.RunFor(0.3);
    stage->RunPortraitSpineCommand(Request(a, DisplayType::Hide), nullptr);
    // Reaches 2.8 s after the show, well past its 2.1 s fade, so a show fade that was still
    // running would have had time to bring the character back.
    world.RunFor(2.5);
    EXPECT_EQ(Skel(a)->color.a, 0);
    // Shown again while the hide still fades: it comes back and keeps its animation.
    stage->RunPortraitSpineCommand(show, nullptr);
    world.RunFor(1);
    stage->RunPortraitSpineCommand(Request(a, DisplayType::Hide), nullptr);
    // One frame is about 0.017 s of the 0.1 s hide, so the next show arrives while it is still
    // fading.
    world.Step(1);
    stage->RunPortraitSpineCommand(show, nullptr);
    // Long enough for the rest of the hide to run out. If it were still alive, it would have taken
    // the alpha to 0 and cleared the track.
    world.RunFor(1);
    EXPECT_EQ(Skel(a)->color.a, 1);
    EXPECT_NE(Object(a)->skeletonAnimation->state()->GetCurrent(0), nullptr);
}

TEST_F(PortraitSpineTest, AReplaceTakesThePlaceAndNeverLeavesAStrayCharacter) {
    CharacterSpine* a = MakeCharacter("Anselm");
    CharacterSpine* b = MakeCharacter("Brannoc");
    CharacterSpine* c = MakeCharacter("Corrin");

    // Replacing one who never came on: only the newcomer appears.
    auto first = Request(b, DisplayType::Replace);
    first.replacedCharacterSpine = a;
    stage->RunPortraitSpineCommand(first, nullptr);
    world.RunFor(0.5);
    EXPECT_EQ(Object(a), nullptr);
    EXPECT_FALSE(a->SpineState().onScreen);
    EXPECT_TRUE(b->SpineState().onScreen);
    // Neither the request nor the replaced character has a point to offer, so the stage's default
    // is used.
    EXPECT_EQ(b->SpineState().position, stage->defaultPosition);

    // Replacing one on stage: the newcomer takes its point, the other fades out.
    stage->RunPortraitSpineCommand(Request(c, DisplayType::Show, "Right"), nullptr);
    auto second = Request(a, DisplayType::Replace);
    second.replacedCharacterSpine = c;
    stage->RunPortraitSpineCommand(second, nullptr);
    // The request names no point, so "Right" can only have come from the replaced character. The
    // handover is complete before a frame has passed; only the fade takes time.
    EXPECT_EQ(a->SpineState().position, stage->GetPosition("Right"));
    EXPECT_TRUE(a->SpineState().onScreen);
    EXPECT_FALSE(c->SpineState().onScreen);
    world.RunFor(0.2);
    EXPECT_EQ(Skel(c)->color.a, 0);
    // The list keeps the order of arrival: b came on before a.
    EXPECT_EQ(stage->CharactersSpineOnStage(), (std::vector<CharacterSpine*>{b, a}));

    // A replace without the replaced character completes at once and shows nobody.
    CharacterSpine* d = MakeCharacter("Dara");
    bool done = false;
    stage->RunPortraitSpineCommand(Request(d, DisplayType::Replace), [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(Object(d), nullptr);
}

TEST_F(PortraitSpineTest, StageLookupsByPointAndByName) {
    CharacterSpine* a = MakeCharacter("Mirel");
    stage->RunPortraitSpineCommand(Request(a, DisplayType::Show, "MiddleRight"), nullptr);
    stage->AddPosition("Bar Stool", {5, 0, 0});
    CharacterSpine* b = MakeCharacter("Zephan");
    stage->RunPortraitSpineCommand(Request(b, DisplayType::Show, "Bar Stool"), nullptr);
    struct IndexCase {
        const char* name;
        int index;
    };
    // The index lookup ignores case and blanks and follows the order in which the fixture adds the
    // points. An unknown or empty name gives 0, so a result of 0 does not prove that the point
    // exists.
    for (auto [name, index] : {IndexCase{"Middle Right", 1}, IndexCase{"offscreenleft", 4},
                               IndexCase{" STARTING pos ", 7}, IndexCase{"nowhere", 0}, IndexCase{"", 0}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(stage->GetIndexPosition(name), index);
    }
    EXPECT_EQ(stage->GetCharacterSpineFromPosition("MiddleRight"), a);
    EXPECT_EQ(stage->GetCharacterSpineFromPosition("BarStool"), b);  // the point's blanks do not count
    EXPECT_EQ(stage->GetCharacterSpineFromPosition("middleright"), nullptr);  // case does
    // The lower-case name finds the character called "Mirel", and the answer is the name of its
    // point. A miss, as in the next check, gives an empty string.
    EXPECT_EQ(stage->GetPositionCharacterByCharacterName("mirel"), "MiddleRight");
    EXPECT_EQ(stage->GetCharacterSpineFromName("Mirel"), "");  // the name itself is not lower-cased
    EXPECT_EQ(CharacterSpine::GetCharacterSpineByName("Mirel"), a);
    EXPECT_EQ(CharacterSpine::GetCharacterSpineByName(""), nullptr);
    EXPECT_EQ(PortraitSpineController::ActiveStage(), stage);
}

TEST_F(PortraitSpineTest, TheCommandReadsItsFileFormAndRunsOnTheStage) {
    CharacterSpine* a = MakeCharacter("Mirel");
    auto* fc = engine::GameObject::Create("Flowchart")->AddComponent<engine::narrative::Flowchart>();
    std::vector<engine::narrative::ContentProblem> problems;
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(R"({ "name": "Day1", "blocks": [ { "name": "Main", "commands": [
        { "id": 1, "type": "PortraitSpine", "character": "Mirel", "display": "Show", "toPosition": "Right",
          "showDrink": "Show", "waitUntilFinished": true,
          "animations": [ { "name": "one", "track": 0, "loop": true }, { "name": "two", "track": 1 } ] },
        { "id": 2, "type": "PortraitSpine", "character": "Mirel", "display": "Hide" } ] } ] })",
                                                     "Day1.json", *fc, problems))
        << (problems.empty() ? "" : problems[0].ToString());
    auto* command = dynamic_cast<PortraitSpine*>(fc->FindBlock("Main")->CommandList()[0].get());
    ASSERT_NE(command, nullptr);
    // The summary names "two", the last animation of the list, and not "one".
    EXPECT_EQ(command->GetSummary(), "Show \"Mirel\" two at \"Right\"");
    bool finished = false;
    ASSERT_TRUE(fc->ExecuteBlock("Main", 0, [&] { finished = true; }));
    EXPECT_EQ(a->SpineState().position, stage->GetPosition("Right"));
    EXPECT_TRUE(Object(a)->showDrink);
    EXPECT_FALSE(finished);
    // "one" loops but counts with a single length, so the wait is 1 + 2 = 3 s.
    world.RunFor(3.1);  // both tracks' lengths
    EXPECT_TRUE(finished);  // past the hide too: a hide in a file stays a hide
    EXPECT_FALSE(a->SpineState().onScreen);

    // Each fragment breaks one rule in an otherwise valid command: animations that are not a list,
    // an entry without a name, an unknown key, and a value that showPhone does not accept. The
    // whole load has to fail for each of them.
    for (const char* bad : {R"("animations": { "name": "one" })", R"("animations": [ { "track": 1 } ])",
                            R"("animations": [ { "name": "one", "speed": 2 } ])", R"("showPhone": "Maybe")"}) {
        SCOPED_TRACE(bad);
        problems.clear();
        std::string json = std::string(R"({ "name": "Bad", "blocks": [ { "name": "Main", "commands": [
            { "id": 1, "type": "PortraitSpine", "character": "Mirel", "display": "Show", )") + bad + "} ] } ] }";
        auto* other = engine::GameObject::Create("Other")->AddComponent<engine::narrative::Flowchart>();
        EXPECT_FALSE(engine::narrative::LoadFlowchartText(json, "Bad.json", *other, problems));
    }
}

}  // namespace
