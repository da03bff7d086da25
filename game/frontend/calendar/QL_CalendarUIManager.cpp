/*
 * Fills the calendar's selected-day panel and carries the player from the continue button into the
 * game. SetSelectedData turns a day index into heading, weekday, date and cast pictures, replacing
 * those of the previous day. The continue button asks through the pop-up manager: "yes" leads to
 * ContinueGame, which fades to black, sets the load state in QL_Static and asks for a scene
 * change, while "no" returns input to the calendar. Days are counted from zero here, but shown and
 * looked up in the met list from one.
 */
#include "game/frontend/calendar/QL_CalendarUIManager.h"

#include <algorithm>

#include "engine/tween/Tweening.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/pausemenu/QL_MenuSceneChange.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/frontend/links/QL_PlaySceneLink.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"

using State = QL_ControllerInputManager::State;
using CB = QL_PopUpManager::ConfirmationButton;

namespace {
void SetInput(State s) {
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(s);
}
// Without a localizer the key itself is shown.
std::string CalendarTerm(const std::string& key) {
    return QL_Static::localizer ? QL_Static::localizer->DirectLocalization(key) : key;
}
void SetText(engine::ui::Text* t, const std::string& s) {
    if (t) t->text = s;
}
// A missing text counts as empty, so the pop-up info keeps its four lines.
std::string TextOf(engine::ui::Text* t) { return t ? t->text : std::string(); }
std::shared_ptr<QL_SaveStateData> QuickSave() {
    auto profile = QL_Static::profileData;
    return profile ? profile->quickSaveData : nullptr;
}
// Whether the player met the character on that day (counted from 1).
bool Met(int dayFromOne, const QL_ScriptableCharacterData& c) {
    // A character without a save icon counts as not met, so callers may use characterSaveIcon
    // without checking it after a true result.
    auto profile = QL_Static::profileData;
    const auto* met = profile ? profile->GetCharaterMetList(dayFromOne) : nullptr;
    return met && std::find(met->begin(), met->end(), c.characterNameKey) != met->end() && c.characterSaveIcon;
}
const char* StatusName(QuickSaveDataStatus s) {
    switch (s) {
        case QuickSaveDataStatus::UNCHECKED: return "UNCHECKED";
        case QuickSaveDataStatus::VALID: return "VALID";
        case QuickSaveDataStatus::JUMP_TO_DAY_START: return "JUMP_TO_DAY_START";
        case QuickSaveDataStatus::JUMP_TO_FARTHEST_REACHED_DAY: return "JUMP_TO_FARTHEST_REACHED_DAY";
        case QuickSaveDataStatus::GAME_CLEARED: return "GAME_CLEARED";
        case QuickSaveDataStatus::NULL_: return "NULL";
    }
    return "?";
}
}  // namespace

void QL_CalendarUIManager::Start() {
    // If the static data isn't ready yet, nothing is bound here and Initialize has to be called
    // later.
    if (QL_Static::haveBeenInitialized) Initialize();
}

void QL_CalendarUIManager::Initialize() {
    // A second run would add the listeners again, and one click on continue would then ask twice.
    if (initialized_) return;
    initialized_ = true;
    if (backMainMenuButton)
        backMainMenuButton->onClick.AddListener([this] {
            // The scene is read at the click, so the same button leads back to the main menu or to
            // the pause menu; in other scenes it does nothing.
            if (!saveMenuManager) return;
            if (QL_Static::currentScene == QL_Static::SCENE_MAIN_MENU) saveMenuManager->BackToMainMenu();
            else if (QL_Static::currentScene == QL_Static::SCENE_INGAME) saveMenuManager->BackToPauseInGameMenu();
        });
    if (lastPlayedDataUI && lastPlayedDataUI->continueButton)
        lastPlayedDataUI->continueButton->onClick.AddListener([this] { OnClickContinueButton(); });
}

void QL_CalendarUIManager::SetLastPlayedData() {
    if (lastPlayedDataUI) lastPlayedDataUI->InitLastPlayInformation();
}

