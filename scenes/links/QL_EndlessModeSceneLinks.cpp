/*
 * Plugs this component's link objects into the endless controller and into the program-wide slot
 * the pause menu calls through, then forwards each call to the scene's own managers. Install hands
 * out the addresses of member objects, and Uninstall takes back those still in place. Camera and
 * ambience calls reach their managers through the owner, while phone and menu calls go through a
 * Ref that is checked on each use. When a target is missing, a command does nothing, a query gives
 * a fallback answer and a camera move completes at once.
 */
#include "scenes/links/QL_EndlessModeSceneLinks.h"

#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/story/ambience/QL_BackgroundAnimationManager.h"
#include "game/story/camera/QL_CameraManager.h"
#include "game/story/ambience/QL_RainParticleManager.h"

// Set smartPhoneManager before calling this, as it is read here and not again. The camera, rain
// and background managers are looked up at each call, so they may be filled in later. With a null
// game the owners are set but nothing is handed out.
void QL_EndlessModeSceneLinks::Install(QL_EndlessModeManager* game) {
    camera_.owner = ambience_.owner = this;
    game_ = engine::Ref<QL_EndlessModeManager>(game);
    if (!game) return;
    menu_.game = game_;
    QL_PlaySceneLink::endless = &menu_;
    game->links.camera = &camera_;
    game->links.ambience = &ambience_;
    // Without a phone manager the controller's phone link and its smartPhoneManager stay as they
    // were.
    if (smartPhoneManager) {
        phone_.phone = engine::Ref<QL_SmartPhoneManager>(smartPhoneManager);
        game->links.phone = &phone_;
        game->smartPhoneManager = phone_.phone;
    }
}

// Runs from both OnDestroy and the destructor. The second run finds game_ empty and the menu slot
// no longer holding menu_, so it changes nothing.
void QL_EndlessModeSceneLinks::Uninstall() {
    if (QL_EndlessModeManager* game = game_.get()) {
        // Each slot is compared before it is cleared, so a link that something else has put there
        // since stays in place.
        if (game->links.camera == &camera_) game->links.camera = nullptr;
        if (game->links.ambience == &ambience_) game->links.ambience = nullptr;
        if (game->links.phone == &phone_) {
            game->links.phone = nullptr;
            game->smartPhoneManager.reset();
        }
    }
    // Stands outside the controller check because the slot is program-wide: it must not keep
    // pointing at menu_ even when the controller went first.
    if (QL_PlaySceneLink::endless == &menu_) QL_PlaySceneLink::endless = nullptr;
    game_ = menu_.game = {};
}

void QL_EndlessModeSceneLinks::CameraLink::Init() {
    if (auto* c = owner->cameraManager) c->Init();
}

// With no camera manager the callback runs at once, so a caller that waits for the end of the move
// still goes on. An empty callback is skipped.
void QL_EndlessModeSceneLinks::CameraLink::MoveCameraBrewMode(bool isBrewMode, const std::string& position,
                                                               std::function<void()> onComplete) {
    // The callback is moved away only in the branch that has a camera, so the else branch still
    // holds it whole.
    if (auto* c = owner->cameraManager) c->MoveCameraBrewMode(isBrewMode, position, std::move(onComplete));
    else if (onComplete) onComplete();
}

void QL_EndlessModeSceneLinks::CameraLink::StaringPosView(float time, bool tween, std::function<void()> onComplete) {
    if (auto* c = owner->cameraManager) c->StaringPosView(time, tween, std::move(onComplete));
    else if (onComplete) onComplete();
}

void QL_EndlessModeSceneLinks::AmbienceLink::ApplyRainData(int day) {
    if (auto* r = owner->rainParticleManager) r->ApplyRainData(day);
}

void QL_EndlessModeSceneLinks::AmbienceLink::InitBackgroundAnimation() {
    if (auto* b = owner->backgroundAnimationManager) b->Init();
}

// ---------------------------------------------------------------- the phone

