/*
 * Gives developer builds an in-game panel that changes the profile, the scene and the running
 * story or endless game. A static initialiser registers AtStartUp as the start-up hook; in the
 * panel build that binds the buttons once, and from then on Update watches for a held J or a drawn
 * circle. Opening picks the controls that fit the current scene and refills the lists from the
 * profile. Most profile commands end in Save, while scene commands go through QL_DevPanelLink and
 * pass over a scene that is not installed there.
 */
#include "game/frontend/devpanel/QL_DebugMode.h"

#include "game/core/boot/QL_FrontEndHooks.h"

// Built twice: without the panel for the shipped game, with it for developer builds and tests.
#ifndef NIGHTCAFE_DEVELOPER_PANEL
#define NIGHTCAFE_DEVELOPER_PANEL 0
#endif

namespace {
// The value itself is unused; the variable exists so that the lambda sets the hook during static
// initialisation, before start-up can read it.
[[maybe_unused]] const bool startUpHooked = [] {
    QL_FrontEndHooks::Get().debugModeAtStartUp = &QL_DebugMode::AtStartUp;
    return true;
}();
}  // namespace

void QL_DebugMode::DestroyDebugMode() { engine::Destroy(gameObject()); }

#if !NIGHTCAFE_DEVELOPER_PANEL

// The shipped game: an empty object that start-up removes; nothing binds it.
QL_DebugMode* QL_DebugMode::Create() {
    auto* debug = engine::GameObject::Create("DebugMode")->AddComponent<QL_DebugMode>();
    debug->singeltonDestroyOnLoad = true;
    return debug;
}

void QL_DebugMode::AtStartUp() {
    if (auto* debug = Instance()) debug->DestroyDebugMode();
}

void QL_DebugMode::Update() {}

#else

#include <charconv>

#include "engine/input/Input.h"
#include "engine/platform/CommandLine.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/content/QL_ContentRows.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/frontend/devpanel/CircleGesture.h"
#include "game/frontend/links/QL_DevPanelLink.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/persistence/QL_AchievementData.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {

constexpr const char* kCurrentValue = "Current Value : ";
constexpr const char* kTotalValue = "Total Value : ";

// Two overloads, because some controls are held as objects and others as components; both pass
// over a null, so a control left unbound is simply skipped.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Say(engine::ui::Text* text, const std::string& prefix, const std::string& value) {
    if (text) text->SetText(prefix + value);
}
void OnClick(engine::ui::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}
void Save() { QL_SaveLoadManager::SaveProfileData(); }

// A field's whole number; none when it holds anything else.
std::optional<int> WholeNumber(const engine::ui::InputField* field) {
    long v = 0;
    if (!field || !engine::cli::ParseWhole(field->text(), INT32_MIN, INT32_MAX, v)) return std::nullopt;
    return static_cast<int>(v);
}

// A condition's target, read the same whatever the machine's locale.
std::optional<float> TargetNumber(const std::string& text) {
    float v = 0;
    // from_chars stops at the first character it cannot use, so the end is compared with the end
    // of the text: "1.5x" parses as 1.5 but leaves the x and is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// An index outside the list, as with an empty dropdown, gives an empty string, which
// HandleCharaDropdown takes as no character chosen.
std::string OptionText(const engine::ui::Dropdown* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->options.size())) return {};
    return list->options[static_cast<size_t>(index)].text;
}

bool InStoryScene() {
    return QL_Static::currentScene == QL_Static::SCENE_INGAME || QL_Static::currentScene == QL_Static::SCENE_INGAME_DEMO;
}

}  // namespace

void QL_DebugMode::AtStartUp() {
    if (auto* debug = Instance()) debug->InitDebugMode();
}

void QL_DebugMode::InitDebugMode() {
    InitButtons();
    debugOpen = false;
}

