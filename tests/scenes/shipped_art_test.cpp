// Every picture a player meets has its art: the shipped scenes drawn frame by frame as a player
// passes through them show no stand-in box, and every picture the content files name is there.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/FrameBuilder.h"
#include "game/core/registry/QL_Static.h"
#include "engine/ui/UITestDriver.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"
#include "game/persistence/QL_AchievementManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct ShippedArt : ShippedGame {
    engine::render::FrameBuilder builder;
    std::set<std::string> missing;

    // Draws the frame as the window would and notes every stand-in for missing art on it.
    void Look(const std::string& where) {
        for (const auto& item : builder.Build().items)
            if (item.placeholder && item.label && item.color.a > 0.01f) missing.insert(*item.label + " (" + where + ")");
    }
    // Plays on, looking at every fifth frame, pressing the way on now and then.
    void Watch(const std::string& where, double seconds, const char* press = nullptr) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            if (press && frame % 45 == 0) engine::Input::Headless().Do(press);
            world.Step();
            if (frame % 5 == 0) Look(where);
        }
    }
    static std::string List(const std::set<std::string>& s) {
        std::string out;
        for (const auto& m : s) out += "\n  " + m;
        return out;
    }
};

TEST_F(ShippedArt, NoSceneAPlayerPassesThroughShowsAStandIn) {
    Watch("title gate", 1);
    Do("press Return", 30);
    Watch("title", 2);
    Enter(QL_Static::SCENE_OPENING_SCENE);
    Watch("opening", 30, "press Return");
    QL_Static::inGameDay = 1;  // a rainy night, with its moon and lights
    Enter(QL_Static::SCENE_DAILYCUTSCENE_SCENE);
    Watch("daily cutscene", 8);
    EnterStory();
    Watch("story", 4);
    ASSERT_TRUE(PressUntil("press Return", State::BREWING)) << QL_ControllerInputManager::StateName(Now());
    Watch("station", 3);
    Do("press Escape", 30);
    Watch("pause menu", 2);
    // The second night opens on its newspaper, before any line: its photo and the side
    // buttons over the bar each show a picture.
    QL_Static::isLoadGame = -1;
    QL_Static::inGameDay = 1;
    Enter(QL_Static::SCENE_INGAME);
    ASSERT_TRUE(WaitFor(State::READING_NEWSPAPER)) << QL_ControllerInputManager::StateName(Now());
    Watch("newspaper", 2);
    for (auto* root : engine::SceneManager::ActiveScene()->roots) {
        for (auto* img : root->GetComponentsInChildren<engine::ui::Image>()) {
            const auto* parent = img->gameObject()->transform().parent();
            if (!img->gameObject()->activeInHierarchy() || !parent || parent->gameObject()->name != "IngameButtonUI") continue;
            EXPECT_NE(img->sprite, nullptr) << img->gameObject()->name << " shows a blank square";
        }
    }
    Enter(QL_Static::SCENE_ENDLESSMODE);
    Watch("endless", 6, "press Return");
    EXPECT_TRUE(missing.empty()) << "stand-ins drawn for:" << List(missing);
}

// The achievements from the title's extras: every badge has its picture, and a player tells an
// earned one from one still waiting and from a secret one at a glance.
TEST_F(ShippedArt, TheAchievementsShowTheirBadges) {
    OpenNameEntry();
    if (HasFatalFailure()) return;
    world.RunFor(0.5);
    Do("press Return");
    ASSERT_TRUE(WaitFor(State::POP_UP_CONFIRMATION, 120)) << QL_ControllerInputManager::StateName(Now());
    ASSERT_TRUE(PressUntil("press Return", State::MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());
    // The profile has started a game once, as a player who played would have.
    auto& list = QL_AchievementManager::achievementDataList;
    const auto first = std::find_if(list.begin(), list.end(), [](const auto& a) { return a->achievementId == "ACH_NEW_GAME_FIRST_TIME"; });
    ASSERT_NE(first, list.end());
    auto earned = std::make_shared<QL_AchievementSaveData>(**first);
    earned->completed = true;
    QL_Static::profileData->AchievementSaveDataDictionary().SetItem("ACH_NEW_GAME_FIRST_TIME", earned);
    world.RunFor(1.0);
    Click(engine::ui::driver::FindShown("Entry2"));  // Extras
    ASSERT_TRUE(WaitFor(State::EXTRAS_MAIN_MENU, 300)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    Click(QL_MainMenuManager::Instance()->extrasMenuPanel->extrasButton[2]->gameObject());  // Achievements
    ASSERT_TRUE(WaitFor(State::ACHIEVEMENT, 300)) << QL_ControllerInputManager::StateName(Now());
    Watch("achievements", 2);
    auto* menu = engine::FindFirstObjectByType<QL_AchievementMenuManager>();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->achievementIconUIs.empty());
    std::set<std::string> kinds;
    for (QL_AchievementIconUI* icon : menu->achievementIconUIs) {
        ASSERT_TRUE(icon->achievementData && icon->achievementImage->sprite) << "an icon shows no picture";
        const std::string& id = icon->achievementData->achievementId;
        const std::string& shown = icon->achievementImage->sprite->name;
        const char* want = id == "ACH_NEW_GAME_FIRST_TIME"            ? "Sprites/Achievements/achieved"
                           : icon->achievementData->hiddenAchievement ? "Sprites/Achievements/hidden"
                                                                      : "Sprites/Achievements/unachieved";
        EXPECT_EQ(shown, want) << id;
        kinds.insert(shown);
    }
    EXPECT_EQ(kinds.size(), 3u) << "the grid shows earned, waiting and secret badges alike";
    EXPECT_TRUE(missing.empty()) << "stand-ins drawn for:" << List(missing);
}

TEST(ShippedArtFiles, EveryPictureTheContentNamesHasItsArt) {
    const std::filesystem::path assets = NIGHTCAFE_ASSETS_DIR;
    std::set<std::string> missing;
    int named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "data")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Parsed by its length, as the game's reader does: the parse of a bare C string skips
        // white space sixteen bytes at a time and reads past the end of the text.
        const std::string json = text.str();
        rapidjson::Document doc;
        doc.Parse(json.data(), json.size());
        ASSERT_FALSE(doc.HasParseError()) << entry.path();
        std::function<void(const rapidjson::Value&)> walk = [&](const rapidjson::Value& v) {
            if (v.IsString()) {
                std::string key = v.GetString();
                if (key.rfind("Sprites/", 0) != 0) return;
                ++named;
                if (!std::filesystem::is_regular_file(assets / "art" / (key + ".png")))
                    missing.insert(key + " (" + entry.path().filename().string() + ")");
            } else if (v.IsObject()) {
                for (const auto& m : v.GetObject()) walk(m.value);
            } else if (v.IsArray()) {
                for (const auto& e : v.GetArray()) walk(e);
            }
        };
        walk(doc);
    }
    EXPECT_GT(named, 100);  // the walk reached the content's pictures at all
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "no art for:" << list;
}

}  // namespace
}  // namespace nc::test
