/*
 * Turns term keys into display text for the current language, one key at a time or as collections
 * gathered by prefix. Single lookups build a full key, go through DirectLocalization and end in
 * TermText. Collections use one of four walks over the whole term list and read each text by its
 * position there. The language is held by Localization, not by this object, while texts are
 * returned by value, so collections built before a language change keep their old texts until they
 * are built again.
 */
#include "game/core/localization/QL_Localizer.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_SettingsAccess.h"
#include "game/core/registry/QL_Static.h"

using engine::Localization;

QL_Localizer::QL_Localizer()
    : newsSmallCategory("newspaper/smallNews"),
      newsBigCategory("newspaper/bigNews"),
      newsDailyCategory("newspaper/headlineDay"),
      creditopeningcutscene("openingCutscene/credit"),
      openingcutscene1("openingCutscene/cutscene1_"),
      openingcutscene2("openingCutscene/cutscene2_"),
      openingcutscene3("openingCutscene/cutscene3_"),
      openingcutscene4("openingCutscene/cutscene4_"),
      endingCutscene1("endingCutscene//cutscene1_"),
      endingCutscene2("endingCutscene//cutscene2_"),
      endingCutscene3("endingCutscene//cutscene3_"),
      endingCutscene4("endingCutscene//cutscene4_"),
      dailycutscene("dailyCutscene/dailyCutscene"),
      freeBrewDialogueEndlessMode("endlessModeDialog/freeBrewDialogue"),
      requestDialogueEndlessMode1("endlessModeDialog/requestDialog1"),
      requestDialogueEndlessMode2("endlessModeDialog/requestDialog2"),
      requestDialogueEndlessMode3("endlessModeDialog/requestDialog3"),
      freeBrewResponseDialogueEndlessMode("endlessModeDialog/freeBrewResponseDialogue"),
      freeBrewResponseNewDialogueEndlessMode("endlessModeDialog/freeBrewResponseNew"),
      oepningDialogueEndlessMode("endlessModeDialog/openingDialogue"),
      closingDialogueEndlessMode("endlessModeDialog/closingDialogue"),
      creditsTerm("creditsLocalization/creditData") {
    // Asked for here so that lookups through an object come after the load; the static TermText
    // makes no such request itself.
    Localization::EnsureLoaded();
}

// ---- single terms

std::string QL_Localizer::TermText(const std::string& term) {
    // A null result becomes an empty string, which lets GetPlayerNameDefaultLocalization choose
    // its fallback with a plain empty() test.
    const std::string* text = Localization::Find(term);
    return text ? Localization::ApplyRTLfix(*text) : std::string();
}

std::string QL_Localizer::DirectLocalization(const std::string& tag) const {
    try {
        return TermText(tag);
    } catch (const std::exception& e) {
        // A failed lookup costs the screen one text instead of ending the caller. Only exceptions
        // derived from std::exception stop here; other types still pass through.
        engine::Log::Error(e.what());
        return "";
    }
}

std::string QL_Localizer::OverrideDailyLocalization(const std::string& tag) const {
    // The prefix constant already ends in a slash, so the tag is appended directly and must not
    // begin with one.
    return DirectLocalization(OVERRIDE_DAILYTEXT + tag);
}

std::string QL_Localizer::GetPlayerNameDefaultLocalization() const {
    std::string name = DirectLocalization(PLAYERNAME_DEFAULT);
    // The literal covers a missing translation, so this never returns an empty name.
    return name.empty() ? "Barista" : name;
}

std::string QL_Localizer::GetCharacterNameLocalization(const std::string& term) const {
    return DirectLocalization(CHARACTERNAME + term);
}

std::string QL_Localizer::GetSocialMediaProfileLocalization(const std::string& term) const {
    // This constant has no trailing slash, unlike CHARACTERNAME, so one is added. The std::string
    // wrapper is needed because two character pointers cannot be joined with +.
    return DirectLocalization(std::string(TERM_SOCMED_PROFILE) + "/" + term);
}

