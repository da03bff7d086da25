/*
 * Connects the story scene to the code that must reach it from outside: the phone, the menus over
 * the play screen, the dialogue settings and the brewing station. Install stores a Ref to the
 * controller in each link that needs it, then fills the slots of the controller, the dialogue
 * manager and the program. From then on a call looks its manager up through that Ref, and falls
 * back to doing nothing or to a default when it is missing. Uninstall empties the slots that still
 * hold these links and drops the references.
 */
#include "scenes/links/QL_InGameSceneLinks.h"

#include "engine/narrative/Flowchart.h"
#include "engine/platform/Unicode.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/stage/QL_CharacterSpineData.h"

namespace {
// Filled once for the program: the tier rule is the station's own and needs no scene, and the
// station's chat-log key finds the chat log wherever it hangs, as the dialogue's key does.
const bool programWideFilled = [] {
    QL_StationLink::drinkTierList = &QL_DrinkManager::GetDrinkTierList;
    // Searches at each call, so it finds a chat log created long after this was filled in, and
    // does nothing when there is none.
    QL_BrewingStationLink::startOpenChatLog = [] {
        if (auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>()) log->StartOpenChatLog();
    };
    return true;
}();
}  // namespace

// A null game is accepted: the program-wide phone and menu links are still put in place, and they
// answer as they do when the controller is gone.
void QL_InGameSceneLinks::Install(QL_GameManager* game) {
    (void)programWideFilled;
    phone_.game = menu_.game = dialogue_.game = engine::Ref<QL_GameManager>(game);
    const engine::Ref<QL_GameManager> held(game);
    // The function keeps a Ref and reads drinkManager each time it is asked, so a station set or
    // replaced after Install is picked up, and a destroyed controller gives null.
    station_.drink = [held] { return held ? held->drinkManager : nullptr; };
    if (game) {
        game->links.station = &station_;
        game->links.exhibition = &exhibition_;
    }
    // The dialogue manager gets a station link of its own, which asks the dialogue's drinkManager
    // rather than the controller's. Without a dialogue manager that link is not handed out.
    if (QL_DialogueManager* dialogue = game ? game->dialogueManager : nullptr) {
        dialogue_held_ = engine::Ref<QL_DialogueManager>(dialogue);
        dialogueStation_.drink = [heldDialogue = dialogue_held_] { return heldDialogue ? heldDialogue->drinkManager : nullptr; };
        dialogue->station = &dialogueStation_;
    }
    QL_PhoneSceneLink::story = &phone_;
    // Set before menu_ is published, because the menu link gives this pointer out in
    // DialogueSettings().
    menu_.settings = &dialogue_;
    QL_PlaySceneLink::story = &menu_;
}

// The controller is read back from phone_.game, so the references may be dropped only at the end.
// Each slot is compared first, which leaves alone a link that another object has installed since.
void QL_InGameSceneLinks::Uninstall() {
    if (QL_PhoneSceneLink::story == &phone_) QL_PhoneSceneLink::story = nullptr;
    if (QL_PlaySceneLink::story == &menu_) QL_PlaySceneLink::story = nullptr;
    if (QL_GameManager* game = phone_.game.get()) {
        if (game->links.station == &station_) game->links.station = nullptr;
        if (game->links.exhibition == &exhibition_) game->links.exhibition = nullptr;
    }
    // Reached through its own Ref rather than through the controller, so the dialogue's slot is
    // emptied even when the controller went first or now has another dialogue manager.
    if (QL_DialogueManager* dialogue = dialogue_held_.get(); dialogue && dialogue->station == &dialogueStation_)
        dialogue->station = nullptr;
    dialogue_held_ = {};
    // Dropping the functions also drops the references they captured.
    station_.drink = dialogueStation_.drink = nullptr;
    phone_.game = menu_.game = dialogue_.game = {};
}

// ---------------------------------------------------------------- the phone

void QL_InGameSceneLinks::PhoneLink::ChangeInGameState(GameState state) {
    if (auto* g = game.get()) g->ChangeGameState(state);
}

// The controller's slot holds the phone as an interface. The cast gives null both when the slot is
// empty and when something other than a QL_SmartPhoneManager fills it.
QL_SmartPhoneManager* QL_InGameSceneLinks::PhoneLink::SmartPhone() {
    auto* g = game.get();
    return g ? dynamic_cast<QL_SmartPhoneManager*>(g->links.phone) : nullptr;
}

