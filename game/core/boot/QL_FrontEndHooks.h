#pragma once
// What start-up asks of front-end managers that sit above core. The front end fills these in
// from its own files, so core never includes a front-end header; unset, start-up goes on without.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct QL_FrontEndHooks {
    // The languages of an exhibition build that reads them from its settings file; none otherwise.
    std::function<std::optional<std::vector<std::string>>()> exhibitionLanguages;
    // The developer panel at the end of start-up: the shipped game removes it, a developer
    // build binds its controls.
    std::function<void()> debugModeAtStartUp;
    // True while an exhibition build runs (nothing is saved then); unset, none runs.
    std::function<bool()> exhibitionRunning;

    static bool ExhibitionRunning() {
        const auto& running = Get().exhibitionRunning;
        return running && running();
    }

    static QL_FrontEndHooks& Get() {
        static QL_FrontEndHooks hooks;
        return hooks;
    }
};
