/*
 * Tests the game's shared static state and the singletons built around it: settings records,
 * in-game dates and their texts, the instance lookup of managers, and the stopping of controllers.
 * Date tests set static fields and compare results as text. Singleton tests create objects or load
 * small registered scenes, then step the world so that creation, updates and destruction take
 * place. Because the state is static, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "game/core/registry/QL_BaseUpdateManager.h"
#include "game/core/boot/QL_PlatformManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"
#include "game/persistence/QL_SettingData.h"
#include "tests/support/World.h"

namespace {

struct RegistryFixture : ::testing::Test {
    nc::test::World world;
    void SetUp() override { QL_Static::ResetForTests(); }
    void TearDown() override { QL_Static::ResetForTests(); }
};

// Comparing dates as text makes a failure show readable dates instead of raw time points.
std::string DateText(QL_Static::DateTime t) { return QL_Static::ConvertDateTimeToString(t); }

}  // namespace

using Registry = RegistryFixture;

TEST_F(Registry, SettingsAndPhoneReactionStartAsFreshRecords) {
    // Both records are first moved off their starting values, so the checks fail if the reset
    // keeps the old ones.
    QL_Static::userSettingsData->sFXVolume = 0.1f;
    QL_Static::smartPhoneReactionData->lastActiveID = 7;
    QL_Static::ResetForTests();
    ASSERT_NE(QL_Static::userSettingsData, nullptr);
    EXPECT_FLOAT_EQ(QL_Static::userSettingsData->sFXVolume, QL_SettingData().sFXVolume);
    EXPECT_TRUE(QL_Static::userSettingsData->fullScreen);
    ASSERT_NE(QL_Static::smartPhoneReactionData, nullptr);
    EXPECT_EQ(QL_Static::smartPhoneReactionData->lastActiveID, 0);
    EXPECT_FALSE(QL_Static::smartPhoneReactionData->characterName.has_value());
}

TEST_F(Registry, OrdinalSuffixes) {
    // The last digit decides, except when the last two digits are 11, 12 or 13: 21 gives st and
    // 102 gives nd, but 111 and 213 give th.
    const std::pair<int, const char*> cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                 {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"},
                                                 {22, "nd"}, {111, "th"}, {102, "nd"}, {213, "th"}};
    for (auto [n, suffix] : cases) EXPECT_EQ(QL_Static::SetOrdinalNumber(n), suffix) << n;
    // Zero is not an ordinal of its own here: it means the day of the current in-game date, so the
    // 23rd gives rd.
    QL_Static::inGameDate = QL_Static::MakeDateTime(2020, 9, 23);
    EXPECT_EQ(QL_Static::SetOrdinalNumber(0), "rd");
}

TEST_F(Registry, StoryDatesWithAndWithoutDaysPassed) {
    // The date is set far from the story so that the next two checks can tell the returned value
    // from the stored one. With false, day 5 is 22 September plus 5, the 27th, and the stored date
    // stays as it was.
    QL_Static::inGameDate = QL_Static::MakeDateTime(2021, 1, 1);
    EXPECT_EQ(DateText(QL_Static::CalculateInGameStoryDate(5, false)), "2020-09-27 00:00:00,000");
    EXPECT_EQ(DateText(QL_Static::inGameDate), "2021-01-01 00:00:00,000");
    EXPECT_EQ(DateText(QL_Static::CalculateInGameStoryDate(0, false)), "2020-09-22 00:00:00,000");
    EXPECT_EQ(DateText(QL_Static::CalculateInGameStoryDate(3, false)), "2020-09-25 00:00:00,000");

    // Day 1 has two extra days passed: it and every later day move by two.
    QL_Static::dayGapList = {0, 2, 2, 2};
    // With true the result is also written to inGameDate, as the next check shows.
    EXPECT_EQ(DateText(QL_Static::CalculateInGameStoryDate(1, true)), "2020-09-25 00:00:00,000");
    EXPECT_EQ(DateText(QL_Static::inGameDate), "2020-09-25 00:00:00,000");
    EXPECT_EQ(DateText(QL_Static::CalculateInGameStoryDate(3, false)), "2020-09-27 00:00:00,000");
    // Outside the gap list counts as no gap.
    EXPECT_EQ(DateText(QL_Static::CalculateInGameStoryDate(9, false)), "2020-10-01 00:00:00,000");
    // This calculation ignores the day: 22 September plus 10 days runs over the month end to 2
    // October.
    EXPECT_EQ(DateText(QL_Static::CalculateInGameDate(10)), "2020-10-02 00:00:00,000");
}

TEST_F(Registry, DateTextRoundTripAndLenientParse) {
    // 45 milliseconds must be written as 045, with leading zeros, for the text to read back as the
    // same time.
    auto t = QL_Static::MakeDateTime(2023, 2, 28, 23, 59, 7, 45);
    std::string s = DateText(t);
    EXPECT_EQ(s, "2023-02-28 23:59:07,045");
    EXPECT_EQ(QL_Static::ConvertStringToDateTime(s), t);
    // The milliseconds, or the whole time of day, may be left out; they become zero and no warning
    // is logged.
    EXPECT_EQ(DateText(QL_Static::ConvertStringToDateTime("2023-02-28 23:59:07")), "2023-02-28 23:59:07,000");
    EXPECT_EQ(DateText(QL_Static::ConvertStringToDateTime("2023-02-28")), "2023-02-28 00:00:00,000");
    EXPECT_FALSE(world.log.Contains(engine::LogLevel::Warning, "date-time"));

    // Impossible dates such as 30 February and month 13 are rejected, not rolled over into the
    // next month or year. Unreadable input gives the current time and a warning, so the caller
    // still receives a usable date.
    for (const char* bad : {"", "yesterday", "2023-02-30 10:00:00,000", "2023-13-01"}) {
        // The log is cleared per input, so one warning cannot satisfy the check for the next
        // string.
        world.log.Clear();
        auto before = QL_Static::CurrentDateTime();
        auto got = QL_Static::ConvertStringToDateTime(bad);
        EXPECT_GE(got, before - std::chrono::seconds(1)) << bad;
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "date-time")) << bad;
    }
    EXPECT_EQ(QL_Static::ToCivil(QL_Static::MakeDateTime(2020, 9, 22)).weekday, 2);  // a Tuesday
}

TEST_F(Registry, MonthNamesAreBoundChecked) {
    // The empty first entry lets the month number serve directly as the index: 2 gives February.
    // Numbers past the end or below zero give an empty text.
    QL_Static::monthList = {"", "January", "February"};
    EXPECT_EQ(QL_Static::MonthName(2), "February");
    EXPECT_EQ(QL_Static::MonthName(12), "");
    EXPECT_EQ(QL_Static::MonthName(-1), "");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "month 12"));
}

namespace {
struct TestManager : QL_GenericSingelton<TestManager> {
    int marker = 0;
};
// A minimal controller that counts its updates, used to see whether it is registered and running.
struct TestController : QL_BaseUpdateManager<TestController> {
    int ticks = 0;
    void Awake() override {
        // This check must come before the base Awake: when it fails, the controller is not
        // registered and gets no update function.
        if (!QL_Static::CheckInitialized()) return;
        QL_BaseUpdateManager::Awake();
        UpdateFunctionManager = [this](float) { ++ticks; };
    }
    void Update() override {
        // The function is empty when Awake returned early, and calling an empty std::function
        // throws.
        if (UpdateFunctionManager) UpdateFunctionManager(engine::Time::deltaTime());
    }
};
}  // namespace

TEST_F(Registry, SingletonDuplicateDestroysItselfAndInstanceRefinds) {
    // The markers tell the two managers apart, since both scenes create the same type.
    engine::SceneManager::Register("A", [] { engine::GameObject::Create("m1")->AddComponent<TestManager>()->marker = 1; });
    engine::SceneManager::Register("B", [] { engine::GameObject::Create("m2")->AddComponent<TestManager>()->marker = 2; });
    engine::SceneManager::LoadScene("A");
    world.Step();
    ASSERT_NE(TestManager::Instance(), nullptr);
    EXPECT_EQ(TestManager::Instance()->marker, 1);
    engine::SceneManager::LoadScene("B");
    world.Step(2);
    // The first one survived the load; the second removed itself.
    EXPECT_EQ(TestManager::Instance()->marker, 1);
    EXPECT_TRUE(world.log.Contains("destroyed : TestManager"));
    // The whole duplicate object is gone, not just its component.
    EXPECT_EQ(engine::FindGameObject("m2"), nullptr);

    // After the registered object is destroyed the lookup must give null, not the old pointer.
    engine::Destroy(TestManager::Instance()->gameObject());
    world.Step();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    auto* fresh = engine::GameObject::Create("m3");
    fresh->AddComponent<TestManager>()->marker = 3;
    // Found before its own creation callback ran: it is the registered one and stays.
    EXPECT_EQ(TestManager::Instance()->marker, 3);
    world.Step();
    EXPECT_EQ(TestManager::Instance()->marker, 3);
}

namespace {
struct DerivedTestManager : TestManager {};
}  // namespace

TEST_F(Registry, InstanceSkipsInactiveAndGoingObjectsAndFindsDerivedOnes) {
    EXPECT_EQ(TestManager::Instance(), nullptr);  // none at all
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->AddComponent<TestManager>()->marker = 1;
    hidden->SetActive(false);
    auto* going = engine::GameObject::Create("going");
    going->AddComponent<TestManager>()->marker = 2;
    engine::DestroyImmediate(going);  // its memory stays until the frame ends; it is not found
    // Neither an inactive object nor a destroyed one is a candidate.
    EXPECT_EQ(TestManager::Instance(), nullptr);
    auto* derived = engine::GameObject::Create("derived");
    derived->AddComponent<DerivedTestManager>()->marker = 3;
    // The lookup by the base type accepts a subclass, and it works before the new object has had a
    // frame.
    ASSERT_NE(TestManager::Instance(), nullptr);
    EXPECT_EQ(TestManager::Instance()->marker, 3);
    world.Step();
    EXPECT_EQ(TestManager::Instance()->marker, 3);
    // Once the registered one goes, the inactive one is still not found; shown, it is.
    engine::Destroy(derived);
    world.Step();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    hidden->SetActive(true);
    ASSERT_NE(TestManager::Instance(), nullptr);
    EXPECT_EQ(TestManager::Instance()->marker, 1);
}

TEST_F(Registry, ControllerRegistersAndDisableAllUpdaterTwice) {
    // Without this flag Awake returns early and the controller would neither register nor count.
    QL_Static::haveBeenInitialized = true;
    auto* go = engine::GameObject::Create("ctl");
    go->AddComponent<TestController>()->singeltonDestroyOnLoad = true;
    world.Step(3);
    auto* c = TestController::Instance();
    ASSERT_NE(c, nullptr);
    // Three steps give three ticks, so the first frame after creation already updates.
    EXPECT_EQ(c->ticks, 3);
    EXPECT_EQ(QL_Static::baseUpdaterList.size(), 1u);
    QL_Static::DisableAllUpdater();
    EXPECT_TRUE(QL_Static::baseUpdaterList.empty());
    // The second call meets an empty list and must do nothing; the tick count then stays at 3
    // through two more frames.
    QL_Static::DisableAllUpdater();
    world.Step(2);
    EXPECT_EQ(c->ticks, 3);
}

TEST_F(Registry, SceneOpenedBeforeStartUpBouncesToInit) {
    int initBuilt = 0;
    engine::SceneManager::Register("InitScene", [&] { ++initBuilt; });
    // The initialized flag is not set in this test, so the controller's Awake check fails and
    // start-up is sent to InitScene. The scene that was asked for is remembered in lastScene, and
    // the controller never enters the updater list.
    engine::SceneManager::Register("InGameScene",
                                   [] { engine::GameObject::Create("ctl")->AddComponent<TestController>(); });
    engine::SceneManager::LoadScene("InGameScene");
    world.Step(2);
    EXPECT_EQ(initBuilt, 1);
    EXPECT_EQ(QL_Static::lastScene, "InGameScene");
    EXPECT_TRUE(QL_Static::baseUpdaterList.empty());
}

TEST_F(Registry, PlatformManagerPicksGogOnDesktop) {
    auto* pm = engine::GameObject::Create("platform")->AddComponent<QL_PlatformManager>();
    // Runs the pending creation callbacks without stepping a whole frame.
    engine::Engine::FlushCreation();
    EXPECT_EQ(pm->pcPlatform, PCPlatform::GOG);
    EXPECT_TRUE(QL_Static::drmFreeLoad);
    EXPECT_EQ(QL_Static::currentPlatform, QL_Static::Platform::DEKSTOP);
}

#include "game/persistence/QL_SettingData.h"

TEST_F(Registry, SettingsLanguageIsRepairedToAnOfferedOne) {
    struct Case {
        std::vector<std::string> offered;
        QL_Text stored;
        std::string installed;
    };
    // A stored language is kept only if it is offered. Otherwise the first offered one is
    // installed: Klingon becomes English in the first list, and no stored value becomes Japanese
    // in the reversed one.
    const Case cases[] = {
        {{"English", "Japanese"}, std::string("Japanese"), "Japanese"},
        {{"English", "Japanese"}, std::string("Klingon"), "English"},
        {{"Japanese", "English"}, std::nullopt, "Japanese"},
        {{}, std::string("Japanese"), "English"},  // nothing offered: fall back to English
    };
    for (const auto& c : cases) {
        QL_Static::languageList = c.offered;
        QL_SettingData record;
        record.currentLanguage = c.stored;
        // A volume set by hand shows that repairing the language leaves the other settings as they
        // were.
        record.bGMVolume = 0.25f;
        QL_Static::SetSettingsData(record);
        ASSERT_TRUE(QL_Static::userSettingsData);
        EXPECT_EQ(QL_Static::userSettingsData->currentLanguage.value_or(""), c.installed);
        EXPECT_FLOAT_EQ(QL_Static::userSettingsData->bGMVolume, 0.25f);
        // The installed record must be a separate object, because this local one ends with the
        // loop pass.
        EXPECT_NE(QL_Static::userSettingsData.get(), &record);
    }
}

#include "game/core/localization/QL_Localizer.h"

TEST_F(Registry, LocalisedDateTexts) {
    EXPECT_EQ(QL_Static::GetLongDateFormatLocalization(), "");  // no localiser yet
    QL_Static::localizer = std::make_shared<QL_Localizer>();
    QL_Static::localizer->ChangeLanguage("English");
    EXPECT_EQ(QL_Static::GetDayNumberFormatLocalization(12), "Day 12");
    EXPECT_EQ(QL_Static::GetMonthLocalization("december"), "December");
    EXPECT_EQ(QL_Static::GetDayLocalization("sunday"), "Sunday");
    // The placeholder has to be present in the translated format, since it marks where the ordinal
    // goes.
    EXPECT_NE(QL_Static::GetLongDateFormatLocalization().find("[ORDINAL]"), std::string::npos);
    EXPECT_FALSE(QL_Static::GetShortDateFormatLocalization().empty());
    EXPECT_FALSE(QL_Static::GetClockFormatLocaliztion().empty());
}

TEST_F(Registry, TwelveHourClockAndWeekdayTerms) {
    // Hour 0 is shown as 12 AM and hour 12 as 12 PM; later hours drop by 12 and keep two digits,
    // so 13:30 becomes 01:30 PM.
    struct Case {
        int hour, minute, second;
        const char* clock;
    } clocks[] = {
        {0, 5, 9, "12:05:09 AM"}, {11, 59, 59, "11:59:59 AM"}, {12, 0, 0, "12:00:00 PM"}, {13, 30, 0, "01:30:00 PM"},
        {23, 1, 2, "11:01:02 PM"},
    };
    for (const auto& c : clocks)
        EXPECT_EQ(QL_Static::FormatClock12(QL_Static::MakeDateTime(2020, 9, 22, c.hour, c.minute, c.second)), c.clock);
    // 22 September 2020 was a Tuesday; a week of names from there.
    const char* week[] = {"tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "monday"};
    // The days run from the 22nd to the 28th, within one month. The time of 23:59 checks that a
    // late hour does not tip the name into the next day.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(QL_Static::WeekdayTermName(QL_Static::MakeDateTime(2020, 9, 22 + d, 23, 59)), week[d]);
    QL_Static::localizer = std::make_shared<QL_Localizer>();
    QL_Static::localizer->ChangeLanguage("English");
    // The lower-case name is the term; the text shown to the player is its translation, with a
    // capital in English.
    EXPECT_EQ(QL_Static::GetWeekdayLocalization(QL_Static::MakeDateTime(2020, 9, 22)), "Tuesday");
}
