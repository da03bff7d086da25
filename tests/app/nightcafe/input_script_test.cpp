#include <gtest/gtest.h>

#include "app/nightcafe/InputScript.h"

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
    };
    for (auto [text, message] : bad) {
        EXPECT_FALSE(script.Parse(text, "s", error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
    EXPECT_FALSE(script.Load("/nonexistent/script.input", error));
    EXPECT_NE(error.find("/nonexistent/script.input"), std::string::npos);
}

}  // namespace
