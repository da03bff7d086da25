/*
 * Builds the achievement screen from code and checks its icon grid, detail texts, progress bar and
 * blinking hover frame. Define fills a static list of definitions, Complete writes finished
 * entries into the current profile, and Init on the menu then turns both into icons and a count.
 * Neither helper touches the widgets, so a test calls Init again after changing the data. The grid
 * link arithmetic is tested apart from the screen, as a plain function of index, count and
 * columns.
 */
#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "tests/game/core/widgets_fixture.h"

namespace {

using engine::ui::Image;
using engine::ui::Text;

// The scene base supplies the canvas, world and input used below. Definitions, profile and back
// callback live in statics instead, so the destructor has to undo them for the next test.
struct AchievementScreen : ::testing::Test, nc::test::WidgetScene {
    QL_AchievementMenuManager* menu = nullptr;
    std::shared_ptr<engine::Sprite> hidden = engine::Sprite::Register("Hidden", 8, 8);
    int backs = 0;

    AchievementScreen() {
        // Texts exist for index 0 only. Looking up name1 or name3 therefore gives an empty string,
        // and the looks test relies on that. The definitions hold bare keys such as "name0", while
        // the table holds them under "achievements/".
        engine::Localization::LoadCsvText(
            "Key,English\nachievements/name0,First cup\nachievements/desc0,Brew one\nachievements/how0,Serve it\n",
            "achievements.csv");
        QL_Static::localizer = std::make_shared<QL_Localizer>();
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        auto* root = engine::ui::CreateUIObject("Achievements", canvas, {800, 600});
        menu = root->AddComponent<QL_AchievementMenuManager>();
        menu->achievementIconContainer = engine::ui::CreateUIObject("Grid", root, {400, 400});
        menu->gridLayoutGroup = menu->achievementIconContainer->AddComponent<engine::ui::GridLayoutGroup>();
        menu->gridLayoutGroup->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        // With four columns, 24 icons fill six rows, while the three icons of the hover test make
        // a single row.
        menu->gridLayoutGroup->constraintCount = 4;
        // The template is a factory, not a stored object: given a parent it builds one icon and
        // returns it. The image, button and hover cursor must be set here because the tests read
        // them through the icon.
        menu->achievementIconTemplate = [](engine::GameObject* parent) {
            auto* go = engine::ui::CreateUIObject("Icon", parent, {64, 64});
            auto* icon = go->AddComponent<QL_AchievementIconUI>();
            icon->achievementImage = go->AddComponent<Image>();
            icon->button = go->AddComponent<engine::ui::Button>();
            icon->hoverCursor = engine::ui::CreateUIObject("Hover", go)->AddComponent<Image>();
            return go;
        };
        menu->hiddenAchievementSprite = hidden;
        auto text = [&](const char* name) { return engine::ui::CreateUIObject(name, root)->AddComponent<Text>(); };
        menu->achievementNameText = text("Name");
        menu->achievementDescriptionText = text("Description");
        menu->achievementHowToUnlockText = text("How");
        menu->achievementProgressNumberText = text("Count");
        menu->achievementImage = engine::ui::CreateUIObject("Picture", root)->AddComponent<Image>();
        menu->achievementProgressSlider = engine::ui::CreateUIObject("Bar", root)->AddComponent<engine::ui::Slider>();
        menu->backButton = engine::ui::CreateUIObject("Back", root)->AddComponent<engine::ui::Button>();
        // The callback captures this fixture and is stored in a static, so it must not outlive the
        // test. Counting calls shows how often the back button is bound.
        QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu() = [this] { ++backs; };
        world.Step();
    }
    // Clearing the callback comes first because it points into this object. The definition list is
    // static too, and without the clear its entries would carry over into the next test.
    ~AchievementScreen() override {
        QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu() = nullptr;
        QL_AchievementManager::achievementDataList.clear();
        QL_Static::ResetForTests();
    }

