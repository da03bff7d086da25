#pragma once
// How the extras viewers hand back to the title: the title screen installs its
// BackToMainMenuToExtrasMenu here; without a title (tests, a scene opened alone) nothing runs.
#include <functional>

struct QL_ExtrasBackSeam {
    static std::function<void()>& BackToMainMenuToExtrasMenu() {
        static std::function<void()> back;
        return back;
    }
    static void Run() {
        if (auto& back = BackToMainMenuToExtrasMenu()) back();
    }
};