void QL_InGameSceneLinks::PhoneLink::HandleShoulderButton() {
    if (auto* g = game.get(); g && g->drinkManager) g->drinkManager->HandleShoulderButton();
}

bool QL_InGameSceneLinks::PhoneLink::PauseMenuHoldsInput() const {
    auto* g = game.get();
    return g && g->PauseMenuOpen();
}

bool QL_InGameSceneLinks::PhoneLink::ChatLogHoldsInput() const {
    auto* g = game.get();
    return g && g->ChatLogOpen();
}

// Only a living controller in the QUITGAME state counts as left; with no controller the answer is
// false.
bool QL_InGameSceneLinks::PhoneLink::SceneLeft() const {
    auto* g = game.get();
    return g && g->GetGameState() == GameState::QUITGAME;
}

void QL_InGameSceneLinks::PhoneLink::SelectAnyInteractableIngredient() {
    if (auto* g = game.get(); g && g->drinkManager) g->drinkManager->SelectAnyInteractableIngredient();
}

// Phone() returns a reference, so null here means only that there is no controller. SmartPhone()
// can be null in more cases.
QL_PhoneLink* QL_InGameSceneLinks::PhoneLink::StoryPhone() {
    auto* g = game.get();
    return g ? &g->Phone() : nullptr;
}

// A phone that is no longer the one in the slot changes nothing when it goes.
void QL_InGameSceneLinks::PhoneLink::ForgetPhone(QL_PhoneLink* phone) {
    if (auto* g = game.get(); g && g->links.phone == phone) g->links.phone = nullptr;
}

void QL_InGameSceneLinks::PhoneLink::ForgetNewspaper(QL_NewspaperLink* newspaper) {
    if (auto* g = game.get(); g && g->links.newspaper == newspaper) g->links.newspaper = nullptr;
}

// Null unless the slot holds a real QL_NewspaperManager, as with SmartPhone().
QL_NewspaperManager* QL_InGameSceneLinks::PhoneLink::Newspaper() {
    auto* g = game.get();
    return g ? dynamic_cast<QL_NewspaperManager*>(g->links.newspaper) : nullptr;
}

void QL_InGameSceneLinks::PhoneLink::PlayShuffledMusicPlayer(float waitTime) {
    if (auto* g = game.get()) g->PlayShuffledMusicPlayer(waitTime);
}

void QL_InGameSceneLinks::PhoneLink::StopShuffledMusicPlayer() {
    if (auto* g = game.get()) g->StopShuffledMusicPlayer();
}

// The key is kept by the save manager; without one it is dropped.
void QL_InGameSceneLinks::PhoneLink::SetPlayingBgmKey(const std::string& key) {
    if (auto* g = game.get(); g && g->saveLoadInGameManager) g->saveLoadInGameManager->playingBgmKey = key;
}

// True only when the controller, its save manager and a running flowchart are there and that
// flowchart accepts the block. The block is looked for in the running flowchart alone.
bool QL_InGameSceneLinks::PhoneLink::ExecuteBlock(const std::string& blockName) {
    auto* g = game.get();
    auto* save = g ? g->saveLoadInGameManager : nullptr;
    return save && save->runningFlowchart && save->runningFlowchart->ExecuteBlock(blockName);
}

// On success id is written and the found character becomes the shared QL_Static::characterSpineSP;
// on failure none of these is touched. pose is filled only when the character has a spine object,
// otherwise it keeps what the caller passed in, so a caller should start with an empty one.
bool QL_InGameSceneLinks::PhoneLink::FindReactingCharacter(const std::string& key, std::string& id,
                                                           std::optional<Pose>& pose) {
    if (key.empty()) return false;
    // The cast speaks under its key in lower case.
    CharacterSpine* spine = CharacterSpine::GetCharacterSpineByName(key);
    // The key is tried as written first, then in lower case: "Cat" is looked up as "Cat" and, if
    // that finds nothing, as "cat".
    if (!spine) spine = CharacterSpine::GetCharacterSpineByName(engine::unicode::ToLower(key));
    if (!spine) return false;
    QL_Static::characterSpineSP = spine;
    id = spine->DialogueNameId();
    // A character can be known to the story and have no object on stage, so the pose is optional
    // while the id is not.
    if (QL_CharacterSpineData* object = spine->SpineState().characterSpineObject.get())
        pose = Pose{object->lastActiveAnimation, object->lastActiveID, object->loopLastActive};
    return true;
}