void QL_CalendarUIManager::SetSelectedData(int day) {
    // With 30 entries in dailyDataList, 0 to 29 are shown, while -1 or 30 empties the texts and
    // pictures.
    if (day < 0 || day >= static_cast<int>(QL_Static::dailyDataList.size())) {
        if (selectedDataUI) {
            SetText(selectedDataUI->dayNumberText, "");
            SetText(selectedDataUI->dateText, "");
            SetText(selectedDataUI->dayNameText, "");
        }
        SetText(dateTitleText, "");
        ClearCharacterPictures();
        return;
    }
    // Hovering only shows a day: the in-game date stays the running day's.
    const auto date = QL_Static::CalculateInGameStoryDate(day, false);
    const auto civil = QL_Static::ToCivil(date);
    const std::string n = QL_Static::GetDayNumberFormatLocalization(day + 1);
    auto record = QuickSave();
    if (selectedDataUI) {
        SetText(selectedDataUI->dayNumberText, n);
        // This only hides the marker, on days other than the quick save's; SynchronizeBlinks or
        // the panel's own StartBlinkingButtons switches it on again.
        if (record && day != record->currentDay && selectedDataUI->currentDayCursor)
            selectedDataUI->currentDayCursor->gameObject()->SetActive(false);
    }
    const std::string w = QL_Static::GetWeekdayLocalization(date);
    std::string d = QL_Static::GetLongDateFormatLocalization();
    // Replaces every occurrence and resumes behind the inserted text. A format of "[MONTH] [DAY]"
    // first gets the localized month name, then the day number.
    auto put = [&d](const std::string& key, const std::string& value) {
        for (size_t at = d.find(key); at != std::string::npos; at = d.find(key, at + value.size()))
            d.replace(at, key.size(), value);
    };
    put("[YEAR]", std::to_string(civil.year));
    put("[MONTH]", QL_Static::GetMonthLocalization(QL_Static::MonthName(civil.month)));
    put("[DAY]", std::to_string(civil.day));
    put("[ORDINAL]", QL_Static::SetOrdinalNumber(civil.day));
    SetText(dateTitleText, n + "\n" + w + ", " + d);
    if (selectedDataUI) {
        SetText(selectedDataUI->dayNameText, w + ",");
        SetText(selectedDataUI->dateText, d);
    }
    ClearCharacterPictures();
    SetSelectedDataPictures(day);
}

void QL_CalendarUIManager::ClearCharacterPictures() {
    if (characterPictureContainer)
        for (auto* child : characterPictureContainer->Children()) engine::Destroy(child);
    // The list points at images on the children just destroyed, so it must be emptied along with
    // them.
    characterImageList.clear();
}

// Adds one picture per cast member of the day without removing older ones, so
// ClearCharacterPictures has to run first.
void QL_CalendarUIManager::SetSelectedDataPictures(int day) {
    if (!characterPictureContainer || !selectedDataUI || !selectedDataUI->pictureTemplate) return;
    auto* templ = selectedDataUI->pictureTemplate;
    auto* templImage = templ->GetComponent<engine::ui::Image>();
    for (const auto& c : QL_Static::GetDailyCharacterData(day)) {
        if (!c) continue;
        auto* go = engine::ui::CreateUIObject(templ->name, characterPictureContainer,
                                              engine::ui::RectOf(templ)->sizeDelta);
        auto* image = go->AddComponent<engine::ui::Image>();
        // The template's look goes on first; a character not yet met keeps its sprite as the
        // placeholder.
        if (templImage) {
            image->sprite = templImage->sprite;
            image->color = templImage->color;
            image->preserveAspect = templImage->preserveAspect;
        }
        // Met counts days from one: index 0 asks for day 1.
        if (Met(day + 1, *c)) image->sprite = c->characterSaveIcon;
        characterImageList.push_back(image);
    }
}

// The pop-up's counterpart to SetSelectedDataPictures: it builds no objects and uses
// spriteNoCharacterIconSave for those not met, so the number of pictures still matches the cast.
QL_CalendarUIManager::Sprites QL_CalendarUIManager::GetSelectedDataPictures(int day) const {
    Sprites pictures;
    for (const auto& c : QL_Static::GetDailyCharacterData(day)) {
        if (!c) continue;
        pictures.push_back(Met(day + 1, *c) ? c->characterSaveIcon : spriteNoCharacterIconSave);
    }
    return pictures;
}

// Only the marker object is switched on; its alpha and any running blink stay as they are.
void QL_CalendarUIManager::SynchronizeBlinks() {
    if (selectedDataUI && selectedDataUI->currentDayCursor)
        selectedDataUI->currentDayCursor->gameObject()->SetActive(true);
}

void QL_CalendarUIManager::NoButtonEvent() {
    // Pressing "no" again before the frame ends replaces the waiting routine, so the calendar is
    // restored once.
    StopCoroutine(noButtonRoutine);
    noButtonRoutine.Reset();
    noButtonRoutine = StartCoroutine(DoNoButton());
}

engine::Routine QL_CalendarUIManager::DoNoButton() {
    // Input state and selection change only when the frame is over, so the calendar state isn't
    // active during the rest of the frame in which "no" was pressed.
    co_await engine::EndOfFrame{};
    SetInput(State::CALENDAR_LOAD_GAME);
    if (saveMenuManager) saveMenuManager->SelectLastSelectedCalendar();
}

