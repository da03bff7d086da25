/*
 * Declares the object through which screens ask for translated text, along with the key vocabulary
 * they build terms from. An instance holds only prefix strings; the tables and the current
 * language belong to the engine's Localization, so all instances answer in the same language. Set
 * the language before gathering collections, because they hold finished texts and not terms.
 * Single lookups give an empty string when there is no text, while collections differ in how they
 * report that nothing matched.
 */
#pragma once
// The game's one way to its term tables: the current language, single terms, and collections
// of terms by key prefix (newspaper, cutscenes, endless-mode dialogue, drink and character
// names). Collections walk the whole term list in table order; build them once per scene.
#include <memory>
#include <string>
#include <vector>

#include "game/core/registry/QL_OrderedMap.h"

namespace engine {
// Declared only, since fonts pass through here as pointers; code that reads a font's members needs
// its full definition.
struct Font;
}
// Kept incomplete to spare users of this header the character records. Code that opens the records
// from GetLocalizationCharacterName must include their header itself.
class QL_CharacterNameLocalizationData;

class QL_Localizer {
public:
    using TextMap = QL_OrderedMap<std::string, std::string>;
    using TextLists = std::vector<std::vector<std::string>>;

    // Fills in the prefixes and asks Localization to load its tables.
    QL_Localizer();

    // Term prefixes.
    std::string newsSmallCategory;
    // Prefixes are compared from the first character of a term and are case-sensitive. They are
    // public and not const, so changing one redirects later collections of this instance.
    std::string newsBigCategory;
    std::string newsDailyCategory;
    std::string creditopeningcutscene;
    // Position in the collected lists follows the number in the name, starting from 0.
    std::string openingcutscene1, openingcutscene2, openingcutscene3, openingcutscene4;
    std::string endingCutscene1, endingCutscene2, endingCutscene3, endingCutscene4;
    // Incomplete by itself: the day number and an underscore are added when a day's texts are
    // collected.
    std::string dailycutscene;
    std::string freeBrewDialogueEndlessMode;
    // RequestDrinkDialogueLocalization returns the lists of these three in the order 1, 3, 2.
    std::string requestDialogueEndlessMode1, requestDialogueEndlessMode2, requestDialogueEndlessMode3;
    std::string freeBrewResponseDialogueEndlessMode;
    std::string freeBrewResponseNewDialogueEndlessMode;
    std::string oepningDialogueEndlessMode;
    std::string closingDialogueEndlessMode;
    std::string creditsTerm;

    // The term vocabulary other screens build on.
    static constexpr const char* GENERAL_UI = "generalUI/";
    // Constants without a final slash need one added before a term name; those with a slash take
    // the name directly. Mixing them up gives a key that is not found.
    static constexpr const char* KEY_NEWSPAPER = "newspaper";
    static constexpr const char* OPENING_CUTSCENE = "openingCutscene";
    static constexpr const char* KEY_CREDITS = "creditsLocalization";
    static constexpr const char* ENDING_CUTSCENE = "endingCutscene/";
    static constexpr const char* CREDIT_CUTSCENE = "credit/";
    // As a walk prefix this matches any term that begins with the word, whatever follows it.
    static constexpr const char* DRINK_DESC = "drinkDescription";
    static constexpr const char* DAILY_CUTSCENE = "dailyCutscene";
    static constexpr const char* KEY_DRINK_LIST = "drinkList";
    static constexpr const char* KEY_DIALOGUE_ENDLESSMODE = "endlessModeDialog";
    static constexpr const char* TERM_SOCMED_PROFILE = "characterInfo";
    static constexpr const char* OVERRIDE_DAILYTEXT = "dailyCutsceneOverride/";
    static constexpr const char* CHARACTERNAME = "characterName/";
    static constexpr const char* APPS_UI = "appsUI/";
    static constexpr const char* DRINKNAMEFORMULA = "drinkNameFormula/";
    static constexpr const char* BREW_UI = "brewingUI/";
    // A complete term, ready for DirectLocalization with nothing appended, as are the popup,
    // social media and formula constants below that name a single text.
    static constexpr const char* artBy = "generalUI/artByGallery";
    static constexpr const char* page = "generalUI/page";
    static constexpr const char* welcomeBarista = "generalUI/welcome";
    static constexpr const char* POPUP_TERM = "popUpUI/";
    static constexpr const char* SAVE_POPUP = "popUpUI/saveGamePopUp";
    static constexpr const char* OVERWRITE_POPUP = "popUpUI/saveGameOverwritePopUp";
    static constexpr const char* LOAD_POPUP = "popUpUI/loadGamePopUp";
    static constexpr const char* LOADGAME_TITLE_POPUP = "popUpUI/loadGameMainMenuPopUp";
    static constexpr const char* LOADGAME_LASTPLAYED_POPUP = "popUpUI/loadLastPlayedPopUp";
    static constexpr const char* LOADGAME_GAMECLEARED_POPUP = "popUpUI/loadGameClearedPopUp";
    static constexpr const char* MAIN_MENU_POPUP = "popUpUI/confirmationMainMenuPopUp";
    static constexpr const char* COULDNT_LOAD_PROFILE_POPUP = "popUpUI/couldntLoadProfileDataPopUp";
    static constexpr const char* PUBLICSOCIALMEDIA = "appsUI/publicSocialMedia";
    static constexpr const char* FRIENDSSOCIALMEDIA = "appsUI/friendsSocialMedia";
    static constexpr const char* CLOSEFRIENDSSOCIALMEDIA = "appsUI/closeFriendsSocialMedia";
    // These three full terms also fall under the DRINKNAMEFORMULA prefix, so
    // GetDrinkNameFormulaLocalization includes them where the tables have them, with shortened
    // keys: this one is "general".
    static constexpr const char* GENERAL_DRINKNAMEFORMULA = "drinkNameFormula/generalDrinkNameFormula";
    static constexpr const char* LATTE_DRINKNAMEFORMULA = "drinkNameFormula/latteDrinkNameFormula";
    static constexpr const char* SAMEINGREDIENT_DRINKNAMEFORMULA = "drinkNameFormula/sameIngredientDrinkNameFormula";
    static constexpr const char* PLAYERNAME_DEFAULT = "characterName/playerNameDefault";

