#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/narrative/DialogInput.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/story/dialogue/QL_AutoDialogueButton.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/comic/QL_ComicPanelManager.h"
#include "game/story/dialogue/QL_DialogueSceneLinks.h"
#include "game/story/dialogue/QL_FastFowardButton.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "scenes/Scenes.h"
#include "tests/game/story/story_fixture.h"

namespace {

using DialogueUiScene = nc::test::StoryScene;

TEST_F(DialogueUiScene, TheStorySceneBuildsAndLinksTheChatLogComicPagesAndButtons) {
    scene = scenes::BuildInGameScene();
    engine::Engine::FlushCreation();
    auto* link = dynamic_cast<QL_DialogueSceneLink*>(QL_DialogueLinks::current);
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->chatLog, nullptr);
    EXPECT_EQ(Game().links.chatLog, link->chatLog->Link());
    ASSERT_NE(link->chatLog->chatLogUI, nullptr);
    EXPECT_NE(link->chatLog->chatLogUI->infiniteScroll, nullptr);
    EXPECT_NE(link->chatLog->chatLogButton, nullptr);
    EXPECT_FALSE(link->chatLog->chatLogUI->chatLogUIPanel->activeSelf());

    auto* comic = QL_ComicPanelManager::Instance();
    ASSERT_NE(comic, nullptr);
    EXPECT_NE(comic->GetCameraRenderByPosition("MiddleLeft"), nullptr);
    EXPECT_EQ(comic->GetCameraRenderByPosition("MiddleLeft")->gameObject()->name, "cameraMiddleLeft");
    for (int panels = 2; panels <= 4; ++panels) EXPECT_NE(comic->GetComicPanelLayout(panels - 1), nullptr) << panels;

    auto* canvas = QL_CanvasUIManager::Instance();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->ingameButtonUI, nullptr);
    ASSERT_NE(link->button, nullptr);
    EXPECT_EQ(canvas->fastFowardButton->gameObject(), link->button->gameObject());
    ASSERT_NE(canvas->autoDialogueButton, nullptr);
    EXPECT_NE(canvas->autoDialogueButton->gameObject()->GetComponent<QL_AutoDialogueButton>(), nullptr);
    EXPECT_TRUE(link->balloonColours.count(scene.sayDialog));
    EXPECT_EQ(scene.dialogue->sayDialogues.size(), link->balloonColours.size());
}

TEST_F(DialogueUiScene, EachStorySceneBuildsItsPhoneOnTheScreen) {
    scenes::RegisterAll();
    for (const bool demo : {true, false}) {
        engine::SceneManager::LoadScene(demo ? QL_Static::SCENE_INGAME_DEMO : QL_Static::SCENE_INGAME);
        world.Step();
        auto* game = QL_GameManager::Instance();
        ASSERT_NE(game, nullptr);
        auto* phone = dynamic_cast<QL_SmartPhoneManager*>(game->links.phone);
        ASSERT_NE(phone, nullptr);
        EXPECT_EQ(dynamic_cast<QL_MusicAppDemo*>(phone->musicScreenPanel) != nullptr, demo);
        EXPECT_EQ(dynamic_cast<QL_MusicApp*>(phone->musicScreenPanel) != nullptr, !demo);
        // Laid out against the screen, not the canvas as it was before it woke: the phone
        // button sits in the bottom-right corner.
        const auto c = engine::ui::RectOf(phone->openSmartPhoneButton->gameObject())->GetWorldCorners();
        EXPECT_GT(c[0].x, 1920 - 200);
        EXPECT_LT(c[2].x, 1920.5f);
        EXPECT_GT(c[0].y, 0);
        EXPECT_LT(c[2].y, 200);
    }
}

TEST_F(DialogueUiScene, OpeningTheChatLogAfterTwoLinesShowsTwoRows) {
    // The recorders stand in for every neighbour but the scene's own chat log.
    scene = scenes::BuildInGameScene();
    QL_ChatLogLink* own = Game().links.chatLog;
    links.Install(*scene.game);
    Game().links.chatLog = own;
    ASSERT_TRUE(world.RunUntil([&] { return scene.game->startUpDone; }, 600));
    auto* log = dynamic_cast<QL_DialogueSceneLink*>(QL_DialogueLinks::current)->chatLog;
    // The day's first line is said at start-up; the continue button says the second.
    ASSERT_EQ(log->chatLogList.size(), 1u);
    ASSERT_TRUE(world.RunUntil([&] {
        if (log->chatLogList.size() >= 2) return true;
        for (auto* balloon : engine::narrative::SayDialog::ActiveSayDialogs())
            if (auto* in = balloon->GetDialogInput()) in->SetButtonClickedFlag();
        return false;
    }, 600));
    log->StartOpenChatLog();
    world.Step(5);
    EXPECT_TRUE(log->chatLogUI->chatLogUIPanel->activeSelf());
    auto rows = log->chatLogUI->chatLogContent->GetComponentsInChildren<QL_ChatLogContentBarUI>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(log->chatLogUI->infiniteScroll->count(), 2);
}

}  // namespace
