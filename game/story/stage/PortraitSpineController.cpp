/*
 * Turns portrait requests into changes on skeletal characters. RunPortraitSpineCommand drops
 * requests with nothing to do, fills the gaps in the rest and passes them to the show, hide or
 * move-to-front step, which ends in FinishSpineCommand for the wait and the callback. What must
 * outlast a request (animation object, last position, last animations, whether it is on screen)
 * lives in the character's SpineState, while charactersSpineOnStage feeds the lookups at the end.
 * Fades run as coroutines beside all this, and the fadeTurn counter on the animation object
 * decides which of them may still touch the colour.
 */
#include "game/story/stage/PortraitSpineController.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/stage/QL_CastStandIn.h"

using engine::GameObject;
using engine::Ref;
using engine::narrative::DisplayType;
using engine::skeletal::SkeletonAnimation;

namespace {
// Lowers byte by byte for the name lookups. The cast to unsigned char is needed because
// std::tolower is undefined for negative char values.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
// The exact comparison with 1 works because the brightening fade clamps at 1 and then writes 1
// outright.
bool IsWhite(const engine::Color& c) { return c.r == 1 && c.g == 1 && c.b == 1; }
// The skeleton's colour while it exists (a character's object may go with its scene mid-fade).
engine::Color* SkeletonColor(const Ref<SkeletonAnimation>& skeleton) {
    return skeleton && skeleton->skeleton() ? &skeleton->skeleton()->color : nullptr;
}
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

GameObject* BuildCharacterSpineObject(GameObject* parent) {
    GameObject* go = GameObject::Create("CharacterSpine", parent);
    auto* anim = go->AddComponent<SkeletonAnimation>();
    go->AddComponent<QL_CharacterSpineData>()->skeletonAnimation = anim;
    QL_CastStandIn::AttachTo(go);
    return go;
}

PortraitSpineController::PortraitSpineController() : characterSpinePrefab(&BuildCharacterSpineObject) {}

PortraitSpineController* PortraitSpineController::ActiveStage() {
    // A stage of another type, or one no longer alive, is passed over and the search goes on to
    // the next.
    for (engine::narrative::Stage* s : engine::narrative::Stage::ActiveStages())
        if (auto* p = dynamic_cast<PortraitSpineController*>(s); p && p->IsAlive()) return p;
    return nullptr;
}

std::string PortraitSpineController::RemoveBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

// ---- requests

void PortraitSpineController::RunPortraitSpineCommand(PortraitSpineOptions options, std::function<void()> onComplete) {
    waitTimer = 0;
    CharacterSpine* c = options.characterSpine;
    // A missing character, a replace without someone to replace, and a hide of someone not on
    // screen all complete at once, so the flowchart goes on instead of waiting for a callback. The
    // test runs before the clean-up, which would otherwise write a default position into the
    // state.
    bool nothingToDo = !c || (options.display == DisplayType::Replace && !options.replacedCharacterSpine) ||
                       (options.display == DisplayType::Hide && !c->SpineState().onScreen);
    if (nothingToDo) {
        if (onComplete) onComplete();
        return;
    }
    options = CleanPortraitSpineOptions(std::move(options));
    options.onComplete = std::move(onComplete);
    switch (options.display) {
        case DisplayType::Show: ShowSpine(options); break;
        case DisplayType::Hide: HideSpine(options); break;
        case DisplayType::Replace: {
            CharacterSpine* replaced = options.replacedCharacterSpine;
            // The newcomer goes first: its target is the old character's position, read from that
            // character's state before the hide rewrites it.
            ShowSpine(options);
            // Hiding one that never came on would create its object just to fade it out: a
            // stray character nothing ever hides again.
            if (replaced->SpineState().onScreen)
                HideSpine(replaced, replaced->SpineState().position ? replaced->SpineState().position->name
                                                                      : std::string());
            break;
        }
        case DisplayType::MoveToFront: MoveToFrontSpine(options); break;
        case DisplayType::None: break;
    }
}

// Fills what the request left out, without touching the screen. A target position comes from the
// request, then from the character's last position, then from defaultPosition; a replace overrides
// all three with the replaced character's position. The show and hide steps call it again because
// they can be entered directly; a second pass over the same request gives the same result.
PortraitSpineOptions PortraitSpineController::CleanPortraitSpineOptions(PortraitSpineOptions o) {
    // Only a plain show takes the fade-in time; a replace gets the fade-out time here, though a
    // newly created object uses the first fade-in time instead.
    if (o.useDefaultSettings) o.fadeDuration = o.display == DisplayType::Show ? FadeInDuration() : FadeOutDuration();
    CharacterSpine* c = o.characterSpine;
    if (!c) return o;
    PortraitSpineState& state = c->SpineState();
    // An empty list means "as before": the animations stored by the character's last show or hide
    // are reused.
    if (o.animationList.empty()) o.animationList = state.animationList;
    if (!state.position) state.position = defaultPosition;
    if (!o.toPosition) o.toPosition = state.position;
    if (o.replacedCharacterSpine) {
        PortraitSpineState& replaced = o.replacedCharacterSpine->SpineState();
        if (!replaced.position) replaced.position = defaultPosition;
        if (o.display == DisplayType::Replace) o.toPosition = replaced.position;
    }
    return o;
}

// Makes sure the character has an animation object and starts its fade-in. It needs a non-null
// character, and must run before ShowSpine sets onScreen, because the old value decides whether
// the colour fade is played.
PortraitSpineOptions PortraitSpineController::CleanAndCreatePortraitSpineOptions(PortraitSpineOptions o) {
    o = CleanPortraitSpineOptions(std::move(o));
    CharacterSpine* c = o.characterSpine;
    QL_CharacterSpineData* object = c->SpineState().characterSpineObject.get();
    if (!object)
        CreatePortraitSpineObject(c, o.useDefaultSettings ? FirstFadeInDuration() : o.fadeDuration);
    else
        // Only a character coming back on brightens from black; one already there keeps its colour.
        StartFade(object, true, 1, o.fadeDuration, !c->SpineState().onScreen, nullptr);
    return o;
}

// Places the object at the target point. The sorting layer changes only when the request asks for
// it, so otherwise the object keeps the layer it had.
void PortraitSpineController::SetupPortraiSpine(PortraitSpineOptions& o) {
    QL_CharacterSpineData* object = o.characterSpine->SpineState().characterSpineObject.get();
    if (!object) return;
    SetRectTransform(object->gameObject(), o.toPosition);
    if (o.overideSorting && object->skeletonAnimation) object->skeletonAnimation->sortingLayerName = o.sortingLayerName;
}

// Creation comes first, then placing, then the animations, as the last two need the object. A
// replace passes through here as well, and its newcomer is recorded as Show like any other.
void PortraitSpineController::ShowSpine(PortraitSpineOptions& options) {
    options = CleanAndCreatePortraitSpineOptions(std::move(options));
    CharacterSpine* c = options.characterSpine;
    SetupPortraiSpine(options);
    if (QL_CharacterSpineData* object = c->SpineState().characterSpineObject.get())
        object->RunAnimation(options.animationList, options.showPhone, options.showDrink);
    // Showing someone already on stage must not add a second entry. They also keep their place in
    // the list, which matters because the lookups return the first match.
    if (std::find(charactersSpineOnStage.begin(), charactersSpineOnStage.end(), c) == charactersSpineOnStage.end())
        charactersSpineOnStage.push_back(c);
    PortraitSpineState& state = c->SpineState();
    state.onScreen = true;
    state.display = DisplayType::Show;
    // Stored so that a later request without animations or position can fall back on them in
    // CleanPortraitSpineOptions.
    state.animationList = options.animationList;
    state.position = options.toPosition;
    FinishSpineCommand(options);
}

// Goes through RunPortraitSpineCommand with default settings and no callback, so it gets the same
// clean-up and fades as a flowchart request.
void PortraitSpineController::ShowPortraitSpine(CharacterSpine* character, const PortraitSpineAnimation& animation) {
    if (!character) return;
    PortraitSpineOptions o(true);
    o.characterSpine = character;
    o.display = DisplayType::Show;
    o.animationList = {animation};
    o.toPosition = character->SpineState().position ? character->SpineState().position : GetPosition("middle");
    RunPortraitSpineCommand(std::move(o), nullptr);
}

// Builds the object from the active stage's template if it has one, else from this stage's own,
// and falls back to the plain template when neither yields a QL_CharacterSpineData. The result is
// stored in the character's state, so later requests reuse it for as long as it exists.
void PortraitSpineController::CreatePortraitSpineObject(CharacterSpine* character, float fadeDuration) {
    PortraitSpineController* active = ActiveStage();
    const engine::Prefab& prefab =
        active && active->characterSpinePrefab ? active->characterSpinePrefab : characterSpinePrefab;
    GameObject* parent = portraitCanvas ? portraitCanvas : gameObject();
    GameObject* go = prefab ? engine::Instantiate(prefab, parent) : nullptr;
    QL_CharacterSpineData* object = go ? go->GetComponentInChildren<QL_CharacterSpineData>(true) : nullptr;
    if (!object) {
        engine::Log::Error("stage: the character template has no QL_CharacterSpineData; using a plain one");
        // The unusable instance is removed before its replacement is built, so it does not stay
        // behind under the canvas.
        if (go) engine::DestroyImmediate(go);
        go = BuildCharacterSpineObject(parent);
        object = go->GetComponent<QL_CharacterSpineData>();
    }
    go->name = character->gameObject() ? character->gameObject()->name : std::string("CharacterSpine");
    if (!object->skeletonAnimation) object->skeletonAnimation = go->GetComponentInChildren<SkeletonAnimation>(true);
    SkeletonAnimation* anim = object->skeletonAnimation.get();
    const auto& record = character->CharacterDataAsset();
    if (anim) {
        if (record)
            anim->skeletonDataAsset = engine::skeletal::SkeletonLibrary::Get(record->skeletonDataCharacter);
        else
            engine::Log::Warning("stage: character '" + go->name + "' has no cast record, so no skeleton");
        // Has to happen before StartFade below: the fade works on the skeleton's colour, which
        // cannot be reached until there is a skeleton.
        if (anim->skeletonDataAsset) anim->Initialize(true);
        anim->sortingOrder = character->sortingOrder;
    }
    object->InitHandleEvent(record);
    StartFade(object, true, 1, fadeDuration, true, nullptr);
    character->SpineState().characterSpineObject = object;
    // The day is stored counting from one: a meeting while inGameDay is 0 is recorded as day 1.
    if (QL_Static::profileData && record)
        QL_Static::profileData->AddCharacterMeeted(QL_Static::inGameDay + 1, record->characterNameKey);
}

// Starts the fade-out and at once takes the character off the list, so the lookups stop finding it
// while it is still fading. The object itself is kept for the next show.
void PortraitSpineController::HideSpine(PortraitSpineOptions& options) {
    options = CleanPortraitSpineOptions(std::move(options));
    CharacterSpine* c = options.characterSpine;
    if (!c->SpineState().characterSpineObject) CreatePortraitSpineObject(c, FirstFadeInDuration());
    PortraitSpineState& state = c->SpineState();
    if (state.display == DisplayType::None) return;
    SetupPortraiSpine(options);
    QL_CharacterSpineData* object = state.characterSpineObject.get();
    // The fade may outlive the object, so its end holds a checked reference instead of the raw
    // pointer. The animation stops only when the fade is over, so the character keeps moving while
    // it disappears.
    Ref<QL_CharacterSpineData> ref(object);
    StartFade(object, false, 0, options.fadeDuration, true, [ref] {
        if (ref) ref->StopAnimation();
    });
    charactersSpineOnStage.erase(std::remove(charactersSpineOnStage.begin(), charactersSpineOnStage.end(), c),
                                 charactersSpineOnStage.end());
    state.onScreen = false;
    state.display = DisplayType::Hide;
    state.animationList = options.animationList;
    state.position = options.toPosition;
    if (object) object->ResetDrinkAndPhoneVariable();
    FinishSpineCommand(options);
}

// Hides with default settings and no callback; the replace case uses it for the character that
// leaves.
void PortraitSpineController::HideSpine(CharacterSpine* character, const std::string& positionName) {
    if (!character) return;
    PortraitSpineOptions o(true);
    o.characterSpine = character;
    o.display = DisplayType::Hide;
    o.toPosition = GetPosition(positionName);
    HideSpine(o);
}

// Moves the object behind its siblings in the child order, leaving position, fade and onScreen
// alone.
void PortraitSpineController::MoveToFrontSpine(PortraitSpineOptions& options) {
    CharacterSpine* c = options.characterSpine;
    if (QL_CharacterSpineData* object = c->SpineState().characterSpineObject.get())
        object->gameObject()->transform().SetAsLastSibling();
    c->state.display = DisplayType::MoveToFront;
    FinishSpineCommand(options);
}

// Works out the wait and hands over the callback. With default settings a show waits for its
// animations and other requests for the fade-out time; without them the wait is the request's own
// fadeDuration.
void PortraitSpineController::FinishSpineCommand(PortraitSpineOptions& options) {
    float wait = options.fadeDuration;
    if (options.useDefaultSettings) {
        if (options.display == DisplayType::Show) {
            // Tracks play side by side; entries queued on one track follow each other, but the
            // wait counts only the longest of them.
            const SkeletonAnimation* anim = nullptr;
            if (options.characterSpine)
                if (auto* object = options.characterSpine->SpineState().characterSpineObject.get())
                    anim = object->skeletonAnimation.get();
            std::set<int> tracks;
            float total = 0;
            for (const auto& entry : options.animationList) {
                // Without a loaded skeleton an entry counts as zero seconds, so the show does not
                // hold up the flowchart.
                float d = anim && anim->skeletonDataAsset
                              ? anim->skeletonDataAsset->AnimationDuration(entry.animationName.value_or(""))
                              : 0;
                // The first entry seen on a track adds its length; a further one on that track
                // only raises the total if it is longer than the total so far. With 2 s on track
                // 0, 3 s on track 1 and 4 s on track 0 again, the total goes 2, 5, 5.
                if (tracks.insert(entry.trackID).second)
                    total += d;
                else
                    total = std::max(total, d);
            }
            wait = total;
        } else {
            wait = FadeOutDuration();
        }
    }
    // A callback without waitUntilFinished runs right away, below; otherwise it is handed to the
    // timed wait.
    if (!options.onComplete || options.waitUntilFinished) {
        StartWait(wait, std::move(options.onComplete));
        return;
    }
    // Moved out first, so the options no longer hold the callback while it runs and it cannot be
    // called from them twice.
    auto done = std::move(options.onComplete);
    done();
}

// ---- fades

void PortraitSpineController::StartFade(QL_CharacterSpineData* object, bool isFadeIn, float endValue, float duration,
                                        bool fadeColor, std::function<void()> onComplate) {
    Ref<SkeletonAnimation> skeleton(object ? object->skeletonAnimation.get() : nullptr);
    // Raised even when no coroutine follows, so a fade already running on this character gives way
    // to the new state.
    if (object) ++object->fadeTurn;
    // With no skeleton, or a stage that is not active, nothing can be animated: the final alpha is
    // set directly and the end callback still runs.
    if (!skeleton || !gameObject() || !gameObject()->activeInHierarchy()) {
        if (skeleton && skeleton->skeleton()) skeleton->skeleton()->color.a = endValue;
        if (onComplate) onComplate();
        return;
    }
    StartCoroutine(DoFadeSkeleton(Ref<QL_CharacterSpineData>(object), object->fadeTurn, isFadeIn, endValue, duration,
                                  fadeColor, std::move(onComplate)));
}

namespace {
// The character's skeleton colour while this fade is still the latest one on it.
engine::Color* FadeColor(const Ref<QL_CharacterSpineData>& owner, int turn) {
    // The turn is checked on every access, so a null result covers three cases alike: object gone,
    // skeleton gone, or a later fade started.
    return owner && owner->fadeTurn == turn ? SkeletonColor(owner->skeletonAnimation) : nullptr;
}
}  // namespace

engine::Routine PortraitSpineController::DoFadeSkeleton(Ref<QL_CharacterSpineData> owner, int turn, bool isFadeIn,
                                                        float endValue, float duration, bool fadeColor,
                                                        std::function<void()> onComplate) {
    // Capturing owner by reference is sound because a coroutine keeps its by-value parameters in
    // its own frame. The colour is fetched anew after each wait and must not be held across one,
    // as the skeleton may vanish in between.
    auto colour = [&owner, turn] { return FadeColor(owner, turn); };
    // Removes the dark tint an earlier fade-out left, which would otherwise stay on a character
    // shown without the colour fade.
    if (engine::Color* c = colour(); c && !IsWhite(*c)) c->r = c->g = c->b = 1;
    if (fadeColor)
        StartCoroutine(isFadeIn ? DOFadeInColorSkeleton(owner, turn, duration)
                                : DOFadeOutColorSkeleton(owner, turn, duration));
    if (duration > 0) {
        if (isFadeIn) {
            while (colour() && colour()->a < endValue) {
                co_await engine::NextFrame{};
                if (engine::Color* c = colour()) c->a = Clamp(c->a + engine::Time::deltaTime() / duration, 0, endValue);
            }
        } else {
            while (colour() && colour()->a > endValue) {
                co_await engine::NextFrame{};
                if (engine::Color* c = colour()) c->a = Clamp(c->a - engine::Time::deltaTime() / duration, endValue, 1);
            }
        }
    }
    // Only a replaced fade skips its end. If the object has gone the callback still runs, so a
    // callback must check its own references, as the one in HideSpine does.
    if (owner && owner->fadeTurn != turn) co_return;  // a later fade took over
    if (engine::Color* c = colour()) c->a = endValue;
    if (onComplate) onComplate();
}

engine::Routine PortraitSpineController::DOFadeInColorSkeleton(Ref<QL_CharacterSpineData> owner, int turn, float time) {
    auto colour = [&owner, turn] { return FadeColor(owner, turn); };
    // Starts from opaque black, so the character brightens out of a silhouette rather than
    // appearing through transparency.
    if (engine::Color* c = colour()) *c = engine::Color(0, 0, 0, 1);
    // Each frame steps by its own time, so a pause holds the fade and a zero time ends it at once.
    while (time > 0 && colour() && (colour()->r < 1 || colour()->g < 1 || colour()->b < 1)) {
        co_await engine::NextFrame{};
        // With a time of 0.5 s, a frame of 0.1 s adds 0.2, so five such frames reach full
        // brightness.
        float step = engine::Time::deltaTime() / time;
        if (engine::Color* c = colour()) {
            c->r = Clamp(c->r + step, 0, 1);
            c->g = Clamp(c->g + step, 0, 1);
            c->b = Clamp(c->b + step, 0, 1);
        }
    }
    if (engine::Color* c = colour()) c->r = c->g = c->b = 1;
}

engine::Routine PortraitSpineController::DOFadeOutColorSkeleton(Ref<QL_CharacterSpineData> owner, int turn, float time) {
    constexpr float kFloor = 0.25f;
    auto colour = [&owner, turn] { return FadeColor(owner, turn); };
    while (time > 0 && colour() && (colour()->r > kFloor || colour()->g > kFloor || colour()->b > kFloor)) {
        co_await engine::NextFrame{};
        // Three times the plain rate: falling from 1 to 0.25 takes a quarter of the time, 0.125 s
        // of a 0.5 s fade. The character is dark early and then only its alpha goes on falling.
        float step = engine::Time::deltaTime() / time * 3;
        if (engine::Color* c = colour()) {
            c->r = Clamp(c->r - step, kFloor, 1);
            c->g = Clamp(c->g - step, kFloor, 1);
            c->b = Clamp(c->b - step, kFloor, 1);
        }
    }
    // Needed only when the time is zero and the loop never ran; otherwise the clamp has already
    // stopped at the floor.
    if (engine::Color* c = colour(); c && time <= 0) c->r = c->g = c->b = kFloor;
}

// ---- lookups

int PortraitSpineController::GetIndexPosition(std::string_view name) const {
    // Index 0 is both the first point and the answer for no match, so a caller cannot tell them
    // apart. "Bar Left" and "barleft" are the same name here.
    if (name.empty()) return 0;
    const std::string wanted = Lower(RemoveBlanks(name));
    for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i] && Lower(RemoveBlanks(positions[i]->name)) == wanted) return static_cast<int>(i);
    return 0;
}

std::string PortraitSpineController::GetPositionCharacterByCharacterName(std::string_view name) const {
    if (name.empty()) return {};
    // Only the character's own id is lowered, so the caller must pass a lower-case name: "Anna"
    // never matches, "anna" can.
    for (CharacterSpine* c : charactersSpineOnStage)
        if (c && c->IsAlive() && Lower(c->DialogueNameId()) == name)
            return c->SpineState().position ? c->SpineState().position->name : std::string();
    return {};
}

CharacterSpine* PortraitSpineController::GetCharacterSpineFromPosition(std::string_view name) const {
    if (name.empty()) return nullptr;
    // Blanks are removed from the point's name but not from the argument: a point called "Bar
    // Left" is found by "BarLeft", not by "Bar Left". If several characters share a point, the one
    // earliest in the list is returned.
    for (CharacterSpine* c : charactersSpineOnStage)
        if (c && c->IsAlive() && c->SpineState().position && RemoveBlanks(c->SpineState().position->name) == name)
            return c;
    return nullptr;
}
