#pragma once
// Every scene change of the game: input and per-frame controllers frozen, the overlay faded in
// (with the loading panel when asked), the scene loaded, the overlay faded out in the new scene.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/core/ui/QL_TransitionController.h"

class QL_ChangeScreen : public QL_GenericSingelton<QL_ChangeScreen> {
public:
    static constexpr float DEFULT_FAKE_WAITING_TIME = 0.5f;

    bool onLoadingTransition = false;
    QL_TransitionController* transitionController = nullptr;

    void Awake() override;

    void ChangeScreen(const std::string& sceneName, bool usingInputToLoad, bool showProgressLoading,
                      bool showInformationLoading, bool stopAllAudio, float fadeInTime, float fadeOutTime,
                      float customTIme = DEFULT_FAKE_WAITING_TIME);
    void ChangeScreenAsync(const std::string& sceneName, bool usingInputToLoad, bool showProgressLoading,
                           bool showInformationLoading, bool stopAllAudio, float fadeInTime, float fadeOutTime);
    void LoadScene(const std::string& sceneName);

private:
    bool CanStart(const std::string& sceneName);
    void FreezeInput();
    engine::Routine DoChangeScreen(std::string sceneName, bool usingInputToLoad, float fadeInTime, float fadeOutTime,
                                   float customTIme);
    engine::Routine DoChangeScreenAsync(std::string sceneName, std::shared_ptr<engine::AsyncOperation> op,
                                        bool usingInputToLoad, float fadeInTime, float fadeOutTime);
    engine::Routine FadeIn(float fadeInTime);
    engine::Routine FadeOut(float fadeOutTime);
    engine::RoutineHandle routine_;
};
