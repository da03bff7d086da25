/*
 * Checks that a language switch rewrites bound labels straight away, and how it treats labels that
 * lack a translation, are inactive, get a new term or are destroyed. A small table in memory
 * supplies the words and font names, and a helper ties a Text to a LocalizedText by key. The first
 * language is set before the first flush; later switches are checked with no frame between switch
 * and check.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UI.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace localized_text_test {
using namespace engine;
using namespace engine::ui;

namespace {

TEST(LocalizedText, ALanguageSwitchRefreshesEveryBoundTextAtOnce) {
    nc::test::World world;
    Localization::LoadCsvText(
        "Key,English,French\n"
        "generalUI/start,Start,Commencer\n"
        "generalUI/quit,Quit,Quitter\n"
        "generalUI/englishOnly,Only,\n"
        "fonts/menu,MenuSans,MenuSerif\n",
        "ui.csv");
    Localization::SetCurrentLanguage("English");
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto bind = [&](const char* term, const char* fontTerm) {
        GameObject* go = CreateUIObject(term, canvas);
        auto* text = go->AddComponent<Text>();
        // This placeholder matches nothing in the table, so a match later shows that the binding
        // wrote the text.
        text->text = "authored";
        auto* loc = go->AddComponent<LocalizedText>();
        loc->term = term;
        loc->secondaryTerm = fontTerm;
        return text;
    };
    Text* start = bind("generalUI/start", "fonts/menu");
    Text* quit = bind("generalUI/quit", "");
    Text* only = bind("generalUI/englishOnly", "");
    Text* hidden = bind("generalUI/quit", "");
    // Off before the first flush and still off during the switch, so it must catch up once active.
    hidden->gameObject()->SetActive(false);
    Engine::FlushCreation();
    EXPECT_EQ(start->text, "Start");
    EXPECT_EQ(start->font, "MenuSans");

    Localization::SetCurrentLanguage("French");  // no frame passes
    EXPECT_EQ(start->text, "Commencer");
    EXPECT_EQ(start->font, "MenuSerif");
    EXPECT_EQ(quit->text, "Quitter");
    EXPECT_EQ(only->text, "Only");  // no French text: the last text stays
    hidden->gameObject()->SetActive(true);
    Engine::FlushCreation();
    EXPECT_EQ(hidden->text, "Quitter");  // refreshed when it shows again

    start->GetComponent<LocalizedText>()->SetTerm("generalUI/quit");
    EXPECT_EQ(start->text, "Quitter");
    engine::Destroy(quit->gameObject());
    world.Step();
    Localization::SetCurrentLanguage("English");  // a destroyed text is no longer called
    EXPECT_EQ(start->text, "Quit");
}

}  // namespace

}  // namespace localized_text_test
