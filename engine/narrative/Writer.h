#pragma once
// The typewriter: writes a line glyph by glyph on game time, honouring the text tags of
// TextTags.h. Components on the same object that implement WriterListener follow it (the
// writer audio beeps, the dialog input drives it).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/narrative/TextTags.h"

namespace engine::narrative {

class SayDialog;

class WriterListener {
public:
    virtual ~WriterListener() = default;
    virtual void OnWriterInput() {}
    virtual void OnWriterStart(const std::string& /*audioClip*/) {}
    virtual void OnWriterPause() {}   // waiting for input or on a wait tag
    virtual void OnWriterResume() {}
    virtual void OnWriterEnd(bool /*stopAudio*/) {}
    virtual void OnWriterGlyph() {}
    virtual void OnWriterAllWordsWritten() {}
};

class Writer : public Behaviour {
public:
    // Characters a second; 0 writes the whole text at once.
    float writingSpeed = 60;
    // Input while typing shows the rest of the line (up to its next wait-for-input) at once.
    bool inputCompletesLine = true;
    // A line that does not wait for input stays this long (game time) before it completes.
    float autoNextDialogPauseDuration = 0.9f;
    // Whether the line being written waits for input.
    bool waitForInputToNext = false;
    // The writer's own say dialog, looked up on the same object when first needed.
    SayDialog* sayDialog = nullptr;

    float GetautoNextDialogPauseDuration() const { return autoNextDialogPauseDuration; }
    void SetWritterSpeed(float speed) { writingSpeed = speed < 0 ? 0 : speed; }

    // Starts a line. A line still being written is stopped first (its completion runs).
    void Write(const std::string& content, bool clear, bool waitForInput, bool stopAudio, bool waitForVO,
               const std::string& audioClip, std::function<void()> onComplete);
    // Ends the line now: its completion runs, as for a line that ended.
    void Stop();
    // Input from the dialog input: completes typing or passes a wait for input.
    void OnNextLineEvent();

    bool IsWriting() const { return isWriting_; }
    bool IsWaitingForInput() const { return isWaitingForInput_; }

    // Rich text for the story text field: <b>, <i>, <color=...> with open styles closed.
    const std::string& Text() const { return output_; }
    // The glyphs written so far, without markup.
    const std::string& VisibleText() const { return visible_; }
    int VisibleGlyphCount() const { return glyphs_; }
    void Clear();
    // Called whenever the text changes (the say dialog copies it into its story text).
    std::function<void(const std::string&)> onTextChanged;

    // Hooks for the dialog's continue indicator; they forward to sayDialog.
    virtual void OnWaitForInputAnimation();
    virtual void OnCompleteAnimationNextAutoDialogue();

    void OnDisable() override;

private:
    Routine WriteRoutine(std::vector<TextToken> tokens, bool waitForInput, bool stopAudio);
    void BeginWaitForInput();
    void EndWaitForInput();
    void AppendGlyph(std::string_view glyph);
    void RefreshOutput();
    void Finish(bool stopAudio);
    SayDialog* GetSayDialog();
    template <class F>
    void Notify(F f);

    bool isWriting_ = false;
    bool isWaitingForInput_ = false;
    bool inputFlag_ = false;
    bool instant_ = false;
    bool exitFlag_ = false;
    std::string body_;      // rich text written so far
    std::vector<std::string> openTags_;  // closing tags for styles still open
    std::string output_;
    std::string visible_;
    int glyphs_ = 0;
    double budget_ = 0;
    RoutineHandle routine_;
    std::function<void()> onComplete_;
    bool stopAudio_ = false;
};

}  // namespace engine::narrative