// Adds up the frames on which J is down and starts from zero as soon as it is released. Reaching
// the threshold also clears the sum, so a key that stays down has to earn the full time again:
// with a threshold of 2 seconds, about 4 seconds of holding would answer true twice.
bool QL_DebugMode::CheckKeyHoldToOpenDebugMode(float elapsedTime) {
    if (!engine::Input::GetKey(engine::Key::J)) {
        holdDuration = 0;
        return false;
    }
    holdDuration += elapsedTime;
    if (holdDuration < HOLD_DURATION_THRESHOLD) return false;
    holdDuration = 0;
    return true;
}

void QL_DebugMode::Update() {
    // Until start-up has bound the buttons nothing here runs, so the panel cannot open with dead
    // controls.
    if (!initialized) return;
    // While the panel is closed the two value texts follow the profile's points and the chosen
    // character's affection, and are rewritten only when the number differs from the one last
    // shown.
    if (!debugOpen) {
        if (const auto profile = QL_Static::profileData; profile && profile->baristaPoint != shownBaristaPoint_) {
            shownBaristaPoint_ = profile->baristaPoint;
            Say(baristaPointValueText, kCurrentValue, std::to_string(shownBaristaPoint_));
        }
        if (characterChoiceAffection != shownAffection_) {
            shownAffection_ = characterChoiceAffection;
            Say(characterAffectionValueText, kCurrentValue, std::to_string(shownAffection_));
        }
    }
    // The stroke is sampled every frame, whatever J does. Real time: a paused game opens it too.
    const bool circle = circleGesture && circleGesture->isGestureDone();
    // Evaluated before the test below, not inside it, so the hold timer is also fed on frames
    // where a circle has already answered.
    const bool held = CheckKeyHoldToOpenDebugMode(engine::Time::unscaledDeltaTime());
    if ((held || circle) && MayOpen()) ActivateCheatMode();
}

// Refuses while the panel is up, during boot and splash, and while a story scene is in its latte
// art. The latte art question needs an installed scene; without one a story scene allows the
// panel.
bool QL_DebugMode::MayOpen() const {
    if (debugModeCanvas && debugModeCanvas->activeSelf()) return false;
    // No scene changed yet means the boot scene is still running.
    const std::string& scene = QL_Static::currentScene;
    if (scene.empty() || scene == QL_Static::SCENE_INIT || scene == QL_Static::SCENE_SPLASH_SCENE) return false;
    if (InStoryScene())
        if (auto* scene = QL_DevPanelLink::current; scene && scene->StoryInLatteArt()) return false;
    return true;
}

// The controls are chosen before the canvas is shown, and debugOpen keeps Update from overwriting
// the value texts in the meantime.
void QL_DebugMode::ActivateCheatMode() {
    debugOpen = true;
    SetUIMenuDebugMode();
    Show(debugModeCanvas, true);
}

void QL_DebugMode::CloseDebugMode() {
    debugOpen = false;
    Show(debugModeCanvas, false);
    // The open panel wrote its own texts there: the closed one writes its values again.
    shownBaristaPoint_ = shownAffection_ = NOT_SHOWN;
}

