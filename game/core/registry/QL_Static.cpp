/*
 * Holds the registry's shared state and the functions that work on it directly: the language list,
 * controller shutdown, the in-game calendar and date-time texts. A controller asks
 * CheckInitialized first and registers only when that returns true; DisableAllUpdater later
 * switches off those still alive and empties the list. Date code passes through MakeDateTime and
 * ToCivil, which treat a time point as plain wall-clock fields with no time zone. ResetForTests
 * repeats the start values given here, so a new field needs a line in both places.
 */
#include "game/core/registry/QL_Static.h"

#include <cstdio>
#include <ctime>
#include <regex>

#include "engine/core/Engine.h"
#include "game/core/registry/QL_Updater.h"

using namespace std::chrono;

namespace {
// The start values a test's fresh start must bring back as well.
constexpr const char* kPlayerDefaultName = "Barista";
// ConvertDateTimeToString spells the same layout out in its own format string, so changing this
// text alone does not change what it writes.
constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss,fff";
// The music shuffle's sequence, apart from the shared one but from the same run seed.
constexpr uint32_t kMusicShuffleSeed = engine::Random::kRunSeed ^ 0x5f1e0000u;
}  // namespace

std::string QL_Static::currentScene;
std::string QL_Static::lastScene;
bool QL_Static::fromSplashScreen = false;
engine::Ref<CharacterSpine> QL_Static::characterSpineSP;
bool QL_Static::saveLastAnimation = true;
std::vector<int> QL_Static::dayGapList;
std::string QL_Static::PLAYERDEFAULT_NAME = kPlayerDefaultName;
std::vector<QL_Static::UpdaterEntry> QL_Static::baseUpdaterList;
std::map<std::string, std::shared_ptr<engine::Sprite>> QL_Static::flagImageList;
std::map<std::string, std::string> QL_Static::statsLocalization;
std::map<std::string, std::shared_ptr<QL_CharacterNameLocalizationData>> QL_Static::characterNameLocaliztionDictionary;
std::vector<std::string> QL_Static::socialMediaLockedStatusLocalization;
QL_OrderedMap<std::string, std::shared_ptr<QL_BrewEventScriptableObject>> QL_Static::brewLibrary;
QL_OrderedMap<QL_Static::Ingredients, std::shared_ptr<QL_ScriptableIngredient>> QL_Static::ingredientList;
QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptablePredefinedDrink>> QL_Static::allPredefinedDrinkList;
QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableCharacterData>> QL_Static::allCharacterDataList;
QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableCharacterData>> QL_Static::allSosmedCharacterDataList;
QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableMusicSongApp>> QL_Static::allMusicSongDataList;
QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableMusicSongApp>> QL_Static::allMusicSongDataListFull;
QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableStoryArcData>> QL_Static::allStoryArcData;
std::vector<std::string> QL_Static::allStoryArcKeyList;
std::vector<std::shared_ptr<QL_ScriptableCharacterData>> QL_Static::characterDataFirstTimeUnlock;
std::vector<std::shared_ptr<QL_ScriptablePredefinedDrink>> QL_Static::predefinedDrinkFirstTimeUnlock;
std::vector<std::shared_ptr<QL_ScriptableGalleryData>> QL_Static::galleyDataFirstTimeUnlock;
QL_OrderedMap<std::string, std::shared_ptr<QL_ScriptableGalleryData>> QL_Static::allGalleryList;
std::vector<std::shared_ptr<QL_ScriptableDailyData>> QL_Static::dailyDataList;
bool QL_Static::haveBeenInitialized = false;
bool QL_Static::activeSaveLoadFeature = false;
std::vector<std::string> QL_Static::monthList;
std::vector<std::string> QL_Static::dayList;
int QL_Static::inGameDay = 0;
int QL_Static::isLoadGame = -1;
int QL_Static::showEnding = -1;
std::string QL_Static::startBlockName;
QL_Static::DateTime QL_Static::firstInGameDate = QL_Static::MakeDateTime(2020, 9, 22);
// Stays at the epoch, 1 January 1970, until ResetDate or a story-date call with setIngameValue
// gives it a game date.
QL_Static::DateTime QL_Static::inGameDate{};
std::string QL_Static::dateFormat = kDateFormat;
int QL_Static::MAX_DAY = 0;
QL_Static::Platform QL_Static::currentPlatform = QL_Static::Platform::DEKSTOP;
std::shared_ptr<QL_SaveStateData> QL_Static::stateData;
bool QL_Static::isFirstPlay = false;
std::vector<std::string> QL_Static::languageList;
std::vector<engine::Resolution> QL_Static::resolutionList;
bool QL_Static::drmFreeLoad = false;
bool QL_Static::loadDialogueLocalizationFromFile = false;
std::shared_ptr<QL_Localizer> QL_Static::localizer;
bool QL_Static::musicSongAdded = false;
engine::RandomStream QL_Static::musicShuffleRandom{kMusicShuffleSeed};

