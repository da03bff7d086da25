/*
 * Checks the two ways the stage meets the rest of the scene: saving and restoring the characters
 * on screen, and the links through which commands reach the camera. The first test shows two
 * characters, collects their save data, hides them and restores them from that data alone. The
 * second installs the links and destroys their object to see that the shared pointer is cleared.
 */
#include <gtest/gtest.h>

#include "game/story/camera/QL_CameraManager.h"
#include "game/story/stage/QL_StageSceneLinks.h"
#include "tests/game/story/stage/stage_fixture.h"

using engine::narrative::DisplayType;

namespace {

class StageSceneLinksTest : public nc::test::StageFixture {};

TEST_F(StageSceneLinksTest, TheQuickSaveTakesTheCharactersOnScreenAndPutsThemBackAtOnce) {
    CharacterSpine* a = MakeCharacter("mirel");
    CharacterSpine* b = MakeCharacter("corrin");
    auto show = Request(a, DisplayType::Show, "Right");
    show.animationList = {Anim(0, "one", true)};
    show.showDrink = QL_CharacterSpineData::ShowItem::Show;
    stage->RunPortraitSpineCommand(show, nullptr);
    stage->RunPortraitSpineCommand(Request(b, DisplayType::Show, "Left"), nullptr);
    Object(a)->SaveLastActiveAnimation(1, "two", true);
    std::vector<QL_CharacterSaveData> saved = QL_StageSceneLinks::OnScreenCharacters();
    // An ASSERT, because the entries are indexed below; they come in the order in which the
    // characters were shown.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].charaName, "mirel");
    EXPECT_EQ(saved[0].charaPosition, "Right");
    ASSERT_EQ(saved[0].animationList.size(), 1u);
    EXPECT_TRUE(saved[0].showDrink);
    EXPECT_TRUE(saved[0].showPhone);

    // A later day: the stage is empty again, then the save is restored.
    for (CharacterSpine* c : {a, b}) stage->RunPortraitSpineCommand(Request(c, DisplayType::Hide, "Middle"), nullptr);
    // Outlasts the 0.1 s hide, so the restore starts with both characters gone.
    world.RunFor(0.5);
    QL_CharacterSmartPhoneReaction phone;
    phone.characterName = "mirel";
    phone.lastActiveAnimation = "two";
    phone.lastActiveID = 1;
    phone.loopLastActive = true;
    // The quick save hands the reaction to the character it matched only.
    for (const auto& s : saved)
        QL_StageSceneLinks::ShowSavedCharacter(stage, s, s.charaName == "mirel" ? &phone : nullptr);
    // The hides asked for "Middle", yet the points held in the save decide where the two return.
    EXPECT_EQ(a->SpineState().position, stage->GetPosition("Right"));
    EXPECT_EQ(b->SpineState().position, stage->GetPosition("Left"));
    world.Step();
    EXPECT_EQ(Skel(a)->color, engine::Color::white());  // no fade
    // Only the character restored with a phone reaction is put here, although the other was
    // restored after it.
    EXPECT_EQ(QL_Static::characterSpineSP.get(), a);
    auto* state = Object(a)->skeletonAnimation->state();
    // The reaction adds its looping "two" on track 1 and leaves the saved "one" playing on track
    // 0.
    ASSERT_NE(state->GetCurrent(1), nullptr);
    EXPECT_EQ(state->GetCurrent(1)->animation()->name, "two");
    EXPECT_EQ(state->GetCurrent(0)->animation()->name, "one");
}

TEST_F(StageSceneLinksTest, InstalledLinksReachTheCameraAndGoAwayWithTheScene) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 2;
    auto* go = engine::GameObject::Create("Links");
    auto* camera = go->AddComponent<QL_CameraManager>();
    auto* links = go->AddComponent<QL_StageSceneLinks>();
    // Both references are set before Install, which makes them reachable through
    // QL_StageLinks::current.
    links->cameraManager = camera;
    links->stage = stage;
    world.Step();
    camera->Init();
    links->Install(nullptr);
    ASSERT_NE(QL_StageLinks::current, nullptr);
    EXPECT_EQ(QL_StageLinks::current->cameraManager(), camera);
    EXPECT_FALSE(QL_StageLinks::current->HasGameManager());  // no story controller: commands leave the camera
    engine::Destroy(go);
    // The object goes away with the next frame, and the static pointer has to be cleared then, or
    // later commands would reach a destroyed camera manager.
    world.Step();
    EXPECT_EQ(QL_StageLinks::current, nullptr);
}

}  // namespace
