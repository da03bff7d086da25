#pragma once
// Shared set-up of the persistence fuzz targets: quiet log, a throwaway data folder, no files
// written by the code under test.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/core/registry/QL_Static.h"

namespace nc::fuzz {

inline void InitOnce() {
    static bool done = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Application::SetPersistentDataPath("/tmp/nightcafe-fuzz-" + std::to_string(::getpid()));
        // The folder goes when the run ends (a run that stops on a crash keeps it, beside its input).
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(engine::Application::persistentDataPath(), ec);
        });
        QL_Static::activeSaveLoadFeature = false;  // nothing the target does touches a file
        // A target that hands its reader a file writes it atomically but need not wait for the disk:
        // flushing every input would make the run a test of the disk, at a hundredth of the speed.
        engine::platform::WriteCalls().syncFile = [](int) { return 0; };
        engine::platform::WriteCalls().syncFolder = [](const char*) { return 0; };
        QL_Static::languageList = {"English", "Japanese"};
        return true;
    }();
    (void)done;
}

// A throwaway folder of this process for targets that must hand the reader a file.
inline std::string ScratchFolder() {
    InitOnce();
    return engine::Application::persistentDataPath();
}

}  // namespace nc::fuzz
