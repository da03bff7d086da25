/*
 * Plays dialogue lines in a simulated world and checks the speaker's name, when a line gives way
 * to the next, what is logged and which voice is set. A test adds commands with Line, starts them
 * with Play or block->Execute, then sets input flags and steps the world, so a press has to be
 * set, stepped and cleared by hand. At() is compared with command indices to see which line is
 * current. The block, the balloon, link and QL_Static are shared by the cases of a loop, so a case
 * must set the values it depends on before it executes its line.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/narrative/WriterAudio.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/dialogue/QL_DialogInput.h"
#include "game/story/dialogue/QL_FastFowardButton.h"
#include "tests/game/story/dialogue/DialogueFixture.h"

using engine::narrative::Character;

namespace {

struct SayCommandTest : nc::test::DialogueFixture {
    // The object is fully wired and creation is flushed before link.button points to it, so
    // dialogue code reading the link finds a finished button. A second call makes another object
    // and moves the link to it; the earlier one is not destroyed here.
    QL_FastFowardButton* FastForwardButton() {
        auto* go = engine::GameObject::Create("FastFoward");
        auto* image = go->AddComponent<engine::ui::Image>();
        auto* button = go->AddComponent<engine::ui::Button>();
        button->targetGraphic = image;
        auto* ff = go->AddComponent<QL_FastFowardButton>();
        ff->normalFastfoward = engine::Sprite::Get("ff_normal");
        ff->disableFastfoward = engine::Sprite::Get("ff_disabled");
        engine::Engine::FlushCreation();
        link.button = ff;
        return ff;
    }
    // 300 characters in five seconds is 60 a second, so a test that steps only a few times catches
    // the line still being typed.
    static std::string LongText() { return std::string(300, 'a'); }  // five seconds of typing
};

TEST_F(SayCommandTest, SpeakerNamesFollowIntroductionsWithUnknownNamesAndTheFallback) {
    struct Case {
        const char* what;
        bool unlocked, introduced;
        const char* unknown;
        bool player;
        const char* nameText;
        const char* shown;
    } cases[] = {
        {"introduced", true, true, "Stranger", false, "Mirel", "Mirel"},
        {"not introduced, own unknown name", true, false, "Stranger", false, "Mirel", "Stranger"},
        {"not introduced, no unknown name", true, false, "", false, "Mirel", "????"},
        {"never met", false, false, "", false, "Mirel", "????"},
        {"the barista", false, false, "", true, "Kai", "Kai"},
        {"known but nameless: the object's name", true, true, "", false, "", "obj"},
        {"a name that looks like markup stays text", true, true, "", false, "{color=red}", "{color=red}"},
    };
    for (const auto& c : cases) {
        // The key differs from case to case, so flags kept under one key cannot decide the next
        // case. The object name stays "obj", which the nameless case expects back.
        Character* s = Speaker("obj", std::string("key_") + c.what, c.unlocked, c.introduced, c.unknown);
        s->nameText = c.nameText;
        if (c.player) s->gameObject()->tag = QL_Static::TAG_PLAYER;
        EXPECT_EQ(QL_SayDialog::SpeakerName(s, true), c.shown) << c.what;
    }
    // On the balloon, through the say command, with the name field showing plain text.
    Character* mirel = Speaker("Mirel", "mirel", true, false, "Stranger");
    Line("Hello.", mirel);
    Play();
    EXPECT_EQ(balloon->nameText, "Stranger");
    EXPECT_FALSE(balloon->nameTextComponent->richText);
}

TEST_F(SayCommandTest, AutoDialogueAdvancesAfterThePauseOfGameTimeAndNotWhilePaused) {
    Character* mirel = Speaker("Mirel", "mirel");
    Line("Hi.", mirel);     // set to wait for a click
    Line("Again.", mirel);  // read after auto dialogue is turned off: waits again
    Line("End.", mirel);
    // At speed 0 there is no typing to wait for: the continue button is already active right after
    // Play, and what follows measures only the pause.
    writer()->SetWritterSpeed(0);
    link.autoDialogue = true;
    Play();
    ASSERT_EQ(At(), 0);
    EXPECT_TRUE(balloon->continueButton->activeSelf());
    EXPECT_LT(balloon->continueImage->fillAmount, 0.1f);  // the gauge starts empty
    engine::Time::SetTimeScale(0);
    world.RunFor(3);
    EXPECT_EQ(At(), 0);  // a paused game holds the line
    engine::Time::SetTimeScale(1);
    // The pause ends between about 0.8 and 0.95 seconds of game time: the line still holds here
    // and has moved on after a further 0.15. The 3 seconds run at time scale 0 add nothing to it.
    world.RunFor(0.8);
    EXPECT_EQ(At(), 0);
    EXPECT_GT(balloon->continueImage->fillAmount, 0.5f);
    link.autoDialogue = false;  // read at the next line's entry
    world.RunFor(0.15);
    EXPECT_EQ(At(), 1);
    world.RunFor(3);
    EXPECT_EQ(At(), 1);  // waits for the click again
    input.submitPressed = true;
    world.Step();
    input.submitPressed = false;
    world.Step();
    EXPECT_EQ(At(), 2);
}

TEST_F(SayCommandTest, FastForwardSkipsOnlyWhatTheSkipRuleAllows) {
    // The rule the table spells out: a line is skipped when auto dialogue is off and either
    // skip-all is on or the line has been read. The last case has both reasons to skip, yet auto
    // dialogue overrules them.
    struct Case {
        const char* what;
        bool autoDialogue, skipAll, read, skipped;
    } cases[] = {
        {"unread line", false, false, false, false},
        {"skip-all-text setting", false, true, false, true},
        {"line already read", false, false, true, true},
        {"auto dialogue never skips", true, true, true, false},
    };
    link.chatLog = engine::GameObject::Create("ChatLog")->AddComponent<QL_ChatLogManager>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case can leave the block in the middle of a line, so it is stopped before
        // new lines are added and executed.
        block->Stop();
        QL_FastFowardButton* button = FastForwardButton();
        Character* mirel = Speaker("Mirel", "mirel");
        QL_SayCommand* line = Line(LongText(), mirel);
        Line("Next.", mirel);
        link.autoDialogue = c.autoDialogue;
        link.skipAllText = c.skipAll;
        // Earlier cases may have recorded lines as read, so the list is emptied first. This must
        // come after Line, which supplies the id, and before Execute, because the button's look is
        // checked straight after it.
        QL_Static::profileData->dialoguesList.clear();
        if (c.read) QL_Static::profileData->dialoguesList.push_back(line->GetStringId());
        // Lines pile up in the block, two for each case, so the long one is second from the end:
        // index 0 in the first case, 4 - 2 = 2 in the second.
        const int longLine = static_cast<int>(block->CommandList().size()) - 2;
        ASSERT_TRUE(block->Execute(longLine));
        EXPECT_EQ(button->button->interactable, c.skipped);  // the look follows the new line
        input.cancelHeld = true;
        world.Step(6);
        input.cancelHeld = false;
        // Only leaving the long line counts; how far the block gets in the six held steps is not
        // checked.
        EXPECT_EQ(At() != longLine, c.skipped);
        // True for the second and fourth cases, which differ in the outcome: with skip-all on, the
        // button shows the press in one, while auto dialogue keeps it unpressed in the other.
        if (c.skipAll) {
            EXPECT_EQ(button->lastConditionPress, c.skipped);  // shown pressed while held
        }
        // Only the unread case gets here. Its text is still being typed when the two presses come,
        // and after them the block must stand on "Next.", neither on the long line nor past it.
        if (!c.skipped && !c.autoDialogue) {  // submit still advances an unread line
            for (int i = 0; i < 2; ++i) {
                input.submitPressed = true;
                world.Step();
                input.submitPressed = false;
                world.Step();
            }
            EXPECT_EQ(At(), longLine + 1);
        }
    }
}

TEST_F(SayCommandTest, ReadLinesHoldEachLineOnceUnderItsOwnId) {
    Character* mirel = Speaker("Mirel", "mirel");
    // The false lets the line end without a click, so the block can finish within the 1.2 seconds
    // run below.
    QL_SayCommand* line = Line("Once.", mirel, false);
    writer()->SetWritterSpeed(0);
    // The second run reads the same line again and must not add its id a second time.
    for (int run = 0; run < 2; ++run) {
        Play();
        // Overwritten while the line is still under way: a record taken from link.dialogueId at
        // the end would store the phone's id instead of the line's own.
        link.dialogueId = "SAY.Phone.9.corrin";  // a phone reaction spoke meanwhile
        world.RunFor(1.2);
        EXPECT_FALSE(block->IsExecuting());
    }
    EXPECT_EQ(QL_Static::profileData->dialoguesList, std::vector<std::string>{line->GetStringId()});
    EXPECT_EQ(line->GetStringId(), "SAY.Day1.1.mirel");
}

TEST_F(SayCommandTest, EveryLineIsLoggedWithItsSpeakerAndTheBaristaGetsThePlayerColours) {
    auto* logObject = engine::GameObject::Create("ChatLog");
    link.chatLog = logObject->AddComponent<QL_ChatLogManager>();
    Character* barista = Speaker("Kai", "barista");
    barista->nameColor = {1, 0.9f, 0, 1};
    Character* mirel = Speaker("Mirel", "mirel", true, false, "Stranger");
    Line("Welcome in.", barista, false);
    Line("Thanks.", mirel, false);
    auto* narrator = Line("Rain.", nullptr, false);
    // With no speaker to go by, the line gets its balloon on the command itself.
    narrator->setSayDialog = balloon;
    writer()->SetWritterSpeed(0);
    Play();
    world.RunFor(3);
    // A fatal check, because the entries below are read by index and a shorter list would be read
    // out of range.
    ASSERT_EQ(link.chatLog->chatLogList.size(), 3u);
    const auto& log = link.chatLog->chatLogList;
    EXPECT_EQ(*log[0].characterName, "Kai");
    EXPECT_EQ(log[0].nameColor, (engine::Color{1, 0.9f, 0, 1}));
    EXPECT_EQ(*log[1].characterName, "Stranger");
    // The entry keeps the speaker's key even though the name shown is still "Stranger".
    EXPECT_EQ(*log[1].characterKey, "mirel");
    // A line without a speaker is logged under "Narrator" with an empty key, and its id ends in a
    // dot because the key is its last part.
    EXPECT_EQ(*log[2].characterName, "Narrator");
    EXPECT_EQ(*log[2].characterKey, "");
    EXPECT_EQ(*log[2].stringId, "SAY.Day1.3.");
    ASSERT_EQ(link.activeDialogs.size(), 3u);
    EXPECT_TRUE(link.activeDialogs[0].playerColours);
    EXPECT_FALSE(link.activeDialogs[1].playerColours);
    // The id of the last line stays in the link after the block has run out.
    EXPECT_EQ(link.dialogueId, "SAY.Day1.3.");
}

TEST_F(SayCommandTest, TheVoiceIsTheSpeakersPitchOrThePlainOne) {
    Record("mirel")->pitchValue = 0.8f;
    QL_Static::allCharacterDataList.Get("mirel")->randomizedPitch = true;
    Record("osric")->pitchValue = 1.3f;
    struct Case {
        const char* key;
        float pitch;
        bool random;
    } cases[] = {{"mirel", 0.8f, true}, {"osric", 1.3f, false}, {"stranger", 1.0f, false}};
    // All cases speak through the same balloon. The last speaker is given no pitch here, so it
    // must return to 1.0 although the case before it left the source at 1.3.
    for (const auto& c : cases) {
        block->Stop();
        Line("Hm.", Speaker(c.key, c.key));
        ASSERT_TRUE(block->Execute(block->CommandList().size() - 1));
        auto* source = balloon->gameObject()->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->pitch, c.pitch) << c.key;
        EXPECT_EQ(balloon->GetWriterAudio()->randomizePitch, c.random) << c.key;
    }
}

TEST_F(SayCommandTest, InputAdvancesOnlyWhileDialogueOwnsItButTheContinueButtonAlways) {
    auto* inputObject = engine::GameObject::Create("Input");
    auto* manager = inputObject->AddComponent<QL_ControllerInputManager>();
    engine::Engine::FlushCreation();
    using S = QL_ControllerInputManager::State;
    struct Case {
        const char* scene;
        S state;
        bool advances;
    } cases[] = {
        {QL_Static::SCENE_INGAME, S::IN_DIALOGUE, true},
        {QL_Static::SCENE_INGAME, S::MENU_IN_GAME, false},  // the pause menu's click is the menu's
        {QL_Static::SCENE_INGAME, S::PHONE_HOME, false},    // and the phone's, over the line
        {QL_Static::SCENE_INGAME, S::CHAT_LOG, false},
        {QL_Static::SCENE_ENDLESSMODE, S::IN_DIALOGUE, true},
        {QL_Static::SCENE_ENDLESSMODE, S::ENDLESS_DIALOGUE, true},  // the barista's monologue
        {QL_Static::SCENE_ENDLESSMODE, S::BREWING, false},
    };
    Character* mirel = Speaker("Mirel", "mirel");
    writer()->SetWritterSpeed(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(static_cast<int>(c.state)));
        block->Stop();
        QL_Static::currentScene = c.scene;
        manager->currentState = c.state;
        Line("Line.", mirel);
        ASSERT_TRUE(block->Execute(block->CommandList().size() - 1));
        // One step gets the line going before the press arrives.
        world.Step();
        // Submit and the mouse button are pressed together, so a refusing state has to hold back
        // both.
        input.submitPressed = input.mouseLeftPressed = true;
        world.Step();
        input.submitPressed = input.mouseLeftPressed = false;
        world.Step();
        // The executed line is the last in the block, so advancing past it ends the block.
        EXPECT_EQ(!block->IsExecuting(), c.advances);
        if (block->IsExecuting()) {
            // The flag goes straight to the dialogue input, as a click on the continue button
            // would, and must end the very line that the general input could not.
            balloon->GetDialogInput()->SetButtonClickedFlag();
            world.Step(2);
            EXPECT_FALSE(block->IsExecuting());
        }
    }
}

// Where no scene installed a reader (the endless mode's monologue), the balloon still hears the
// game's actions: the pad's A, through the input singleton's UI actions.
TEST_F(SayCommandTest, WithoutAReaderTheMonologueReadsOnWithThePad) {
    auto* inputObject = engine::GameObject::Create("Input");
    auto* manager = inputObject->AddComponent<QL_ControllerInputManager>();
    engine::Engine::FlushCreation();
    // The source is static and shared; clearing it leaves the controller manager as the way for
    // the press to arrive.
    engine::narrative::DialogInput::inputSource = nullptr;
    QL_Static::currentScene = QL_Static::SCENE_ENDLESSMODE;
    manager->currentState = QL_ControllerInputManager::State::ENDLESS_DIALOGUE;
    writer()->SetWritterSpeed(0);
    Line("Closing time.", Speaker("Mirel", "mirel"));
    ASSERT_TRUE(block->Execute(block->CommandList().size() - 1));
    world.Step(2);
    // The line must still be waiting here, otherwise the finished block at the end would prove
    // nothing about the pad.
    ASSERT_TRUE(block->IsExecuting());
    ASSERT_TRUE(engine::Input::Headless().Do("attach pad Xbox"));
    ASSERT_TRUE(engine::Input::Headless().Do("press pad A"));
    world.Step(3);
    EXPECT_FALSE(block->IsExecuting());
}

}  // namespace
