// The title's options panel is prepared with its scene: before it is ever opened its rows show
// the settings, and its first opening changes a value with one press.
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/options/QL_OptionMainMenuManager.h"
#include "game/persistence/QL_SettingData.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using TitleOptions = ShippedGame;

TEST_F(TitleOptions, TheRowsShowTheSettingsBeforeTheFirstOpening) {
    auto* menu = QL_MainMenuManager::Instance();
    ASSERT_TRUE(menu && menu->optionMainMenuManager);
    QL_OptionMainMenuManager& options = *menu->optionMainMenuManager;
    ASSERT_FALSE(menu->optionCanvasPanel->activeInHierarchy());  // never opened
    auto settings = QL_Static::userSettingsData;
    ASSERT_TRUE(settings);
    auto term = [](QL_OptionButtonContent* row) {
        auto* loc = row && row->textValue ? row->textValue->GetComponent<engine::ui::LocalizedText>() : nullptr;
        return loc ? loc->term : std::string();
    };
    EXPECT_EQ(term(options.autoDialogueContent), settings->autoDialogue ? "generalUI/on" : "generalUI/off");
    EXPECT_EQ(term(options.skipTextDialogueContent), settings->skipAllText ? "generalUI/all" : "generalUI/read");
    EXPECT_FLOAT_EQ(options.sfxContent->sliderValue->value(), settings->sFXVolume);
    EXPECT_FLOAT_EQ(options.bgmContent->sliderValue->value(), settings->bGMVolume);

    // Opened the first time, one press of the row's plus turns auto dialogue over once.
    menu->OpenOption();
    ASSERT_TRUE(WaitFor(State::OPTION_MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    ASSERT_TRUE(menu->optionCanvasPanel->activeInHierarchy());
    const bool before = settings->autoDialogue;
    Click(options.autoDialogueContent->plusButton->gameObject());
    EXPECT_NE(settings->autoDialogue, before);
    EXPECT_EQ(term(options.autoDialogueContent), settings->autoDialogue ? "generalUI/on" : "generalUI/off");
}

}  // namespace
}  // namespace nc::test
