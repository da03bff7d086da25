// The phone's rows of the input tables: raising it from the cafe, its apps' pad controls, the
// pad focus between phone and brewing station, and the counter newspaper's confirm.
#include "game/core/input/QL_InputRows.h"
#include "game/core/registry/QL_Static.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "game/phone/links/QL_PhoneSceneLink.h"

namespace {
using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;
constexpr const char* kOwner = "phone";

QL_SmartPhoneManager* Phone() { return QL_SmartPhoneManager::ScenePhone(); }


bool InStoryScene() {
    return QL_Static::currentScene == QL_Static::SCENE_INGAME || QL_Static::currentScene == QL_Static::SCENE_INGAME_DEMO;
}

void OpenFromCafe() {
    if (auto* p = Phone()) p->OpenSmartPhone();
}

template <class App, class Fn>
void OnApp(App* QL_SmartPhoneManager::*field, Fn fn) {
    if (auto* p = Phone())
        if (App* app = p->*field) fn(*app);
}

// An app's left and right (its tabs, songs or days), unless the mark is on the phone's own keys:
// there left and right move along the keys.
template <class App, class Fn>
void OffTheKeys(App* QL_SmartPhoneManager::*field, Fn fn) {
    OnApp(field, [&fn](App& app) {
        if (!app.PhoneKeyMarked()) fn(app);
    });
}

void ClickNewspaper() {
    auto* manager = QL_PhoneSceneLink::story ? QL_PhoneSceneLink::story->Newspaper() : nullptr;
    auto* paper = manager ? manager->newspaperObj.get() : nullptr;
    if (paper && paper->newspaperButton && paper->newspaperButton->IsInteractable()) paper->newspaperButton->onClick.Invoke();
}

// Every phone page goes back on B, the newspaper's story page too.
constexpr std::initializer_list<S> kPhonePages = {S::PHONE_HOME,           S::PHONE_DRINK, S::PHONE_SOCMED,
                                                  S::PHONE_SOCMED_ACCOUNT, S::PHONE_MUSIC, S::PHONE_MUSIC_NOW_PLAYING,
                                                  S::PHONE_NEWSPAPER,      S::PHONE_NEWSPAPER_DETAIL};

// The dialogue's X and Tab (refused while a comic panel plays) are the dialogue's rows.
const QL_InputRowsRegistrar rows([] {
    using R = QL_InputRows;
    using SP = QL_SmartPhoneManager;
    R::Pad(kOwner, {S::BREWING}, {P::X}, OpenFromCafe);
    R::Keyboard(kOwner, {S::BREWING}, {K::SmartPhoneToggle}, OpenFromCafe);

    R::Pad(kOwner, {S::PHONE_DRINK}, {P::Up, P::UpHold}, [] { OnApp(&SP::recipesDrinkScreenpanel, [](auto& a) { a.ButtonInput(true); }); });
    R::Pad(kOwner, {S::PHONE_DRINK}, {P::Down, P::DownHold}, [] { OnApp(&SP::recipesDrinkScreenpanel, [](auto& a) { a.ButtonInput(false); }); });
    R::Pad(kOwner, {S::PHONE_DRINK}, {P::Left, P::LeftHold}, [] { OffTheKeys(&SP::recipesDrinkScreenpanel, [](auto& a) { a.ButtonLeft(); }); });
    R::Pad(kOwner, {S::PHONE_DRINK}, {P::Right, P::RightHold}, [] { OffTheKeys(&SP::recipesDrinkScreenpanel, [](auto& a) { a.ButtonRight(); }); });
    R::Pad(kOwner, {S::PHONE_SOCMED}, {P::Up, P::UpHold}, [] { OnApp(&SP::socialMediaScreenPanel, [](auto& a) { a.ButtonInput(true); }); });
    R::Pad(kOwner, {S::PHONE_SOCMED}, {P::Down, P::DownHold}, [] { OnApp(&SP::socialMediaScreenPanel, [](auto& a) { a.ButtonInput(false); }); });
    R::Pad(kOwner, {S::PHONE_MUSIC}, {P::Up, P::UpHold}, [] { OnApp(&SP::musicScreenPanel, [](auto& a) { a.ButtonInput(true); }); });
    R::Pad(kOwner, {S::PHONE_MUSIC}, {P::Down, P::DownHold}, [] { OnApp(&SP::musicScreenPanel, [](auto& a) { a.ButtonInput(false); }); });
    R::Pad(kOwner, {S::PHONE_MUSIC, S::PHONE_MUSIC_NOW_PLAYING}, {P::Left}, [] { OffTheKeys(&SP::musicScreenPanel, [](auto& a) { a.PreviousButtonClick(); }); });
    R::Pad(kOwner, {S::PHONE_MUSIC, S::PHONE_MUSIC_NOW_PLAYING}, {P::Right}, [] { OffTheKeys(&SP::musicScreenPanel, [](auto& a) { a.NextButtonClick(); }); });
    R::Pad(kOwner, {S::PHONE_MUSIC, S::PHONE_MUSIC_NOW_PLAYING}, {P::X}, [] { OnApp(&SP::musicScreenPanel, [](auto& a) { a.PlayPauseCurrentSong(); }); });
    R::Pad(kOwner, {S::PHONE_MUSIC_NOW_PLAYING}, {P::Y}, [] {
        if (auto* p = Phone())
            if (auto* full = p->MusicApp()) full->OpenPlaylist();
    });
    R::Pad(kOwner, {S::PHONE_NEWSPAPER}, {P::Left}, [] { OffTheKeys(&SP::newsPaperScreenPanel, [](auto& a) { a.LeftButtonClick(); }); });
    R::Pad(kOwner, {S::PHONE_NEWSPAPER}, {P::Right}, [] { OffTheKeys(&SP::newsPaperScreenPanel, [](auto& a) { a.RightButtonClick(); }); });
    R::Pad(kOwner, {S::PHONE_NEWSPAPER}, {P::Up}, [] { OnApp(&SP::newsPaperScreenPanel, [](auto& a) { a.StoryUp(); }); });
    R::Pad(kOwner, kPhonePages, {P::B}, [] {
        if (auto* p = Phone(); p && p->BackButtonFunctionDelegate) p->BackButtonFunctionDelegate();
    });
    // A page within an app (a friend's profile, the playlist, a newspaper story) is left by
    // Escape as by B: it is a step into the app, not a screen to pause over.
    R::Keyboard(kOwner, {S::PHONE_SOCMED_ACCOUNT, S::PHONE_MUSIC, S::PHONE_NEWSPAPER_DETAIL}, {K::Escape}, [] {
        if (auto* p = Phone(); p && p->BackButtonFunctionDelegate) p->BackButtonFunctionDelegate();
    });
    R::Pad(kOwner, {S::BREWING}, {P::LeftBumper, P::RightBumper}, [] {
        if (auto* p = Phone()) p->HandleShoulderButtonToSmartphone();
    });
    R::Pad(kOwner,
           {S::PHONE_HOME, S::PHONE_DRINK, S::PHONE_SOCMED, S::PHONE_SOCMED_ACCOUNT, S::PHONE_MUSIC,
            S::PHONE_MUSIC_NOW_PLAYING, S::PHONE_NEWSPAPER, S::PHONE_NEWSPAPER_DETAIL},
           {P::LeftBumper, P::RightBumper}, [] {
               if (auto* p = Phone()) p->HandleShoulderButtonToBrew();
           });

    R::Pad(kOwner, {S::READING_NEWSPAPER}, {P::A}, ClickNewspaper);
    R::Keyboard(kOwner, {S::READING_NEWSPAPER}, {K::Submit}, [] {
        if (InStoryScene() || QL_PhoneSceneLink::story) ClickNewspaper();
    });

    R::PluggedIn(kOwner, {S::BREWING}, [] {
        if (auto* p = Phone()) p->SetSwitchCursorBrew();
        // The scene's brewing station: the endless one in the endless scene, else the story's.
        if (auto* scene = QL_PhoneSceneLink::ForScene()) scene->SelectAnyInteractableIngredient();
    });
    R::PluggedIn(kOwner, {S::PHONE_HOME, S::PHONE_DRINK, S::PHONE_SOCMED, S::PHONE_MUSIC, S::PHONE_NEWSPAPER}, [] {
        if (auto* p = Phone()) {
            p->SetSwitchCursorSmartphone();
            p->HandleResumeToSmartPhone();
        }
    });
    R::Removed(kOwner, {S::BREWING, S::PHONE_HOME, S::PHONE_DRINK, S::PHONE_SOCMED, S::PHONE_MUSIC, S::PHONE_NEWSPAPER},
               [] {
                   engine::ui::ClearSelection();
                   if (auto* p = Phone()) p->CloseAllCursorSwitch();
               });
});
}  // namespace