void QL_CalendarUIManager::OnClickContinueButton() {
    SetInput(State::CONFIRMATION_LOAD_GAME);
    // This result only picks the question to ask; DoContinue validates again before it acts.
    const auto status = QL_SaveLoadManager::ValidateQuickSaveData(QuickSave());
    auto* popups = QL_PopUpManager::Instance();
    if (!popups) {
        engine::Log::Error("calendar: no pop-up manager to ask before continuing");
        return;
    }
    auto yes = [this] { ContinueGame(); };
    auto no = [this] { NoButtonEvent(); };
    // A cleared game gets the plain yes/no question, as there is no day to describe; the other
    // states get the variant with info and icons.
    if (status == QuickSaveDataStatus::GAME_CLEARED) {
        popups->SetPopUpConfirmation(yes, no, CalendarTerm("popUpUI/loadGameClearedPopUp"), true, CB::YES);
        return;
    }
    std::string info;
    Sprites icons;
    if (lastPlayedDataUI) {
        // The info is read from the panel's texts rather than from the save, so SetLastPlayedData
        // must have filled them beforehand.
        info = TextOf(lastPlayedDataUI->lastPlayedText) + "\n" + TextOf(lastPlayedDataUI->dayNumberText) + "\n" +
               TextOf(lastPlayedDataUI->dayText) + "\n" + TextOf(lastPlayedDataUI->clockText);
        icons = lastPlayedDataUI->GetLastPlayedChatacteIcon();
    }
    popups->SetPopUpLoad(yes, no, icons, CalendarTerm("popUpUI/loadLastPlayedPopUp"), info, true, CB::YES);
}

void QL_CalendarUIManager::ContinueGame() { StartCoroutine(DoContinue()); }

engine::Routine QL_CalendarUIManager::DoContinue() {
    // Leaving a paused game: the story controller puts the time scale back first.
    if (auto* story = QL_PlaySceneLink::story) story->ChangeGameState(GameState::QUITGAME);
    auto* cover = saveMenuManager ? saveMenuManager->blackCoverPanel : nullptr;
    if (cover) {
        // The cover is made transparent before it is switched on, so it doesn't flash at an old
        // alpha, and an earlier tween is ended before the new fade starts.
        cover->color = engine::Color{0, 0, 0, 0};
        cover->gameObject()->SetActive(true);
        engine::tween::DOKill(cover);
        // SetUpdate(true) runs the fade on unscaled time, so it finishes even with the time scale
        // at zero; the scene change waits for it.
        co_await engine::tween::DOFade(cover, 1, 0.6f).SetUpdate(true).WaitForCompletion();
    }
    auto profile = QL_Static::profileData;
    const auto record = QuickSave();
    const auto status = QL_SaveLoadManager::ValidateQuickSaveData(record);
    engine::Log::Info(std::string("status : ") + StatusName(status));
    QL_MenuSceneChange change;
    change.async = true;
    switch (status) {
        case QuickSaveDataStatus::VALID:
            engine::Log::Info("normal load!!");
            // Only a valid save is marked for loading; the two jump cases below set just the day.
            QL_Static::isLoadGame = QL_Static::QUICKSAVE_IDX;
            break;
        case QuickSaveDataStatus::JUMP_TO_DAY_START:
            QL_Static::inGameDay = record->currentDay;
            break;
        case QuickSaveDataStatus::JUMP_TO_FARTHEST_REACHED_DAY:
            // maxDayReached replaces the day in the save; without a profile it is day 0.
            QL_Static::inGameDay = profile ? profile->maxDayReached : 0;
            break;
        case QuickSaveDataStatus::GAME_CLEARED:
        case QuickSaveDataStatus::NULL_:
            // Neither state has a day to resume, so the opening scene is requested and the routine
            // ends before the in-game request below.
            co_await engine::NextFrame{};
            change.scene = QL_Static::SCENE_OPENING_SCENE;
            QL_MenuSceneChange::Ask(change);
            co_return;
        default:
            break;
    }
    co_await engine::NextFrame{};
    change.scene = QL_Static::SCENE_INGAME;
    change.showProgressLoading = true;
    QL_MenuSceneChange::Ask(change);
}

void QL_CalendarUIManager::SelectLoadStory() {
    // The cursor is placed only while a pad is active and the panel's first entry exists.
    if (!QL_PadActive() || buttons.empty() || !buttons.front()) return;
    if (buttons.front()->button) buttons.front()->button->Select();
    buttons.front()->MouseHoverEvent();
}
