/*
 * Connects the game manager to the scene's camera, stage and ambience, and gives the stage a way
 * back to the story. Install hands out pointers to link objects held inside this component, so
 * Uninstall must withdraw them before it goes. The links forward each call to a manager if the
 * scene has one, and otherwise do nothing or return a neutral value. The stage part also turns the
 * characters on screen into save data and puts them back from it.
 */
#include "game/story/stage/QL_StageSceneLinks.h"

#include "game/core/registry/QL_Static.h"
#include "game/story/stage/PortraitSpineController.h"
#include "game/story/ambience/QL_BackgroundAnimationManager.h"
#include "game/story/camera/QL_CameraManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/ambience/QL_RainParticleManager.h"

using Show = QL_CharacterSpineData::ShowItem;

// The owner pointers are set first, because the links follow them without a check as soon as
// anyone calls. A null game is allowed: the story link is still installed, but its HasGameManager
// answers false.
void QL_StageSceneLinks::Install(QL_GameManager* game) {
    camera_.owner = stage_.owner = ambience_.owner = story_.owner = this;
    game_ = game;
    story_.game = game;
    if (game) {
        game->links.camera = &camera_;
        game->links.stage = &stage_;
        game->links.ambience = &ambience_;
    }
    QL_StageLinks::current = &story_;
}

// Each pointer is cleared only if it still refers to this object's link, so a link installed since
// by another scene stays in force. OnDestroy and the destructor both call this; the second run
// finds game_ empty and nothing of its own left.
void QL_StageSceneLinks::Uninstall() {
    if (QL_StageLinks::current == &story_) QL_StageLinks::current = nullptr;
    if (QL_GameManager* game = game_.get()) {
        if (game->links.camera == &camera_) game->links.camera = nullptr;
        if (game->links.stage == &stage_) game->links.stage = nullptr;
        if (game->links.ambience == &ambience_) game->links.ambience = nullptr;
    }
    game_.reset();
}

void QL_StageSceneLinks::OnDestroy() { Uninstall(); }
QL_StageSceneLinks::~QL_StageSceneLinks() { Uninstall(); }

// ---- camera

void QL_StageSceneLinks::CameraLink::Init() {
    if (auto* c = owner->cameraManager) c->Init();
}
void QL_StageSceneLinks::CameraLink::CalculateBrewOffsetCamera() {
    if (auto* c = owner->cameraManager) c->CalculateBrewOffsetCamera();
}
// Without a camera manager the callback runs at once, so a caller waiting for the move to end is
// not left hanging.
void QL_StageSceneLinks::CameraLink::MoveCameraBrewMode(bool isBrewMode, const std::string& position,
                                                         std::function<void()> onComplete) {
    if (auto* c = owner->cameraManager)
        c->MoveCameraBrewMode(isBrewMode, position, std::move(onComplete));
    else if (onComplete)
        onComplete();
}
void QL_StageSceneLinks::CameraLink::MoveAndZoom(int cameraState, engine::Vector3 position, float zoomSize) {
    // Saves hold the state as a number; one the camera does not know is the normal view.
    auto state = cameraState >= 0 && cameraState <= 3 ? static_cast<QL_CameraManager::CameraState>(cameraState)
                                                      : QL_CameraManager::CameraState::NormalView;
    // States 0 to 3 pass through unchanged, while -1 or 4 becomes NormalView.
    if (auto* c = owner->cameraManager) c->MoveAndZoom(state, position, zoomSize, 0, nullptr);
}
// Without a camera manager this and the getters below return zero values.
int QL_StageSceneLinks::CameraLink::cameraState() const {
    return owner->cameraManager ? static_cast<int>(owner->cameraManager->cameraState) : 0;
}
engine::Vector3 QL_StageSceneLinks::CameraLink::cameraVectorPostion() const {
    return owner->cameraManager ? owner->cameraManager->cameraVectorPostion : engine::Vector3();
}
float QL_StageSceneLinks::CameraLink::cameraZoomSize() const {
    return owner->cameraManager ? owner->cameraManager->cameraZoomSize : 0;
}
float QL_StageSceneLinks::CameraLink::startZoomBeforeBrewing() const {
    return owner->cameraManager ? owner->cameraManager->startZoomBeforeBrewing : 0;
}
void QL_StageSceneLinks::CameraLink::SetStartZoomBeforeBrewing(float value) {
    if (auto* c = owner->cameraManager) c->startZoomBeforeBrewing = value;
}

// ---- stage

std::string QL_StageSceneLinks::StageLink::GetPositionCharacterByCharacterName(const std::string& key) const {
    // The stage assigned to the scene takes precedence; the active stage is used only when none is
    // assigned.
    PortraitSpineController* s = owner->stage ? owner->stage : PortraitSpineController::ActiveStage();
    if (!s) return {};
    std::string position = s->GetPositionCharacterByCharacterName(key);
    // If the stage knows no position for the key, the answer of GetCharacterSpineFromName for the
    // same key is returned instead.
    return position.empty() ? s->GetCharacterSpineFromName(key) : position;
}

