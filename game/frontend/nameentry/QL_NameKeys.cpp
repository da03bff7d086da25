/*
 * Runs the name-entry screen from the moment its cover fades away to the creation of the profile.
 * Initialize must run at each opening: it puts the default name in the field, ties the
 * confirmation pop-up to the chosen slot and sets INPUT_NAME once the screen is clear. Typed text
 * passes through OnValueChanged, which puts it through FilterName, while the on-screen keys edit
 * the field's text directly. ConfirmName opens the pop-up, whose yes leads to SaveName and whose
 * no returns to the field. The controller state acts as the lock, since ConfirmName does nothing
 * outside INPUT_NAME.
 */
#include "game/frontend/nameentry/QL_NameKeys.h"

#include <unicode/uchar.h>

#include "engine/platform/Files.h"
#include "engine/platform/Unicode.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIInputProcessor.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_SaveLoadManager.h"

using State = QL_ControllerInputManager::State;
namespace tw = engine::tween;
namespace uni = engine::unicode;

namespace {
// Word characters and white space in the Unicode sense.
bool Kept(char32_t cp) {
    // Tab and line feed are control characters to ICU, so they are refused here before the default
    // case could accept them as white space.
    const int8_t type = u_charType(static_cast<UChar32>(cp));
    switch (type) {
        case U_CONTROL_CHAR: return false;
        case U_UPPERCASE_LETTER: case U_LOWERCASE_LETTER: case U_TITLECASE_LETTER: case U_MODIFIER_LETTER:
        case U_OTHER_LETTER: case U_NON_SPACING_MARK: case U_ENCLOSING_MARK: case U_COMBINING_SPACING_MARK:
        case U_DECIMAL_DIGIT_NUMBER: case U_CONNECTOR_PUNCTUATION: return true;
        default: return uni::IsSpace(cp);
    }
}
}  // namespace

// Composing comes first, so an e followed by a combining acute becomes one code point and counts
// once towards the length limit. A refused character does not end the leading stretch, so "! Ann"
// gives "Ann". Inner and trailing spaces stay: "  Jo-Ann 2!" becomes "JoAnn 2".
std::string QL_NameKeys::FilterName(const std::string& text) {
    const std::string composed = uni::NormalizeNFC(text);
    std::string out;
    bool leading = true;
    for (size_t i = 0; i < composed.size();) {
        const char32_t cp = uni::NextCodePoint(composed, i);
        if (!Kept(cp)) continue;
        if (leading && uni::IsSpace(cp)) continue;
        leading = false;
        uni::AppendCodePoint(out, cp);
    }
    return out;
}

void QL_NameKeys::Awake() { RegisterSingleton(); }

void QL_NameKeys::Start() {
    initComplete = false;
    if (playerNameInput) {
        // Clearing the listeners first leaves the filter as the field's one listener, even if
        // Start runs on a field that already had some.
        playerNameInput->onValueChanged.RemoveAllListeners();
        playerNameInput->onValueChanged.AddListener([this](const std::string& t) { OnValueChanged(t); });
    }
    if (blackCoverPanel) blackCoverPanel->gameObject()->SetActive(true);
}

void QL_NameKeys::Initialize(int indexProfile) {
    if (playerNameInput) playerNameInput->SetText(QL_Static::PLAYERDEFAULT_NAME);
    // Outside the exhibition build there is no way back from here; ControllerBackToMainMenu tests
    // the same button's active flag, so the pad follows suit.
    if (!QL_ExpoBuildManager::Instance() && backMainMenuButton) backMainMenuButton->gameObject()->SetActive(false);
    StartCoroutine(RefreshContentSizeFitter());
    // The buttons are wired once, because a second listener would make one click confirm or go
    // back twice. Neither listener holds the slot index, which can differ at each opening and so
    // goes through InitPopUp below, outside this block.
    if (!initComplete) {
        if (submitNameButton) submitNameButton->onClick.AddListener([this] { ConfirmName(); });
        if (backMainMenuButton) backMainMenuButton->onClick.AddListener([this] { BackToMainMenu(); });
        initComplete = true;
        deleteFocusedName = true;
    }
    InitPopUp(indexProfile);
    // Without a cover there is no fade to wait for, so the steps of the fade's completion run at
    // once.
    if (!blackCoverPanel) {
        if (playerNameInput) playerNameInput->SelectAll();
        ReadyForTyping();
        QL_MainMenuManager::SetInputState(State::INPUT_NAME);
        return;
    }
    blackCoverPanel->gameObject()->SetActive(true);
    // A fade still running on the cover, such as the one BackToMainMenu starts towards opaque,
    // would pull against this one.
    tw::DOKill(blackCoverPanel);
    tw::DOFade(blackCoverPanel, 0, 0.5f).SetEase(tw::Ease::Linear).OnComplete([this] {
        blackCoverPanel->gameObject()->SetActive(false);
        // The default name stands selected at each opening, so what the player types or the
        // first on-screen key replaces it.
        if (playerNameInput) playerNameInput->SelectAll();
        ReadyForTyping();
        // Set last, so that a submit pressed during the half-second fade is ignored by
        // ConfirmName.
        QL_MainMenuManager::SetInputState(State::INPUT_NAME);
    });
}