// Hides the scene-dependent set first, because the scene may have changed since the last opening,
// then shows what fits. Buttons missing from these lists, such as clearBrewData and the gallery
// and achievement ones, keep the state they have. UnlockAllCharacter also runs this while the
// panel is open, to bring new characters into the dropdown.
void QL_DebugMode::SetUIMenuDebugMode() {
    for (auto* c : {skipOpeningButton, endDayButton, tobeContinuedButton, endGameButton, unlockAllCharButton,
                    unlockAllDrinkButton, maxAffection, resetData, flagGameCompletedButton, flagGameNotCompletedButton,
                    showIngameUIButton, hideIngameUIButton})
        Show(c, false);
    for (auto* p : {characterAffectionDayPanel, jumpDayPanel, baristaPointPanel, characterAffectionPanel, endlessModePanel})
        Show(p, false);

    const std::string& scene = QL_Static::currentScene;
    if (scene == QL_Static::SCENE_INIT || scene == QL_Static::SCENE_SPLASH_SCENE) return;
    const bool story = InStoryScene(), endless = scene == QL_Static::SCENE_ENDLESSMODE;
    const bool opening = scene == QL_Static::SCENE_OPENING_SCENE;
    // The opening has no game-cleared flags; everywhere else the common set shows.
    for (auto* c : {unlockAllCharButton, unlockAllDrinkButton, maxAffection, resetData}) Show(c, true);
    for (auto* p : {jumpDayPanel, baristaPointPanel, characterAffectionPanel}) Show(p, true);
    Show(flagGameCompletedButton, !opening);
    Show(flagGameNotCompletedButton, !opening);
    Show(skipOpeningButton, opening);
    for (auto* c : {endDayButton, endGameButton, tobeContinuedButton}) Show(c, story);
    Show(characterAffectionDayPanel, story);
    Show(showIngameUIButton, story || endless);
    Show(hideIngameUIButton, story || endless);
    Show(endlessModePanel, endless);

    InitCharaDropdown();
    if (story || opening || scene == QL_Static::SCENE_DAILYCUTSCENE_SCENE || scene == QL_Static::SCENE_MAIN_MENU)
        InitDropdownStoryArc();
    InitBaristaPoint();
}

void QL_DebugMode::InitButtons() {
    // Binding twice would run every command twice per click.
    if (initialized) return;
    OnClick(closeDebug, [this] { CloseDebugMode(); });
    OnClick(skipOpeningButton, [this] { SkipOpening(); });
    OnClick(endDayButton, [this] { EndDay(); });
    OnClick(endGameButton, [this] { EndGame(); });
    OnClick(tobeContinuedButton, [this] { ToBeContinued(); });
    OnClick(unlockAllCharButton, [this] { UnlockAllCharacter(); });
    OnClick(unlockAllDrinkButton, [this] { UnlockAllDrinks(); });
    OnClick(maxAffection, [this] { MaximizeAllCharacterAffection(); });
    OnClick(enterBaristaPoint, [this] { BaristaPointButton(); });
    OnClick(characterAffectionButton, [this] { SetAffectionButton(); });
    OnClick(currentDayAffectionButton, [this] { GetCurrentAffection(); });
    OnClick(storyArcButton, [this] { SetStoryArcButton(); });
    OnClick(resetData, [this] { ResetData(); });
    OnClick(clearBrewData, [this] { ClearBrewData(); });
    OnClick(unlockAllGalleryButton, [this] { UnlockAllGallery(); });
    OnClick(unlockAchievementButton, [this] { UnlockAllAchivement(); });
    OnClick(resetAllAchievementButton, [this] { ResetAchivement(); });
    OnClick(flagGameCompletedButton, [this] { SetGameClearedFlag(true); });
    OnClick(flagGameNotCompletedButton, [this] { SetGameClearedFlag(false); });
    OnClick(drmFreeOnButton, [this] { SetDrmFreeLoad(true); });
    OnClick(drmFreeOffButton, [this] { SetDrmFreeLoad(false); });
    OnClick(showIngameUIButton, [this] { SetActiveIngameUI(true); });
    OnClick(hideIngameUIButton, [this] { SetActiveIngameUI(false); });
    OnClick(endlessModeAddTime, [this] { AddTimeEndlessMode(); });
    OnClick(endlessModeAddCorrect, [this] { AddCorrectEndlessMode(); });
    OnClick(endlessModeAddWrong, [this] { AddWrongEndlessMode(); });
    OnClick(endlessModeNextLevel, [this] { AddLevelEndlessMode(1); });
    OnClick(endlessModePreviousLevel, [this] { AddLevelEndlessMode(-1); });
    OnClick(endlessModeNewDrinkRequestLevel, [this] { RequestNewDrinkEndlessMode(); });
    // Kept behind the same guard, since it creates a button per day and a second run would add
    // them all again.
    InitJumpDayButton();
    initialized = true;
}

