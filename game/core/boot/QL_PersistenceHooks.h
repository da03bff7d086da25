#pragma once
// What start-up and the scene change ask of the save system, which sits above core. The save
// system fills these in from its own files, so core never includes a persistence header;
// unset (a test world without it), each call does nothing.
#include <functional>
#include <memory>

class QL_AchievementLibrarySO;

struct QL_PersistenceHooks {
    // Start-up, before the languages: the achievement list from its library, then the save folders.
    std::function<void(const std::shared_ptr<QL_AchievementLibrarySO>&)> initSaveSystem;
    // Start-up, after the languages: the settings file, or its defaults on a first run.
    std::function<void()> loadSettings;
    // Start-up's last step: a profile to play with before one is chosen.
    std::function<void()> createDefaultTemporaryProfile;
    // The first-run language is chosen: the settings file is written.
    std::function<void()> createAndSaveSettings;
    // A scene change begins: the profile saved this frame goes to the file writer at once (the
    // change waits for the writer before the scene goes).
    std::function<void()> sendPendingProfileWrite;

    static QL_PersistenceHooks& Get() {
        static QL_PersistenceHooks hooks;
        return hooks;
    }
};