std::vector<QL_CharacterSaveData> QL_StageSceneLinks::StageLink::OnScreenCharacters() const {
    return QL_StageSceneLinks::OnScreenCharacters();
}

// The character is shown on every active stage of the spine kind; other stages are passed over.
void QL_StageSceneLinks::StageLink::ShowSavedCharacter(const QL_CharacterSaveData& saved,
                                                       const QL_CharacterSmartPhoneReaction* phoneReaction) {
    for (engine::narrative::Stage* s : engine::narrative::Stage::ActiveStages())
        if (auto* p = dynamic_cast<PortraitSpineController*>(s))
            QL_StageSceneLinks::ShowSavedCharacter(p, saved, phoneReaction);
}

// Builds one record for each character whose onScreen flag is set, stage by stage.
// ShowSavedCharacter reads the same fields back.
std::vector<QL_CharacterSaveData> QL_StageSceneLinks::OnScreenCharacters() {
    std::vector<QL_CharacterSaveData> list;
    for (engine::narrative::Stage* s : engine::narrative::Stage::ActiveStages()) {
        auto* p = dynamic_cast<PortraitSpineController*>(s);
        if (!p) continue;
        for (CharacterSpine* c : p->CharactersSpineOnStage()) {
            if (!c || !c->SpineState().onScreen) continue;
            QL_CharacterSaveData d;
            d.charaName = c->DialogueNameId();
            // A character without a position is saved with an empty position name.
            d.charaPosition = c->SpineState().position ? c->SpineState().position->name : std::string();
            d.animationList = c->SpineState().animationList;
            // Without an animation object the phone and drink flags keep the save record's own
            // defaults.
            if (QL_CharacterSpineData* object = c->SpineState().characterSpineObject.get()) {
                d.showPhone = object->showPhone;
                d.showDrink = object->showDrink;
            }
            list.push_back(std::move(d));
        }
    }
    return list;
}

// Rebuilds a saved character as an ordinary Show command, so it takes the same path as one shown
// by the story. Missing names are looked up as empty strings, and the fade lasts 0.
void QL_StageSceneLinks::ShowSavedCharacter(PortraitSpineController* stage, const QL_CharacterSaveData& saved,
                                            const QL_CharacterSmartPhoneReaction* phoneReaction) {
    if (!stage) return;
    PortraitSpineOptions o(false);
    o.characterSpine = CharacterSpine::GetCharacterSpineByName(saved.charaName.value_or(""));
    o.animationList = saved.animationList;
    o.toPosition = stage->GetPosition(saved.charaPosition.value_or(""));
    o.display = engine::narrative::DisplayType::Show;
    o.fadeDuration = 0;
    // The saved flags become Show or Hide, never Previous, so the result does not depend on what
    // the animation object held before loading.
    o.showDrink = saved.showDrink ? Show::Show : Show::Hide;
    o.showPhone = saved.showPhone ? Show::Show : Show::Hide;
    stage->RunPortraitSpineCommand(o, [] {});
    CharacterSpine* c = o.characterSpine;
    // The quick save has already matched the reaction to this character (by id, then shown name).
    if (!c || !phoneReaction) return;
    if (QL_CharacterSpineData* object = c->SpineState().characterSpineObject.get()) {
        // These fields are written after the portrait command, because RunAnimation overwrites
        // them while saveLastAnimation is on. The replay then puts the saved animation on its
        // track; with no saved name it does nothing.
        object->lastActiveAnimation = phoneReaction->lastActiveAnimation.value_or("");
        object->lastActiveID = phoneReaction->lastActiveID;
        object->loopLastActive = phoneReaction->loopLastActive;
        // QL_RunLastActiveAnimationCommand reads this pointer, so when the reaction block ends it
        // acts on the restored character.
        QL_Static::characterSpineSP = c;
        object->RunLastActiveAnimation();
    }
}

// ---- ambience

void QL_StageSceneLinks::AmbienceLink::ApplyCurrentRainData() {
    // A scene without rain or an animated background leaves these managers unset, and the calls
    // are then ignored.
    if (auto* r = owner->rainParticleManager) r->ApplyCurrentRainData();
}
void QL_StageSceneLinks::AmbienceLink::InitBackgroundAnimation() {
    if (auto* b = owner->backgroundAnimationManager) b->Init();
}

// ---- back to the story

bool QL_StageSceneLinks::StoryLink::HasGameManager() const { return game.get() != nullptr; }
QL_CameraManager* QL_StageSceneLinks::StoryLink::cameraManager() const { return owner->cameraManager; }
// Needs both a live game manager and its dialogue manager; if either is absent no block runs.
void QL_StageSceneLinks::StoryLink::ExecuteNextBlock() {
    // The controller also asks once the camera is back; the dialogue manager awards one serve once.
    if (QL_GameManager* gm = game.get())
        if (gm->dialogueManager) gm->dialogueManager->ExecuteNextBlock();
}
