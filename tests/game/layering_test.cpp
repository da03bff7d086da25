#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

// The floors of the house, read from the include lines. Dependencies point one way: app above
// scenes above game above engine. Inside the game the ground is core with persistence on it
// (persistence may include core, never the other way), then content on both; the four upper
// subsystems sit on the ground. The ground names nothing of the upper floors but the content
// records it fills and looks up; the upper subsystems reach each other only through the links
// headers each keeps in its `links/` folder.
namespace {
namespace fs = std::filesystem;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

struct Include {
    std::string file;  // relative to the root
    int line;
    std::string target;  // the quoted path
};

std::vector<Include> IncludesUnder(const std::string& folder) {
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string prefix = "#include \"";
            if (line.rfind(prefix, 0) != 0) continue;
            const auto end = line.find('"', prefix.size());
            if (end == std::string::npos) continue;
            out.push_back({fs::relative(entry.path(), kRoot).string(), n, line.substr(prefix.size(), end - prefix.size())});
        }
    }
    return out;
}

bool Under(const std::string& path, const std::string& folder) { return path.rfind(folder + "/", 0) == 0; }

// The content records the ground builds and looks up: the Overview gives them to the cafe and
// the story, and the ground includes these headers alone of the upper floors.
const std::set<std::string> kRecordHeaders = {
    "game/cafe/brewing/QL_ScriptableIngredient.h",
    "game/cafe/brewing/QL_ScriptablePredefinedDrink.h",
    "game/cafe/brewing/QL_BrewEventScriptableObject.h",
    "game/story/controller/QL_CustomBranchingEventScriptableObject.h",
    // the drink rule both record kinds hold
    "game/cafe/brewing/QL_SpecificDrinkRule.h",
};

const char* const kUpper[] = {"game/story", "game/cafe", "game/phone", "game/frontend"};

std::string UpperOf(const std::string& path) {
    for (const char* u : kUpper)
        if (Under(path, u)) return u;
    return "";
}

TEST(Layering, EngineIncludesNothingOfTheGame) {
    const auto includes = IncludesUnder("engine");
    ASSERT_FALSE(includes.empty());
    for (const auto& inc : includes)
        for (const char* higher : {"game", "scenes", "app", "tests"})
            EXPECT_FALSE(Under(inc.target, higher)) << inc.file << ":" << inc.line << " " << inc.target;
}

TEST(Layering, TheGameIncludesNoSceneOrProgram) {
    for (const auto& inc : IncludesUnder("game"))
        for (const char* higher : {"scenes", "app", "tests"})
            EXPECT_FALSE(Under(inc.target, higher)) << inc.file << ":" << inc.line << " " << inc.target;
}

TEST(Layering, TheGroundIsCoreThenPersistenceThenContent) {
    struct Floor {
        const char* folder;
        std::vector<const char*> mayInclude;  // of game/, besides itself and the record headers
    };
    const Floor floors[] = {
        {"game/core", {}},
        {"game/persistence", {"game/core"}},
        {"game/content", {"game/core", "game/persistence"}},
    };
    for (const auto& floor : floors) {
        const auto includes = IncludesUnder(floor.folder);
        ASSERT_FALSE(includes.empty()) << floor.folder;
        for (const auto& inc : includes) {
            if (!Under(inc.target, "game") || Under(inc.target, floor.folder) || kRecordHeaders.count(inc.target))
                continue;
            const bool allowed = std::any_of(floor.mayInclude.begin(), floor.mayInclude.end(),
                                             [&](const char* f) { return Under(inc.target, f); });
            EXPECT_TRUE(allowed) << inc.file << ":" << inc.line << " " << inc.target;
        }
    }
}

TEST(Layering, UpperSubsystemsReachEachOtherThroughLinks) {
    for (const char* upper : kUpper) {
        for (const auto& inc : IncludesUnder(upper)) {
            const std::string target = UpperOf(inc.target);
            if (target.empty() || target == upper || kRecordHeaders.count(inc.target)) continue;
            // A neighbour's links header is its published face: including it is the way through.
            if (inc.target.find("/links/") != std::string::npos) continue;
            ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.target
                          << ": call the neighbour through this subsystem's links header, filled in scenes/";
        }
    }
}

}  // namespace
