#pragma once
// The slide show before the cafe: full-screen slides in order, each with lines of narration
// typed letter by letter under the player's control, a black layer between slides. When the
// last line of the last slide is done, the next press goes on to the daily cutscene.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/UIInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/registry/QL_BaseUpdateManager.h"

class QL_CutsceneManager : public QL_BaseUpdateManager<QL_CutsceneManager> {
public:
    std::vector<engine::GameObject*> cutsceneObject;  // the slides; each carries a canvas group
    std::vector<std::vector<std::string>> cutsceneTextList;
    engine::ui::Text* dialogueText = nullptr;
    engine::ui::Image* nextPointerImage = nullptr;
    engine::ui::CanvasGroup* blackLayerImageCanvasGroup = nullptr;
    engine::AudioClipPtr textBeep;
    int index = 0;
    int dialogueCutsceneIndex = 0;
    std::vector<int> dialogueCutsceneLength;
    bool isRunning = false;
    bool isTyping = false;
    std::string currentWholeText;
    engine::RoutineHandle displayTextCoroutine;
    engine::UIInputModule* inputModule = nullptr;

    QL_CutsceneManager() { singeltonDestroyOnLoad = true; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    virtual void InputDetector(float elapsedTime);
    virtual void SetDialogueText() {}
    virtual void InitText() {}
    virtual void CheckIndexCutscene();
    virtual engine::Routine DoCutscene();
    virtual engine::Routine DisplayText();

    // Times the show has asked for the daily cutscene (once at most).
    int sceneChanges() const { return sceneChanges_; }

protected:
    int SlideCount() const { return static_cast<int>(cutsceneObject.size()); }
    // Lines of a slide; 0 for a slide past the lengths list.
    int LinesOf(int slide) const;
    // The slide routine; with a credit line the opening's credit fades over the black layer.
    engine::Routine RunSlide(engine::ui::Text* credit, std::string creditLine);
    // Called when a slide has just been shown, before the black layer lifts.
    virtual void OnSlideShown() {}
    // Shows no line and lets the next press go on (a slide without lines of its own).
    void EndWithoutLine();
    void MarkerShown(bool shown);

private:
    void ChangeToDailyCutscene();
    bool initialized_ = false;
    bool started_ = false;
    int sceneChanges_ = 0;
    engine::RoutineHandle slideRoutine_;
};
