#pragma once
// A scene change asked for by a menu (the pause menu, the calendar), handed to the scene
// changer; tests replace `changeScene` to record it.
#include <functional>
#include <string>

struct QL_MenuSceneChange {
    std::string scene;
    bool async = false;
    bool usingInputToLoad = false, showProgressLoading = false, showInformationLoading = false, stopAllAudio = false;
    float fadeIn = 0.6f, fadeOut = 0.3f, wait = 0.5f;

    static std::function<void(const QL_MenuSceneChange&)> changeScene;
    static void Ask(const QL_MenuSceneChange& change) {
        if (changeScene) changeScene(change);
    }
};
