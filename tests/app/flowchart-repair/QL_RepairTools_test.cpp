/*
 * Checks the flowchart repair operations at two levels: called straight on a parsed document, and
 * through RepairToolMain on a file. The direct tests load the fixture, let a QL_RepairTools edit
 * that document in place, then read back the document, the shifted blocks, the change count and
 * the log. The command-line tests run the tool on a copy in the world's data folder and compare
 * exit code, printed text and file contents. Both rest on the fixture's layout: ten commands with
 * ids 1 to 9 and 12 in the first block, ids 10, 11 and 13 in the second.
 */
#include "app/tools/flowchart-repair/QL_RepairTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
// Found beside this source through __FILE__, so with a relative compile path it is looked up from
// the working directory.
const fs::path kFixture = fs::path(__FILE__).parent_path() / "fixtures" / "OldDay.json";

// Uses EXPECT because ASSERT needs a function returning void; the text is tested first so that a
// failed read is not dereferenced.
rapidjson::Document Load(const std::string& path) {
    rapidjson::Document doc;
    std::string error;
    auto text = engine::platform::ReadAllText(path);
    EXPECT_TRUE(text && engine::platform::ParseJson(*text, doc, error)) << error;
    return doc;
}

// The stand-in cast: Mirel has a skeleton, nobody else does.
QL_RepairCast Cast() {
    return [](const std::string& name) -> std::optional<QL_RepairCastMember> {
        if (name != "Mirel") return std::nullopt;
        // The order matters: "sad_left_idle_b" and "front_idle_blink" stand before the plain
        // "left_idle" and "front_idle", so a lookup that preferred an exact match would give other
        // names than the rename test expects.
        return QL_RepairCastMember{"mirel", "Spine/mirel/mirel_skeleton",
                                   {"front_idle_blink", "sad_left_idle_b", "left_idle", "front_idle"}};
    };
}

// Returns a reference into the document, so take it after the operation under test and keep the
// document alive while using it.
const rapidjson::Value& Commands(const rapidjson::Document& doc, int block) {
    return doc["blocks"][block]["commands"];
}
std::vector<int> Ids(const rapidjson::Document& doc, int block) {
    std::vector<int> ids;
    for (const auto& c : Commands(doc, block).GetArray()) ids.push_back(c["id"].GetInt());
    return ids;
}

TEST(RepairTools, RemovalsTakeOutEveryMatchAndListTheShiftedBlocks) {
    struct Case {
        void (QL_RepairTools::*op)();
        std::vector<int> chapter1;
    } cases[] = {
        // Two raise-affection commands side by side both go.
        {&QL_RepairTools::RemoveraiseAffection, {1, 2, 5, 6, 7, 8, 9, 12}},
        // Every "(Drink)" line goes, the disabled one too.
        {&QL_RepairTools::RemoveSayDrink, {3, 4, 5, 6, 7, 8, 9, 12}},
        {&QL_RepairTools::RemoveActivePortrait, {1, 2, 3, 4, 12}},
    };
    // The document is loaded anew for each case because an operation edits it in place.
    for (const auto& c : cases) {
        auto doc = Load(kFixture.string());
        QL_RepairTools tools(doc);
        (tools.*c.op)();
        EXPECT_EQ(Ids(doc, 0), c.chapter1);
        // Nothing in this block matches any case, so it must keep its ids and stay out of
        // Shifted().
        EXPECT_EQ(Ids(doc, 1), (std::vector<int>{10, 11, 13}));
        ASSERT_EQ(tools.Shifted().size(), 1u);
        EXPECT_EQ(tools.Shifted()[0].block, "Chapter1");
        // The block began with ten commands: eight ids left means two removed, and the portrait
        // case leaves five, so five removed.
        EXPECT_EQ(tools.Shifted()[0].removed, static_cast<int>(10 - c.chapter1.size()));
    }
}

TEST(RepairTools, DrinkLinesBecomeTheSlurpSoundInPlaceWithFreshIds) {
    auto doc = Load(kFixture.string());
    QL_RepairTools tools(doc);
    tools.slurpClip1 = "Slurp1";
    tools.ChangeDrinkToAudio();
    const auto& c = Commands(doc, 0);
    EXPECT_STREQ(c[0]["type"].GetString(), "QL_PlaySFXCommand");
    // The largest id, 13, sits in the other block, so the search for a fresh one has to cover
    // both: 13 + 1 = 14.
    EXPECT_EQ(c[0]["id"].GetInt(), 14);  // past the largest id of the file
    EXPECT_STREQ(c[0]["clip"].GetString(), "Slurp1");
    EXPECT_TRUE(c[0]["waitUntilFinish"].GetBool());
    // The disabled line is left alone; nothing moved.
    EXPECT_STREQ(c[1]["type"].GetString(), "Say");
    EXPECT_EQ(c.Size(), 10u);
    EXPECT_TRUE(tools.Shifted().empty());
    // Only the enabled line counts here, where RemoveSayDrink takes out two.
    EXPECT_EQ(tools.Log().back(), "1 \"(Drink)\" lines replaced");
}

