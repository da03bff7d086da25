/*
 * Plays animations on numbered tracks and poses a skeleton from them. Each track points at its
 * current entry, and entries waiting their turn hang from it as a linked list. Moving time or
 * changing a track only records starts, events, completions and ends in pending_; Dispatch then
 * runs the callbacks in that order and returns finished entries to a pool. While dispatching_ is
 * set, a nested call just adds to the list, so callbacks may change tracks. Entry pointers are
 * reused after their end has been dispatched, so they must not be kept beyond it.
 */
#include "engine/skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine::skeletal {

namespace {
// A frame longer than this many loops of one animation delivers the events of this many only.
constexpr int kMaxLoopsPerUpdate = 64;
// Queued entries that take over from one another within one update.
constexpr int kMaxHandOversPerUpdate = 256;

// NaN, infinity, zero and negative values all become 0, so a bad delta or time scale halts
// playback instead of running it backwards.
float Sanitise(float v) { return std::isfinite(v) && v > 0 ? v : 0; }
}  // namespace

float TrackEntry::AnimationTime() const {
    // A looping entry of length 2 at track time 5 shows 1, and at 4 it shows 2, the end pose,
    // where fmod alone would give 0. Without looping the time stays at the end once it is reached.
    float dur = Duration();
    if (dur <= 0) return 0;
    if (!loop) return std::min(trackTime_, dur);
    float t = std::fmod(trackTime_, dur);
    // The last frame of a loop that ends exactly on its end shows the end pose.
    return t == 0 && trackTime_ > 0 ? dur : t;
}

void TrackEntry::Reset() {
    animation_ = nullptr;
    track_ = 0;
    loop = false;
    timeScale = 1;
    delay = 0;
    trackTime_ = 0;
    // A negative time marks an entry that has not been advanced yet; Advance tests for it to treat
    // the first step specially.
    lastTime_ = -1;
    includeStart_ = true;
    started_ = ended_ = false;
    next_ = previous_ = nullptr;
    // Emptying the callbacks also frees whatever they captured, so an entry resting in the pool
    // holds on to nothing of its last user's.
    onStart = nullptr;
    onComplete = nullptr;
    onEnd = nullptr;
    onEvent = nullptr;
}

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {
    // The rest of the class uses data_ without testing it, so a null skeleton is replaced here.
    if (!data_) data_ = SkeletonData::Fallback("none");
    pending_.reserve(64);
    toRelease_.reserve(16);
}

AnimationState::~AnimationState() = default;

const Animation* AnimationState::Find(std::string_view name) const {
    // A missing name is logged and comes back as null, which the overloads taking a pointer turn
    // into a null entry without touching the track.
    const Animation* a = data_->FindAnimation(name);
    if (!a) Log::Error("skeleton '" + data_->name + "' has no animation '" + std::string(name) + "'");
    return a;
}

bool AnimationState::CheckTrack(int track, const char* op) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Error(std::string(op) + ": track " + std::to_string(track) + " is outside 0.." +
               std::to_string(kMaxTracks - 1) + " on skeleton '" + data_->name + "'");
    return false;
}

TrackEntry* AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
    TrackEntry* e;
    if (!free_.empty()) {
        e = free_.back();
        free_.pop_back();
    } else {
        // Entries are allocated singly, so their addresses stay valid when owned_ grows; tracks,
        // links and pending callbacks all hold plain pointers to them.
        owned_.push_back(std::make_unique<TrackEntry>());
        e = owned_.back().get();
    }
    e->Reset();
    e->animation_ = animation;
    e->track_ = track;
    e->loop = loop;
    // Using track 3 first makes four slots, the lower three null. Callers index tracks_ only after
    // this call, since it is what makes the slot exist.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1, nullptr);
    return e;
}

void AnimationState::Queue(Kind kind, TrackEntry* entry, const EventKey* key) { pending_.push_back({kind, entry, key}); }

void AnimationState::DropQueue(TrackEntry* first) {
    for (TrackEntry* e = first; e;) {
        // The link is read before it is cleared, or the rest of the queue would be lost.
        TrackEntry* n = e->next_;
        e->next_ = nullptr;
        e->ended_ = true;
        toRelease_.push_back(e);  // never started: released without callbacks
        e = n;
    }
}