std::string QL_Localizer::PredifiendDrinkNameLocalization(const std::string& drinkKey) const {
    // A drinkKey of "mocha" gives "drinkList/mochaName". The overload without arguments does the
    // reverse, cutting such a term back to "mocha" for its map key.
    return DirectLocalization(std::string(KEY_DRINK_LIST) + "/" + drinkKey + "Name");
}

std::string QL_Localizer::PredifiendDrinkDescriptionLocalization(const std::string& drinkKey) const {
    return DirectLocalization(std::string(KEY_DRINK_LIST) + "/" + drinkKey + "Description");
}

namespace {
// A missing input manager counts as not being on a pad, so the desktop prompts fall back to their
// PC wording.
bool OnPad() {
    auto* input = QL_ControllerInputManager::Instance();
    return input && input->CurrentTypeControllerState() == QL_ControllerInputManager::ControllerType::JOYSTICK;
}
}  // namespace

// Platform and input device are read at the time of the call. A prompt already on screen does not
// follow a switch between keyboard and pad until its owner asks again.
std::string QL_Localizer::GetLocalizationPressAnyText() const {
    switch (QL_Static::currentPlatform) {
        case QL_Static::Platform::ANDROID:
        case QL_Static::Platform::IOS: return DirectLocalization("generalUI/pressAnyButtonTouch");
        case QL_Static::Platform::DEKSTOP:
            return DirectLocalization(OnPad() ? "generalUI/pressAnyButtonJoystick" : "generalUI/pressAnyButtonPC");
        default: return DirectLocalization("generalUI/pressAnyButtonJoystick");
    }
}

std::string QL_Localizer::GetLocalizationPressAnyTextToSkip() const {
    switch (QL_Static::currentPlatform) {
        case QL_Static::Platform::ANDROID:
        case QL_Static::Platform::IOS: return DirectLocalization("generalUI/pressAnyButtonTouchToSkip");
        case QL_Static::Platform::DEKSTOP:
            return DirectLocalization(OnPad() ? "generalUI/pressAnyButtonJoystickToSkip"
                                              : "generalUI/pressAnyButtonPCToSkip");
        // Consoles show the plain prompt for skipping too.
        default: return DirectLocalization("generalUI/pressAnyButtonJoystick");
    }
}

const engine::Font* QL_Localizer::GetFontLoclizationType(const std::string& type) const {
    return Localization::GetTranslatedFont(type);
}

// ---- language

void QL_Localizer::InitLocalization(const std::string& language) {
    // A language the tables do not know is treated like none, so a damaged settings file
    // leaves the game in English instead of showing empty texts.
    if (!language.empty() && Localization::SetCurrentLanguage(language)) {
        // Stored only after Localization has accepted the language, so an unknown name never
        // reaches the settings from here. The && also keeps an empty name from being tried at all.
        QL_SettingsAccess::SetCurrentLanguage(language);
        return;
    }
    // This path changes the language in use but leaves the stored setting as it was.
    Localization::SetCurrentLanguage("English");
}

void QL_Localizer::ChangeLanguage(const std::string& language) {
    InitLocalization(language);
    // Must follow the switch, since the lookup reads the current language; done earlier, it would
    // store the previous language's name. InitLocalization alone does not refresh this default.
    QL_Static::PLAYERDEFAULT_NAME = GetPlayerNameDefaultLocalization();
}

// ---- walks

