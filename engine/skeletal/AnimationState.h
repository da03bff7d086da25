#pragma once
// Tracks of animations on one skeleton. Each track plays one entry at a time and may hold a
// queue of entries that follow it; higher tracks are applied over lower ones.
//
//   state.SetAnimation(0, "idle", true);           // replaces what track 0 plays
//   state.AddAnimation(0, "talk", false, 2);       // starts 2 s after "idle" started
//   state.AddAnimation(0, "idle", true, 0);        // starts when "talk" ends
//
// A queued entry's delay is measured on the previous entry's own time from its start; a delay
// of 0 or less means "when the previous entry ends" (for a looping one, at the end of the
// loop it is in when queued). Callbacks (start, complete, end, event) run inside Update, after
// all tracks advanced, in the order things happened; a callback may set or clear animations.
// A track entry lives until its end callback has run; do not keep its pointer longer.
// Bad requests (unknown animation, negative or huge track index) log an error and return none.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeletal/Skeleton.h"

namespace engine::skeletal {

class AnimationState;

// One delivered event: its key in the animation with the values it carries.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    const std::string* stringValue = nullptr;
    const std::string& name() const { return data->name; }
};

class TrackEntry {
public:
    const Animation* animation() const { return animation_; }
    int trackIndex() const { return track_; }
    bool loop = false;
    float timeScale = 1;
    // Seconds (on the previous entry's time) before this queued entry starts.
    float delay = 0;
    // Seconds played since this entry started.
    float trackTime() const { return trackTime_; }
    // Position in the animation: wraps for a loop, holds at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime_ >= Duration(); }
    bool started() const { return started_; }
    float Duration() const { return animation_ ? animation_->duration : 0; }
    TrackEntry* next() const { return next_; }

    // Callbacks of this entry only (the state's own listeners run too).
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
    std::function<void(TrackEntry&, const Event&)> onEvent;

private:
    friend class AnimationState;
    void Reset();
    const Animation* animation_ = nullptr;
    int track_ = 0;
    float trackTime_ = 0;
    float lastTime_ = -1;       // -1: nothing played yet
    bool includeStart_ = true;  // the next step also delivers keys at its very start
    bool started_ = false;
    bool ended_ = false;
    TrackEntry* next_ = nullptr;
    TrackEntry* previous_ = nullptr;  // the entry this one is queued after
};

class AnimationState {
public:
    using ListenerId = uint32_t;
    using EntryCallback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const Event&)>;

    static constexpr int kMaxTracks = 32;

    explicit AnimationState(SkeletonDataPtr data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }

    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
    TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    TrackEntry* AddAnimation(int track, const Animation* animation, bool loop, float delay);
    // The entry playing on the track (it may still wait for its delay); none when empty.
    TrackEntry* GetCurrent(int track) const;
    // Ends what the track plays and drops its queue; an unknown track is left alone.
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    // True while callbacks run (the state must outlive them).
    bool IsDispatching() const { return dispatching_; }

    float timeScale = 1;

    // Advances every track by delta seconds and runs the callbacks.
    void Update(float delta);
    // Poses the skeleton: bones back to the setup pose, then each track's current animation.
    void Apply(Skeleton& skeleton) const;

    ListenerId OnStart(EntryCallback fn);
    ListenerId OnComplete(EntryCallback fn);
    ListenerId OnEnd(EntryCallback fn);
    ListenerId OnEvent(EventCallback fn);
    void RemoveListener(ListenerId id);
    void ClearListeners();

    // A callback chain that keeps re-triggering itself is cut off after this many calls in one
    // update (with an error), so no update can run forever.
    static constexpr int kMaxCallbacksPerUpdate = 10000;

private:
    enum class Kind : uint8_t { Start, Complete, End, Event };
    struct Pending {
        Kind kind;
        TrackEntry* entry;
        const EventKey* key;
    };
    struct Listener {
        ListenerId id;
        Kind kind;
        EntryCallback entryFn;
        EventCallback eventFn;
    };

    TrackEntry* NewEntry(int track, const Animation* animation, bool loop);
    bool CheckTrack(int track, const char* op) const;
    void Queue(Kind kind, TrackEntry* entry, const EventKey* key = nullptr);
    void EndEntry(TrackEntry* entry);  // queues its end and drops the queue behind it
    void DropQueue(TrackEntry* first);
    void Advance(TrackEntry* entry, float from, float to);
    void UpdateTrack(size_t index, float delta);
    void Dispatch();
    const Animation* Find(std::string_view name) const;

    SkeletonDataPtr data_;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> owned_;
    std::vector<TrackEntry*> free_;
    std::vector<TrackEntry*> toRelease_;
    std::vector<Pending> pending_;
    std::deque<Listener> listeners_;  // stays put while a callback adds one
    ListenerId nextListener_ = 1;
    bool dispatching_ = false;
};

}  // namespace engine::skeletal
