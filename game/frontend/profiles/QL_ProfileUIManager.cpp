/*
 * Runs the profile selection panel from opening to leaving. Opening builds one card per slot,
 * fades the black cover away and then wires pad navigation; loading, closing and going back all
 * end in LeaveCover, which blocks input, fades the cover in and destroys the cards. The cards'
 * vector index equals their slot number, and the pad handlers, navigation and delete answers rely
 * on that. currentSelected points into that same set of cards, so it is reset whenever they are
 * cleared. Questions go through Ask, which remembers the pop-up's number so that leaving can
 * withdraw it.
 */
#include "game/frontend/profiles/QL_ProfileUIManager.h"

#include <chrono>
#include <cstdio>

#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

using State = QL_ControllerInputManager::State;
namespace tw = engine::tween;

namespace {
// Gives empty text when no localizer exists, so callers that need visible text supply their own
// fallback.
std::string Tr(const std::string& term) {
    return QL_Static::localizer ? QL_Static::localizer->DirectLocalization(term) : std::string();
}
void Replace(std::string& s, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // itself is not expanded again.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}
}  // namespace

void QL_ProfileUIManager::Awake() {
    if (!RegisterSingleton()) return;
}

void QL_ProfileUIManager::Start() {
    // Before global initialization has run, neither the cover nor the back button is set up here.
    if (!QL_Static::haveBeenInitialized) return;
    if (blackCoverPanel) blackCoverPanel->gameObject()->SetActive(true);
    if (backButton) backButton->onClick.AddListener([this] { BackToPressAnyKey(); });
}

// Splits the time into a calendar day and a time of day, fills the localized date pattern, and
// puts the result on a new line in place of [VALUE].
std::string QL_ProfileUIManager::LastPlayedLine(const std::string& pattern, const std::string& timeText) {
    using namespace std::chrono;
    const auto when = QL_Static::ConvertStringToDateTime(timeText);
    const auto day = floor<days>(when);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<seconds>(when - day)};
    std::string date = QL_Static::GetShortDateFormatLocalization();
    const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    Replace(date, "[YEAR]", std::to_string(static_cast<int>(ymd.year())));
    Replace(date, "[MONTH]", std::to_string(static_cast<unsigned>(ymd.month())));
    // Numbers go in without padding: day 3 of month 11 turns "[DAY]/[MONTH]" into "3/11".
    Replace(date, "[DAY]", std::to_string(d));
    Replace(date, "[ORDINAL]", QL_Static::SetOrdinalNumber(d));
    int h12 = static_cast<int>(hms.hours().count()) % 12;
    // On a 12-hour clock, hours 0 and 12 both leave remainder 0 and must read 12: 00:05:09 becomes
    // "12:05:09 AM", while 15:05:09 becomes "03:05:09 PM".
    if (h12 == 0) h12 = 12;
    char clock[32];
    // The AM/PM designator is English whatever the language.
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d %s", h12, static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()), hms.hours().count() < 12 ? "AM" : "PM");
    std::string line = pattern;
    Replace(line, "[VALUE]", "\n" + date + " " + clock);
    // A pattern without the placeholder still shows when.
    if (pattern.find("[VALUE]") == std::string::npos) line += "\n" + date + " " + clock;
    return line;
}

void QL_ProfileUIManager::OpenProfilePanel() {
    // Stopping the earlier routine keeps a second opening from running alongside the first and
    // fading the same cover twice.
    openCanvasPanelRoutine.Stop();
    openCanvasPanelRoutine = StartCoroutine(DoOpenProfilePanel());
}

engine::Routine QL_ProfileUIManager::DoOpenProfilePanel() {
    if (profileSelectCanvasPanel) profileSelectCanvasPanel->SetActive(true);
    // Undoes the input block that LeaveCover put on the panel the last time it closed.
    TakeInput(true);
    InitProfileList();
    co_await engine::WaitForSeconds{0.1f};
    if (blackCoverPanel) {
        blackCoverPanel->gameObject()->SetActive(true);
        tw::DOKill(blackCoverPanel);
        auto t = tw::DOFade(blackCoverPanel, 0, 0.6f).SetEase(tw::Ease::Linear);
        while (t.IsActive()) co_await engine::NextFrame{};
        blackCoverPanel->gameObject()->SetActive(false);
    }
    // Comes after the fade, because it also selects the first card and sets the SELECT_PROFILE
    // input state; the pad gets a selected card once the panel is fully visible.
    SetNavigation();
}

void QL_ProfileUIManager::ClearAllProfileItem() {
    if (profileListContainer)
        for (auto* child : profileListContainer->Children()) engine::Destroy(child);
    // The list and the selection hold plain pointers to the destroyed cards, so both are emptied
    // together with them.
    profileSlotUIList.clear();
    currentSelected = nullptr;
}