std::string QL_Localizer::KeyOf(const std::string& term, const std::string& suffix) {
    // Cutting at the last slash leaves "latteDrinkNameFormula" from
    // "drinkNameFormula/latteDrinkNameFormula", and removing "DrinkNameFormula" then leaves
    // "latte". A term without a slash is used whole.
    auto slash = term.rfind('/');
    std::string key = slash == std::string::npos ? term : term.substr(slash + 1);
    // An empty suffix would be found at position 0 forever while erasing nothing, so the loop
    // below would never end.
    if (suffix.empty()) return key;
    // Occurrences in the middle go too: "NameTagName" without "Name" is "Tag". The search resumes
    // where it erased, so a match formed across the join stays: "NaNameme" becomes "Name".
    for (auto at = key.find(suffix); at != std::string::npos; at = key.find(suffix, at)) key.erase(at, suffix.size());
    return key;
}

namespace {
// The walks read texts by table position: no second lookup per selected term.
std::string TextAt(size_t i) {
    // The index must be a position in the list GetTermsList returns, which is how all four walks
    // obtain it.
    const std::string* text = Localization::FindAt(i);
    return text ? Localization::ApplyRTLfix(*text) : std::string();
}
}  // namespace

// A matching term without text still adds an empty string, so later entries keep their positions
// in the list.
std::vector<std::string> QL_Localizer::ListUnder(const std::string& prefix) const {
    std::vector<std::string> out;
    const auto& terms = Localization::GetTermsList();
    for (size_t i = 0; i < terms.size(); ++i)
        if (terms[i].starts_with(prefix)) out.push_back(TextAt(i));
    return out;
}

std::shared_ptr<QL_Localizer::TextMap> QL_Localizer::MapUnder(const std::string& prefix) const {
    std::shared_ptr<TextMap> out;
    const auto& terms = Localization::GetTermsList();
    for (size_t i = 0; i < terms.size(); ++i) {
        if (!terms[i].starts_with(prefix)) continue;
        // Created at the first match, so null means that no term has the prefix, and a map that is
        // returned is not empty.
        if (!out) out = std::make_shared<TextMap>();
        // Keys here are full terms, prefix included, unlike the shortened keys of KeyedMap.
        out->insert(terms[i], TextAt(i));
    }
    return out;
}

// Sorts terms into one list per prefix in a single walk. The prefixes are passed as pointers, so
// the strings must outlive the call; the callers pass members of this object.
QL_Localizer::TextLists QL_Localizer::ListsUnder(const std::vector<const std::string*>& prefixes) const {
    // Sized up front so that a prefix without matches still has its empty list, and callers may
    // index by prefix position without checking.
    TextLists out(prefixes.size());
    const auto& terms = Localization::GetTermsList();
    for (size_t t = 0; t < terms.size(); ++t)
        for (size_t i = 0; i < prefixes.size(); ++i)
            if (terms[t].starts_with(*prefixes[i])) {
                out[i].push_back(TextAt(t));
                // A term belongs to the first prefix it matches. If prefixes overlap, the earlier
                // one in the argument takes the term.
                break;
            }
    return out;
}

// The ending selects terms and the suffix is what KeyOf removes from their keys. They are separate
// so that a caller can trim keys without filtering by ending.
QL_Localizer::TextMap QL_Localizer::KeyedMap(const std::string& prefix, const std::string& ending,
                                             const std::string& suffix) const {
    TextMap out;
    const auto& terms = Localization::GetTermsList();
    for (size_t i = 0; i < terms.size(); ++i)
        if (terms[i].starts_with(prefix) && terms[i].ends_with(ending)) out.insert(KeyOf(terms[i], suffix), TextAt(i));
    return out;
}

// ---- collections

std::shared_ptr<QL_Localizer::TextMap> QL_Localizer::SmallNewsLocalization() const { return MapUnder(newsSmallCategory); }
std::shared_ptr<QL_Localizer::TextMap> QL_Localizer::BigNewsLocalization() const { return MapUnder(newsBigCategory); }
std::shared_ptr<QL_Localizer::TextMap> QL_Localizer::DailyNewsLocalization() const { return MapUnder(newsDailyCategory); }
// The prefix is the bare "drinkList", so the map takes in the drinks' name terms as well as their
// descriptions; full keys tell them apart.
std::shared_ptr<QL_Localizer::TextMap> QL_Localizer::DrinkDescriptionLocalization() const {
    return MapUnder(KEY_DRINK_LIST);
}

