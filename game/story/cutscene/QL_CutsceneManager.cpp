/*
 * Plays a row of slides, each with its lines of typed text. index selects the slide and
 * dialogueCutsceneIndex the line; a press either completes the line being typed or moves these two
 * on and starts RunSlide again. RunSlide changes the picture behind a black layer when needed,
 * then hands over to SetDialogueText. Once index has passed the last slide, it loads the daily
 * cutscene instead. isRunning spans fades and typing, isTyping the typing alone.
 */
#include "game/story/cutscene/QL_CutsceneManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Unicode.h"
#include "engine/tween/Tweening.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/ui/QL_ChangeScreen.h"

namespace tw = engine::tween;

void QL_CutsceneManager::Awake() {
    if (!QL_Static::CheckInitialized()) return;
    QL_BaseUpdateManager<QL_CutsceneManager>::Awake();
    // The base Awake can leave this object no longer alive; music, text and input are then not set
    // up, and initialized_ stays false.
    if (!IsAlive()) return;
    initialized_ = true;
    if (auto* audio = QL_AudioManager::Instance()) audio->PlayOpeningCutsceneBGM();
    InitText();
    UpdateFunctionManager = [this](float dt) { InputDetector(dt); };
    if (!inputModule)
        if (auto* input = QL_ControllerInputManager::Instance()) inputModule = input->inputModule;
}

void QL_CutsceneManager::OnEnable() {
    if (!initialized_ || started_) return;
    started_ = true;
    index = 0;
    dialogueCutsceneIndex = 0;
    if (blackLayerImageCanvasGroup) blackLayerImageCanvasGroup->gameObject()->SetActive(true);
    slideRoutine_ = StartCoroutine(DoCutscene());
}

void QL_CutsceneManager::Update() {
    if (UpdateFunctionManager) UpdateFunctionManager(engine::Time::deltaTime());
}

// A slide outside the list counts as having no lines, so the next press moves past it.
int QL_CutsceneManager::LinesOf(int slide) const {
    if (slide < 0 || slide >= static_cast<int>(dialogueCutsceneLength.size())) return 0;
    return dialogueCutsceneLength[static_cast<size_t>(slide)];
}

// A press has three outcomes: when idle it advances, during typing it shows the whole line, and
// during a fade, with isRunning set but isTyping not, it is ignored.
void QL_CutsceneManager::InputDetector(float) {
    const bool submit = inputModule && inputModule->SubmitAction().WasPressed();
    if (!submit && !engine::Input::GetMouseButtonDown(0)) return;
    if (!isRunning) {
        CheckIndexCutscene();
    } else if (isTyping) {
        // Stopped first, or its next step would overwrite the full text with a partial one. Its
        // closing steps then never run, so the marker and both flags are set here.
        displayTextCoroutine.Stop();
        if (dialogueText) dialogueText->SetText(currentWholeText);
        MarkerShown(true);
        isRunning = false;
        isTyping = false;
    }
}

void QL_CutsceneManager::CheckIndexCutscene() {
    // Read literally, "nothing at or past the last slide" would never let the show end: it stops
    // once the index has gone past the last slide, which is when the scene changes.
    if (index >= SlideCount()) return;
    if (dialogueCutsceneIndex < LinesOf(index) - 1) {
        ++dialogueCutsceneIndex;
    } else {
        ++index;
        dialogueCutsceneIndex = 0;
    }
    // The previous routine is stopped so that two never work on the same slides and black layer.
    slideRoutine_.Stop();
    slideRoutine_ = StartCoroutine(DoCutscene());
}

void QL_CutsceneManager::MarkerShown(bool shown) {
    if (nextPointerImage) nextPointerImage->gameObject()->SetActive(shown);
}

// Leaves the same state as a finished DisplayText, so the next press advances although nothing was
// typed.
void QL_CutsceneManager::EndWithoutLine() {
    isTyping = false;
    isRunning = false;
    MarkerShown(true);
}

void QL_CutsceneManager::ChangeToDailyCutscene() {
    // Only the first call requests the scene; later ones return here.
    if (sceneChanges_ > 0) return;
    ++sceneChanges_;
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreen(QL_Static::SCENE_DAILYCUTSCENE_SCENE, false, false, false, false, 0.6f, 0.3f, 0.5f);
    else
        engine::Log::Error("Slide show: no scene changer; the daily cutscene cannot be loaded");
}

engine::Routine QL_CutsceneManager::DoCutscene() { return RunSlide(nullptr, {}); }

// With a credit text, its line fades in on the black layer, stays for 2.1 seconds and fades out
// before the slide is revealed. With null, plain waits of 0.6 seconds take its place.
engine::Routine QL_CutsceneManager::RunSlide(engine::ui::Text* credit, std::string creditLine) {
    if (index >= SlideCount()) {
        ChangeToDailyCutscene();
        co_return;
    }
    isRunning = true;
    if (dialogueText) dialogueText->SetText("");
    if (credit) credit->SetText(creditLine);
    MarkerShown(false);
    // Only earlier slides that are still active cost a fade. Each is switched off after the layer
    // has turned black, so the change of picture stays hidden.
    for (int i = 0; i < index; ++i) {
        engine::GameObject* earlier = cutsceneObject[static_cast<size_t>(i)];
        if (!earlier || !earlier->activeSelf()) continue;
        if (blackLayerImageCanvasGroup) co_await tw::DOFade(blackLayerImageCanvasGroup, 1, 1).WaitForCompletion();
        if (credit) co_await tw::DOFade(credit, 1, 0.3f).WaitForCompletion();
        else co_await engine::WaitForSeconds{0.6f};
        if (auto* group = earlier->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 0;
        earlier->SetActive(false);
    }
    engine::GameObject* slide = cutsceneObject[static_cast<size_t>(index)];
    // The slide is already on screen when only the line has changed, so the text starts at once
    // without a fade.
    if (slide && slide->activeSelf()) {
        SetDialogueText();
        co_return;
    }
    if (slide) {
        slide->SetActive(true);
        if (auto* group = slide->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 1;
    }
    OnSlideShown();
    if (credit) {
        co_await engine::WaitForSeconds{2.1f};
        co_await tw::DOFade(credit, 0, 0.3f).WaitForCompletion();
    } else {
        co_await engine::WaitForSeconds{0.6f};
    }
    if (blackLayerImageCanvasGroup) co_await tw::DOFade(blackLayerImageCanvasGroup, 0, 1).WaitForCompletion();
    SetDialogueText();
}

engine::Routine QL_CutsceneManager::DisplayText() {
    auto* audio = QL_AudioManager::Instance();
    std::string shown;
    // A reference, not a copy: currentWholeText must stay unchanged while this routine types it.
    const std::string& whole = currentWholeText;
    for (size_t i = 0; i < whole.size();) {
        // One character at a time: a UTF-8 sequence is never split.
        size_t next = i;
        engine::unicode::NextCodePoint(whole, next);
        // Guarantees progress of at least one byte, or a position that was not moved on would keep
        // the loop here forever.
        if (next <= i) next = i + 1;
        shown.append(whole, i, next - i);
        i = next;
        if (dialogueText) dialogueText->SetText(shown);
        if (audio && textBeep) audio->PlaySfx(textBeep, false, false, -1);
        co_await engine::WaitForSeconds{0.06f};
    }
    // Reached at once for an empty text. Clearing both flags makes the next press advance the
    // show.
    MarkerShown(true);
    isRunning = false;
    isTyping = false;
}
