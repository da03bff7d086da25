/*
 * Carries out portrait requests on a stage and keeps the list of enabled stages.
 * RunPortraitCommand fills the gaps in a request, then Show, Hide or MoveToFront starts the
 * animation, updates the character's state and ends in Finish, which runs the callback at once or
 * after a wait. That state outlives the single command: it holds the portrait object, last
 * portrait, position and dimming that later requests build on. Fades and moves run as coroutines
 * beside the wait.
 */
#include "engine/narrative/Stage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::narrative {

namespace {
std::vector<Stage*>& Stages() {
    static std::vector<Stage*> list;
    return list;
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters because tolower is undefined for negative char values. The comparison goes
    // byte by byte.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

// ---- PortraitController

void PortraitController::SetRectTransform(GameObject* target, GameObject* point) {
    if (!target || !point) return;
    target->transform().SetPosition(point->transform().position());
}

// On an inactive object the callback runs at once instead of depending on a coroutine there.
void PortraitController::StartWait(float seconds, std::function<void()> onComplete) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        if (onComplete) onComplete();
        return;
    }
    StartCoroutine(WaitRoutine(seconds, std::move(onComplete)));
}

Routine PortraitController::WaitRoutine(float seconds, std::function<void()> onComplete) {
    waitTimer = 0;
    // Time is added after each frame, so the wait ends on the first frame that reaches the limit:
    // 0.5 s with frames of 0.2 s takes three.
    while (waitTimer < seconds) {
        co_await NextFrame{};
        waitTimer += Time::deltaTime();
    }
    if (onComplete) onComplete();
}

// Fades from the opacity found at the start, so a fade that begins halfway does not jump. From 0
// to 1 over 0.5 s, the value after 0.2 s is 0.4. A duration of zero or less sets the end value
// directly.
Routine PortraitController::FadeRoutine(Ref<PortraitImage> image, float to, float duration, std::function<void()> done) {
    float from = image ? image->alpha : to;
    float t = 0;
    while (image && duration > 0 && t < duration) {
        co_await NextFrame{};
        t += Time::deltaTime();
        // The image is tested again because it may have been destroyed while the routine waited
        // for the frame.
        if (image) image->alpha = Lerp(from, to, Clamp01(t / duration));
    }
    if (image) image->alpha = to;
    if (done) done();
}

Routine PortraitController::MoveRoutine(Ref<PortraitImage> image, Vector3 from, Vector3 to, float duration) {
    float t = 0;
    // Placed at the start point before the first wait, so the portrait is not seen at its old
    // place first.
    if (image) image->gameObject()->transform().SetPosition(from);
    while (image && duration > 0 && t < duration) {
        co_await NextFrame{};
        t += Time::deltaTime();
        float k = Clamp01(t / duration);
        if (image) image->gameObject()->transform().SetPosition(from + (to - from) * k);
    }
    if (image) image->gameObject()->transform().SetPosition(to);
}

// Reuses the character's object while it is alive and belongs to this stage. A new one starts with
// alpha 0, so the first Show fades it in. The stage must be set before this call.
PortraitImage* PortraitController::GetOrCreatePortraitImage(Character* character) {
    if (character->state.portraitObject && character->state.portraitObject->IsAlive() && character->state.stage == stage)
        return character->state.portraitObject->GetComponent<PortraitImage>();
    GameObject* parent = stage->portraitCanvas ? stage->portraitCanvas : stage->gameObject();
    GameObject* go = GameObject::Create(character->gameObject()->name, parent);
    auto* img = go->AddComponent<PortraitImage>();
    img->character = character;
    img->alpha = 0;
    character->state.portraitObject = go;
    character->state.stage = stage;
    return img;
}

// Fills in what the request left open, and the order matters: the character's position is settled
// first, toPosition falls back to it, and fromPosition falls back to toPosition.
void PortraitController::CleanPortraitOptions(PortraitOptions& o) {
    if (o.useDefaultSettings && stage) {
        o.fadeDuration = stage->fadeDuration;
        o.moveDuration = stage->moveDuration;
    }
    // An unnamed portrait becomes the one last shown, else the first in the character's list, else
    // empty.
    if (o.character && o.portrait.empty())
        o.portrait = !o.character->state.portrait.empty() ? o.character->state.portrait
                     : !o.character->portraits.empty()    ? o.character->portraits.front()
                                                          : std::string();
    if (o.character && !o.character->state.position) o.character->state.position = stage ? stage->defaultPosition : nullptr;
    if (!o.toPosition && o.character) o.toPosition = o.character->state.position;
    if (!o.fromPosition) o.fromPosition = o.toPosition;
    if (o.replacedCharacter && !o.replacedCharacter->state.position)
        o.replacedCharacter->state.position = stage ? stage->defaultPosition : nullptr;
    // The newcomer takes the replaced character's place, whatever point the request named. Since
    // fromPosition is already settled, a moving Replace that names only toPosition "Left" starts
    // at Left and ends where the other character stands.
    if (o.display == DisplayType::Replace && o.replacedCharacter) o.toPosition = o.replacedCharacter->state.position;
}