void AnimationState::EndEntry(TrackEntry* entry) {
    entry->ended_ = true;
    entry->next_ = nullptr;
    // An entry that has started is released by Dispatch after its End callbacks have run. One that
    // was still waiting has had no Start, so it goes without an End.
    if (entry->started_) Queue(Kind::End, entry);
    else toRelease_.push_back(entry);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    if (!CheckTrack(track, "SetAnimation")) return nullptr;
    return SetAnimation(track, Find(animationName), loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    if (!animation || !CheckTrack(track, "SetAnimation")) return nullptr;
    TrackEntry* e = NewEntry(track, animation, loop);
    if (TrackEntry* current = tracks_[static_cast<size_t>(track)]) {
        // The queue must be dropped before EndEntry, which clears next_ and would cut the waiting
        // entries loose without releasing them.
        DropQueue(current->next_);
        EndEntry(current);
    }
    tracks_[static_cast<size_t>(track)] = e;
    e->started_ = true;
    // Recorded after the old entry's End, so listeners hear the end before the start. Outside a
    // callback, Dispatch runs before the caller has the entry, so an onStart set on the result
    // misses this start; a listener added beforehand hears it.
    Queue(Kind::Start, e);
    Dispatch();
    return e;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
    if (!CheckTrack(track, "AddAnimation")) return nullptr;
    return AddAnimation(track, Find(animationName), loop, delay);
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
    if (!animation || !CheckTrack(track, "AddAnimation")) return nullptr;
    // NaN and infinity count as 0, which on an occupied track means following on at the end of the
    // last entry.
    if (!std::isfinite(delay)) delay = 0;
    TrackEntry* e = NewEntry(track, animation, loop);
    TrackEntry* last = tracks_[static_cast<size_t>(track)];
    // On an empty track the entry becomes current at once but stays unstarted while its delay
    // lasts; UpdateTrack counts that down. With no delay it starts here.
    if (!last) {
        tracks_[static_cast<size_t>(track)] = e;
        e->delay = std::max(delay, 0.0f);
        if (e->delay <= 0) {
            e->started_ = true;
            Queue(Kind::Start, e);
            Dispatch();
        }
        return e;
    }
    while (last->next_) last = last->next_;
    last->next_ = e;
    e->previous_ = last;
    // A positive delay is measured on the track time of the entry before it, not from the moment
    // of this call.
    if (delay > 0) {
        e->delay = delay;
    } else {
        // For a loop of length 2 now at 5, ceil(2.5) * 2 = 6, the end of the third round. At 0 the
        // rounding gives 0, and the maximum raises it to one full length.
        float dur = last->Duration();
        // "At its end": a loop already playing ends at the end of the loop it is in.
        if (last->loop && last->started_ && dur > 0)
            e->delay = std::max(dur, std::ceil(last->trackTime_ / dur) * dur);
        else
            e->delay = dur;
    }
    return e;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    // A track out of range or never used gives null without an error. The result may also be an
    // entry still waiting for its delay.
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    TrackEntry* e = tracks_[static_cast<size_t>(track)];
    if (!e) return;
    // The slot is emptied before Dispatch runs, so an animation set on this track by an End
    // callback stays in place.
    tracks_[static_cast<size_t>(track)] = nullptr;
    DropQueue(e->next_);
    EndEntry(e);
    Dispatch();
}

void AnimationState::ClearTracks() {
    // Within a callback the flag is already set: the dispatch in progress picks up the new
    // records, and this call must neither clear the flag nor dispatch.
    bool outer = !dispatching_;
    dispatching_ = true;  // one dispatch for all tracks
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    if (outer) {
        dispatching_ = false;
        Dispatch();
    }
}

// Events with a key in (from, to] (or [from, to] for an entry's first step), then the
// completion of every loop or end crossed.
void AnimationState::Advance(TrackEntry* e, float from, float to) {
    const Animation* a = e->animation_;
    const float dur = a->duration;
    // Both marks are read before they are overwritten below, as the rest of the step depends on
    // their old values.
    const bool fresh = e->lastTime_ < 0;
    const bool inclusive = e->includeStart_;
    e->lastTime_ = to;
    e->includeStart_ = false;
    if (to < from) return;
    // Stops at the first key past `hi`, so the animation's events must be sorted by time. The
    // lower end is left out by default because the step before has already delivered it.
    auto fire = [&](float lo, float hi, bool inclusive) {
        for (const EventKey& k : a->events) {
            if (k.time > hi) break;
            if (k.time > lo || (inclusive && k.time >= lo)) Queue(Kind::Event, e, &k);
        }
    };
    // With no length there is nothing to divide by: keys at 0 fire on the first step only, and a
    // loop completes again on each step that moves time.
    if (dur <= 0) {
        if (fresh) fire(0, 0, true);
        if (fresh || (e->loop && to > from)) Queue(Kind::Complete, e);
        return;
    }
    if (!e->loop) {
        if (from <= dur) fire(from, std::min(to, dur), inclusive);
        // The end counts when this step crosses it. Once `from` stands at or past the end, later
        // steps no longer complete the entry; `fresh` covers one whose first step already begins
        // there.
        if ((from < dur || fresh) && to >= dur) Queue(Kind::Complete, e);
        return;
    }
    // Splits the step into rounds. With length 2, from 1.5 to 5: the rounds are 0 and 2, and the
    // local times 1.5 and 1. Events fire over (1.5, 2], then over one whole round [0, 2], then
    // over [0, 1].
    const double cycleFrom = std::floor(from / dur), cycleTo = std::floor(to / dur);
    const float localFrom = from - static_cast<float>(cycleFrom * dur);
    const float localTo = to - static_cast<float>(cycleTo * dur);
    if (cycleFrom == cycleTo) {
        fire(localFrom, localTo, inclusive);
        return;
    }
    fire(localFrom, dur, inclusive);
    Queue(Kind::Complete, e);
    // Limited while still a double, so an enormous step can't overflow the conversion to int in
    // the loop.
    const double whole = std::min<double>(cycleTo - cycleFrom - 1, kMaxLoopsPerUpdate);
    for (int i = 0; i < static_cast<int>(whole); ++i) fire(0, dur, true);
    // Landing exactly on a loop's end: the next loop's first keys belong to the next step (the
    // entry may hand over right here and never play them).
    if (localTo > 0) fire(0, localTo, true);
    else e->includeStart_ = true;
}

void AnimationState::UpdateTrack(size_t index, float delta) {
    TrackEntry* e = tracks_[index];
    if (!e) return;
    float d = delta * Sanitise(e->timeScale);
    if (!e->started_) {  // queued on an empty track, waiting for its delay
        // The overshoot is carried into the animation: a delay of 0.5 and a step of 0.75 leave
        // -0.25, so it begins 0.25 in. The delay runs at the entry's own time scale.
        e->delay -= d;
        if (e->delay > 0) return;
        d = -e->delay;
        e->delay = 0;
        e->started_ = true;
        Queue(Kind::Start, e);
    }
    for (int handOvers = 0;; ++handOvers) {
        const float from = e->trackTime_;
        const float to = from + d;
        TrackEntry* n = e->next_;
        // Past the hand-over limit the current entry takes all the remaining time, and the next
        // one takes over on the next update.
        if (!n || to < n->delay || handOvers >= kMaxHandOversPerUpdate) {
            Advance(e, from, to);
            e->trackTime_ = to;
            return;
        }
        // An entry queued with a delay that has already gone by takes over right here; the maximum
        // keeps the step from running backwards.
        const float at = std::max(n->delay, from);
        Advance(e, from, at);
        e->trackTime_ = at;
        const float ts = Sanitise(e->timeScale);
        // Time left over is turned back into unscaled time, then scaled for the next entry. At
        // scale 2 with 0.5 left, 0.25 remains, and a successor at scale 1 moves by 0.25.
        const float leftover = ts > 0 ? (to - at) / ts : 0;
        tracks_[index] = n;
        n->previous_ = nullptr;
        e->next_ = nullptr;
        // The successor is already in the slot and unlinked, so ending the old entry can't affect
        // it. End is recorded before the successor's Start.
        EndEntry(e);
        n->started_ = true;
        n->trackTime_ = 0;
        Queue(Kind::Start, n);
        e = n;
        d = leftover * Sanitise(e->timeScale);
    }
}

void AnimationState::Update(float delta) {
    delta = Sanitise(delta) * Sanitise(timeScale);
    bool outer = !dispatching_;
    // All tracks move before a callback runs, so a callback sees the tracks in their state after
    // the whole update.
    dispatching_ = true;
    for (size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(i, delta);
    if (outer) {
        dispatching_ = false;
        Dispatch();
    }
}

void AnimationState::Dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    size_t i = 0;
    // The size is read afresh on each pass because callbacks can append records, which are handled
    // in this same run.
    for (; i < pending_.size(); ++i) {
        if (static_cast<int>(i) >= kMaxCallbacksPerUpdate) {
            Log::Error("skeleton '" + data_->name + "': animation callbacks keep re-triggering each other; " +
                       std::to_string(pending_.size() - i) + " dropped");
            break;
        }
        // Copied, since a callback that appends may make pending_ reallocate and leave a reference
        // dangling.
        const Pending p = pending_[i];
        TrackEntry& e = *p.entry;
        if (p.kind == Kind::Event) {
            Event ev{p.key->data, p.key->time, p.key->intValue, p.key->floatValue, &p.key->stringValue};
            if (e.onEvent) e.onEvent(e, ev);
            // Goes by index and rereads the size, as a callback may add listeners. An id of 0
            // marks one removed during this dispatch.
            for (size_t l = 0; l < listeners_.size(); ++l)
                if (listeners_[l].id && listeners_[l].kind == Kind::Event) listeners_[l].eventFn(e, ev);
            continue;
        }
        auto& own = p.kind == Kind::Start ? e.onStart : p.kind == Kind::Complete ? e.onComplete : e.onEnd;
        if (own) own(e);
        for (size_t l = 0; l < listeners_.size(); ++l)
            if (listeners_[l].id && listeners_[l].kind == p.kind) listeners_[l].entryFn(e);
        if (p.kind == Kind::End) toRelease_.push_back(p.entry);
    }
    // Callbacks beyond the limit are dropped, but their ended entries must still be released or
    // they would not return to the pool.
    for (; i < pending_.size(); ++i)
        if (pending_[i].kind == Kind::End) toRelease_.push_back(pending_[i].entry);
    pending_.clear();
    // Reset waits until the callbacks are over, so an entry ended during this run can still be
    // read by those that come later in it.
    for (TrackEntry* e : toRelease_) {
        e->Reset();
        free_.push_back(e);
    }
    toRelease_.clear();
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.id == 0; }),
                     listeners_.end());
    dispatching_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    if (skeleton.dataPtr() != data_) return;  // posed only with the data it was built for
    // Starting from the setup pose lets a bone return to rest once no track moves it any more.
    skeleton.SetBonesToSetupPose();
    auto& bones = skeleton.bones();
    auto& slots = skeleton.slots();
    // Each bone timeline writes the setup value changed by its key, not by the result of an
    // earlier track, so for the same bone property the higher track wins.
    for (TrackEntry* e : tracks_) {
        if (!e || !e->started_) continue;
        const Animation& a = *e->animation_;
        const float t = e->AnimationTime();
        for (const BoneTimeline& tl : a.bones) {
            // Finds the first key later than t; the one before it is the key in force. This needs
            // keys sorted by time, and at least one of them, as the first is read when t lies
            // before them all.
            auto it = std::upper_bound(tl.keys.begin(), tl.keys.end(), t,
                                       [](float v, const FloatKey& k) { return v < k.time; });
            float vx, vy;
            if (it == tl.keys.begin()) {
                vx = it->x;
                vy = it->y;
            } else if (it == tl.keys.end() || std::prev(it)->stepped) {
                vx = std::prev(it)->x;
                vy = std::prev(it)->y;
            } else {
                const FloatKey& k0 = *std::prev(it);
                const FloatKey& k1 = *it;
                float span = k1.time - k0.time;
                // Keys at 1 and 3 with t = 1.5 give f = 0.25, so a value going from 10 to 30
                // stands at 15.
                float f = span > 0 ? (t - k0.time) / span : 1;
                vx = Lerp(k0.x, k1.x, f);
                vy = Lerp(k0.y, k1.y, f);
            }
            Bone& bone = bones[static_cast<size_t>(tl.bone)];
            const BoneData& bd = bone.data();
            switch (tl.kind) {
                // Rotation and translation keys are offsets added to the setup pose, while scale
                // keys are factors: 0 and 1 respectively leave the bone as it was set up.
                case BoneTimeline::Kind::Rotate: bone.rotation = bd.rotation + vx; break;
                case BoneTimeline::Kind::Translate:
                    bone.x = bd.x + vx;
                    bone.y = bd.y + vy;
                    break;
                case BoneTimeline::Kind::Scale:
                    bone.scaleX = bd.scaleX * vx;
                    bone.scaleY = bd.scaleY * vy;
                    break;
            }
        }
        for (const SlotColorTimeline& tl : a.slotColors) {
            auto it = std::upper_bound(tl.keys.begin(), tl.keys.end(), t,
                                       [](float v, const ColorKey& k) { return v < k.time; });
            Color c;
            if (it == tl.keys.begin()) c = it->color;
            else if (it == tl.keys.end() || std::prev(it)->stepped) c = std::prev(it)->color;
            else {
                const ColorKey& k0 = *std::prev(it);
                const ColorKey& k1 = *it;
                float span = k1.time - k0.time;
                float f = span > 0 ? (t - k0.time) / span : 1;
                c = Color(Lerp(k0.color.r, k1.color.r, f), Lerp(k0.color.g, k1.color.g, f),
                          Lerp(k0.color.b, k1.color.b, f), Lerp(k0.color.a, k1.color.a, f));
            }
            // Replaces the slot's colour outright, unlike the bone values, which build on the
            // setup pose.
            slots[static_cast<size_t>(tl.slot)].color = c;
        }
        for (const SlotAttachmentTimeline& tl : a.slotAttachments) {
            auto it = std::upper_bound(tl.keys.begin(), tl.keys.end(), t,
                                       [](float v, const AttachmentKey& k) { return v < k.time; });
            // Attachments switch at their key and hold until the next. Before the first key the
            // slot keeps the attachment it already has.
            if (it != tl.keys.begin()) slots[static_cast<size_t>(tl.slot)].attachment_ = std::prev(it)->attachment;
        }
    }
}