// The first registration of a key wins; a repeat leaves the stored flag untouched. The list keeps
// the order of adding, which the map, sorted by key, cannot give.
void QL_Static::AddLanguage(const std::string& key, std::shared_ptr<engine::Sprite> flag) {
    for (const auto& k : languageList)
        if (k == key) return;
    languageList.push_back(key);
    flagImageList[key] = std::move(flag);
}

// ---------------------------------------------------------------- controllers

void QL_Static::RegisterUpdater(QL_Updater* updater, std::weak_ptr<char> alive) {
    // The weak token does not keep the controller alive; it only tells later whether the raw
    // pointer may still be used.
    baseUpdaterList.push_back({updater, std::move(alive)});
}

void QL_Static::DisableAllUpdater() {
    // The token is tested before the pointer is touched, because a controller destroyed with its
    // scene leaves its entry behind. DeactivateUpdater must not register anything, as growing the
    // vector would invalidate this loop.
    for (auto& entry : baseUpdaterList)
        if (!entry.alive.expired()) entry.updater->DeactivateUpdater();
    // Every entry goes, living ones included, so a controller must register again to be reached by
    // the next call.
    baseUpdaterList = {};
}

// False means a load of the start-up scene has been requested, and the caller should leave its own
// set-up undone.
bool QL_Static::CheckInitialized() {
    if (haveBeenInitialized) return true;
    // Read before the load is requested, so it names the scene that asked.
    lastScene = engine::SceneManager::ActiveSceneName();
    engine::SceneManager::LoadScene(SCENE_INIT);
    return false;
}

// ---------------------------------------------------------------- calendar

QL_Static::DateTime QL_Static::CalculateInGameDate(int days) { return firstInGameDate + std::chrono::days(days); }

// The gap is the day's own entry, not a running sum, and a day outside the list gets 0. With the
// starting date of 22 September 2020, day 3 with a gap of 2 gives 27 September.
QL_Static::DateTime QL_Static::CalculateInGameStoryDate(int day, bool setIngameValue) {
    int gap = day >= 0 && day < static_cast<int>(dayGapList.size()) ? dayGapList[day] : 0;
    DateTime result = firstInGameDate + std::chrono::days(day + gap);
    if (setIngameValue) inGameDate = result;
    return result;
}

// Applies no gap, unlike CalculateInGameStoryDate(0, true), which adds the first gap entry when
// there is one.
void QL_Static::ResetDate() { inGameDate = firstInGameDate; }

// ---------------------------------------------------------------- date-time texts

QL_Static::DateTime QL_Static::MakeDateTime(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // Nothing is validated here: 30 February 2020 would roll on to 1 March, and a month outside 1
    // to 12 has no defined result. Callers with outside input must check first.
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    sys_days d{ymd};
    return DateTime(d) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
}

QL_Static::CivilTime QL_Static::ToCivil(DateTime value) {
    // Floor, not a truncating cast, keeps the remainder non-negative before 1970: one millisecond
    // before the epoch becomes 23:59:59,999 on 31 December 1969.
    auto dayPoint = floor<std::chrono::days>(value);
    year_month_day ymd{dayPoint};
    auto rest = duration_cast<milliseconds>(value - dayPoint).count();
    CivilTime c{};
    c.year = static_cast<int>(ymd.year());
    c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // For 13:30:05,250 the rest is 48605250: 13 whole hours, 810 minutes leaving 30, 48605 seconds
    // leaving 5, and 250 milliseconds.
    c.hour = static_cast<int>(rest / 3600000);
    c.minute = static_cast<int>(rest / 60000 % 60);
    c.second = static_cast<int>(rest / 1000 % 60);
    c.millisecond = static_cast<int>(rest % 1000);
    c.weekday = static_cast<int>(weekday{dayPoint}.c_encoding());
    return c;
}

// Local calendar fields are rebuilt as if they were UTC, so ToCivil returns the player's clock.
// The result is therefore not a true instant and should not be compared with system_clock::now().
QL_Static::DateTime QL_Static::CurrentDateTime() {
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    if (!localtime_r(&t, &local)) return MakeDateTime(2020, 1, 1);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, static_cast<int>(ms));
}

std::string QL_Static::ConvertDateTimeToString(DateTime value) {
    CivilTime c = ToCivil(value);
    // Four year digits keep the text at a fixed width that the reader's first form accepts. Other
    // years give an empty text, which reads back as the current time with a warning.
    if (c.year < 0 || c.year > 9999) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d,%03d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second, c.millisecond);
    return buf;
}

