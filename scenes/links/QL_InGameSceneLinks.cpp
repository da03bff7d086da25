#include "scenes/links/QL_InGameSceneLinks.h"

#include "engine/narrative/Flowchart.h"
#include "engine/platform/Unicode.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/stage/QL_CharacterSpineData.h"

void QL_InGameSceneLinks::Install(QL_GameManager* game) {
    phone_.game = engine::Ref<QL_GameManager>(game);
    QL_PhoneSceneLink::story = &phone_;
}

void QL_InGameSceneLinks::Uninstall() {
    if (QL_PhoneSceneLink::story == &phone_) QL_PhoneSceneLink::story = nullptr;
    phone_.game = {};
}

// ---------------------------------------------------------------- the phone

void QL_InGameSceneLinks::PhoneLink::ChangeInGameState(GameState state) {
    if (auto* g = game.get()) g->ChangeGameState(state);
}

QL_SmartPhoneManager* QL_InGameSceneLinks::PhoneLink::SmartPhone() {
    auto* g = game.get();
    return g ? dynamic_cast<QL_SmartPhoneManager*>(g->links.phone) : nullptr;
}

void QL_InGameSceneLinks::PhoneLink::HandleShoulderButton() {
    if (auto* g = game.get(); g && g->drinkManager) g->drinkManager->HandleShoulderButton();
}

void QL_InGameSceneLinks::PhoneLink::SelectAnyInteractableIngredient() {
    if (auto* g = game.get(); g && g->drinkManager) g->drinkManager->SelectAnyInteractableIngredient();
}

QL_PhoneLink* QL_InGameSceneLinks::PhoneLink::Phone() {
    auto* g = game.get();
    return g ? &g->Phone() : nullptr;
}

void QL_InGameSceneLinks::PhoneLink::ForgetPhone(QL_PhoneLink* phone) {
    if (auto* g = game.get(); g && g->links.phone == phone) g->links.phone = nullptr;
}

void QL_InGameSceneLinks::PhoneLink::ForgetNewspaper(QL_NewspaperLink* newspaper) {
    if (auto* g = game.get(); g && g->links.newspaper == newspaper) g->links.newspaper = nullptr;
}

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

void QL_InGameSceneLinks::PhoneLink::SetPlayingBgmKey(const std::string& key) {
    if (auto* g = game.get(); g && g->saveLoadInGameManager) g->saveLoadInGameManager->playingBgmKey = key;
}

bool QL_InGameSceneLinks::PhoneLink::ExecuteBlock(const std::string& blockName) {
    auto* g = game.get();
    auto* save = g ? g->saveLoadInGameManager : nullptr;
    return save && save->runningFlowchart && save->runningFlowchart->ExecuteBlock(blockName);
}

bool QL_InGameSceneLinks::PhoneLink::FindReactingCharacter(const std::string& key, std::string& id,
                                                           std::optional<Pose>& pose) {
    if (key.empty()) return false;
    // The cast speaks under its key in lower case.
    CharacterSpine* spine = CharacterSpine::GetCharacterSpineByName(key);
    if (!spine) spine = CharacterSpine::GetCharacterSpineByName(engine::unicode::ToLower(key));
    if (!spine) return false;
    QL_Static::characterSpineSP = spine;
    id = spine->DialogueNameId();
    if (QL_CharacterSpineData* object = spine->SpineState().characterSpineObject.get())
        pose = Pose{object->lastActiveAnimation, object->lastActiveID, object->loopLastActive};
    return true;
}
