#pragma once
// The in-game phone: it slides up over the cafe (or only peeks out while the story blocks it),
// shows the 2x2 home screen with its date line, opens an app after a short splash when the app
// has no history, routes game-state changes to the scene's controller, keeps the notification
// dots and hands the pad's focus between the phone and the brewing station. While it exists in
// the story scene it is the story controller's phone link.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/phone/QL_SmartPhoneApps.h"
#include "game/story/links/QL_PhoneLink.h"

class QL_SocialMediaApp;
class QL_MusicAppGeneral;
class QL_DrinkRecipesApp;
class QL_NewspaperApp;

class QL_SmartPhoneManager : public engine::Behaviour, public QL_PhoneLink {
public:
    using BackButtonFunction = std::function<void()>;
    using SmartPhoneButtonFunction = std::function<void()>;
    using State = QL_ControllerInputManager::State;

    static constexpr float OPEN_SMARTPHONE_POSITION = 10.0f;
    static constexpr float OPEN_UNACCESSABLE_SMARTPHONE_POSITION = -400.0f;
    static constexpr float SLIDE_SECONDS = 0.6f;
    static constexpr float SPLASH_SECONDS = 0.9f;
    static constexpr const char* APP_SOCMED = "socmed";
    static constexpr const char* APP_MUSIC = "music";
    static constexpr const char* APP_RECIPE = "recipe";
    static constexpr const char* APP_NEWSPAPER = "newspaper";

    BackButtonFunction BackButtonFunctionDelegate;
    SmartPhoneButtonFunction SmartPhoneButtonFunctionDelegate;
    std::function<bool(float)> updateSPFunction;
    State lastActiveStateValue = State::IN_DIALOGUE;  // `lastActiveState`
    engine::GameObject* phoneObject = nullptr;         // the phone's own scene object
    engine::GameObject* homeScreenPanel = nullptr;
    engine::GameObject* screenBlockPanel = nullptr;  // optional
    QL_SocialMediaApp* socialMediaScreenPanel = nullptr;
    QL_MusicAppGeneral* musicScreenPanel = nullptr;
    QL_DrinkRecipesApp* recipesDrinkScreenpanel = nullptr;
    QL_NewspaperApp* newsPaperScreenPanel = nullptr;
    bool canOpenSmartPhone = true;
    engine::ui::Text* smartphoneDateText = nullptr;  // optional
    engine::ui::RectTransform* smartPhonePanel = nullptr;
    engine::ui::GridLayoutGroup* homeScreenGridLayout = nullptr;
    engine::ui::Button* openSmartPhoneButton = nullptr;
    engine::ui::Image* smartPhoneNotificationImage = nullptr;
    engine::GameObject* smartPhoneBGPanel = nullptr;
    engine::ui::Image* splashScreenImage = nullptr;
    engine::ui::CanvasGroup* splashScreenGroup = nullptr;
    engine::ui::Image* splashScreenLogoImage = nullptr;
    engine::ui::Button *socialMediaAppButton = nullptr, *musicAppButton = nullptr, *recipesDrinkAppButton = nullptr,
                       *newsPaperAppButton = nullptr;
    engine::ui::Image *socialMediaNotificationImage = nullptr, *musicAppNotificationImage = nullptr,
                      *recipesDrinkAppNotificationImage = nullptr, *newsPaperNotificationImage = nullptr;
    engine::ui::Button *backSmartPhoneButton = nullptr, *homeSmartPhoneButton = nullptr,
                       *closeSmartPhoneButton = nullptr;
    bool isTweening = false;
    std::string blockToExecute;
    engine::GameObject* cursorSwitchBrew = nullptr;        // optional
    engine::GameObject* cursorSwitchSmartphone = nullptr;  // optional
    bool splashScreen = false;

    void OnDestroy() override;

    // ---- the story controller's link
    void Init() override;
    void InitUIPostion() override;
    bool UpdateFunction(float elapsedTime) override;
    State lastActiveState() const override { return lastActiveStateValue; }
    void SetLastActiveState(State s) override { lastActiveStateValue = s; }
    bool IsActive() const override { return phoneObject && phoneObject->activeSelf(); }
    bool HoldsInput() const override;
    void HandleResumeToSmartPhone() override;
    bool MusicPanelIsMusicApp() const override;
    QL_MusicApp* MusicApp() override;
    void SetMusicAppMaintenance(bool maintenance) override;
    void NextButtonClick() override;
    void BlockPhone(const std::string& block) override;
    void UnblockPhone() override;
    bool IsBlocked() const override { return !canOpenSmartPhone; }
    void RefreshSmartPhoneNotification() override;
    void CloseSmartPhoneBrewMode(bool changeState) override { CloseSmartPhone(changeState); }
    void PutAway() override;

    void OpenSmartPhone() override;
    void CloseSmartPhone(bool changeState);
    void HandleShoulderButtonToSmartphone();
    void HandleShoulderButtonToBrew();
    void SetSwitchCursorSmartphone();
    void SetSwitchCursorBrew();
    void CloseAllCursorSwitch();
    static void ChangeGameState(GameState state) { QL_SmartPhoneApps::ChangeGameState(state); }
    // The scene's phone: the endless controller's in "EndlessModeScene", else the story's.
    static QL_SmartPhoneManager* ScenePhone();

    void InitButton();
    void HomeScreenButton(bool setCursor);
    void OpenButtonSmartPhone();
    void CloseButtonSmartPhone();
    void InitSmartphoneDate();
    bool RefreshAppsNotification();
    void KillSmartphoneNotification();
    void OpenApps();
    void OpenSocialMediaScreenPanel();
    void OpenMusicScreenPanel();
    void OpenRecipesDrinkScreenpanel();
    void OpenNewsPaperScreenPanel();
    void SetActiveSwitchCursorGO(engine::GameObject* marker, bool active);

private:
    engine::Routine DoOpenScreenApp(QL_SmartPhoneApps* app, std::string key, size_t historySize);
    engine::Routine CloseUnaccesablePhone();
    void OpenAppFromIcon(QL_SmartPhoneApps* app, const char* key);
    void StopPendingRoutines();
    void SetSliding(bool on);
    float ClosedY() const;
    void SelectSocialMediaIcon();
    engine::ui::Button* IconOf(const QL_SmartPhoneApps* app) const;
    // The input is one of the phone's pages (home to a newspaper story), not a question or a
    // menu over them.
    static bool OnAPhonePage();
    void SetSwitchCursor(bool phoneSide);
    bool PhoneUp() const { return IsActive(); }
    static bool SceneLeft();
    engine::RoutineHandle openAppRoutine_;
    engine::RoutineHandle closeBlockedRoutine_;
    engine::ui::Button* homeMark_ = nullptr;  // the icon of the app last left; none: the first app
    bool lowersForCaller_ = false;  // sliding down for a caller that sets the next state itself
    std::weak_ptr<char> registeredAlive_;
};
