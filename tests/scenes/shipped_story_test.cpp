// The shipped story scene as a player meets it: the auto-dialogue button and the pad's LB turn
// auto dialogue on and off, and the story's end screens (the black start-up cover, the bad
// ending's thank-you screen, the after-credits notice) are drawn and lead back to the title.
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/Sprite.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/SayDialog.h"
#include "engine/platform/FileWriter.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "game/story/dialogue/QL_AutoDialogueButton.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/dialogue/QL_SayDialog.h"
#include "game/story/stage/PortraitSpineController.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedStory : ShippedGame {
    static QL_GameManager& Game() { return *QL_GameManager::Instance(); }
    static bool AutoOn() { return QL_Static::userSettingsData && QL_Static::userSettingsData->autoDialogue; }
    static std::shared_ptr<engine::Sprite> Picture(const QL_AutoDialogueButton& b) {
        auto* img = dynamic_cast<engine::ui::Image*>(b.button->targetGraphic);
        return img ? img->sprite : nullptr;
    }
    std::string Line() const {
        auto* gm = QL_GameManager::Instance();
        return gm && gm->dialogueManager ? gm->dialogueManager->currentDialogueID : std::string();
    }
};

TEST_F(ShippedStory, LbAndAClickTurnAutoDialogueOnAndOffAndLinesThenGoOnAlone) {
    EnterStory();
    world.RunFor(1.0);
    auto* button = engine::FindFirstObjectByType<QL_AutoDialogueButton>();
    ASSERT_TRUE(button && button->button);
    ASSERT_FALSE(AutoOn());
    EXPECT_EQ(Picture(*button), button->autoDialogueOff);

    // The pad's LB and a click on the button each turn it over; the picture follows.
    Do("attach pad XboxOne");
    Do("press pad LB");
    EXPECT_TRUE(AutoOn());
    EXPECT_TRUE(Game().dialogueManager->autoDialog);
    EXPECT_EQ(Picture(*button), button->autoDialogueOn);
    Click(button->gameObject());
    EXPECT_FALSE(AutoOn());
    EXPECT_FALSE(Game().dialogueManager->autoDialog);
    EXPECT_EQ(Picture(*button), button->autoDialogueOff);
    // Back on the pad after the mouse: the first touch of the stick hands the controls back.
    Do("move left stick 0 0.2");
    Do("move left stick 0 0");
    Do("press pad LB");
    ASSERT_TRUE(AutoOn());

    // The line on screen was said before the change and waits; the ones after it go on alone.
    // (The stick has moved the pad's focus onto the chat-log button, whose A would open the log:
    // the line is read on with a click beside the buttons.)
    Do("place mouse 700 540");
    Do("press mouse left");
    world.RunFor(1.0);
    const std::string first = Line();
    EXPECT_TRUE(WaitFor(State::BREWING, 60 * 60))
        << "stuck at " << Line() << " in " << QL_ControllerInputManager::StateName(Now());
    EXPECT_NE(Line(), first);
}

// Auto dialogue turned over by the play screen's button or the pad's LB is on the disk at once,
// as a restart reads it: no options panel is opened, so none closes to write it.
TEST_F(ShippedStory, AutoDialogueSetByItsButtonOrLbIsWrittenAtOnce) {
    EnterStory();
    world.RunFor(1.0);
    auto* button = engine::FindFirstObjectByType<QL_AutoDialogueButton>();
    ASSERT_TRUE(button && button->button);
    const std::string file = QL_SaveLoadManager::FOLDER_PATH() + QL_SaveLoadManager::SETTING_DATA_FILENAME;
    auto onDisk = [&] {
        engine::platform::FileWriter::Shared().WaitWritten();
        auto read = QL_SaveLoadManager::LoadSettingData(false);
        return read ? std::optional<bool>(read->autoDialogue) : std::nullopt;
    };
    std::filesystem::remove(file);
    Click(button->gameObject());
    ASSERT_TRUE(AutoOn());
    EXPECT_EQ(onDisk(), std::optional<bool>(true)) << file;
    Do("attach pad XboxOne");
    Do("press pad LB");
    ASSERT_FALSE(AutoOn());
    EXPECT_EQ(onDisk(), std::optional<bool>(false)) << file;
}

