/*
 * Answers the dialogue's questions and carries out its requests by passing them to the game
 * manager, dialogue manager, camera, stage and quick save. Those objects are looked up on each
 * call, and a missing one gives a neutral answer or makes the call do nothing. Awake publishes the
 * link and installs the input and volume hooks, Start connects the text speed, and the destructor
 * withdraws what Awake set. Balloon colours take two steps: the dialogue manager updates the
 * colour records, then the link paints them onto the balloons.
 */
#include "game/story/dialogue/QL_DialogueSceneLinks.h"

#include "engine/narrative/Stage.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/stage/PortraitSpineController.h"
#include "game/story/camera/QL_CameraManager.h"
#include "game/story/stage/QL_CharacterSpineData.h"
#include "engine/narrative/WriterAudio.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_SettingData.h"
#include "game/story/dialogue/QL_DialogInput.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/dialogue/QL_FastFowardButton.h"
#include "game/story/dialogue/QL_SayDialog.h"
#include "engine/ui/UI.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"

namespace {
// Null both without a game manager and when it has no dialogue manager, so every caller tests the
// result.
QL_DialogueManager* Manager() {
    QL_GameManager* gm = QL_GameManager::Instance();
    return gm ? gm->dialogueManager : nullptr;
}
}  // namespace

void QL_DialogueSceneLink::Awake() {
    current = this;
    // A reader already installed (a scripted player) keeps the balloons.
    if (!engine::narrative::DialogInput::inputSource) {
        engine::narrative::DialogInput::inputSource = &QL_DialogInput::ReadGameInput;
        // Remembered so that the destructor removes only a reader this link put in, not a scripted
        // player's.
        installedInput_ = true;
    }
    // The volume is read each time the hook is called, so a changed setting counts without
    // reinstalling it; before settings are loaded it is full volume.
    engine::narrative::WriterAudio::effectsVolume = [] {
        return QL_Static::userSettingsData ? QL_Static::userSettingsData->SFXVolume() : 1.0f;
    };
}

void QL_DialogueSceneLink::Start() {
    // The hook captures nothing and walks the active dialogs when a speed is set, so it reaches
    // balloons that became active after Start. With no manager at this point, no hook is set here.
    if (QL_DialogueManager* dm = Manager())
        dm->onTextSpeed = [](float speed) {
            for (engine::narrative::SayDialog* d : engine::narrative::SayDialog::ActiveSayDialogs())
                if (engine::narrative::Writer* w = d->GetWriter()) w->SetWritterSpeed(speed);
        };
}

QL_DialogueSceneLink::~QL_DialogueSceneLink() {
    // If a newer link has already taken over, the hooks now serve that one and must stay.
    if (current != this) return;
    current = nullptr;
    if (installedInput_) engine::narrative::DialogInput::inputSource = nullptr;
    engine::narrative::WriterAudio::effectsVolume = nullptr;
}

bool QL_DialogueSceneLink::HasGameManager() const { return QL_GameManager::Instance() != nullptr; }

void QL_DialogueSceneLink::ChangeGameState(GameState state) {
    if (QL_GameManager* gm = QL_GameManager::Instance()) gm->ChangeGameState(state);
}

bool QL_DialogueSceneLink::ScreenOverTheLine() const {
    // The phone sliding over the line, or the night being left: presses during the quit's fade
    // must not read the story on behind it.
    QL_GameManager* gm = QL_GameManager::Instance();
    return gm && (gm->Phone().HoldsInput() || NightLeft());
}

bool QL_DialogueSceneLink::NightLeft() const {
    QL_GameManager* gm = QL_GameManager::Instance();
    return gm && gm->GetGameState() == GameState::QUITGAME;
}

bool QL_DialogueSceneLink::HasDialogueManager() const { return Manager() != nullptr; }

bool QL_DialogueSceneLink::autoDialog() const {
    QL_DialogueManager* dm = Manager();
    return dm && dm->autoDialog;
}

void QL_DialogueSceneLink::SetActiveSayDialogue(engine::narrative::SayDialog* dialog, bool playerColours) {
    QL_DialogueManager* dm = Manager();
    auto it = balloonColours.find(dialog);
    if (!dm) return;
    // A balloon without a record is passed as null. Using find rather than the index operator
    // keeps such a balloon from gaining an empty map entry.
    dm->SetActiveSayDialogue(it == balloonColours.end() ? nullptr : it->second, playerColours);
    // Every balloon is repainted, not just the active one, so a change the manager made to any
    // record reaches the screen.
    for (const auto& [balloon, record] : balloonColours)
        if (balloon && balloon->IsAlive() && record) ApplyColours(*balloon, *record);
}