// Rebuilds all cards from the stored slots. Slots are visited from 0 upwards and each card is
// appended, which is what makes the index in profileSlotUIList equal the slot.
void QL_ProfileUIManager::InitProfileList() {
    ClearAllProfileItem();
    LASTPLAYED_LOC = Tr(TERM_LASTPLAYED_PROFILE);
    const std::string activeId = QL_Static::profileData ? QL_Static::profileData->idProfileData.value_or("") : "";
    bool marked = false;
    const size_t achievements = QL_AchievementManager::achievementDataList.size();
    for (int slot = 0; slot < QL_SaveLoadManager::MAX_PROFILE_DATA; ++slot) {
        QL_ProfileSlotFlipUI* card = profileSlotTemplate ? profileSlotTemplate(profileListContainer) : nullptr;
        // Stops at the first card that can't be made instead of skipping it, since a gap would
        // shift later cards away from their slot numbers.
        if (!card) return;
        profileSlotUIList.push_back(card);
        card->indexButton = slot;
        auto profile = QL_SaveLoadManager::LoadProfileData(slot);
        if (!profile) {
            card->InitCreateNewProfile(slot);
            continue;
        }
        auto& save = profile->QuickSaveData();
        // A profile without a quick save, or whose save carries no time, shows its creation time
        // instead.
        const std::string when = save && QL_HasText(save->SaveTime()) ? *save->SaveTime()
                                                                       : profile->profileCreationTime.value_or("");
        card->SetProfileNameText(profile->profileName.value_or(""));
        card->SetInformationProfileText(LastPlayedLine(LASTPLAYED_LOC, when));
        card->InitProfileData(*profile, [this, card, slot] { DeleteProfileAction(slot, card); });
        // No achievements means nothing to make progress on.
        card->SetProgressSlider(achievements ? profile->CalculateGameProgression() / static_cast<float>(achievements) : 0);
        // Once a card has been marked, later ones are not, so at most one card shows as the
        // profile being played.
        const bool mine = !marked && profile->idProfileData.value_or("") == activeId;
        card->SetCurrentPlaying(mine);
        marked = marked || mine;
    }
    UpdateProfileNameUI();
}

void QL_ProfileUIManager::SetNavigation() {
    for (size_t i = 0; i < profileSlotUIList.size(); ++i) {
        auto* b = profileSlotUIList[i]->button;
        if (!b) continue;
        auto& nav = b->navigation;
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        // Neighbours follow the slot order without wrapping: of three cards, the middle one links
        // to 0 and 2, the first has nothing on its left and the last nothing on its right. Up and
        // down lead nowhere.
        nav.selectOnLeft = i > 0 ? profileSlotUIList[i - 1]->button : nullptr;
        nav.selectOnRight = i + 1 < profileSlotUIList.size() ? profileSlotUIList[i + 1]->button : nullptr;
        nav.selectOnUp = nav.selectOnDown = nullptr;
    }
    SelectFirstButton();
}

void QL_ProfileUIManager::SelectFirstButton() {
    QL_MainMenuManager::SetInputState(State::SELECT_PROFILE);
    // The input state is set in any case, but selecting and hovering a card is for the pad; with a
    // mouse the pointer decides which card is hovered.
    if (!QL_PadActive() || profileSlotUIList.empty()) return;
    auto* first = profileSlotUIList.front();
    if (first->button) first->button->Select();
    first->MouseHoverEvent();
    FlipAnotherButton();
}

// Returns the pad to the card it was on after a question has been answered. Without a current card
// it restores the input state and nothing else.
void QL_ProfileUIManager::SetSelectedButton() {
    QL_MainMenuManager::SetInputState(State::SELECT_PROFILE);
    if (!QL_PadActive() || !currentSelected) return;
    if (currentSelected->button) currentSelected->button->Select();
    currentSelected->MouseHoverEvent();
    FlipAnotherButton();
}

void QL_ProfileUIManager::SetCurrentSelected(int slot) {
    // A slot with no card leaves the previous selection in place.
    if (auto* card = CardAt(slot)) currentSelected = card;
}

// Relies on the list being in slot order. A negative slot, or any slot after the cards were
// cleared, gives null.
QL_ProfileSlotFlipUI* QL_ProfileUIManager::CardAt(int slot) const {
    return slot >= 0 && slot < static_cast<int>(profileSlotUIList.size()) ? profileSlotUIList[slot] : nullptr;
}

void QL_ProfileUIManager::FlipAnotherButton() {
    for (auto* card : profileSlotUIList)
        if (card != currentSelected && card->GetStatusOpen()) card->FlipToInfoAnimation(nullptr);
}