// ---------------------------------------------------------------- the menus over the play screen

void QL_InGameSceneLinks::MenuLink::ChangeGameState(GameState state) {
    if (auto* g = game.get()) g->ChangeGameState(state);
}

// Without a controller the base link's own answer is used.
GameState QL_InGameSceneLinks::MenuLink::GetGameState() const {
    auto* g = game.get();
    return g ? g->GetGameState() : QL_PlaySceneLink::GetGameState();
}

bool QL_InGameSceneLinks::MenuLink::IsOpeningMenu() const {
    // The pause menu itself, from its opening to the end of its resume (the chat log sets the
    // controller's menu flag too, and is no pause menu for the pause key to resume from).
    auto* g = game.get();
    return g && g->PauseMenuOpen();
}

void QL_InGameSceneLinks::MenuLink::InstallPauseMenu(QL_OptionsUIManager* menu) {
    auto* g = game.get();
    if (!g) return;
    // The newest menu is kept here, while the link below keeps the first. Installing A and then B
    // leaves optionsUIManager at B and links.pauseMenu at A.
    g->optionsUIManager = menu;
    if (!g->links.pauseMenu) g->links.pauseMenu = menu;
}

// The two places are compared one by one, since they can hold different menus: forgetting B in
// that case leaves A in the link.
void QL_InGameSceneLinks::MenuLink::ForgetPauseMenu(QL_OptionsUIManager* menu) {
    auto* g = game.get();
    if (!g) return;
    if (g->optionsUIManager == menu) g->optionsUIManager = nullptr;
    if (g->links.pauseMenu == menu) g->links.pauseMenu = nullptr;
}

QL_OptionsUIManager* QL_InGameSceneLinks::MenuLink::PauseMenu() const {
    auto* g = game.get();
    return g ? g->optionsUIManager : nullptr;
}

void QL_InGameSceneLinks::MenuLink::InstallCalendar(QL_SaveMenuManager* calendar) {
    if (auto* g = game.get()) g->saveMenuManager = calendar;
}

// A calendar that has already been replaced does not clear its successor.
void QL_InGameSceneLinks::MenuLink::ForgetCalendar(QL_SaveMenuManager* calendar) {
    if (auto* g = game.get(); g && g->saveMenuManager == calendar) g->saveMenuManager = nullptr;
}

QL_SaveMenuManager* QL_InGameSceneLinks::MenuLink::Calendar() const {
    auto* g = game.get();
    return g ? g->saveMenuManager : nullptr;
}

// False means the save was not taken on. When the controller or its save manager is missing, done
// is not called from here, so the caller must act on the returned value as well as on the
// callback.
bool QL_InGameSceneLinks::MenuLink::SaveGameState(std::function<void(bool written)> done) {
    auto* g = game.get();
    return g && g->saveLoadInGameManager && g->saveLoadInGameManager->SaveGameState(false, std::move(done));
}

// Null while there is no dialogue manager, though the settings link itself exists; the caller can
// tell from this that there is nothing to set.
QL_DialogueSettingsLink* QL_InGameSceneLinks::MenuLink::DialogueSettings() {
    auto* g = game.get();
    return g && g->dialogueManager ? settings : nullptr;
}

// ---------------------------------------------------------------- the dialogue's settings

namespace {
// Looked up at each call, so the settings follow the controller's present dialogue manager and
// give null when either is missing.
QL_DialogueManager* DialogueOf(const engine::Ref<QL_GameManager>& game) {
    auto* g = game.get();
    return g ? g->dialogueManager : nullptr;
}
}  // namespace

