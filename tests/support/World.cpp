#include "tests/support/World.h"

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/platform/FileWriter.h"
#include "engine/store/GalaxyClient.h"
#include "engine/store/SteamClient.h"
#include "engine/ui/TextMetrics.h"

#include <atomic>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace nc::test {

World::World(float step) : step_(step) {
    ResetEngineModules();
    static std::atomic<int> counter{0};
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    auto dir = base / ("nightcafe-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    dataDir_ = dir.string();
    engine::Application::SetPersistentDataPath(dataDir_);
}

// Devices, the cursor and the term tables live beside the object world; a test starts without
// what the last one left there.
void World::ResetEngineModules() {
    engine::Engine::Reset();
    engine::Application::ResetForTests();
    engine::Input::Reset();
    engine::Cursor::Reset();
    engine::Localization::Clear();
    engine::Localization::OnLocalizeEvent().Clear();
    engine::ui::SetTextMetrics(nullptr);
}

World::~World() {
    // Files still on their way land, and tell their savers, while this test's objects exist.
    engine::platform::FileWriter::FinishShared();
    ResetEngineModules();
    // Store clients keep listeners of the test that just ended; the next test gets fresh ones.
    engine::store::GalaxyClient::ResetForTests();
    engine::store::SteamClient::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void World::StartAgain() {
    engine::platform::FileWriter::FinishShared();
    ResetEngineModules();
    engine::store::GalaxyClient::ResetForTests();
    engine::store::SteamClient::ResetForTests();
    engine::Application::SetPersistentDataPath(dataDir_);
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(step_);
}

void World::RunFor(double seconds) {
    int frames = static_cast<int>(seconds / step_ + 0.5);
    Step(frames);
}

bool World::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    return predicate();
}

}  // namespace nc::test
