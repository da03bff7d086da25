/*
 * Runs one line of dialogue. OnEnter applies the show-count rule, picks a dialog, sets the speaker
 * and picture on it, then passes it the localised text with variables filled in. The dialog calls
 * back into Continue when the line is complete. Stopping the command stops the dialog the line
 * last went to.
 */
#include "engine/narrative/Say.h"

#include "engine/core/GameObject.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/Localization.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/TextTags.h"

namespace engine::narrative {

namespace {
RegisterCommand<Say> regSay("Say");

// Registered dialogs win over a search by object name. Null means no fixed dialog, and the caller
// keeps the current one.
SayDialog* FindDialog(const std::string& name) {
    if (name.empty()) return nullptr;
    for (SayDialog* d : SayDialog::ActiveSayDialogs())
        if (d->gameObject() && d->gameObject()->name == name) return d;
    if (GameObject* go = FindGameObject(name)) return go->GetComponent<SayDialog>();
    return nullptr;
}
}  // namespace

Character* Say::GetCharacter() const {
    if (character && character->IsAlive()) return character;
    return Character::Find(characterName);
}

// Flowchart Day1, item 7 and a speaker with dialogueNameId "mika" give "SAY.Day1.7.mika". Without
// a localizationId the flowchart's name goes into the id, so renaming it then changes the keys.
std::string Say::GetStringId() const {
    Flowchart* fc = GetFlowchart();
    std::string id = "SAY.";
    if (fc) id += fc->localizationId.empty() ? fc->GetName() : fc->localizationId;
    id += "." + std::to_string(itemId) + ".";
    if (Character* c = GetCharacter()) id += c->dialogueNameId;
    return id;
}

std::string Say::GetStandardText() const {
    if (auto t = LookupTerm(GetStringId())) return *t;
    return storyText;
}

// Variables are substituted after the lookup, so a translated line can contain them too.
std::string Say::BuildDisplayText() const {
    std::string text = GetStandardText();
    Flowchart* fc = GetFlowchart();
    return fc ? fc->SubstituteVariables(text) : text;
}

// With showAlways false and showCount 2, the first two calls return true and the third finds 2 >=
// 2 and returns false. A count of 0 never shows the line.
bool Say::CheckShowCount() {
    if (!showAlways && executionCount_ >= showCount) return false;
    ++executionCount_;
    return true;
}

void Say::OnEnter() {
    if (!CheckShowCount()) {
        Continue();
        return;
    }
    Character* speaker = GetCharacter();
    if (speaker && speaker->setSayDialog) SayDialog::SetActiveSayDialog(speaker->setSayDialog);
    // Set after the speaker's own dialog, so the command's choice overrides it.
    if (SayDialog* fixed = setSayDialog ? setSayDialog : FindDialog(sayDialogName)) SayDialog::SetActiveSayDialog(fixed);
    SayDialog* dialog = SayDialog::GetSayDialog();
    if (!dialog) {
        Continue();
        return;
    }
    lastDialog_ = Ref<SayDialog>(dialog);
    dialog->SetActive(true);
    // The speaker must be set before the picture, because SetCharacterImage checks the portrait
    // against the current speaker.
    dialog->SetCharacter(speaker);
    dialog->SetCharacterImage(portrait);
    dialog->Say(BuildDisplayText(), !extendPrevious, waitForClick, fadeWhenDone, stopVoiceover, waitForVO, voiceOverClip,
                [this] { Continue(); });
}

void Say::OnStopExecuting() {
    if (SayDialog* d = lastDialog_.get()) d->Stop();
}

std::string Say::GetSummary() const {
    std::string s;
    if (!characterName.empty()) s = characterName + ": ";
    if (extendPrevious) s += "EXTEND: ";
    return s + "\"" + storyText + "\"";
}

void Say::ReadParameters(CommandArgs& args) {
    storyText = args.RequireString("text");
    description = args.String("description");
    characterName = args.String("character");
    portrait = args.String("portrait");
    voiceOverClip = args.String("voiceOverClip");
    sayDialogName = args.String("sayDialog");
    showAlways = args.Bool("showAlways", true);
    showCount = args.Int("showCount", 1);
    if (showCount < 0) args.Error("parameter 'showCount' must not be negative");
    extendPrevious = args.Bool("extendPrevious", false);
    fadeWhenDone = args.Bool("fadeWhenDone", true);
    waitForClick = args.Bool("waitForClick", true);
    stopVoiceover = args.Bool("stopVoiceover", true);
    waitForVO = args.Bool("waitForVO", false);
}

void Say::Validate(CommandArgs& args) const {
    // Checks the text written in the flowchart, not its translations.
    for (const auto& tag : UnknownTags(storyText)) args.Error("unknown tag '" + tag + "' in text");
    Flowchart* fc = args.GetFlowchart();
    for (const auto& tok : TokenizeText(storyText))
        if (tok.type == TokenType::Variable && fc && !fc->HasVariable(tok.text))
            args.Error("text refers to unknown variable '" + tok.text + "'");
}

}  // namespace engine::narrative
