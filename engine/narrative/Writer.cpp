/*
 * Types a line into rich text over several frames. Write tokenizes the content and starts one
 * coroutine, WriteRoutine, which appends glyphs, tracks open styles and pauses at waits; each
 * glyph rebuilds output_ and hands it to onTextChanged. Input reaches the coroutine through
 * inputFlag_, which OnNextLineEvent sets and the routine checks after a frame has passed. budget_
 * holds the glyphs that elapsed time has earned. A started line ends in Finish, whether it ran out
 * or was stopped, and Finish runs the completion callback if one is still set.
 */
#include "engine/narrative/Writer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/SayDialog.h"
#include "engine/platform/Unicode.h"

namespace engine::narrative {

namespace {

// Literal text must not become markup in the rich-text field: a '<' that could open a tag gets
// an invisible zero-width space after it.
void AppendLiteralRich(std::string& out, std::string_view glyph) {
    out.append(glyph);
    if (glyph == "<") out.append("\xE2\x80\x8B");
}

// The first cached flowchart that has the key wins, so their order decides when two share one.
std::string ResolveVariable(const std::string& key) {
    for (Flowchart* fc : Flowchart::CachedFlowcharts())
        if (const Variable* v = fc->GetVariable(key)) return v->ToText();
    return "{$" + key + "}";  // shown as written so the author sees the missing variable
}

// Slack for rounding in summed frame times: a budget of 0.99999 counts as a whole glyph instead of
// costing another frame.
constexpr double kEpsilon = 1e-4;

}  // namespace

template <class F>
void Writer::Notify(F f) {
    if (!gameObject()) return;
    for (auto& c : gameObject()->Components())
        if (c->IsAlive())
            if (auto* l = dynamic_cast<WriterListener*>(c.get())) f(*l);
}

// Null when the object has no say dialog; the lookup is then tried again on the next call.
SayDialog* Writer::GetSayDialog() {
    if (!sayDialog && gameObject()) sayDialog = gameObject()->GetComponent<SayDialog>();
    return sayDialog;
}

void Writer::OnWaitForInputAnimation() {
    if (SayDialog* d = GetSayDialog()) d->OnWaitForInputAnimation();
}

void Writer::OnCompleteAnimationNextAutoDialogue() {
    if (SayDialog* d = GetSayDialog()) d->OnCompleteAnimationNextAutoDialogue();
}

// Open styles are dropped with the text, so in "{b}Hi{c}there{/b}" the word "there" is plain and
// the late {/b} finds nothing to close.
void Writer::Clear() {
    body_.clear();
    openTags_.clear();
    visible_.clear();
    glyphs_ = 0;
    RefreshOutput();
}

// The open styles are closed in a copy, last opened first, and body_ stays open for more text:
// "<b><i>x" is shown as "<b><i>x</i></b>".
void Writer::RefreshOutput() {
    output_ = body_;
    for (auto it = openTags_.rbegin(); it != openTags_.rend(); ++it) output_ += *it;
    if (onTextChanged) onTextChanged(output_);
}

// glyph is one code point. visible_ takes it without the zero-width space body_ may get, and
// listeners are told last, when the new text is already in place.
void Writer::AppendGlyph(std::string_view glyph) {
    AppendLiteralRich(body_, glyph);
    visible_.append(glyph);
    ++glyphs_;
    RefreshOutput();
    Notify([](WriterListener& l) { l.OnWriterGlyph(); });
}

void Writer::Write(const std::string& content, bool clear, bool waitForInput, bool stopAudio, bool /*waitForVO*/,
                   const std::string& audioClip, std::function<void()> onComplete) {
    if (isWriting_) Stop();
    // The completion still runs here, so a caller waiting for the line carries on.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("narrative: writer on an inactive object cannot write");
        if (onComplete) onComplete();
        return;
    }
    // Without clear, the new line continues after the old text, inside any style left open.
    if (clear) Clear();
    waitForInputToNext = waitForInput;
    isWriting_ = true;
    isWaitingForInput_ = false;
    inputFlag_ = false;
    instant_ = false;
    exitFlag_ = false;
    budget_ = 1;  // the first glyph shows at once
    onComplete_ = std::move(onComplete);
    stopAudio_ = stopAudio;
    // Listeners hear of the start before the routine exists, so OnWriterStart comes ahead of the
    // line's first glyph.
    Notify([&](WriterListener& l) { l.OnWriterStart(audioClip); });
    routine_ = StartCoroutine(WriteRoutine(TokenizeText(content), waitForInput, stopAudio));
}

// Only records the input; what it does depends on where the routine is: finish the typing, cut a
// timed wait short or pass a wait for input.
void Writer::OnNextLineEvent() {
    if (!isWriting_) return;
    inputFlag_ = true;
    Notify([](WriterListener& l) { l.OnWriterInput(); });
}

void Writer::Stop() {
    if (!isWriting_) return;
    exitFlag_ = true;
    // The routine is halted before Finish runs the completion, so the old line cannot write into
    // one the completion starts.
    routine_.Stop();
    Finish(stopAudio_);
}

void Writer::OnDisable() {
    if (!isWriting_) return;
    // A deactivated dialog ends its line so the command waiting on it is not left hanging; a
    // dialog that is going (a scene change, a reset) stops its story instead of running it on
    // into commands whose objects are going too.
    if (isBeingDestroyed()) onComplete_ = nullptr;
    Stop();
}