// The bad ending's last line leads to the thank-you screen, whose button (selected) returns to
// the title by the pad's A, by Return and by a click.
TEST_F(ShippedStory, TheBadEndingReturnsToTheTitleByPadKeyboardAndMouse) {
    struct Case {
        const char* how;
        const char* read;   // what reads the lines
        const char* press;  // what presses the thank-you button; none: a click
    };
    const Case cases[] = {{"pad", "press pad A", "press pad A"},
                          {"keyboard", "press Return", "press Return"},
                          {"mouse", "press Return", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EnterTheBadEnding();
        ASSERT_TRUE(Shown(Game().blackScreenImage->gameObject()));  // the cover hides the start-up
        ASSERT_TRUE(world.RunUntil([] { return QL_GameManager::Instance()->startUpDone; }, 600));
        EXPECT_FALSE(Shown(Game().blackScreenImage->gameObject()));
        if (c.how == std::string("pad")) Do("attach pad XboxOne");
        for (int i = 0; i < 200 && !Shown(Game().thankYouScreen); ++i) {
            Do(c.read);
            world.RunFor(0.5);
        }
        ASSERT_TRUE(Shown(Game().thankYouScreen));
        EXPECT_EQ(Scene(), QL_Static::SCENE_INGAME);
        EXPECT_FALSE(Shown(Game().dekstopThanksPanel));  // not an exhibition build
        if (c.press) Do(c.press);
        else Click(Game().thankYouButton->gameObject());
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
        world.RunFor(1.5);
    }
}

// The bad ending's last line is read: in the moment before the thank-you screen shows, the
// phone, the pause menu and the chat log no longer open (the phone's press left the input held
// for good, so the thank-you button took no press). Once it shows, a click beside its button or
// a change of device takes the selection from it and gives it back: A and Return still press it.
TEST_F(ShippedStory, TheBadEndingsLastMomentOpensNothingAndTheThankYouStillLeadsToTheTitle) {
    struct Case {
        const char* how;
        const char* read;
        std::vector<const char*> opens;   // "click chat log": a click on the chat-log button
        std::vector<const char*> beside;  // what takes the selection from the thank-you button
        const char* press;
    };
    const Case cases[] = {
        {"pad", "press pad A", {"press pad X", "press pad Start", "press pad Y"},
         {"place mouse 5 5", "press mouse left"}, "press pad A"},
        {"keyboard and mouse", "press Return", {"press Tab", "press Escape", "click chat log"},
         {"attach pad XboxOne", "press pad B"}, "press Return"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EnterTheBadEnding();
        ASSERT_TRUE(world.RunUntil([] { return QL_GameManager::Instance()->startUpDone; }, 600));
        if (c.how == std::string("pad")) Do("attach pad XboxOne");
        for (int i = 0; i < 6000 && Game().GetGameState() != GameState::QUITGAME; ++i) {
            if (i % 30 == 0) {
                ASSERT_TRUE(engine::Input::Headless().Do(c.read));
            }
            world.Step();
        }
        ASSERT_EQ(Game().GetGameState(), GameState::QUITGAME);
        ASSERT_FALSE(Shown(Game().thankYouScreen));
        auto* phone = QL_SmartPhoneManager::ScenePhone();
        auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>();
        auto* pause = QL_OptionsUIManager::Instance();
        ASSERT_TRUE(phone && log && log->chatLogButton && pause);
        for (const char* open : c.opens) {
            if (open == std::string("click chat log")) Click(log->chatLogButton->gameObject());
            else Do(open);
        }
        world.Step(10);
        EXPECT_FALSE(phone->IsActive());
        EXPECT_FALSE(log->IsOpen());
        EXPECT_FALSE(Shown(pause->gamePausedCanvasPanel));
        ASSERT_TRUE(world.RunUntil([&] { return Shown(Game().thankYouScreen); }, 120));
        for (const char* step : c.beside) Do(step);
        // The first press on the other device may only take the controls over.
        for (int i = 0; i < 2 && Scene() == QL_Static::SCENE_INGAME; ++i) {
            Do(c.press);
            world.RunFor(0.5);
        }
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
        world.RunFor(1.5);
        if (c.how == std::string("keyboard and mouse")) Do("detach pad");
    }
}

TEST_F(ShippedStory, TheAfterCreditsNoticeShowsAndLeadsToTheTitle) {
    QL_Static::showEnding = 1;
    Enter(QL_Static::SCENE_INGAME);
    auto notice = [] { return QL_GameManager::Instance()->endGameNotificationPanel; };
    for (int i = 0; i < 200 && !Shown(notice()->gameObject()); ++i) {
        Do("press Return");
        world.RunFor(0.5);
    }
    ASSERT_TRUE(Shown(notice()->gameObject()));
    world.RunFor(1.5);
    EXPECT_FLOAT_EQ(notice()->alpha, 1.0f);
    EXPECT_TRUE(Shown(notice()->gameObject()->GetComponentInChildren<engine::ui::Text>()->gameObject()));
    EXPECT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
    EXPECT_TRUE(QL_Static::profileData->gameCleared);
}

// Continue, and the pause menu or the chat log opened in the first moments of the restored
// line, while the load still hands the dialogue back: the screen keeps its input and stays up,
// and its way out returns to the dialogue.
TEST_F(ShippedStory, AScreenOpenedAsTheQuickSaveResumesKeepsItsInput) {
    const struct {
        const char* open;
        State screen;
        const char* close;
    } screens[] = {{"press pad Start", State::MENU_IN_GAME, "press pad B"}, {"press pad Y", State::CHAT_LOG, "press pad B"}};
    auto shown = [](State screen) {
        if (screen == State::MENU_IN_GAME) return QL_OptionsUIManager::Instance()->gamePausedCanvasPanel->activeInHierarchy();
        auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>();
        return log && log->chatLogUI && log->chatLogUI->chatLogUIPanel->activeInHierarchy();
    };
    for (const auto& c : screens)
        for (int after : {0, 2, 4}) {
            SCOPED_TRACE(std::string(c.open) + ", " + std::to_string(after) + " frames into the line");
            auto record = std::make_shared<QL_SaveStateData>();
            record->runningFlowchartLocID = std::string("Day1");
            record->runningBlockName = std::string("Chapter1");
            record->runningCommandIdx = 0;
            record->currentDay = 0;
            QL_Static::profileData->quickSaveData = record;
            QL_Static::isLoadGame = QL_Static::QUICKSAVE_IDX;
            Enter(QL_Static::SCENE_INGAME);
            Do("attach pad XboxOne", 0);
            ASSERT_TRUE(WaitFor(State::IN_DIALOGUE));
            world.Step(after);
            Do(c.open, 1);
            world.RunFor(1);
            EXPECT_EQ(Now(), c.screen) << QL_ControllerInputManager::StateName(Now());
            EXPECT_TRUE(shown(c.screen));
            Do(c.close, 1);
            ASSERT_TRUE(WaitFor(State::IN_DIALOGUE, 120)) << QL_ControllerInputManager::StateName(Now());
            world.RunFor(1);
            EXPECT_EQ(Now(), State::IN_DIALOGUE);
            EXPECT_FALSE(shown(c.screen));
            Enter(QL_Static::SCENE_MAIN_MENU);
        }
}

// The glass's Serve and Trash come into view with the glass and leave the window with it,
// whatever the window's size: trashed by the pad, the station comes back with nothing of the
// glass view over its slots (in a window under 1080 pixels tall both stayed there, half in view).
TEST_F(ShippedStory, TheGlassOptionsLeaveTheWindowWithTheGlassAtAnySize) {
    auto inWindow = [](engine::GameObject* go) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        return Shown(go) && c[2].x > 0 && c[0].x < w && c[2].y > 0 && c[0].y < h;
    };
    Do("attach pad XboxOne");
    for (const char* size : {"640 360", "800 600", "1280 720", "1920 1080"}) {
        SCOPED_TRACE(std::string("window ") + size);
        EnterStory();
        Do(std::string("resize ") + size);
        ASSERT_TRUE(PressUntil("press pad A", State::BREWING)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(2.0);
        QL_DrinkManager& station = *Game().drinkManager;
        for (int i = 0; i < 3; ++i) {
            Do("press pad A");  // the focus starts on the first base and stays on it
            world.RunFor(0.6);
        }
        ASSERT_EQ(station.glass_value, 3);
        Do("press pad A");  // the brew button, which has the focus once the glass is full
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        EXPECT_TRUE(inWindow(station.serveGlassButton->gameObject()));
        EXPECT_TRUE(inWindow(station.trashItButton->gameObject()));

        Do("press pad Down");
        Do("press pad A");
        ASSERT_TRUE(WaitFor(State::BREWING, 600)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        EXPECT_EQ(station.glass_value, 0);
        EXPECT_FALSE(inWindow(station.serveGlassButton->gameObject()));
        EXPECT_FALSE(inWindow(station.trashItButton->gameObject()));
        Enter(QL_Static::SCENE_MAIN_MENU);
    }
}

}  // namespace
}  // namespace nc::test

namespace nc::test {
namespace {

// A quick save taken while Odalys's phone reaction was pending: continued, she is back on stage
// as the character whose reaction is pending, and the phone is blocked for her reaction again. The save keeps her
// speaker id ("odalys") with the characters and her shown name ("Odalys") with the reaction.
// Continues day 1 from a quick save taken while Odalys, on stage, waited to react to the phone.
void ContinueWithOdalysPhoneReaction(ShippedGame& game) {
    auto record = std::make_shared<QL_SaveStateData>();
    record->runningFlowchartLocID = std::string("Day1");
    record->runningBlockName = std::string("Chapter1");
    record->runningCommandIdx = 3;
    record->currentDay = 0;
    QL_CharacterSaveData odalys;
    odalys.charaName = std::string("odalys");
    odalys.charaPosition = std::string("MiddleLeft");
    record->characterSaveDataList = std::vector<QL_CharacterSaveData>{odalys};
    record->charaPhone = std::make_shared<QL_CharacterSmartPhoneReaction>();
    record->charaPhone->characterName = std::string("Odalys");
    record->charaPhone->blockName = std::string("PhoneOdalys");
    record->charaPhone->lastActiveAnimation = std::string("odalys-look_front_phone");
    QL_Static::profileData->quickSaveData = record;
    QL_Static::isLoadGame = QL_Static::QUICKSAVE_IDX;
    game.Enter(QL_Static::SCENE_INGAME);
    ASSERT_TRUE(game.world.RunUntil([] { return QL_GameManager::Instance()->startUpDone; }, 600));
}

TEST_F(ShippedStory, AContinuedPhoneReactionBlocksThePhoneForItsCharacterOnStage) {
    ContinueWithOdalysPhoneReaction(*this);
    if (HasFatalFailure()) return;
    auto* phone = engine::FindFirstObjectByType<QL_SmartPhoneManager>();
    ASSERT_NE(phone, nullptr);
    EXPECT_FALSE(phone->canOpenSmartPhone);
    EXPECT_EQ(phone->blockToExecute, "PhoneOdalys");
    CharacterSpine* spine = QL_Static::characterSpineSP.get();
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->DialogueNameId(), "odalys");
    EXPECT_TRUE(spine->SpineState().onScreen);
}

// The blocked phone peeks and goes down by itself; the chat log opened over the peek (by pad Y or
// its button) keeps the input, the peek waiting beneath, and closed (pad B, Escape or its back
// button) the peek goes down and the dialogue reads on. (The peek's going used to hand the input
// to the dialogue from under the open chat log, and an order then brewed beneath it unreachable.)
TEST_F(ShippedStory, TheChatLogOpenedOverTheBlockedPhonesPeekKeepsTheInputUntilClosed) {
    struct Case {
        const char* name;
        bool padOpens;    // pad Y, else a click on the chat-log button
        const char* close;  // a command, or nullptr: a click on the back button
    };
    for (const Case& c : {Case{"pad Y, pad B", true, "press pad B"}, Case{"click, Escape", false, "press Escape"},
                          Case{"click, back button", false, nullptr}}) {
        SCOPED_TRACE(c.name);
        ContinueWithOdalysPhoneReaction(*this);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitFor(State::IN_DIALOGUE)) << QL_ControllerInputManager::StateName(Now());
        auto* phone = engine::FindFirstObjectByType<QL_SmartPhoneManager>();
        auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>();
        ASSERT_TRUE(phone && log && log->chatLogUI && log->chatLogButton);
        ASSERT_FALSE(phone->canOpenSmartPhone);

        if (c.padOpens) Do("attach pad XboxOne");
        // Raised as soon as the continued day lets the phone up; the peek is up only briefly.
        bool peeking = false;
        for (int i = 0; i < 20 && !peeking; ++i) {
            Do(c.padOpens ? "press pad X" : "press Tab");
            peeking = WaitFor(State::PHONE_HOME, 30);
        }
        ASSERT_TRUE(peeking) << QL_ControllerInputManager::StateName(Now());
        if (c.padOpens) Do("press pad Y");
        else Click(log->chatLogButton->gameObject());
        ASSERT_EQ(Now(), State::CHAT_LOG);

        // The peek waits under the open log; the log keeps the screen and the input.
        world.RunFor(2.0);
        EXPECT_EQ(Now(), State::CHAT_LOG);
        EXPECT_TRUE(Shown(log->chatLogUI->chatLogUIPanel));

        if (c.close) Do(c.close);
        else Click(log->chatLogUI->backChatLogButton->gameObject());
        world.RunFor(1.0);
        EXPECT_FALSE(Shown(log->chatLogUI->chatLogUIPanel));
        EXPECT_FALSE(phone->IsActive());
        EXPECT_EQ(Now(), State::IN_DIALOGUE) << QL_ControllerInputManager::StateName(Now());

        // The dialogue reads on to the day's first order, which brews.
        EXPECT_TRUE(PressUntil("press Return", State::BREWING)) << QL_ControllerInputManager::StateName(Now());
        Enter(QL_Static::SCENE_MAIN_MENU);
    }
}

}  // namespace
}  // namespace nc::test

