/*
 * Runs the game's start-up from a requested scene to the main menu or back to the scene opened
 * first, and checks what it leaves behind in the static registry, the settings file and the log.
 * The fixture registers the real scenes, then puts its own builders in place of two of them so
 * that a test can supply content and switches. A test fills these in first, requests a scene and
 * steps frames until a named scene or object appears. Registry, achievements and store manager are
 * static, so they are reset before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/localization/Localization.h"
#include "engine/ui/UITestDriver.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/boot/QL_Initialize.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/devpanel/QL_DebugMode.h"
#include "game/frontend/options/QL_InitLanguageSettingMenu.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SettingData.h"
#include "scenes/Scenes.h"
#include "tests/support/World.h"

namespace {

struct BootFixture : ::testing::Test {
    nc::test::World world;
    QL_ContentLibrary content;
    // Applied to the start-up component when InitScene is built, so a test has to set it before
    // the frame that loads the scene.
    std::function<void(QL_Initialize&)> configure;
    std::vector<std::string> scenesSeen;
    int inGameBuilds = 0;

    void SetUp() override {
        ResetStatics();
        content = QL_BuildContentLibrary();
        scenes::RegisterAll();
        // Registered after RegisterAll so that this builder replaces the game's own. It reads
        // content and configure through this at build time, which lets a test change both after
        // SetUp.
        engine::SceneManager::Register("InitScene", [this] { scenes::BuildInitScene(content, configure); });
        engine::SceneManager::Register("InGameScene", [this] {
            ++inGameBuilds;
            // Stands in for the in-game controller: its check on waking is what sends a game that
            // has not been initialized through start-up first.
            struct Controller : engine::Behaviour {
                void Awake() override { QL_Static::CheckInitialized(); }
            };
            engine::GameObject::Create("InGame")->AddComponent<Controller>();
        });
    }
    void TearDown() override {
        world.Step();
        engine::Engine::Reset();
        ResetStatics();
    }
    static void ResetStatics() {
        QL_Static::ResetForTests();
        QL_AchievementManager::ResetForTests();
        GogGalaxyManager::ResetForTests();
    }
    // Term tables of the given headers in place of the game's (one term each).
    static void Tables(std::initializer_list<const char*> headers) {
        int n = 0;
        for (const char* header : headers) {
            const std::string h = header;
            std::string row = "term" + std::to_string(n);
            // One cell is added per comma in the header, so the row has as many columns as the
            // header: "Key,English,Japanese" gives "term0,text,text".
            for (size_t c = h.find(','); c != std::string::npos; c = h.find(',', c + 1)) row += ",text";
            engine::Localization::LoadCsvText(h + "\n" + row + "\n", "table" + std::to_string(n++) + ".csv");
        }
    }
    std::string SettingsPath() const { return world.DataDir() + "/Data/SettingsData"; }
    // This only requests the load. The scene is built in a following step, so nothing of it can be
    // checked right after this call.
    void StartIn(const std::string& first = "InitScene") {
        engine::SceneManager::LoadScene(first);
    }
    // Steps until the named scene is active, recording the scenes passed on the way.
    bool RunTo(const std::string& scene, int maxFrames = 3000) {
        return world.RunUntil(
            [&] {
                auto now = engine::SceneManager::ActiveSceneName();
                // Only changes are recorded, so a scene that lasts many frames gives one entry.
                // The target is recorded too, because this runs before the comparison that ends
                // the wait.
                if (scenesSeen.empty() || scenesSeen.back() != now) scenesSeen.push_back(now);
                return now == scene;
            },
            maxFrames);
    }
};

}  // namespace

using Boot = BootFixture;

TEST_F(Boot, FirstRunWithOneLanguageWritesSettingsAndPlaysIntro) {
    StartIn();
    ASSERT_TRUE(RunTo("MainMenuScene"));
    // The empty first name is the state before the requested scene has loaded.
    EXPECT_EQ(scenesSeen, (std::vector<std::string>{"", "InitScene", "SplashScene", "MainMenuScene"}));
    EXPECT_TRUE(std::filesystem::exists(SettingsPath()));
    EXPECT_TRUE(QL_Static::haveBeenInitialized);
    EXPECT_FALSE(QL_Static::isFirstPlay);
    EXPECT_TRUE(QL_Static::fromSplashScreen);
    EXPECT_EQ(QL_Static::languageList, (std::vector<std::string>{"English"}));
    // The intro video this build does not ship is a warning; its error path went on with the boot.
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "QuillonProductionsIntro.mp4"));
    EXPECT_FALSE(world.log.Contains(engine::LogLevel::Error, "QuillonProductionsIntro.mp4"));
    // The registry is filled and the temporary profile is active.
    EXPECT_EQ(QL_Static::MAX_DAY, static_cast<int>(content.dailyData.size()));
    EXPECT_EQ(QL_Static::allPredefinedDrinkList.size(), content.predefinedDrinks.size());
    ASSERT_TRUE(QL_Static::profileData);
    EXPECT_EQ(QL_Static::profileData->profileName.value_or(""), "Barista");
    // The tests carry the developer panel: start-up bound it and it outlived the scene loads.
    auto* debug = QL_DebugMode::Instance();
    ASSERT_TRUE(debug);
    EXPECT_TRUE(debug->initialized);
    EXPECT_FALSE(debug->debugOpen);
}

TEST_F(Boot, LaterRunKeepsSettingsAndAsksNothing) {
    StartIn();
    ASSERT_TRUE(RunTo("MainMenuScene"));
    // The write time serves as a fingerprint: if the second run saved the settings again, the
    // stamp would normally differ.
    auto stamp = std::filesystem::last_write_time(SettingsPath());
    // A second run of the program: fresh statics and world, same data folder.
    engine::Engine::Reset();
    ResetStatics();
    // The path is set again after the engine reset so that the second run finds the file the first
    // one wrote.
    engine::Application::SetPersistentDataPath(world.DataDir());
    scenesSeen.clear();
    // A further language is switched on, yet no flag is clicked below, so reaching the main menu
    // shows that the picker did not hold up the boot.
    configure = [](QL_Initialize& init) { init.japanese = true; };
    StartIn();
    ASSERT_TRUE(RunTo("MainMenuScene"));
    EXPECT_EQ(std::filesystem::last_write_time(SettingsPath()), stamp);
    EXPECT_FALSE(QL_Static::isFirstPlay);
}

TEST_F(Boot, SeveralLanguagesAskOnFirstRunInSwitchOrder) {
    configure = [](QL_Initialize& init) {
        init.polish = true;
        init.japanese = true;
    };
    // The switches are set Polish first and the tables order their columns differently, yet the
    // list comes out as English, Japanese, Polish. Neither of the two decides the order.
    Tables({"Key,English,Japanese,Polish", "Key,Polish,Japanese,English"});
    StartIn();
    ASSERT_TRUE(world.RunUntil([] { return engine::FindGameObject("FlagPolish") != nullptr; }, 2000));
    EXPECT_EQ(QL_Static::languageList, (std::vector<std::string>{"English", "Japanese", "Polish"}));
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
    world.Step(30);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "InitScene");  // waits for the player

    auto* japanese = engine::FindGameObject("FlagJapanese");
    // Pointing at a flag already changes the language in memory. The click is what lets the boot
    // go on, and the settings file is there afterwards.
    engine::ui::driver::Hover(japanese);
    EXPECT_EQ(QL_Static::userSettingsData->currentLanguage.value_or(""), "Japanese");
    engine::ui::driver::Click(japanese);
    ASSERT_TRUE(RunTo("MainMenuScene"));
    ASSERT_TRUE(std::filesystem::exists(SettingsPath()));
    auto stored = QL_SaveLoadManager::LoadSettingData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->currentLanguage.value_or(""), "Japanese");
}

TEST_F(Boot, DefaultLanguageComesFirstAndEnglishOnce) {
    configure = [](QL_Initialize& init) {
        // Japanese is both the default and switched on but must appear once, at the front. English
        // follows although this test sets no switch for it.
        init.defaultLanguage = "Japanese";
        init.japanese = true;
    };
    Tables({"Key,English,Japanese"});
    StartIn();
    world.Step();
    EXPECT_EQ(QL_Static::languageList, (std::vector<std::string>{"Japanese", "English"}));
}

// A language is offered only when every table has its column: the first-run picker and the
// options both read the list the boot builds.
TEST_F(Boot, ALanguageMissingFromOneTableIsNotOffered) {
    configure = [](QL_Initialize& init) {
        init.polish = true;
        init.japanese = true;
    };
    // Japanese is missing from the second table and is dropped. Desc is a column of that table but
    // not a language, so it must not turn up in the list.
    Tables({"Key,English,Japanese,Polish", "Key,English,Polish,Desc"});
    StartIn();
    // Waiting for the Polish flag makes sure the picker exists, otherwise the missing Japanese
    // flag would prove nothing.
    ASSERT_TRUE(world.RunUntil([] { return engine::FindGameObject("FlagPolish") != nullptr; }, 2000));
    EXPECT_EQ(QL_Static::languageList, (std::vector<std::string>{"English", "Polish"}));
    EXPECT_EQ(engine::FindGameObject("FlagJapanese"), nullptr);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "\"Japanese\" is not offered"));
}

// The default language lacking a column still leaves the pickers one language.
TEST_F(Boot, WithNoLanguageInEveryTableTheDefaultStays) {
    Tables({"Key,Japanese", "Key,English"});
    StartIn();
    world.Step();
    EXPECT_EQ(QL_Static::languageList, (std::vector<std::string>{"English"}));
}

TEST_F(Boot, SceneOpenedFirstBouncesThroughStartUpAndReturns) {
    StartIn("InGameScene");
    // The wait for InitScene has to come first, because InGameScene is active both before and
    // after the detour. Its two builds are counted below.
    ASSERT_TRUE(RunTo("InitScene"));
    ASSERT_TRUE(RunTo("InGameScene"));
    EXPECT_EQ(std::find(scenesSeen.begin(), scenesSeen.end(), "SplashScene"), scenesSeen.end());
    // The flag is set although SplashScene was never passed, so it does not prove that the splash
    // was shown.
    EXPECT_TRUE(QL_Static::fromSplashScreen);
    EXPECT_EQ(inGameBuilds, 2);
}

TEST_F(Boot, LibraryCopyTakesTheLongestListAndKeepsFirstGalleryKey) {
    // Thirty recipes, a few of everything else, and a repeated gallery key.
    QL_ContentLibrary small;
    for (int i = 0; i < 30; ++i) {
        auto r = std::make_shared<QL_ScriptablePredefinedDrink>();
        r->drinkID = "drink" + std::to_string(i);
        small.predefinedDrinks.push_back(r);
    }
    for (int i = 0; i < 2; ++i) {
        auto g = std::make_shared<QL_ScriptableGalleryData>();
        g->galleryItemKey = "same";
        g->description = "picture" + std::to_string(i);
        g->immediatelyUnlocked = true;
        small.galleryItems.push_back(g);
    }
    content = small;
    // Twelve months are still fewer than the thirty recipes, so the recipes decide how long the
    // copy takes.
    configure = [](QL_Initialize& init) { init.monthList.resize(12); };
    StartIn();
    world.Step();  // the scene loads and the copy starts
    int frames = 0;
    // The step above copied the first entry, so 1 + 29 = 30 recipes are there after 29 more
    // frames. The limit of 100 turns a stalled copy into a failed check instead of an endless
    // loop.
    while (QL_Static::allPredefinedDrinkList.size() < 30 && frames < 100) {
        world.Step();
        ++frames;
    }
    EXPECT_EQ(QL_Static::allPredefinedDrinkList.size(), 30u);
    EXPECT_EQ(frames, 29);  // one entry of every list per frame
    ASSERT_TRUE(QL_Static::allGalleryList.contains("same"));
    EXPECT_EQ(QL_Static::allGalleryList.find("same")->second->description, "picture0");
    // Both entries count as unlocked although they share a key: the map keeps one of them, this
    // list takes every library entry.
    EXPECT_EQ(QL_Static::galleyDataFirstTimeUnlock.size(), 2u);
}
