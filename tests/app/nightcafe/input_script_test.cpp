#include <gtest/gtest.h>

#include "app/nightcafe/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "tests/support/World.h"

namespace {

TEST(InputScript, ReadsTimedCommandsAndNamesTheBadLine) {
    nightcafe::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a comment\n\n1.5 press pad A\r\n  2 type Jos\u00e9 Mar\n", "s", error)) << error;
    ASSERT_EQ(script.steps().size(), 2u);
    EXPECT_EQ(script.steps()[0].command, "press pad A");
    EXPECT_EQ(script.steps()[1].command, "type Jos\u00e9 Mar");
    EXPECT_EQ(script.steps()[1].line, 4);
    const std::pair<const char*, const char*> bad[] = {
        {"press A\n", "s:1: expected SECONDS COMMAND"},
        {"1.0\n", "s:1: expected SECONDS COMMAND"},
        {"-1 press A\n", "s:1: expected SECONDS COMMAND"},
        {"2 press A\n1 press B\n", "s:2: 1 s comes before the line above"},
        {"+0 press A until state X\n", "s:1: a repeated press needs a time such as +0.5"},
        {"1 press A until state X\n", "s:1: a repeated press needs a time such as +0.5"},
        {"+1 wait for mood happy\n", "s:1: expected 'wait for scene|state|game NAME'"},
        {"+1 press A until scene\n", "s:1: expected '... until scene|state|game NAME'"},
    };
    for (auto [text, message] : bad) {
        EXPECT_FALSE(script.Parse(text, "s", error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
    EXPECT_FALSE(script.Load("/nonexistent/script.input", error));
    EXPECT_NE(error.find("/nonexistent/script.input"), std::string::npos);
}

// Waits hold the script until the probe reports the state, a repeat presses until it does, times
// with "+" count from the step that ran last, stop ends it, and a wait that never holds gives up
// with the line and what the game showed.
TEST(InputScript, WaitsRepeatsAndStopsOnWhatTheGameShows) {
    nc::test::World world;
    engine::Input::InstallFrameHook();
    nightcafe::InputScript script;
    std::string error, state = "MENU";
    ASSERT_TRUE(script.Parse("0.5 type a\n+0 wait for state READY\n+0.5 type b until state DONE\n+0.5 stop\n+1 type z\n",
                             "s", error))
        << error;
    script.SetProbe([&](const std::string& kind) -> std::optional<std::string> {
        if (kind == "state") return state;
        return std::nullopt;
    });
    std::string typed;
    int frame = 0;
    for (; frame < 60 * 10 && !script.Stopped(); ++frame) {
        const double t = frame * world.step();
        if (t >= 2.0) state = "READY";
        if (t >= 3.9) state = "DONE";
        script.Run(t);
        world.Step();
        typed += engine::Input::inputString();
    }
    EXPECT_EQ(typed, "abbb");  // b at 2.5, 3.0 and 3.5 s; DONE before the fourth
    EXPECT_TRUE(script.Stopped());
    EXPECT_NEAR(frame * world.step(), 4.4, 0.05);
    EXPECT_TRUE(script.Failure().empty());

    ASSERT_TRUE(script.Parse("+0 wait for scene Nowhere\n", "s", error)) << error;
    script.SetProbe([](const std::string&) -> std::optional<std::string> { return std::string("Somewhere"); });
    for (double t = 0; t < 121 && script.Failure().empty(); t += 0.5) script.Run(t);
    EXPECT_EQ(script.Failure(), "--input line 1: waited 120 s for scene Nowhere (the scene is Somewhere)");
}

// "click NAME" aims the pointer at the centre of the shown object and clicks it through the
// same hit test a mouse goes through; a name nothing on screen carries is a logged error.
TEST(InputScript, ClickAimsAtTheNamedObjectThroughThePointer) {
    nc::test::World world;
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* es = engine::GameObject::Create("EventSystem");
    es->AddComponent<engine::ui::EventSystem>();
    es->AddComponent<engine::ui::UIInputProcessor>();
    auto* go = engine::ui::CreateUIObject("Milk", canvas, {80, 80});
    go->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({300, -200});
    go->AddComponent<engine::ui::Image>();
    int clicks = 0;
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([&] { ++clicks; });
    // A see-through layer that lets the pointer through does not take the click.
    auto* veil = engine::ui::CreateUIObject("Veil", canvas, {2000, 2000});
    veil->AddComponent<engine::ui::Image>();
    veil->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    engine::Engine::FlushCreation();
    nightcafe::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("0.1 click Milk\n+0.2 click Canvas/Milk\n+0.2 click Sugar\n", "s", error)) << error;
    for (int frame = 0; frame < 60; ++frame) {
        script.Run(frame * world.step());
        world.Step();
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(world.log.Contains("--input line 3: no shown object is called 'Sugar'"));
}

}  // namespace