void PortraitController::RunPortraitCommand(PortraitOptions options, std::function<void()> onComplete) {
    waitTimer = 0;
    if (!stage) stage = dynamic_cast<Stage*>(this);
    bool nothingToDo = !stage || !options.character ||
                       (options.display == DisplayType::Replace && !options.replacedCharacter) ||
                       (options.display == DisplayType::Hide && !options.character->state.onScreen);
    // A request that cannot be carried out still completes, so the calling block goes on.
    if (nothingToDo) {
        if (onComplete) onComplete();
        return;
    }
    CleanPortraitOptions(options);
    options.onComplete = std::move(onComplete);
    switch (options.display) {
        case DisplayType::Show: Show(options); break;
        case DisplayType::Hide: Hide(options); break;
        case DisplayType::Replace: {
            // The outgoing character uses the stage's default durations and has no callback, so
            // completion is reported once, by Show.
            PortraitOptions hide(true);
            hide.character = options.replacedCharacter;
            hide.display = DisplayType::Hide;
            hide.toPosition = options.replacedCharacter->state.position;
            Show(options);
            // Skipped when the replaced character is off screen, as Hide would otherwise create a
            // portrait object just to fade it.
            if (hide.character->state.onScreen) {
                CleanPortraitOptions(hide);
                Hide(hide);
            }
            break;
        }
        case DisplayType::MoveToFront: MoveToFront(options); break;
        case DisplayType::None:
            if (options.onComplete) options.onComplete();
            break;
    }
}

void PortraitController::Show(PortraitOptions& o) {
    Character* c = o.character;
    PortraitImage* img = GetOrCreatePortraitImage(c);
    bool wasOnScreen = c->state.onScreen;
    img->portrait = o.portrait;
    // Dimming set earlier through SetDimmed is kept in the state and applied here.
    img->color = c->state.dimmed ? stage->dimColor : Color::white();
    GameObject* to = o.toPosition ? o.toPosition : stage->defaultPosition;
    Vector3 target = to ? to->transform().position() : img->gameObject()->transform().position();
    // A move needs a start point and a positive duration; otherwise the portrait is placed
    // directly.
    if (o.move && o.fromPosition && o.moveDuration > 0) {
        StartCoroutine(MoveRoutine(Ref<PortraitImage>(img), o.fromPosition->transform().position(), target, o.moveDuration));
    } else {
        SetRectTransform(img->gameObject(), to);
    }
    // A portrait already fully visible is not faded again, so a change of picture is immediate.
    if (!wasOnScreen || img->alpha < 1) StartCoroutine(FadeRoutine(Ref<PortraitImage>(img), 1, o.fadeDuration, nullptr));
    auto& list = stage->charactersOnStage_;
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
    // The state is updated before Finish, because the callback may run inside it and start a
    // command that reads this state.
    c->state.onScreen = true;
    c->state.display = DisplayType::Show;
    c->state.portrait = o.portrait;
    c->state.position = to;
    Finish(o);
}

void PortraitController::Hide(PortraitOptions& o) {
    Character* c = o.character;
    PortraitImage* img = GetOrCreatePortraitImage(c);
    Ref<PortraitImage> ref(img);
    // The object is kept after the fade, so a later Show on this stage can reuse it.
    StartCoroutine(FadeRoutine(ref, 0, o.fadeDuration, nullptr));
    auto& list = stage->charactersOnStage_;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    c->state.onScreen = false;
    c->state.display = DisplayType::Hide;
    // Remembered so that a later Show without a position returns here.
    if (o.toPosition) c->state.position = o.toPosition;
    Finish(o);
}

void PortraitController::MoveToFront(PortraitOptions& o) {
    Character* c = o.character;
    // In UI order the last sibling is drawn on top.
    if (c->state.portraitObject && c->state.portraitObject->IsAlive()) c->state.portraitObject->transform().SetAsLastSibling();
    c->state.display = DisplayType::MoveToFront;
    Finish(o);
}

// The wait lasts as long as the longer animation: a fade of 0.5 and a move of 1 give 1 s, or 0.5 s
// when move is off. It is timed from the request's durations and does not check that the routines
// have ended. Without waitUntilFinished the callback runs while they are still going.
void PortraitController::Finish(PortraitOptions& o) {
    float duration = o.fadeDuration;
    if (o.move && o.moveDuration > duration) duration = o.moveDuration;
    if (o.display == DisplayType::MoveToFront) duration = 0;
    if (o.waitUntilFinished && duration > 0) {
        StartWait(duration, std::move(o.onComplete));
        return;
    }
    auto done = std::move(o.onComplete);
    if (done) done();
}

// ---- Stage

Stage::Stage() { stage = this; }

Stage::~Stage() {
    auto& l = Stages();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Stage::Awake() { stage = this; }

// Stages are listed in the order they were enabled, which decides the one an empty name finds.
void Stage::OnEnable() {
    auto& l = Stages();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Stage::OnDisable() {
    auto& l = Stages();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<Stage*>& Stage::ActiveStages() { return Stages(); }

Stage* Stage::Find(std::string_view name) {
    for (Stage* s : Stages())
        if (name.empty() || (s->gameObject() && s->gameObject()->name == name)) return s;
    return nullptr;
}

GameObject* Stage::AddPosition(const std::string& name, Vector3 localPosition) {
    GameObject* p = GameObject::Create(name, gameObject());
    p->transform().localPosition = localPosition;
    positions.push_back(p);
    // The first point added becomes the default unless one is already set.
    if (!defaultPosition) defaultPosition = p;
    return p;
}

// An exact match among all points comes before one that ignores case, so with "left" and "Left"
// both present each name finds its own point. Destroyed points are skipped.
GameObject* Stage::GetPosition(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (GameObject* p : positions)
        if (p && p->IsAlive() && p->name == name) return p;
    for (GameObject* p : positions)
        if (p && p->IsAlive() && EqualsIgnoreCase(p->name, name)) return p;
    return nullptr;
}

void Stage::SetDimmed(Character* character, bool dimmed) {
    if (!character) return;
    // Stored even when no portrait object exists yet, so that Show can apply it later.
    character->state.dimmed = dimmed;
    if (character->state.portraitObject && character->state.portraitObject->IsAlive())
        if (auto* img = character->state.portraitObject->GetComponent<PortraitImage>())
            img->color = dimmed ? dimColor : Color::white();
}

}  // namespace engine::narrative
