#pragma once
// Skeleton data: the shared, read-only description of one character's skeleton, read from a
// JSON skeleton file (assets/skeletons/<name>.json). Many Skeleton instances share one data.
//
// File layout (every member but the bone names is optional):
//   { "bones": [ { "name": "root" },
//                { "name": "head", "parent": "root", "x": 0, "y": 1.2, "rotation": 0,
//                  "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "Cup", "bone": "handR", "attachment": "cup", "color": "ffffffff" } ],
//     "skins": { "default": { "Cup": [ "cup" ] } },
//     "events": { "audioDrink": { "int": 0, "float": 0, "string": "" } },
//     "animations": {
//       "idle": { "duration": 2,
//                 "bones": { "head": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 4 } ],
//                                      "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//                                      "scale": [ { "time": 0, "x": 1, "y": 1 } ] } },
//                 "slots": { "Cup": { "color": [ { "time": 0, "color": "ffffff00" } ],
//                                     "attachment": [ { "time": 0, "name": "cup" } ] } },
//                 "events": [ { "time": 0.5, "name": "audioDrink", "int": 1, "float": 0.5, "string": "" } ] } } }
//
// Bones may be listed in any order; each names its parent (none: a root). Slots are drawn in
// the order listed. A bone key's rotation is added to the setup rotation, a translation to the
// setup position, a scale multiplies the setup scale; keys are linear unless "curve": "stepped".
// An animation without "duration" lasts until its last key or event. Colours are "rrggbbaa".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::skeletal {

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    Color color = Color::white();
    std::string attachment;  // shown in the setup pose; empty: none
};

// The attachments a skin offers, per slot.
struct Skin {
    std::string name;
    std::vector<std::vector<std::string>> attachments;  // indexed by slot
    const std::string* Find(int slot, std::string_view attachment) const;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One event of an animation's event timeline; values default to the event's own.
struct EventKey {
    float time = 0;
    const EventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct FloatKey {
    float time = 0;
    float x = 0, y = 0;  // rotate keys use x only
    bool stepped = false;
};

struct BoneTimeline {
    enum class Kind : uint8_t { Rotate, Translate, Scale };
    Kind kind = Kind::Rotate;
    int bone = 0;
    std::vector<FloatKey> keys;  // sorted by time
};

struct ColorKey {
    float time = 0;
    Color color;
    bool stepped = false;
};

struct SlotColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

struct AttachmentKey {
    float time = 0;
    const std::string* attachment = nullptr;  // none: hidden
};

struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> slotColors;
    std::vector<SlotAttachmentTimeline> slotAttachments;
    std::vector<EventKey> events;  // sorted by time
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;  // parents always before their children
    std::vector<SlotData> slots;  // in draw order
    std::vector<Skin> skins;      // the first is the default skin
    std::vector<EventData> events;
    std::vector<Animation> animations;
    bool fallback = false;  // the file could not be read; this is the one-bone stand-in

    const BoneData* FindBone(std::string_view boneName) const;
    int FindBoneIndex(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    int FindSlotIndex(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin* DefaultSkin() const { return skins.empty() ? nullptr : &skins.front(); }
    const EventData* FindEvent(std::string_view eventName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    // Length of the animation in seconds; 0 when the skeleton has no animation of that name.
    float AnimationDuration(std::string_view animationName) const;

    // A skeleton of one root bone and nothing else, for a file that cannot be read.
    static std::shared_ptr<SkeletonData> Fallback(std::string name);
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Reads skeleton file text. On any problem `error` names the file and the entry at fault
// ("mirel_skeleton.json: bones[2].parent: no bone named 'arm'") and null is returned.
std::shared_ptr<SkeletonData> ReadSkeletonJson(std::string_view text, const std::string& fileLabel, std::string& error);

// Skeleton files by asset name. A name's folders are the authoring tool's and are dropped:
// "Spine/mirel/mirel_skeleton" is assets/skeletons/mirel_skeleton.json. A file that is missing
// or broken logs one error and yields the fallback skeleton, so callers always get data.
class SkeletonLibrary {
public:
    static SkeletonDataPtr Get(const std::string& assetName);
    // The file a name resolves to (the folder is the streaming-assets folder's "skeletons").
    static std::string PathFor(const std::string& assetName);
    static std::string Folder();
    // Files above this size are refused as damaged.
    static constexpr size_t kMaxFileBytes = 8u << 20;
    static void Clear();
};

}  // namespace engine::skeletal
