// The words of the extras viewers' pad hints ("page", "view", "read", "back") are the game's
// terms: the language picked in the title's options shows in them at once, each word laid out at
// its own width with no hint running into the next. The game ships English alone, so a second
// language is given here by a term table of its own for those words, read before the game's
// tables; everything else is the title as it ships, played by the pad and the mouse.
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/ui/TextMetrics.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "tests/scenes/second_language.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using engine::GameObject;

constexpr const char* kGermanWords =
    "Key,English,German\n"
    "generalUI/hintPage,page,umbl\xC3\xA4ttern\n"
    "generalUI/hintView,view,ansehen\n"
    "generalUI/hintRead,read,lesen\n"
    "generalUI/hintBack,back,zur\xC3\xBC" "ck\n";

struct PageBarWords : TitleInASecondLanguage {
    void SetUp() override { SetUpWith(kGermanWords, "page_bar_words.csv"); }
    // The viewer `entry` of the extras, opened by the pad; its hint line's words, and back.
    std::vector<std::string> WordsOf(int entry, State state) {
        std::vector<std::string> words;
        [&] {
            ASSERT_NO_FATAL_FAILURE(MoveTitleTo(Title().EXTRAS_IDX));
            Do("press pad A", 12);
            ASSERT_TRUE(WaitFor(State::EXTRAS_MAIN_MENU, 240)) << StateName();
            world.RunFor(0.5);
            for (int i = 0; i < 4 && Title().cursorMenuIdx != entry; ++i) Do("press pad Down", 18);
            Do("press pad A", 12);
            ASSERT_TRUE(WaitFor(state, 240)) << StateName();
            world.RunFor(1.0);
            GameObject* line = state == State::GALLERY
                                   ? engine::FindFirstObjectByType<QL_GalleryManager>()->infoControllerPanel
                                   : engine::FindFirstObjectByType<QL_ComicMenuManager>()->controllerUIPanels.front();
            ASSERT_TRUE(Shown(line));
            ExpectNoOverlap(line);
            for (GameObject* child : line->Children())
                if (child->name == "What") words.push_back(child->GetComponent<engine::ui::Text>()->text);
            ASSERT_TRUE(PressUntil("press pad B", State::EXTRAS_MAIN_MENU)) << StateName();
            world.RunFor(0.5);
            ASSERT_TRUE(PressUntil("press pad B", State::MAIN_MENU)) << StateName();
            world.RunFor(0.5);
        }();
        return words;
    }
    // Left to right, each part of the line ends before the next begins, and each word's box holds
    // the word on one line.
    static void ExpectNoOverlap(GameObject* line) {
        float right = -1e9f;
        for (GameObject* child : line->Children()) {
            const auto c = engine::ui::RectOf(child)->GetWorldCorners();
            EXPECT_GE(c[0].x + 0.5f, right) << child->name;
            right = c[2].x;
            if (auto* t = child->GetComponent<engine::ui::Text>()) {
                const engine::ui::TextStyle style{t->font, static_cast<float>(t->fontSize), false, false};
                const float needs = engine::ui::CurrentTextMetrics().Measure(t->text, style, 0, false).width;
                EXPECT_GE(c[2].x - c[0].x, needs) << t->text;
            }
        }
    }
};

TEST_F(PageBarWords, TheLanguagePickedInTheOptionsShowsInTheViewersHints) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    EXPECT_EQ(WordsOf(0, State::GALLERY), (std::vector<std::string>{"page", "view", "back"}));
    EXPECT_EQ(WordsOf(1, State::COMICMENU), (std::vector<std::string>{"page", "read", "back"}));

    // The pad: the language row is the first; right takes the next language.
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    auto* language = Title().optionButtonList.front();
    ASSERT_TRUE(language && language->arrowCursor && language->arrowCursor->color.a > 0.5f);
    Do("press pad Right", 12);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "German");
    ASSERT_NO_FATAL_FAILURE(CloseOptions());
    EXPECT_EQ(WordsOf(0, State::GALLERY),
              (std::vector<std::string>{"umbl\xC3\xA4ttern", "ansehen", "zur\xC3\xBC" "ck"}));
    EXPECT_EQ(WordsOf(1, State::COMICMENU),
              (std::vector<std::string>{"umbl\xC3\xA4ttern", "lesen", "zur\xC3\xBC" "ck"}));

    // The mouse: the row's left arrow clicked goes back to English.
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    Click(language->minusButton->gameObject());
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
    ASSERT_NO_FATAL_FAILURE(CloseOptions());
    EXPECT_EQ(WordsOf(1, State::COMICMENU), (std::vector<std::string>{"page", "read", "back"}));
}

}  // namespace
}  // namespace nc::test