void QL_ProfileUIManager::HandleAButtonCurrentSelectProfileButton() {
    auto* c = currentSelected;
    // The load button belongs to the options face, so A works through this handler once the card
    // is open and at rest; the card's own button must be interactable too.
    if (c && c->isOpen && !c->isAnimating && c->button && c->button->IsInteractable() && c->loadProfileButton &&
        c->loadProfileButton->button)
        c->loadProfileButton->button->onClick.Invoke();
}

void QL_ProfileUIManager::HandleBButtonCurrentSelectProfileButton() {
    auto* c = currentSelected;
    // B fires the card's own button, the same click that a pointer would make on the open card.
    if (c && c->isOpen && !c->isAnimating && c->button && c->button->IsInteractable()) c->button->onClick.Invoke();
}

void QL_ProfileUIManager::HandleXButtonCurrentSelectProfileButton() {
    auto* c = currentSelected;
    // X checks the delete button itself, not the card's button, before firing its click.
    if (c && c->isOpen && !c->isAnimating && c->deleteProfileButton && c->deleteProfileButton->button &&
        c->deleteProfileButton->button->IsInteractable())
        c->deleteProfileButton->button->onClick.Invoke();
}

void QL_ProfileUIManager::LoadSlot(QL_ProfileSlotFlipUI* card) {
    if (card) LoadSlot(card->indexButton, [card, slot = card->indexButton] { card->InitCreateNewProfile(slot); });
}

// Reads the slot first and switches to it only if the data is readable and belongs to this player;
// otherwise it asks whether to start a new profile there.
void QL_ProfileUIManager::LoadSlot(int slot, std::function<void()> markEmpty) {
    auto stored = QL_SaveLoadManager::LoadProfileData(slot);
    // With drmFreeLoad set the owner check is skipped. Without it, a readable profile of another
    // player is refused too, but its card isn't marked empty because the data still exists.
    if (!stored || (!QL_Static::drmFreeLoad && stored->playerIdProfileData.value_or("") != QL_SaveLoadManager::PLAYERID())) {
        // Never reach the menu with the unslotted temporary profile: its progress would be lost.
        if (!stored && markEmpty) markEmpty();
        Ask(
            [this, slot] {
                CloseProfileSelect();
                // The 0.6 seconds handed to the name entry equal the length of the cover's fade in
                // LeaveCover.
                if (auto* title = QL_MainMenuManager::Instance()) title->ShowEnterName(slot, 0.6f);
            },
            [this] { SetSelectedButton(); }, Tr("popUpUI/couldntLoadProfileDataPopUp"),
            QL_PopUpManager::ConfirmationButton::YES);
        return;
    }
    // The load comes first, since the welcome text below is rebuilt from the active profile.
    QL_SaveLoadManager::LoadProfile(slot);
    UpdateProfileNameUI();
    if (auto* title = QL_MainMenuManager::Instance()) title->SetContinueButton();
    BackToMainMenu();
    QL_AchievementManager::UpdateAchievmentCurrentProfileData();
}

void QL_ProfileUIManager::DeleteProfileAction(int slot, QL_ProfileSlotFlipUI* /*asked from*/) {
    // The answer goes to the card showing the slot when it comes, never to a pointer kept
    // from the asking: the cards may have been rebuilt meanwhile.
    DeleteProfileAction(slot, [this, slot] {
        if (auto* card = CardAt(slot)) card->InitCreateNewProfile(slot);
    });
}

// Deletes nothing until the question is answered with yes. NO is the default button, so confirming
// by reflex keeps the profile, and both answers end by giving the pad its card back.
void QL_ProfileUIManager::DeleteProfileAction(int slot, std::function<void()> markEmpty) {
    Ask(
        [this, slot, markEmpty] {
            const std::string id = std::to_string(slot);
            QL_SaveLoadManager::DeleteProfileData(slot);
            // The deleted profile must not stay active: its next save would bring the file back.
            if (QL_Static::profileData && QL_Static::profileData->idProfileData.value_or("") == id) {
                QL_SaveLoadManager::CreateDefaultTemporaryProfileData();
                UpdateProfileNameUI();
            }
            if (markEmpty) markEmpty();
            SetSelectedButton();
        },
        [this] { SetSelectedButton(); }, Tr(TERM_POP_UP_PROFILE), QL_PopUpManager::ConfirmationButton::NO);
}

void QL_ProfileUIManager::Ask(std::function<void()> yes, std::function<void()> no, const std::string& text,
                              QL_PopUpManager::ConfirmationButton defaultButton) {
    if (auto* popUp = QL_PopUpManager::Instance())
        question_ = popUp->SetPopUpConfirmation(std::move(yes), std::move(no), text, true, defaultButton);
}