    // n definitions "a0".."a(n-1)", the hidden ones as asked.
    void Define(int n, std::initializer_list<int> hiddenOnes = {}) {
        // Starting from an empty list makes a second call replace the definitions instead of
        // appending to them.
        auto& list = QL_AchievementManager::achievementDataList;
        list.clear();
        for (int i = 0; i < n; ++i) {
            auto d = std::make_shared<QL_AchievementData>();
            // This id has to match the key that Complete builds from the same index, otherwise the
            // saved state would not belong to the definition.
            d->achievementId = "a" + std::to_string(i);
            d->achievementName = "name" + std::to_string(i);
            d->achievementDescription = "desc" + std::to_string(i);
            d->achievementDescriptionHowToUnlock = "how" + std::to_string(i);
            d->achievementAchievedSprite = engine::Sprite::Register("Got" + std::to_string(i), 8, 8);
            d->achievementUnachievedSprite = engine::Sprite::Register("Not" + std::to_string(i), 8, 8);
            // One match is enough to set the flag, and an index that is not listed keeps the
            // field's initial value. With {1, 2}, i = 1 matches on the first round and stays true
            // on the second.
            for (int h : hiddenOnes) d->hiddenAchievement |= h == i;
            list.push_back(d);
        }
    }
    // Needs Define first, with i below its n, because the list is indexed without a check. The
    // save entry is built from the definition, marked completed and stored in the current profile,
    // so replacing the profile drops it.
    void Complete(int i) {
        auto state = std::make_shared<QL_AchievementSaveData>(*QL_AchievementManager::achievementDataList[i]);
        state->completed = true;
        QL_Static::profileData->AchievementSaveDataDictionary().SetItem("a" + std::to_string(i), state);
    }
};

TEST(AchievementGrid, LinksWrapWithinColumnsAndRows) {
    struct Case {
        int i, n, cols;
        QL_AchievementGridLinks links;  // left, right, up, down
    };
    // Icon 9 of 10 in 4 columns sits in row 2, column 1. Right runs past the end to 0 and up is 9
    // - 4 = 5. Down would be 13, which does not exist, so it goes to the top of the column, 1.
    const Case cases[] = {
        {1, 10, 4, {0, 2, 9, 5}},   // up from the top row: the column's bottom icon
        {3, 10, 4, {2, 4, 7, 7}},   // column 3 ends a row higher
        {7, 10, 4, {6, 8, 3, 3}},   // down from the last full row: the top of the column
        {9, 10, 4, {8, 0, 5, 1}},
        {0, 10, 4, {9, 1, 8, 4}},
        {5, 8, 4, {4, 6, 1, 1}},    // a full grid is unchanged
        {1, 8, 4, {0, 2, 5, 5}},
        {1, 3, 4, {0, 2, 1, 1}},    // fewer icons than columns: one row
        {2, 3, 0, {1, 0, 2, 2}},    // a flexible grid without columns: one row
    };
    for (const auto& c : cases) {
        // The result needs a name because std::tie binds lvalue references and would not accept
        // members of a temporary.
        const auto l = QL_AchievementGridLinksOf(c.i, c.n, c.cols);
        EXPECT_EQ(std::tie(l.left, l.right, l.up, l.down),
                  std::tie(c.links.left, c.links.right, c.links.up, c.links.down))
            << c.i << " of " << c.n << " in " << c.cols;
    }
}

TEST_F(AchievementScreen, LooksDetailsAndProgress) {
    // Icons 0 to 3 cover the four combinations: plain and open, hidden and open, hidden and
    // completed, plain and completed.
    Define(24, {1, 2});
    Complete(2);
    Complete(3);
    menu->Init();
    ASSERT_EQ(menu->achievementIconUIs.size(), 24u);
    // Hidden achievements count in the total and, once completed, in the progress: 2 and 3 are
    // done, so 2 of 24.
    EXPECT_EQ(menu->achievementProgressNumberText->text, "2/24");
    EXPECT_FLOAT_EQ(menu->achievementProgressSlider->value(), 2.0f / 24);

    struct Case {
        int icon;
        const char* sprite;
        bool secret;
    };
    const Case looks[] = {{0, "Not0", false}, {1, "Hidden", true}, {2, "Got2", false}, {3, "Got3", false}};
    for (const auto& c : looks) {
        auto* icon = menu->achievementIconUIs[c.icon];
        EXPECT_EQ(icon->achievementImage->sprite->name, c.sprite);
        icon->MouseHoverEvent();
        EXPECT_EQ(menu->achievementImage->sprite->name, c.sprite);
        // Icons 2 and 3 show their real name, but it has no row in the loaded table and so reads
        // as empty. Only the hidden, uncompleted icon 1 shows question marks.
        const std::string expected = c.secret ? "????" : (c.icon == 0 ? "First cup" : "");
        EXPECT_EQ(menu->achievementNameText->text, expected) << c.icon;
        if (c.secret) {
            EXPECT_EQ(menu->achievementHowToUnlockText->text, "????");
        }
    }
    // The loop ended on icon 3, so icon 0 is hovered again before its other two texts are read.
    menu->achievementIconUIs[0]->MouseHoverEvent();
    EXPECT_EQ(menu->achievementDescriptionText->text, "Brew one");
    EXPECT_EQ(menu->achievementHowToUnlockText->text, "Serve it");

    // Reopened with none and then all completed; the back button is bound once.
    QL_Static::profileData = std::make_shared<QL_ProfileData>();
    menu->Init();
    EXPECT_EQ(menu->achievementProgressNumberText->text, "0/24");
    EXPECT_FLOAT_EQ(menu->achievementProgressSlider->value(), 0);
    // The completed entries go into the new profile, and the Init that follows has to pick them
    // up.
    for (int i = 0; i < 24; ++i) Complete(i);
    menu->Init();
    EXPECT_EQ(menu->achievementProgressNumberText->text, "24/24");
    EXPECT_FLOAT_EQ(menu->achievementProgressSlider->value(), 1);
    // Icon 1 is still defined as hidden. Completion outranks that flag, so its achieved sprite
    // replaces the placeholder.
    EXPECT_EQ(menu->achievementIconUIs[1]->achievementImage->sprite->name, "Got1");
    // Init has run three times by now. A listener added on each run would make this one click
    // count three.
    menu->backButton->onClick.Invoke();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(input->currentState, QL_ControllerInputManager::State::TWEENING);
}

TEST_F(AchievementScreen, HoverBlinksUntilAnotherIconTakesTheCursor) {
    Define(3);
    menu->Init();
    auto* first = menu->achievementIconUIs[0];
    auto* second = menu->achievementIconUIs[1];
    menu->SelectFirstButton();
    EXPECT_TRUE(first->hoverCursor->gameObject()->activeSelf());
    // The checks fall 1.0 and 1.9 seconds after the selection and compare exact values, so the
    // frame must be fully dark at the first and fully lit at the second.
    world.RunFor(1.0);
    EXPECT_EQ(first->hoverCursor->color.a, 0);
    world.RunFor(0.9);
    EXPECT_EQ(first->hoverCursor->color.a, 1);
    // Moving on: the first frame goes dark and stays so.
    first->MouseUnHoverEvent();
    second->MouseHoverEvent();
    // Two seconds is longer than the 1.9 in which the frame went dark and lit up again, so a blink
    // left running on the first icon would have had time to show.
    world.RunFor(2.0);
    EXPECT_FALSE(first->hoverCursor->gameObject()->activeSelf());
    EXPECT_TRUE(second->hoverCursor->gameObject()->activeSelf());
    // Pad links come from the grid: 3 icons in 4 columns make one row.
    EXPECT_EQ(first->button->navigation.selectOnLeft.get(), menu->achievementIconUIs[2]->button);
    // With one row there is no other icon above, so the link leads back to the icon itself. Left
    // from icon 0 wraps to icon 2, the last one.
    EXPECT_EQ(first->button->navigation.selectOnUp.get(), first->button);
}

}  // namespace
