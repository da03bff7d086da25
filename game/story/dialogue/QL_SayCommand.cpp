#include "game/story/dialogue/QL_SayCommand.h"

#include "engine/audio/Audio.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Stage.h"
#include "engine/narrative/WriterAudio.h"
#include "engine/platform/Unicode.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/comic/QL_ComicPanelManager.h"
#include "game/story/dialogue/QL_DialogueLinks.h"
#include "game/story/dialogue/QL_SayDialog.h"

using engine::narrative::Character;
using engine::narrative::SayDialog;

namespace {
engine::narrative::OverrideCommand<QL_SayCommand> overrideSay("Say");

QL_DialogueLinks* Link() { return QL_DialogueLinks::current; }
QL_DialogueLinks* DialogueManager() {
    return Link() && Link()->HasGameManager() && Link()->HasDialogueManager() ? Link() : nullptr;
}

QL_ComicPanelLayoutUI* ActiveComicLayout() {
    QL_ComicPanelManager* comic = QL_ComicPanelManager::Instance();
    return comic && comic->comicPanelActive ? comic->currentComicLayout.get() : nullptr;
}

std::string PortraitPoint(Character* c) {
    return c && c->state.position && c->state.position->IsAlive() ? c->state.position->name : std::string();
}

SayDialog* DialogFor(const std::string& position) {
    return position.empty() ? SayDialog::GetSayDialog() : QL_SayDialog::GetSayDialog(position);
}
}  // namespace

SayDialog* QL_SayCommand::FixedDialog() const {
    if (setSayDialog && setSayDialog->IsAlive()) return setSayDialog;
    if (sayDialogName.empty()) return nullptr;
    for (SayDialog* d : SayDialog::ActiveSayDialogs())
        if (d->gameObject() && d->gameObject()->name == sayDialogName) return d;
    engine::GameObject* go = engine::FindGameObject(sayDialogName);
    return go ? go->GetComponent<SayDialog>() : nullptr;
}

bool QL_SayCommand::PlayerColours(Character* speaker) const {
    return speaker && QL_Static::profileData && QL_Static::profileData->profileName &&
           speaker->NameText() == *QL_Static::profileData->profileName;
}

void QL_SayCommand::CustomSetSayDialog(std::string& position, SayDialog*& dialog) {
    position.clear();
    dialog = nullptr;
    Character* speaker = GetCharacter();
    if (!speaker) return;
    auto spine = Link() ? Link()->CharacterSpineState(speaker) : std::nullopt;
    if (QL_ComicPanelLayoutUI* layout = ActiveComicLayout()) {
        dialog = layout->sayDialog ? layout->sayDialog->saydialog : nullptr;
        if (spine) {
            if (spine->onScreen) layout->SetActiveCurrentLayoutByPosition(spine->position);
            else layout->DeactiveAllLayoutComicPanel();
        } else {
            position = PortraitPoint(speaker);
            if (speaker->state.onScreen) layout->SetActiveCurrentLayoutByPosition(position);
            else layout->DeactiveAllLayoutComicPanel();
        }
        return;
    }
    if (spine) position = spine->onScreen ? spine->position : "Middle";
    else position = PortraitPoint(speaker);
    dialog = DialogFor(position);
}

