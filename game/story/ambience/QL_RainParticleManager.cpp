/*
 * Two separate parts make up the weather. One looks up a day's weather record and passes its
 * values to the mist, the light rain and the rain ambience. The other creates a fixed set of drops
 * once and reuses them: each drop lowers itself every frame and asks its manager for a new place
 * at the top when it has fallen far enough.
 */
#include "game/story/ambience/QL_RainParticleManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"

void QL_RainParticleManager::OnEnable() {
    if (started_) return;
    started_ = true;
    for (engine::ParticleSystem* ps : {bigRainPS, bigRainMistPS})
        if (ps && !ps->isPlaying()) ps->Play();
}

void QL_RainParticleManager::ApplyCurrentRainData() { ApplyRainData(QL_Static::inGameDay); }

void QL_RainParticleManager::ApplyRainData(int day) {
    if (day < 0) {
        const auto& profile = QL_Static::profileData;
        const auto quickSave = profile ? profile->quickSaveData : nullptr;
        // A quick save with a negative day is passed over for the farthest day reached, and with
        // no profile at all the day is 0.
        day = quickSave && quickSave->currentDay >= 0 ? quickSave->currentDay : profile ? profile->maxDayReached : 0;
    }
    const auto& days = QL_Static::dailyDataList;
    if (days.empty()) {
        engine::Log::Error("Rain Data Notfound");
        return;
    }
    // A day past the end of the list is logged and shown with day 0's weather: day 12 of a list of
    // 10 becomes day 0. The list is known not to be empty by now, so index 0 exists.
    if (day < 0 || static_cast<size_t>(day) >= days.size()) {
        engine::Log::Error("Rain Data Notfound");
        day = 0;
    }
    const auto& daily = days[static_cast<size_t>(day)];
    const auto weather = daily ? daily->weatherData : nullptr;
    if (!weather) {
        // A day without a weather record keeps whatever weather is showing.
        engine::Log::Error("Rain Data Notfound");
        return;
    }
    SetSmallRainEmission(weather->smallRainEmission);
    SetMist(weather->activeMist, weather->mistEmission);
    // The rain is heard as it is seen: a day that rains loops the rain ambience (carrying on
    // when it already loops, from the cutscene into the cafe), a dry day silences it.
    if (QL_AudioManager* audio = QL_AudioManager::Instance(); audio && audio->rainAmbience) {
        // Only the light rain's emission decides the sound; a day with mist alone is silent.
        if (weather->smallRainEmission > 0)
            audio->PlayAmbientBgm(true, audio->rainAmbience);
        else
            audio->StopAmbience(audio->rainAmbience);
    }
}

void QL_RainParticleManager::SetMist(bool activeMist, int intensity) {
    if (!bigRainMistPS) return;
    bigRainMistPS->main.maxParticles = intensity;
    bigRainMistPS->emission.enabled = activeMist;
    // The division is between integers and drops the remainder: an intensity of 12 gives a rate of
    // 2, and anything from 0 to 4 gives 0.
    bigRainMistPS->emission.rateOverTime = static_cast<float>(intensity / 5);
}

void QL_RainParticleManager::SetSmallRainEmission(float emission) {
    if (smallRainScript) smallRainScript->intensity = emission;
}

void QL_RainParticleManager::SetBigRainEmission(int maxParticles, int emission) {
    if (!bigRainPS) return;
    bigRainPS->emission.rateOverTime = static_cast<float>(emission);
    bigRainPS->main.maxParticles = maxParticles;
}

void QL_RainParticleManager::SetBigRainVelocityOverTime(float speed) {
    if (bigRainPS) bigRainPS->velocityOverLifetime.speedModifier = speed;
}

void QL_RainManager::OnEnable() {
    if (started_) return;
    // Set before the template is checked, so a missing template is warned about once and not tried
    // again on a later enable.
    started_ = true;
    if (!raindropPrefab) {
        engine::Log::Warning("rain: QL_RainManager has no raindrop template; no drops fall");
        return;
    }
    for (int i = 0; i < kRaindropCount; ++i) {
        engine::GameObject* drop = engine::Instantiate(raindropPrefab, gameObject());
        if (!drop) return;
        MoveWaterToRandomPosition(drop);
        // The drop needs this link to be sent back to the top; without it, it would go on falling.
        if (auto* r = drop->GetComponentInChildren<QL_Raindrop>(true)) r->rainManager = this;
    }
}

// Used both for the first placing and for each return to the top. The spread in height keeps the
// drops from falling in one line, and each return may also change the drop's sprite.
void QL_RainManager::MoveWaterToRandomPosition(engine::GameObject* raindrop) {
    if (!raindrop) return;
    raindrop->transform().SetPosition({random_.Range(-10.0f, 13.0f), random_.Range(5.0f, 7.0f),
                                       random_.Range(0.0f, 2.0f)});
    if (raindropSprites.empty()) return;
    if (auto* sprite = raindrop->GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->sprite = raindropSprites[static_cast<size_t>(
            random_.Range(0, static_cast<int>(raindropSprites.size())))];
}

void QL_Raindrop::Update() {
    engine::Vector3 p = transform().position();
    // A fixed step a frame, as the drops were drawn to fall.
    p.y -= 0.2f;
    transform().SetPosition(p);
    // A drop placed at y 5.5 goes below 1.4 on its 21st frame, at about 1.3, and is placed anew in
    // that same frame.
    if (p.y < 1.4f && rainManager && rainManager->IsAlive()) rainManager->MoveWaterToRandomPosition(gameObject());
}