    // ---- single terms
    std::string DirectLocalization(const std::string& tag) const;
    std::string OverrideDailyLocalization(const std::string& tag) const;
    // Never empty: "Barista" stands in when there is no translation.
    std::string GetPlayerNameDefaultLocalization() const;
    std::string GetCharacterNameLocalization(const std::string& term) const;
    std::string GetSocialMediaProfileLocalization(const std::string& term) const;
    // With a key this looks up one drink's name; the overload without arguments gathers all names
    // into a map.
    std::string PredifiendDrinkNameLocalization(const std::string& drinkKey) const;
    std::string PredifiendDrinkDescriptionLocalization(const std::string& drinkKey) const;
    // The wording depends on the platform and, on desktop, on the input device at the moment of
    // the call.
    std::string GetLocalizationPressAnyText() const;
    std::string GetLocalizationPressAnyTextToSkip() const;
    const engine::Font* GetFontLoclizationType(const std::string& type) const;

    // ---- language
    void InitLocalization(const std::string& language);
    // Use this instead of InitLocalization when the default player name must follow the new
    // language as well.
    void ChangeLanguage(const std::string& language);

    // ---- collections (none: nullptr)
    std::shared_ptr<TextMap> SmallNewsLocalization() const;
    // The map collections returned by pointer are null when no term matches, so test them before
    // use. Their keys are full terms.
    std::shared_ptr<TextMap> BigNewsLocalization() const;
    std::shared_ptr<TextMap> DailyNewsLocalization() const;
    std::shared_ptr<TextMap> DrinkDescriptionLocalization() const;
    // Holds four lists even when some or all are empty.
    TextLists OpeningCutsceneLocalization() const;
    TextLists EndingCutsceneLocalization() const;
    std::vector<std::string> CreditOpeningCutsceneLocalization() const;
    // The day is written into the prefix as a plain decimal number, without padding.
    std::vector<std::string> DailyCutsceneLocalization(int day) const;
    TextLists RequestDrinkDialogueLocalization() const;
    std::vector<std::string> FreeBrewResponseDialogueLocalization() const;
    std::vector<std::string> FreeBrewResponseNewDialogueLocalization() const;
    std::vector<std::string> OpeningEndlessModeDialogueLocalization() const;
    std::vector<std::string> ClosingEndlessModeDialogueLocalization() const;
    std::vector<std::string> CreditsLocalization() const;
    // Keyed by the term's last part as written in the tables, with "UnknownName" removed. The
    // records are shared, so a change through one copy of the map shows in the others.
    QL_OrderedMap<std::string, std::shared_ptr<QL_CharacterNameLocalizationData>> GetLocalizationCharacterName() const;
    std::vector<std::string> GetSocialMediaLockedStatusLocalization() const;
    // The maps returned by value are empty, not null, when nothing matches, and use shortened
    // keys.
    TextMap IngredientsNameLocalization() const;
    TextMap PredifiendDrinkNameLocalization() const;
    TextMap GetDrinkNameFormulaLocalization() const;
    TextMap GetStatsDrinkLocalization() const;

    // The text of a term for the walks: the current language, none as empty.
    static std::string TermText(const std::string& term);
    // The part after the last "/" with every occurrence of `suffix` removed.
    static std::string KeyOf(const std::string& term, const std::string& suffix);

private:
    // Each walk goes through every term in the tables, so its cost grows with the tables and not
    // with the number of matches.
    std::vector<std::string> ListUnder(const std::string& prefix) const;
    std::shared_ptr<TextMap> MapUnder(const std::string& prefix) const;
    // Gives one list per pointer, in the same order. The pointers must not be null.
    TextLists ListsUnder(const std::vector<const std::string*>& prefixes) const;
    TextMap KeyedMap(const std::string& prefix, const std::string& ending, const std::string& suffix) const;
};
