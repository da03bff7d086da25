#pragma once
// A cafe scene around the phone: the input manager, an event system, the story controller (its
// start-up skipped) with the phone as its link, a localiser over a small term table and a
// fresh profile. Time runs in fixed steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/narrative/Command.h"
#include "engine/ui/UI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/links/QL_PhoneSceneLink.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "game/story/controller/QL_GameManager.h"
#include "scenes/SmartPhone.h"
#include "scenes/links/QL_InGameSceneLinks.h"
#include "tests/support/World.h"

namespace nc::test {

// Counts how often its block ran.
class CountingCommand : public engine::narrative::Command {
public:
    int* count = nullptr;
    void OnEnter() override {
        ++*count;
        Continue();
    }
};

class PhoneFixture : public ::testing::Test {
protected:
    using S = QL_ControllerInputManager::State;

    void SetUp() override {
        QL_Static::ResetForTests();
        // The station's name maps outlive a station: start each phone without an earlier one's.
        QL_DrinkManager::ingredientsLocList.clear();
        QL_DrinkManager::predifiendDrinkLocList.clear();
        engine::Localization::Clear();
        engine::Localization::SetCurrentLanguage("English");
        engine::Localization::LoadCsvText(std::string("Key,English,German\n") + Terms(), "phone.csv");
        QL_Static::localizer = std::make_shared<QL_Localizer>();
        QL_Static::monthList = {"",     "january", "february",  "march",   "april",    "may",     "june",
                                "july", "august",  "september", "october", "november", "december"};
        QL_Static::haveBeenInitialized = true;
        QL_Static::currentScene = QL_Static::SCENE_INGAME;
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        engine::GameObject::Create("Input")->AddComponent<QL_ControllerInputManager>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        root = engine::GameObject::Create("Scene");
        canvas = engine::GameObject::Create("Canvas", root);
        canvas->AddComponent<engine::ui::Canvas>();
        game = engine::GameObject::Create("GameManager", root)->AddComponent<QL_GameManager>();
        game->startUpDone = true;  // the controller's own start-up is not under test
        game->gameObject()->AddComponent<QL_InGameSceneLinks>()->Install(game);
        engine::Engine::FlushCreation();
        phone = scenes::BuildSmartPhone(canvas);
        game->links.phone = phone;
        engine::Engine::FlushCreation();
        world.Step();
        BeforeInit();
        phone->Init();
        phone->InitUIPostion();
        SetInput(S::IN_DIALOGUE);
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Localization::Clear();
        QL_PhoneSceneLink::endless = nullptr;
        QL_Static::ResetForTests();
    }

    // Extra terms a test's table needs, as CSV rows.
    virtual std::string Terms() const {
        return "dateFormat/longDateFormat,\"[MONTH] [DAY][ORDINAL], [YEAR]\",\"[DAY]. [MONTH] [YEAR]\"\n"
               "dateFormat/september,September,September\n"
               "dateFormat/tuesday,Tuesday,Dienstag\n";
    }
    virtual void BeforeInit() {}

    static void SetInput(S s) { QL_ControllerInputManager::Instance()->ChangeStateController(s); }
    static S Input() { return QL_ControllerInputManager::Instance()->currentState; }
    void RunFor(double seconds) { world.RunFor(seconds); }
    void PressTab() { engine::Input::Headless().PressKey(engine::Key::Tab); }
    void Click(engine::ui::Button* b) { b->onClick.Invoke(); }
    float PhoneY() const { return phone->smartPhonePanel->anchoredPosition().y; }
    bool SplashShown() const { return phone->splashScreenImage->gameObject()->activeSelf(); }
    // Raises the phone and lets the slide end.
    void Raise() {
        phone->OpenSmartPhone();
        RunFor(0.7);
    }
    // Opens an app from the home screen and lets the splash and fade end.
    void OpenApp(engine::ui::Button* icon) {
        Click(icon);
        RunFor(1.1);
    }

    World world;
    engine::GameObject* root = nullptr;
    engine::GameObject* canvas = nullptr;
    QL_GameManager* game = nullptr;
    QL_SmartPhoneManager* phone = nullptr;
};

}  // namespace nc::test