bool QL_InGameSceneLinks::DialogueSettingsLink::AutoDialog() const {
    auto* d = DialogueOf(game);
    return d && d->autoDialog;
}
// Without a dialogue manager the change is lost: the link keeps no copy to apply later.
void QL_InGameSceneLinks::DialogueSettingsLink::SetAutoDialog(bool on) {
    if (auto* d = DialogueOf(game)) d->autoDialog = on;
}
bool QL_InGameSceneLinks::DialogueSettingsLink::SkipAllText() const {
    auto* d = DialogueOf(game);
    return d && d->skipAllText;
}
void QL_InGameSceneLinks::DialogueSettingsLink::SetSkipAllText(bool on) {
    if (auto* d = DialogueOf(game)) d->skipAllText = on;
}
// DEFAULT stands in when there is no dialogue manager to ask.
DialogueSpeed QL_InGameSceneLinks::DialogueSettingsLink::Speed() const {
    auto* d = DialogueOf(game);
    return d ? d->dialogueSpeed : DialogueSpeed::DEFAULT;
}
void QL_InGameSceneLinks::DialogueSettingsLink::SetSpeed(DialogueSpeed speed) {
    if (auto* d = DialogueOf(game)) {
        d->dialogueSpeed = speed;
        // The number behind the enumerator is passed on as the text speed, so changing the values
        // of DialogueSpeed changes how fast text is written. The field and the writer are set
        // together to keep them in step.
        d->SetTextSpeedWritter(static_cast<float>(speed));
    }
}

// ---------------------------------------------------------------- the brewing station

bool QL_InGameSceneLinks::StationLink::Exists() const { return Drink() != nullptr; }
// This type serves both the controller's link and the dialogue's. Each call goes to the station
// that its own drink function returns, and a null one is skipped.
void QL_InGameSceneLinks::StationLink::Init() {
    if (auto* d = Drink()) d->Init();
}
void QL_InGameSceneLinks::StationLink::InitPositionBrewingCanvas() {
    if (auto* d = Drink()) d->InitPositionBrewingCanvas();
}
void QL_InGameSceneLinks::StationLink::SelectAnyInteractableIngredient() {
    if (auto* d = Drink()) d->SelectAnyInteractableIngredient();
}
void QL_InGameSceneLinks::StationLink::SetactiveCanvasBrew(bool active) {
    if (auto* d = Drink()) d->SetactiveCanvasBrew(active);
}
void QL_InGameSceneLinks::StationLink::ResetIngredients(bool instantReset) {
    if (auto* d = Drink()) d->ResetIngredients(instantReset);
}
void QL_InGameSceneLinks::StationLink::SelectServeGlassButton() {
    if (auto* d = Drink()) d->SelectServeGlassButton();
}
// With no station nothing is toggled and customCameraFunction is dropped without being called, so
// nothing should wait on it unless Exists() is true.
void QL_InGameSceneLinks::StationLink::ToggleBrewCanvas(bool show, bool tweenless, const std::string& position,
                                                        std::function<void()> customCameraFunction) {
    if (auto* d = Drink()) d->ToggleBrewCanvas(show, tweenless, position, std::move(customCameraFunction));
}
// With no station the count is 0, the same as for a station whose counter stands at zero.
int QL_InGameSceneLinks::StationLink::TrashCount() const {
    auto* d = Drink();
    return d ? d->trashCounter : 0;
}
void QL_InGameSceneLinks::StationLink::RestoreTrashCounter(int count) {
    if (auto* d = Drink()) d->RestoreTrashCounter(count);
}
// Called only where Exists(): the station's own routine, awaited as it was.
engine::Routine QL_InGameSceneLinks::StationLink::DoTrashBrewAnination(float time, std::function<void()> onComplate) {
    // A plain function that returns the station's routine instead of awaiting it, so the station
    // is chosen at the moment of the call. Only one of the two returns runs, so the callback is
    // moved once.
    if (auto* d = Drink()) return d->DoTrashBrewAnination(time, std::move(onComplate));
    return QL_StationLink::DoTrashBrewAnination(time, std::move(onComplate));
}

// ---------------------------------------------------------------- the exhibition build

bool QL_InGameSceneLinks::ExhibitionLink::IsExhibitionBuild() const { return QL_ExpoBuildManager::Instance() != nullptr; }

// Narrower than IsExhibitionBuild(): a build manager in another mode makes that one true and this
// one false. With no manager both are false.
bool QL_InGameSceneLinks::ExhibitionLink::IsDemoBuild() const {
    auto* expo = QL_ExpoBuildManager::Instance();
    return expo && expo->buildModeType == QL_ExpoBuildManager::BuildMode::Demo;
}
