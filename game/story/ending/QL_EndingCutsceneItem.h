#pragma once
// The ending panel: for each arc in turn a photo slides in on top of the stack, a first credit
// line fades in, the good photo fades over it when the arc ended well, a second line follows,
// and both lines fade out before the next arc. A press skips to the next step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"

class QL_ControllerInputManager;
class QL_EndingCutsceneItemImage;

class QL_EndingCutsceneItem : public engine::Behaviour {
public:
    enum class EndingState : int { None = 0, ImageFading1 = 1, TextFading1 = 2, ImageFading2 = 3, TextFading2 = 4, FadeOutText = 5 };
    using ArcEnding = std::shared_ptr<QL_EndingCutsceneScriptableObject>;

    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::Prefab imagePanelPrefab;  // builds one photo panel (with a QL_EndingCutsceneItemImage)
    engine::GameObject* contentPanel = nullptr;
    engine::ui::Text* creditsText = nullptr;
    engine::ui::Text* credits2Text = nullptr;
    std::vector<QL_EndingCutsceneItemImage*> endingCutsceneItemImage;
    QL_EndingCutsceneItemImage* currentEndingCutsceneItemImage = nullptr;
    int currentIndex = 0;
    EndingState currentState = EndingState::None;
    std::vector<std::string> currentDialogue;
    ArcEnding currentEndingCutsceneSO;
    std::function<void()> curruntOnComplete;
    int scriptableStoryArcDataLength = 0;
    engine::RoutineHandle currentCorutine;
    bool isRunning = false;
    bool canSkip = false;
    QL_ControllerInputManager* controllerInputManager = nullptr;
    engine::Color textColor = engine::Color::white();

    void InitContent(const std::vector<ArcEnding>& arcs, std::function<void()> onComplete);
    void SetNextContent(const std::vector<ArcEnding>& arcs, std::function<void()> onComplete);
    void SetNextContent(const ArcEnding& arc, std::function<void()> onComplete);
    void UpdateFunction(float elapsedTime);
    static std::vector<std::string> GetDialogueEndingCutscene(const QL_EndingCutsceneScriptableObject& arc);

private:
    engine::Routine ImageFading1(std::function<void()> next);
    engine::Routine TextFading1(std::function<void()> next);
    engine::Routine ImageFading2(std::function<void()> next);
    engine::Routine TextFading2(std::function<void()> next);
    engine::Routine FadeOutText(std::function<void()> onComplete);
    void Begin(EndingState state);
    void ShowWhole(engine::ui::Text* line);
    std::vector<ArcEnding> arcs_;
    std::function<void()> arcsDone_;
};
