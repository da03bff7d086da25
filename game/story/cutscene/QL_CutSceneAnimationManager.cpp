/*
 * Runs the scene as coroutines and tweens that overlap in time. Awake puts camera, sky and lights
 * in their starting state, and OnEnable then starts DoAnimation, which starts TextAnimation beside
 * it and moves on to the lights. TextAnimation reads textCutscene and delayTextTimer as
 * InitDailyCutsceneText leaves them, so that method has to run first for its lines to count. Once
 * the date line is typed, canLoadScene lets Update react to input and ask for the story scene.
 */
#include "game/story/cutscene/QL_CutSceneAnimationManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Unicode.h"
#include "engine/tween/Tweening.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/boot/QL_FrontEndHooks.h"

namespace tw = engine::tween;

namespace {

// Searching resumes behind the inserted value, so a value that contains its own tag is not
// expanded again and the loop ends. The tag must not be empty.
void Replace(std::string& text, const std::string& tag, const std::string& value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
}

// Gives null for a day outside the list, and a stored entry may itself be null, so callers test
// the result.
std::shared_ptr<QL_ScriptableDailyData> DayRecord(int day) {
    const auto& days = QL_Static::dailyDataList;
    if (day >= 0 && day < static_cast<int>(days.size())) return days[static_cast<size_t>(day)];
    return nullptr;
}

void ShowAll(const std::vector<engine::GameObject*>& objects, bool shown) {
    for (auto* go : objects)
        if (go) go->SetActive(shown);
}

}  // namespace

// Without initialised game data this returns before initialized_ is set, which also keeps OnEnable
// from starting the animation.
void QL_CutSceneAnimationManager::Awake() {
    if (!QL_Static::CheckInitialized()) return;
    initialized_ = true;
    if (auto* audio = QL_AudioManager::Instance()) audio->PlayDailyCutsceneBGM();
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (mainCamera) mainCamera->transform().localPosition = startPostionCamera;
    if (!material) {
        // Works on a copy, so the hue, saturation and value written below and by the tweens do not
        // reach hsvMaterial. A material that is already set is used as it is.
        material = hsvMaterial ? std::make_shared<engine::gpu::Material>(*hsvMaterial)
                               : std::make_shared<engine::gpu::Material>(nullptr);
        if (material->name.empty()) material->name = "DailyCutsceneSky";
    }
    material->SetFloat(HueShift, 0);
    material->SetFloat(Sat, 1);
    material->SetFloat(Val, 1);
    // The renderers find the material by name, which is why an unnamed one was given a name above.
    for (auto* s : sprite)
        if (s) s->materialName = material->name;
    ShowAll(highBuildingLightA, false);
    ShowAll(lowBuildingLightB, false);
    ShowAll(cafeLight, false);
    if (nightcupLight) nightcupLight->SetActive(false);
    if (pressAnyText) pressAnyText->gameObject()->SetActive(false);
}

// started_ lets the animation begin once; disabling and enabling the object again does not replay
// it.
void QL_CutSceneAnimationManager::OnEnable() {
    if (!initialized_ || started_) return;
    started_ = true;
    InitMoonSprite();
    if (rainManager) rainManager->ApplyCurrentRainData();
    StartCoroutine(DoAnimation());
}

// A day without a record borrows the moon of day 0. If that has no record or weather data either,
// the sprite is cleared.
void QL_CutSceneAnimationManager::InitMoonSprite() {
    if (!moonSpriteRenderer) return;
    auto day = DayRecord(QL_Static::inGameDay);
    if (!day) day = DayRecord(0);
    moonSpriteRenderer->sprite = day && day->weatherData ? day->weatherData->moonSprite : nullptr;
}

engine::Routine QL_CutSceneAnimationManager::DoAnimation() {
    StartCoroutine(TextAnimation());
    if (mainCamera) tw::DOLocalMove(mainCamera->transform(), endPostionCamera, cameraSpeed).SetDelay(0.5f);
    // The tweens hold a bare pointer, while ownership stays with the member material. Replacing
    // that member during the sky change could leave them pointing at a destroyed object.
    engine::gpu::Material* m = material.get();
    tw::DOFloat(m, nightHSV.hue, HueShift, skySpeedChange).SetEase(tw::Ease::Linear);
    tw::DOFloat(m, nightHSV.saturation, Sat, skySpeedChange).SetEase(tw::Ease::Linear);
    tw::DOFloat(m, nightHSV.value, Val, skySpeedChange).SetEase(tw::Ease::Linear);

    co_await engine::WaitForSeconds{2.1f};
    for (auto* light : highBuildingLightA) {
        if (light) light->SetActive(true);
        // The whole row shares 1.5 seconds: five lights come on 0.3 seconds apart. A null entry
        // still uses up its share, and an empty list never reaches the division.
        co_await engine::WaitForSeconds{1.5f / static_cast<float>(highBuildingLightA.size())};
    }
    // Not awaited, so the cafe lights come on at their own 0.3 second pace while the low buildings
    // light up.
    StartCoroutine(CafeLightAnimation());
    for (auto* light : lowBuildingLightB) {
        if (light) light->SetActive(true);
        co_await engine::WaitForSeconds{1.5f / static_cast<float>(lowBuildingLightB.size())};
    }
    co_await engine::WaitForSeconds{0.1f};
    if (nightcupLight) nightcupLight->SetActive(true);
    co_await engine::NextFrame{};
}

