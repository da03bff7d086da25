/*
 * Tests how localized texts are looked up, grouped and ordered, and how a language change reaches
 * the settings and the default player name. Most tests load a few CSV rows written in the test,
 * then ask a fresh localizer for a term, a keyed map or a set of lists. The tables, current
 * language and settings are shared by the whole process, so the fixture resets them on both sides
 * of each test. One test outside the fixture loads the shipped tables and checks that the terms
 * used by name exist there.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Languages.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_SettingsAccess.h"
#include "game/core/registry/QL_Static.h"
#include "tests/support/World.h"

using engine::Localization;

namespace {

class LocalizerTest : public ::testing::Test {
protected:
    // The reset is done before the test as well as after it, because tests outside this fixture
    // change the same shared language and tables.
    void SetUp() override {
        Localization::Clear();
        Localization::SetCurrentLanguage("English");
        QL_SettingsAccess::ResetForTests();
        QL_Static::ResetForTests();
    }
    void TearDown() override {
        Localization::Clear();
        Localization::SetCurrentLanguage("English");
        QL_SettingsAccess::ResetForTests();
        QL_Static::ResetForTests();
    }
    // Rows follow the header order: key, English, Korean. A row ending in a comma therefore has no
    // Korean text, and each row needs its own newline.
    void Table(const std::string& rows) { Localization::LoadCsvText("Key,English,Korean\n" + rows, "test.csv"); }
    nc::test::World world;
};

TEST_F(LocalizerTest, InitLocalizationAndChangeLanguage) {
    Table("characterName/playerNameDefault,Barista EN,바리스타\n");
    QL_Localizer loc;
    // The stored language is set to something other than the current one, so the empty argument
    // can be seen to change neither: the game stays in English and the setting stays Japanese.
    QL_SettingsAccess::SetCurrentLanguage("Japanese");
    loc.InitLocalization("");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(QL_SettingsAccess::CurrentLanguage(), "Japanese");

    loc.InitLocalization("Korean");
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    EXPECT_EQ(QL_SettingsAccess::CurrentLanguage(), "Korean");

    // A language the tables do not know leaves the game in English and the settings alone.
    loc.InitLocalization("Elvish");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(QL_SettingsAccess::CurrentLanguage(), "Korean");

    // Changing the language also refreshes the default player name from the Korean column of
    // characterName/playerNameDefault.
    loc.ChangeLanguage("Korean");
    EXPECT_EQ(QL_Static::PLAYERDEFAULT_NAME, "바리스타");
}

TEST_F(LocalizerTest, SingleTermsAndTheirFallbacks) {
    // The last row exists but is empty in both languages, which is a different case from a term
    // that is missing altogether.
    Table("characterName/Mirel,Mirel,미렐\n"
          "characterInfo/generalInfoMirel,Writer,작가\n"
          "drinkList/LatteName,Latte,라떼\n"
          "drinkList/LatteDescription,Milk and coffee,\n"
          "dailyCutsceneOverride/eve,Christmas Eve,\n"
          "characterName/playerNameDefault,,\n");
    QL_Localizer loc;
    EXPECT_EQ(loc.GetCharacterNameLocalization("Mirel"), "Mirel");
    EXPECT_EQ(loc.GetSocialMediaProfileLocalization("generalInfoMirel"), "Writer");
    EXPECT_EQ(loc.PredifiendDrinkNameLocalization("Latte"), "Latte");
    EXPECT_EQ(loc.PredifiendDrinkDescriptionLocalization("Latte"), "Milk and coffee");
    EXPECT_EQ(loc.OverrideDailyLocalization("eve"), "Christmas Eve");
    EXPECT_EQ(loc.DirectLocalization("no/such/term"), "");
    // The term is found but has no text, so the name comes from the built-in fallback and not from
    // the table.
    EXPECT_EQ(loc.GetPlayerNameDefaultLocalization(), "Barista");
    loc.InitLocalization("Korean");
    // A text missing in Korean stays empty; the English "Milk and coffee" is not used in its
    // place.
    EXPECT_EQ(loc.PredifiendDrinkDescriptionLocalization("Latte"), "");
}

TEST_F(LocalizerTest, DailyCutsceneTakesOnlyItsOwnDay) {
    // The text dailyCutscene1 also begins the keys of days 10 and 11, so a match must include the
    // underscore after the number. The two rows of day 1 are kept apart to show that they are
    // still collected, in table order.
    Table("dailyCutscene/dailyCutscene1_1,one-a,\n"
          "dailyCutscene/dailyCutscene10_1,ten,\n"
          "dailyCutscene/dailyCutscene11_1,eleven,\n"
          "dailyCutscene/dailyCutscene1_2,one-b,\n");
    QL_Localizer loc;
    EXPECT_EQ(loc.DailyCutsceneLocalization(1), (std::vector<std::string>{"one-a", "one-b"}));
    EXPECT_EQ(loc.DailyCutsceneLocalization(10), (std::vector<std::string>{"ten"}));
    EXPECT_TRUE(loc.DailyCutsceneLocalization(2).empty());
}

TEST_F(LocalizerTest, CharacterNameRule) {
    // Seven rows make four names: the UnknownName rows join the entry of their character, and the
    // second Kessa row adds nothing.
    Table("characterName/corrinUnknownName,Stranger,\n"
          "characterName/corrin,Corrin,\n"
          "characterName/Mirel,Mirel the Writer,\n"
          "characterName/MirelUnknownName,Quiet woman,\n"
          "characterName/Kessa,Kessa,\n"
          "characterName/Kessa,Dup,\n"
          "characterName/playerNameDefault,Barista,\n");
    QL_Localizer loc;
    auto names = loc.GetLocalizationCharacterName();
    ASSERT_EQ(names.size(), 4u);
    // Unknown term first: the capitalised key stays the display name.
    EXPECT_EQ(names.Get("corrin")->characterName, "Corrin");
    EXPECT_EQ(names.Get("corrin")->unknownName, "Stranger");
    EXPECT_EQ(names.Get("Mirel")->characterName, "Mirel the Writer");
    EXPECT_EQ(names.Get("Mirel")->unknownName, "Quiet woman");
    // A character without an UnknownName row gets this placeholder.
    EXPECT_EQ(names.Get("Kessa")->unknownName, "????");
    EXPECT_EQ(names.Get("playerNameDefault")->characterName, "Barista");
    std::vector<std::string> order;
    for (const auto& [k, v] : names) order.push_back(k);
    // Names keep the order in which their key first appears, and an UnknownName row counts: corrin
    // leads because of its first row.
    EXPECT_EQ(order, (std::vector<std::string>{"corrin", "Mirel", "Kessa", "playerNameDefault"}));

    // A lower-case first letter is what makes the capitalisation visible.
    Localization::Clear();
    // With the unknown row first, the entry is created with the key zephan capitalised, and the
    // later row does not replace it. The result is "Zephan", not "Zephan Vale". Corrin above could
    // not show this, as its text equals its capitalised key.
    Table("characterName/zephanUnknownName,???,\ncharacterName/zephan,Zephan Vale,\n");
    EXPECT_EQ(loc.GetLocalizationCharacterName().Get("zephan")->characterName, "Zephan");
}

TEST_F(LocalizerTest, KeyedMapsStripTheirSuffixAndTheFirstTermWins) {
    // The map key is the last part of the term without its suffix, so drinkDescription/milkName
    // becomes milk. The row under extra/ gives milk again and loses to the first one.
    Table("drinkDescription/milkName,Milk,\n"
          "drinkDescription/milkDescription,White,\n"
          "drinkDescription/extra/milkName,Second milk,\n"
          "drinkList/latteName,Latte,\n"
          "drinkList/latteDescription,Nice,\n"
          "drinkNameFormula/generalDrinkNameFormula,[PRIMARY] [BASE],\n"
          "drinkNameFormula/latteDrinkNameFormula,[BASE] Latte,\n"
          "drinkNameFormula/sameIngredientDrinkNameFormula,Pure [BASE],\n"
          "endlessModeDialog/sweetValueDrink,sweet,\n"
          "endlessModeDialog/openingDialogue1,Hi,\n");
    QL_Localizer loc;
    auto ingredients = loc.IngredientsNameLocalization();
    // Only terms ending in Name count here; milkDescription must not add a second entry.
    EXPECT_EQ(ingredients.size(), 1u);
    EXPECT_EQ(ingredients.Get("milk"), "Milk");
    auto drinks = loc.PredifiendDrinkNameLocalization();
    EXPECT_EQ(drinks.size(), 1u);
    EXPECT_EQ(drinks.Get("latte"), "Latte");
    auto formulas = loc.GetDrinkNameFormulaLocalization();
    EXPECT_EQ(formulas.Get("general"), "[PRIMARY] [BASE]");
    EXPECT_EQ(formulas.Get("latte"), "[BASE] Latte");
    EXPECT_EQ(formulas.Get("sameIngredient"), "Pure [BASE]");
    // openingDialogue1 shares the prefix but lacks the ValueDrink suffix, so only sweet remains.
    auto stats = loc.GetStatsDrinkLocalization();
    EXPECT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats.Get("sweet"), "sweet");
    auto desc = loc.DrinkDescriptionLocalization();
    // This list comes back as a pointer that is null when the tables hold no such rows, so it is
    // checked before use. Three rows carry the prefix, yet two entries are expected.
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->size(), 2u);
}

TEST_F(LocalizerTest, PrefixWalksNoneAndEmptyLists) {
    Table("openingCutscene/cutscene2_1,two,\n"
          "openingCutscene/credit1,credit,\n"
          "endingCutscene//cutscene1_1,end one,\n"
          "endlessModeDialog/requestDialog2_a,second,\n"
          "endlessModeDialog/requestDialog1_a,first,\n"
          "endlessModeDialog/requestDialog3_a,third,\n"
          "endlessModeDialog/requestDialog1_b,first b,\n"
          "newspaper/bigNews1,Big,\n"
          "newspaper/headlineDay1,Head,\n"
          "creditsLocalization/creditData1,Thanks,\n");
    QL_Localizer loc;
    // News lists are null when no row matches, even though other newspaper rows are loaded.
    EXPECT_EQ(loc.SmallNewsLocalization(), nullptr);
    ASSERT_NE(loc.BigNewsLocalization(), nullptr);
    // Unlike the suffix-stripped maps, this one keeps the full term as its key.
    EXPECT_EQ(loc.BigNewsLocalization()->Get("newspaper/bigNews1"), "Big");
    EXPECT_EQ(loc.DailyNewsLocalization()->size(), 1u);

    auto opening = loc.OpeningCutsceneLocalization();
    // The result has four lists whatever the table holds, and the scene number minus one is the
    // index: cutscene2_1 lands in slot 1 and slot 0 stays empty. credit1 shares the folder but
    // belongs to the separate credit list.
    ASSERT_EQ(opening.size(), 4u);
    EXPECT_TRUE(opening[0].empty());
    EXPECT_EQ(opening[1], (std::vector<std::string>{"two"}));
    EXPECT_EQ(loc.EndingCutsceneLocalization()[0], (std::vector<std::string>{"end one"}));
    EXPECT_EQ(loc.CreditOpeningCutsceneLocalization(), (std::vector<std::string>{"credit"}));
    EXPECT_EQ(loc.CreditsLocalization(), (std::vector<std::string>{"Thanks"}));

    auto requests = loc.RequestDrinkDialogueLocalization();
    // The slots follow neither the table nor the dialog numbers. The rows arrive as 2, 1, 3 and
    // the slots hold dialogs 1, 3, 2, so code that indexes this result must not assume number
    // minus one.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], (std::vector<std::string>{"first", "first b"}));
    EXPECT_EQ(requests[1], (std::vector<std::string>{"third"}));
    EXPECT_EQ(requests[2], (std::vector<std::string>{"second"}));

    Localization::Clear();
    // A table with only a header separates two kinds of result: the cutscenes still give four
    // lists, each empty, while the drink descriptions give null.
    Localization::LoadCsvText("Key,English\n", "empty.csv");
    auto none = loc.OpeningCutsceneLocalization();
    EXPECT_EQ(none.size(), 4u);
    for (const auto& l : none) EXPECT_TRUE(l.empty());
    EXPECT_EQ(loc.DrinkDescriptionLocalization(), nullptr);
}

TEST_F(LocalizerTest, SocialMediaLockTextsInOrder) {
    // The rows are written in another order than the result, so the order must come from the three
    // terms and not from the table.
    Table("appsUI/closeFriendsSocialMedia,Close,\nappsUI/publicSocialMedia,Public,\nappsUI/friendsSocialMedia,Friends,\n");
    QL_Localizer loc;
    EXPECT_EQ(loc.GetSocialMediaLockedStatusLocalization(), (std::vector<std::string>{"Public", "Friends", "Close"}));
}

TEST_F(LocalizerTest, PressAnyPromptByPlatformAndDevice) {
    Table("generalUI/pressAnyButtonPC,pc,\ngeneralUI/pressAnyButtonPCToSkip,pc skip,\n"
          "generalUI/pressAnyButtonJoystick,pad,\ngeneralUI/pressAnyButtonJoystickToSkip,pad skip,\n"
          "generalUI/pressAnyButtonTouch,touch,\ngeneralUI/pressAnyButtonTouchToSkip,touch skip,\n");
    // The prompt depends on the active device, so an input manager has to exist and have had its
    // first frame before the localizer is asked.
    auto* input = engine::GameObject::Create("input")->AddComponent<QL_ControllerInputManager>();
    world.Step();
    QL_Localizer loc;
    using P = QL_Static::Platform;
    using T = QL_ControllerInputManager::ControllerType;
    struct Case {
        P platform;
        T device;
        const char* text;
        const char* skip;
    };
    // On desktop the device picks the prompt. The mobile cases give touch even with a joystick,
    // and the console cases give pad even with a keyboard. The consoles also repeat the plain text
    // for skipping, although a pad skip row is loaded.
    for (const Case& c : {Case{P::DEKSTOP, T::KEYBOARD, "pc", "pc skip"}, Case{P::DEKSTOP, T::JOYSTICK, "pad", "pad skip"},
                          Case{P::ANDROID, T::KEYBOARD, "touch", "touch skip"}, Case{P::IOS, T::JOYSTICK, "touch", "touch skip"},
                          Case{P::SWITCH, T::KEYBOARD, "pad", "pad"}, Case{P::PS4, T::JOYSTICK, "pad", "pad"},
                          Case{P::XBOXONE, T::KEYBOARD, "pad", "pad"}}) {
        QL_Static::currentPlatform = c.platform;
        input->currentTypeController = c.device;
        EXPECT_EQ(loc.GetLocalizationPressAnyText(), c.text);
        EXPECT_EQ(loc.GetLocalizationPressAnyTextToSkip(), c.skip);
    }
    // The fixture's TearDown does not reset the input, so this test does it itself.
    engine::Input::Reset();
}

TEST_F(LocalizerTest, TranslatedFont) {
    // The term's translation is a font name, which is then looked up among the registered fonts.
    // ChatSans is not registered, so English yields null; ChatSansKR is, so Korean finds it.
    Table("fonts/chatLog,ChatSans,ChatSansKR\n");
    Localization::RegisterFont({"ChatSansKR", {}});
    QL_Localizer loc;
    EXPECT_EQ(loc.GetFontLoclizationType("fonts/chatLog"), nullptr);
    loc.InitLocalization("Korean");
    ASSERT_NE(loc.GetFontLoclizationType("fonts/chatLog"), nullptr);
    EXPECT_EQ(loc.GetFontLoclizationType("fonts/chatLog")->name, "ChatSansKR");
}

TEST(LocalizerShippedTables, EveryNamedTermHasEnglishText) {
    // The capture has to exist before the folder is loaded, or problems reported while reading the
    // tables would be missed.
    engine::LogCapture log;
    Localization::LoadFolder(Localization::DefaultFolder());
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // A term is named in the failure message, so one run lists all that are missing.
    for (const char* term :
         {QL_Localizer::artBy, QL_Localizer::page, QL_Localizer::welcomeBarista, QL_Localizer::SAVE_POPUP,
          QL_Localizer::OVERWRITE_POPUP, QL_Localizer::LOAD_POPUP, QL_Localizer::LOADGAME_TITLE_POPUP,
          QL_Localizer::LOADGAME_LASTPLAYED_POPUP, QL_Localizer::LOADGAME_GAMECLEARED_POPUP,
          QL_Localizer::MAIN_MENU_POPUP, QL_Localizer::COULDNT_LOAD_PROFILE_POPUP, QL_Localizer::PUBLICSOCIALMEDIA,
          QL_Localizer::FRIENDSSOCIALMEDIA, QL_Localizer::CLOSEFRIENDSSOCIALMEDIA,
          QL_Localizer::GENERAL_DRINKNAMEFORMULA, QL_Localizer::LATTE_DRINKNAMEFORMULA,
          QL_Localizer::SAMEINGREDIENT_DRINKNAMEFORMULA, QL_Localizer::PLAYERNAME_DEFAULT,
          "generalUI/pressAnyButtonPC", "generalUI/pressAnyButtonPCToSkip", "generalUI/pressAnyButtonJoystick",
          "generalUI/pressAnyButtonJoystickToSkip", "generalUI/pressAnyButtonTouch",
          "generalUI/pressAnyButtonTouchToSkip", "endlessModeDialog/freeBrewDialogue", "dateFormat/longDateFormat",
          "dateFormat/shortDateFormat", "dateFormat/clockFormat", "dateFormat/dayNumber"})
        EXPECT_NE(Localization::Find(term), nullptr) << term;
    QL_Localizer loc;
    // Here an empty list is a failure, whereas a small test table may leave some empty: the
    // shipped tables must fill every slot.
    for (const auto& list : loc.OpeningCutsceneLocalization()) EXPECT_FALSE(list.empty());
    for (const auto& list : loc.RequestDrinkDialogueLocalization()) EXPECT_FALSE(list.empty());
    EXPECT_NE(loc.SmallNewsLocalization(), nullptr);
    EXPECT_FALSE(loc.DailyCutsceneLocalization(1).empty());
    // The endless requirement phrases, by the tier words the code reads.
    for (const char* key : {"not", "less", "extra"}) EXPECT_EQ(loc.GetStatsDrinkLocalization().count(key), 1u) << key;
    // This count is tied to the shipped table and has to change when an ingredient is added or
    // removed.
    EXPECT_EQ(loc.IngredientsNameLocalization().size(), 10u);
    // There is no fixture here to clear the shipped rows, which would otherwise stay loaded for
    // later tests.
    Localization::Clear();
}

TEST(QL_LanguagesTest, TwelveKeysInOrder) {
    // The comparison covers order as well as content, so inserting a language in the middle fails
    // just as a missing one does.
    EXPECT_EQ(QL_Languages::availableLanguageList,
              (std::vector<std::string>{"English", "Japanese", "Chinese", "Korean", "Russian", "TraditionalChinese",
                                        "German", "French", "Spanish", "Turkish", "Brazil", "Polish"}));
    // Zero is a valid index; only a negative one means that the key is unknown.
    for (const auto& l : QL_Languages::availableLanguageList) EXPECT_GE(Localization::LanguageIndex(l), 0);
}

}  // namespace