TEST(RepairTools, PlainPortraitsBecomeSkeletalOrFlatPortraitSpines) {
    auto doc = Load(kFixture.string());
    QL_RepairTools tools(doc);
    tools.cast = Cast();
    tools.ConvertPortraitToPortraitSpine();
    const auto& c = Commands(doc, 0);
    // The index is the place in the first block; fresh ids run on from 13 in command order, so
    // indices 4 to 7 get 14 to 17.
    struct Case {
        int index, id;
        const char* kind;
        bool loop;
    } cases[] = {{4, 14, "Spine", false}, {5, 15, "Spine", false}, {6, 16, "Spine", true}, {7, 17, "Image", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.index);
        EXPECT_STREQ(c[k.index]["type"].GetString(), "PortraitSpine");
        EXPECT_EQ(c[k.index]["id"].GetInt(), k.id);
        EXPECT_STREQ(c[k.index]["portraitType"].GetString(), k.kind);
        if (std::string(k.kind) == "Spine") {
            const auto& a = c[k.index]["animations"][0];
            EXPECT_EQ(a["loop"].GetBool(), k.loop);
            EXPECT_EQ(a["track"].GetInt(), 0);
            EXPECT_STREQ(a["skeleton"].GetString(), "Spine/mirel/mirel_skeleton");
        }
    }
    // This name is not in Cast()'s list: the conversion writes it without needing a match there,
    // unlike the rename operation.
    EXPECT_STREQ(c[4]["animations"][0]["name"].GetString(), "mirel_sigh_front");
    EXPECT_STREQ(c[4]["toPosition"].GetString(), "Left");
    // An exact comparison holds only while the value stays a double; passed through a float it
    // would come back as about 0.30000001.
    EXPECT_EQ(c[4]["fadeDuration"].GetDouble(), 0.3);
    EXPECT_TRUE(c[4]["waitUntilFinished"].GetBool());
    EXPECT_FALSE(c[4].HasMember("portrait"));
    // A character without a skeleton keeps its picture and placement as a flat portrait.
    EXPECT_STREQ(c[7]["portrait"].GetString(), "rowan_smile");
    EXPECT_TRUE(c[7]["move"].GetBool());
    // The disabled portrait is not converted.
    EXPECT_STREQ(c[8]["type"].GetString(), "Portrait");
}

TEST(RepairTools, ShownAnimationsTakeTheSkeletonsNames) {
    auto doc = Load(kFixture.string());
    QL_RepairTools tools(doc);
    tools.cast = Cast();
    tools.ChangeAnimationNameSetportraitSpineCharacter();
    const auto& a = Commands(doc, 1)[0]["animations"];
    EXPECT_STREQ(a[0]["name"].GetString(), "sad_left_idle_b");   // "left": first containing "left_idle"
    EXPECT_STREQ(a[1]["name"].GetString(), "front_idle_blink");  // "default": first containing "front_idle"
    EXPECT_STREQ(a[2]["name"].GetString(), "wave_hello");        // no match: logged, kept
    EXPECT_STREQ(a[3]["name"].GetString(), "--");                // no piece: left alone
    // Two of the four names changed; the unmatched one and "--" do not count.
    EXPECT_EQ(tools.Changes(), 2);
    // Being the last entry, this also shows that the "--" piece after it logs nothing.
    EXPECT_EQ(tools.Log().back(), std::string(19, ' ') + "mirel wave_hello");
    EXPECT_EQ(QL_RepairTools::CheckAnimationContain({"a", "b"}, "c"), "");
}

TEST(RepairTools, CameraTogglesAndMissingCharacters) {
    auto doc = Load(kFixture.string());
    QL_RepairTools tools(doc);
    tools.SetActiveFalseCameraCommand();
    EXPECT_FALSE(Commands(doc, 1)[1]["enabled"].GetBool());
    tools.SetActiveTrueCameraCommand();
    // Enabling drops the key instead of writing true, so the absence of "enabled" stands for on.
    EXPECT_FALSE(Commands(doc, 1)[1].HasMember("enabled"));
    tools.character = "Mirel";
    tools.RunSetportraitCharacterMissing();
    // Index 8 is the disabled portrait, so filling in a missing character does not pass over
    // disabled commands.
    EXPECT_STREQ(Commands(doc, 0)[8]["character"].GetString(), "Mirel");
    // Read beforehand because the same object has already run other operations; only the
    // difference tells about the next one.
    const int changes = tools.Changes();
    tools.RunSetSayCharacterMissing();
    EXPECT_EQ(tools.Changes(), changes);  // a finding, not a change
    EXPECT_NE(tools.Log().back().find("id 12"), std::string::npos);
}

