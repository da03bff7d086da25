#pragma once
// Profile selection: one card per slot, loading, deleting after a question, and the title's
// profile badge (welcome text and change-profile button).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/profiles/QL_ProfileSlotFlipUI.h"

class QL_ProfileData;

class QL_ProfileUIManager : public QL_GenericSingelton<QL_ProfileUIManager> {
public:
    static constexpr const char* TERM_POP_UP_PROFILE = "popUpUI/confirmationDeletePopUp";
    static constexpr const char* TERM_LASTPLAYED_PROFILE = "popUpUI/loadGamePopUp";

    engine::GameObject* changeProfilePanel = nullptr;
    std::vector<QL_ProfileSlotFlipUI*> profileSlotUIList;
    QL_ProfileSlotFlipUI* currentSelected = nullptr;
    QL_ChangeProfileButton* changeProfileButton = nullptr;
    engine::ui::Text* welcomeProfileText = nullptr;
    engine::GameObject* profileSelectCanvasPanel = nullptr;
    // Makes one card under the container (the scene's card template).
    std::function<QL_ProfileSlotFlipUI*(engine::GameObject* parent)> profileSlotTemplate;
    engine::GameObject* profileListContainer = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Image* blackCoverPanel = nullptr;
    std::string LASTPLAYED_LOC;
    engine::RoutineHandle openCanvasPanelRoutine;

    void Awake() override;
    void Start() override;

    void OpenProfilePanel();
    void ProfileNormalBuild();
    void ProfileDemoExpoBuild();
    void UpdateProfileNameUI();
    void HideProfileMenu();
    void ShowProfileMenu();
    void SelectFirstButton();
    void SetSelectedButton();
    void HandleAButtonCurrentSelectProfileButton();
    void HandleBButtonCurrentSelectProfileButton();
    void HandleXButtonCurrentSelectProfileButton();
    void BackToMainMenu();
    void CloseProfileSelect();
    void BackToPressAnyKey();
    void DeleteProfileAction(int slot, QL_ProfileSlotFlipUI* card);
    // The same for any card: `markEmpty` turns it into a create-new card once the file is gone.
    void DeleteProfileAction(int slot, std::function<void()> markEmpty);
    void InitProfileList();
    void ClearAllProfileItem();
    void SetNavigation();
    void FlipAnotherButton();
    void SetCurrentSelected(int slot);
    QL_ProfileSlotFlipUI* GetCurrentSelectedProfileButton() const { return currentSelected; }
    // Loads a card's slot; an unreadable one is refused with the couldn't-load question.
    void LoadSlot(QL_ProfileSlotFlipUI* card);
    void LoadSlot(int slot, std::function<void()> markEmpty);

    // "3rd", "11th": the day and its ordinal as the card shows them; and the card's whole line.
    static std::string LastPlayedLine(const std::string& pattern, const std::string& timeText);

private:
    engine::Routine DoOpenProfilePanel();
    void LeaveCover(std::function<void()> then);
    // The card now showing `slot`, none when the panel holds none (a question answered after
    // the cards were rebuilt reaches the new card, never the one it was asked from).
    QL_ProfileSlotFlipUI* CardAt(int slot) const;
    void Ask(std::function<void()> yes, std::function<void()> no, const std::string& text,
             QL_PopUpManager::ConfirmationButton defaultButton);
    // Leaving, the panel takes no input while it fades out, and withdraws its own question.
    void TakeInput(bool on);
    void WithdrawQuestion();
    int question_ = 0;  // the pop-up's number for the panel's last question
};
