/*
 * Checks IniParser against two independent readers, Python's configparser and the inih library.
 * Each reader is brought to the same form, a map from \"section/key\" to value, so their results
 * compare directly. Files go both ways: ours are read by the other two, and one written by Python
 * is read by ours. The remaining cases pin down the exact text of the writer and how the reader
 * treats odd lines.
 */
#include <gtest/gtest.h>
#include <ini.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/platform/Files.h"
#include "game/frontend/exhibition/IniParser.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "tests/support/World.h"

namespace {

using Entries = std::map<std::string, std::string>;  // "section/key" -> value

// Runs a Python script on the file and reads "section/key=value" lines back.
Entries RunPython(const std::string& script, const std::string& path) {
    const std::string scriptPath = path + ".py";
    std::ofstream(scriptPath) << script;
    Entries out;
    FILE* p = popen(("python3 " + scriptPath + " " + path).c_str(), "r");
    // An empty map differs from what the callers expect, so a command that could not be started
    // fails the test.
    if (!p) return out;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) {
        std::string line(buf);
        // fgets keeps the line break, which would otherwise end up in the value.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const size_t eq = line.find('=');
        // Splits at the first equals sign, so a value may contain more of them.
        out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    // Waits for the script to end, so a file it writes is complete when the caller opens it.
    pclose(p);
    return out;
}

// Python's defaults differ from our format in two ways: it lower-cases keys, which optionxform =
// str prevents, and it keeps inline comments in the value unless a prefix for them is given.
Entries ReadWithConfigParser(const std::string& path) {
    return RunPython(
        "import configparser, sys\n"
        "c = configparser.RawConfigParser(inline_comment_prefixes=(';',))\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "for s in c.sections():\n"
        "    for k, v in c.items(s):\n"
        "        print(s + '/' + k + '=' + v)\n",
        path);
}

Entries ReadWithInih(const std::string& path) {
    Entries out;
    ini_parse(
        path.c_str(),
        [](void* user, const char* section, const char* name, const char* value) -> int {
            (*static_cast<Entries*>(user))[std::string(section) + "/" + name] = value;
            // Non-zero tells inih to go on; 0 would report the line as an error.
            return 1;
        },
        &out);
    return out;
}

// Asks just for the expected keys, so an entry too many would go unseen. The tests therefore check
// Count() as well.
Entries ReadWithOurs(const IniParser& ini, const Entries& expectedKeys) {
    Entries out;
    for (const auto& [sk, v] : expectedKeys) {
        const size_t slash = sk.find('/');
        out[sk] = ini.Get(sk.substr(0, slash), sk.substr(slash + 1));
    }
    return out;
}

struct IniTest : ::testing::Test {
    nc::test::World world;
};

TEST_F(IniTest, DefaultFileIsItsTenLinesAndOtherReadersAgree) {
    const std::string folder = world.DataDir();
    ASSERT_TRUE(QL_ExpoBuildManager::CreateDefaultIniFile().Save(IniFiles::exposetting, folder));
    const std::string path = folder + "/exposetting.ini";
    EXPECT_EQ(*engine::platform::ReadAllText(path),
              "\n[BuildSetting]\n\nMode=1\n\n[ExpoSetting]\n\nIdleTime=60\nNotifTime=10\n"
              "Language=English,Japanese,Chinese,Korean,Russian,TraditionalChinese,German,French,Spanish,"
              "Turkish,Brazil,Polish\n");

    const Entries expected = {
        {"BuildSetting/Mode", "1"},
        {"ExpoSetting/IdleTime", "60"},
        {"ExpoSetting/NotifTime", "10"},
        {"ExpoSetting/Language",
         "English,Japanese,Chinese,Korean,Russian,TraditionalChinese,German,French,Spanish,Turkish,Brazil,Polish"}};
    EXPECT_EQ(ReadWithConfigParser(path), expected);
    EXPECT_EQ(ReadWithInih(path), expected);
    IniParser ours;
    ASSERT_TRUE(ours.Load(folder, "exposetting"));
    EXPECT_EQ(ours.Count(), 4);
    EXPECT_EQ(ReadWithOurs(ours, expected), expected);
}

TEST_F(IniTest, WriterOrdersSectionsAlignsCommentsAndKeepsTheStore) {
    IniParser ini;
    ini.Set("S", "alpha", "1");
    ini.Set("S", "beta", "2", "note");
    // An entry without a section has to come before the first header, or a reader would place it
    // in that section.
    ini.Set("", "top", "x");
    // Longer than the margin: still one tab, never none.
    ini.Set("a", "long", std::string(70, 'v'), "far");
    const std::string text = ini.ToText();
    // Section a comes before S although S was set first and its capital sorts lower by byte value,
    // so the order ignores case. The long line has 75 characters before its comment and gets a
    // single tab, while beta=2 gets 13.
    EXPECT_EQ(text, "top=x\n\n[a]\n\nlong=" + std::string(70, 'v') + "\t; far\n\n[S]\n\nalpha=1\nbeta=2" +
                        std::string(13, '\t') + "; note\n");
    EXPECT_EQ(ini.Count(), 4);

    // What we write, the reference readers read with their comments stripped (the one Python
    // reads only entries under a header).
    ini.Remove("top");
    ASSERT_TRUE(ini.Save(IniFiles::exposetting, world.DataDir()));
    const std::string path = world.DataDir() + "/exposetting.ini";
    const Entries expected = {{"a/long", std::string(70, 'v')}, {"S/alpha", "1"}, {"S/beta", "2"}};
    EXPECT_EQ(ReadWithInih(path), expected);
    EXPECT_EQ(ReadWithConfigParser(path), expected);
}

TEST_F(IniTest, ReaderTakesLinesApart) {
    IniParser ini;
    // Starts with a UTF-8 byte order mark, which must not become part of the key first, and mixes
    // both kinds of line ending.
    ini.LoadText(
        "\xEF\xBB\xBF"
        "first = before any header\r\n"
        "[BuildSetting]\r\n"
        "mode = 1\r\n"
        "k=a=b\n"
        "t = v\t ; with a comment\n"
        ";k2=commented out\n"
        "# hash=comment\n"
        "=no key\n"
        "[\n"
        "[A]\n"
        "dup=1\n"
        "[B]\n"
        "dup=2\n"
        "[Unclosed\n"
        "late=z\n");
    struct Case {
        const char *section, *key, *value;
    };
    const Case cases[] = {
        {"", "first", "before any header"},
        {"BuildSetting", "Mode", "1"},  // names match without case, blanks trimmed
        {"buildsetting", "k", "a=b"},
        {"BuildSetting", "t", "v"},
        {"B", "dup", "2"},  // the later line wins and moves the entry
        {"A", "dup", ""},
        {"Unclosed", "late", "z"},
        {"BuildSetting", "k2", ""},
        {"BuildSetting", "hash", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ini.Get(c.section, c.key), c.value) << c.section << "/" << c.key;
    // Without a section the key alone is looked up; with one, as in the next line, both must
    // match.
    EXPECT_EQ(ini.Get("MODE"), "1");
    EXPECT_EQ(ini.Get("ExpoSetting", "Mode"), "");
    EXPECT_EQ(ini.GetLine("t"), (std::array<std::string, 4>{"BuildSetting", "t", "v", "with a comment"}));
    // Kept are first, mode, k, t, dup and late. The two comment lines, the line without a key and
    // the lone bracket add nothing, and dup counts once.
    EXPECT_EQ(ini.Count(), 6);

    // An unknown key is logged and removes nothing, so the count goes from 6 to 5 through the
    // second call alone.
    ini.Remove("nothing");
    EXPECT_TRUE(world.log.Contains("Key not found"));
    ini.Remove("B", "dup");
    EXPECT_EQ(ini.Get("dup"), "");
    EXPECT_EQ(ini.Count(), 5);
}

TEST_F(IniTest, FileWrittenByConfigParserRoundTrips) {
    const std::string path = world.DataDir() + "/exposetting.ini";
    // Python writes its entries as \"key = value\" with blanks around the sign, so this also tests
    // the trimming. The script prints what it wrote, and that serves as the expected result.
    const Entries written = RunPython(
        "import configparser, sys\n"
        "c = configparser.RawConfigParser()\n"
        "c.optionxform = str\n"
        "c['BuildSetting'] = {'Mode': '0'}\n"
        "c['ExpoSetting'] = {'IdleTime': '30.5', 'NotifTime': '5', 'Language': 'English,Japanese'}\n"
        "with open(sys.argv[1], 'w') as f: c.write(f)\n"
        "for s in c.sections():\n"
        "    for k, v in c.items(s):\n"
        "        print(s + '/' + k + '=' + v)\n",
        path);
    ASSERT_EQ(written.size(), 4u);
    IniParser ours;
    ASSERT_TRUE(ours.Load(world.DataDir(), "exposetting"));
    EXPECT_EQ(ReadWithOurs(ours, written), written);
    EXPECT_EQ(ours.Count(), 4);
}

}  // namespace
