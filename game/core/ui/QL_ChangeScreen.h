#pragma once
// Every scene change of the game: input and per-frame controllers frozen, the overlay faded in
// (with the loading panel when asked), the scene loaded, the overlay faded out in the new scene.
// The saves sent when a change begins reach the disk before its scene goes; the frames go on
// while they are on their way.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/core/ui/QL_TransitionController.h"

class QL_ChangeScreen : public QL_GenericSingelton<QL_ChangeScreen> {
public:
    static constexpr float DEFULT_FAKE_WAITING_TIME = 0.5f;
    // How long a change holds its scene for saves that have not reached the disk; past it, an
    // error is logged and the scene goes (the writes still land, on the writer's thread).
    static constexpr double SAVE_WAIT_LIMIT_SECONDS = 10.0;

    bool onLoadingTransition = false;
    QL_TransitionController* transitionController = nullptr;

    void Awake() override;

    // Each reports whether the change started (or waits behind the running one); a scene that
    // is not registered, or a changer without its overlay, refuses the change.
    bool ChangeScreen(const std::string& sceneName, bool usingInputToLoad, bool showProgressLoading,
                      bool showInformationLoading, bool stopAllAudio, float fadeInTime, float fadeOutTime,
                      float customTIme = DEFULT_FAKE_WAITING_TIME);
    bool ChangeScreenAsync(const std::string& sceneName, bool usingInputToLoad, bool showProgressLoading,
                           bool showInformationLoading, bool stopAllAudio, float fadeInTime, float fadeOutTime);
    void LoadScene(const std::string& sceneName);

private:
    // One asked-for change, kept whole so it can wait for the running one.
    struct Request {
        bool async = false;
        std::string sceneName;
        bool usingInputToLoad = false, showProgressLoading = false, showInformationLoading = false,
             stopAllAudio = false;
        float fadeInTime = 0, fadeOutTime = 0, customTIme = 0;
    };
    bool Ask(Request request);
    void Start(const Request& request);
    void Finish();
    void CancelKeyWait();
    void FreezeInput();
    // Whether the saves sent when the change began are on the disk (their done calls told), or
    // the wait for them has given up; asked each frame before the scene goes.
    bool SavesLanded(const std::string& sceneName);
    engine::Routine DoChangeScreen(std::string sceneName, bool usingInputToLoad, float fadeInTime, float fadeOutTime,
                                   float customTIme);
    engine::Routine DoChangeScreenAsync(std::string sceneName, std::shared_ptr<engine::AsyncOperation> op,
                                        bool usingInputToLoad, float fadeInTime, float fadeOutTime);
    engine::Routine FadeIn(float fadeInTime);
    engine::Routine FadeOut(float fadeOutTime);
    engine::RoutineHandle routine_;
    std::optional<Request> queued_;
    bool waitingForKey_ = false;
    std::shared_ptr<engine::AsyncOperation> heldLoad_;
    std::uint64_t saves_ = 0;   // the file writer's last ticket when the change began
    double savesSentAt_ = 0;  // real time then
};
