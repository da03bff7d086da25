/*
 * Keeps a table of event handlers by name and holds the handlers that only certain characters use.
 * Registration happens during static initialisation; QL_CharacterSpineData::InitHandleEvent later
 * finds a handler by the name in the record and calls its EventHandler for each animation event. A
 * handler is one shared object per name, so characters that name the same one share its clips and
 * settings.
 */
#include "game/story/stage/QL_CharacterSpineEventHandler.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweening.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/story/stage/PortraitSpineController.h"
#include "game/story/stage/QL_StageLinks.h"

namespace {
// The map is a local static, built on first use, so a registration made during static
// initialisation finds it ready whatever order the source files start in.
std::map<std::string, std::shared_ptr<QL_CharacterSpineEventHandler>>& Handlers() {
    static std::map<std::string, std::shared_ptr<QL_CharacterSpineEventHandler>> map;
    return map;
}
std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
// The cast's handler assets, by the names their records give (clips are set by the scenes).
[[maybe_unused]] const bool registered = [] {
    QL_CharacterSpineEventHandler::Register("QL_CharacterSpineLisetteEventHandler",
                                            std::make_shared<QL_CharacterSpineLisetteEventHandler>());
    QL_CharacterSpineEventHandler::Register("QL_CharacterSpineWerewolfEventHandler",
                                            std::make_shared<QL_CharacterSpineWerewolfEventHandler>());
    return true;
}();

// Clips may be unset; a null clip or a missing audio manager simply gives no sound.
void Play(const engine::AudioClipPtr& clip) {
    if (QL_AudioManager* audio = QL_AudioManager::Instance(); audio && clip) audio->PlaySfx(clip, false, false, -1);
}
}  // namespace

void QL_CharacterSpineEventHandler::Register(const std::string& name,
                                             std::shared_ptr<QL_CharacterSpineEventHandler> handler) {
    Handlers()[name] = std::move(handler);
}

// An unknown name gives a null pointer, which callers must test.
std::shared_ptr<QL_CharacterSpineEventHandler> QL_CharacterSpineEventHandler::Find(const std::string& name) {
    auto it = Handlers().find(name);
    return it == Handlers().end() ? nullptr : it->second;
}

// This only drops the table's reference. Listeners that captured the handler keep it alive and go
// on calling it.
void QL_CharacterSpineEventHandler::Unregister(const std::string& name) { Handlers().erase(name); }

void QL_CharacterSpineLisetteEventHandler::EventHandler(const std::shared_ptr<QL_ScriptableCharacterData>&,
                                                        engine::skeletal::TrackEntry&,
                                                        const engine::skeletal::Event& e) {
    if (e.name() != AUDIOPOOF_EVENT) return;
    if (QL_AudioManager* audio = QL_AudioManager::Instance()) audio->PlayPoofSFX();
}

void QL_CharacterSpineWerewolfEventHandler::EventHandler(const std::shared_ptr<QL_ScriptableCharacterData>& record,
                                                         engine::skeletal::TrackEntry&,
                                                         const engine::skeletal::Event& e) {
    const std::string& name = e.name();
    if (name == SCREENSHAKE_EVENT) {
        // While a comic panel is active the shake goes to the camera that draws this character's
        // panel. The route is record name, lower-cased, to stage position, lower-cased, to camera,
        // so a position Left is looked up as left. Without a stage or record the position is
        // empty.
        engine::Camera* camera = nullptr;
        QL_StageLinks* link = QL_StageLinks::current;
        if (link && link->HasComicPanelManager() && link->comicPanelActive()) {
            PortraitSpineController* stage = PortraitSpineController::ActiveStage();
            std::string position = stage && record
                                       ? stage->GetPositionCharacterByCharacterName(Lower(record->characterName))
                                       : std::string();
            camera = link->GetCameraRenderByPosition(Lower(position));
        }
        // Without the panel's own camera the slam still shakes the screen.
        if (!camera) camera = engine::Camera::main();
        Play(slamSFX);
        if (camera)
            engine::tween::DOShakePosition(camera, cameraShakeTime, cameraShakeStrength, cameraVibrato,
                                           randomnessShake, true);
        // The pad vibrates for cameraShakeTime too, so by default both last 0.3, and it does so
        // even if no camera was found.
        if (QL_ControllerInputManager* input = QL_ControllerInputManager::Instance())
            input->VibrateJoystick(joystickVibrate, cameraShakeTime);
    } else if (name == AUDIOANGRY_EVENT) {
        // An empty list must stop here, as there is no index to draw. The draw relies on Range
        // leaving out its upper bound: three clips give Range(0, 3) and indices 0 to 2.
        if (angrySFX.empty()) return;
        Play(angrySFX[static_cast<size_t>(growlRandom_.Range(0, static_cast<int>(angrySFX.size())))]);
    } else if (name == AUDIOCALM_EVENT) {
        Play(calmSFX);
    } else if (name == AUDIOIDLE_EVENT) {
        Play(idleSFX);
    }
}
