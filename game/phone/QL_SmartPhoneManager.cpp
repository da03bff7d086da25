#include "game/phone/QL_SmartPhoneManager.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweening.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/links/QL_PhoneSceneLink.h"
#include "game/phone/QL_SocialMediaApp.h"

using State = QL_SmartPhoneManager::State;
using Apps = QL_SmartPhoneApps;

namespace {
void ShowPhonePart(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void ShowImage(engine::ui::Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}
}  // namespace

void QL_SmartPhoneManager::OnDestroy() {
    if (auto* story = QL_PhoneSceneLink::story) story->ForgetPhone(this);
}

QL_SmartPhoneManager* QL_SmartPhoneManager::ScenePhone() {
    QL_PhoneSceneLink* scene = QL_PhoneSceneLink::ForScene();
    return scene ? scene->SmartPhone() : nullptr;
}

// ---------------------------------------------------------------- start-up

void QL_SmartPhoneManager::Init() {
    InitButton();
    HomeScreenButton(false);
    if (socialMediaScreenPanel) socialMediaScreenPanel->Init();
    if (musicScreenPanel) musicScreenPanel->Init();
    if (recipesDrinkScreenpanel) recipesDrinkScreenpanel->Init();
    if (newsPaperScreenPanel) newsPaperScreenPanel->Init();
    OpenButtonSmartPhone();
    if (openSmartPhoneButton) openSmartPhoneButton->gameObject()->SetActive(true);
    ShowPhonePart(phoneObject, false);
    canOpenSmartPhone = true;
    ShowPhonePart(screenBlockPanel, false);
    InitSmartphoneDate();
    CloseAllCursorSwitch();
}

void QL_SmartPhoneManager::InitButton() {
    auto bind = [](engine::ui::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    bind(socialMediaAppButton, [this] { OpenSocialMediaScreenPanel(); });
    bind(musicAppButton, [this] { OpenMusicScreenPanel(); });
    bind(recipesDrinkAppButton, [this] { OpenRecipesDrinkScreenpanel(); });
    bind(newsPaperAppButton, [this] { OpenNewsPaperScreenPanel(); });
    // The on-screen home button also puts the phone's own state back: otherwise the open app's
    // input state stays and the pad's left and right keep changing songs out of sight.
    bind(homeSmartPhoneButton, [this] {
        if (!PhoneUp() || isTweening) return;
        HomeScreenButton(true);
        ChangeGameState(GameState::SMART_PHONE_HOME);
    });
    bind(backSmartPhoneButton, [this] {
        if (BackButtonFunctionDelegate) BackButtonFunctionDelegate();
    });
    bind(closeSmartPhoneButton, [this] { CloseSmartPhone(true); });
    bind(openSmartPhoneButton, [this] {
        if (SmartPhoneButtonFunctionDelegate) SmartPhoneButtonFunctionDelegate();
    });
    if (smartPhoneBGPanel)
        if (auto* b = smartPhoneBGPanel->GetComponent<engine::ui::Button>()) bind(b, [this] { CloseSmartPhone(true); });
    ShowPhonePart(smartPhoneBGPanel, false);
    updateSPFunction = nullptr;
    SetSliding(false);
}

// The phone takes no tap while it slides, as it takes no open or close then: a row tapped on a
// phone going down would open its page after the phone has gone, under whatever the cafe handed
// the input to (the glass view, the station).
void QL_SmartPhoneManager::SetSliding(bool on) {
    isTweening = on;
    if (!smartPhonePanel) return;
    engine::GameObject* panel = smartPhonePanel->gameObject();
    auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = panel->AddComponent<engine::ui::CanvasGroup>();
    group->interactable = !on;
}

float QL_SmartPhoneManager::ClosedY() const { return smartPhonePanel ? -smartPhonePanel->rect().height : 0; }

void QL_SmartPhoneManager::InitUIPostion() {
    if (smartPhonePanel) smartPhonePanel->SetAnchoredPositionY(ClosedY());
    if (homeScreenGridLayout) {
        auto* grid = engine::ui::RectOf(homeScreenGridLayout->gameObject());
        const auto& pad = homeScreenGridLayout->padding;
        homeScreenGridLayout->cellSize = {grid->rect().width * 0.5f - float(pad.left + pad.right),
                                          grid->rect().height * 0.5f - float(pad.top + pad.bottom)};
    }
    RefreshSmartPhoneNotification();
}

void QL_SmartPhoneManager::InitSmartphoneDate() {
    if (!smartphoneDateText) return;
    // The endless mode plays no story day: a phone raised before any day has set the date shows
    // the story's first one, not the clock's zero of 1970.
    const QL_Static::DateTime date =
        QL_Static::inGameDate == QL_Static::DateTime{} ? QL_Static::firstInGameDate : QL_Static::inGameDate;
    smartphoneDateText->text = QL_Static::GetWeekdayLocalization(date) + ", " + QL_NewspaperManager::FormatLongDate(date);
}

// ---------------------------------------------------------------- dots

bool QL_SmartPhoneManager::RefreshAppsNotification() {
    struct Pair {
        QL_SmartPhoneApps* app;
        engine::ui::Image* dot;
    };
    const Pair pairs[] = {{socialMediaScreenPanel, socialMediaNotificationImage},
                          {recipesDrinkScreenpanel, recipesDrinkAppNotificationImage},
                          {musicScreenPanel, musicAppNotificationImage},
                          {newsPaperScreenPanel, newsPaperNotificationImage}};
    bool any = false;
    for (const Pair& p : pairs) {
        const bool news = p.app && p.app->CheckNotification();
        ShowImage(p.dot, news);
        any = any || news;
    }
    return any;
}

void QL_SmartPhoneManager::RefreshSmartPhoneNotification() {
    ShowImage(smartPhoneNotificationImage, RefreshAppsNotification());
}

void QL_SmartPhoneManager::KillSmartphoneNotification() { ShowImage(smartPhoneNotificationImage, false); }

// ---------------------------------------------------------------- raising and lowering

void QL_SmartPhoneManager::OpenButtonSmartPhone() {
    SmartPhoneButtonFunctionDelegate = [this] { OpenSmartPhone(); };
}

void QL_SmartPhoneManager::CloseButtonSmartPhone() {
    SmartPhoneButtonFunctionDelegate = [this] { CloseSmartPhone(true); };
}

void QL_SmartPhoneManager::OpenSmartPhone() {
    const State now = Apps::InputState();
    // The endless result screen and its monologue own the screen as the glass view does; so do
    // the end-run question and any other confirmation (the phone would take the input their
    // answer needs) and latte art (whose update the phone would replace). The story's chat log
    // and pause menu are over the cafe and keep the input until they close.
    if (now == State::TWEENING || now == State::VIEWING_GLASS || now == State::ENDLESS_RESULT ||
        now == State::ENDLESS_DIALOGUE || now == State::ENDLESS_PAUSE_MENU || now == State::POP_UP_CONFIRMATION ||
        now == State::LATTE_ART || now == State::CHAT_LOG || now == State::MENU_IN_GAME ||
        now == State::OPTION_IN_GAME || isTweening || SceneLeft())
        return;
    if (auto* canvas = QL_CanvasUIManager::Instance(); canvas && !canvas->ingameButtonInteractable) return;
    const bool blocked = !canOpenSmartPhone;
    lastActiveStateValue = now;
    Apps::SetInputState(State::TWEENING);
    float target = OPEN_SMARTPHONE_POSITION;
    if (!blocked) {
        RefreshAppsNotification();
        KillSmartphoneNotification();
        InitSmartphoneDate();  // the in-game date moves with the days; a raise shows today's
    } else {
        ShowPhonePart(screenBlockPanel, true);
        target = OPEN_UNACCESSABLE_SMARTPHONE_POSITION;
    }
    ShowPhonePart(phoneObject, true);
    if (openSmartPhoneButton) openSmartPhoneButton->gameObject()->SetActive(false);
    CloseButtonSmartPhone();
    ShowPhonePart(smartPhoneBGPanel, true);
    SetSliding(true);
    lowersForCaller_ = false;
    HomeScreenButton(false);
    if (!smartPhonePanel) return;
    engine::tween::DOAnchorPosY(smartPhonePanel, target, SLIDE_SECONDS).OnComplete([this, blocked] {
        SetSliding(false);
        ChangeGameState(GameState::SMART_PHONE);
        if (blocked) {
            QL_Static::saveLastAnimation = false;
            closeBlockedRoutine_.Stop();
            closeBlockedRoutine_ = StartCoroutine(CloseUnaccesablePhone());
            auto* story = QL_PhoneSceneLink::story;
            const bool started = story && !blockToExecute.empty() && story->ExecuteBlock(blockToExecute);
            // Without a reaction nothing would turn the pose memory back on.
            if (!started) {
                engine::Log::Warning("blocked phone: the reaction block '" + blockToExecute + "' did not start");
                QL_Static::saveLastAnimation = true;
            }
            return;
        }
        if (Apps::IsPad()) SelectSocialMediaIcon();
        SetSwitchCursorSmartphone();
    });
}

engine::Routine QL_SmartPhoneManager::CloseUnaccesablePhone() {
    co_await engine::WaitForSeconds{0.3f};
    // A screen opened over the peek (the chat log by its button or Y, the pause menu) holds the
    // input while it is up: the phone goes down once that screen has given the input back to it,
    // so its going hands the input to the cafe and never from under the screen.
    auto screenOver = [this] {
        const QL_PhoneSceneLink* scene = QL_PhoneSceneLink::ForScene();
        return PhoneUp() && scene && (scene->PauseMenuHoldsInput() || scene->ChatLogHoldsInput());
    };
    if (screenOver()) {
        co_await engine::WaitUntil{[screenOver] { return !screenOver(); }};
        co_await engine::NextFrame{};  // the screen's return to the phone lands at its frame's end
    }
    if (isTweening || !PhoneUp()) co_return;
    Apps::SetInputState(State::TWEENING);
    OpenButtonSmartPhone();
    SetSliding(true);
    lowersForCaller_ = false;
    CloseAllCursorSwitch();
    if (!smartPhonePanel) co_return;
    engine::tween::DOAnchorPosY(smartPhonePanel, ClosedY(), SLIDE_SECONDS).OnComplete([this] {
        ShowPhonePart(smartPhoneBGPanel, false);
        SetSliding(false);
        ChangeGameState(GameState::CLOSE_SMART_PHONE);
        ShowPhonePart(phoneObject, false);
        if (openSmartPhoneButton) openSmartPhoneButton->gameObject()->SetActive(true);
    });
}

void QL_SmartPhoneManager::StopPendingRoutines() {
    openAppRoutine_.Stop();
    splashScreen = false;
    for (QL_SmartPhoneApps* app : {static_cast<QL_SmartPhoneApps*>(socialMediaScreenPanel),
                                   static_cast<QL_SmartPhoneApps*>(musicScreenPanel),
                                   static_cast<QL_SmartPhoneApps*>(recipesDrinkScreenpanel),
                                   static_cast<QL_SmartPhoneApps*>(newsPaperScreenPanel)})
        if (app) app->StopPendingRoutines();
}

void QL_SmartPhoneManager::CloseSmartPhone(bool changeState) {
    if (isTweening || !PhoneUp()) return;
    homeMark_ = nullptr;  // raised again, the phone marks its first app
    StopPendingRoutines();
    if (splashScreenImage) splashScreenImage->gameObject()->SetActive(false);
    Apps::SetInputState(State::TWEENING);
    OpenButtonSmartPhone();
    SetSliding(true);
    lowersForCaller_ = !changeState;
    RefreshSmartPhoneNotification();
    CloseAllCursorSwitch();
    auto done = [this, changeState] {
        ShowPhonePart(smartPhoneBGPanel, false);
        SetSliding(false);
        if (changeState) ChangeGameState(GameState::CLOSE_SMART_PHONE);
        ShowPhonePart(phoneObject, false);
        if (openSmartPhoneButton) openSmartPhoneButton->gameObject()->SetActive(true);
    };
    if (!smartPhonePanel) {
        done();
        return;
    }
    engine::tween::DOAnchorPosY(smartPhonePanel, ClosedY(), SLIDE_SECONDS).OnComplete(done);
}

void QL_SmartPhoneManager::PutAway() {
    // Stopped first, with no completion: the slide up or down would set the phone's game state,
    // the splash's fade would hand an app its keys, and an app on its way would take its page's
    // input beneath the end screens.
    StopPendingRoutines();
    closeBlockedRoutine_.Stop();
    if (smartPhonePanel) engine::tween::DOKill(smartPhonePanel);
    if (splashScreenGroup) engine::tween::DOKill(splashScreenGroup);
    HomeScreenButton(false);
    ShowPhonePart(smartPhoneBGPanel, false);
    ShowPhonePart(screenBlockPanel, false);
    CloseAllCursorSwitch();
    OpenButtonSmartPhone();
    lowersForCaller_ = true;  // what comes next sets the input itself
    if (!PhoneUp() || !smartPhonePanel) {
        ShowPhonePart(phoneObject, false);
        SetSliding(false);
        return;
    }
    SetSliding(true);
    engine::tween::DOAnchorPosY(smartPhonePanel, ClosedY(), SLIDE_SECONDS).OnComplete([this] {
        SetSliding(false);
        ShowPhonePart(phoneObject, false);
        if (openSmartPhoneButton) openSmartPhoneButton->gameObject()->SetActive(true);
    });
}

bool QL_SmartPhoneManager::HoldsInput() const {
    if (!PhoneUp()) return false;
    if (isTweening) return !lowersForCaller_;
    if (splashScreen || openAppRoutine_) return true;
    const int now = static_cast<int>(Apps::InputState());
    return now >= static_cast<int>(State::PHONE_HOME) && now <= static_cast<int>(State::PHONE_NEWSPAPER_DETAIL);
}

bool QL_SmartPhoneManager::UpdateFunction(float elapsedTime) {
    if (!PhoneUp()) return true;
    if (engine::Input::GetKeyDown(engine::Key::Tab))
        if (QL_SmartPhoneManager* phone = ScenePhone() ? ScenePhone() : this) phone->CloseSmartPhone(true);
    // Backspace steps back one page as the pad's B does, on every page (Escape pauses over an
    // app's first page and the home screen); from the home screen it puts the phone down.
    if (engine::Input::GetKeyDown(engine::Key::Backspace) && OnAPhonePage() && BackButtonFunctionDelegate)
        BackButtonFunctionDelegate();
    if (updateSPFunction) updateSPFunction(elapsedTime);
    return true;
}

// ---------------------------------------------------------------- home screen and apps

bool QL_SmartPhoneManager::OnAPhonePage() {
    const auto s = static_cast<int>(Apps::InputState());
    return s >= static_cast<int>(State::PHONE_HOME) && s <= static_cast<int>(State::PHONE_NEWSPAPER_DETAIL);
}

// The phone raised marks its first app; back out of an app, the mark is on that app's icon.
void QL_SmartPhoneManager::SelectSocialMediaIcon() {
    engine::ui::Button* icon = homeMark_ ? homeMark_ : socialMediaAppButton;
    if (icon) Apps::Select(icon->gameObject());
}

void QL_SmartPhoneManager::HomeScreenButton(bool setCursor) {
    openAppRoutine_.Stop();
    splashScreen = false;
    if (splashScreenImage) splashScreenImage->gameObject()->SetActive(false);
    for (QL_SmartPhoneApps* app : {static_cast<QL_SmartPhoneApps*>(socialMediaScreenPanel),
                                   static_cast<QL_SmartPhoneApps*>(musicScreenPanel),
                                   static_cast<QL_SmartPhoneApps*>(recipesDrinkScreenpanel),
                                   static_cast<QL_SmartPhoneApps*>(newsPaperScreenPanel)})
        if (app) app->gameObject()->SetActive(false);
    if (homeScreenPanel) {
        homeScreenPanel->transform().SetAsLastSibling();
        homeScreenPanel->SetActive(true);
    }
    RefreshAppsNotification();
    if (setCursor && Apps::IsPad()) SelectSocialMediaIcon();
    BackButtonFunctionDelegate = [this] { CloseSmartPhone(true); };
    updateSPFunction = nullptr;
}

bool QL_SmartPhoneManager::SceneLeft() {
    const QL_PhoneSceneLink* scene = QL_PhoneSceneLink::ForScene();
    return scene && scene->SceneLeft();
}

void QL_SmartPhoneManager::OpenApps() {
    ChangeGameState(GameState::TWINNING);
    engine::ui::ClearSelection();
    ShowPhonePart(homeScreenPanel, false);
}

void QL_SmartPhoneManager::OpenAppFromIcon(QL_SmartPhoneApps* app, const char* key) {
    // A blocked phone only peeks out, and a phone in mid-slide or already opening an app takes
    // no second app.
    if (!app || !canOpenSmartPhone || !PhoneUp() || isTweening || openAppRoutine_ || SceneLeft()) return;
    const size_t historySize = app->historyBackButton.size();
    openAppRoutine_ = StartCoroutine(DoOpenScreenApp(app, key, historySize));
    // Out of the app, the mark is back on its icon.
    BackButtonFunctionDelegate = [this, app] {
        app->BackButton([this, app] {
            homeMark_ = IconOf(app);
            HomeScreenButton(true);
        });
    };
}

engine::ui::Button* QL_SmartPhoneManager::IconOf(const QL_SmartPhoneApps* app) const {
    const std::pair<const QL_SmartPhoneApps*, engine::ui::Button*> icons[] = {
        {socialMediaScreenPanel, socialMediaAppButton},
        {musicScreenPanel, musicAppButton},
        {recipesDrinkScreenpanel, recipesDrinkAppButton},
        {newsPaperScreenPanel, newsPaperAppButton}};
    for (const auto& [owner, icon] : icons)
        if (owner == app) return icon;
    return nullptr;
}

void QL_SmartPhoneManager::OpenSocialMediaScreenPanel() { OpenAppFromIcon(socialMediaScreenPanel, APP_SOCMED); }
void QL_SmartPhoneManager::OpenMusicScreenPanel() { OpenAppFromIcon(musicScreenPanel, APP_MUSIC); }
void QL_SmartPhoneManager::OpenRecipesDrinkScreenpanel() { OpenAppFromIcon(recipesDrinkScreenpanel, APP_RECIPE); }
void QL_SmartPhoneManager::OpenNewsPaperScreenPanel() { OpenAppFromIcon(newsPaperScreenPanel, APP_NEWSPAPER); }

engine::Routine QL_SmartPhoneManager::DoOpenScreenApp(QL_SmartPhoneApps* app, std::string key, size_t historySize) {
    splashScreen = false;
    OpenApps();
    if (historySize == 0) {
        if (splashScreenImage) {
            splashScreenImage->gameObject()->SetActive(true);
            splashScreenImage->gameObject()->transform().SetAsLastSibling();
            splashScreenImage->color = app->splashScreenColor;
        }
        if (splashScreenGroup) splashScreenGroup->alpha = 1;
        if (splashScreenLogoImage) splashScreenLogoImage->sprite = app->splashScreenLogo;
        splashScreen = true;
        co_await engine::WaitForSecondsRealtime{SPLASH_SECONDS};
        // In endless mode the splash leaves the phone's input in place, so the pause menu can
        // open over it: the app comes up only once the menu and its resume give the input back.
        auto menuGone = [] {
            const QL_PhoneSceneLink* scene = QL_PhoneSceneLink::ForScene();
            return !scene || !scene->PauseMenuHoldsInput();
        };
        if (!menuGone()) co_await engine::WaitUntil{menuGone};
        // A splash that ends as the night is left (its last line read on alone, a quit) leaves
        // the app down: its page would take the input the scene change holds.
        if (!PhoneUp() || isTweening || SceneLeft()) co_return;
    }
    GameState state = GameState::SMART_PHONE_SOCMED;
    State input = State::PHONE_SOCMED;
    if (key == APP_MUSIC) {
        state = GameState::SMART_PHONE_MUSIC;
        input = State::PHONE_MUSIC_NOW_PLAYING;
    } else if (key == APP_RECIPE) {
        state = GameState::SMART_PHONE_RECIPES;
        input = State::PHONE_DRINK;
    } else if (key == APP_NEWSPAPER) {
        state = GameState::SMART_PHONE_NEWS;
        input = State::PHONE_NEWSPAPER;
    }
    ChangeGameState(state);
    const bool withSplash = splashScreen;
    // The app's root page keeps the app's own input state, whatever the scene made of the state
    // change: a screen's input taken in its place would come back each time the app is resumed.
    app->Open(input, [this, app, withSplash] {
        auto install = [this, app] {
            if (!PhoneUp()) return;
            updateSPFunction = [app](float t) { return app->UpdateFunction(t); };
            splashScreen = false;
        };
        if (!withSplash || !splashScreenGroup) {
            if (splashScreenImage) splashScreenImage->gameObject()->SetActive(false);
            install();
            return;
        }
        engine::tween::DOFade(splashScreenGroup, 0, 0.1f).OnComplete([this, install] {
            if (splashScreenImage) splashScreenImage->gameObject()->SetActive(false);
            install();
        });
    });
}

// ---------------------------------------------------------------- pad focus

void QL_SmartPhoneManager::HandleShoulderButtonToBrew() {
    if (splashScreen) return;
    SetSwitchCursorBrew();
    if (QL_PhoneSceneLink* scene = QL_PhoneSceneLink::ForScene()) scene->HandleShoulderButton();
}

void QL_SmartPhoneManager::HandleShoulderButtonToSmartphone() {
    if (splashScreen || lastActiveStateValue != State::BREWING) return;
    SetSwitchCursorSmartphone();
    HandleResumeToSmartPhone();
}

void QL_SmartPhoneManager::HandleResumeToSmartPhone() {
    // An app on its way up (its splash, or waiting out the pause menu) sets its own state.
    if (!PhoneUp() || openAppRoutine_ || SceneLeft()) return;
    for (QL_SmartPhoneApps* app : {static_cast<QL_SmartPhoneApps*>(recipesDrinkScreenpanel),
                                   static_cast<QL_SmartPhoneApps*>(musicScreenPanel),
                                   static_cast<QL_SmartPhoneApps*>(newsPaperScreenPanel),
                                   static_cast<QL_SmartPhoneApps*>(socialMediaScreenPanel)}) {
        if (app && app->gameObject()->activeSelf()) {
            app->SwitchToPhone();
            return;
        }
    }
    Apps::SetInputState(State::PHONE_HOME);
    HomeScreenButton(true);
}

void QL_SmartPhoneManager::SetActiveSwitchCursorGO(engine::GameObject* marker, bool active) { ShowPhonePart(marker, active); }

void QL_SmartPhoneManager::SetSwitchCursor(bool phoneSide) {
    if (!Apps::IsPad()) {
        CloseAllCursorSwitch();
        return;
    }
    if (lastActiveStateValue != State::BREWING || !PhoneUp()) return;
    SetActiveSwitchCursorGO(cursorSwitchSmartphone, phoneSide);
    SetActiveSwitchCursorGO(cursorSwitchBrew, !phoneSide);
}

void QL_SmartPhoneManager::SetSwitchCursorSmartphone() { SetSwitchCursor(true); }
void QL_SmartPhoneManager::SetSwitchCursorBrew() { SetSwitchCursor(false); }

void QL_SmartPhoneManager::CloseAllCursorSwitch() {
    SetActiveSwitchCursorGO(cursorSwitchBrew, false);
    SetActiveSwitchCursorGO(cursorSwitchSmartphone, false);
}

// ---------------------------------------------------------------- music and the blocked phone

bool QL_SmartPhoneManager::MusicPanelIsMusicApp() const { return dynamic_cast<QL_MusicApp*>(musicScreenPanel) != nullptr; }

QL_MusicApp* QL_SmartPhoneManager::MusicApp() { return dynamic_cast<QL_MusicApp*>(musicScreenPanel); }

void QL_SmartPhoneManager::SetMusicAppMaintenance(bool maintenance) {
    if (QL_MusicApp* app = MusicApp()) app->SetAppMaintenance(maintenance);
}

void QL_SmartPhoneManager::NextButtonClick() {
    if (musicScreenPanel) musicScreenPanel->NextButtonClick();
}

void QL_SmartPhoneManager::BlockPhone(const std::string& block) {
    canOpenSmartPhone = false;
    blockToExecute = block;
}

void QL_SmartPhoneManager::UnblockPhone() {
    canOpenSmartPhone = true;
    blockToExecute.clear();
}