AnimationState::ListenerId AnimationState::OnStart(EntryCallback fn) {
    listeners_.push_back({nextListener_, Kind::Start, std::move(fn), nullptr});
    // The id is what RemoveListener takes later; numbers count up across all four kinds, so one id
    // names one listener.
    return nextListener_++;
}
AnimationState::ListenerId AnimationState::OnComplete(EntryCallback fn) {
    listeners_.push_back({nextListener_, Kind::Complete, std::move(fn), nullptr});
    return nextListener_++;
}
AnimationState::ListenerId AnimationState::OnEnd(EntryCallback fn) {
    listeners_.push_back({nextListener_, Kind::End, std::move(fn), nullptr});
    return nextListener_++;
}
AnimationState::ListenerId AnimationState::OnEvent(EventCallback fn) {
    // Event listeners fill the second function and leave the first null, the reverse of the other
    // three kinds; Dispatch picks which to call by the kind.
    listeners_.push_back({nextListener_, Kind::Event, nullptr, std::move(fn)});
    return nextListener_++;
}

void AnimationState::RemoveListener(ListenerId id) {
    for (auto& l : listeners_)
        if (l.id == id) l.id = 0;  // removed for good at the end of the next dispatch
    // During a dispatch the list must keep its order and length, as the loop there goes by index,
    // so only the mark is set. An unknown id changes nothing.
    if (!dispatching_)
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.id == 0; }),
                         listeners_.end());
}

void AnimationState::ClearListeners() {
    // Marking comes first so that a dispatch in progress skips them all at once; it erases them
    // when it finishes.
    for (auto& l : listeners_) l.id = 0;
    if (!dispatching_) listeners_.clear();
}

}  // namespace engine::skeletal