void QL_SayCommand::OnEnter() {
    if (!CheckShowCount()) {
        Command::Continue();
        return;
    }
    Character* speaker = GetCharacter();
    std::string position;
    SayDialog* dialog = nullptr;
    if (speaker && speaker->setSayDialog) {
        if (ActiveComicLayout()) {
            CustomSetSayDialog(position, dialog);
        } else {
            SayDialog::SetActiveSayDialog(speaker->setSayDialog);
            dialog = speaker->setSayDialog;
        }
    }
    if (!dialog) {
        if (SayDialog* fixed = FixedDialog()) {
            SayDialog::SetActiveSayDialog(fixed);
            dialog = fixed;
        } else {
            CustomSetSayDialog(position, dialog);
        }
    }
    // A narrator's line names no stage point: it goes to the balloon of the middle of the stage
    // (the story's box), not into the last speaker's balloon, and is never lost.
    if (!dialog && !speaker) dialog = QL_SayDialog::GetSayDialog("Middle");
    if (!dialog) {
        Command::Continue();
        return;
    }
    SayDialog::SetActiveSayDialog(dialog);  // clicks on balloons go to the one speaking
    lastDialog_ = engine::Ref<SayDialog>(dialog);
    if (QL_DialogueLinks* dm = DialogueManager()) dm->SetActiveSayDialogue(dialog, PlayerColours(speaker));

    dialog->SetActive(true);
    dialog->SetCharacter(speaker);
    if (speaker) dialog->SetCharacterName(QL_SayDialog::SpeakerName(speaker, true), speaker->nameColor);
    dialog->SetCharacterImage(portrait);
    // Variable values come in escaped, so a player's name is never markup.
    const std::string text = BuildDisplayText();

    std::shared_ptr<QL_ScriptableCharacterData> record;
    if (speaker) record = QL_Static::GetCharacterDataScriptableObject(engine::unicode::ToLower(speaker->DialogueNameId()));
    // Read per line and kept apart from the authored flag, so turning auto dialogue off again
    // brings the waits back.
    const bool autoDialog = DialogueManager() && DialogueManager()->autoDialog();
    const bool waitForInput = waitForClick && !autoDialog;

    AddStoryTextToChatLog(text);
    ChangeWriterEffect(dialog, record.get());

    if (!position.empty() && position != "Middle") {
        engine::narrative::Stage* stage = Link() ? Link()->stage() : nullptr;
        engine::GameObject* point = stage ? stage->GetPosition(position) : nullptr;
        if (QL_SayDialog* placer = point ? point->GetComponentInChildren<QL_SayDialog>(true) : nullptr)
            placer->SetDialogPosition("", nullptr);
    }
    dialog->Say(text, !extendPrevious, waitForInput, fadeWhenDone, stopVoiceover, waitForVO, voiceOverClip,
                [this] { Continue(); });
}

void QL_SayCommand::Continue() {
    // A line read to its end once the night is being left goes no further: with auto dialogue
    // on, the quit's fade set the time going again and the story read on behind it, unlocking,
    // playing and saving what the player never reached (and the rain it started rained on at
    // the title).
    if (Link() && Link()->NightLeft()) return;
    // The line's own id: another line (a phone reaction) may have spoken meanwhile.
    if (QL_Static::profileData) {
        auto& read = QL_Static::profileData->DialoguesList();
        const std::string id = GetStringId();
        if (std::find(read.begin(), read.end(), id) == read.end()) read.push_back(id);
    }
    Command::Continue();
}

void QL_SayCommand::OnStopExecuting() {
    // A flowchart that is going (a scene change, a reset) takes its balloons with it: stop the
    // line's own balloon if it is still there, and never make a default one to stop.
    if (engine::narrative::Flowchart* fc = GetFlowchart(); fc && fc->isBeingDestroyed()) {
        if (SayDialog* own = lastDialog_.get()) own->Stop();
        return;
    }
    Character* speaker = GetCharacter();
    SayDialog* dialog = DialogFor(PortraitPoint(speaker));
    if (!dialog) return;
    if (QL_DialogueLinks* dm = DialogueManager()) dm->SetActiveSayDialogue(dialog, PlayerColours(speaker));
    dialog->Stop();
}

void QL_SayCommand::AddStoryTextToChatLog(const std::string& storyText) {
    QL_ChatLogManager* log = Link() && Link()->HasGameManager() ? Link()->chatLogManager() : nullptr;
    if (!log) return;
    Character* speaker = GetCharacter();
    std::string name = "Narrator";
    engine::Color colour = engine::Color::white();
    std::string key;
    if (speaker) {
        name = QL_SayDialog::SpeakerName(speaker, false);
        colour = speaker->nameColor;
        key = speaker->DialogueNameId();
    }
    const std::string id = GetStringId();
    if (QL_DialogueLinks* dm = DialogueManager()) dm->SetCurrentDialogueID(id);
    QL_ChatLogManager::ChatLog entry;
    entry.Set(id, name, storyText, colour, key);
    log->RegisterStoryText(this);
    log->AddChatLog(std::move(entry));
    if (QL_DialogueLinks* dm = DialogueManager()) dm->CheckCanSkipDialogue();
}

void QL_SayCommand::ChangeWriterEffect(SayDialog* dialog, const QL_ScriptableCharacterData* record) {
    if (!dialog || !dialog->gameObject()) return;
    auto* source = dialog->gameObject()->GetComponent<engine::AudioSource>();
    engine::narrative::WriterAudio* audio = dialog->GetWriterAudio();
    if (!source && audio) source = audio->targetAudioSource;
    if (!source) return;
    // The speaker's own pitch, or the plain voice without a record.
    const float pitch = record ? record->pitchValue : 1.0f;
    source->pitch = pitch;
    if (audio) {
        audio->randomizePitch = record ? record->randomizedPitch : false;
        audio->pitch = pitch;
    }
}
