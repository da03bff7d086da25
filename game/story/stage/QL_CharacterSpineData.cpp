/*
 * Drives one character's skeleton in two directions: callers start animation lists through
 * RunAnimation, and the skeleton's animation events come back through HandleEvent. InitHandleEvent
 * must run when the skeleton has a state, or no event arrives here. RunAnimation fills trackID,
 * which ClearAnimation and StopAnimation use to know which tracks to empty. Effects are created on
 * first need, then hidden, moved and shown again rather than made anew. The showDrink and
 * showPhone flags outlive a list, so ShowItem::Previous can carry the earlier choice on.
 */
#include "game/story/stage/QL_CharacterSpineData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/skeletal/Animator.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/stage/QL_CharacterSpineEventHandler.h"

using engine::GameObject;
using engine::skeletal::AnimationState;
using engine::skeletal::BoneFollower;
using engine::skeletal::SkeletonAnimation;

namespace {
void Hide(const engine::Ref<GameObject>& effect) {
    if (effect && effect->activeSelf()) effect->SetActive(false);
}
void PlayAnimator(GameObject* effect) {
    if (auto* a = effect->GetComponentInChildren<engine::Animator>(true)) a->Play(0);
}
}  // namespace

void QL_CharacterSpineData::Awake() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<SkeletonAnimation>();
}

// Listener ids mean something only to the state that issued them. The stored pointer is compared
// with the live state before it is followed, so a state that has been replaced is never touched
// through it.
void QL_CharacterSpineData::Unsubscribe() {
    // The state may have been rebuilt since (a re-initialised skeleton starts without listeners).
    if (subscribedTo_ && skeletonAnimation && skeletonAnimation->state() == subscribedTo_)
        for (auto id : listeners_) subscribedTo_->RemoveListener(id);
    listeners_.clear();
    subscribedTo_ = nullptr;
}

void QL_CharacterSpineData::InitHandleEvent(std::shared_ptr<QL_ScriptableCharacterData> record) {
    characterData = std::move(record);
    // A second call must not double every sound and effect: drop our earlier listeners first.
    Unsubscribe();
    AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr;
    // The record is already stored by now, but nothing is subscribed; another call is needed once
    // a state exists.
    if (!state) return;
    subscribedTo_ = state;
    listeners_.push_back(state->OnEvent([this](engine::skeletal::TrackEntry& t, const engine::skeletal::Event& e) {
        HandleEvent(t, e);
    }));
    // The handler is looked up by name here, not at each event, so one registered later is picked
    // up only by the next InitHandleEvent. The lambda's copy of the shared pointer keeps the
    // handler alive even after Unregister.
    if (characterData && !characterData->characterSpineEventHandler.empty()) {
        auto handler = QL_CharacterSpineEventHandler::Find(characterData->characterSpineEventHandler);
        if (handler)
            listeners_.push_back(state->OnEvent(
                [this, handler](engine::skeletal::TrackEntry& t, const engine::skeletal::Event& e) {
                    handler->EventHandler(characterData, t, e);
                }));
    }
}

// The first entry for a track replaces what plays there, and later entries for the same track
// queue behind it. For (0, a), (0, b), (1, c), a is set on track 0, b is added after it, c is set
// on track 1, and trackID ends as 0, 1. The phone and cup are handled even when there is no
// animation state.
void QL_CharacterSpineData::RunAnimation(const std::vector<PortraitSpineAnimation>& list, ShowItem phone,
                                         ShowItem cup) {
    trackID.clear();
    AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr;
    if (state) {
        const auto& data = state->data();
        for (const auto& entry : list) {
            const std::string name = entry.animationName.value_or(std::string());
            // A name the skeleton lacks is skipped before its track is recorded, so the next valid
            // entry on that track still counts as the first and replaces the old animation.
            if (!data.FindAnimation(name)) continue;
            if (std::find(trackID.begin(), trackID.end(), entry.trackID) != trackID.end()) {
                state->AddAnimation(entry.trackID, name, entry.loop, 2);
                continue;
            }
            trackID.push_back(entry.trackID);
            // Only entries that open a track are saved, and each overwrites the one before. In the
            // example above c on track 1 is what RunLastActiveAnimation replays, not the queued b.
            if (QL_Static::saveLastAnimation) SaveLastActiveAnimation(entry.trackID, name, entry.loop);
            state->SetAnimation(entry.trackID, name, entry.loop);
        }
    }
    // With the object inactive the cup request is dropped: showDrink and the cup slot stay as they
    // were, while the phone below is still updated.
    if (gameObject() && gameObject()->activeInHierarchy())
        StartCoroutine(ShowDrink(cup));
    ShowPhone(phone);
}

