/*
 * Drives the dialog writer frame by frame in a simulated world and checks which text shows, when a
 * line waits and when its completion runs. The fixture builds the default dialog object and takes
 * its components from it. Tests start a line, advance time with Step or RunFor, then read the
 * result back. Input arrives as direct OnNextLineEvent calls, as a button click, or as samples
 * supplied through DialogInput. The input source and the effects volume are static hooks, so a
 * test that sets one has to clear it before the captured variables go away.
 */
#include <gtest/gtest.h>

#include "engine/narrative/Character.h"
#include "engine/narrative/DialogInput.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "engine/narrative/WriterAudio.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace writer_test {
using namespace engine::narrative;

namespace {

// Members initialise in declaration order: the world is up before the dialog object is created,
// and go is set before the component lookups use it. Destruction runs in reverse, so the world
// outlives the rest.
struct WriterTest : ::testing::Test {
    nc::test::World world;
    engine::GameObject* go = SayDialog::CreateDefault();
    SayDialog* dialog = go->GetComponent<SayDialog>();
    Writer* writer = go->GetComponent<Writer>();
    bool done = false;

    WriterTest() {
        engine::Engine::FlushCreation();
        // The hook is shared by all fixtures, so it starts empty here; a derived fixture installs
        // its own source after this body has run.
        DialogInput::inputSource = nullptr;
    }
    ~WriterTest() override { DialogInput::inputSource = nullptr; }

