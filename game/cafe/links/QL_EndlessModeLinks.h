#pragma once
// What the endless controller asks of its neighbours that live in other folders: the phone, the
// pause menu, the camera, latte art and the ambience. Each builds on the story controller's link
// with the few operations only endless mode uses; the defaults act at once.
#include <functional>

#include "game/story/links/QL_AmbienceLink.h"
#include "game/story/links/QL_CameraLink.h"
#include "game/story/links/QL_LatteArtLink.h"
#include "game/story/links/QL_PauseMenuLink.h"
#include "game/story/links/QL_PhoneLink.h"

class QL_EndlessPhoneLink : public QL_PhoneLink {
public:
    // Closes the phone; with changeState the phone reports CLOSE_SMART_PHONE itself.
    virtual void CloseSmartPhone(bool /*changeState*/) {}
    virtual void PlayFirstMusicShufflePlaylist() {}
};

class QL_EndlessPauseMenuLink : public QL_PauseMenuLink {
public:
    // The title button of the mode selection goes through the pause menu's quit.
    virtual void QuitGameButtonClick() {}
};

class QL_EndlessCameraLink : public QL_CameraLink {
public:
    // Back to the starting view over `time` seconds (0: at once).
    virtual void StaringPosView(float /*time*/, bool /*tween*/, std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
};

class QL_EndlessAmbienceLink : public QL_AmbienceLink {
public:
    virtual void ApplyRainData(int /*day*/) {}
};

struct QL_EndlessModeLinks {
    QL_EndlessPhoneLink* phone = nullptr;
    QL_EndlessPauseMenuLink* pauseMenu = nullptr;
    QL_EndlessCameraLink* camera = nullptr;
    QL_LatteArtLink* latteArt = nullptr;
    QL_EndlessAmbienceLink* ambience = nullptr;
};
