/*
 * Turns the process-wide registry into a map from field name to text, so that two snapshots can be
 * compared and a difference names its field. Plain values are written out, containers are reduced
 * to their size, some pointers to whether they hold anything, and the settings, state and profile
 * objects to JSON text. DescribeRegistry reads the registry as it stands at the call, while
 * FreshRegistry keeps the first such snapshot for the rest of the process.
 */
#include "tests/support/RegistryState.h"

#include <chrono>

#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"

namespace nc::test {
namespace registry_text {

// A raw const char* would pick this overload, since the conversion to bool ranks above building a
// std::string, so text has to arrive as a std::string or a QL_Text.
std::string Of(bool v) { return v ? "true" : "false"; }
std::string Of(int v) { return std::to_string(v); }
// The quotes keep an empty value visible as "" and set it apart from an absent one.
std::string Of(const std::string& v) { return "\"" + v + "\""; }
// An absent text reads null without quotes, while a text holding the word null reads "null" with
// them.
std::string Of(const QL_Text& v) { return v ? Of(*v) : std::string("null"); }
// Counts from the clock's epoch and drops anything below a millisecond: 1.5 seconds after the
// epoch reads "1500 ms", and two times within the same millisecond read alike.
std::string Of(QL_Static::DateTime v) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(v.time_since_epoch()).count()) + " ms";
}
// Lists and tables by their size: a fresh start holds none of the content yet.
template <class List>
std::string Count(const List& list) {
    // Two tables of equal length read the same, whatever their entries are.
    return std::to_string(list.size()) + " entries";
}
template <class Pointer>
std::string Held(const Pointer& p) {
    // Tells only whether something is there, so one object swapped for another does not show.
    return p ? "held" : "none";
}
// A sequence by the draw it deals next, taken from a copy so the sequence itself moves on by nothing.
std::string Of(engine::RandomStream stream) { return "next " + std::to_string(stream.Range(0, 1 << 30)); }
// Takes a bare pointer so that a missing reaction can be written as none; otherwise its five
// fields are joined by spaces in a fixed order.
std::string Of(const QL_CharacterSmartPhoneReaction* r) {
    if (!r) return "none";
    return Of(r->lastActiveAnimation) + " " + Of(r->loopLastActive) + " " + Of(r->lastActiveID) + " " +
           Of(r->characterName) + " " + Of(r->blockName);
}

}  // namespace registry_text

RegistryState DescribeRegistry() {
    using S = QL_Static;
    using namespace registry_text;
    // The names are typed by hand, and a name used twice would keep only the later text, so a new
    // registry field needs a line with a name of its own.
    RegistryState s;
    s["currentScene"] = Of(S::currentScene);
    s["lastScene"] = Of(S::lastScene);
    s["fromSplashScreen"] = Of(S::fromSplashScreen);
    s["characterSpineSP"] = Held(S::characterSpineSP);
    s["saveLastAnimation"] = Of(S::saveLastAnimation);
    s["dayGapList"] = Count(S::dayGapList);
    s["PLAYERDEFAULT_NAME"] = Of(S::PLAYERDEFAULT_NAME);
    s["baseUpdaterList"] = Count(S::baseUpdaterList);
    s["flagImageList"] = Count(S::flagImageList);
    s["statsLocalization"] = Count(S::statsLocalization);
    s["characterNameLocaliztionDictionary"] = Count(S::characterNameLocaliztionDictionary);
    s["socialMediaLockedStatusLocalization"] = Count(S::socialMediaLockedStatusLocalization);
    s["brewLibrary"] = Count(S::brewLibrary);
    s["ingredientList"] = Count(S::ingredientList);
    s["allPredefinedDrinkList"] = Count(S::allPredefinedDrinkList);
    s["allCharacterDataList"] = Count(S::allCharacterDataList);
    s["allSosmedCharacterDataList"] = Count(S::allSosmedCharacterDataList);
    s["allMusicSongDataList"] = Count(S::allMusicSongDataList);
    s["allMusicSongDataListFull"] = Count(S::allMusicSongDataListFull);
    s["allStoryArcData"] = Count(S::allStoryArcData);
    s["allStoryArcKeyList"] = Count(S::allStoryArcKeyList);
    s["characterDataFirstTimeUnlock"] = Count(S::characterDataFirstTimeUnlock);
    s["predefinedDrinkFirstTimeUnlock"] = Count(S::predefinedDrinkFirstTimeUnlock);
    s["galleyDataFirstTimeUnlock"] = Count(S::galleyDataFirstTimeUnlock);
    s["allGalleryList"] = Count(S::allGalleryList);
    s["dailyDataList"] = Count(S::dailyDataList);
    s["haveBeenInitialized"] = Of(S::haveBeenInitialized);
    s["activeSaveLoadFeature"] = Of(S::activeSaveLoadFeature);
    s["monthList"] = Count(S::monthList);
    s["dayList"] = Count(S::dayList);
    s["inGameDay"] = Of(S::inGameDay);
    s["isLoadGame"] = Of(S::isLoadGame);
    s["showEnding"] = Of(S::showEnding);
    s["startBlockName"] = Of(S::startBlockName);
    s["firstInGameDate"] = Of(S::firstInGameDate);
    s["inGameDate"] = Of(S::inGameDate);
    s["dateFormat"] = Of(S::dateFormat);
    s["MAX_DAY"] = Of(S::MAX_DAY);
    // The cast selects the int overload, so the platform shows as its number.
    s["currentPlatform"] = Of(static_cast<int>(S::currentPlatform));
    // Written as JSON rather than as held or none, so that a changed value inside the object shows
    // up as well. The same goes for stateData and profileData below.
    s["userSettingsData"] = S::userSettingsData ? ql_json::Text(*S::userSettingsData) : "none";
    s["stateData"] = S::stateData ? ql_json::Text(*S::stateData) : "none";
    s["isFirstPlay"] = Of(S::isFirstPlay);
    s["languageList"] = Count(S::languageList);
    s["resolutionList"] = Count(S::resolutionList);
    s["drmFreeLoad"] = Of(S::drmFreeLoad);
    s["loadDialogueLocalizationFromFile"] = Of(S::loadDialogueLocalizationFromFile);
    s["localizer"] = Held(S::localizer);
    s["profileData"] = S::profileData ? ql_json::Text(*S::profileData) : "none";
    s["smartPhoneReactionData"] = Of(S::smartPhoneReactionData.get());
    s["musicSongAdded"] = Of(S::musicSongAdded);
    s["musicShuffleRandom"] = Of(S::musicShuffleRandom);
    return s;
}

// The returned reference stays valid for the whole process and its content does not follow the
// registry. Were the first call to come after a change, that changed state would become the
// baseline.
const RegistryState& FreshRegistry() {
    // Taken the first time it is asked for, which the fresh-state listener does as the program
    // starts its tests, before any of them ran.
    static const RegistryState fresh = DescribeRegistry();
    return fresh;
}

}  // namespace nc::test