// Switches the submit button off and on now and again at the end of the frame; each pass leaves it
// active.
engine::Routine QL_NameKeys::RefreshContentSizeFitter() {
    if (!submitNameButton) co_return;
    auto* go = submitNameButton->gameObject();
    go->SetActive(false);
    go->SetActive(true);
    co_await engine::EndOfFrame{};
    go->SetActive(false);
    go->SetActive(true);
}

void QL_NameKeys::OnValueChanged(const std::string& text) {
    // Once the text has changed, the next on-screen key adds to it instead of replacing the whole
    // name.
    deleteFocusedName = false;
    if (filtering_ || !playerNameInput) return;
    const std::string filtered = FilterName(text);
    if (filtered == text) return;
    // The flag makes a change event raised by this SetText return early instead of filtering a
    // second time.
    filtering_ = true;
    playerNameInput->SetText(filtered);
    filtering_ = false;
}

void QL_NameKeys::FocusField() {
    // An on-screen key's click takes the focus from the field; the field takes it back so the
    // keyboard keeps typing into it, whichever keys the player mixes.
    if (playerNameInput && !playerNameInput->isFocused()) playerNameInput->ActivateInputField();
}

// The field is focused first and the key selected second, so with a pad the cursor ends on the
// key.
void QL_NameKeys::ReadyForTyping() {
    FocusField();
    if (QL_PadActive() && firstKey && firstKey->gameObject()->activeInHierarchy()) firstKey->Select();
}

void QL_NameKeys::FocusFieldAfterKey() {
    // A key pressed where the cursor marks it (the pad's A, Space) keeps the cursor, so the next
    // letter is one press away; a physical keyboard's typing still finds the field (the event
    // system's typing field). Only a click hands the field the keyboard back at once.
    auto* events = engine::ui::UIInputProcessor::current();
    if (events && events->actions().SubmitAction().WasPressed()) return;
    FocusField();
}

void QL_NameKeys::EnterCharacter(const std::string& character) {
    if (!playerNameInput) return;
    // Emptying a name due for replacement comes before the length check, so a key still works when
    // a full name is selected.
    if (deleteFocusedName || playerNameInput->allSelected()) {
        playerNameInput->SetText("");
        deleteFocusedName = false;
    }
    FocusFieldAfterKey();
    // The limit counts code points, not bytes: with 11 in the field the key is added, with 12 it
    // is ignored.
    if (static_cast<int>(uni::CodePointCount(playerNameInput->text())) >= MAX_CHARACTER_LENGTH) return;
    enteredCharacter = character;
    playerNameInput->SetText(playerNameInput->text() + character);
}

void QL_NameKeys::Backspace() {
    if (!playerNameInput) return;
    FocusFieldAfterKey();
    if (playerNameInput->text().empty()) return;
    if (playerNameInput->allSelected()) {
        playerNameInput->SetText("");
        return;
    }
    std::string t = playerNameInput->text();
    // Cuts one whole code point so the UTF-8 stays valid: "Zoé" is 4 bytes, its last letter takes
    // 2, and "Zo" remains.
    t.resize(t.size() - uni::LastCodePointBytes(t));
    playerNameInput->SetText(t);
}

void QL_NameKeys::ConfirmName() {
    if (QL_MainMenuManager::InputState() != State::INPUT_NAME || !playerNameInput) return;
    const std::string name = playerNameInput->text();
    if (!name.empty()) {
        std::string text = QL_Static::localizer ? QL_Static::localizer->DirectLocalization("inputNameUI/isValueCorrect")
                                                : std::string();
        // The search resumes behind the inserted name, so the inserted text is never searched
        // again and the loop ends. The 7 is the length of the marker.
        for (size_t at = text.find("[VALUE]"); at != std::string::npos; at = text.find("[VALUE]", at + name.size()))
            text.replace(at, 7, name);
        if (auto* popUp = QL_PopUpManager::Instance())
            popUp->OpenPopUpConfirmationUI(text, QL_PopUpManager::ConfirmationButton::YES);
        return;
    }
    // An empty name opens no pop-up and leaves the state at INPUT_NAME, so the player can go on
    // typing.
    if (!noTextAimationImage) return;
    auto c = noTextAimationImage->color;
    c.a = 0;
    noTextAimationImage->color = c;
    noTextAimationImage->gameObject()->SetActive(true);
    tw::DOComplete(noTextAimationImage);
    tw::DOKill(noTextAimationImage);
    tw::DOFade(noTextAimationImage, 1, 0.3f)
        .SetLoops(2, tw::LoopType::Restart)
        .SetEase(tw::Ease::InOutBounce)
        .OnComplete([this] { noTextAimationImage->gameObject()->SetActive(false); });
}

