/*
 * Decides how start-up leaves the boot scene. A first play with two or more languages opens the
 * picker, and its callback leads to FinishChoosingLanguage; a first play with fewer calls that
 * directly, and later plays go straight to Splash. DoSplash then waits until QL_Static reports
 * initialization done before it changes scene.
 */
#include "game/core/boot/QL_InitScreen.h"

#include "game/core/boot/QL_LanguagePicker.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/boot/QL_PersistenceHooks.h"

void QL_InitScreen::InitScreenStart() {
    if (QL_Static::isFirstPlay && QL_Static::languageList.size() <= 1) {
        // One language on offer (or none, which the settings repair to English): no question.
        if (!QL_Static::languageList.empty() && QL_Static::localizer)
            QL_Static::localizer->ChangeLanguage(QL_Static::languageList.front());
        FinishChoosingLanguage();
    } else if (QL_Static::isFirstPlay) {
        ToggleLanguageSetting(true);
        if (auto* menu = languageSettingGO.get()) menu->InstantiateFlags();
    } else {
        Splash();
    }
}

void QL_InitScreen::FinishChoosingLanguage() {
    // Cleared before the save hook runs, so the hook already sees a play that is no longer the
    // first.
    QL_Static::isFirstPlay = false;
    if (auto& save = QL_PersistenceHooks::Get().createAndSaveSettings) save();
    Splash();
}

void QL_InitScreen::ToggleLanguageSetting(bool isShow) {
    auto* menu = languageSettingGO.get();
    if (!menu) return;
    menu->gameObject()->SetActive(isShow);
    // The callback captures this, so the screen must live as long as the picker can call it.
    menu->finishLanguageSelect = [this] { FinishChoosingLanguage(); };
}

void QL_InitScreen::Splash() { doSplashCorutine = StartCoroutine(DoSplash()); }

engine::Routine QL_InitScreen::DoSplash() {
    while (!QL_Static::haveBeenInitialized) co_await engine::NextFrame{};
    // A non-empty lastScene wins over nextSceneName. Both mark fromSplashScreen; going to the
    // splash scene itself leaves that flag untouched.
    std::string target;
    if (!QL_Static::lastScene.empty()) {
        target = QL_Static::lastScene;
        QL_Static::fromSplashScreen = true;
    } else if (nextSceneName.empty() || nextSceneName == QL_Static::SCENE_SPLASH_SCENE) {
        target = QL_Static::SCENE_SPLASH_SCENE;
    } else {
        target = nextSceneName;
        QL_Static::fromSplashScreen = true;
    }
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreen(target, false, false, false, false, 0.6f, 0.3f, 0.5f);
    else
        engine::Log::Error("No scene changer in the boot scene; cannot leave start-up");
    StopCoroutine(doSplashCorutine);
    doSplashCorutine.Reset();
}
