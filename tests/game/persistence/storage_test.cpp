/*
 * Exercises saving and loading of player profiles, settings and older slot saves against real
 * files under the fixture's DataDir(). Most tests start from Populated(), a richly filled profile,
 * send it through ql_json or QL_SaveLoadManager, and compare JSON text, files on disk and log
 * lines with what is expected. The manager works through shared statics such as
 * QL_Static::profileData and QL_Static::userSettingsData, so a test sets the store flavour and the
 * active record before it calls a save. The last tests swap the file calls for recording ones to
 * check the order in which a write reaches the disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/platform/Crypto.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace fs = std::filesystem;
using nc::test::PersistenceTest;
namespace fsx = engine::platform;

namespace {
// Builds a new, independent profile on each call, so a test may change its copy freely. The JSON
// golden file is compared with exactly this content: a change to a value here needs the same
// change in golden/populated_profile.json, and the round trip test repeats several of the values
// as literals.
std::shared_ptr<QL_ProfileData> Populated() {
    auto p = std::make_shared<QL_ProfileData>();
    // An empty text, not an unset one. The round trip test expects "" back here, and null for
    // members that were never set, so the two must stay distinct on the way through the file.
    p->playerIdProfileData = "";
    // The id picks the file: saving this profile writes Data/ProfileData1, the path several tests
    // below look for.
    p->idProfileData = "1";
    p->profileName = "Mira \xE2\x98\x95";
    p->profileCreationTime = "2026-12-26 10:00:00,123";
    auto c = std::make_shared<QL_CharacterUnlockedData>("Anselm", std::vector<int32_t>{0, 4}, true);
    c->photoProfileSocialMediaIndex = 2;
    c->lastLevel = 1;
    auto day = std::make_shared<QL_AffectionDayData>();
    // The two amounts add up to -2 + 3 = 1, the total the round trip test expects from
    // GetTotalAffection after loading.
    day->affectionDayDataDictionary.Add("brew_b", std::make_shared<QL_AffectionData>("brew_b", -2));
    day->affectionDayDataDictionary.Add("brew_a", std::make_shared<QL_AffectionData>("brew_a", 3));
    c->affectionData.Add(3, day);
    p->unlockedCharacterDataList.push_back(c);
    p->unlockedDrinkList.push_back(std::make_shared<QL_DrinkSaveData>("latte", true));
    // Two additions and one removal leave a freed slot beside a live entry, so the free-list
    // fields and the null text key of the unused slot get tested with real content rather than
    // with their defaults.
    p->unlockedGalleryDictionary.Add("g1", std::make_shared<QL_GallerySaveData>("g1", true, true));
    p->unlockedGalleryDictionary.Add("g2", std::make_shared<QL_GallerySaveData>("g2", false, true));
    p->unlockedGalleryDictionary.Remove("g1");  // a freed slot must survive the trip
    p->unlockedDayList.Add(1, std::make_shared<QL_DayUnlockedSaveData>(true, std::vector<std::string>{"Anselm"}));
    p->storyArcList.Add("arc", std::make_shared<QL_StoryArcData>("arc", ArcEndingStatus::GOOD));
    p->dialoguesList = {"line_1", "line_2"};
    auto q = std::make_shared<QL_SaveStateData>();
    q->runningCommandIdx = 7;
    q->runningFlowchartLocID = "Day3";
    q->runningBlockName = "";
    q->currentDay = 2;
    // chatLog and characterSaveDataList are optional lists that start unset, so each has to be
    // emplaced before anything can be pushed into it.
    q->chatLog.emplace();
    q->chatLog->push_back({std::string("s1"), std::string("Anselm"), std::nullopt, engine::Color(0.1f, 0.2f, 0.3f, 1)});
    q->characterSaveDataList.emplace();
    QL_CharacterSaveData onStage;
    onStage.charaName = "Anselm";
    onStage.animationList.push_back({std::string("anselm_skel"), 1, std::string("idle"), true});
    onStage.showDrink = true;
    q->characterSaveDataList->push_back(onStage);
    q->currentGameState = QL_SaveStateData::STATE_BREWING;
    // 0.8 has no exact binary form, unlike 1.5 and -2.25 in the position below, so this value
    // shows whether the written digits lead back to the very same float.
    q->cameraZoomSize = 0.8f;
    q->cameraPosition = {1.5f, -2.25f, -10};
    q->saveTime = "2026-12-26 10:01:02,003";
    q->charaPhone = std::make_shared<QL_CharacterSmartPhoneReaction>();
    q->charaPhone->blockName = "PhoneBlock";
    q->trashCount = 2;
    p->quickSaveData = q;
    p->showContinue = true;
    p->maxDayReached = 3;
    p->baristaPoint = -12;
    auto brew = std::make_shared<QL_BrewSaveData>();
    brew->brewID = "d3_o1";
    brew->ingredients = {QL_Static::Ingredients::milk, QL_Static::Ingredients::coffee, QL_Static::Ingredients::none};
    brew->latteArtMade = true;
    p->brewData.Add("d3_o1", brew);
    p->musicSongPlayedSaveData.Add("song", true);
    p->gameStatisticSaveDataDictionary.Add("X", std::make_shared<QL_GameStatisticSaveData>("SERVE_DRINK", "", 2.5f));
    auto ach = std::make_shared<QL_AchievementSaveData>();
    ach->id = "ACH_A";
    ach->progressList = {0.1f, 3};
    ach->completed = true;
    p->achievementSaveDataDictionary.Add("ACH_A", ach);
    p->buildVersion = "0.1.0";
    return p;
}

// Compares the inner arrays and counters of two tables instead of their entries, so a reader that
// rebuilt a table by adding its entries again would be noticed when the layout differs. The values
// are not compared here; the caller covers those by comparing the JSON text. The label tells which
// table failed.
template <class T>
void ExpectSameTable(const T& a, const T& b, const char* what) {
    EXPECT_EQ(a._Buckets, b._Buckets) << what;
    EXPECT_EQ(a._HashCodes, b._HashCodes) << what;
    EXPECT_EQ(a._Next, b._Next) << what;
    EXPECT_EQ(a._Count, b._Count) << what;
    EXPECT_EQ(a._Version, b._Version) << what;
    EXPECT_EQ(a._FreeList, b._FreeList) << what;
    EXPECT_EQ(a._FreeCount, b._FreeCount) << what;
    EXPECT_EQ(a._Keys, b._Keys) << what;
}
}  // namespace

TEST_F(PersistenceTest, PopulatedProfileRoundTripsThroughTheCipher) {
    SetFlavour(PCPlatform::DRM_FREE);
    auto original = Populated();
    // SaveProfileData takes no argument and writes whatever profile is active, so the profile has
    // to be put here first.
    QL_Static::profileData = original;
    QL_SaveLoadManager::SaveProfileData();
    const std::string path = DataDir() + "/Data/ProfileData1";
    ASSERT_TRUE(fsx::FileExists(path));
    const std::string fileText = fsx::ReadAllText(path).value();
    EXPECT_EQ(fileText.find('\n'), std::string::npos);  // Base64 without line breaks

    auto read = QL_SaveLoadManager::LoadProfileData(1);
    ASSERT_TRUE(read);
    // Field by field: the written JSON of both is the same text, and the tables' arrays match.
    auto saved = QL_Static::profileData;  // the copy that was written
    // Equal text covers the members that have no check of their own below. The checks after it
    // guard against a fault the writer would hide by giving the same text for two different
    // values.
    EXPECT_EQ(ql_json::Text(*read), ql_json::Text(*saved));
    EXPECT_EQ(read->profileName, original->profileName);
    EXPECT_EQ(read->playerIdProfileData, std::optional<std::string>(""));
    EXPECT_EQ(read->quickSaveData->runningBlockName, std::optional<std::string>(""));
    // Never set in Populated(), so it must come back unset and not as an empty text.
    EXPECT_FALSE(read->quickSaveData->affectionCalculationBoundKey.has_value());
    // Exact comparison is intended: the float is written as 0.8, and reading that text must give
    // the same nearest float again.
    EXPECT_EQ(read->quickSaveData->cameraZoomSize, 0.8f);
    EXPECT_EQ(read->quickSaveData->cameraPosition, (engine::Vector3{1.5f, -2.25f, -10}));
    EXPECT_EQ(read->quickSaveData->chatLog->at(0).nameColor, engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FALSE(read->quickSaveData->chatLog->at(0).characterKey.has_value());
    EXPECT_EQ(read->quickSaveData->characterSaveDataList->at(0).animationList.at(0).animationName,
              std::optional<std::string>("idle"));
    EXPECT_EQ(read->quickSaveData->charaPhone->blockName, std::optional<std::string>("PhoneBlock"));
    ExpectSameTable(read->unlockedGalleryDictionary, saved->unlockedGalleryDictionary, "gallery");
    ExpectSameTable(read->storyArcList, saved->storyArcList, "arcs");
    const auto& rc = read->unlockedCharacterDataList.at(0);
    ExpectSameTable(rc->affectionData, saved->unlockedCharacterDataList.at(0)->affectionData, "affection");
    EXPECT_EQ(rc->GetTotalAffection(100, ""), 1);
    EXPECT_EQ(read->brewData.Item("d3_o1")->ingredients, original->brewData.Item("d3_o1")->ingredients);
    EXPECT_EQ(read->achievementSaveDataDictionary.Item("ACH_A")->progressList, (std::vector<float>{0.1f, 3}));
    EXPECT_TRUE(read->unlockedGalleryDictionary.ContainsKey("g2"));  // lookups work without rehashing
    EXPECT_FALSE(read->unlockedGalleryDictionary.ContainsKey("g1"));
}

// The file layout, byte for byte: member order, four-space indent, number and text forms, null
// for absent records and texts and for the text keys of table slots that hold no entry.
TEST_F(PersistenceTest, JsonShape) {
    // The golden file is found next to this source file through the path the compiler recorded, so
    // the source tree must still be reachable at that path when the test runs.
    const auto golden = fs::path(__FILE__).parent_path() / "golden" / "populated_profile.json";
    EXPECT_EQ(ql_json::Text(*Populated()), fsx::ReadAllText(golden.string()).value());
    QL_SettingData settings;
    // A default record, so this also pins the defaults: unset texts are written as null, volumes
    // as 0.8 and the dialogue speed as its number, 60. The text ends at the closing brace with no
    // line break after it.
    EXPECT_EQ(ql_json::Text(settings), R"({
    "currentLanguage": null,
    "resolutionString": null,
    "fullScreen": true,
    "sFXVolume": 0.8,
    "bGMVolume": 0.8,
    "ambienceVolume": 0.8,
    "autoDialogue": false,
    "skipAllText": false,
    "buildVersion": null,
    "dialogueSpeed": 60
})");

    struct TextCase {
        std::string value;
        const char* written;
    };
    const TextCase texts[] = {
        {"ctl\x01\x1f tab\t nl\n", R"("ctl\u0001\u001f tab\t nl\n")"},
        {"quote\" back\\ slash/ del\x7f", "\"quote\\\" back\\\\ slash/ del\x7f\""},
        {"bad\xFF \xC3\xA9 \xF0\x9F\x98\x80 \xED\xA0\x80", "\"bad\xEF\xBF\xBD \xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : texts) {
        auto p = Populated();
        p->profileName = c.value;
        const std::string text = ql_json::Text(*p);
        // The fragment runs from the member name to the comma and line break, so a value with
        // extra characters after the expected ones would not match.
        EXPECT_NE(text.find("\"profileName\": " + std::string(c.written) + ",\n"), std::string::npos) << c.written;
    }
    struct FloatCase {
        float value;
        const char* written;
    };
    // Whole values keep a ".0", negative zero keeps its sign, and very large or small ones use an
    // exponent. 123456789 cannot be held by a float; the nearest one is 123456792, and that is
    // what gets written. JSON has no form for infinity or NaN, so both become null.
    const FloatCase floats[] = {{0.8f, "0.8"},        {3.0f, "3.0"},     {-0.0f, "-0.0"},
                                {1e20f, "1e+20"},     {1e-7f, "1e-07"},  {123456789.0f, "123456792.0"},
                                {INFINITY, "null"},   {NAN, "null"}};
    for (const auto& c : floats) {
        auto p = Populated();
        p->quickSaveData->cameraZoomSize = c.value;
        EXPECT_NE(ql_json::Text(*p).find("\"cameraZoomSize\": " + std::string(c.written) + ",\n"), std::string::npos)
            << c.written;
    }

    // A profile without a quick save writes null, and null must read back as a missing record,
    // which ValidateQuickSaveData reports as NULL_. An empty record in its place would be
    // classified differently.
    QL_ProfileData empty;
    const std::string emptyText = ql_json::Text(empty);
    EXPECT_NE(emptyText.find("\"quickSaveData\": null"), std::string::npos);
    std::string error;
    auto back = ql_json::ParseProfile(emptyText, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(back->quickSaveData), QuickSaveDataStatus::NULL_);
    EXPECT_FALSE(back->profileName.has_value());
    // A byte order mark ahead of the JSON is accepted by the reader.
    EXPECT_TRUE(ql_json::ParseProfile("\xEF\xBB\xBF" + emptyText, error));
}

// Unused text-key slots were once written as "" and are null now: a file of either form reads
// to the same tables.
TEST_F(PersistenceTest, UnusedTextKeySlotsReadFromEitherForm) {
    // Makes the older form by copying the text piece by piece. The outer loop visits each "_Keys"
    // list and the inner one each null before its closing bracket, so ["g2", null] turns into
    // ["g2", ""]. from marks the end of what has been copied so far, and nulls outside key lists
    // are left alone. This relies on no key in Populated() containing "]" or "null".
    const std::string text = ql_json::Text(*Populated());
    std::string older;
    size_t from = 0;
    for (size_t at = text.find("\"_Keys\": ["); at != std::string::npos; at = text.find("\"_Keys\": [", at + 1)) {
        const size_t end = text.find(']', at);
        // When no further null is found, find returns npos, which is larger than end, so the same
        // condition also ends the loop on the last list.
        for (size_t n = text.find("null", at); n < end; n = text.find("null", n + 4)) {
            older += text.substr(from, n - from) + "\"\"";
            from = n + 4;
        }
    }
    older += text.substr(from);
    // Without a single replaced key both passes below would read the same text and the test would
    // prove nothing.
    ASSERT_NE(older, text);
    std::string error;
    for (const std::string& form : {text, older}) {
        auto read = ql_json::ParseProfile(form, error);
        ASSERT_TRUE(read) << error;
        // Writing the profile again gives the current form whichever form was read, so an older
        // file changes to null keys with its next save.
        EXPECT_EQ(ql_json::Text(*read), text);
        EXPECT_TRUE(read->unlockedGalleryDictionary.ContainsKey("g2"));
    }
}

// A value that does not fit its field fails the whole read with the member's path.
TEST_F(PersistenceTest, ReadErrorsNameTheMember) {
    // Pairs of input and exact error text. Type and range errors carry the path from the root "$",
    // with list positions counted from 0, while syntax errors carry a byte offset, also from 0. In
    // the lone surrogate case the backslash is byte 17; in the trailing comma case the closing
    // brace is byte 8. 3000000000 is above the 32-bit limit of 2147483647, and 1e39 is above the
    // largest float, about 3.4e38. A new table has room for 3 entries, so a count of 9 is refused.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"maxDayReached": 2.5})", "$.maxDayReached: expected a whole number"},
        {R"({"maxDayReached": 3000000000})", "$.maxDayReached: number out of range"},
        {R"({"gameCleared": "yes"})", "$.gameCleared: expected true or false"},
        {R"({"unlockedDrinkList": [{"drinkKey": 5}]})", "$.unlockedDrinkList[0].drinkKey: expected a text"},
        {R"({"unlockedDrinkList": [{}, null]})", "$.unlockedDrinkList[1]: a record is missing"},
        {R"({"dialoguesList": {}})", "$.dialoguesList: expected a list"},
        {R"({"quickSaveData": {"cameraPosition": {"x": 1e39}}})", "$.quickSaveData.cameraPosition.x: number out of range"},
        {R"({"quickSaveData": {"chatLog": [{"nameColor": null}]}})", "$.quickSaveData.chatLog[0].nameColor: expected an object"},
        {R"({"storyArcList": {"_Keys": [1, null, null]}})", "$.storyArcList._Keys[0]: expected a text"},
        {R"({"storyArcList": {"_Count": 9}})", "$.storyArcList: counts past capacity"},
        {R"([1])", "$: expected an object"},
        {"{\"profileName\": \"\\udc00\"}", "lone low surrogate at byte 17"},
        {std::string("{}\0{}", 5), "NUL byte at byte 2"},
        {"{\"a\": 1,}", "Missing a name for object member. at byte 8"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ql_json::ParseProfile(text, error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
    // Whole floats count as whole numbers, unknown members are passed over, missing ones keep
    // their defaults.
    std::string error;
    // 3.0 is accepted for a whole-number member because it has no fraction, in contrast to 2.5 in
    // the cases above.
    auto p = ql_json::ParseProfile(R"({"later": [1, {"x": 2}], "maxDayReached": 3.0, "showContinue": true})", error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->maxDayReached, 3);
    EXPECT_TRUE(p->showContinue);
    // The table was not in the text, so it still has the capacity a new one starts with.
    EXPECT_EQ(p->unlockedGalleryDictionary.Capacity(), 3);
}

TEST_F(PersistenceTest, DamagedProfileFilesAreSetAsideAndTheSlotReadsEmpty) {
    SetFlavour(PCPlatform::DRM_FREE);
    fsx::CreateDirectories(DataDir() + "/Data");
    const std::string path = DataDir() + "/Data/ProfileData0";
    auto encipher = [](const std::string& plain) { return QL_SaveLoadManager::Encrypt(plain).value(); };
    std::string goodJson = ql_json::Text(*Populated());
    // Returns a damaged copy of the good JSON with the first occurrence of a fragment replaced.
    // The expectation reports a fragment that no longer occurs, which would happen after a change
    // to the layout or to Populated().
    auto breakTable = [&](const std::string& from, const std::string& to) {
        std::string s = goodJson;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string fileText;
    };
    // Takes the game's own initialisation vector with a key derived from another password, so the
    // file looks like a profile from the outside: valid Base64 around whole cipher blocks.
    auto wrongKeyCipher = [&] {
        engine::crypto::Bytes cipher;
        std::string error;
        engine::crypto::AesCbcEncrypt(engine::crypto::DerivePasswordBytes("another", 100, 32),
                                      QL_KeySettings::ProfileInitVector(), goodJson, cipher, error);
        return engine::crypto::Base64Encode(cipher);
    };
    // The cases go through the reading steps in turn: Base64, cipher, JSON syntax, member types,
    // then the consistency of the tables. The 40 characters kept of the truncated text decode to
    // 30 bytes, which is not a whole number of 16-byte AES blocks. The extra 5 makes "_Buckets"
    // one longer than it was written, and a count of 99 is past the table's capacity.
    const Case cases[] = {
        {"bad base64", "@@not base64@@"},
        {"truncated cipher", encipher(goodJson).substr(0, 40)},
        {"wrong key", wrongKeyCipher()},
        {"bad json", encipher("{\"idProfileData\": ")},
        {"wrong member type", encipher("{\"maxDayReached\": \"three\"}")},
        {"json array", encipher("[1,2,3]")},
        {"table lengths", encipher(breakTable("\"_Buckets\": [", "\"_Buckets\": [5,"))},
        {"count past capacity", encipher(breakTable("\"_Count\": 2,", "\"_Count\": 99,"))},
    };
    for (const auto& c : cases) {
        // Each case is written to the same slot, which is possible because the load before it
        // moved the earlier file out of the way. The log is cleared as well, so an error from an
        // earlier case cannot satisfy this one.
        ASSERT_TRUE(fsx::WriteAllTextAtomic(path, c.fileText));
        world.log.Clear();
        EXPECT_FALSE(QL_SaveLoadManager::LoadProfileData(0)) << c.name;
        EXPECT_FALSE(fsx::FileExists(path)) << c.name;
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "ProfileData0")) << c.name;
    }
    const auto names = fsx::ListFolder(DataDir() + "/Data");
    // As many set-aside files as cases means that a later damaged file does not replace an earlier
    // one. The cast matches the signed result of count_if.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.find(".damaged") != std::string::npos; }),
              static_cast<long>(std::size(cases)));
    // The first file set aside keeps the plain ".damaged" name and its content is unchanged.
    EXPECT_EQ(fsx::ReadAllText(DataDir() + "/Data/ProfileData0.damaged").value(), "@@not base64@@");

    // Empty and missing files read as no profile and stay as they are.
    ASSERT_TRUE(fsx::WriteAllTextAtomic(path, ""));
    EXPECT_FALSE(QL_SaveLoadManager::LoadProfileData(0));
    EXPECT_TRUE(fsx::FileExists(path));
    // LoadProfile of an unreadable slot activates the temporary profile.
    QL_SaveLoadManager::LoadProfile(2);
    ASSERT_TRUE(QL_Static::profileData);
    EXPECT_EQ(QL_Static::profileData->idProfileData, std::optional<std::string>("Barista"));
}

// Tries both outcomes of moving the obstacle away. If it can be moved, it is kept under the
// ".damaged" name and the new profile takes its place. If it cannot, nothing may be written, and
// what stands there keeps its content.
TEST_F(PersistenceTest, AProfileThatCannotBeOpenedIsSetAsideOrNeverWrittenOver) {
    SetFlavour(PCPlatform::DRM_FREE);
    const std::string path = DataDir() + "/Data/ProfileData0";
    // moveAside is a replaceable static function. The original is kept so that it can be put back
    // after the calls under test; otherwise the failing version would stay in force for later
    // tests.
    const auto realMove = QL_SaveLoadManager::moveAside;
    for (bool movable : {true, false}) {
        SCOPED_TRACE(movable ? "set aside" : "cannot be moved");
        fs::remove_all(DataDir() + "/Data");
        // The folder makes the read fail for a reason other than damaged content, which the log
        // states as "not a file".
        fs::create_directories(path);  // a folder where the profile file goes
        std::ofstream(path + "/keep.txt") << "the player's";
        if (!movable)
            QL_SaveLoadManager::moveAside = [](const std::string&, const std::string&) { return std::nullopt; };
        world.log.Clear();
        EXPECT_FALSE(QL_SaveLoadManager::LoadProfileData(0));
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "ProfileData0 cannot be read (not a file)"));
        QL_SaveLoadManager::CreateNewProfileData("Mira", 0, true);
        QL_SaveLoadManager::moveAside = realMove;
        const std::string kept = movable ? path + ".damaged" : path;
        EXPECT_EQ(fsx::ReadAllText(kept + "/keep.txt").value_or(""), "the player's");
        // FileExists is expected to be false for the folder, so the result is true just in the
        // pass where the obstacle was moved and the new profile could be written.
        EXPECT_EQ(fsx::FileExists(path), movable);  // the new profile, only where nothing is in the way
        if (!movable) {
            EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "ProfileData0 not written"));
        }
    }
}

// The slot number has the last word over the id stored in a profile. On saving, an id that names
// no slot falls back to the "Barista" file; on loading, the id is replaced by that of the slot the
// file was found in.
TEST_F(PersistenceTest, SlotDecidesTheFileNameAndRepairsTheId) {
    SetFlavour(PCPlatform::DRM_FREE);
    auto p = Populated();
    p->idProfileData = "../../evil";
    QL_Static::profileData = p;
    QL_SaveLoadManager::SaveProfileData();
    EXPECT_TRUE(fsx::FileExists(DataDir() + "/Data/ProfileDataBarista"));
    EXPECT_FALSE(fs::exists(fs::path(DataDir()).parent_path() / "evil"));

    // A file in slot 2 that names slot 0 is repaired to slot 2 when loaded.
    auto q = Populated();
    q->idProfileData = "0";
    const std::string text = QL_SaveLoadManager::Encrypt(ql_json::Text(*q)).value();
    ASSERT_TRUE(fsx::WriteAllTextAtomic(DataDir() + "/Data/ProfileData2", text));
    auto read = QL_SaveLoadManager::LoadProfileData(2);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->idProfileData, std::optional<std::string>("2"));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "repaired to 2"));
    EXPECT_FALSE(QL_SaveLoadManager::LoadProfileData(3));
}

TEST_F(PersistenceTest, FailedWriteLeavesNoTemporaryAndKeepsPlaying) {
    SetFlavour(PCPlatform::DRM_FREE);
    QL_Static::profileData = Populated();
    QL_SaveLoadManager::SaveProfileData();
    const std::string path = DataDir() + "/Data/ProfileData1";
    // A folder now stands where the file goes, so the final rename fails.
    fs::remove(path);
    fs::create_directory(path);  // rename over a folder fails
    QL_Static::profileData->baristaPoint = 99;
    QL_SaveLoadManager::SaveProfileData();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "not written"));
    EXPECT_TRUE(fs::is_directory(path));
    // The exact listing also rules out a temporary left behind, since that would show up as a
    // second entry.
    EXPECT_EQ(fsx::ListFolder(DataDir() + "/Data"), std::vector<std::string>{"ProfileData1"});
    EXPECT_EQ(QL_Static::profileData->baristaPoint, 99);  // the game goes on in memory
}

// Saving without an active profile must log a warning and leave the pointer null, not create a
// profile just to have something to write.
TEST_F(PersistenceTest, SaveWithoutActiveProfileWarns) {
    QL_SaveLoadManager::SaveProfileData();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "no active profile"));
    EXPECT_FALSE(QL_Static::profileData);
}

TEST_F(PersistenceTest, FolderTable) {
    struct Case {
        PCPlatform flavour;
        bool clientUp;
        std::string expected;
    };
    // With a store client running, its user id becomes a folder of its own below the store's
    // folder; without one, the store's folder is used directly. The DRM-free flavour adds neither.
    const Case cases[] = {
        {PCPlatform::GOG, true, "/Data/GOG/123/"},
        {PCPlatform::GOG, false, "/Data/GOG/"},
        {PCPlatform::DRM_FREE, false, "/Data/"},
        {PCPlatform::Steam, true, "/Data/Steam/76561190000000001/"},
        {PCPlatform::Steam, false, "/Data/Steam/"},
    };
    for (const auto& c : cases) {
        // The store clients keep their state between passes, so they are reset before the next
        // flavour is set; otherwise a user signed in by an earlier row would also appear in the
        // rows that expect no client.
        GogGalaxyManager::ResetForTests();
        engine::store::GalaxyClient::ResetForTests();
        engine::store::SteamClient::ResetForTests();
        SetFlavour(c.flavour);
        if (c.clientUp && c.flavour == PCPlatform::GOG) SignInGog(123);
        if (c.clientUp && c.flavour == PCPlatform::Steam) engine::store::SteamClient::Get().Init();
        EXPECT_EQ(QL_SaveLoadManager::FOLDER_SAVEDATA_PATH(), DataDir() + c.expected);
        // No row has a running client with the DRM-free flavour, so anything that is not GOG can
        // be taken for Steam here.
        const std::string id = c.clientUp ? (c.flavour == PCPlatform::GOG ? "123" : "76561190000000001") : "";
        EXPECT_EQ(QL_SaveLoadManager::PLAYERID(), id);
        // The root folder is the same for each flavour. Settings are written there and not below a
        // store user, as the last check of this test shows.
        EXPECT_EQ(QL_SaveLoadManager::FOLDER_PATH(), DataDir() + "/Data/");
    }
    // Slot 1 under an initialised GOG client for user 123.
    GogGalaxyManager::ResetForTests();
    engine::store::GalaxyClient::ResetForTests();
    SetFlavour(PCPlatform::GOG);
    SignInGog(123);
    auto created = QL_SaveLoadManager::CreateNewProfileData("Mira", 1, true);
    EXPECT_EQ(created->playerIdProfileData, std::optional<std::string>("123"));
    EXPECT_TRUE(fsx::FileExists(DataDir() + "/Data/GOG/123/ProfileData1"));
    // Creating a profile writes the settings file too, although no settings call is made here.
    EXPECT_TRUE(fsx::FileExists(DataDir() + "/Data/SettingsData"));
}

// With storage off, calls that would write leave no trace on disk, not even the Data folder, yet
// the created profile still becomes the active one so that play can go on.
TEST_F(PersistenceTest, GuardSkipsFilesButKeepsRecordsInMemory) {
    SetFlavour(PCPlatform::DRM_FREE);
    QL_Static::activeSaveLoadFeature = false;
    QL_SaveLoadManager::InitSaveDirectory();
    QL_SaveLoadManager::CreateNewProfileData("Mira", 0, true);
    EXPECT_FALSE(fsx::DirectoryExists(DataDir() + "/Data"));
    ASSERT_TRUE(QL_Static::profileData);
    EXPECT_EQ(QL_Static::profileData->profileName, std::optional<std::string>("Mira"));
    EXPECT_FALSE(QL_SaveLoadManager::LoadSettingData());

    // An exhibition manager that stays (active flag) switches storage off as well.
    QL_Static::activeSaveLoadFeature = true;
    engine::GameObject::Create("Expo")->AddComponent<QL_ExpoBuildManager>();
    world.Step();
    EXPECT_EQ(QL_ExpoBuildManager::Instance(), nullptr);  // a normal build removes it at once
    auto* stays = engine::GameObject::Create("Expo2")->AddComponent<QL_ExpoBuildManager>();
    // The flag has to be set before the next Step(): the manager added above without it was gone
    // after a single step.
    stays->activeExpoBuildManager = true;
    world.Step();
    ASSERT_NE(QL_ExpoBuildManager::Instance(), nullptr);
    QL_SaveLoadManager::SaveProfileData();
    QL_SaveLoadManager::SaveSettingData();
    EXPECT_FALSE(fsx::DirectoryExists(DataDir() + "/Data"));
}

TEST_F(PersistenceTest, SettingsFirstRunLanguageAndDamage) {
    QL_SaveLoadManager::LoadSetting();
    EXPECT_TRUE(QL_Static::isFirstPlay);
    auto s = QL_Static::userSettingsData;
    ASSERT_TRUE(s);
    EXPECT_EQ(s->currentLanguage, std::optional<std::string>("English"));
    EXPECT_EQ(s->sFXVolume, 0.8f);
    EXPECT_EQ(s->bGMVolume, 0.8f);
    EXPECT_EQ(s->ambienceVolume, 0.8f);
    EXPECT_EQ(s->dialogueSpeed, DialogueSpeed::DEFAULT);
    EXPECT_FALSE(s->autoDialogue);
    EXPECT_FALSE(s->skipAllText);
    EXPECT_EQ(s->resolutionString, std::optional<std::string>("1920 X 1080"));
    EXPECT_FALSE(fsx::FileExists(DataDir() + "/Data/SettingsData"));  // written only once a language is chosen

    // The defaults so far exist in memory; this call puts them on disk, where the following loads
    // find them.
    QL_SaveLoadManager::CreateAndSaveSettingData();
    EXPECT_TRUE(world.log.Contains("setting data saved"));
    const std::string text = fsx::ReadAllText(DataDir() + "/Data/SettingsData").value();
    EXPECT_NE(text.find("    \"sFXVolume\": 0.8,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"dialogueSpeed\": 60"), std::string::npos);

    // A language that is not offered loads as the first offered one; a BOM is fine.
    std::string other = text;
    // Nine characters are replaced: the seven of the name and its two quotes.
    other.replace(other.find("\"English\""), 9, "\"Klingon\"");
    fsx::WriteAllTextAtomic(DataDir() + "/Data/SettingsData", "\xEF\xBB\xBF" + other);
    QL_Static::isFirstPlay = false;
    // Japanese is put first so that the fallback to the first offered language can be told from
    // the default, English.
    QL_Static::languageList = {"Japanese", "English"};
    QL_SaveLoadManager::LoadSetting();
    EXPECT_FALSE(QL_Static::isFirstPlay);
    EXPECT_EQ(QL_Static::userSettingsData->currentLanguage, std::optional<std::string>("Japanese"));

    // Text cut off in the middle of a value. The load sets the file aside, starts from defaults
    // and counts as a first run again, so the player gets to choose a language once more.
    fsx::WriteAllTextAtomic(DataDir() + "/Data/SettingsData", "{\"sFXVolume\": tru");
    QL_SaveLoadManager::LoadSetting();
    EXPECT_TRUE(QL_Static::isFirstPlay);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "Load Setting Data Error"));
    EXPECT_EQ(fsx::ReadAllText(DataDir() + "/Data/SettingsData.damaged").value(), "{\"sFXVolume\": tru");
}

// Values out of range in a settings file are brought into range with one warning per field.
TEST_F(PersistenceTest, SettingsOutOfRangeAreClampedWithOneWarningEach) {
    fsx::CreateDirectories(DataDir() + "/Data");
    fsx::WriteAllTextAtomic(DataDir() + "/Data/SettingsData",
                            R"({"currentLanguage": "Klingon", "sFXVolume": 5.0, "bGMVolume": -0.5,
                                "ambienceVolume": 0.25, "dialogueSpeed": -60})");
    QL_SaveLoadManager::LoadSetting();
    const auto& s = *QL_Static::userSettingsData;
    EXPECT_EQ(s.currentLanguage, std::optional<std::string>("English"));
    EXPECT_EQ(s.sFXVolume, 1.0f);
    EXPECT_EQ(s.bGMVolume, 0.0f);
    EXPECT_EQ(s.ambienceVolume, 0.25f);
    EXPECT_EQ(s.dialogueSpeed, DialogueSpeed::INSTANT);
    const std::pair<std::string, std::string> warnings[] = {
        {"currentLanguage", "\"Klingon\" is not offered; English is used"},
        {"sFXVolume", "5 is out of range (0 to 1); 1 is used"},
        {"bGMVolume", "-0.5 is out of range (0 to 1); 0 is used"},
        {"dialogueSpeed", "-60 is out of range (0 to 120); 0 is used"},
    };
    // Counts matching warnings rather than just looking for one, because a field reported twice
    // must fail the test.
    auto count = [&](const std::string& fragment) {
        return std::count_if(world.log.Lines().begin(), world.log.Lines().end(), [&](const auto& line) {
            return line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
        });
    };
    for (const auto& [field, text] : warnings) {
        // The first count accepts any wording for the field and the second one the exact wording.
        // Both being 1 means that there is a single warning and that it is the expected one.
        EXPECT_EQ(count("Settings: " + field + " "), 1) << field;
        EXPECT_EQ(count("Settings: " + field + " " + text), 1) << field;
    }
    EXPECT_EQ(count("ambienceVolume"), 0);

    // Past the other ends, and a volume that is no number (not from a file, but from code).
    world.log.Clear();
    QL_SettingData record;
    record.currentLanguage = "Japanese";
    // NaN lies neither above nor below a bound, so it cannot be brought to the nearer end as 5 and
    // -0.5 were; the default 0.8 is used instead.
    record.ambienceVolume = NAN;
    record.dialogueSpeed = static_cast<DialogueSpeed>(1000);
    QL_Static::SetSettingsData(record);
    EXPECT_EQ(QL_Static::userSettingsData->ambienceVolume, 0.8f);
    EXPECT_EQ(QL_Static::userSettingsData->dialogueSpeed, DialogueSpeed::FAST);
    // One warning for the volume and one for the speed. The offered language and the volumes left
    // at their defaults must add none.
    EXPECT_EQ(count("Settings: "), 2);
}

TEST_F(PersistenceTest, ContinueClassification) {
    // Builds a quick save from just the four values the classification is checked against here.
    auto make = [](QL_Text flowchart, QL_Text block, int day, bool cleared) {
        auto q = std::make_shared<QL_SaveStateData>();
        q->runningFlowchartLocID = std::move(flowchart);
        q->runningBlockName = std::move(block);
        q->currentDay = day;
        q->gameCleared = cleared;
        return q;
    };
    using S = QuickSaveDataStatus;
    // A cleared game wins even when flowchart and block are both present. With both present and
    // the game not cleared the save is VALID, whatever the day: -1 is accepted. If either is empty
    // or unset, the day decides: -1 leads to the farthest day reached, while 0 and 3 lead to the
    // start of a day.
    EXPECT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(nullptr), S::NULL_);
    EXPECT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(make("Day1", "Start", 1, true)), S::GAME_CLEARED);
    EXPECT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(make("Day1", "Start", -1, false)), S::VALID);
    EXPECT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(make("Day1", "", -1, false)), S::JUMP_TO_FARTHEST_REACHED_DAY);
    EXPECT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(make("Day1", "", 3, false)), S::JUMP_TO_DAY_START);
    EXPECT_EQ(QL_SaveLoadManager::ValidateQuickSaveData(make(std::nullopt, "Block", 0, false)), S::JUMP_TO_DAY_START);
}

// Covers the numbered slot files, which hold plain JSON and are not enciphered. Slots 15 to 19 are
// the automatic ones: a free one is chosen first, and with none free the one with the oldest time.
TEST_F(PersistenceTest, OlderQuickSaveScans) {
    fsx::CreateDirectories(DataDir() + "/Data");
    auto write = [&](int slot, const std::string& time) {
        QL_SaveStateData s;
        s.saveTime = time;
        fsx::WriteAllTextAtomic(DataDir() + "/Data/GameSaveData" + std::to_string(slot), ql_json::Text(s));
    };
    // With no files at all, 0 is returned for the most recent save and 15, the first automatic
    // slot, for the next automatic one.
    EXPECT_EQ(QL_SaveLoadManager::GetMostRecentDaveData(), 0);
    EXPECT_EQ(QL_SaveLoadManager::GetAutoSaveSlot(), 15);
    EXPECT_FALSE(QL_SaveLoadManager::IsSaveDataExist());
    write(3, "2026-01-02 10:00:00,000");
    write(5, "2026-01-03 10:00:00,000");
    write(7, "2026-01-03 10:00:00,000");  // equal times: the later slot wins
    // An unreadable file in one slot must not stop the scan: it is logged and passed over, and
    // slot 7 is still found.
    fsx::WriteAllTextAtomic(DataDir() + "/Data/GameSaveData9", "{broken");
    EXPECT_EQ(QL_SaveLoadManager::GetMostRecentDaveData(), 7);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "GameSaveData9"));
    EXPECT_FALSE(QL_SaveLoadManager::LoadGameState(9));
    EXPECT_TRUE(QL_SaveLoadManager::IsSaveDataExist());
    // Fills slots 15 to 19 with the dates 5 to 9 January, so no automatic slot is free. Slots 18
    // and 19 then get the same oldest time, 1 January, and the later slot, 19, is chosen.
    for (int i = 15; i < 20; ++i) write(i, "2026-01-0" + std::to_string(i - 10) + " 10:00:00,000");
    write(18, "2026-01-01 10:00:00,000");
    write(19, "2026-01-01 10:00:00,000");
    EXPECT_EQ(QL_SaveLoadManager::GetAutoSaveSlot(), 19);
    // Once slot 17 is free it is preferred to the oldest save in slot 19, so no save is
    // overwritten while there is room.
    QL_SaveLoadManager::DeleteGameData(17);
    EXPECT_EQ(QL_SaveLoadManager::GetAutoSaveSlot(), 17);
    // A name with a path in it deletes nothing, even though this path leads to the file of slot 3.
    // The plain file name does delete it.
    QL_SaveLoadManager::DeleteGameData("../Data/GameSaveData3");
    EXPECT_TRUE(QL_SaveLoadManager::CheckSaveData(3));
    QL_SaveLoadManager::DeleteGameData("GameSaveData3");
    EXPECT_FALSE(QL_SaveLoadManager::CheckSaveData(3));
}

TEST_F(PersistenceTest, CompareVersionAndDelete) {
    struct Case {
        const char* saved;
        const char* stable;
        bool expected;
    };
    // True means that the saved version is not older than the stable one, or that one of them is
    // empty. Parts are compared as numbers: 1.2.0 is below 1.10.0 and 1.10 is above 1.9, where a
    // comparison as text would give the opposite. A missing last part does not make 1.0 older than
    // 1.0.0.
    const Case cases[] = {{"", "1.0", true}, {"1.0", "", true}, {"1.2.0", "1.10.0", false},
                          {"1.10", "1.9", true}, {"1.0", "1.0.0", true}, {"0.9.9", "1.0", false}};
    for (const auto& c : cases) EXPECT_EQ(QL_SaveLoadManager::CompareVersion(c.saved, c.stable), c.expected) << c.saved;

    SetFlavour(PCPlatform::DRM_FREE);
    QL_ProfileData none;
    none.idProfileData = "2";
    QL_SaveLoadManager::DeleteProfileData(none);  // no file: nothing happens
    QL_SaveLoadManager::CreateNewProfileData("Mira", 2, true);
    ASSERT_TRUE(fsx::FileExists(DataDir() + "/Data/ProfileData2"));
    // The file is chosen by the id inside the record that is passed in.
    QL_SaveLoadManager::DeleteProfileData(*QL_Static::profileData);
    EXPECT_FALSE(fsx::FileExists(DataDir() + "/Data/ProfileData2"));
    EXPECT_TRUE(QL_Static::profileData);  // the active profile is not touched
}

namespace {
// The file calls of the writes, in order, by file name (a temporary as "<name>.tmp").
std::vector<std::string> diskCalls;
int failSync = 0;  // errno the file flush fails with; 0: it succeeds

// Cuts whatever follows ".tmp", as temporaries carry a changing suffix that a fixed expectation
// could not contain: "ProfileData1.tmp4711_0" becomes "ProfileData1.tmp".
std::string NameOf(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    if (const auto at = name.find(".tmp"); at != std::string::npos) name = name.substr(0, at + 4);
    return name;
}
// The flush gets just a descriptor, so the file name is looked up through its link under
// /proc/self/fd, which ties this helper to Linux. readlink adds no terminating zero, hence the
// string is built from the returned length, and a failed lookup is recorded as "?". The call is
// recorded before the simulated failure, so a failing flush shows up in the list as well.
int RecordSyncFile(int fd) {
    char target[4096] = {};
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    diskCalls.push_back("flush " + NameOf(n > 0 ? std::string(target, static_cast<size_t>(n)) : "?"));
    if (failSync) {
        // The caller sees what a failing system call would give it: -1 with the reason in errno.
        errno = failSync;
        return -1;
    }
    return fsx::SystemFileCalls().syncFile(fd);
}
// Records the call and then carries out the real rename, so the files on disk end up as in a
// normal save.
int RecordRename(const char* from, const char* to) {
    diskCalls.push_back("rename " + NameOf(from) + " to " + NameOf(to));
    return fsx::SystemFileCalls().rename(from, to);
}
// Records the last two parts of the path, since a bare "Data" would not show whose Data folder was
// flushed. Normalising first removes doubled separators and "." parts that would shift them.
int RecordSyncFolder(const char* folder) {
    diskCalls.push_back("flush folder " + fs::path(folder).lexically_normal().parent_path().filename().string() + "/" +
                        fs::path(folder).lexically_normal().filename().string());
    return fsx::SystemFileCalls().syncFolder(folder);
}

// Swaps in the recording calls for as long as the object lives. kept is initialised before the
// constructor body runs, so it holds the calls that were in force before, and the destructor
// restores them even when an ASSERT leaves the test early.
struct DiskCallRecorder {
    fsx::FileCalls kept = fsx::WriteCalls();
    DiskCallRecorder() {
        diskCalls.clear();
        failSync = 0;
        fsx::WriteCalls() = {&RecordSyncFile, &RecordRename, &RecordSyncFolder};
    }
    ~DiskCallRecorder() { fsx::WriteCalls() = kept; }
};
}  // namespace

// A power cut after the rename must find the new profile whole: its bytes reach the disk before
// its name does, and the folder holding the new name is flushed after.
TEST_F(PersistenceTest, ASaveReachesTheDiskBeforeTheRenameAndTheFolderAfter) {
    SetFlavour(PCPlatform::DRM_FREE);
    QL_Static::profileData = Populated();
    // Created before the first save, because it empties the list and only calls made after this
    // point are recorded.
    DiskCallRecorder recorder;
    QL_SaveLoadManager::SaveProfileData();
    QL_SaveLoadManager::SaveSettingData();
    const std::string folder = "flush folder " + fs::path(DataDir()).filename().string() + "/Data";
    // The whole list is compared, so an additional or missing call fails as well as a wrong order.
    // Each of the two files goes through its own flush, rename and folder flush.
    EXPECT_EQ(diskCalls, (std::vector<std::string>{"flush ProfileData1.tmp", "rename ProfileData1.tmp to ProfileData1",
                                                   folder, "flush SettingsData.tmp",
                                                   "rename SettingsData.tmp to SettingsData", folder}));
    ASSERT_TRUE(QL_SaveLoadManager::LoadProfileData(1));

    // A flush that fails is a failed write: the old file stays, no temporary is left.
    const std::string before = *fsx::ReadAllText(DataDir() + "/Data/ProfileData1");
    failSync = EIO;
    // Changes the profile so that a write that went through in spite of the failed flush would
    // give a different file from before.
    QL_Static::profileData->baristaPoint = 42;
    QL_SaveLoadManager::SaveProfileData();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "not written"));
    EXPECT_EQ(*fsx::ReadAllText(DataDir() + "/Data/ProfileData1"), before);
    EXPECT_EQ(fsx::ListFolder(DataDir() + "/Data"), (std::vector<std::string>{"ProfileData1", "SettingsData"}));
}

// A write killed half-way leaves its temporary behind; start-up clears both save folders of
// them, not only the one the next write goes to.
TEST_F(PersistenceTest, StartUpSweepsTheTemporariesOfKilledWritesFromBothSaveFolders) {
    // No user is signed in, so the save folder is Data/GOG/ itself, while the settings belong one
    // level higher in Data/. That gives two folders to sweep.
    SetFlavour(PCPlatform::GOG);
    const std::string data = DataDir() + "/Data/", saves = DataDir() + "/Data/GOG/";
    ASSERT_TRUE(fsx::CreateDirectories(saves));
    const std::string gone = "999999999";  // above any process id the system hands out
    // The names follow the pattern of real temporaries: file name, ".tmp", process id, underscore
    // and a number. The sweep has to recognise them by name, as their content is cut off and says
    // nothing.
    std::ofstream(data + "SettingsData.tmp" + gone + "_0") << "{ \"curr";
    std::ofstream(saves + "ProfileData0.tmp" + gone + "_1") << "partial";
    std::ofstream(data + "notes.txt") << "the player's own";
    QL_SaveLoadManager::InitSaveDirectory();
    // The store folder and the player's own file stay; just the temporary is removed.
    EXPECT_EQ(fsx::ListFolder(data), (std::vector<std::string>{"GOG", "notes.txt"}));
    EXPECT_EQ(fsx::ListFolder(saves), std::vector<std::string>{});
}