// A world balloon is coloured on its panel and tail; the story's box on itself.
void QL_DialogueSceneLink::ApplyColours(engine::narrative::SayDialog& balloon, const QL_SayDialogColors& record) {
    engine::GameObject* go = balloon.gameObject();
    QL_SayDialog* placer = go->GetComponentInParent<QL_SayDialog>();
    // The search through the parents may find a placer that drives another balloon; its panel and
    // tail must not be coloured for this one.
    if (placer && placer->saydialog != &balloon) placer = nullptr;
    engine::GameObject* panel = placer && placer->panelRectTranform ? placer->panelRectTranform->gameObject() : go;
    if (auto* image = panel->GetComponent<engine::ui::Image>()) image->color = record.panel;
    if (placer && placer->pointerRectTranform)
        if (auto* tail = placer->pointerRectTranform->gameObject()->GetComponent<engine::ui::Image>())
            tail->color = record.pointer;
    if (record.worldSpace)
        if (auto* canvas = go->GetComponentInParent<engine::ui::Canvas>()) canvas->sortingOrder = record.sortingOrder;
}

// Besides answering, this sets the button's look to match, so calling it has a visible effect.
// Without a dialogue manager skipping is allowed.
bool QL_DialogueSceneLink::CheckCanSkipDialogue() {
    QL_DialogueManager* dm = Manager();
    const bool can = dm ? dm->CheckCanSkipDialogue() : true;
    if (button) {
        if (can) button->SetEnableFastFoward();
        else button->SetDisableFastFoward();
    }
    return can;
}

bool QL_DialogueSceneLink::GetFastFowardPress() const {
    QL_DialogueManager* dm = Manager();
    if (!dm) return false;
    // The button's state is copied to the manager first, because its answer combines held and
    // enabled: held true with enabled false still gives false.
    dm->fastForwardHeld = button && button->pressed;
    return dm->GetFastFowardPress();
}

void QL_DialogueSceneLink::SetCurrentDialogueID(const std::string& id) {
    if (QL_DialogueManager* dm = Manager()) dm->currentDialogueID = id;
}

std::string QL_DialogueSceneLink::currentDialogueID() const {
    QL_DialogueManager* dm = Manager();
    return dm ? dm->currentDialogueID : std::string();
}

bool QL_DialogueSceneLink::GetSetAutoCameraStatus() const {
    return cameraManager && cameraManager->GetSetAutoCameraStatus();
}

bool QL_DialogueSceneLink::CameraStateIsZoom() const {
    return cameraManager && cameraManager->cameraState == QL_CameraManager::CameraState::Zoom;
}

engine::narrative::Stage* QL_DialogueSceneLink::stage() const {
    if (cameraManager && cameraManager->stage) return cameraManager->stage;
    return engine::narrative::Stage::Find();
}

// No value means the speaker is not a spine character, and the say command then uses the
// portrait's point instead. A spine character whose point is gone still gets a state, with an
// empty position.
std::optional<QL_DialogueLinks::SpineState> QL_DialogueSceneLink::CharacterSpineState(
    engine::narrative::Character* speaker) const {
    auto* spine = dynamic_cast<CharacterSpine*>(speaker);
    if (!spine) return std::nullopt;
    const PortraitSpineState& state = spine->SpineState();
    SpineState out;
    out.onScreen = state.onScreen;
    if (state.position && state.position->IsAlive()) out.position = state.position->name;
    return out;
}

// Any missing link in the chain from stage to skeleton gives null. The returned pointer is
// borrowed; the spine's data keeps ownership.
engine::skeletal::SkeletonAnimation* QL_DialogueSceneLink::GetCharacterSpineFromPosition(const std::string& position) const {
    auto* controller = dynamic_cast<PortraitSpineController*>(stage());
    CharacterSpine* spine = controller ? controller->GetCharacterSpineFromPosition(position) : nullptr;
    QL_CharacterSpineData* data = spine ? spine->SpineState().characterSpineObject.get() : nullptr;
    return data ? data->skeletonAnimation.get() : nullptr;
}

engine::narrative::Flowchart* QL_DialogueSceneLink::runningFlowchart() const {
    QL_SaveLoadInGameManager* save = QL_SaveLoadInGameManager::Instance();
    return save ? save->runningFlowchart : nullptr;
}

// The in-game options own the setting; the controller's pause-menu link reaches them.
void QL_DialogueSceneLink::ChangeAutoDialogue() {
    if (QL_GameManager* gm = QL_GameManager::Instance()) gm->PauseMenu().ChangeAutoDialogue();
}

void QL_DialogueSceneLink::AddOnAutoDialogueChange(std::function<void()> listener) {
    if (QL_GameManager* gm = QL_GameManager::Instance()) gm->PauseMenu().AddOnAutoDialogueChange(std::move(listener));
}
