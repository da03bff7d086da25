/*
 * Runs the exhibition manager against a private assets folder, through real scene changes and
 * simulated time. A test may write exposetting.ini first, then Create builds the manager and its
 * notice, and one step lets it read the settings. After that, Go enters a scene and the world runs
 * on with or without input. The checks follow the idle watchdog: a play scene gets a notice and
 * then the title, while the title gives way to the video, which leads back to the title.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Files.h"
#include "game/core/localization/QL_Languages.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "tests/game/core/scene_change_fixture.h"

namespace {

using BuildMode = QL_ExpoBuildManager::BuildMode;

// An exhibition build over the test's own assets folder, with the title, a play scene and the
// attract video (a 20 s stand-in).
struct Expo : ::testing::Test, nc::test::ChangeScene {
    std::string assets = world.DataDir() + "/assets";
    QL_ExpoBuildManager* expo = nullptr;
    engine::GameObject* notif = nullptr;
    engine::ui::Text* notifText = nullptr;

    Expo() {
        std::filesystem::create_directories(assets + "/Video");
        std::ofstream(assets + "/Video/attract.mp4") << "stand-in";
        std::ofstream(assets + "/Video/videos.json") << "{ \"attract.mp4\": 20.0 }";
        engine::Application::SetStreamingAssetsPath(assets);
        // The builder runs when the scene is entered, so every visit gets a fresh video object.
        engine::SceneManager::Register("ExpoVideoScene", [] {
            engine::GameObject::Create("Video")->AddComponent<QL_ExpoVideoManager>()->videoFileName = "attract.mp4";
        });
    }
    ~Expo() { engine::Time::SetTimeScale(1); }

    void WriteIni(const std::string& text) { std::ofstream(assets + "/exposetting.ini") << text; }

    // The fields and the notice are filled in before the step, so the manager's first frame finds
    // them. The mode defaults to Demo, so a test that later reads Expo knows the value came from
    // the settings.
    QL_ExpoBuildManager* Create(bool fromFile = true, BuildMode mode = BuildMode::Demo) {
        auto* go = engine::GameObject::Create("ExpoBuildManager");
        expo = go->AddComponent<QL_ExpoBuildManager>();
        expo->activeExpoBuildManager = true;
        expo->loadSettingFromFile = fromFile;
        expo->buildModeType = mode;
        notif = engine::ui::CreateUIObject("Notif", go);
        notifText = notif->AddComponent<engine::ui::Text>();
        expo->notifCanvas = engine::Ref<engine::GameObject>(notif);
        expo->notifText = notifText;
        world.Step();
        return expo;
    }
    // Frames until the changer starts a change (at most the given seconds).
    double SecondsUntilChange(double most) {
        int frames = 0;
        while (!changer->onLoadingTransition && frames < most * 60) {
            world.Step();
            ++frames;
        }
        return frames / 60.0;
    }
    // Returns void because the ASSERT macros leave the function with a plain return.
    void Go(const char* scene) {
        changer->ChangeScreen(scene, false, false, false, false, 0, 0, 0);
        ASSERT_TRUE(world.RunUntil([&] { return !changer->onLoadingTransition; }, 600));
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
    }
};

TEST_F(Expo, FirstRunWritesTheDefaultFileAndTakesItsValues) {
    Create();
    const auto text = engine::platform::ReadAllText(assets + "/exposetting.ini");
    ASSERT_TRUE(text);
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 10);
    EXPECT_EQ(expo->buildModeType, BuildMode::Expo);
    // These are the defaults of the written file: a minute of idling, then a notice of ten
    // seconds.
    EXPECT_EQ(expo->idleTime, 60);
    EXPECT_EQ(expo->notifTime, 10);
    EXPECT_EQ(expo->languageListFromIniFile, QL_Languages::availableLanguageList);
    EXPECT_TRUE(world.log.Contains("Expo"));
}

TEST_F(Expo, ValuesOfTheFileAreCheckedAndFallBack) {
    struct Case {
        const char* ini;
        BuildMode mode;
        float idle, notif;
        std::vector<std::string> languages;
        const char* warning;  // "" when none
    };
    // Numbers outside the range are moved to its edge: idle 0 becomes 1 and 1e9 becomes 86400,
    // notice 100000 becomes 600. Text that is no usable number, such as 30,5 or nan or nothing,
    // gives the default 60 or 10. Mode 7 and the word one both end as Expo. Of the languages,
    // blanks, repeats and unknown names are dropped, so the second row keeps English and Polish,
    // and a list with nothing known is empty.
    const Case cases[] = {
        {"[ExpoSetting]\nmode = 0\nIdleTime = 30.5\nNotifTime=5\nLanguage=English,Japanese\n", BuildMode::Demo, 30.5f, 5,
         {"English", "Japanese"}, ""},
        {"[ExpoSetting]\nMode=7\nIdleTime=0\nNotifTime=100000\nLanguage= English , ,Klingon,English,Polish\n",
         BuildMode::Expo, 1, 600, {"English", "Polish"}, "Klingon"},
        {"[BuildSetting]\nMode=one\n[ExpoSetting]\nIdleTime=30,5\nNotifTime=\n", BuildMode::Expo, 60, 10, {}, "IdleTime '30,5'"},
        {"[ExpoSetting]\nMode=0\nIdleTime=1e9\nNotifTime=nan\nLanguage=Klingon\n", BuildMode::Demo, 86400, 10, {}, "NotifTime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteIni(c.ini);
        // Cleared for each row, or a warning from an earlier one could satisfy the check below.
        world.log.Clear();
        Create();
        EXPECT_EQ(expo->buildModeType, c.mode);
        EXPECT_EQ(expo->idleTime, c.idle);
        EXPECT_EQ(expo->notifTime, c.notif);
        EXPECT_EQ(expo->languageListFromIniFile, c.languages);
        if (*c.warning) {
            EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, c.warning));
        }
        // A file's Demo mode never counts.
        EXPECT_EQ(expo->updateFunction == nullptr, c.mode == BuildMode::Demo);
        // Removed at once, so that two managers never run side by side.
        engine::DestroyImmediate(expo->gameObject());
    }
}

TEST_F(Expo, AReadOnlyFolderKeepsTheDefaultsInMemory) {
    // The parent folder does not exist either, so there is no file to read and none can be
    // created.
    engine::Application::SetStreamingAssetsPath(world.DataDir() + "/missing/folder");
    Create();
    EXPECT_EQ(expo->buildModeType, BuildMode::Expo);
    EXPECT_EQ(expo->idleTime, 60);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "could not be written"));
}

TEST_F(Expo, AnIdlePlayerGetsTheNoticeThenTheTitle) {
    WriteIni("[BuildSetting]\nMode=1\n[ExpoSetting]\nIdleTime=30\nNotifTime=5\n");
    Create();
    Go("InGameScene");
    auto& pad = engine::Input::Headless();
    pad.AttachPad(engine::DeviceStyle::Xbox360);

    // Sticks and held keys keep the player in; the pause stops game time, not the watchdog.
    world.RunFor(20);
    pad.MoveStick(true, 0.8f, 0);
    world.RunFor(20);
    EXPECT_FALSE(notif->activeSelf());
    pad.MoveStick(true, 0, 0);
    pad.HoldKey(engine::Key::W);
    world.RunFor(20);
    pad.ReleaseKey(engine::Key::W);
    EXPECT_FALSE(notif->activeSelf());
    engine::Time::SetTimeScale(0);
    // Counted from the release of W: 29.9 s is still short of the 30, and 0.2 s more goes past it.
    world.RunFor(29.9);
    EXPECT_FALSE(notif->activeSelf());
    world.RunFor(0.2);
    ASSERT_TRUE(notif->activeSelf());
    EXPECT_NE(notifText->text.find("Returning to Main Menu in\n5"), std::string::npos);

    // Input while it counts hides it and refills both timers.
    world.RunFor(2);
    pad.MoveMouse(3, 0);
    world.Step(2);
    EXPECT_FALSE(notif->activeSelf());
    // Exact, because the notice timer stands still while the notice is hidden. The idle timer is
    // already running again, hence its tolerance.
    EXPECT_EQ(expo->notifTimer, 5);
    EXPECT_NEAR(expo->idleTimer, 30, 0.05);

    world.RunFor(30.1);
    ASSERT_TRUE(notif->activeSelf());
    // The change starts with about one second of the five still to go. The limit of 6 s lies
    // beyond the whole notice, so a late change would be measured too.
    EXPECT_NEAR(SecondsUntilChange(6), 4, 0.1);
    // False on the way out of a play scene; the return from the video sets it to true.
    EXPECT_FALSE(QL_Static::fromSplashScreen);
    ASSERT_TRUE(world.RunUntil([&] { return engine::SceneManager::ActiveSceneName() == "MainMenuScene"; }, 300));
    EXPECT_FALSE(notif->activeSelf());
}

TEST_F(Expo, AnIdleTitleShowsTheVideoUntilInput) {
    WriteIni("[BuildSetting]\nMode=1\n[ExpoSetting]\nIdleTime=30\nNotifTime=5\n");
    Create();
    Go("MainMenuScene");
    // In the title the change comes right after the 30 idle seconds, with no notice time added.
    EXPECT_GT(SecondsUntilChange(31), 29.9);
    ASSERT_TRUE(world.RunUntil([&] { return !changer->onLoadingTransition; }, 300));
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "ExpoVideoScene");
    // The video scene is no place to count idle time.
    world.RunFor(5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "ExpoVideoScene");
    engine::Input::Headless().PressKey(engine::Key::Space);
    world.Step(2);
    EXPECT_TRUE(changer->onLoadingTransition);
    EXPECT_TRUE(QL_Static::fromSplashScreen);
    ASSERT_TRUE(world.RunUntil([&] { return engine::SceneManager::ActiveSceneName() == "MainMenuScene"; }, 300));

    // Left alone, the video's end returns to the title as well, once.
    ASSERT_TRUE(world.RunUntil([&] { return engine::SceneManager::ActiveSceneName() == "ExpoVideoScene"; }, 3000));
    ASSERT_TRUE(world.RunUntil([&] { return engine::SceneManager::ActiveSceneName() == "MainMenuScene"; }, 1800));
}

}  // namespace