namespace nc::test {
namespace {

// A customer's line goes into the balloon at the stage point where she stands, placed on screen
// under her and coloured as the one speaking; the narrator's next line goes back to the story's
// box, which then takes the speaking colour.
TEST_F(ShippedStory, ACustomersLineSpeaksFromTheBalloonAtHerStagePoint) {
    EnterStory();
    auto* stage = engine::FindFirstObjectByType<PortraitSpineController>();
    ASSERT_NE(stage, nullptr);
    auto endsWith = [](const std::string& s, const char* tail) {
        return s.size() >= std::strlen(tail) && s.compare(s.size() - std::strlen(tail), std::string::npos, tail) == 0;
    };
    for (int i = 0; i < 60 && !endsWith(Line(), ".odalys"); ++i) {
        Do("press Return");
        world.RunFor(0.5);
    }
    ASSERT_TRUE(endsWith(Line(), ".odalys")) << Line();
    world.RunFor(1.0);  // placed while it types
    const std::string point = stage->GetPositionCharacterByCharacterName("odalys");
    ASSERT_FALSE(point.empty());
    engine::narrative::SayDialog* balloon = engine::narrative::SayDialog::ActiveSayDialog();
    ASSERT_NE(balloon, nullptr);
    auto* placer = balloon->gameObject()->GetComponentInParent<QL_SayDialog>();
    ASSERT_TRUE(placer && placer->panelRectTranform);
    EXPECT_EQ(placer->gameObject()->Parent(), stage->GetPosition(point));
    EXPECT_TRUE(balloon->gameObject()->activeInHierarchy());
    const QL_DialogueManager& dm = *Game().dialogueManager;
    auto colour = [](engine::GameObject* go) { return go->GetComponent<engine::ui::Image>()->color; };
    EXPECT_EQ(colour(placer->panelRectTranform->gameObject()), dm.activeDialogueBoxColor);
    // On screen: the panel's corners inside the camera's view.
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (const auto& corner : placer->panelRectTranform->GetWorldCorners()) {
        const auto v = camera->WorldToViewportPoint(corner);
        EXPECT_GE(v.x, 0.0f);
        EXPECT_LE(v.x, 1.0f);
    }

    // The story's box is the middle point's balloon: the narrator speaks from it.
    engine::narrative::SayDialog* box = QL_SayDialog::GetSayDialog("Middle");
    ASSERT_NE(box, balloon);
    EXPECT_EQ(colour(box->gameObject()), dm.nonActiveDialogueBoxColor);
    // A line without a speaker has an id ending with the dot.
    for (int i = 0; i < 20 && !endsWith(Line(), "."); ++i) {
        Do("press Return");
        world.RunFor(0.5);
    }
    ASSERT_TRUE(endsWith(Line(), ".")) << Line();
    ASSERT_EQ(engine::narrative::SayDialog::ActiveSayDialog(), box) << Line();
    EXPECT_EQ(colour(box->gameObject()), dm.activeDialogueBoxColor);
    EXPECT_EQ(colour(placer->panelRectTranform->gameObject()), dm.nonActiveDialogueBoxColor);
}

}  // namespace
}  // namespace nc::test

