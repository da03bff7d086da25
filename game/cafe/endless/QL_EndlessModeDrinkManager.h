#pragma once
// The brewing station of the endless-mode scene: it shows the generated request in the chat
// balloon, judges the served drink by exact equality in the timed challenge, and lets the one
// free-brew customer react to drinks. It talks to the endless controller, never to the story.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/endless/DrinkStatRules.h"
#include "game/cafe/endless/QL_EndlessModeRequestDrinkManager.h"
#include "game/core/input/QL_ControllerInputManager.h"

class QL_CutInAnimationUI;
class QL_EndlessModeManager;

class QL_EndlessModeDrinkManager : public QL_DrinkManager {
public:
    enum class GenerateMode : int {
        RandomIngredients = 0, DrinkName = 1, PredefinedDrink = 2, Stats1 = 3, Stats2 = 4,
        Stats3 = 5, Stats4 = 6, Stats5 = 7, AllStats = 8
    };

    GenerateMode generateMode = GenerateMode::RandomIngredients;
    QL_EndlessModeRequestDrinkManager* requestDrinkManager = nullptr;
    QL_EndlessModeManager* endlessModeManager = nullptr;
    std::vector<IngredientPtr> randomRequestDrink;
    std::shared_ptr<QL_ScriptablePredefinedDrink> predefiendRequestDrink;
    std::vector<DrinkStatRules> statsRequestDrink;
    std::string drinkNameRequestDrink;
    QL_CutInAnimationUI* cutInAnimationUI = nullptr;
    engine::Camera* cutInCamera = nullptr;
    std::vector<std::vector<std::string>> requestDrinkDialogueList;
    int requestDialogueType1Count = 0, requestDialogueType2Count = 0, requestDialogueType3Count = 0;
    std::vector<std::string> freeBrewResponseDialogueList, freeBrewResponseNewDialogueList;
    int freeBrewResponseDialogueCount = 0, freeBrewResponseNewDialogueCount = 0;
    std::string andLocalization;
    engine::RoutineHandle doBrewAnimationCorutine, doTrashAnimationCorutine, onComplateResultDrinkFreeModeCorutine,
        onCompleteResultChallengeCorutine, cutInCorutine;
    std::array<char, 1> sparator{'}'};

    // ---- overrides of the station
    void Init() override;
    void SelectCocoa() override;
    void ResetIngredients(bool instantReset) override { QL_DrinkManager::ResetIngredients(instantReset); }
    void ServeGlassDrink() override;
    void ServeGlassDrinkLatteArt() override;
    void SetUpResultDrink() override;
    void ReenableCanvasEndless() override;
    void TrashBrewAnimation() override;
    void GiveBrewedDrink(const std::vector<QL_Static::Ingredients>& ingredients, bool latteart) override;
    void SetUpLatteArtButton(const std::vector<QL_Static::Ingredients>& ingredients) override;
    void GetDrinkNameAndColor(const std::vector<QL_Static::Ingredients>& ingredients) override;
    void ToggleBrewCanvas(bool show, bool tweenless, const std::string& position,
                          std::function<void()> customCameraFunction) override;
    void MoveCameraBrewMode(bool isBrewMode, const std::string& position) override;
    void DisableSmartPhoneBrewMode() override;
    void EnableSmartPhoneBrewMode() override;

    // ---- requests and judging
    void RequestDrink();
    void RequestDrinkStats(int showStats, size_t index);
    void SetUpFreeBrewMode();
    void SetGenerateModeLevel(int level);
    bool CheckDrink(const std::vector<IngredientPtr>& brewed) const;
    void ResultDrink();
    void OnCompleteResultDrinkChallengeMode();
    void OnComplateResultDrinkFreeMode(bool newRecipe);
    // BREWING again after a slide, or kept for the end of the end-run question.
    void HandBrewingInput();
    void ServeGlassFreeBrewAniation(std::function<void()> onComplate);
    // "a, b and c" with the localised "and".
    std::string JoinRequirements(const std::vector<DrinkStatRules>& rules) const;
    // A response line "{anim}text" split at the first "}": the animation ("idle" without one) and the text.
    static std::pair<std::string, std::string> SplitResponse(const std::string& line);

    bool IsChallenge() const;
    // The station's own input as it stands: latte art has the glass, the glass is up, or brewing.
    QL_ControllerInputManager::State StationInput() const;
    // A slide of the station is under way (the brew, the trash, a challenge glass's cut-in and
    // result, the way to latte art): it hands the input on when it ends.
    bool SlideUnderWay() const;
    // A run ends: the brew, trash, cut-in and reply under way stop, so none reports to the next run.
    void StopRunRoutines();

private:
    void ShowRequestLine(size_t list, const std::string& value);
    void TrashSlide(std::function<void()> onComplete);
    engine::Routine DoChallengeResult();
    engine::Routine DoFreeBrewResponse(bool newRecipe, std::string drink);
    engine::Routine DoCutIn(bool correct);
};