void QL_DebugMode::InitJumpDayButton() {
    if (!dayButtonTemplate || !jumpDayButtonContentPanel) return;
    for (int day = 1; day <= MAX_DAY; ++day) {
        auto* go = engine::Instantiate(dayButtonTemplate, jumpDayButtonContentPanel);
        if (!go) continue;
        go->name = "Day" + std::to_string(day);
        if (auto* label = go->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(std::to_string(day));
        // day is copied into each lambda, so each button keeps its own number after the loop has
        // moved on.
        OnClick(go->GetComponent<engine::ui::Button>(), [this, day] { JumpDay(day); });
    }
}

// Rebuilds the list each time the menu is laid out, since unlocks may have added characters. The
// previous position is put back without notifying, so HandleCharaDropdown has to be called by hand
// at the end to refresh the choice and its texts. Old listeners are removed first, or one pick
// would be handled once per past opening.
void QL_DebugMode::InitCharaDropdown() {
    if (!characterAffectionDropdown) return;
    auto* list = characterAffectionDropdown;
    const int chosen = list->value();
    list->ClearOptions();
    std::vector<std::string> keys;
    // Null records are left out, so a list position need not match a record's position; the choice
    // is therefore kept by key.
    if (const auto profile = QL_Static::profileData)
        for (const auto& record : profile->unlockedCharacterDataList)
            if (record) keys.push_back(record->key.value_or(""));
    list->AddOptions(keys);
    list->SetValueWithoutNotify(chosen);
    list->onValueChanged.RemoveAllListeners();
    list->onValueChanged.AddListener([this](int index) { HandleCharaDropdown(index); });
    if (!list->options.empty()) HandleCharaDropdown(list->value());
}

void QL_DebugMode::HandleCharaDropdown(int index) {
    characterChoice = OptionText(characterAffectionDropdown, index);
    if (characterChoice.empty()) {
        characterChoiceAffection = 0;
        if (characterAffectionInputField) characterAffectionInputField->SetTextWithoutNotify("0");
    } else {
        characterChoiceAffection = QL_Static::GetCharacterAllAffection(characterChoice, true);
        // The field shows what this panel set (day -1), not the whole total.
        if (characterAffectionInputField)
            characterAffectionInputField->SetTextWithoutNotify(
                std::to_string(QL_Static::GetCharacterAffection(-1, characterChoice, "", false)));
    }
    Say(characterAffectionValueText, kTotalValue, std::to_string(characterChoiceAffection));
}

void QL_DebugMode::InitDropdownStoryArc() {
    if (storyArcDropdown) storyArcDropdown->ClearOptions();
    if (storyArcValueDropdown) storyArcValueDropdown->ClearOptions();
    if (const auto profile = QL_Static::profileData) profile->InitStoryArcData();
    if (storyArcValueDropdown) {
        // The options must stay in the order of the enum's numbers: HandleStoryArcDropdown selects
        // an option by casting the status to int, and HandleStoryArcValueDropdown compares the
        // index with GOOD.
        storyArcValueDropdown->AddOptions({std::string(nc::content::ArcEndingStatusName(ArcEndingStatus::NORMAL)),
                                           std::string(nc::content::ArcEndingStatusName(ArcEndingStatus::GOOD))});
        // Replaced, not added: each opening would otherwise stack another listener.
        storyArcValueDropdown->onValueChanged.RemoveAllListeners();
        storyArcValueDropdown->onValueChanged.AddListener([this](int index) { HandleStoryArcValueDropdown(index); });
    }
    if (!storyArcDropdown) return;
    storyArcDropdown->AddOptions(QL_Static::allStoryArcKeyList);
    storyArcDropdown->onValueChanged.RemoveAllListeners();
    storyArcDropdown->onValueChanged.AddListener([this](int index) { HandleStoryArcDropdown(index); });
    // The arc on show counts as chosen, so the set button never acts on an arc the player cannot see.
    if (!storyArcDropdown->options.empty()) HandleStoryArcDropdown(storyArcDropdown->value());
}

// Brings the chosen arc's stored ending into the panel. An arc without a record shows as NORMAL,
// and the value list is set without notifying because storyArcChoiceValue already holds the
// status.
void QL_DebugMode::HandleStoryArcDropdown(int index) {
    storyArcChoice = OptionText(storyArcDropdown, index);
    const auto profile = QL_Static::profileData;
    const auto record = profile ? profile->GetStoryArcData(storyArcChoice) : nullptr;
    storyArcChoiceValue = record ? record->endingStatus : ArcEndingStatus::NORMAL;
    if (storyArcValueDropdown) storyArcValueDropdown->SetValueWithoutNotify(static_cast<int>(storyArcChoiceValue));
    Say(storyArcValueText, kCurrentValue, std::string(nc::content::ArcEndingStatusName(storyArcChoiceValue)));
}

// Only remembers the choice; the record changes when SetStoryArcButton runs. An index other than
// GOOD's counts as NORMAL.
void QL_DebugMode::HandleStoryArcValueDropdown(int index) {
    storyArcChoiceValue = index == static_cast<int>(ArcEndingStatus::GOOD) ? ArcEndingStatus::GOOD : ArcEndingStatus::NORMAL;
}

void QL_DebugMode::InitBaristaPoint() {
    const auto profile = QL_Static::profileData;
    if (profile && baristaPointInputField) baristaPointInputField->SetTextWithoutNotify(std::to_string(profile->baristaPoint));
}

// ---- commands

void QL_DebugMode::SkipOpening() {
    // Closing comes first, here and in the three commands that follow, so the canvas is hidden and
    // debugOpen cleared before the scene reacts.
    CloseDebugMode();
    QL_MenuSceneChange::Ask({.scene = QL_Static::SCENE_DAILYCUTSCENE_SCENE});
}

void QL_DebugMode::EndDay() {
    CloseDebugMode();
    if (auto* scene = QL_DevPanelLink::current) scene->SetEndOfDayFlowChart();
}

void QL_DebugMode::EndGame() {
    CloseDebugMode();
    if (auto* scene = QL_DevPanelLink::current) scene->ShowEndGame();
}

void QL_DebugMode::ToBeContinued() {
    CloseDebugMode();
    if (auto* scene = QL_DevPanelLink::current) scene->ShowToBeContinued();
}

// Walks the full character table rather than the unlocked list, then lays the menu out again so
// the dropdown offers the new keys.
void QL_DebugMode::UnlockAllCharacter() {
    for (const auto& [key, character] : QL_Static::allSosmedCharacterDataList) QL_Static::UnlockCharacter(key, {}, true);
    Save();
    SetUIMenuDebugMode();
}

// Checks before adding, so a drink already unlocked is not added to the profile a second time.
void QL_DebugMode::UnlockAllDrinks() {
    if (const auto profile = QL_Static::profileData)
        for (const auto& [id, drink] : QL_Static::allPredefinedDrinkList)
            if (drink && !profile->CheckDrinkUnlockedContain(drink->drinkID)) profile->AddDrinkUnlocked(drink->drinkID);
    Save();
}

void QL_DebugMode::MaximizeAllCharacterAffection() {
    if (const auto profile = QL_Static::profileData)
        for (const auto& record : profile->unlockedCharacterDataList)
            if (record) record->SetAffection(QL_Static::MAX_AFFECTION);
    // The cached total is read again after the change, so that Update writes the new figure once
    // the panel is closed.
    if (!characterChoice.empty()) characterChoiceAffection = QL_Static::GetCharacterAllAffection(characterChoice, true);
    Save();
}

void QL_DebugMode::BaristaPointButton() {
    const auto value = WholeNumber(baristaPointInputField);
    const auto profile = QL_Static::profileData;
    // Text that is not a whole number, or a missing profile, leaves the points alone and skips the
    // save.
    if (!value || !profile) return;
    profile->baristaPoint = *value;
    Save();
}

void QL_DebugMode::SetAffectionButton() {
    if (const auto value = WholeNumber(characterAffectionInputField)) SetCharacterAffection(*value);
}

void QL_DebugMode::SetCharacterAffection(int value) {
    // The lookup may unlock the character and save, which replaces the active profile: read it after.
    const int idx = QL_Static::CheckContainsUnlockedCharacterDataAndUnlock(characterChoice);
    const auto profile = QL_Static::profileData;
    if (idx >= 0 && profile && static_cast<size_t>(idx) < profile->unlockedCharacterDataList.size()) {
        profile->unlockedCharacterDataList[static_cast<size_t>(idx)]->SetAffection(value);
        characterChoiceAffection = QL_Static::GetCharacterAllAffection(characterChoice, true);
        Say(characterAffectionValueText, kTotalValue, std::to_string(characterChoiceAffection));
    }
    Save();
}

// Although it only shows a number, the lookup may unlock the chosen character first. The figure is
// asked for the current inGameDay, unlike the total from GetCharacterAllAffection, and the
// installed scene supplies the bound key that goes with it.
void QL_DebugMode::GetCurrentAffection() {
    if (QL_Static::CheckContainsUnlockedCharacterDataAndUnlock(characterChoice) < 0) return;
    std::string boundKey;
    if (auto* scene = QL_DevPanelLink::current) boundKey = scene->AffectionCalculationBoundKey();
    Say(characterAffectionDayValueText, kCurrentValue,
        std::to_string(QL_Static::GetCharacterAffection(QL_Static::inGameDay, characterChoice, boundKey, true)));
}

// Writes the choice pending from the value dropdown into the arc's record. With no record for
// storyArcChoice nothing changes and nothing is saved.
void QL_DebugMode::SetStoryArcButton() {
    const auto profile = QL_Static::profileData;
    const auto record = profile ? profile->GetStoryArcData(storyArcChoice) : nullptr;
    if (!record) return;
    record->endingStatus = storyArcChoiceValue;
    Say(storyArcValueText, kCurrentValue, std::string(nc::content::ArcEndingStatusName(storyArcChoiceValue)));
    Save();
}

void QL_DebugMode::ResetData() {
    const auto profile = QL_Static::profileData;
    // The profile counts as stored only if its id is a whole number from 0 to MAX_PROFILE_DATA -
    // 1; a missing id, or text such as "tmp", leads to the temporary path.
    long slot = -1;
    const bool inSlot = profile && profile->idProfileData &&
                        engine::cli::ParseWhole(*profile->idProfileData, 0, QL_SaveLoadManager::MAX_PROFILE_DATA - 1, slot);
    // A temporary profile has no slot to write: a fresh temporary one replaces it, unsaved.
    if (inSlot)
        QL_SaveLoadManager::CreateNewProfileData(profile->profileName.value_or(""), static_cast<int>(slot), true);
    else
        QL_SaveLoadManager::CreateDefaultTemporaryProfileData();
    // Must follow the creation above: it fetches the active profile itself, so it works on the
    // fresh one and not on the one still held in profile.
    ResetAchivement();
    CloseDebugMode();
    QL_MenuSceneChange::Ask({.scene = QL_Static::SCENE_MAIN_MENU});
}

void QL_DebugMode::ClearBrewData() {
    if (const auto profile = QL_Static::profileData) profile->brewData = {};
    Save();
}

void QL_DebugMode::UnlockAllGallery() {
    for (const auto& [key, item] : QL_Static::allGalleryList)
        if (item) QL_Static::UnlockGallery(item->galleryItemKey);
    Save();
}

// Feeds each condition's own target in as progress on the matching statistic, so achievements
// unlock by way of the profile's statistics instead of being marked directly. A condition whose
// target cannot be read is logged and the rest go on.
void QL_DebugMode::UnlockAllAchivement() {
    for (const auto& achievement : QL_AchievementManager::achievementDataList) {
        if (!achievement) continue;
        for (const auto& condition : achievement->unlockCondition) {
            const auto target = TargetNumber(condition.TargetVarValue());
            if (!target) {
                engine::Log::Warning("Developer panel: achievement " + achievement->achievementId + " has target \"" +
                                     condition.TargetVarValue() + "\", not a number; that condition is skipped");
                continue;
            }
            const auto& statistic = condition.gameStatisticData;
            // Progress may unlock and save, which replaces the active profile: fetch it each time.
            if (const auto profile = QL_Static::profileData)
                profile->AddGameStatisticProgress(
                    QL_GameStatisticData::ConvertToKey(statistic.GameStatisticType(), statistic.TargetAdditionalVarKey()),
                    *target);
        }
    }
    Save();
}

// Statistics are emptied together with the achievement records, because that progress is what
// unlocks achievements. The manager is updated after both are empty, and the platform reset runs
// even without a profile.
void QL_DebugMode::ResetAchivement() {
    if (const auto profile = QL_Static::profileData) {
        profile->gameStatisticSaveDataDictionary = {};
        profile->achievementSaveDataDictionary = {};
        QL_AchievementManager::UpdateAchievmentCurrentProfileData();
    }
    QL_AchievementManager::ResetAchievementFromPlatform();
}

void QL_DebugMode::SetGameClearedFlag(bool cleared) {
    if (const auto profile = QL_Static::profileData) profile->gameCleared = cleared;
    Save();
}

// Sets a flag of the running game only; unlike SetGameClearedFlag it neither touches the profile
// nor saves.
void QL_DebugMode::SetDrmFreeLoad(bool on) { QL_Static::drmFreeLoad = on; }

// The canvas buttons switch in whatever scene has a canvas, while the status panel is asked for
// only in endless mode.
void QL_DebugMode::SetActiveIngameUI(bool active) {
    if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveIngameButtonUIGlassMode(active);
    if (QL_Static::currentScene != QL_Static::SCENE_ENDLESSMODE) return;
    if (auto* scene = QL_DevPanelLink::current) scene->SetActiveEndlessStatusPanel(active);
}

void QL_DebugMode::JumpDay(int day) {
    CloseDebugMode();
    // isLoadGame takes the 0-based index, so the button marked 5 stores 4.
    QL_Static::isLoadGame = day - 1;
    QL_MenuSceneChange::Ask({.scene = QL_Static::SCENE_INGAME, .async = true, .showProgressLoading = true});
}

void QL_DebugMode::AddTimeEndlessMode() {
    if (auto* scene = QL_DevPanelLink::current) scene->AddEndlessTime(ADD_TIME);
}

void QL_DebugMode::AddCorrectEndlessMode() {
    if (auto* scene = QL_DevPanelLink::current) scene->AddEndlessCorrectOrder();
    RequestNewDrinkEndlessMode();
}

void QL_DebugMode::AddWrongEndlessMode() {
    if (auto* scene = QL_DevPanelLink::current) scene->AddEndlessWrongOrder();
    RequestNewDrinkEndlessMode();
}

// step is 1 or -1 from the two level buttons. The drink is requested after the level change, so
// the request meets the new level.
void QL_DebugMode::AddLevelEndlessMode(int step) {
    if (auto* scene = QL_DevPanelLink::current) scene->AddEndlessLevel(step);
    RequestNewDrinkEndlessMode();
}

// The station keeps the handle of its own request and stops a running one before it starts anew.
void QL_DebugMode::RequestNewDrinkEndlessMode() {
    if (auto* scene = QL_DevPanelLink::current) scene->RequestNewEndlessDrink();
}

#endif