void Writer::Finish(bool stopAudio) {
    if (!isWriting_) return;
    isWriting_ = false;
    isWaitingForInput_ = false;
    inputFlag_ = false;
    Notify([&](WriterListener& l) { l.OnWriterEnd(stopAudio); });
    // The completion may call Write for the next line. isWriting_ is already false, so that call
    // does not stop this line again, and the callback is moved out first, so storing a new one
    // does not replace the function being run.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

void Writer::BeginWaitForInput() {
    isWaitingForInput_ = true;
    // Drops input left from the typing, so a wait is passed only by input that comes after it
    // began.
    inputFlag_ = false;
    OnWaitForInputAnimation();
    Notify([](WriterListener& l) { l.OnWriterPause(); });
}

void Writer::EndWaitForInput() {
    inputFlag_ = false;
    isWaitingForInput_ = false;
    Notify([](WriterListener& l) { l.OnWriterResume(); });
}

// tokens is taken by value because the coroutine outlives the call to Write and reads them across
// frames.
Routine Writer::WriteRoutine(std::vector<TextToken> tokens, bool waitForInput, bool stopAudio) {
    for (const TextToken& tok : tokens) {
        switch (tok.type) {
            case TokenType::Text: {
                const std::string& s = tok.text;
                for (size_t i = 0; i < s.size();) {
                    size_t next = i;
                    unicode::NextCodePoint(s, next);
                    const size_t len = next - i;
                    if (writingSpeed <= 0) instant_ = true;
                    // Each frame adds deltaTime * writingSpeed and each glyph costs 1. At 60
                    // frames a second, speed 30 adds 0.5, a glyph every second frame; speed 120
                    // adds 2, so two glyphs pass before the next wait.
                    while (!instant_ && budget_ + kEpsilon < 1) {
                        co_await NextFrame{};
                        budget_ += static_cast<double>(Time::deltaTime()) * writingSpeed;
                        // The speed may be set to instant while the line types: the rest comes at once.
                        if (writingSpeed <= 0) instant_ = true;
                        if (inputFlag_ && inputCompletesLine) {
                            inputFlag_ = false;
                            instant_ = true;
                        }
                    }
                    if (!instant_) budget_ -= 1;
                    AppendGlyph(std::string_view(s).substr(i, len));
                    i += len;
                }
                break;
            }
            case TokenType::BoldStart:
                // An opening tag does not refresh the output; it shows with the next glyph.
                body_ += "<b>";
                openTags_.push_back("</b>");
                break;
            case TokenType::ItalicStart:
                body_ += "<i>";
                openTags_.push_back("</i>");
                break;
            case TokenType::ColorStart:
                body_ += "<color=" + tok.text + ">";
                openTags_.push_back("</color>");
                break;
            case TokenType::BoldEnd:
            case TokenType::ItalicEnd:
            case TokenType::ColorEnd: {
                const char* close = tok.type == TokenType::BoldEnd ? "</b>" : tok.type == TokenType::ItalicEnd ? "</i>" : "</color>";
                // Close only a style that is open, innermost first, so the markup stays balanced.
                for (auto it = openTags_.rbegin(); it != openTags_.rend(); ++it) {
                    if (*it == close) {
                        body_ += close;
                        // A reverse iterator's base() points one element past it, so
                        // next(it).base() is the forward iterator to the matched entry. Erasing
                        // invalidates it, so the loop must break here.
                        openTags_.erase(std::next(it).base());
                        break;
                    }
                }
                RefreshOutput();
                break;
            }
            case TokenType::Wait: {
                // Once input has completed the typing, timed waits are skipped too, up to the next
                // wait for input.
                if (instant_ || tok.seconds <= 0) break;
                Notify([](WriterListener& l) { l.OnWriterPause(); });
                double waited = 0;
                while (waited + kEpsilon < tok.seconds) {
                    co_await NextFrame{};
                    waited += Time::deltaTime();
                    if (inputFlag_ && inputCompletesLine) {
                        inputFlag_ = false;
                        instant_ = true;
                        break;
                    }
                }
                // The pause has used up its own time, so the next glyph shows at once.
                budget_ = 1;
                Notify([](WriterListener& l) { l.OnWriterResume(); });
                break;
            }
            case TokenType::WaitForInput:
            case TokenType::WaitForInputAndClear:
                // Instant mode ends here, so text after the wait is typed at normal speed again.
                instant_ = false;
                // Waited inline, not in a child routine, so the line resumes in the input's frame.
                BeginWaitForInput();
                while (!inputFlag_ && !exitFlag_) co_await NextFrame{};
                EndWaitForInput();
                budget_ = 1;
                if (tok.type == TokenType::WaitForInputAndClear) Clear();
                break;
            case TokenType::Clear:
                Clear();
                break;
            case TokenType::Variable: {
                // The value neither spends budget nor waits for a frame, so it appears in one go
                // even at a slow speed, though each glyph still notifies the listeners.
                std::string value = ResolveVariable(tok.text);
                // A value is plain text: appended whole, never parsed for tags.
                for (size_t i = 0; i < value.size();) {
                    size_t next = i;
                    unicode::NextCodePoint(value, next);
                    const size_t len = next - i;
                    AppendGlyph(std::string_view(value).substr(i, len));
                    i += len;
                }
                break;
            }
        }
    }
    Notify([](WriterListener& l) { l.OnWriterAllWordsWritten(); });
    if (waitForInput) {
        instant_ = false;
        BeginWaitForInput();
        while (!inputFlag_ && !exitFlag_) co_await NextFrame{};
        EndWaitForInput();
    } else if (autoNextDialogPauseDuration > 0) {
        OnCompleteAnimationNextAutoDialogue();
        // Input does not shorten this pause. With a duration of 0 or less, the line finishes as
        // soon as its last token is done.
        co_await WaitForSeconds{autoNextDialogPauseDuration};
    }
    Finish(stopAudio);
}

}  // namespace engine::narrative
