#include "game/core/ui/QL_ChangeScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {
// A keyboard key or mouse button held, or a pad button pressed in this frame.
bool ContinuePressed() { return engine::Input::anyKey() || engine::Input::AnyPadControlWasPressed(); }
}  // namespace

void QL_ChangeScreen::Awake() {
    if (!RegisterSingleton()) return;
    if (transitionController) transitionController->Init();
}

bool QL_ChangeScreen::CanStart(const std::string& sceneName) {
    if (onLoadingTransition || routine_.IsRunning()) {
        // Two overlapping changes could both load scenes.
        engine::Log::Warning("A scene change is already running; the change to \"" + sceneName + "\" is ignored");
        return false;
    }
    if (!engine::SceneManager::IsRegistered(sceneName)) {
        engine::Log::Error("No scene named \"" + sceneName + "\"; the scene change is ignored");
        return false;
    }
    if (!transitionController) {
        engine::Log::Error("QL_ChangeScreen has no transition overlay");
        return false;
    }
    // An overlay wired after creation has not taken its fade layer yet.
    if (!transitionController->canvasGroup) transitionController->Init();
    return true;
}

void QL_ChangeScreen::FreezeInput() {
    if (auto* input = QL_ControllerInputManager::Instance()) {
        input->ChangeStateController(QL_ControllerInputManager::State::TWEENING);
        input->InputChangedFunction.Clear();
    }
    QL_Static::DisableAllUpdater();
    engine::ui::ClearSelection();
    // The profile written this frame reaches its file before the scene goes.
    QL_SaveLoadManager::FlushPendingProfileWrite();
}

void QL_ChangeScreen::ChangeScreen(const std::string& sceneName, bool usingInputToLoad, bool showProgressLoading,
                                   bool showInformationLoading, bool stopAllAudio, float fadeInTime, float fadeOutTime,
                                   float customTIme) {
    if (!CanStart(sceneName)) return;
    FreezeInput();
    auto* audio = QL_AudioManager::Instance();
    if (audio) audio->StopAllAmbientSources();
    transitionController->ConfigLoadingScreen(showProgressLoading, showInformationLoading);
    if (stopAllAudio && audio) audio->StopAllSources();
    routine_ = StartCoroutine(DoChangeScreen(sceneName, usingInputToLoad, fadeInTime, fadeOutTime, customTIme));
    // A full memory collection would run here; this engine frees memory as it goes.
}

void QL_ChangeScreen::ChangeScreenAsync(const std::string& sceneName, bool usingInputToLoad, bool showProgressLoading,
                                        bool showInformationLoading, bool stopAllAudio, float fadeInTime,
                                        float fadeOutTime) {
    if (!CanStart(sceneName)) return;
    FreezeInput();
    QL_Static::lastScene = engine::SceneManager::ActiveSceneName();
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    if (op) op->allowSceneActivation = false;
    transitionController->ConfigLoadingScreen(showProgressLoading, showInformationLoading);
    if (stopAllAudio)
        if (auto* audio = QL_AudioManager::Instance()) audio->StopAllSources();
    routine_ = StartCoroutine(DoChangeScreenAsync(sceneName, op, usingInputToLoad, fadeInTime, fadeOutTime));
}

void QL_ChangeScreen::LoadScene(const std::string& sceneName) {
    QL_Static::currentScene = sceneName;
    engine::SceneManager::LoadScene(sceneName);
}

engine::Routine QL_ChangeScreen::FadeIn(float fadeInTime) {
    if (fadeInTime > 0)
        co_await transitionController->StartTransitionIn(fadeInTime, nullptr);
    else
        transitionController->gameObject()->SetActive(true);
}

engine::Routine QL_ChangeScreen::FadeOut(float fadeOutTime) {
    if (fadeOutTime > 0)
        co_await transitionController->StartTransitionOut(fadeOutTime, nullptr);
    else
        transitionController->HideLoadingWithoutAnimation();
}

engine::Routine QL_ChangeScreen::DoChangeScreen(std::string sceneName, bool usingInputToLoad, float fadeInTime,
                                                float fadeOutTime, float customTIme) {
    onLoadingTransition = true;
    co_await FadeIn(fadeInTime);

    float waited = 0;
    while (waited < customTIme) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }

    if (!usingInputToLoad) {
        LoadScene(sceneName);
    } else {
        transitionController->ShowPressToContinue();
        std::string remembered = QL_Static::currentScene;
        while (true) {
            co_await engine::NextFrame{};
            if (!ContinuePressed()) continue;
            if (QL_Static::currentScene != remembered) {
                // Another change already moved on: this one is abandoned.
                onLoadingTransition = false;
                co_return;
            }
            break;
        }
        co_await engine::NextFrame{};
        LoadScene(sceneName);
    }

    // The load completes at the start of a later frame (even a reload of the scene we are in).
    do {
        co_await engine::NextFrame{};
    } while (!engine::SceneManager::IsSceneLoaded(sceneName));
    co_await FadeOut(fadeOutTime);
    onLoadingTransition = false;
}

engine::Routine QL_ChangeScreen::DoChangeScreenAsync(std::string sceneName, std::shared_ptr<engine::AsyncOperation> op,
                                                     bool usingInputToLoad, float fadeInTime, float fadeOutTime) {
    onLoadingTransition = true;
    co_await FadeIn(fadeInTime);
    QL_Static::currentScene = sceneName;

    while (true) {
        if (!op || op->isDone()) break;
        // A held load waits at 0.9; anything from there on is ready to activate.
        if (op->progress() >= 0.9f - 1e-4f) {
            if (!usingInputToLoad) break;
            transitionController->ShowPressToContinue();
            if (ContinuePressed()) break;
        }
        co_await engine::NextFrame{};
    }
    if (op) op->allowSceneActivation = true;
    co_await engine::NextFrame{};
    co_await FadeOut(fadeOutTime);
    onLoadingTransition = false;
}
