/*
 * Checks how command lines turn into game options, which text measure those options install, and
 * how strictly whole numbers are read. The option tests pass their arguments through one helper
 * that builds an argc/argv pair, then compare fields of the result. The font test also installs a
 * measure from the parsed options and inspects the current one, which is shared state, so its
 * steps depend on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/nightcafe/Options.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/sdl/SdlText.h"
#include "engine/ui/TextMetrics.h"

namespace {

using Action = nightcafe::Options::Action;

nightcafe::Options Parse(std::vector<std::string> args) {
    // The program name takes slot 0, as in a real argv. It goes in before the pointers are taken,
    // since inserting moves the strings and would leave earlier pointers dangling.
    args.insert(args.begin(), "nightcafe");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // args dies on return, so whatever text the options keep must be their own copy.
    return nightcafe::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(GameOptions, ValuesAndMistakes) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        const char* error;  // a part of the message, or "" when none
    };
    // Some rows fix which of two arguments wins: --help ahead of the unknown --fly gives Help, not
    // Error.
    const Case cases[] = {
        {{"--headless", "--frames", "120", "--data-dir", "/tmp/x"}, Action::Run, ""},
        {{"--frames"}, Action::Error, "--frames needs a value"},
        {{"--frames", "99999999999999999999"}, Action::Error, "from 0 to 2147483647, got '99999999999999999999'"},
        {{"--frames", "-1"}, Action::Error, "got '-1'"},
        {{"--frames", "12x"}, Action::Error, "got '12x'"},
        {{"--data-dir"}, Action::Error, "--data-dir needs a value"},
        {{"--data-dir", ""}, Action::Error, "--data-dir needs a folder"},
        {{"--fly"}, Action::Error, "unknown option '--fly'"},
        {{"--help", "--fly"}, Action::Help, ""},
        {{"--check-content", "some/dir"}, Action::CheckContent, ""},
        {{"--screenshot"}, Action::Error, "--screenshot needs a value"},
        {{"--screenshot", ""}, Action::Error, "--screenshot needs a file name"},
        {{"--transcript", ""}, Action::Error, "--transcript needs a file name"},
        {{"--scene", ""}, Action::Error, "--scene needs a scene name"},
        {{"--day", "0"}, Action::Error, "--day needs a story day from 1, got '0'"},
        {{"--block", "Day3"}, Action::Error, "such as Day3/Chapter3-2, got 'Day3'"},
        {{"--block", "Day3/"}, Action::Error, "such as Day3/Chapter3-2"},
        {{"--day", "2", "--block", "Day3/Chapter3-1"}, Action::Error, "--block names day 3 but --day 2"},
        {{"--day", "2", "--scene", "EndlessModeScene"}, Action::Error, "leave out --scene"},
    };
    for (const auto& c : cases) {
        auto o = Parse(c.args);
        // Names the failing row by its last argument; back() needs at least one argument in every
        // row.
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(o.action, c.action);
        EXPECT_NE(o.error.find(c.error), std::string::npos) << o.error;
        if (c.action == Action::CheckContent) {
            EXPECT_EQ(o.contentDir, "some/dir");
        }
        // These values belong to the single Run row, so another one would need the same 120 and
        // /tmp/x.
        if (c.action == Action::Run) {
            EXPECT_EQ(o.frames, 120);
            EXPECT_EQ(o.dataDir, "/tmp/x");
        }
    }
}

TEST(GameOptions, BackendAndScreenshot) {
    using Backend = nightcafe::Options::Backend;
    EXPECT_EQ(Parse({}).backend, Backend::Choose);
    EXPECT_EQ(Parse({"--headless"}).backend, Backend::Headless);
    auto o = Parse({"--window", "--screenshot", "out.png"});
    EXPECT_EQ(o.backend, Backend::Window);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_FALSE(o.expo);
    EXPECT_EQ(o.scene, "");
    EXPECT_EQ(Parse({"--scene", "EndlessModeScene"}).scene, "EndlessModeScene");
    EXPECT_TRUE(Parse({"--expo", "--headless"}).expo);
    EXPECT_EQ(Parse({"--transcript", "run.txt"}).transcript, "run.txt");
    EXPECT_EQ(Parse({"--day", "4"}).day, 4);
    // One argument fills two fields: the number after Day goes to day, the part behind the slash
    // to block.
    const auto block = Parse({"--block", "Day12/Chapter12-3"});
    EXPECT_EQ(block.day, 12);
    EXPECT_EQ(block.block, "Chapter12-3");
}

TEST(GameOptions, RealFontsMeasureTextWithTheInstalledFontsWithoutAWindow) {
    const engine::ui::TextStyle style{"", 20};
    // Without the option the built-in table stays, so runs measure alike on every machine.
    ASSERT_TRUE(nightcafe::InstallTextMetrics(Parse({"--headless"})));
    // The cast gives null for any other class of measure, so this checks which one is installed.
    EXPECT_NE(dynamic_cast<const engine::ui::HeadlessTextMetrics*>(&engine::ui::CurrentTextMetrics()), nullptr);

    ASSERT_TRUE(Parse({"--headless", "--real-fonts"}).realFonts);
    ASSERT_TRUE(nightcafe::InstallTextMetrics(Parse({"--headless", "--real-fonts"})));
    EXPECT_NE(dynamic_cast<const engine::sdl::SdlTextMetrics*>(&engine::ui::CurrentTextMetrics()), nullptr);
    // Both sides measure at size 20, so the installed measure must give exactly the advances
    // SdlText reports.
    for (char32_t c : {U'W', U'i', U'夜'})
        EXPECT_EQ(engine::ui::CurrentTextMetrics().GlyphAdvance(c, style), engine::sdl::SdlText::Get().Advance(c, 20, false));
    EXPECT_GT(engine::sdl::SdlText::Get().OpenFonts(), 0);
    // The fonts close with the measure, as they do with the window.
    engine::ui::SetTextMetrics(nullptr);
    EXPECT_EQ(engine::sdl::SdlText::Get().OpenFonts(), 0);
}

TEST(CommandLine, WholeNumbersInRangeOnly) {
    struct Case {
        const char* text;
        bool ok;
        long value;
    };
    for (const Case& c : {Case{"64", true, 64}, Case{"0", false, 0}, Case{"257", false, 0}, Case{"abc", false, 0},
                          Case{"", false, 0}, Case{" 64", false, 0}, Case{"64 ", false, 0}, Case{"+64", false, 0},
                          Case{"99999999999999999999", false, 0}}) {
        // -7 lies outside 1 to 256, so it shows that a refused text leaves out untouched: "257"
        // returns false and out stays -7, while "64" returns true and out becomes 64.
        long out = -7;
        EXPECT_EQ(engine::cli::ParseWhole(c.text, 1, 256, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -7) << c.text;
    }
}

}  // namespace