// Clears only the tracks noted by the latest RunAnimation, and leaves trackID filled.
void QL_CharacterSpineData::ClearAnimation() {
    AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr;
    if (!state) return;
    for (int t : trackID) state->ClearTrack(t);
}

// The tracks are emptied before the pose is reset, so the latest list does not go on animating
// over the setup pose.
void QL_CharacterSpineData::StopAnimation() {
    ClearAnimation();
    if (skeletonAnimation && skeletonAnimation->skeleton()) skeletonAnimation->skeleton()->SetToSetupPose();
    // The smoke drifts on after the character leaves; steam and cigarette go with it.
    Hide(drinkSteamParticleSpawn);
    Hide(cigaratteParticleSpawn);
}

void QL_CharacterSpineData::ResetDrinkAndPhoneVariable() {
    showDrink = false;
    showPhone = true;
}

void QL_CharacterSpineData::SaveLastActiveAnimation(int track, std::string name, bool loop) {
    lastActiveID = track;
    lastActiveAnimation = std::move(name);
    loopLastActive = loop;
}

void QL_CharacterSpineData::RunLastActiveAnimation() {
    AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr;
    // An empty name means nothing has been saved yet, so the current animation is left alone.
    if (!state || lastActiveAnimation.empty()) return;
    state->SetAnimation(lastActiveID, lastActiveAnimation, loopLastActive);
}

// Previous returns the current flag. If showPhone is true, Hide makes it false, and a following
// Previous keeps it false.
bool QL_CharacterSpineData::ConvertShowItemToBool(ShowItem item, bool current) {
    switch (item) {
        case ShowItem::Show: return true;
        case ShowItem::Hide: return false;
        case ShowItem::Previous: break;
    }
    return current;
}

// An entry without a name never matches, not even when the name sought is empty.
bool QL_CharacterSpineData::CheckAnimationContain(const std::vector<PortraitSpineAnimation>& list,
                                                  std::string_view name) {
    return std::any_of(list.begin(), list.end(), [&](const PortraitSpineAnimation& a) {
        return a.animationName && *a.animationName == name;
    });
}

void QL_CharacterSpineData::ShowSlotItem(std::string_view slotName, bool shown) {
    engine::skeletal::Slot* slot = skeletonAnimation ? skeletonAnimation->FindSlot(slotName) : nullptr;
    if (!slot) return;
    // Only the alpha hides the item; the attachment stays in the slot. That is why ShowDrink tests
    // showDrink as well as HasAttachment. Any other tint on the slot is replaced by white.
    slot->color = engine::Color(1, 1, 1, shown ? 1.0f : 0.0f);
}

void QL_CharacterSpineData::ShowPhone(ShowItem item) {
    showPhone = ConvertShowItemToBool(item, showPhone);
    ShowSlotItem(PHONE_SLOTNAME, showPhone);
}

// The flag and slot change at once, while the steam is settled after a short wait. Both showDrink
// and the attachment are read after that wait, so a change made meanwhile, such as
// ResetDrinkAndPhoneVariable, decides whether steam appears.
engine::Routine QL_CharacterSpineData::ShowDrink(ShowItem item) {
    showDrink = ConvertShowItemToBool(item, showDrink);
    ShowSlotItem(DRINK_SLOTNAME, showDrink);
    co_await engine::WaitForSeconds{0.01f};
    if (!showDrink) {
        Hide(drinkSteamParticleSpawn);
        co_return;
    }
    engine::skeletal::Slot* cupSlot = skeletonAnimation ? skeletonAnimation->FindSlot(DRINK_SLOTNAME) : nullptr;
    bool hasCup = cupSlot && cupSlot->HasAttachment();
    // Steam needs a cup attached to the slot, not just the flag. If there is none at first,
    // nothing is spawned and a later ShowDrink tries again.
    if (!drinkSteamParticleSpawn) {
        if (hasCup) drinkSteamParticleSpawn = CreateVFXOnBone(drinkSteamParticle, STEAMDRINK_BONE);
    } else if (!hasCup) {
        Hide(drinkSteamParticleSpawn);
    } else if (!drinkSteamParticleSpawn->activeSelf()) {
        // Steam that was hidden is cleared and replayed, so it starts afresh instead of resuming
        // with old particles. Steam that is already active is left running.
        drinkSteamParticleSpawn->SetActive(true);
        for (auto* ps : drinkSteamParticleSpawn->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            ps->Clear(false);
            ps->Play(false);
        }
    }
}

