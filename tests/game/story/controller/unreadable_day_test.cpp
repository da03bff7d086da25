// A day file that cannot be read: the other days keep their places, and reaching the bad day
// tells the player and goes back to the title instead of leaving a still screen.
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/core/input/QL_KeyboardHotkeyManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "tests/game/story/story_fixture.h"

namespace nc::test {
namespace {

namespace fs = std::filesystem;
using S = QL_ControllerInputManager::State;

// The shipped assets, seen through a folder whose flowcharts can be swapped one by one.
struct UnreadableDay : StoryScene {
    // Read before the constructor body switches the path, so the destructor can put the same
    // folder back for whatever test runs next.
    std::string previousAssets = engine::Application::streamingAssetsPath();
    fs::path assets = fs::path(world.DataDir()) / "assets";

    UnreadableDay() {
        const fs::path shipped = previousAssets;
        fs::create_directories(assets / "flowcharts");
        // Everything except flowcharts is linked as a whole entry. The flowcharts folder is a real
        // directory with one link per day file, so replacing a day touches this folder and not the
        // shipped one.
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "flowcharts") fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "flowcharts"))
            fs::create_symlink(entry.path(), assets / "flowcharts" / entry.path().filename());
        engine::Application::SetStreamingAssetsPath(assets.string());
        input->keyboardHotkeyManager = input->gameObject()->AddComponent<QL_KeyboardHotkeyManager>();
    }
    ~UnreadableDay() override { engine::Application::SetStreamingAssetsPath(previousAssets); }

    // Removing the link first matters: opening it for writing would follow the link and overwrite
    // the shipped day file.
    void Damage(const std::string& file, const std::string& text) {
        fs::remove(assets / "flowcharts" / file);
        std::ofstream(assets / "flowcharts" / file) << text;
    }
    // Null when the scene has no pop-up manager, so PopUpShown answers false instead of
    // dereferencing a missing object.
    QL_PopUpUI* PopUp() const { return scene.popUps ? scene.popUps->popUpConfirmationUI : nullptr; }
    bool PopUpShown() const { return PopUp() && PopUp()->gameObject()->activeInHierarchy(); }
};

TEST_F(UnreadableDay, ABadDayTellsThePlayerAndTheConfirmReturnsToTheTitle) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        int isLoadGame;  // -1: a new game; otherwise the calendar's day index
        const char* message;
    } cases[] = {
        {"a truncated first day on New Game", "Day1.json", "{ \"name\": \"Day1\", \"blocks\": [ { \"na", -1,
         "Day 1 of the story could not be read"},
        {"a second day of the wrong type from the calendar", "Day2.json", "[ 1, 2, 3 ]", 1,
         "Day 2 of the story could not be read"},
    };
    for (const auto& c : cases) {
        Damage(c.file, c.text);
        // The two cases reach a bad file by different ways: -1 starts a new game on Day1, while 1
        // is the zero-based calendar index of Day2.
        QL_Static::isLoadGame = c.isLoadGame;
        QL_Static::inGameDay = 0;
        Build();
        world.Step(10);
        EXPECT_EQ(Executing(), "<none>") << c.what;
        ASSERT_TRUE(PopUpShown()) << c.what;
        EXPECT_NE(PopUp()->popUpText->text.find(c.message), std::string::npos) << c.what << ": " << PopUp()->popUpText->text;
        EXPECT_EQ(Input(), S::POP_UP_CONFIRMATION) << c.what;
        EXPECT_TRUE(world.log.Contains(c.file)) << c.what;

        ASSERT_TRUE(engine::Input::Headless().Do("press Return"));
        world.Step(3);
        ASSERT_EQ(sceneChanges.size(), 1u) << c.what;
        EXPECT_EQ(sceneChanges[0], QL_Static::SCENE_MAIN_MENU) << c.what;

        // The list is emptied because each case expects exactly one change of its own. The old
        // scene is destroyed and a frame stepped before the next Build, so lookups do not find
        // objects of the previous case.
        sceneChanges.clear();
        engine::Destroy(engine::FindGameObject("InGameScene"));
        world.Step();
        // The damaged copy gives way to a link to the shipped file, so the next case has a single
        // bad day. Without this, Day1 would still be broken while Day2 is tested.
        fs::remove(assets / "flowcharts" / c.file);
        fs::create_symlink(fs::path(previousAssets) / "flowcharts" / c.file, assets / "flowcharts" / c.file);
    }
}

TEST_F(UnreadableDay, TheDaysAfterABadOneKeepTheirPlaces) {
    // This text is valid JSON with a name of the wrong type, unlike the truncated text used above.
    Damage("Day2.json", "{ \"name\": 7 }");
    QL_Static::isLoadGame = 2;  // the third day, chosen in the calendar
    Build();
    world.Step(10);
    // Index 2 must still mean Day3. If the bad Day2 were dropped from the list, the days would
    // close up to Day1, Day3, Day4 and index 2 would start Day4.
    EXPECT_EQ(Executing(), "Day3/Chapter3-1");
    EXPECT_EQ(QL_Static::inGameDay, 2);
    EXPECT_FALSE(PopUpShown());
}

}  // namespace
}  // namespace nc::test
