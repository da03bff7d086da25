#pragma once
// The developer panel: an overlay that edits the active profile and the running game for testing
// (unlocks, affection, barista points, story arcs, day jumps, endless-mode steps). It opens when J
// is held for 3 s or a circle is drawn with the mouse.
//
// It can wipe the store's achievements and make unlocks that cannot be undone, so the shipped game
// is built without it (CMake option NIGHTCAFE_DEVELOPER_PANEL off): there this class only removes
// its own object at start-up, and every other operation is left out of the binary. A developer
// build (and the tests) keeps the panel and binds it at start-up instead.
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/registry/QL_GenericSingelton.h"
#include "game/persistence/QL_ProfileRecords.h"

class CircleGesture;

class QL_DebugMode : public QL_GenericSingelton<QL_DebugMode> {
public:
    static constexpr int MAX_DAY = 14;                    // day buttons
    static constexpr float ADD_TIME = 1000;               // seconds added to the endless countdown
    static constexpr float HOLD_DURATION_THRESHOLD = 3.0f;  // seconds of holding J

    // ---- the panel's parts (built by Create in a developer build)
    engine::GameObject* debugModeCanvas = nullptr;  // the panel's root, shown while open
    engine::ui::Button *unlockAllCharButton = nullptr, *unlockAllDrinkButton = nullptr, *maxAffection = nullptr,
                       *resetData = nullptr, *closeDebug = nullptr, *clearBrewData = nullptr,
                       *unlockAllGalleryButton = nullptr, *unlockAchievementButton = nullptr,
                       *resetAllAchievementButton = nullptr, *flagGameCompletedButton = nullptr,
                       *flagGameNotCompletedButton = nullptr, *drmFreeOnButton = nullptr, *drmFreeOffButton = nullptr,
                       *enterBaristaPoint = nullptr, *currentDayAffectionButton = nullptr,
                       *characterAffectionButton = nullptr, *storyArcButton = nullptr, *showIngameUIButton = nullptr,
                       *hideIngameUIButton = nullptr, *skipOpeningButton = nullptr, *endDayButton = nullptr,
                       *endGameButton = nullptr, *tobeContinuedButton = nullptr, *endlessModeAddTime = nullptr,
                       *endlessModeAddCorrect = nullptr, *endlessModeAddWrong = nullptr,
                       *endlessModeNextLevel = nullptr, *endlessModePreviousLevel = nullptr,
                       *endlessModeNewDrinkRequestLevel = nullptr;
    engine::GameObject *baristaPointPanel = nullptr, *characterAffectionPanel = nullptr,
                       *characterAffectionDayPanel = nullptr, *storyArcPanel = nullptr, *jumpDayPanel = nullptr,
                       *endlessModePanel = nullptr;
    engine::ui::InputField *baristaPointInputField = nullptr, *characterAffectionInputField = nullptr;
    engine::ui::Dropdown *characterAffectionDropdown = nullptr, *storyArcDropdown = nullptr,
                         *storyArcValueDropdown = nullptr;
    engine::ui::Text *baristaPointValueText = nullptr, *characterAffectionValueText = nullptr,
                     *characterAffectionDayValueText = nullptr, *storyArcValueText = nullptr;
    engine::Prefab dayButtonTemplate;  // a button with a text child, under the given parent
    engine::GameObject* jumpDayButtonContentPanel = nullptr;
    CircleGesture* circleGesture = nullptr;

    // ---- state
    std::string characterChoice;
    int characterChoiceAffection = 0;
    std::string storyArcChoice;
    ArcEndingStatus storyArcChoiceValue = ArcEndingStatus::NORMAL;
    float holdDuration = 0;
    bool debugOpen = false;
    bool initialized = false;

    // The panel's object in the boot scene; it outlives scene changes.
    static QL_DebugMode* Create();
    // Start-up's last word on the panel: the shipped game removes it, a developer build binds it.
    static void AtStartUp();

    void DestroyDebugMode();
    void InitDebugMode();
    // The open check, once a frame on real time (a paused game still opens the panel).
    void Update() override;

    void ActivateCheatMode();
    void CloseDebugMode();
    bool CheckKeyHoldToOpenDebugMode(float elapsedTime);
    void SetUIMenuDebugMode();
    void InitButtons();
    void InitJumpDayButton();
    void InitCharaDropdown();
    void InitDropdownStoryArc();
    void InitBaristaPoint();
    void HandleCharaDropdown(int index);
    void HandleStoryArcDropdown(int index);
    void HandleStoryArcValueDropdown(int index);

    // ---- commands
    void SkipOpening();
    void EndDay();
    void EndGame();
    void ToBeContinued();
    void UnlockAllCharacter();
    void UnlockAllDrinks();
    void MaximizeAllCharacterAffection();
    void BaristaPointButton();
    void SetAffectionButton();
    void SetCharacterAffection(int value);
    void GetCurrentAffection();
    void SetStoryArcButton();
    void ResetData();
    void ClearBrewData();
    void UnlockAllGallery();
    void UnlockAllAchivement();
    void ResetAchivement();
    void SetGameClearedFlag(bool cleared);
    void SetDrmFreeLoad(bool on);
    void SetActiveIngameUI(bool active);
    void JumpDay(int day);
    void AddTimeEndlessMode();
    void AddCorrectEndlessMode();
    void AddWrongEndlessMode();
    void AddLevelEndlessMode(int step);
    void RequestNewDrinkEndlessMode();

private:
    bool MayOpen() const;
    // The values the closed panel last wrote, so a frame without change builds no text.
    static constexpr int NOT_SHOWN = INT32_MIN;
    int shownBaristaPoint_ = NOT_SHOWN, shownAffection_ = NOT_SHOWN;
};
