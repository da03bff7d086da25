#pragma once
// The dialog a line is shown in: the speaker's name, the story text written by its writer, the
// speaker's picture and a continue button shown while the line waits for input.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/narrative/Writer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::narrative {

class Character;
class DialogInput;
class WriterAudio;

class SayDialog : public Behaviour, public WriterListener {
public:
    SayDialog();
    ~SayDialog() override;

    // Shown texts (headless the dialog keeps them; a UI backend mirrors them).
    std::string nameText;
    Color nameColor = Color::white();
    std::string storyText;
    std::string characterImage;   // picture shown beside the text, empty for none
    GameObject* continueButton = nullptr;  // shown while the line waits for input
    // The continue button's picture and rectangle, looked up on the button when first needed,
    // and where the button sat then (the bounce returns to it).
    ui::Image* continueImage = nullptr;
    ui::RectTransform* continueRectTransform = nullptr;
    Vector2 defaultContinueButtonAnchorPos{0, 0};
    float fadeDuration = 0.25f;   // fade out after a line that fades when done
    bool closeOtherDialogs = false;
    float alpha = 1;              // the dialog's opacity (its canvas group)

    // The UI pieces the texts, picture and opacity are shown on (each may be missing).
    ui::Text* nameTextComponent = nullptr;
    ui::Text* storyTextComponent = nullptr;
    ui::Image* characterImageComponent = nullptr;
    ui::CanvasGroup* canvasGroup = nullptr;

    Writer* GetWriter();
    WriterAudio* GetWriterAudio();
    DialogInput* GetDialogInput();
    Character* SpeakingCharacter() const { return speakingCharacter_; }
    bool FadeWhenDone() const { return fadeWhenDone_; }

    // The dialog lines go to when none is named: the active one, else the first in the scene,
    // else a new default dialog.
    static SayDialog* GetSayDialog();
    static SayDialog* ActiveSayDialog();
    static void SetActiveSayDialog(SayDialog* dialog);
    static const std::vector<SayDialog*>& ActiveSayDialogs();
    // Builds the default dialog when the scene has none (the game may replace it).
    static Prefab defaultDialogPrefab;
    // A plain dialog object with its writer, writer audio and dialog input, name and story
    // texts, and a continue button that advances the line.
    // addInput adds the dialog input (a game's own kind); none adds the plain one.
    static GameObject* CreateDefault(GameObject* parent = nullptr, DialogInput* (*addInput)(GameObject*) = nullptr);

    virtual void SetActive(bool state);
    // Shows the speaker's name in its colour and dims the other portraits on the stages.
    virtual void SetCharacter(Character* character);
    virtual void SetCharacterName(const std::string& name, Color color);
    virtual void SetCharacterImage(const std::string& portrait);
    virtual void Say(const std::string& text, bool clearPrevious, bool waitForInput, bool fadeWhenDone,
                     bool stopVoiceover, bool waitForVO, const std::string& voiceOverClip,
                     std::function<void()> onComplete);
    // Ends the line being written (its completion runs).
    virtual void Stop();
    virtual void Clear();

    // Continue-indicator hooks the writer calls: as it starts waiting for input the button
    // bounces (its y from 30 back to its place over 1.2 s, without end); before the automatic
    // advance of a line that does not wait its picture fills over the writer's pause.
    virtual void OnWaitForInputAnimation();
    virtual void OnCompleteAnimationNextAutoDialogue();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWriterEnd(bool stopAudio) override;

protected:
    // Dims every portrait on the active stages but the speaker's.
    void DimOtherPortraits(Character* speaker);
    void SetContinueButtonVisible(bool visible);
    void BindContinueButton();
    void StopContinueTweens();
    void ShowStoryText(const std::string& text);
    void ApplyAlpha();

    Character* speakingCharacter_ = nullptr;
    bool fadeWhenDone_ = true;
    Writer* writer_ = nullptr;
};

}  // namespace engine::narrative
