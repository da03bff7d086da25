#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Dependencies point one way: app above scenes above game above engine, and inside the game the
// front end above core. A lower folder naming a header of a higher one is caught here.
namespace {
namespace fs = std::filesystem;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

TEST(Layering, LowerFoldersIncludeNoHeaderOfAHigherOne) {
    struct Rule {
        const char* folder;
        std::vector<const char*> above;
    };
    const Rule rules[] = {
        {"engine", {"game/", "scenes/", "app/"}},
        {"game", {"scenes/", "app/"}},
        {"game/core", {"game/frontend/"}},
    };
    for (const auto& rule : rules) {
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / rule.folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                for (const char* higher : rule.above)
                    EXPECT_NE(line.rfind(std::string("#include \"") + higher, 0), 0u)
                        << fs::relative(entry.path(), kRoot).string() << ":" << n << " " << line;
            }
        }
        EXPECT_GT(files, 0) << rule.folder;  // the folder was found
    }
}

}  // namespace
