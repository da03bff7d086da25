// The content check a writer runs (--check-content) reports what the game's own readers report
// when they load the same files: each mistake on a copy of the shipped assets, with its file,
// its line and the severity the game gives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/narrative/ContentCheck.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = NIGHTCAFE_ASSETS_DIR;

class GameContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("nc_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* sub : {"data", "localization", "narrative"})
            fs::copy(kAssets / sub, dir_ / sub, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Read(const std::string& rel) {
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
        if (at == std::string::npos) return 0;
        text.replace(at, from.size(), to);
        std::ofstream(dir_ / rel, std::ios::binary) << text;
        int line = 1;
        for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
        return line;
    }
    // The line of the first `what` in the file.
    int LineOf(const std::string& rel, const std::string& what) {
        const std::string text = Read(rel);
        const size_t at = text.find(what);
        int line = 1;
        for (size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
        return line;
    }

    fs::path dir_;
};

TEST_F(GameContentCheck, TheShippedDataAndTermsCheckWithoutAnError) {
    const auto result = engine::narrative::CheckContent(dir_.string());
    for (const auto& p : result.problems) EXPECT_TRUE(p.warning) << p.ToString();
}

TEST_F(GameContentCheck, EachMistakeTheGameReportsIsReportedWithItsFileAndLine) {
    struct Case {
        const char* name;
        const char* file;
        const char* from;
        const char* to;
        const char* lineOf;  // the text whose line the report names
        const char* says;
    };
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
        SetUp();
        Replace(c.file, c.from, c.to);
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
        EXPECT_GT(result.Errors(), 0u);
    }
}

TEST_F(GameContentCheck, ATermThatIsNotValidUtf8IsAnErrorOnItsRow) {
    const int line = Replace("localization/core.csv", "generalUI/page,Page", "generalUI/page,Pa\xC3\x28ge");
    const auto result = engine::narrative::CheckContent(dir_.string());
    bool found = false;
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
