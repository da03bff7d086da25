#include "engine/narrative/SayDialog.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/narrative/Character.h"
#include "engine/narrative/DialogInput.h"
#include "engine/narrative/Stage.h"
#include "engine/narrative/WriterAudio.h"

namespace engine::narrative {

namespace {
std::vector<SayDialog*>& Dialogs() {
    static std::vector<SayDialog*> list;
    return list;
}
SayDialog*& ActiveRaw() {
    static SayDialog* active = nullptr;
    return active;
}
Ref<SayDialog>& ActiveRef() {
    static Ref<SayDialog> ref;
    return ref;
}
}  // namespace

Prefab SayDialog::defaultDialogPrefab;

SayDialog::SayDialog() {}

SayDialog::~SayDialog() {
    auto& l = Dialogs();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    if (ActiveRaw() == this) {
        ActiveRaw() = nullptr;
        ActiveRef().reset();
    }
}

SayDialog* SayDialog::ActiveSayDialog() {
    SayDialog* d = ActiveRef().get();
    return d;
}

void SayDialog::SetActiveSayDialog(SayDialog* dialog) {
    ActiveRaw() = dialog;
    ActiveRef() = Ref<SayDialog>(dialog);
}

const std::vector<SayDialog*>& SayDialog::ActiveSayDialogs() { return Dialogs(); }

GameObject* SayDialog::CreateDefault(GameObject* parent) {
    GameObject* go = GameObject::Create("SayDialog", parent);
    go->AddComponent<SayDialog>();
    go->AddComponent<Writer>();
    go->AddComponent<WriterAudio>();
    go->AddComponent<DialogInput>();
    GameObject* button = GameObject::Create("ContinueButton", go);
    button->SetActive(false);
    go->GetComponent<SayDialog>()->continueButton = button;
    return go;
}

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

Writer* SayDialog::GetWriter() {
    if (!writer_ && gameObject()) writer_ = gameObject()->GetComponent<Writer>();
    return writer_;
}

WriterAudio* SayDialog::GetWriterAudio() { return gameObject() ? gameObject()->GetComponent<WriterAudio>() : nullptr; }

DialogInput* SayDialog::GetDialogInput() { return gameObject() ? gameObject()->GetComponent<DialogInput>() : nullptr; }

void SayDialog::Awake() {
    Writer* w = GetWriter();
    if (w) w->onTextChanged = [this](const std::string& t) { storyText = t; };
}

void SayDialog::OnEnable() {
    auto& l = Dialogs();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void SayDialog::OnDisable() {
    auto& l = Dialogs();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void SayDialog::SetActive(bool state) {
    if (gameObject()) gameObject()->SetActive(state);
}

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
        for (Character* c : stage->CharactersOnStage()) stage->SetDimmed(c, c != speaker);
    }
}

void SayDialog::SetCharacterName(const std::string& name, Color color) {
    nameText = name;
    nameColor = color;
}

void SayDialog::SetCharacterImage(const std::string& portrait) {
    // The picture beside the text shows only a portrait the speaker owns.
    if (speakingCharacter_ && !portrait.empty() && speakingCharacter_->HasPortrait(portrait)) characterImage = portrait;
    else characterImage.clear();
}

void SayDialog::Say(const std::string& text, bool clearPrevious, bool waitForInput, bool fadeWhenDone,
                    bool stopVoiceover, bool waitForVO, const std::string& voiceOverClip,
                    std::function<void()> onComplete) {
    Writer* w = GetWriter();
    if (!w) {
        if (onComplete) onComplete();
        return;
    }
    if (closeOtherDialogs)
        for (SayDialog* d : std::vector<SayDialog*>(Dialogs()))
            if (d != this) d->SetActive(false);
    fadeWhenDone_ = fadeWhenDone;
    alpha = 1;
    SetContinueButtonVisible(false);
    w->Write(text, clearPrevious, waitForInput, stopVoiceover, waitForVO, voiceOverClip, std::move(onComplete));
}

void SayDialog::Stop() {
    if (Writer* w = GetWriter()) w->Stop();
}

void SayDialog::Clear() {
    if (Writer* w = GetWriter()) w->Clear();
    storyText.clear();
    characterImage.clear();
}

void SayDialog::OnWaitForInputAnimation() { SetContinueButtonVisible(true); }

void SayDialog::OnCompleteAnimationNextAutoDialogue() {}

void SayDialog::OnWriterEnd(bool) { SetContinueButtonVisible(false); }

void SayDialog::SetContinueButtonVisible(bool visible) {
    if (continueButton && continueButton->IsAlive()) continueButton->SetActive(visible);
}

void SayDialog::Update() {
    Writer* w = GetWriter();
    bool showing = (w && w->IsWriting()) || !fadeWhenDone_;
    float target = showing ? 1.0f : 0.0f;
    if (alpha == target) return;
    float step = fadeDuration > 0 ? Time::deltaTime() / fadeDuration : 1.0f;
    alpha = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
}

}  // namespace engine::narrative