// The index is captured by value, so yes saves to the slot of the latest opening.
void QL_NameKeys::InitPopUp(int indexProfile) {
    if (auto* popUp = QL_PopUpManager::Instance())
        popUp->SetPopUpConfirmation([this, indexProfile] { SaveName(indexProfile); }, [this] { NoButton(); }, "", false,
                                    QL_PopUpManager::ConfirmationButton::YES);
}

void QL_NameKeys::NoButton() {
    if (playerNameInput) playerNameInput->ActivateInputField();
    StartCoroutine(DelayClosePopUp());
}

// INPUT_NAME, which ConfirmName demands, comes back only at the end of the frame in which no was
// answered.
engine::Routine QL_NameKeys::DelayClosePopUp() {
    co_await engine::EndOfFrame{};
    QL_MainMenuManager::SetInputState(State::INPUT_NAME);
}

void QL_NameKeys::SaveName(int index) {
    auto* changer = QL_ChangeScreen::Instance();
    // Returning before the state changes leaves the screen as it was while a scene change is
    // already under way.
    if (changer && changer->onLoadingTransition) return;
    QL_MainMenuManager::SetInputState(State::TWEENING);
    const std::string name = playerNameInput ? playerNameInput->text() : QL_Static::PLAYERDEFAULT_NAME;
    auto toOpening = [changer] {
        // If the scene change is refused, the title menu is brought back, as the state would
        // otherwise stay at TWEENING with nothing on its way.
        const bool started = changer && changer->ChangeScreen(QL_Static::SCENE_OPENING_SCENE, false, false, false,
                                                              false, 0.6f, 0.3f, 0.5f);
        if (!started)
            if (auto* title = QL_MainMenuManager::Instance()) title->BackToMainMenu();
    };
    // Three outcomes: the exhibition build and a game without the save feature both go on to the
    // opening scene, while the save feature creates the profile, refreshes the profile names and
    // returns to the title.
    if (QL_ExpoBuildManager::Instance()) {
        toOpening();
        QL_SaveLoadManager::CreateNewProfileData(name, index, false);
    } else if (QL_Static::activeSaveLoadFeature) {
        // A slot that still holds a file (one that could not be read, or another account's)
        // keeps it beside the new profile instead of losing it.
        if (index >= 0) {
            const std::string path = QL_SaveLoadManager::ProfilePath(index);
            // The move must come before the profile is created. If it fails, the error is logged
            // and creation goes on, replacing the old file.
            if (engine::platform::FileExists(path) && !engine::platform::MoveAside(path, ".replaced"))
                engine::Log::Error("Profile file " + path + " could not be moved aside; it is replaced");
        }
        QL_SaveLoadManager::CreateNewProfileData(name, index, true);
        if (auto* profiles = QL_ProfileUIManager::Instance()) profiles->UpdateProfileNameUI();
        BackToMainMenu();
    } else {
        QL_SaveLoadManager::CreateNewProfileData(name, index, false);
        toOpening();
    }
}

// The cover goes from clear to opaque black and stays active, which is the state the next
// Initialize fades out of. Without a cover only the title is called.
void QL_NameKeys::BackToMainMenu() {
    engine::ui::ClearSelection();
    QL_MainMenuManager::SetInputState(State::TWEENING);
    if (auto* title = QL_MainMenuManager::Instance()) title->BackToMainMenu();
    if (!blackCoverPanel) return;
    blackCoverPanel->gameObject()->SetActive(true);
    blackCoverPanel->color = {0, 0, 0, 0};
    tw::DOKill(blackCoverPanel);
    tw::DOFade(blackCoverPanel, 1, 0.5f).SetEase(tw::Ease::Linear);
}

void QL_NameKeys::ControllerBackToMainMenu() {
    if (backMainMenuButton && backMainMenuButton->gameObject()->activeSelf()) BackToMainMenu();
}
