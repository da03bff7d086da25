/*
 * Checks that the press-any prompts choose their term by the current controller type and read it
 * again when the input manager reports a change, and that a pop-up text can be set from a term.
 * PromptTest loads a small English table and a new localizer for each test, and puts the former
 * localizer back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "game/core/ui/QL_BlinkingText.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/registry/QL_Static.h"
#include "tests/game/core/widgets_fixture.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace widgets_prompt_test {
using namespace engine;

namespace {

struct PromptTest : ::testing::Test {
    nc::test::WidgetScene scene;
    std::shared_ptr<QL_Localizer> keep;
    void SetUp() override {
        // Clears earlier terms first, so that the texts checked below can come only from this
        // table.
        Localization::Clear();
        Localization::SetCurrentLanguage("English");
        Localization::LoadCsvText(
            "Key,English\n"
            "generalUI/pressAnyButtonPC,Press any key\n"
            "generalUI/pressAnyButtonJoystick,Press any button\n"
            "generalUI/pressAnyButtonPCToSkip,Press any key to skip\n"
            "generalUI/pressAnyButtonJoystickToSkip,Press any button to skip\n"
            "popUpUI/confirmationExitGamePopUp,Quit the game?\n",
            "prompt_test.csv");
        // The localizer is static and shared with other tests, so the former one is held here
        // until TearDown.
        keep = QL_Static::localizer;
        QL_Static::localizer = std::make_shared<QL_Localizer>();
        QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP;
    }
    void TearDown() override {
        QL_Static::localizer = keep;
        Localization::Clear();
    }
    template <class Prompt>
    Prompt* Make() {
        auto* go = ui::CreateUIObject("prompt", scene.canvas);
        auto* p = go->AddComponent<Prompt>();
        // Assigned before the step, so that the text area is in place when the prompt gets its
        // first frame.
        p->blinkTextArea = go->AddComponent<ui::Text>();
        scene.world.Step();
        return p;
    }
};

TEST_F(PromptTest, PressAnyPromptsFollowTheDevice) {
    auto* any = Make<QL_PressAnyBlinkTextUI>();
    auto* skip = Make<QL_PressAnyToSkipBlinkTextUI>();
    EXPECT_EQ(any->blinkTextArea->text, "Press any key");
    EXPECT_EQ(skip->blinkTextArea->text, "Press any key to skip");

    scene.UsePad(true);
    // UsePad only changes a field. This notification is what makes the prompts read their term
    // again.
    scene.input->InputChangedFunction.Invoke(DeviceStyle{});
    EXPECT_EQ(any->blinkTextArea->text, "Press any button");
    EXPECT_EQ(skip->blinkTextArea->text, "Press any button to skip");

    // A destroyed prompt stops listening; the notification still goes out safely.
    Destroy(any->gameObject());
    // Gives the destruction a frame to take effect before the next notification goes out.
    scene.world.Step();
    scene.UsePad(false);
    scene.input->InputChangedFunction.Invoke(DeviceStyle{});
    EXPECT_EQ(skip->blinkTextArea->text, "Press any key to skip");
}

TEST_F(PromptTest, PopUpTakesALocalisedTerm) {
    auto* go = ui::CreateUIObject("confirm", scene.canvas);
    auto* view = go->AddComponent<QL_PopUpUI>();
    view->popUpText = go->AddComponent<ui::Text>();
    view->SetTextTerm("popUpUI/confirmationExitGamePopUp");
    EXPECT_EQ(view->popUpText->text, "Quit the game?");
    // An unknown term must empty the text, neither showing the key nor keeping the question from
    // before.
    view->SetTextTerm("popUpUI/unknown");
    EXPECT_EQ(view->popUpText->text, "");
}

}  // namespace

}  // namespace widgets_prompt_test
