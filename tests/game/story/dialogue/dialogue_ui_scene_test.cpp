#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/Writer.h"
#include "game/core/records/QL_ScriptableObjectComicLayout.h"
#include "game/story/comic/QL_ComicPanelCommands.h"
#include "engine/ui/UITestDriver.h"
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

// The story scene with every neighbour its own, up to the day's first line waiting for the player.
struct ShippedStoryScene : nc::test::StoryScene {
    QL_ChatLogManager* log = nullptr;
    void BuildShipped() {
        scene = scenes::BuildInGameScene();
        ASSERT_TRUE(world.RunUntil([&] { return scene.game->startUpDone; }, 600));
        log = dynamic_cast<QL_DialogueSceneLink*>(QL_DialogueLinks::current)->chatLog;
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(world.RunUntil([&] { return Input() == InputStateT::IN_DIALOGUE && LineWaits(); }, 600));
    }
    bool LineWaits() const {
        auto* w = scene.sayDialog->GetWriter();
        return w && w->IsWaitingForInput();
    }
    // A left click of the mouse at the middle of the object, as the player makes it.
    void ClickAt(engine::GameObject* go) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        engine::Input::Headless().PlaceMouse((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        world.Step();
        engine::Input::Headless().PressMouse(engine::MouseButton::Left);
        world.Step(3);
    }
};

// A second click on the chat-log button while the log is open changes nothing: closing it
// returns to the day, whose next line the player then reads on.
TEST_F(ShippedStoryScene, TheChatLogOpensOnceAndClosesBackToTheDay) {
    BuildShipped();
    const size_t lines = log->chatLogList.size();
    ClickAt(log->chatLogButton->gameObject());
    ASSERT_EQ(Input(), InputStateT::CHAT_LOG);
    ClickAt(log->chatLogButton->gameObject());
    EXPECT_EQ(Input(), InputStateT::CHAT_LOG);
    ClickAt(log->chatLogUI->backChatLogButton->gameObject());
    ASSERT_TRUE(world.RunUntil([&] { return Input() == InputStateT::IN_DIALOGUE; }, 60));
    EXPECT_FALSE(log->chatLogUI->chatLogUIPanel->activeSelf());
    world.Step(3);
    ASSERT_TRUE(engine::Input::Headless().Do("press Return"));
    ASSERT_TRUE(world.RunUntil([&] { return log->chatLogList.size() > lines; }, 600));
}

// A click that an in-game button takes is that button's alone: the line under it waits on, and
// the player reads on afterwards.
TEST_F(ShippedStoryScene, AClickOnAnInGameButtonDoesNotReadOn) {
    BuildShipped();
    struct Case {
        const char* what;
        engine::GameObject* button;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"chat log", log->chatLogButton->gameObject(), [&] { ClickAt(log->chatLogUI->backChatLogButton->gameObject()); }},
        {"phone", scene.phone->openSmartPhoneButton->gameObject(),
         [&] {
             ASSERT_TRUE(engine::Input::Headless().Do("attach pad XboxOne"));
             world.Step(2);
             ASSERT_TRUE(engine::Input::Headless().Do("press pad B"));
         }},
    };
    const size_t lines = log->chatLogList.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClickAt(c.button);
        world.RunFor(0.5);
        EXPECT_NE(Input(), InputStateT::IN_DIALOGUE);  // the button took the click
        c.close();
        ASSERT_TRUE(world.RunUntil([&] { return Input() == InputStateT::IN_DIALOGUE; }, 120));
        world.RunFor(1);
        EXPECT_EQ(log->chatLogList.size(), lines);
        EXPECT_TRUE(LineWaits());
    }
    ASSERT_TRUE(engine::Input::Headless().Do("press Return"));
    ASSERT_TRUE(world.RunUntil([&] { return log->chatLogList.size() > lines; }, 600));
}

// Return pressed again and again while the phone slides up is the phone's: the line behind it
// waits (read on, the story could run past a blocked phone's reaction or bring an order in
// beneath the phone), and reads on once the phone is down.
TEST_F(ShippedStoryScene, PressesWhileThePhoneSlidesUpDoNotReadOn) {
    BuildShipped();
    const size_t lines = log->chatLogList.size();
    ClickAt(scene.phone->openSmartPhoneButton->gameObject());
    ASSERT_TRUE(scene.phone->isTweening);
    for (int i = 0; i < 60 && Input() != InputStateT::PHONE_HOME; ++i) {
        ASSERT_TRUE(engine::Input::Headless().Do("press Return"));
        world.Step(2);
    }
    ASSERT_EQ(Input(), InputStateT::PHONE_HOME);
    EXPECT_EQ(log->chatLogList.size(), lines);
    ASSERT_TRUE(engine::Input::Headless().Do("press Tab"));
    ASSERT_TRUE(world.RunUntil([&] { return Input() == InputStateT::IN_DIALOGUE; }, 120));
    world.RunFor(0.5);
    EXPECT_EQ(log->chatLogList.size(), lines);
    EXPECT_TRUE(LineWaits());
    ASSERT_TRUE(engine::Input::Headless().Do("press Return"));
    ASSERT_TRUE(world.RunUntil([&] { return log->chatLogList.size() > lines; }, 600));
}

// A page closed twice: the second close finds the page already hidden and goes on at once.
TEST_F(ShippedStoryScene, ClosingAClosedComicPageGoesOn) {
    BuildShipped();
    auto page = [](bool open) {
        auto made = engine::narrative::CommandFactory::Create("QL_ComicPanelCommand");
        auto* c = dynamic_cast<QL_ComicPanelCommand*>(made.get());
        auto record = std::make_shared<QL_ScriptableObjectComicLayout>();
        record->comicPanelID = "twoPanels";
        record->postionLayout = {"MiddleLeft", "MiddleRight"};
        c->scriptableObjectComicLayout = record;
        c->setactiveComicPanel = open;
        return made;
    };
    engine::narrative::Flowchart* chart = Save().runningFlowchart;
    ASSERT_NE(chart, nullptr);
    auto* block = chart->AddBlock("TwoCloses");
    block->AddCommand(page(true));
    block->AddCommand(page(false));
    block->AddCommand(page(false));
    bool done = false;
    ASSERT_TRUE(chart->ExecuteBlock("TwoCloses", 0, [&] { done = true; }));
    const bool finished = world.RunUntil([&] { return done; }, 600);
    ASSERT_TRUE(finished) << "at command " << block->ActiveCommandIndex();
    EXPECT_FALSE(QL_ComicPanelManager::Instance()->comicPanelActive);
}

}  // namespace
