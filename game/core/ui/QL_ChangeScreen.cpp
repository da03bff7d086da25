#include "game/core/ui/QL_ChangeScreen.h"

#include <chrono>

#include "engine/input/Input.h"
#include "engine/platform/FileWriter.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/boot/QL_PersistenceHooks.h"

namespace {
// A keyboard key or mouse button held, or a pad button pressed in this frame.
bool ContinuePressed() { return engine::Input::anyKey() || engine::Input::AnyPadControlWasPressed(); }
}  // namespace

void QL_ChangeScreen::Awake() {
    if (!RegisterSingleton()) return;
    if (transitionController) transitionController->Init();
}

bool QL_ChangeScreen::Ask(Request request) {
    if (!engine::SceneManager::IsRegistered(request.sceneName)) {
        engine::Log::Error("No scene named \"" + request.sceneName + "\"; the scene change is ignored");
        return false;
    }
    if (!transitionController) {
        engine::Log::Error("QL_ChangeScreen has no transition overlay");
        return false;
    }
    if (routine_.IsRunning()) {
        if (waitingForKey_) {
            // The player has not confirmed the waiting change yet: the newer change wins at once.
            engine::Log::Info("The scene change waiting for a key gives way to the change to \"" +
                              request.sceneName + "\"");
            CancelKeyWait();
        } else {
            // Two changes at once would both load scenes; the latest request runs next.
            if (queued_)
                engine::Log::Info("The queued change to \"" + queued_->sceneName + "\" is replaced");
            engine::Log::Info("A scene change is running; the change to \"" + request.sceneName +
                              "\" starts when it ends");
            queued_ = std::move(request);
            return true;
        }
    }
    Start(request);
    return true;
}

void QL_ChangeScreen::CancelKeyWait() {
    routine_.Stop();
    routine_.Reset();
    engine::SceneManager::AbandonAsyncLoad(heldLoad_);
    heldLoad_.reset();
    waitingForKey_ = false;
    onLoadingTransition = false;
}

void QL_ChangeScreen::Finish() {
    waitingForKey_ = false;
    heldLoad_.reset();
    onLoadingTransition = false;
    if (!queued_) return;
    Request next = std::move(*queued_);
    queued_.reset();
    Start(next);
}

void QL_ChangeScreen::Start(const Request& r) {
    // An overlay wired after creation has not taken its fade layer yet.
    if (!transitionController->canvasGroup) transitionController->Init();
    FreezeInput();
    auto* audio = QL_AudioManager::Instance();
    if (!r.async) {
        if (audio) audio->StopAllAmbientSources();
        transitionController->ConfigLoadingScreen(r.showProgressLoading, r.showInformationLoading);
        if (r.stopAllAudio && audio) audio->StopAllSources();
        routine_ =
            StartCoroutine(DoChangeScreen(r.sceneName, r.usingInputToLoad, r.fadeInTime, r.fadeOutTime, r.customTIme));
        // A full memory collection would run here; this engine frees memory as it goes.
        return;
    }
    QL_Static::lastScene = engine::SceneManager::ActiveSceneName();
    heldLoad_ = engine::SceneManager::LoadSceneAsync(r.sceneName);
    if (heldLoad_) heldLoad_->allowSceneActivation = false;
    transitionController->ConfigLoadingScreen(r.showProgressLoading, r.showInformationLoading);
    if (r.stopAllAudio && audio) audio->StopAllSources();
    routine_ =
        StartCoroutine(DoChangeScreenAsync(r.sceneName, heldLoad_, r.usingInputToLoad, r.fadeInTime, r.fadeOutTime));
}

void QL_ChangeScreen::FreezeInput() {
    if (auto* input = QL_ControllerInputManager::Instance()) {
        input->ChangeStateController(QL_ControllerInputManager::State::TWEENING);
        input->InputChangedFunction.Clear();
    }
    QL_Static::DisableAllUpdater();
    engine::ui::ClearSelection();
    // The profile saved this frame goes to the disk now; the scene waits for it before it goes.
    if (auto& send = QL_PersistenceHooks::Get().sendPendingProfileWrite) send();
    saves_ = engine::platform::FileWriter::Shared().LastAsked();
    savesSentAt_ = engine::Time::realtimeSinceStartup();
}

bool QL_ChangeScreen::SavesLanded(const std::string& sceneName) {
    auto& writer = engine::platform::FileWriter::Shared();
    bool landed = writer.Written(saves_);
    if (!landed && !engine::Time::realtimeFollowsClock()) {
        // A headless run has no display to keep going: it waits here at once, so its frames are
        // the same on any disk.
        const auto limit = std::chrono::duration<double>(SAVE_WAIT_LIMIT_SECONDS);
        landed = writer.WaitWrittenFor(saves_, std::chrono::duration_cast<std::chrono::milliseconds>(limit));
    } else if (!landed && engine::Time::realtimeSinceStartup() - savesSentAt_ < SAVE_WAIT_LIMIT_SECONDS) {
        return false;
    }
    if (!landed) {
        engine::Log::Error("The change to \"" + sceneName + "\" waited " + std::to_string(static_cast<int>(SAVE_WAIT_LIMIT_SECONDS)) +
                           " s for " + writer.WritingPath() + " to reach the disk; the scene goes now and the file is written when the disk answers");
    }
    // Their done calls run while the scene they belong to is still here.
    writer.Deliver();
    return true;
}

bool QL_ChangeScreen::ChangeScreen(const std::string& sceneName, bool usingInputToLoad, bool showProgressLoading,
                                   bool showInformationLoading, bool stopAllAudio, float fadeInTime, float fadeOutTime,
                                   float customTIme) {
    return Ask({false, sceneName, usingInputToLoad, showProgressLoading, showInformationLoading, stopAllAudio, fadeInTime,
         fadeOutTime, customTIme});
}

bool QL_ChangeScreen::ChangeScreenAsync(const std::string& sceneName, bool usingInputToLoad, bool showProgressLoading,
                                        bool showInformationLoading, bool stopAllAudio, float fadeInTime,
                                        float fadeOutTime) {
    return Ask({true, sceneName, usingInputToLoad, showProgressLoading, showInformationLoading, stopAllAudio, fadeInTime,
         fadeOutTime, 0});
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

    while (!SavesLanded(sceneName)) co_await engine::NextFrame{};
    if (!usingInputToLoad) {
        LoadScene(sceneName);
    } else {
        transitionController->ShowPressToContinue();
        waitingForKey_ = true;
        std::string remembered = QL_Static::currentScene;
        while (true) {
            co_await engine::NextFrame{};
            if (!ContinuePressed()) continue;
            if (QL_Static::currentScene != remembered) {
                // Another change already moved on: this one is abandoned.
                Finish();
                co_return;
            }
            break;
        }
        waitingForKey_ = false;
        co_await engine::NextFrame{};
        LoadScene(sceneName);
    }

    // The load completes at the start of a later frame (even a reload of the scene we are in).
    do {
        co_await engine::NextFrame{};
    } while (!engine::SceneManager::IsSceneLoaded(sceneName));
    co_await FadeOut(fadeOutTime);
    Finish();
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
            waitingForKey_ = true;
            if (ContinuePressed()) break;
        }
        co_await engine::NextFrame{};
    }
    waitingForKey_ = false;
    while (!SavesLanded(sceneName)) co_await engine::NextFrame{};
    if (op) op->allowSceneActivation = true;
    co_await engine::NextFrame{};
    co_await FadeOut(fadeOutTime);
    Finish();
}