// Each call makes a new object, so callers keep the result and reuse it. Null comes back when
// there is no prefab or no instance could be made.
GameObject* QL_CharacterSpineData::CreateVFXOnBone(const engine::Prefab& vfx, std::string_view boneName) {
    if (!vfx) return nullptr;
    GameObject* go = engine::Instantiate(vfx, gameObject());
    if (!go) return nullptr;
    auto* follower = go->AddComponent<BoneFollower>();
    // The follower gets its skeleton before the bone name, since the name refers to a bone of that
    // skeleton. Activation comes last, so a prefab stored inactive appears only when its follower
    // is set up.
    follower->skeletonRenderer = skeletonAnimation.get();
    follower->SetBone(boneName);
    go->SetActive(true);
    return go;
}

// A cigarette already showing only changes bone and its animator is not restarted, so moving from
// cigarPos1 to cigarPos2 does not interrupt it. The animator plays again only after the effect was
// hidden.
void QL_CharacterSpineData::CreateCigaratteParticle(std::string_view boneName) {
    if (!cigaratteParticleSpawn) {
        cigaratteParticleSpawn = CreateVFXOnBone(cigaratteParticle, boneName);
        if (cigaratteParticleSpawn) PlayAnimator(cigaratteParticleSpawn.get());
        return;
    }
    if (auto* f = cigaratteParticleSpawn->GetComponent<BoneFollower>()) f->SetBone(boneName);
    if (!cigaratteParticleSpawn->activeSelf()) {
        cigaratteParticleSpawn->SetActive(true);
        PlayAnimator(cigaratteParticleSpawn.get());
    }
}

void QL_CharacterSpineData::CreateSmokeParticle(std::string_view boneName) {
    if (!smokeParticleSpawn) {
        smokeParticleSpawn = CreateVFXOnBone(smokeParticle, boneName);
        if (smokeParticleSpawn) PlayAnimator(smokeParticleSpawn.get());
        return;
    }
    // Unlike the cigarette, smoke replays its animator on every event, because each event is a new
    // puff even if the last one is still active.
    if (auto* f = smokeParticleSpawn->GetComponent<BoneFollower>()) f->SetBone(boneName);
    smokeParticleSpawn->SetActive(true);
    PlayAnimator(smokeParticleSpawn.get());
}

// Sorts events by exact name and ignores those it does not know, which leaves them to the
// character's own handler.
void QL_CharacterSpineData::HandleEvent(engine::skeletal::TrackEntry&, const engine::skeletal::Event& e) {
    const std::string& name = e.name();
    QL_AudioManager* audio = QL_AudioManager::Instance();
    if (name == DRINKAUDIO_EVENT) {
        if (!audio) return;
        if (characterData && characterData->drinkEffect)
            audio->PlaySfx(characterData->drinkEffect, false, false, -1);
        else
            audio->PlayDrinkSFX();
    } else if (name == CIGARPOS1_EVENT || name == CIGARPOS2_EVENT || name == CIGARPOS3_EVENT) {
        // The event name doubles as the bone name: cigarPos3 puts the cigarette on the bone
        // cigarPos3.
        CreateCigaratteParticle(name);
    } else if (name == CIGAROFF_EVENT) {
        Hide(cigaratteParticleSpawn);
    } else if (name == SMOKEPOS1_EVENT) {
        CreateSmokeParticle(SMOKEPOS1_EVENT);
    } else if (name == SMOKEOFF_EVENT) {
        Hide(smokeParticleSpawn);
    } else if (name == RINGTONE_EVENT) {
        QL_ControllerInputManager* input = QL_ControllerInputManager::Instance();
        // Sound and vibration are independent, so the pad still shakes without an audio manager.
        // The record supplies the strength and duration; without a record 0.5 and 0.3 are used.
        if (characterData) {
            if (audio) {
                if (characterData->ringtoneEffect)
                    audio->PlaySfx(characterData->ringtoneEffect, false, false, -1);
                else
                    audio->PlayRingtoneSFX();
            }
            if (input) input->VibrateJoystick(characterData->vibrateIntensity, characterData->durationVibrate);
        } else {
            if (audio) audio->PlayRingtoneSFX();
            if (input) input->VibrateJoystick(0.5f, 0.3f);
        }
    }
}