void QL_ProfileUIManager::WithdrawQuestion() {
    if (auto* popUp = QL_PopUpManager::Instance()) popUp->WithdrawPopUpConfirmation(question_);
    question_ = 0;
}

void QL_ProfileUIManager::TakeInput(bool on) {
    if (!profileSelectCanvasPanel) return;
    auto* group = profileSelectCanvasPanel->GetComponent<engine::ui::CanvasGroup>();
    // The canvas group is added on first use, so the scene object doesn't need to carry one.
    if (!group) group = profileSelectCanvasPanel->AddComponent<engine::ui::CanvasGroup>();
    group->interactable = on;
}

void QL_ProfileUIManager::LeaveCover(std::function<void()> then) {
    // Nothing of the panel answers while it fades out: its selection goes, its buttons stop
    // taking the pad, keys and pointer, and a question it asked goes with it.
    engine::ui::ClearSelection();
    TakeInput(false);
    WithdrawQuestion();
    // With no cover to fade, the panel closes at once and `then` runs before this method returns.
    if (!blackCoverPanel) {
        if (profileSelectCanvasPanel) profileSelectCanvasPanel->SetActive(false);
        ClearAllProfileItem();
        if (then) then();
        return;
    }
    blackCoverPanel->gameObject()->SetActive(true);
    // Starts from fully transparent black, so the fade always covers the whole way whatever alpha
    // the cover was left with.
    blackCoverPanel->color = {0, 0, 0, 0};
    tw::DOKill(blackCoverPanel);
    tw::DOFade(blackCoverPanel, 1, 0.6f).SetEase(tw::Ease::Linear).OnComplete([this, then] {
        // Withdraws again because a question asked during the fade would otherwise outlive the
        // cards it is about.
        WithdrawQuestion();
        if (profileSelectCanvasPanel) profileSelectCanvasPanel->SetActive(false);
        ClearAllProfileItem();
        if (then) then();
    });
}

void QL_ProfileUIManager::BackToMainMenu() {
    engine::ui::ClearSelection();
    // TWEENING is set before the title starts to move, replacing SELECT_PROFILE for the length of
    // the transition.
    QL_MainMenuManager::SetInputState(State::TWEENING);
    if (auto* title = QL_MainMenuManager::Instance()) title->BackToMainMenu();
    LeaveCover(nullptr);
}

void QL_ProfileUIManager::CloseProfileSelect() {
    engine::ui::ClearSelection();
    QL_MainMenuManager::SetInputState(State::TWEENING);
    LeaveCover(nullptr);
}

void QL_ProfileUIManager::BackToPressAnyKey() {
    if (auto* title = QL_MainMenuManager::Instance()) title->ShowPressAnyKey();
    // PRESS_ANY_KEY is set in the callback, after the cards are gone, so that state doesn't begin
    // while the panel is still fading.
    LeaveCover([] { QL_MainMenuManager::SetInputState(State::PRESS_ANY_KEY); });
}

// Has to be called again whenever the active profile changes, since the text is a copy. With no
// translation and a profile named Ann it reads "Welcome, Ann"; without a profile the name part
// stays empty.
void QL_ProfileUIManager::UpdateProfileNameUI() {
    if (!welcomeProfileText) return;
    std::string welcome = Tr("generalUI/welcome");
    if (welcome.empty()) welcome = "Welcome";
    welcomeProfileText->SetText(welcome + ", " +
                                (QL_Static::profileData ? QL_Static::profileData->profileName.value_or("") : ""));
}

void QL_ProfileUIManager::ProfileNormalBuild() {
    if (changeProfileButton) {
        changeProfileButton->gameObject()->SetActive(true);
        changeProfileButton->AddButtonOnClick(
            [] {
                QL_MainMenuManager::SetInputState(State::TWEENING);
                if (auto* title = QL_MainMenuManager::Instance()) title->OpenSelectProfile(0.6f);
            },
            false);
    }
    if (welcomeProfileText) welcomeProfileText->gameObject()->SetActive(true);
    UpdateProfileNameUI();
}

void QL_ProfileUIManager::ProfileDemoExpoBuild() {
    if (changeProfileButton) changeProfileButton->gameObject()->SetActive(false);
    if (welcomeProfileText) welcomeProfileText->gameObject()->SetActive(false);
}

void QL_ProfileUIManager::HideProfileMenu() {
    if (changeProfilePanel) changeProfilePanel->SetActive(false);
}
void QL_ProfileUIManager::ShowProfileMenu() {
    if (changeProfilePanel) changeProfilePanel->SetActive(true);
}
