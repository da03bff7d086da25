#pragma once
// The start-up screen: asks for a language on the very first run, writes the first settings file
// and hands over to the intro (or to the scene that bounced through start-up).
#include <string>

#include "game/core/registry/QL_GenericSingelton.h"

class QL_LanguagePicker;

class QL_InitScreen : public QL_GenericSingelton<QL_InitScreen> {
public:
    engine::Ref<QL_LanguagePicker> languageSettingGO;
    std::string nextSceneName;
    engine::RoutineHandle doSplashCorutine;

    void InitScreenStart();
    void FinishChoosingLanguage();
    void ToggleLanguageSetting(bool isShow);
    void Splash();

private:
    engine::Routine DoSplash();
};
