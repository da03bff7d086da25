/*
 * Supplies the default handler behind QL_MenuSceneChange::Ask, which passes the requested change
 * to the scene changer or logs an error when there is none.
 */
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"

#include "engine/core/Log.h"
#include "game/core/ui/QL_ChangeScreen.h"

std::function<void(const QL_MenuSceneChange&)> QL_MenuSceneChange::changeScene = [](const QL_MenuSceneChange& c) {
    auto* changer = QL_ChangeScreen::Instance();
    if (!changer) {
        engine::Log::Error("no scene changer to open \"" + c.scene + "\"");
        return;
    }
    // Of the two calls, the plain one alone takes `wait`; an async request leaves that field
    // unused.
    if (c.async)
        changer->ChangeScreenAsync(c.scene, c.usingInputToLoad, c.showProgressLoading, c.showInformationLoading,
                                   c.stopAllAudio, c.fadeIn, c.fadeOut);
    else
        changer->ChangeScreen(c.scene, c.usingInputToLoad, c.showProgressLoading, c.showInformationLoading,
                              c.stopAllAudio, c.fadeIn, c.fadeOut, c.wait);
};