QL_Localizer::TextLists QL_Localizer::OpeningCutsceneLocalization() const {
    // The outer index is one less than the cutscene number: texts of openingcutscene3 are at index
    // 2.
    return ListsUnder({&openingcutscene1, &openingcutscene2, &openingcutscene3, &openingcutscene4});
}

QL_Localizer::TextLists QL_Localizer::EndingCutsceneLocalization() const {
    return ListsUnder({&endingCutscene1, &endingCutscene2, &endingCutscene3, &endingCutscene4});
}

std::vector<std::string> QL_Localizer::CreditOpeningCutsceneLocalization() const {
    return ListUnder(creditopeningcutscene);
}

std::vector<std::string> QL_Localizer::DailyCutsceneLocalization(int day) const {
    // The closing underscore keeps days apart: day 1 searches for "dailyCutscene/dailyCutscene1_",
    // which does not match the terms of day 10.
    return ListUnder(dailycutscene + std::to_string(day) + "_");
}

QL_Localizer::TextLists QL_Localizer::RequestDrinkDialogueLocalization() const {
    // The endless mode reads index 1 as its second request kind and index 2 as its third, and the
    // lists are handed over as 1, 3, 2: kept so, the modes stay as players know them.
    TextLists gathered =
        ListsUnder({&requestDialogueEndlessMode1, &requestDialogueEndlessMode2, &requestDialogueEndlessMode3});
    return {std::move(gathered[0]), std::move(gathered[2]), std::move(gathered[1])};
}

std::vector<std::string> QL_Localizer::FreeBrewResponseDialogueLocalization() const {
    return ListUnder(freeBrewResponseDialogueEndlessMode);
}
std::vector<std::string> QL_Localizer::FreeBrewResponseNewDialogueLocalization() const {
    return ListUnder(freeBrewResponseNewDialogueEndlessMode);
}
std::vector<std::string> QL_Localizer::OpeningEndlessModeDialogueLocalization() const {
    return ListUnder(oepningDialogueEndlessMode);
}
std::vector<std::string> QL_Localizer::ClosingEndlessModeDialogueLocalization() const {
    return ListUnder(closingDialogueEndlessMode);
}
std::vector<std::string> QL_Localizer::CreditsLocalization() const { return ListUnder(creditsTerm); }

std::vector<std::string> QL_Localizer::GetSocialMediaLockedStatusLocalization() const {
    // Always three entries in the order public, friends, close friends. A missing text stays as an
    // empty entry, so the positions hold.
    return {DirectLocalization(PUBLICSOCIALMEDIA), DirectLocalization(FRIENDSSOCIALMEDIA),
            DirectLocalization(CLOSEFRIENDSSOCIALMEDIA)};
}

QL_Localizer::TextMap QL_Localizer::IngredientsNameLocalization() const {
    // A term "drinkDescription/milkName" is stored under "milk"; terms with this prefix but
    // another ending are left out.
    return KeyedMap(DRINK_DESC, "Name", "Name");
}
QL_Localizer::TextMap QL_Localizer::PredifiendDrinkNameLocalization() const {
    return KeyedMap(KEY_DRINK_LIST, "Name", "Name");
}
QL_Localizer::TextMap QL_Localizer::GetDrinkNameFormulaLocalization() const {
    // Every string ends with the empty ending, so all terms under the prefix are taken and the
    // suffix only shortens their keys.
    return KeyedMap(DRINKNAMEFORMULA, "", "DrinkNameFormula");
}
QL_Localizer::TextMap QL_Localizer::GetStatsDrinkLocalization() const {
    return KeyedMap(KEY_DIALOGUE_ENDLESSMODE, "ValueDrink", "ValueDrink");
}