QL_Static::DateTime QL_Static::ConvertStringToDateTime(const std::string& text) {
    // The exact pattern we write comes first, then a few general forms of a date and time.
    static const std::regex forms[] = {
        std::regex(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})[ T](\d{1,2}):(\d{2}):(\d{2})(?:[,.](\d{1,7}))?\s*$)"),
        std::regex(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})\s*$)"),
        std::regex(R"(^\s*(\d{4})/(\d{1,2})/(\d{1,2})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"),
    };
    // Each form must match the whole text, so trailing words make it unreadable rather than being
    // ignored.
    for (const auto& form : forms) {
        std::smatch m;
        if (!std::regex_match(text, m, form)) continue;
        // Groups that are absent or did not take part count as 0, so a date alone becomes
        // midnight.
        auto num = [&](size_t i) { return i < m.size() && m[i].matched ? std::stoi(m[i].str()) : 0; };
        int y = num(1), mo = num(2), d = num(3), h = num(4), mi = num(5), s = num(6);
        int ms = 0;
        if (m.size() > 7 && m[7].matched) {
            std::string frac = m[7].str();
            // Pads or cuts the fraction to three digits: "5" becomes 500 milliseconds and
            // "1234567" becomes 123.
            frac.resize(3, '0');
            ms = std::stoi(frac.substr(0, 3));
        }
        year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                           std::chrono::day{static_cast<unsigned>(d)}};
        // A text of the right shape with impossible values, such as 2021-02-29, ends the search
        // and takes the same fallback as an unreadable one.
        if (!ymd.ok() || h > 23 || mi > 59 || s > 59) break;
        return MakeDateTime(y, mo, d, h, mi, s, ms);
    }
    engine::Log::Warning("Could not read the date-time '" + text + "'; using the current time");
    return CurrentDateTime();
}

std::string QL_Static::MonthName(int month) {
    // The number indexes the list directly, with no shift by one, so month 9 reads the tenth
    // entry.
    if (month < 0 || month >= static_cast<int>(monthList.size())) {
        engine::Log::Warning("No month name for month " + std::to_string(month));
        return "";
    }
    return monthList[month];
}

std::string QL_Static::SetOrdinalNumber(int number) {
    // Anything below 1 stands for the current in-game day of the month.
    int n = number >= 1 ? number : ToCivil(inGameDate).day;
    int h = n % 100;
    // The teens are settled before the last digit is looked at: 111 leaves 11 and gives "th",
    // while 121 leaves 21 and gives "st".
    if (h >= 10 && h <= 19) return "th";
    switch (n % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

void QL_Static::ResetForTests() {
    currentScene.clear();
    lastScene.clear();
    fromSplashScreen = false;
    characterSpineSP.reset();
    saveLastAnimation = true;
    dayGapList.clear();
    PLAYERDEFAULT_NAME = kPlayerDefaultName;
    // Drops the entries without deactivating them; controllers still alive keep their per-frame
    // functions.
    baseUpdaterList.clear();
    flagImageList.clear();
    statsLocalization.clear();
    characterNameLocaliztionDictionary.clear();
    socialMediaLockedStatusLocalization.clear();
    brewLibrary.clear();
    ingredientList.clear();
    allPredefinedDrinkList.clear();
    allCharacterDataList.clear();
    allSosmedCharacterDataList.clear();
    allMusicSongDataList.clear();
    allMusicSongDataListFull.clear();
    allStoryArcData.clear();
    allStoryArcKeyList.clear();
    characterDataFirstTimeUnlock.clear();
    predefinedDrinkFirstTimeUnlock.clear();
    galleyDataFirstTimeUnlock.clear();
    allGalleryList.clear();
    dailyDataList.clear();
    haveBeenInitialized = false;
    activeSaveLoadFeature = false;
    monthList.clear();
    dayList.clear();
    inGameDay = 0;
    isLoadGame = -1;
    showEnding = -1;
    startBlockName.clear();
    firstInGameDate = MakeDateTime(2020, 9, 22);
    inGameDate = {};
    dateFormat = kDateFormat;
    MAX_DAY = 0;
    currentPlatform = Platform::DEKSTOP;
    stateData.reset();
    isFirstPlay = false;
    languageList.clear();
    resolutionList.clear();
    drmFreeLoad = false;
    loadDialogueLocalizationFromFile = false;
    localizer.reset();
    // Restores the records whose statics are defined elsewhere, which the lines above do not
    // touch.
    ResetRecords();
    musicSongAdded = false;
    // Reseeding rewinds the stream, so each test gets the same shuffles as a new run.
    musicShuffleRandom.Seed(kMusicShuffleSeed);
}
