// The content check a writer runs (--check-content) reports what the game's own readers report
// when they load the same files: each mistake on a copy of the shipped assets, with its file,
// its line and the severity the game gives it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/narrative/ContentCheck.h"
#include "engine/narrative/StoryScript.h"

namespace {

namespace fs = std::filesystem;
// Only copied from: the edits of these tests go to the copy under dir_.
const fs::path kAssets = NIGHTCAFE_ASSETS_DIR;
// A line of 487 characters: no box holds it.
const char* const kLongLine =
    "\"It was late, and the rain kept on against the window while the kettle sang, and the rain kept on against the "
    "window while the kettle sang, and the rain kept on against the window while the kettle sang, and the rain kept on "
    "against the window while the kettle sang, and the rain kept on against the window while the kettle sang, and the "
    "rain kept on against the window while the kettle sang, and the rain kept on against the window while the kettle "
    "sang, and then at last the door opened.\"";

// Gives each test its own copy of the assets to spoil, with helpers that change a file and tell
// the line a report should name. Lines are counted from 1, as in the reports.
class GameContentCheck : public ::testing::Test {
protected:
    // Also called by the tests' own loops to start each case from unspoiled files, so it must work
    // when the folder is already there and full.
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("nc_check_" + std::to_string(::getpid()) + "_" +
                                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The old copy has to go first: fs::copy without an overwrite option fails on a file that
        // already exists, and an earlier case's mistake would otherwise remain.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The check sees only what is copied here, so a new asset folder it reads must be added to
        // this list.
        for (const char* sub : {"data", "localization", "narrative", "flowcharts", "skeletons", "story"})
            fs::copy(kAssets / sub, dir_ / sub, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Read(const std::string& rel) {
        // Binary mode keeps the bytes as they are on disk, so offsets and line ends match what is
        // written back. A file that cannot be opened reads as empty text.
        std::ifstream in(dir_ / rel, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Replaces the first `from` of the file with `to`; the line it is on.
    int Replace(const std::string& rel, const std::string& from, const std::string& to) {
        std::string text = Read(rel);
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << rel << " holds no " << from;
        // A missing text fails the test but does not end it; 0 is no real line, so it matches no
        // report's place.
        if (at == std::string::npos) return 0;
        text.replace(at, from.size(), to);
        // The temporary stream is flushed and closed at the end of this statement, so a check that
        // follows reads the whole file.
        std::ofstream(dir_ / rel, std::ios::binary) << text;
        int line = 1;
        // Only the text before the match is counted, which the replacement left alone. For a
        // `from` that spans lines, the result is the line where it begins.
        for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
        return line;
    }
    // The line of the first `what` in the file.
    int LineOf(const std::string& rel, const std::string& what) {
        const std::string text = Read(rel);
        const size_t at = text.find(what);
        int line = 1;
        // When the text is absent the scan runs to the end and gives the last line; unlike
        // Replace, nothing fails here.
        for (size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
        return line;
    }

    fs::path dir_;
};

TEST_F(GameContentCheck, TheShippedContentChecksWithoutAnError) {
    const auto result = engine::narrative::CheckContent(dir_.string());
    EXPECT_EQ(result.flowcharts, 15);
    // Warnings are allowed in the shipped files, errors are not.
    for (const auto& p : result.problems) EXPECT_TRUE(p.warning) << p.ToString();
    // The shipped lines that overflow a stage point's balloon (two lines of text), each on its
    // script's line: a new one fails here until it is mended or listed.
    const std::vector<std::string> overflowing = {
        "Day1.story:108 SAY.Day1.48.corrin", "Day1.story:134 SAY.Day1.64.corrin", "Day3.story:40 SAY.Day3.111.lisette",
        "Day4.story:46 SAY.Day4.14.osric", "Day4.story:67 SAY.Day4.27.osric"};
    // Collected from all "does not fit" reports, so an overflowing headline or caption would show
    // up here as well as a balloon. The comparison below is by order too: the list must stand in
    // the order of the reports.
    std::vector<std::string> found;
    for (const auto& p : result.problems)
        if (p.message.find("does not fit") != std::string::npos) {
            const size_t open = p.message.find('\''), close = p.message.find('\'', open + 1);
            found.push_back(p.file + ":" + std::to_string(p.line) + " " + p.message.substr(open + 1, close - open - 1));
        }
    EXPECT_EQ(found, overflowing);
}

// A flowchart made from a story script is reported on the script's lines; one edited by hand
// beside its script is told to be compiled again.
TEST_F(GameContentCheck, AStoryScriptsMistakeIsReportedOnTheScriptsLine) {
    const int line = Replace("story/Day1.story", "Odalys: Evening, {$barista_name}. #5", "Odalis: Evening, {$barista_name}. #5");
    // The check reads the compiled flowchart, so the changed script is compiled first; otherwise
    // the flowchart would still say Odalys and no longer match its script.
    ASSERT_EQ(engine::narrative::BuildStory(dir_.string(), true).Errors(), 0u);
    auto result = engine::narrative::CheckContent(dir_.string());
    bool found = false;
    for (const auto& p : result.problems)
        if (p.message.find("speaker 'Odalis' is no known character; the line plays as narration; did you mean \"Odalys\"?") !=
            std::string::npos) {
            found = true;
            EXPECT_EQ(p.file, "Day1.story");
            EXPECT_EQ(p.line, line);
            EXPECT_TRUE(p.warning);
        }
    EXPECT_TRUE(found);

    // Here only the flowchart is changed and nothing is compiled, which leaves Day2.json out of
    // step with Day2.story.
    Replace("flowcharts/Day2.json", "\"raiseBy\": -3", "\"raiseBy\": -2");
    result = engine::narrative::CheckContent(dir_.string());
    found = false;
    // Takes the severity as well as the presence: a matching report that is an error leaves
    // `found` false.
    for (const auto& p : result.problems)
        if (p.file == "Day2.json" && p.message.find("is not what Day2.story compiles to") != std::string::npos) found = p.warning;
    EXPECT_TRUE(found);
}

// Each mistake a writer may type, on a copy of the shipped assets: reported on the file and
// line of the mistake, at the severity the game's behaviour gives it (an error: the game refuses
// it or cannot play it; a warning: it plays with a fallback), with the near name meant.
TEST_F(GameContentCheck, EachMistakeAWriterTypesIsReportedWhereItIsAtTheGamesSeverity) {
    struct Case {
        const char* name;
        const char* file;  // the file changed, and the one reported unless `reported` names another
        const char* from;
        const char* to;
        // Where the report points: "" the changed line; "{" the command entry holding the change;
        // else the line of this text in the reported file.
        const char* lineOf;
        // A part of the message is enough, so a row can leave out what it does not test, such as a
        // path or a line number.
        const char* says;
        bool warning;
        const char* reported = "";
    };
    // Replace changes the first match in the file, so each `from` must first occur in the entry
    // meant. Some rows take in the next line for that: "character": "Odalys" alone is too common,
    // but followed by "text": "Evening it picks out one line of dialogue. The line breaks and
    // indents must match the asset files exactly. The two animation rows make the same edit and
    // look for two parts of the report, the unknown name and the near name.
    const Case cases[] = {
        {"a weather typo", "data/days.json", "\"weatherData\": \"ClearNight\"", "\"weatherData\": \"ClearNigth\"", "\"Day1\"",
         "weather \"ClearNigth\" resolves to nothing; did you mean \"ClearNight\"?", false},
        {"a text where a number belongs in a data file", "data/days.json", "\"daysPassed\": 0", "\"daysPassed\": \"none\"",
         "\"Day1\"", "field \"daysPassed\" has a value of the wrong kind", false},
        {"a text where a number belongs in a flowchart", "flowcharts/Day1.json", "\"raiseBy\": -3", "\"raiseBy\": \"-3\"", "{",
         "raiseBy", false},
        {"a description index past the list", "flowcharts/Day1.json", "\"descriptionKeys\": [\n            0\n",
         "\"descriptionKeys\": [\n            7\n", "{", "description line 7 is past the", false},
        {"an unknown portrait", "flowcharts/Day1.json", "\"text\": \"Evening, {$barista_name}.\"",
         "\"portrait\": \"smile\", \"text\": \"Evening, {$barista_name}.\"", "{",
         "portrait 'smile' is not one of the portraits of 'Odalys'; the line shows no picture", true},
        {"a speaker typo", "flowcharts/Day1.json", "\"character\": \"Odalys\",\n          \"text\": \"Evening",
         "\"character\": \"Odalis\",\n          \"text\": \"Evening", "{",
         "speaker 'Odalis' is no known character; the line plays as narration; did you mean \"Odalys\"?", true},
        {"a character typo in a command", "flowcharts/Day1.json", "\"character\": \"Odalys\",\n          \"descriptionKeys\"",
         "\"character\": \"Odaly\",\n          \"descriptionKeys\"", "{", "unknown character 'Odaly'; did you mean \"Odalys\"?",
         false},
        {"a newspaper key typo", "localization/core.csv", "newspaper/headlineDay3,", "newspaper/headlinDay3,", "",
         "term 'newspaper/headlinDay3' is read by no day's paper (the story has days 1 to 13); did you mean "
         "\"newspaper/headlineDay3\"?",
         true},
        {"a missing term", "localization/narrative.csv", "SAY.Day1.3.,", "SAY.Day1.3x.,",
         "\"Night 1. The cafe opens at midnight.\" #3",
         "the line has no term 'SAY.Day1.3.' in the term tables; its own text is shown", true, "story/Day1.story"},
        {"a block typo", "flowcharts/Day1.json", "\"block\": \"Chapter1-2\"", "\"block\": \"Chapter1-22\"", "{",
         "refers to missing block 'Chapter1-22'; did you mean \"Chapter1-2\"?", false},
        {"a drink typo", "flowcharts/Day3.json", "\"Bedchamber\"\n", "\"Bedchambr\"\n", "{",
         "unknown recipe 'Bedchambr'; did you mean \"Bedchamber\"?", false},
        {"a gallery typo", "flowcharts/Day1.json", "\"GalleryProfileOdalys\"", "\"GalleryProfileOdalis\"", "{",
         "gallery item 'GalleryProfileOdalis' is no gallery picture; nothing unlocks; did you mean \"GalleryProfileOdalys\"?",
         false},
        {"an order typo", "flowcharts/Day1.json", "\"brewEventSO\": \"Brew1-1\"", "\"brewEventSO\": \"Brew1-l\"", "{",
         "unknown brew event 'Brew1-l'; did you mean \"Brew1-1\"?", false},
        // Text that does not fit the box it is shown in, measured in the boxes the scenes build.
        {"a line too long for the story's box", "localization/narrative.csv", "\"Night 1. The cafe opens at midnight.\"",
         kLongLine, "", "the English text of 'SAY.Day1.3.' in the story's dialogue box does not fit: it takes 6 lines, its box holds 3",
         true},
        {"a headline over the paper's date", "localization/core.csv", "Mist rolls in from the river",
         "Mist rolls in from the river as the whole town sleeps through the longest night of the year", "",
         "the English text of 'newspaper/headlineDay3' in the newspaper does not fit: it takes 3 lines, its box holds 2", true},
        {"a button's caption", "localization/core.csv", "phoneUI/startDay,Start the day",
         "phoneUI/startDay,Start the day and open the cafe doors", "", "the English text of 'phoneUI/startDay' in", true},
        {"an animation typo", "flowcharts/Day1.json", "\"odalys-look_front_idle\"", "\"odalys-look_frnt_idle\"",
         "\"id\": 92,", "animation 'odalys-look_frnt_idle' is not in skeleton", false},
        {"an animation typo's near name", "flowcharts/Day1.json", "\"odalys-look_front_idle\"", "\"odalys-look_frnt_idle\"",
         "\"id\": 92,", "; did you mean \"odalys-look_front_idle\"?", false},
        {"a duplicate term key", "localization/core.csv", "newspaper/headlineDay4,", "newspaper/headlineDay3,", "",
         "duplicate key 'newspaper/headlineDay3', first on line", false},
        {"a duplicate record", "data/days.json", "\"Day2\": {", "\"Day1\": {", "", "days \"Day1\" is given twice, first on line",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case; without it the mistakes would pile up and a report could
        // come from an earlier row.
        SetUp();
        const int changed = Replace(c.file, c.from, c.to);
        // Most mistakes are reported in the file that holds them. The missing term is not: it is
        // removed from narrative.csv, but the report points at the line of Day1.story that needs
        // it.
        const std::string reported = *c.reported ? c.reported : c.file;
        int line = changed;
        // The file is read again after the change, so the lines searched are the ones the check
        // will see.
        if (std::string(c.lineOf) == "{") {
            // The loader names a command by the line its entry opens on: a line of its own "{".
            std::istringstream in(Read(c.file));
            std::vector<std::string> lines;
            for (std::string l; std::getline(in, l);) lines.push_back(l);
            // Walks up from the changed line to the nearest one whose first character after the
            // spaces is a brace. A line such as "text": "Evening, {$barista_name}." holds a brace
            // too, but its first character is a quote, so the walk goes on. Lines count from 1 and
            // the vector from 0, hence the minus one.
            for (line = changed; line > 1 && lines[static_cast<size_t>(line - 1)].find_first_not_of(' ') !=
                                                 lines[static_cast<size_t>(line - 1)].find('{');
                 --line) {
            }
        } else if (*c.lineOf) {
            line = LineOf(reported, c.lineOf) - (std::string(c.lineOf).rfind("\"id\"", 0) == 0 ? 1 : 0);
        }
        const auto result = engine::narrative::CheckContent(dir_.string());
        bool found = false;
        for (const auto& p : result.problems)
            if (p.message.find(c.says) != std::string::npos) {
                found = true;
                // Reports carry the bare file name, so "story/Day1.story" is compared as
                // "Day1.story".
                EXPECT_EQ(p.file, fs::path(reported).filename().string()) << p.ToString();
                EXPECT_EQ(p.line, line) << p.ToString();
                EXPECT_EQ(p.warning, c.warning) << p.ToString();
            }
        EXPECT_TRUE(found) << "no report saying: " << c.says;
        // When nothing matched, the reports that did come are added to the output, to show how the
        // wording or the place differs.
        if (!found)
            for (const auto& p : result.problems) ADD_FAILURE() << p.ToString();
    }
}

// The rows here are all mistakes in data files, and all must be errors. A report names the line of
// the record, not of the field: a wrong "isDecoration" is expected on the line that holds
// "coffee".
TEST_F(GameContentCheck, EachMistakeTheGameReportsIsReportedWithItsFileAndLine) {
    struct Case {
        const char* name;
        const char* file;
        const char* from;
        const char* to;
        const char* lineOf;  // the text whose line the report names
        const char* says;
    };
    // The colour row replaces the first "92," of ingredients.json, which has to lie in the
    // coffee's own record for the expected line to hold. The weather and unknown-field rows
    // likewise count on Day1 being the first day with those fields.
    const Case cases[] = {
        {"a field of the wrong kind", "data/ingredients.json", "\"isDecoration\": false", "\"isDecoration\": \"no\"",
         "\"coffee\"", "ingredients \"coffee\" field \"isDecoration\" has a value of the wrong kind"},
        {"a list of huge numbers for a colour", "data/ingredients.json", "92,", "1e300,", "\"coffee\"",
         "ingredients \"coffee\" field \"drinkColor\""},
        {"a weather no file defines", "data/days.json", "\"weatherData\": \"ClearNight\"", "\"weatherData\": \"ClearNite\"",
         "\"Day1\"", "weather \"ClearNite\" resolves to nothing"},
        {"an unknown field", "data/days.json", "\"newspaperImage\"", "\"newsPaperImage\"", "\"Day1\"",
         "has unknown field \"newsPaperImage\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from the shipped files, as the cases share one test and one folder.
        SetUp();
        Replace(c.file, c.from, c.to);
        // Looked up after the change; the replacements add no line breaks, so the record's line is
        // the same as before.
        const int line = LineOf(c.file, c.lineOf);
        const auto result = engine::narrative::CheckContent(dir_.string());
        bool found = false;
        for (const auto& p : result.problems)
            if (p.message.find(c.says) != std::string::npos) {
                found = true;
                EXPECT_EQ(p.file, fs::path(c.file).filename().string());
                EXPECT_EQ(p.line, line) << p.ToString();
                EXPECT_FALSE(p.warning) << p.ToString();
            }
        EXPECT_TRUE(found) << "no report saying: " << c.says;
        // The total is checked too, since it is counted apart from the loop over the messages.
        EXPECT_GT(result.Errors(), 0u);
    }
}

TEST_F(GameContentCheck, ATermThatIsNotValidUtf8IsAnErrorOnItsRow) {
    // 0xC3 opens a two-byte character and needs a byte from 0x80 to 0xBF after it; 0x28 is a plain
    // bracket, so the pair is invalid. The escape ends at the g, which is no hex digit.
    const int line = Replace("localization/core.csv", "generalUI/page,Page", "generalUI/page,Pa\xC3\x28ge");
    const auto result = engine::narrative::CheckContent(dir_.string());
    bool found = false;
    // The message counts bytes from 1: P is 1, a is 2, and the bad byte is 3.
    for (const auto& p : result.problems)
        if (p.message.find("term \"generalUI/page\" (English) is not valid UTF-8 at byte 3") != std::string::npos) {
            found = true;
            EXPECT_EQ(p.file, "core.csv");
            EXPECT_EQ(p.line, line);
            EXPECT_FALSE(p.warning);
        }
    EXPECT_TRUE(found);
}

}  // namespace
