// The shipped term tables hold, in every line the endless mode and the drink names fill, exactly
// the placeholders the code fills.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/localization/Localization.h"
#include "game/core/localization/QL_Localizer.h"
#include "tests/support/World.h"

namespace {

// Returns the distinct placeholders of a line, so one that appears twice counts once. Only capital
// letters between square brackets match: a misspelt [Value] is not seen as a tag, and a line that
// requires [VALUE] is then reported as lacking it.
std::set<std::string> TagsOf(const std::string& line) {
    std::set<std::string> tags;
    static const std::regex tag(R"(\[[A-Z]+\])");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), tag); it != std::sregex_iterator(); ++it)
        tags.insert(it->str());
    return tags;
}

TEST(EndlessTerms, EveryFilledLineHoldsThePlaceholdersItsCodeFills) {
    nc::test::World world;
    // The tables must be loaded and the language chosen before any line is fetched, since the
    // groups below keep the fetched texts.
    engine::Localization::EnsureLoaded();
    engine::Localization::SetCurrentLanguage("English");
    QL_Localizer loc;
    // Each line must hold every required tag and may hold no tag outside allowed. A tag that is
    // allowed but not required is optional.
    struct Group {
        const char* what;
        std::vector<std::string> lines;
        std::set<std::string> required, allowed;
    };
    const auto requests = loc.RequestDrinkDialogueLocalization();
    // An assertion that stops the test, because the three lists are indexed directly below.
    ASSERT_EQ(requests.size(), 3u);
    std::vector<std::string> phrases, formulas;
    for (const auto& [key, text] : loc.GetStatsDrinkLocalization()) phrases.push_back(text);
    auto term = [](const char* key) { return engine::Localization::GetTranslation(key); };
    // The general formula must name [BASE] and may leave out the other two. The stat words have
    // both sets empty, so a tag of any kind in them fails.
    const Group groups[] = {
        {"ingredient and drink-name requests", requests[0], {"[VALUE]"}, {"[VALUE]"}},
        {"recipe requests", requests[1], {"[VALUE]"}, {"[VALUE]"}},
        {"stat requests", requests[2], {"[VALUE]"}, {"[VALUE]"}},
        {"stat phrases", phrases, {"[VALUE]"}, {"[VALUE]"}},
        {"free-brew replies", loc.FreeBrewResponseDialogueLocalization(), {}, {"[VALUE]"}},
        {"new-recipe replies", loc.FreeBrewResponseNewDialogueLocalization(), {}, {"[VALUE]"}},
        {"latte formula", {term(QL_Localizer::LATTE_DRINKNAMEFORMULA)}, {"[BASE]"}, {"[BASE]"}},
        {"general formula", {term(QL_Localizer::GENERAL_DRINKNAMEFORMULA)}, {"[BASE]"}, {"[BASE]", "[PRIMARY]", "[SECONDARY]"}},
        {"same-ingredient formula", {term(QL_Localizer::SAMEINGREDIENT_DRINKNAMEFORMULA)}, {}, {"[BASE]", "[INGREDIENT]"}},
        {"stat words", {term("brewingUI/warm"), term("brewingUI/cool"), term("brewingUI/sweet"), term("brewingUI/bitter")}, {}, {}},
    };
    for (const auto& g : groups) {
        // Without this a group with no lines would pass, as the loop below would check nothing.
        EXPECT_FALSE(g.lines.empty()) << g.what;
        for (const auto& line : g.lines) {
            EXPECT_FALSE(line.empty()) << g.what;
            const auto tags = TagsOf(line);
            for (const auto& t : g.required) EXPECT_TRUE(tags.count(t)) << g.what << ": " << line << " lacks " << t;
            for (const auto& t : tags) EXPECT_TRUE(g.allowed.count(t)) << g.what << ": " << line << " has " << t;
        }
    }
    EXPECT_EQ(phrases.size(), 3u);  // not, less and extra: tier 2 is the word alone
    engine::Localization::Clear();
}

}  // namespace