class RepairToolCommandLine : public ::testing::Test {
protected:
    // Must stay declared before file, whose initialiser calls world.DataDir(): members are
    // initialised in declaration order.
    nc::test::World world;
    std::string file = world.DataDir() + "/OldDay.json";
    std::string original = *engine::platform::ReadAllText(kFixture.string());
    std::ostringstream out, err;

    // Each test gets its own fresh copy, so the tool never writes to the shared fixture.
    void SetUp() override { ASSERT_TRUE(engine::platform::WriteAllTextAtomic(file, original)); }
    // The flowchart path goes last, after the options and the operation. The list is taken by
    // value, so the caller's stays as it was; out and err keep growing from run to run unless a
    // test empties them.
    int Run(std::vector<std::string> args) {
        args.push_back(file);
        return RepairToolMain(args, out, err);
    }
    std::string Now() { return *engine::platform::ReadAllText(file); }
};

TEST_F(RepairToolCommandLine, DryRunPrintsAndWritesNothingThenARunWritesInTheFilesIndent) {
    EXPECT_EQ(Run({"--dry-run", "remove-raise-affection"}), 0);
    EXPECT_EQ(Now(), original);
    EXPECT_NE(out.str().find("dry run, not written"), std::string::npos);
    // Index 2, counted from zero, is where ids 3 and 4 stood before the removal.
    EXPECT_NE(out.str().find("shifted block Chapter1: 2 command(s) removed from index 2"), std::string::npos);

    EXPECT_EQ(Run({"remove-raise-affection"}), 0);
    // Searching backwards from position 0 is a starts-with test; the two spaces before "name" are
    // the indent that must survive.
    EXPECT_EQ(Now().rfind("{\n  \"name\": \"OldDay\",", 0), 0u);
    EXPECT_EQ(Ids(Load(file), 0), (std::vector<int>{1, 2, 5, 6, 7, 8, 9, 12}));
    // The whole file: the two commands gone, and the block without one exactly as it was.
    const fs::path expected = kFixture.parent_path() / "OldDay.remove-raise-affection.json";
    EXPECT_EQ(Now(), *engine::platform::ReadAllText(expected.string()));
    // The commands are already gone, and having nothing to do still counts as success.
    EXPECT_EQ(Run({"remove-raise-affection"}), 0);
    EXPECT_NE(out.str().find("nothing to change"), std::string::npos);
}

TEST_F(RepairToolCommandLine, BadInputIsRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        // Null keeps the copy made by SetUp; other text replaces the file and stays there until a
        // later case replaces it.
        const char* text;
        const char* message;
    } cases[] = {
        {{"drink-to-sfx"}, nullptr, "needs --clip"},
        {{"no-such-thing"}, nullptr, "unknown operation"},
        {{"remove-drink-lines"}, "{ \"blocks\": [", "not valid JSON"},
        {{"remove-drink-lines"}, "{ \"name\": \"x\" }", "not a flowchart"},
    };
    for (const auto& c : cases) {
        if (c.text) {
            ASSERT_TRUE(engine::platform::WriteAllTextAtomic(file, c.text));
        }
        // Emptied so that a message from an earlier case cannot satisfy the search below.
        err.str("");
        EXPECT_NE(Run(c.args), 0);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(RepairToolCommandLine, RemovalInAFlowchartAQuickSavePointsIntoNeedsForce) {
    const std::string saves = world.DataDir() + "/saves";
    ASSERT_TRUE(engine::platform::CreateDirectories(saves));
    QL_ProfileData profile;
    profile.idProfileData = "0";
    profile.quickSaveData = std::make_shared<QL_SaveStateData>();
    profile.quickSaveData->runningFlowchartLocID = "OldDay";
    // The save resumes a block the removal leaves alone: a Call's start index may still move.
    profile.quickSaveData->runningBlockName = "Chapter2";
    profile.quickSaveData->runningCommandIdx = 1;
    // The tool is given the save in encrypted form, under a file name that ends in the profile's
    // id, 0.
    auto cipher = QL_SaveLoadManager::Encrypt(ql_json::Text(profile));
    ASSERT_TRUE(cipher);
    ASSERT_TRUE(engine::platform::WriteAllTextAtomic(saves + "/ProfileData0", *cipher));

    // A quick save resuming anywhere in this flowchart is enough to stop a removal, with exit code
    // 1 and the file untouched.
    EXPECT_EQ(Run({"--saves", saves, "remove-raise-affection"}), 1);
    EXPECT_EQ(Now(), original);
    EXPECT_NE(err.str().find("resumes block Chapter2 at command 1"), std::string::npos) << err.str();
    // Edits that move nothing are not held back.
    EXPECT_EQ(Run({"--saves", saves, "disable-camera"}), 0);
    EXPECT_EQ(Run({"--saves", saves, "--force", "remove-raise-affection"}), 0);
    // The camera edit above is still in the file, but it lies in the second block, so the first
    // block's ids match a plain removal.
    EXPECT_EQ(Ids(Load(file), 0), (std::vector<int>{1, 2, 5, 6, 7, 8, 9, 12}));
}

}  // namespace