    // Writer::Write takes clear before waitForInput, the reverse of this helper. Stop has to come
    // before the reset of done: it runs the old line's completion, which sets the flag, and the
    // new line would otherwise start out looking finished.
    void Write(const std::string& text, bool waitForInput = false, bool clear = true) {
        writer->Stop();  // the previous line's completion runs now, not inside the new Write
        done = false;
        writer->Write(text, clear, waitForInput, true, false, "", [this] { done = true; });
    }
};

// The first glyph appears within Write itself, then two frames add one each: "H" at once, "He"
// after 2 frames, the last three letters in 6 more. A fully typed line still counts as being
// written while it waits for input; its completion needs the event and a frame.
TEST_F(WriterTest, TypesOnGameTimeAtItsSpeed) {
    writer->writingSpeed = 30;  // one glyph every two frames at 60 fps
    Write("Hello", true);
    EXPECT_EQ(writer->VisibleText(), "H");
    world.Step(2);
    EXPECT_EQ(writer->VisibleText(), "He");
    engine::Time::SetTimeScale(0);
    world.Step(20);
    EXPECT_EQ(writer->VisibleText(), "He");  // paused game, paused typing
    engine::Time::SetTimeScale(1);
    world.Step(6);
    EXPECT_EQ(writer->VisibleText(), "Hello");
    EXPECT_TRUE(writer->IsWriting());
    EXPECT_TRUE(writer->IsWaitingForInput());
    EXPECT_FALSE(done);
    writer->OnNextLineEvent();
    world.Step();
    EXPECT_TRUE(done);
    EXPECT_FALSE(writer->IsWriting());
}

// The speed set to instant while a line types (the options of a paused game): the rest of the
// line comes at once instead of waiting for a budget that no longer grows.
TEST_F(WriterTest, SpeedZeroMidLineWritesTheRestAtOnce) {
    writer->writingSpeed = 30;
    Write("A long line typed slowly.", true);
    world.Step(4);
    // Guards the premise: if the line were already complete here, the speed change below would
    // prove nothing.
    ASSERT_NE(writer->VisibleText(), "A long line typed slowly.");
    writer->SetWritterSpeed(0);
    world.Step(2);
    EXPECT_EQ(writer->VisibleText(), "A long line typed slowly.");
    EXPECT_TRUE(writer->IsWaitingForInput());
}

// Without input to wait for, a finished line is held for a default pause. The checks after 0.85 s
// and 0.95 s bracket its length, and a duration of 0 lets the line end on the next frame.
TEST_F(WriterTest, SpeedZeroWritesAtOnceAndALineWithoutInputPausesBeforeItEnds) {
    writer->SetWritterSpeed(0);
    Write("All at once.");
    EXPECT_EQ(writer->VisibleText(), "All at once.");
    world.RunFor(0.85);
    EXPECT_FALSE(done);
    world.RunFor(0.1);
    EXPECT_TRUE(done);
    writer->autoNextDialogPauseDuration = 0;
    Write("Now.");
    world.Step();
    EXPECT_TRUE(done);
}

// Input has two effects here: during typing it completes the text as far as the {wi}, and at the
// wait it only releases the line. So two events are needed to get past one tag.
TEST_F(WriterTest, InputCompletesTheLineUpToItsNextWaitForInput) {
    Write("First part.{wi} Second part.", true);
    world.Step(2);
    writer->OnNextLineEvent();
    world.Step();
    EXPECT_EQ(writer->VisibleText(), "First part.");
    EXPECT_TRUE(writer->IsWaitingForInput());
    writer->OnNextLineEvent();
    world.Step();
    EXPECT_FALSE(writer->IsWaitingForInput());
    EXPECT_EQ(writer->VisibleText(), "First part. ");  // typing again, not completed by the same input
    writer->inputCompletesLine = false;
    // With completion switched off the event does not hurry the text, and the frame types just one
    // glyph, the "S".
    writer->OnNextLineEvent();
    world.Step();
    EXPECT_EQ(writer->VisibleText(), "First part. S");
}

// The wait sits between the two glyphs: after 0.45 s B is still held back, after 0.55 s it has
// been typed.
TEST_F(WriterTest, WaitTagsPauseOnGameTime) {
    Write("A{w=0.5}B");
    EXPECT_EQ(writer->VisibleText(), "A");
    world.RunFor(0.45);
    EXPECT_EQ(writer->VisibleText(), "A");
    world.RunFor(0.1);
    EXPECT_EQ(writer->VisibleText(), "AB");
}

// A style left open is closed at the end of the line, so the markup stays balanced. A closing tag
// with no opener vanishes, an unknown tag stays as literal text, and a backslash keeps a brace
// from starting a tag.
TEST_F(WriterTest, StyleTagsBecomeBalancedRichText) {
    writer->SetWritterSpeed(0);
    Write("{b}Bold{/b} {i}it{/i} {color=red}red{/color} {b}open");
    EXPECT_EQ(writer->Text(), "<b>Bold</b> <i>it</i> <color=red>red</color> <b>open</b>");
    EXPECT_EQ(dialog->storyText, writer->Text());
    EXPECT_EQ(writer->VisibleText(), "Bold it red open");
    Write("{/i}stray close {unknown} \\{b\\} <b>");
    EXPECT_EQ(writer->VisibleText(), "stray close {unknown} {b} <b>");
    EXPECT_EQ(writer->Text().find("<b>"), std::string::npos);  // a literal '<' cannot open markup
}

TEST_F(WriterTest, ClearTagsAndExtendingALine) {
    writer->SetWritterSpeed(0);
    Write("gone{c}kept");
    EXPECT_EQ(writer->VisibleText(), "kept");
    // With clear off the new text is appended to what the last line left on show.
    Write(" more", false, false);
    EXPECT_EQ(writer->VisibleText(), "kept more");
    // {wc} waits for input and then clears, so "one" is gone once the event has been handled.
    Write("one{wc}two", true);
    writer->OnNextLineEvent();
    world.Step();
    EXPECT_EQ(writer->VisibleText(), "two");
}

// The value is inserted after tags are recognised, so neither its wait nor its markup takes
// effect. A reference to a name that no flowchart variable matches stays as written.
TEST_F(WriterTest, VariableReferencesShowTheValueAsPlainText) {
    auto* fcGo = engine::GameObject::Create("fc");
    auto* fc = fcGo->AddComponent<Flowchart>();
    fc->SetStringVariable("barista_name", "{w=9}<b>Kai");
    writer->SetWritterSpeed(0);
    Write("I'm {$barista_name}. {$nobody}");
    EXPECT_EQ(writer->VisibleText(), "I'm {w=9}<b>Kai. {$nobody}");
    world.RunFor(1.0);
    EXPECT_TRUE(done);  // the name's wait tag did not pause the line
}

// Completions run inside Stop, and inside a Write that replaces a line, with no frame in between;
// that is why nothing here steps the world.
TEST_F(WriterTest, StoppingEndsTheLineAndRunsItsCompletion) {
    Write("A long line that is stopped", true);
    writer->Stop();
    EXPECT_TRUE(done);
    EXPECT_FALSE(writer->IsWriting());
    bool first = false;
    writer->Write("first", true, true, true, false, "", [&] { first = true; });
    writer->Write("second", true, false, true, false, "", nullptr);  // replaces the line being written
    EXPECT_TRUE(first);
    EXPECT_TRUE(writer->IsWriting());
}

// The button is active as soon as Write returns, since at speed 0 the wait is reached inside that
// call. A click has the same effect as an advance event, and the button hides again when the line
// ends.
TEST_F(WriterTest, ContinueButtonShowsWhileWaitingForInputAndItsClickAdvances) {
    writer->SetWritterSpeed(0);
    Write("Wait for {b}me", true);
    EXPECT_EQ(dialog->storyTextComponent->text, "Wait for <b>me</b>");
    EXPECT_TRUE(dialog->continueButton->activeSelf());
    dialog->continueButton->GetComponent<engine::ui::Button>()->onClick.Invoke();
    world.Step();
    EXPECT_TRUE(done);
    EXPECT_FALSE(dialog->continueButton->activeSelf());
}

// Rich text is off for the name, so its tags show as characters instead of styling it. Setting a
// null character empties the name.
TEST_F(WriterTest, TheSpeakerNameIsShownAsPlainTextInItsColour) {
    auto* c = engine::GameObject::Create("Kai")->AddComponent<Character>();
    c->nameText = "<b>Kai</b>";
    c->nameColor = engine::Color(1, 0.9f, 0, 1);
    dialog->SetCharacter(c);
    EXPECT_EQ(dialog->nameTextComponent->text, "<b>Kai</b>");
    EXPECT_FALSE(dialog->nameTextComponent->richText);
    EXPECT_EQ(dialog->nameTextComponent->color, c->nameColor);
    dialog->SetCharacter(nullptr);
    EXPECT_EQ(dialog->nameTextComponent->text, "");
}

// After 2 frames the fade has begun, and a further 0.3 s outlasts the 0.25 s duration, so alpha
// must have reached exactly 0.
TEST_F(WriterTest, DialogFadesAfterALineThatFadesWhenDone) {
    writer->SetWritterSpeed(0);
    writer->autoNextDialogPauseDuration = 0;
    dialog->fadeDuration = 0.25f;
    dialog->Say("Bye", true, false, true, true, false, "", nullptr);
    world.Step(2);
    EXPECT_LT(dialog->alpha, 1.0f);
    world.RunFor(0.3);
    EXPECT_EQ(dialog->alpha, 0.0f);
}

TEST_F(WriterTest, WriterAudioBeepsWhenIdleAndFollowsTheEffectsVolume) {
    auto* audio = go->GetComponent<WriterAudio>();
    audio->beepLength = 2.0f / 60.0f;
    audio->randomizePitch = true;
    // A fixed seed makes the random pitches the same on each run.
    engine::Random::InitState(7);
    writer->writingSpeed = 60;
    Write("abcdefgh");
    world.Step(7);
    EXPECT_EQ(audio->beepCount, 4);  // every other glyph: the source is still busy in between
    EXPECT_GE(audio->pitch, 1.0f);
    EXPECT_LE(audio->pitch, 3.0f);
    float fx = 0.2f;
    WriterAudio::effectsVolume = [&] { return fx; };
    world.Step(6);  // 0.1 s at 5 units a second: 0.5 of the way from 1
    EXPECT_NEAR(audio->volume, 0.5f, 0.02f);
    // Another 0.2 s could move the volume by 1.0, far more than the 0.3 left, so this shows that
    // it stops on the target without overshooting.
    world.Step(12);
    EXPECT_FLOAT_EQ(audio->volume, 0.2f);
    // The hook refers to the local fx and must not outlive this test.
    WriterAudio::effectsVolume = nullptr;
}

// Feeds DialogInput from a sample that tests fill in. Reading it resets it, so a press lasts for
// one poll and a held key has to be set again for each frame.
struct DialogInputTest : WriterTest {
    DialogInput* input = go->GetComponent<DialogInput>();
    DialogInputSample sample;
    DialogInputTest() {
        DialogInput::inputSource = [this] {
            DialogInputSample s = sample;
            sample = {};
            return s;
        };
    }
};

// Each mode accepts only its own kind of click: a dialog click does nothing under ClickAnywhere,
// for example. Submit still advances when clicks are disabled.
TEST_F(DialogInputTest, ClickModesDecideWhichClicksAdvance) {
    struct Case {
        DialogInput::ClickMode mode;
        bool mouse, dialogClick, button, submit, advances;
    } cases[] = {
        {DialogInput::ClickMode::ClickAnywhere, true, false, false, false, true},
        {DialogInput::ClickMode::ClickOnDialog, true, false, false, false, false},
        {DialogInput::ClickMode::ClickOnDialog, false, true, false, false, true},
        {DialogInput::ClickMode::ClickAnywhere, false, true, false, false, false},
        {DialogInput::ClickMode::ClickOnButton, true, false, false, false, false},
        {DialogInput::ClickMode::ClickOnButton, false, false, true, false, true},
        {DialogInput::ClickMode::Disabled, false, false, true, false, false},
        {DialogInput::ClickMode::Disabled, false, false, false, true, true},
    };
    writer->SetWritterSpeed(0);
    int i = 0;
    for (const auto& c : cases) {
        input->clickMode = c.mode;
        Write("line", true);
        sample.mouseLeftPressed = c.mouse;
        sample.submitPressed = c.submit;
        if (c.dialogClick) input->SetDialogClickedFlag();
        if (c.button) input->SetButtonClickedFlag();
        world.Step(2);
        EXPECT_EQ(done, c.advances) << "case " << i;
        // Comes after the check because stopping a line that did not advance runs its completion
        // and sets done.
        writer->Stop();
        ++i;
    }
}

TEST_F(DialogInputTest, HeldSkipAdvancesEveryFrameAndClickDelayDropsFastClicks) {
    writer->writingSpeed = 10;
    Write("one{wi}two{wi}three", true);
    // Each of the three parts takes one advance to complete and one to pass its wait, six in all,
    // which fits in 8 frames. Typing the 11 letters at 10 a second would take far longer.
    for (int f = 0; f < 8 && !done; ++f) {
        sample.cancelHeld = true;
        world.Step();
    }
    EXPECT_TRUE(done);
    input->cancelEnabled = false;
    Write("x", true);
    sample.cancelHeld = true;
    world.Step(3);
    EXPECT_FALSE(done);

    // The first click passes the {wi} and starts the delay; the second falls inside the 0.5 s and
    // is dropped; the third comes after it and ends the line.
    input->nextClickDelay = 0.5f;
    writer->SetWritterSpeed(0);
    Write("a{wi}b", true);
    sample.mouseLeftPressed = true;
    world.Step(2);
    EXPECT_EQ(writer->VisibleText(), "ab");
    sample.mouseLeftPressed = true;  // too soon after the last click
    world.Step(2);
    EXPECT_FALSE(done);
    world.RunFor(0.5);
    sample.mouseLeftPressed = true;
    world.Step(2);
    EXPECT_TRUE(done);
}

}  // namespace

}  // namespace writer_test
