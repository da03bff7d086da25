/*
 * Drives the auto button, the fast-forward button, the balloon's click forwarder and a clickable
 * character picture by calling their handlers directly with hand-made events. The button tests
 * build their object with ButtonWith and see results at once, without running frames. The last
 * test plays a real line from the fixture, so it steps the world after each click on the balloon.
 */
#include <gtest/gtest.h>

#include "engine/narrative/Block.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/dialogue/QL_AutoDialogueButton.h"
#include "game/story/stage/QL_CharacterScript.h"
#include "game/story/dialogue/QL_DialogInput.h"
#include "tests/game/story/dialogue/DialogueFixture.h"

namespace {

using DialogueButtons = nc::test::DialogueFixture;

// The tests read the component's button member without ever setting it, so the component has to
// pick up the Button that is added to the same object before it.
template <class T>
T* ButtonWith(const char* name) {
    auto* go = engine::GameObject::Create(name);
    auto* b = go->AddComponent<engine::ui::Button>();
    b->targetGraphic = go->AddComponent<engine::ui::Image>();
    T* t = go->AddComponent<T>();
    engine::Engine::FlushCreation();
    return t;
}

TEST_F(DialogueButtons, TheAutoButtonTogglesThroughTheOptionsAndFollowsTheSetting) {
    auto* b = ButtonWith<QL_AutoDialogueButton>("Auto");
    b->autoDialogueOn = engine::Sprite::Get("auto_on");
    b->autoDialogueOff = engine::Sprite::Get("auto_off");
    auto* image = dynamic_cast<engine::ui::Image*>(b->button->targetGraphic);
    // The sprites are assigned after creation was flushed, so the picture has to be refreshed by
    // hand before its first check.
    b->UpdateAutoDialogueSprite();
    EXPECT_EQ(image->sprite, b->autoDialogueOff);
    b->button->onClick.Invoke();
    EXPECT_EQ(link.autoChanges, 1);
    EXPECT_TRUE(QL_Static::userSettingsData->AutoDialogue());
    EXPECT_EQ(image->sprite, b->autoDialogueOn);
    link.ChangeAutoDialogue();  // changed elsewhere (the options panel): the picture follows
    EXPECT_EQ(image->sprite, b->autoDialogueOff);
}

TEST_F(DialogueButtons, TheFastForwardButtonIsHeldByThePointerAndGreysOut) {
    auto* ff = ButtonWith<QL_FastFowardButton>("FastFoward");
    link.button = ff;
    engine::ui::PointerEventData e;
    ff->OnPointerDown(e);
    EXPECT_TRUE(link.GetFastFowardPress());
    // Sets the pressed look by hand, so that the release has both the hold and the look to clear;
    // the same is done again before disabling.
    ff->ButtonChangePressed(true);
    ff->OnPointerUp(e);
    EXPECT_FALSE(ff->pressed);
    EXPECT_FALSE(ff->lastConditionPress);
    ff->ButtonChangePressed(true);
    ff->SetDisableFastFoward();
    EXPECT_FALSE(ff->button->interactable);
    EXPECT_FALSE(ff->lastConditionPress);
    ff->SetEnableFastFoward();
    EXPECT_TRUE(ff->button->interactable);
}

TEST_F(DialogueButtons, BalloonClicksAndReadyCharactersStartWhatTheyShould) {
    // A click on a balloon advances the active line in the click-on-dialog mode.
    Line("Click me.", Speaker("Mirel", "mirel"));
    balloon->GetDialogInput()->clickMode = engine::narrative::DialogInput::ClickMode::ClickOnDialog;
    writer()->SetWritterSpeed(0);
    Play();
    auto* forwarder = balloon->gameObject()->AddComponent<QL_DialogueInput>();
    engine::ui::PointerEventData right;
    // Button 1 must leave the line waiting, while the default event further down ends it. Both get
    // the same two frames, so only the button makes the difference.
    right.button = 1;
    forwarder->OnPointerClick(right);
    world.Step(2);
    EXPECT_TRUE(block->IsExecuting());
    forwarder->OnPointerClick(engine::ui::PointerEventData{});
    world.Step(2);
    EXPECT_FALSE(block->IsExecuting());

    auto* talk = flowchart->AddBlock("Talk");
    auto* script = engine::GameObject::Create("Mirel picture")->AddComponent<QL_CharacterScript>();
    script->chatMarker = engine::GameObject::Create("Marker");
    script->SetNextDialogue(flowchart, "Talk");
    script->OnPointerDown({});
    EXPECT_EQ(talk->ExecutionCount(), 0);  // not ready yet
    script->SetReadyToChat(true);
    EXPECT_TRUE(script->chatMarker->activeSelf());
    // Starting the talk uses up the readiness: the block has run once, and both the flag and the
    // marker are off again.
    script->OnPointerDown({});
    EXPECT_EQ(talk->ExecutionCount(), 1);
    EXPECT_FALSE(script->readyToChat);
    EXPECT_FALSE(script->chatMarker->activeSelf());
}

}  // namespace
