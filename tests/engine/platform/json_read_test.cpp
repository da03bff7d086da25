/*
 * Feeds JSON text to the tolerant value readers and to the loaders of clips, video lengths and
 * flowcharts, and checks what they refuse and how they word it. The first tests cover the shared
 * layer: number conversion, line and column tracking, the size cap. The last one runs the loaders
 * on top of it, reading their errors from a log capture or a problem list. Clips live in a static
 * registry, so that test clears it around its use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/platform/JsonRead.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace json_read_test {
using namespace engine::platform;

namespace {

TEST(JsonRead, ConversionsRefuseWrongKindsAndValuesThatDoNotFit) {
    JsonText doc;
    std::string error;
    ASSERT_TRUE(ParseJson(R"([3, 3.0, 3.5, 1e30, -1e30, 2147483648, "3", true, null, 1e39, 18446744073709551615])", doc, error))
        << error;
    const auto& a = doc.root();
    // One row per array element, giving the outcome of both conversions. 3.0 passes as an int
    // because it has no fraction; 2147483648 is one past the largest int and fits only a float;
    // 1e39 is a valid double but above the float limit of about 3.4e38, so both refuse it.
    struct Case {
        int index;
        bool isInt, isFloat;
    } cases[] = {{0, true, true},  {1, true, true},   {2, false, true},  {3, false, true},
                 {4, false, true}, {5, false, true}, {6, false, false}, {7, false, false},
                 {8, false, false}, {9, false, false}, {10, false, true}};
    for (const auto& c : cases) {
        int i = 0;
        float f = 0;
        EXPECT_EQ(JsonToInt(a[c.index], i), c.isInt) << c.index;
        EXPECT_EQ(JsonToFloat(a[c.index], f), c.isFloat) << c.index;
    }
    EXPECT_EQ(JsonDescribe(a[3]), "the number 1e+30");
    EXPECT_EQ(JsonDescribe(a[6]), "the text \"3\"");
}

TEST(JsonRead, ParseErrorsNameLineAndColumnAndObjectsKnowTheirLine) {
    JsonText doc;
    std::string error;
    // The second comma on the third line is the offender: two spaces, the 2 and the first comma
    // fill columns 1 to 4, which puts it at column 5.
    EXPECT_FALSE(ParseJson("{\n  \"a\": [1,\n  2,,\n]}", doc, error));
    // rfind with start position 0 can match only at the beginning, so this is a prefix test and
    // leaves the rest of the message free.
    EXPECT_EQ(error.rfind("not valid JSON (line 3, column 5)", 0), 0u) << error;
    // The brackets balance, so depth alone can fail this text: 200 levels against a limit of 128.
    EXPECT_FALSE(ParseJson(std::string(200, '[') + std::string(200, ']'), doc, error));
    EXPECT_NE(error.find("nested deeper than 128 levels"), std::string::npos) << error;
    EXPECT_FALSE(ParseJson("\"\xC3\x28\"", doc, error));  // broken UTF-8
    EXPECT_FALSE(ParseJson("[1e400]", doc, error));

    ASSERT_TRUE(ParseJson("{\"list\": [\n {\"x\": 1},\n\n {\"x\": {}}\n]}", doc, error)) << error;
    const auto& list = *JsonMember(doc.root(), "list");
    EXPECT_EQ(doc.LineOf(doc.root()), 1);
    EXPECT_EQ(doc.LineOf(list[0]), 2);
    EXPECT_EQ(doc.LineOf(list[1]), 4);
    EXPECT_EQ(doc.LineOf(*JsonMember(list[1], "x")), 4);
}

TEST(JsonRead, FilesPastTheCapAreRefusedUnread) {
    nc::test::World world;
    const std::string path = world.DataDir() + "/big.json";
    // The stream is a temporary, closed at the end of this statement, so all 4098 bytes are on
    // disk before the reads. That size lies between the two caps used below, 1024 and 8192.
    std::ofstream(path) << "[" << std::string(4096, ' ') << "]";
    std::string error;
    EXPECT_FALSE(ReadTextFileCapped(path, 1024, error));
    EXPECT_NE(error.find("is larger than"), std::string::npos);
    EXPECT_TRUE(ReadTextFileCapped(path, 8192, error));
    EXPECT_FALSE(ReadTextFileCapped(world.DataDir(), 8192, error));  // a folder
}

// Each reader of outside files, fed wrong kinds, out-of-range numbers and missing fields: one
// error naming the file and the entry, the entry left out, no crash.
TEST(JsonRead, EveryAssetReaderReportsBadEntriesByFileAndEntry) {
    nc::test::World world;
    struct Case {
        std::string entry;
        std::string expected;
    } clips[] = {
        {R"({"name": "hi", "length": 1, "frequency": "high"})", "clips.json: clip 0 \"hi\": 'frequency' must be a whole number"},
        {R"({"name": "hi", "length": 1, "frequency": 1e30})", "clips.json: clip 0 \"hi\": 'frequency' must be a whole number"},
        {R"({"name": "hi", "length": 1e30})", "clips.json: clip 0 \"hi\": needs a non-negative \"length\""},
        {R"({"name": "hi", "samples": 1e30})", "clips.json: clip 0 \"hi\": 'samples' must be a whole number"},
        {R"({"name": "hi", "length": 1, "channels": 100000})", "clips.json: clip 0 \"hi\": frequency and channels"},
        {R"({"name": "hi", "length": 1, "loop": true})", "clips.json: clip 0 \"hi\": unknown member 'loop'"},
        {R"({"name": 5, "length": 1})", "clips.json: clip 0: needs a \"name\""},
    };
    for (const auto& c : clips) {
        engine::AudioClips::Clear();
        // A fresh capture per entry keeps the count below to this entry's errors alone.
        engine::LogCapture log;
        // Loading still returns true: a bad entry is reported and dropped without failing the
        // whole list.
        EXPECT_TRUE(engine::AudioClips::LoadManifestText("{\"clips\": [" + c.entry + "]}", "clips.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.expected)) << c.entry;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.entry;
        EXPECT_EQ(engine::AudioClips::Find("hi"), nullptr) << c.entry;
    }
    engine::AudioClips::Clear();

    engine::LogCapture log;
    // Only a.mp4 has a usable length. The others are text, a number far too large and a negative
    // one, so one entry remains.
    auto videos = engine::VideoPlayer::ReadVideoList(R"({"a.mp4": 6, "b.mp4": "long", "c.mp4": 1e30, "d.mp4": -1})",
                                                     "videos.json");
    EXPECT_EQ(videos.size(), 1u);
    for (const char* v : {"b.mp4", "c.mp4", "d.mp4"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("videos.json: '") + v + "' needs a length")) << v;

    engine::narrative::Flowchart fc;
    // Three ways to miss a whole number: 1e30 has no fraction but does not fit an int, 1.5 has a
    // fraction, and "1" is text.
    for (std::string bad : {R"("id": 1e30)", R"("id": 1.5)", R"("id": "1")"}) {
        std::vector<engine::narrative::ContentProblem> problems;
        EXPECT_FALSE(engine::narrative::LoadFlowchartText(
            R"({"name": "F", "blocks": [{"name": "B", "commands": [{)" + bad + R"(, "type": "Comment"}]}]})", "f.json", fc,
            problems));
        // Must stop the test on failure, since the next line indexes the first problem.
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].ToString(), "f.json: block 'B', command 0: 'id' must be a whole number of 0 or more (line 1)");
    }
    std::vector<engine::narrative::ContentProblem> problems;
    // 1e300 is a legal double, so the text parses and the refusal comes from the check on the
    // parameter itself.
    EXPECT_FALSE(engine::narrative::LoadFlowchartText(
        R"({"name": "F", "blocks": [{"name": "B", "commands": [{"id": 1, "type": "Wait", "duration": 1e300}]}]})", "f.json",
        fc, problems));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].ToString().find("parameter 'duration' is out of range"), std::string::npos);
}

}  // namespace

}  // namespace json_read_test