namespace nc::test {
namespace {

// The barista's own line (their shown name is the profile's) speaks from the story's box in the
// player's colours.
TEST_F(ShippedStory, TheBaristasLineTakesThePlayersColours) {
    EnterStory();
    world.RunFor(1.0);
    engine::narrative::Flowchart* chart = nullptr;
    auto* go = engine::GameObject::Create("BaristaLines");
    chart = go->AddComponent<engine::narrative::Flowchart>();
    std::vector<engine::narrative::ContentProblem> problems;
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(
        R"({"name": "BaristaLines", "localizationId": "BaristaLines", "blocks": [{"name": "Start", "commands": [
             {"id": 1, "type": "Say", "character": "Barista", "text": "Welcome in."}]}]})",
        "BaristaLines.json", *chart, problems));
    for (auto* fc : engine::FindFirstObjectByType<QL_SaveLoadInGameManager>()->flowcharts) fc->StopAllBlocks();
    ASSERT_TRUE(chart->ExecuteBlock("Start"));
    world.RunFor(0.5);
    EXPECT_EQ(Line(), "SAY.BaristaLines.1.barista");
    engine::narrative::SayDialog* box = QL_SayDialog::GetSayDialog("Middle");
    EXPECT_EQ(engine::narrative::SayDialog::ActiveSayDialog(), box);
    EXPECT_EQ(box->gameObject()->GetComponent<engine::ui::Image>()->color,
              Game().dialogueManager->playerActiveDialogueBoxColor);
}

}  // namespace
}  // namespace nc::test