void QL_EndlessModeSceneLinks::PhoneLink::Init() {
    if (auto* p = phone.get()) p->Init();
}
void QL_EndlessModeSceneLinks::PhoneLink::InitUIPostion() {
    if (auto* p = phone.get()) p->InitUIPostion();
}
// With the phone gone the answer is true, unlike the yes or no queries below, which answer false
// then.
bool QL_EndlessModeSceneLinks::PhoneLink::UpdateFunction(float elapsedTime) {
    auto* p = phone.get();
    return p ? p->UpdateFunction(elapsedTime) : true;
}
// The qualified name calls the base link's own version, which gives the state to report when there
// is no phone; an unqualified call would come straight back here.
QL_PhoneLink::InputState QL_EndlessModeSceneLinks::PhoneLink::lastActiveState() const {
    auto* p = phone.get();
    return p ? p->lastActiveState() : QL_EndlessPhoneLink::lastActiveState();
}
bool QL_EndlessModeSceneLinks::PhoneLink::IsActive() const {
    auto* p = phone.get();
    return p && p->IsActive();
}
bool QL_EndlessModeSceneLinks::PhoneLink::HoldsInput() const {
    auto* p = phone.get();
    return p && p->HoldsInput();
}
void QL_EndlessModeSceneLinks::PhoneLink::HandleResumeToSmartPhone() {
    if (auto* p = phone.get()) p->HandleResumeToSmartPhone();
}
bool QL_EndlessModeSceneLinks::PhoneLink::MusicPanelIsMusicApp() const {
    auto* p = phone.get();
    return p && p->MusicPanelIsMusicApp();
}
void QL_EndlessModeSceneLinks::PhoneLink::NextButtonClick() {
    if (auto* p = phone.get()) p->NextButtonClick();
}
// Goes through MusicApp(), so it needs both a living phone and an app on it.
void QL_EndlessModeSceneLinks::PhoneLink::SetMusicAppMaintenance(bool maintenance) {
    if (QL_MusicApp* app = MusicApp()) app->SetAppMaintenance(maintenance);
}

QL_MusicApp* QL_EndlessModeSceneLinks::PhoneLink::MusicApp() {
    auto* p = phone.get();
    return p ? p->MusicApp() : nullptr;
}
void QL_EndlessModeSceneLinks::PhoneLink::BlockPhone(const std::string& blockToExecute) {
    if (auto* p = phone.get()) p->BlockPhone(blockToExecute);
}
void QL_EndlessModeSceneLinks::PhoneLink::UnblockPhone() {
    if (auto* p = phone.get()) p->UnblockPhone();
}
bool QL_EndlessModeSceneLinks::PhoneLink::IsBlocked() const {
    auto* p = phone.get();
    return p && p->IsBlocked();
}
void QL_EndlessModeSceneLinks::PhoneLink::RefreshSmartPhoneNotification() {
    if (auto* p = phone.get()) p->RefreshSmartPhoneNotification();
}
void QL_EndlessModeSceneLinks::PhoneLink::CloseSmartPhoneBrewMode(bool changeState) {
    if (auto* p = phone.get()) p->CloseSmartPhoneBrewMode(changeState);
}
void QL_EndlessModeSceneLinks::PhoneLink::CloseSmartPhone(bool changeState) {
    if (auto* p = phone.get()) p->CloseSmartPhone(changeState);
}
void QL_EndlessModeSceneLinks::PhoneLink::PlayFirstMusicShufflePlaylist() {
    if (auto* music = MusicApp()) music->PlayFirstMusicShufflePlaylist();
}

// ---------------------------------------------------------------- the pause menu

void QL_EndlessModeSceneLinks::MenuLink::ChangeGameState(GameState state) {
    if (auto* g = game.get()) g->ChangeInGameState(state);
}

// Without a controller the base link's own answer stands in.
GameState QL_EndlessModeSceneLinks::MenuLink::GetGameState() const {
    auto* g = game.get();
    return g ? g->GetCurrentGameState() : QL_PlaySceneLink::GetGameState();
}

bool QL_EndlessModeSceneLinks::MenuLink::IsOpeningMenu() const {
    auto* g = game.get();
    return g && g->isOpeningMenu;
}

// The first menu to arrive keeps the slot: a second one is ignored until the first has been
// forgotten.
void QL_EndlessModeSceneLinks::MenuLink::InstallPauseMenu(QL_OptionsUIManager* menu) {
    if (auto* g = game.get(); g && !g->links.pauseMenu) g->links.pauseMenu = menu;
}

// Only the menu that holds the slot can empty it, so a menu whose install was ignored can go
// without disturbing the other.
void QL_EndlessModeSceneLinks::MenuLink::ForgetPauseMenu(QL_OptionsUIManager* menu) {
    if (auto* g = game.get(); g && g->links.pauseMenu == menu) g->links.pauseMenu = nullptr;
}