engine::Routine QL_CutSceneAnimationManager::CafeLightAnimation() {
    for (auto* light : cafeLight) {
        if (light) light->SetActive(true);
        co_await engine::WaitForSeconds{0.3f};
    }
}

engine::Routine QL_CutSceneAnimationManager::Type(std::string line) {
    if (!dialogueText) co_return;
    // Counts code points rather than bytes, so accented or non-Latin text types at the same pace:
    // 20 characters at 0.05 take 1 second. The count has to come before the line is moved into the
    // tween. The wait below adds a second for reading.
    durationType = textSpeed * static_cast<float>(engine::unicode::CodePointCount(line));
    tw::DOText(dialogueText, std::move(line), durationType, true).SetEase(tw::Ease::Linear);
    co_await engine::WaitForSeconds{durationType + 1};
}

std::string QL_CutSceneAnimationManager::DateLine() {
    // Calculated before the override check, so this call is made on days with their own text too.
    const auto date = QL_Static::CalculateInGameStoryDate(QL_Static::inGameDay, true);
    const auto& loc = QL_Static::localizer;
    const auto day = DayRecord(QL_Static::inGameDay);
    if (day && day->overrideDailyCutsceneText) return loc ? loc->OverrideDailyLocalization(day->overrideTextKey) : "";
    const auto civil = QL_Static::ToCivil(date);
    std::string text = QL_Static::GetLongDateFormatLocalization();
    Replace(text, "[YEAR]", std::to_string(civil.year));
    Replace(text, "[MONTH]", QL_Static::GetMonthLocalization(QL_Static::MonthName(civil.month)));
    Replace(text, "[DAY]", std::to_string(civil.day));
    Replace(text, "[ORDINAL]", QL_Static::SetOrdinalNumber(civil.day));
    return QL_Static::GetWeekdayLocalization(date) + ", \n" + text;
}

engine::Routine QL_CutSceneAnimationManager::TextAnimation() {
    // Delays the text so that it ends near the end of the camera move. Two lines of 20 characters
    // make delayTextTimer 4, so the lead is 10 - (4 + 1) = 5 seconds. Longer texts can make it
    // zero or negative, and then only the fixed 0.9 seconds remain.
    const float lead = cameraSpeed - (delayTextTimer + 1);
    if (lead > 0) co_await engine::WaitForSeconds{lead};
    co_await engine::WaitForSeconds{0.9f};
    for (const auto& line : textCutscene) {
        if (dialogueText) dialogueText->SetText("");
        co_await Type(line);
    }
    if (dialogueText) dialogueText->SetText("");
    co_await Type(DateLine());
    if (pressAnyText) {
        pressAnyText->gameObject()->SetActive(true);
        pressAnyText->StartFadeText();
    }
    // Set only after the date line has been typed and held, so earlier key presses do nothing.
    canLoadScene = true;
    co_await engine::NextFrame{};
}

void QL_CutSceneAnimationManager::InitDailyCutsceneText() {
    if (!QL_Static::localizer) return;
    textCutscene = QL_Static::localizer->DailyCutsceneLocalization(QL_Static::inGameDay + 1);
    // Must follow the timing in Type: typing time plus one second for each line. The sum is added
    // to what delayTextTimer already holds, while textCutscene is replaced.
    for (const auto& line : textCutscene) delayTextTimer += textSpeed * static_cast<float>(engine::unicode::CodePointCount(line)) + 1;
}

std::string QL_CutSceneAnimationManager::StorySceneName() {
    return QL_FrontEndHooks::ExhibitionRunning() ? QL_Static::SCENE_INGAME_DEMO : QL_Static::SCENE_INGAME;
}

void QL_CutSceneAnimationManager::Update() {
    if (!canLoadScene) return;
    if (!engine::Input::anyKey() && !engine::Input::AnyPadControlWasPressed()) return;
    // Cleared before the change is requested, so further presses while the next scene loads do not
    // request it again.
    canLoadScene = false;
    if (pressAnyText) pressAnyText->StopFadeText();
    ++sceneChanges_;
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreenAsync(StorySceneName(), false, true, false, false, 0.6f, 0.3f);
    else
        engine::Log::Error("Daily cutscene: no scene changer; the story scene cannot be loaded");
}
