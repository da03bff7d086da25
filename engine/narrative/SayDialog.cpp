/*
 * Presents a line's text, speaker and picture, and fades the dialog out afterwards. Say resets the
 * opacity and hands the text to the Writer on the same object, whose text changes come back
 * through onTextChanged. The writer hooks animate or hide the continue button, while Update moves
 * the opacity towards its target. A shared list holds the enabled dialogs and a shared reference
 * names the active one; the two are kept separately, so disabling a dialog does not clear the
 * reference.
 */
#include "engine/narrative/SayDialog.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/narrative/Character.h"
#include "engine/narrative/DialogInput.h"
#include "engine/narrative/Stage.h"
#include "engine/narrative/WriterAudio.h"
#include "engine/tween/Shortcuts.h"

namespace engine::narrative {

namespace {
std::vector<SayDialog*>& Dialogs() {
    static std::vector<SayDialog*> list;
    return list;
}
Ref<SayDialog>& ActiveRef() {
    static Ref<SayDialog> ref;
    return ref;
}
}  // namespace

Prefab SayDialog::defaultDialogPrefab;

SayDialog::SayDialog() {}

// Removes the dialog from both shared places, so neither is left pointing at a destroyed object.
SayDialog::~SayDialog() {
    auto& l = Dialogs();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    if (ActiveRef().get() == this) ActiveRef().reset();
}

SayDialog* SayDialog::ActiveSayDialog() { return ActiveRef().get(); }

void SayDialog::SetActiveSayDialog(SayDialog* dialog) { ActiveRef() = Ref<SayDialog>(dialog); }

const std::vector<SayDialog*>& SayDialog::ActiveSayDialogs() { return Dialogs(); }

GameObject* SayDialog::CreateDefault(GameObject* parent, DialogInput* (*addInput)(GameObject*)) {
    GameObject* go = GameObject::Create("SayDialog", parent);
    auto* dialog = go->AddComponent<SayDialog>();
    go->AddComponent<Writer>();
    go->AddComponent<WriterAudio>();
    DialogInput* input = addInput ? addInput(go) : go->AddComponent<DialogInput>();
    dialog->canvasGroup = go->AddComponent<ui::CanvasGroup>();
    dialog->nameTextComponent = GameObject::Create("NameText", go)->AddComponent<ui::Text>();
    dialog->storyTextComponent = GameObject::Create("StoryText", go)->AddComponent<ui::Text>();
    dialog->characterImageComponent = GameObject::Create("CharacterImage", go)->AddComponent<ui::Image>();
    GameObject* button = GameObject::Create("ContinueButton", go);
    button->AddComponent<ui::Image>();
    auto* b = button->AddComponent<ui::Button>();
    // The listener holds a Ref and checks it at each click, so a click after the input is gone
    // does nothing.
    Ref<DialogInput> inputRef(input);
    b->onClick.AddListener([inputRef] {
        if (DialogInput* in = inputRef.get()) in->SetButtonClickedFlag();
    });
    // The button starts hidden; the writer's hooks show it.
    button->SetActive(false);
    dialog->continueButton = button;
    return go;
}

// Whatever is found or created becomes the active dialog, so later calls return it at once. The
// prefab is used when one is set, otherwise CreateDefault builds the object.
SayDialog* SayDialog::GetSayDialog() {
    if (SayDialog* d = ActiveSayDialog()) return d;
    SayDialog* found = FindFirstObjectByType<SayDialog>();
    if (!found) {
        GameObject* go = defaultDialogPrefab ? Instantiate(defaultDialogPrefab) : CreateDefault();
        if (go) found = go->GetComponent<SayDialog>();
    }
    SetActiveSayDialog(found);
    return found;
}

// The lookup is cached once it succeeds; while no writer is found, each call searches again.
Writer* SayDialog::GetWriter() {
    if (!writer_ && gameObject()) writer_ = gameObject()->GetComponent<Writer>();
    return writer_;
}

WriterAudio* SayDialog::GetWriterAudio() { return gameObject() ? gameObject()->GetComponent<WriterAudio>() : nullptr; }

DialogInput* SayDialog::GetDialogInput() { return gameObject() ? gameObject()->GetComponent<DialogInput>() : nullptr; }

void SayDialog::Awake() {
    Writer* w = GetWriter();
    if (w) w->onTextChanged = [this](const std::string& t) { ShowStoryText(t); };
}

// The check before adding keeps a dialog from being listed twice.
void SayDialog::OnEnable() {
    StopContinueTweens();
    auto& l = Dialogs();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void SayDialog::OnDisable() {
    StopContinueTweens();
    auto& l = Dialogs();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void SayDialog::SetActive(bool state) {
    if (gameObject()) gameObject()->SetActive(state);
}

// A null character is a narrator: the name is blanked and shown in white, and the portraits keep
// their present dimming.
void SayDialog::SetCharacter(Character* character) {
    speakingCharacter_ = character;
    if (!character) {
        SetCharacterName("", Color::white());
        return;
    }
    DimOtherPortraits(character);
    SetCharacterName(character->GetName(), character->nameColor);
}

void SayDialog::DimOtherPortraits(Character* speaker) {
    for (Stage* stage : Stage::ActiveStages()) {
        if (!stage->dimPortraits) continue;
        // With Mika and Tom on stage and Mika speaking, Tom is dimmed and Mika is lit again. A
        // speaker who is not on the stage leaves everyone there dimmed.
        for (Character* c : stage->CharactersOnStage()) stage->SetDimmed(c, c != speaker);
    }
}

void SayDialog::SetCharacterName(const std::string& name, Color color) {
    nameText = name;
    nameColor = color;
    if (nameTextComponent && nameTextComponent->IsAlive()) {
        // A name is shown as written, never as markup.
        nameTextComponent->richText = false;
        nameTextComponent->SetText(name);
        nameTextComponent->color = color;
    }
}

// The text is stored even when there is no component to show it on.
void SayDialog::ShowStoryText(const std::string& text) {
    storyText = text;
    if (storyTextComponent && storyTextComponent->IsAlive()) storyTextComponent->SetText(text);
}

void SayDialog::ApplyAlpha() {
    if (!canvasGroup || !canvasGroup->IsAlive()) return;
    canvasGroup->alpha = alpha;
    // A balloon faded away is not there for the pointer either.
    canvasGroup->blocksRaycasts = alpha > 0;
}

void SayDialog::SetCharacterImage(const std::string& portrait) {
    // The picture beside the text shows only a portrait the speaker owns.
    if (speakingCharacter_ && !portrait.empty() && speakingCharacter_->HasPortrait(portrait)) characterImage = portrait;
    else characterImage.clear();
    if (characterImageComponent && characterImageComponent->IsAlive()) {
        if (characterImage.empty()) characterImageComponent->sprite = nullptr;
        else characterImageComponent->SetSprite(characterImage);
        // The component is switched off without a picture, so no blank image is drawn beside the
        // text.
        characterImageComponent->SetEnabled(!characterImage.empty());
    }
}

void SayDialog::Say(const std::string& text, bool clearPrevious, bool waitForInput, bool fadeWhenDone,
                    bool stopVoiceover, bool waitForVO, const std::string& voiceOverClip,
                    std::function<void()> onComplete) {
    Writer* w = GetWriter();
    // Without a writer the line counts as complete at once, so the caller's flow does not stall.
    if (!w) {
        if (onComplete) onComplete();
        return;
    }
    // Loops over a copy, because disabling a dialog removes it from the shared list through
    // OnDisable.
    if (closeOtherDialogs)
        for (SayDialog* d : std::vector<SayDialog*>(Dialogs()))
            if (d != this) d->SetActive(false);
    fadeWhenDone_ = fadeWhenDone;
    // A previous line may have faded the dialog out, so full opacity is restored before writing
    // starts.
    alpha = 1;
    ApplyAlpha();
    SetContinueButtonVisible(false);
    w->Write(text, clearPrevious, waitForInput, stopVoiceover, waitForVO, voiceOverClip, std::move(onComplete));
}

void SayDialog::Stop() {
    if (Writer* w = GetWriter()) w->Stop();
}

// Empties the text and picture but leaves the speaker and the name as they are.
void SayDialog::Clear() {
    if (Writer* w = GetWriter()) w->Clear();
    ShowStoryText("");
    SetCharacterImage("");
}

void SayDialog::BindContinueButton() {
    if (!continueButton || !continueButton->IsAlive()) return;
    // The resting position is read once, before the first bounce moves the button. Reading it
    // again during a bounce would store a point on the way as the new rest.
    if (!continueRectTransform) {
        continueRectTransform = ui::RectOf(continueButton);
        defaultContinueButtonAnchorPos = continueRectTransform->anchoredPosition();
    }
    if (!continueImage) continueImage = continueButton->GetComponent<ui::Image>();
}

// Called before the button is first bound too, when there is no rectangle and so nothing to stop.
void SayDialog::StopContinueTweens() {
    if (continueRectTransform && continueButton && continueButton->IsAlive()) tween::DOKill(continueRectTransform);
}

void SayDialog::OnWaitForInputAnimation() {
    BindContinueButton();
    if (!continueRectTransform) {
        SetContinueButtonVisible(true);
        return;
    }
    // The old tween is stopped and the button put back at rest first, so a repeated call starts
    // from a known place. Then y jumps to 30 and the tween brings it back; Restart makes each loop
    // begin at 30 again.
    StopContinueTweens();
    continueRectTransform->SetAnchoredPosition(defaultContinueButtonAnchorPos);
    SetContinueButtonVisible(true);
    // The automatic-advance animation may have left the picture partly filled.
    if (continueImage) continueImage->fillAmount = 1;
    continueRectTransform->SetAnchoredPositionY(30);
    tween::DOAnchorPosY(continueRectTransform, defaultContinueButtonAnchorPos.y, 1.2f).SetLoops(-1, tween::LoopType::Restart);
}

void SayDialog::OnCompleteAnimationNextAutoDialogue() {
    BindContinueButton();
    StopContinueTweens();
    if (!continueImage) return;
    // StopContinueTweens covers the rectangle alone, so an earlier fill on the picture has to be
    // stopped separately.
    tween::DOKill(continueImage);
    continueImage->fillAmount = 0;
    SetContinueButtonVisible(true);
    Writer* w = GetWriter();
    tween::DOFillAmount(continueImage, 1, w ? w->GetautoNextDialogPauseDuration() : 0.9f);
}

void SayDialog::OnWriterEnd(bool) { SetContinueButtonVisible(false); }

void SayDialog::SetContinueButtonVisible(bool visible) {
    if (continueButton && continueButton->IsAlive()) continueButton->SetActive(visible);
}

// The target is 1 while the writer is writing or when the line should stay, and 0 otherwise. With
// a fadeDuration of 0.25 and a frame of 0.05 s, each step is 0.2, so a full fade takes about five
// frames. A duration of zero or less makes the change in one frame.
void SayDialog::Update() {
    Writer* w = GetWriter();
    bool showing = (w && w->IsWriting()) || !fadeWhenDone_;
    float target = showing ? 1.0f : 0.0f;
    if (alpha == target) return;
    float step = fadeDuration > 0 ? Time::deltaTime() / fadeDuration : 1.0f;
    // Clamping lands exactly on the target, which lets the equality test above end the work.
    alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
    ApplyAlpha();
}

}  // namespace engine::narrative
