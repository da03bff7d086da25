/*
 * Loads skeleton files into SkeletonData and shares the results by path. SkeletonLibrary::Get
 * reads a file, ReadSkeletonJson parses it, and a Reader fills the data in the order bones, slots,
 * skins, events, animations, each step resolving names against the ones before. Bones and slots
 * are referred to by index, attachments and events by pointer into the data itself, so those lists
 * must stay put once animations are read. The first problem stops the reading, and Get then hands
 * out a one-bone fallback instead of null. A mutex guards the cache for the whole of a load.
 */
#include "engine/skeletal/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>


#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRead.h"

namespace engine::skeletal {

// The pointer leads into the skin's own list and holds only while that list is unchanged. The skin
// made by Fallback has no slot lists at all, so there every slot number is out of range and gives
// null.
const std::string* Skin::Find(int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size()) return nullptr;
    for (const auto& a : attachments[static_cast<size_t>(slot)])
        if (a == attachment) return &a;
    return nullptr;
}

// Uses the stored index as a subscript, which works because the reader sets each bone's index to
// its position in the vector. Reordering bones without renumbering them would return the wrong
// one.
const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    int i = FindBoneIndex(boneName);
    return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}
int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (const auto& b : bones)
        if (b.name == boneName) return b.index;
    return -1;
}
// Relies on the same match between index and position as FindBone.
const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    int i = FindSlotIndex(slotName);
    return i < 0 ? nullptr : &slots[static_cast<size_t>(i)];
}
int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (const auto& s : slots)
        if (s.name == slotName) return s.index;
    return -1;
}
const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s.name == skinName) return &s;
    return nullptr;
}
const EventData* SkeletonData::FindEvent(std::string_view eventName) const {
    for (const auto& e : events)
        if (e.name == eventName) return &e;
    return nullptr;
}
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}
// An unknown name gives 0, the same as an animation without length; use FindAnimation to tell them
// apart.
float SkeletonData::AnimationDuration(std::string_view animationName) const {
    const Animation* a = FindAnimation(animationName);
    return a ? a->duration : 0.0f;
}

// The least data a Skeleton can be built from: one parentless bone, an empty default skin, and no
// slots, events or animations. The fallback flag lets callers tell it from a loaded file.
std::shared_ptr<SkeletonData> SkeletonData::Fallback(std::string n) {
    auto d = std::make_shared<SkeletonData>();
    d->name = std::move(n);
    d->fallback = true;
    BoneData root;
    root.name = "root";
    d->bones.push_back(root);
    d->skins.push_back(Skin{"default", {}});
    return d;
}

namespace {

using Json = rapidjson::Value;
// Far above any character; keeps the name lookups of a damaged file cheap.
constexpr rapidjson::SizeType kMaxEntries = 4096;
// Each skin gets one list per slot, so 64 skins over 4096 slots already make 262,144 lists.
constexpr rapidjson::SizeType kMaxSkins = 64;

// Stops at the first problem: the message names the entry, the reader returns null.
struct Reader {
    std::string where;  // the entry being read, for the message
    std::string error;

    // Returns false in every case so that callers can write "return Fail(...)". Only the first
    // message is kept, which is the one nearest the cause.
    bool Fail(const std::string& entry, const std::string& message) {
        if (error.empty()) error = entry + ": " + message;
        return false;
    }

    // A missing key is no error and leaves out untouched, so whatever the caller put there
    // beforehand acts as the default. The other readers below share this rule.
    bool Number(const Json& obj, const char* key, const std::string& entry, float& out) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return true;
        if (!it->value.IsNumber()) return Fail(entry + "." + key, "expected a number");
        double v = it->value.GetDouble();
        // Checked as a double, before narrowing, so that an infinite or huge value never reaches
        // the pose arithmetic.
        if (!std::isfinite(v) || std::fabs(v) > 1e9) return Fail(entry + "." + key, "number out of range");
        out = static_cast<float>(v);
        return true;
    }
    bool Int(const Json& obj, const char* key, const std::string& entry, int& out) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return true;
        // Strict: 2.5 and values beyond 32 bits are refused, and so is 2.0, which is parsed as a
        // floating-point number.
        if (!it->value.IsInt()) return Fail(entry + "." + key, "expected an integer");
        out = it->value.GetInt();
        return true;
    }
    // The required flag only demands that the key is present. An empty text still passes, which is
    // why bones and slots test their names for emptiness afterwards.
    bool String(const Json& obj, const char* key, const std::string& entry, std::string& out, bool required = false) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return required ? Fail(entry + "." + key, "missing") : true;
        if (!it->value.IsString()) return Fail(entry + "." + key, "expected a text");
        out.assign(it->value.GetString(), it->value.GetStringLength());
        return true;
    }
    // Reads two hex digits per channel: "ff800040" gives 1, 128/255 (about 0.5), 0 and 64/255
    // (about 0.25). Six digits leave alpha at 1, and a missing or empty text leaves out as it was.
    bool ColorText(const Json& obj, const char* key, const std::string& entry, Color& out) {
        std::string text;
        if (!String(obj, key, entry, text)) return false;
        if (text.empty()) return true;
        if (text.size() != 8 && text.size() != 6) return Fail(entry + "." + key, "expected a colour \"rrggbbaa\"");
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < text.size() / 2; ++i) {
            int v = 0;
            for (size_t k = 0; k < 2; ++k) {
                char ch = text[i * 2 + k];
                int d = ch >= '0' && ch <= '9' ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
                if (d < 0) return Fail(entry + "." + key, "expected a colour \"rrggbbaa\"");
                // The first digit is the high one: "80" goes 8, then 8 * 16 + 0 = 128.
                v = v * 16 + d;
            }
            c[i] = static_cast<float>(v) / 255.0f;
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    // Has three outcomes: a pointer when the member is there with the right type, null with ok
    // true when it is absent, and null with ok false when its type is wrong and the error is
    // recorded. A caller that gets null must look at ok before treating the section as optional.
    const Json* Member(const Json& obj, const char* key, const std::string& entry, bool array, bool& ok) {
        ok = true;
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return nullptr;
        if (array ? !it->value.IsArray() : !it->value.IsObject()) {
            ok = Fail(entry.empty() ? key : entry + "." + key, array ? "expected a list" : "expected an object");
            return nullptr;
        }
        return &it->value;
    }

    // Works in three steps: read the entries in file order, turn parent names into file positions,
    // then store the bones so that parents come first. The file itself may list a child before its
    // parent.
    bool Bones(const Json& root, SkeletonData& d) {
        bool ok;
        const Json* list = Member(root, "bones", "", true, ok);
        if (!ok) return false;
        if (!list || list->Empty()) return Fail("bones", "a skeleton needs at least one bone");
        if (list->Size() > kMaxEntries) return Fail("bones", "more than " + std::to_string(kMaxEntries) + " bones");
        std::vector<BoneData> read;
        std::vector<std::string> parents;
        // Maps names to positions in the file, not to the final indices, which are known only
        // after the ordering below.
        std::unordered_map<std::string, int> byName;
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const Json& b = (*list)[i];
            std::string entry = "bones[" + std::to_string(i) + "]";
            if (!b.IsObject()) return Fail(entry, "expected an object");
            BoneData bd;
            std::string parent;
            if (!String(b, "name", entry, bd.name, true) || !String(b, "parent", entry, parent) ||
                !Number(b, "x", entry, bd.x) || !Number(b, "y", entry, bd.y) ||
                !Number(b, "rotation", entry, bd.rotation) || !Number(b, "scaleX", entry, bd.scaleX) ||
                !Number(b, "scaleY", entry, bd.scaleY))
                return false;
            if (bd.name.empty()) return Fail(entry + ".name", "empty");
            // Names have to be unique because parents, slots and animations all refer to bones by
            // name.
            if (!byName.emplace(bd.name, static_cast<int>(i)).second)
                return Fail(entry + ".name", "a second bone named '" + bd.name + "'");
            read.push_back(std::move(bd));
            parents.push_back(std::move(parent));
        }
        const size_t n = read.size();
        // -1 marks a root, which is a bone whose parent is missing or empty. Several roots are
        // allowed.
        std::vector<int> parentOf(n, -1);
        for (size_t i = 0; i < n; ++i) {
            if (parents[i].empty()) continue;
            auto it = byName.find(parents[i]);
            if (it == byName.end())
                return Fail("bones[" + std::to_string(i) + "].parent", "no bone named '" + parents[i] + "'");
            parentOf[i] = it->second;
        }
        // Parents first: walk up from each bone not yet placed to a placed one (or a root) and
        // place that chain top down; meeting the chain itself again is a cycle.
        std::vector<int> newIndex(n, -1);
        // The flags are never cleared. That works because a finished chain is placed in full, so a
        // later walk stops at newIndex before it can meet an old flag.
        std::vector<char> onChain(n, 0);
        std::vector<int> chain;
        d.bones.reserve(n);
        for (size_t start = 0; start < n; ++start) {
            chain.clear();
            // Take a file listing hand (parent arm), arm (parent root), root. Starting at 0 the
            // chain becomes 0, 1, 2; placed from its end, root gets index 0, arm 1 and hand 2.
            // Starts 1 and 2 then find their bones placed and add nothing.
            for (int i = static_cast<int>(start); i >= 0 && newIndex[static_cast<size_t>(i)] < 0; i = parentOf[static_cast<size_t>(i)]) {
                // If bone 0 names bone 1 as parent and bone 1 names bone 0, the walk goes 0, 1, 0
                // and stops here; without the flag it would never end.
                if (onChain[static_cast<size_t>(i)])
                    return Fail("bones[" + std::to_string(i) + "].parent",
                                "bone '" + read[static_cast<size_t>(i)].name + "' is its own ancestor");
                onChain[static_cast<size_t>(i)] = 1;
                chain.push_back(i);
            }
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                size_t i = static_cast<size_t>(*it);
                // Taken before the push, so the index equals the position the bone is about to
                // get.
                newIndex[i] = static_cast<int>(d.bones.size());
                BoneData bd = std::move(read[i]);
                bd.index = newIndex[i];
                // The parent's new index is already set, since the chain is placed from its top. A
                // parent's index is therefore lower than its child's, which
                // Skeleton::UpdateWorldTransform needs for its single pass.
                bd.parent = parentOf[i] < 0 ? -1 : newIndex[static_cast<size_t>(parentOf[i])];
                d.bones.push_back(std::move(bd));
            }
        }
        return true;
    }

    // Keeps the slots in file order, which is also the order they are drawn in. Bones must have
    // been read first, because bone names are turned into final indices here.
    bool Slots(const Json& root, SkeletonData& d) {
        bool ok;
        const Json* list = Member(root, "slots", "", true, ok);
        if (!ok) return false;
        // A skeleton without slots is valid.
        if (!list) return true;
        if (list->Size() > kMaxEntries) return Fail("slots", "more than " + std::to_string(kMaxEntries) + " slots");
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const Json& s = (*list)[i];
            std::string entry = "slots[" + std::to_string(i) + "]";
            if (!s.IsObject()) return Fail(entry, "expected an object");
            SlotData sd;
            std::string bone;
            if (!String(s, "name", entry, sd.name, true) || !String(s, "bone", entry, bone) ||
                !String(s, "attachment", entry, sd.attachment) || !ColorText(s, "color", entry, sd.color))
                return false;
            if (sd.name.empty()) return Fail(entry + ".name", "empty");
            // Searches only the slots stored so far, so the second of two equal names is the one
            // reported.
            if (d.FindSlot(sd.name)) return Fail(entry + ".name", "a second slot named '" + sd.name + "'");
            // Without a bone name the slot hangs on bone 0. That is always a root, because the
            // first chain is placed from its top.
            sd.bone = bone.empty() ? 0 : d.FindBoneIndex(bone);
            if (sd.bone < 0) return Fail(entry + ".bone", "no bone named '" + bone + "'");
            sd.index = static_cast<int>(d.slots.size());
            d.slots.push_back(std::move(sd));
        }
        return true;
    }

    // Builds one attachment list per slot for each skin, so a slot index can be used directly as a
    // subscript. Slots must be complete before this runs.
    bool Skins(const Json& root, SkeletonData& d) {
        bool ok;
        const Json* skins = Member(root, "skins", "", false, ok);
        if (!ok) return false;
        // The default skin exists even when the file has none, and it stays at the front, where
        // the steps below rely on finding it.
        Skin def{"default", std::vector<std::vector<std::string>>(d.slots.size())};
        d.skins.push_back(std::move(def));
        if (skins && skins->MemberCount() > kMaxSkins)
            return Fail("skins", "more than " + std::to_string(kMaxSkins) + " skins");
        if (skins)
            for (auto it = skins->MemberBegin(); it != skins->MemberEnd(); ++it) {
                std::string skinName(it->name.GetString(), it->name.GetStringLength());
                std::string entry = "skins." + skinName;
                if (!it->value.IsObject()) return Fail(entry, "expected an object");
                // A "default" entry in the file fills the skin made above instead of adding a
                // second one.
                Skin* skin = skinName == "default" ? &d.skins.front() : nullptr;
                if (!skin) {
                    d.skins.push_back(Skin{skinName, std::vector<std::vector<std::string>>(d.slots.size())});
                    // Good only until the next push_back, which may move the skins; the pointer is
                    // therefore fetched anew for each entry.
                    skin = &d.skins.back();
                }
                for (auto s = it->value.MemberBegin(); s != it->value.MemberEnd(); ++s) {
                    std::string slotName(s->name.GetString(), s->name.GetStringLength());
                    int slot = d.FindSlotIndex(slotName);
                    if (slot < 0) return Fail(entry + "." + slotName, "no slot of that name");
                    if (!s->value.IsArray()) return Fail(entry + "." + slotName, "expected a list");
                    for (const auto& a : s->value.GetArray()) {
                        if (!a.IsString()) return Fail(entry + "." + slotName, "expected attachment names");
                        skin->attachments[static_cast<size_t>(slot)].emplace_back(a.GetString(), a.GetStringLength());
                    }
                }
            }
        // The setup attachment is always available in the default skin.
        for (const auto& s : d.slots) {
            // Lets a slot return to its setup attachment even when the active skin lacks it,
            // because Skeleton::FindAttachment falls back to this skin. From here on the lists
            // must not change, since animation keys will point at their strings.
            auto& list = d.skins.front().attachments[static_cast<size_t>(s.index)];
            if (!s.attachment.empty() && std::find(list.begin(), list.end(), s.attachment) == list.end())
                list.push_back(s.attachment);
        }
        return true;
    }

    // Each member's name is the event's name, and its values are the defaults that keys in
    // animations may override. The list has to be complete before animations are read, because
    // their keys keep pointers to its elements.
    bool Events(const Json& root, SkeletonData& d) {
        bool ok;
        const Json* events = Member(root, "events", "", false, ok);
        if (!ok) return false;
        if (!events) return true;
        if (events->MemberCount() > kMaxEntries) return Fail("events", "more than " + std::to_string(kMaxEntries) + " events");
        for (auto it = events->MemberBegin(); it != events->MemberEnd(); ++it) {
            EventData e;
            e.name.assign(it->name.GetString(), it->name.GetStringLength());
            std::string entry = "events." + e.name;
            if (!it->value.IsObject()) return Fail(entry, "expected an object");
            if (!Int(it->value, "int", entry, e.intValue) || !Number(it->value, "float", entry, e.floatValue) ||
                !String(it->value, "string", entry, e.stringValue))
                return false;
            d.events.push_back(std::move(e));
        }
        return true;
    }

    // Fills one bone timeline. The caller sets tl.kind beforehand, as it decides which members are
    // read. The latest key time is merged into last, which runs across all timelines of the
    // animation.
    bool Keys(const Json& list, const std::string& entry, BoneTimeline& tl, float& last) {
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            const Json& k = list[i];
            std::string ke = entry + "[" + std::to_string(i) + "]";
            if (!k.IsObject()) return Fail(ke, "expected an object");
            FloatKey key;
            // A scale axis left out of the file means unscaled: a key with only x = 2 becomes 2 by
            // 1.
            if (tl.kind == BoneTimeline::Kind::Scale) key.x = key.y = 1;
            std::string curve;
            if (!Number(k, "time", ke, key.time) || !String(k, "curve", ke, curve)) return false;
            // Rotation is a single number and travels in key.x.
            if (tl.kind == BoneTimeline::Kind::Rotate) {
                if (!Number(k, "value", ke, key.x)) return false;
            } else if (!Number(k, "x", ke, key.x) || !Number(k, "y", ke, key.y)) {
                return false;
            }
            if (key.time < 0) return Fail(ke + ".time", "negative");
            // Equal times pass, so 0, 0.5, 0.5 is accepted while 0.5, 0.4 is refused. Sorted keys
            // let a player search by time.
            if (!tl.keys.empty() && key.time < tl.keys.back().time) return Fail(ke + ".time", "keys out of order");
            // Any other curve text is accepted and counts as not stepped.
            key.stepped = curve == "stepped";
            last = std::max(last, key.time);
            tl.keys.push_back(key);
        }
        return true;
    }

    // Reads the optional sections bones, slots and events into anim, then settles its duration.
    // The data in d is only looked up here; names become indices for bones and slots, and pointers
    // for attachments and events.
    bool OneAnimation(const Json& a, const std::string& entry, SkeletonData& d, Animation& anim) {
        if (!a.IsObject()) return Fail(entry, "expected an object");
        // Stays 0 when the animation has no keys, which then gives it a duration of 0.
        float last = 0;
        bool ok;
        if (const Json* bones = Member(a, "bones", entry, false, ok)) {
            for (auto b = bones->MemberBegin(); b != bones->MemberEnd(); ++b) {
                std::string boneName(b->name.GetString(), b->name.GetStringLength());
                std::string be = entry + ".bones." + boneName;
                // The index after the parents-first ordering, not the position in the file.
                int bone = d.FindBoneIndex(boneName);
                if (bone < 0) return Fail(be, "no bone of that name");
                if (!b->value.IsObject()) return Fail(be, "expected an object");
                static const std::pair<const char*, BoneTimeline::Kind> kinds[] = {
                    {"rotate", BoneTimeline::Kind::Rotate},
                    {"translate", BoneTimeline::Kind::Translate},
                    {"scale", BoneTimeline::Kind::Scale}};
                // Goes through the table rather than the file's members, so a bone's timelines
                // come out as rotate, translate, scale whatever the file's order. Members with
                // other names are ignored.
                for (const auto& [key, kind] : kinds) {
                    const Json* keys = Member(b->value, key, be, true, ok);
                    if (!ok) return false;
                    // No timeline is stored without keys, so users of anim.bones can count on at
                    // least one. The slot timelines below keep the same rule.
                    if (!keys || keys->Empty()) continue;
                    BoneTimeline tl;
                    tl.kind = kind;
                    tl.bone = bone;
                    if (!Keys(*keys, be + "." + key, tl, last)) return false;
                    anim.bones.push_back(std::move(tl));
                }
            }
        } else if (!ok) {
            // Null with ok still true means the section is absent, which is allowed; only a wrong
            // type ends the reading.
            return false;
        }
        if (const Json* slots = Member(a, "slots", entry, false, ok)) {
            for (auto s = slots->MemberBegin(); s != slots->MemberEnd(); ++s) {
                std::string slotName(s->name.GetString(), s->name.GetStringLength());
                std::string se = entry + ".slots." + slotName;
                int slot = d.FindSlotIndex(slotName);
                if (slot < 0) return Fail(se, "no slot of that name");
                if (!s->value.IsObject()) return Fail(se, "expected an object");
                if (const Json* colors = Member(s->value, "color", se, true, ok)) {
                    SlotColorTimeline tl;
                    tl.slot = slot;
                    for (rapidjson::SizeType i = 0; i < colors->Size(); ++i) {
                        const Json& k = (*colors)[i];
                        std::string ke = se + ".color[" + std::to_string(i) + "]";
                        if (!k.IsObject()) return Fail(ke, "expected an object");
                        ColorKey key;
                        std::string curve;
                        // A key without a colour keeps the default of ColorKey.
                        if (!Number(k, "time", ke, key.time) || !ColorText(k, "color", ke, key.color) ||
                            !String(k, "curve", ke, curve))
                            return false;
                        if (key.time < 0) return Fail(ke + ".time", "negative");
                        // The same order rule as for bone keys: equal times are accepted, earlier
                        // ones are not.
                        if (!tl.keys.empty() && key.time < tl.keys.back().time) return Fail(ke + ".time", "keys out of order");
                        key.stepped = curve == "stepped";
                        last = std::max(last, key.time);
                        tl.keys.push_back(key);
                    }
                    if (!tl.keys.empty()) anim.slotColors.push_back(std::move(tl));
                } else if (!ok) {
                    return false;
                }
                if (const Json* atts = Member(s->value, "attachment", se, true, ok)) {
                    SlotAttachmentTimeline tl;
                    tl.slot = slot;
                    for (rapidjson::SizeType i = 0; i < atts->Size(); ++i) {
                        const Json& k = (*atts)[i];
                        std::string ke = se + ".attachment[" + std::to_string(i) + "]";
                        if (!k.IsObject()) return Fail(ke, "expected an object");
                        AttachmentKey key;
                        std::string att;
                        if (!Number(k, "time", ke, key.time) || !String(k, "name", ke, att)) return false;
                        if (key.time < 0) return Fail(ke + ".time", "negative");
                        if (!tl.keys.empty() && key.time < tl.keys.back().time) return Fail(ke + ".time", "keys out of order");
                        // A missing or empty name is no error and skips the search; any other name
                        // has to exist for this slot in some skin.
                        if (!att.empty()) {
                            // The default skin is first in the list, so its string wins when
                            // several skins offer the name. The key is tied to that string here,
                            // at load time, and not to the skin active during playback.
                            for (const auto& skin : d.skins)
                                if ((key.attachment = skin.Find(slot, att))) break;
                            if (!key.attachment) return Fail(ke + ".name", "no skin offers attachment '" + att + "'");
                        }
                        last = std::max(last, key.time);
                        tl.keys.push_back(key);
                    }
                    if (!tl.keys.empty()) anim.slotAttachments.push_back(std::move(tl));
                } else if (!ok) {
                    return false;
                }
            }
        } else if (!ok) {
            return false;
        }
        // Event keys may stand in any order in the file, unlike the timeline keys above, because
        // they are sorted once all are read.
        if (const Json* events = Member(a, "events", entry, true, ok)) {
            for (rapidjson::SizeType i = 0; i < events->Size(); ++i) {
                const Json& k = (*events)[i];
                std::string ke = entry + ".events[" + std::to_string(i) + "]";
                if (!k.IsObject()) return Fail(ke, "expected an object");
                std::string eventName;
                EventKey key;
                if (!Number(k, "time", ke, key.time) || !String(k, "name", ke, eventName, true)) return false;
                if (key.time < 0) return Fail(ke + ".time", "negative");
                // Points into d.events, so that vector must not grow or be copied away from the
                // keys afterwards.
                key.data = d.FindEvent(eventName);
                if (!key.data) return Fail(ke + ".name", "no event named '" + eventName + "'");
                // Start from the event's own values and let the key replace single ones: with a
                // default int of 3, a key without "int" carries 3 and one with "int": 7 carries 7.
                key.intValue = key.data->intValue;
                key.floatValue = key.data->floatValue;
                key.stringValue = key.data->stringValue;
                if (!Int(k, "int", ke, key.intValue) || !Number(k, "float", ke, key.floatValue) ||
                    !String(k, "string", ke, key.stringValue))
                    return false;
                last = std::max(last, key.time);
                anim.events.push_back(std::move(key));
            }
            // Stable, so events at the same time keep their file order and fire in a predictable
            // sequence.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
        } else if (!ok) {
            return false;
        }
        // The time of the last key is the default, and an explicit "duration" replaces it. Keys
        // ending at 1.2 with a duration of 2 give 2, leaving 0.8 seconds after the last key. A
        // value shorter than the last key is accepted too.
        anim.duration = last;
        if (!Number(a, "duration", entry, anim.duration)) return false;
        if (anim.duration < 0) return Fail(entry + ".duration", "negative");
        return true;
    }

    // Runs last, since its entries refer to bones, slots, skins and events. An animation is added
    // only after it was read without error.
    bool Animations(const Json& root, SkeletonData& d) {
        bool ok;
        const Json* anims = Member(root, "animations", "", false, ok);
        if (!ok) return false;
        if (!anims) return true;
        if (anims->MemberCount() > kMaxEntries)
            return Fail("animations", "more than " + std::to_string(kMaxEntries) + " animations");
        d.animations.reserve(anims->MemberCount());
        for (auto it = anims->MemberBegin(); it != anims->MemberEnd(); ++it) {
            Animation anim;
            anim.name.assign(it->name.GetString(), it->name.GetStringLength());
            std::string entry = "animations." + anim.name;
            // Lookups by name return the first match, so a second animation of the same name could
            // never be reached.
            if (d.FindAnimation(anim.name)) return Fail(entry, "a second animation of that name");
            if (!OneAnimation(it->value, entry, d, anim)) return false;
            d.animations.push_back(std::move(anim));
        }
        return true;
    }
};

}  // namespace

// Returns either complete data or null with error set to the label and the reason; a partly filled
// skeleton is never handed out. The name is left for the caller to set.
std::shared_ptr<SkeletonData> ReadSkeletonJson(std::string_view text, const std::string& fileLabel, std::string& error) {
    error.clear();
    // Get already caps the file while reading it; this covers text passed in directly. A text of
    // exactly the limit is still accepted.
    if (text.size() > SkeletonLibrary::kMaxFileBytes) {
        error = fileLabel + ": file too large (" + std::to_string(text.size()) + " bytes)";
        return nullptr;
    }
    platform::JsonText json;  // strict UTF-8, nesting capped
    std::string parseError;
    if (!platform::ParseJson(text, json, parseError)) {
        error = fileLabel + ": " + parseError;
        return nullptr;
    }
    // Refers into json, which must outlive the reading. Names and texts are copied into strings,
    // so nothing in the result depends on the parsed document.
    const Json& doc = json.root();
    if (!doc.IsObject()) {
        error = fileLabel + ": expected an object at the top";
        return nullptr;
    }
    // Filled in place and returned as the same object, because animation keys point into its skins
    // and events. A copy would still point into the original.
    auto d = std::make_shared<SkeletonData>();
    Reader r;
    // Skins need the slots and the animations need everything before them.
    if (!r.Bones(doc, *d) || !r.Slots(doc, *d) || !r.Skins(doc, *d) || !r.Events(doc, *d) || !r.Animations(doc, *d)) {
        error = fileLabel + ": " + r.error;
        return nullptr;
    }
    return d;
}

namespace {
// Guards the map returned by Cache(), which is created on first use. Code that touches the map has
// to hold it.
std::mutex gLibraryMutex;
std::map<std::string, SkeletonDataPtr>& Cache() {
    static std::map<std::string, SkeletonDataPtr> cache;
    return cache;
}
// Drops folders and a trailing ".json": "Spine/mirel/mirel_skeleton" gives "mirel_skeleton" and
// "a\hero.json" gives "hero". A name ending in a slash gives an empty text, and a bare ".json"
// stays whole because something must remain before the suffix. Assets that differ only in their
// folder end up as the same file.
std::string BaseName(const std::string& assetName) {
    size_t slash = assetName.find_last_of("/\\");
    std::string base = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
    if (base.size() > 5 && base.compare(base.size() - 5, 5, ".json") == 0) base.resize(base.size() - 5);
    return base;
}
}  // namespace

// Built anew on each call, so a changed assets path takes effect at once.
std::string SkeletonLibrary::Folder() {
    return (std::filesystem::path(Application::streamingAssetsPath()) / "skeletons").string();
}

std::string SkeletonLibrary::PathFor(const std::string& assetName) {
    return (std::filesystem::path(Folder()) / (BaseName(assetName) + ".json")).string();
}

// Returns the same shared object for the same path and never null. The lock is held through
// reading and parsing, so two threads asking for one file load it once, and requests for other
// files wait meanwhile.
SkeletonDataPtr SkeletonLibrary::Get(const std::string& assetName) {
    std::lock_guard<std::mutex> lock(gLibraryMutex);
    std::string base = BaseName(assetName);
    std::string path = PathFor(assetName);
    auto& cache = Cache();  // by file, so a change of the assets folder reads the new one
    // Fallbacks are cached as well: a missing or broken file is reported once, and adding it later
    // has no effect until Clear.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string label = base + ".json";
    std::string error;
    std::shared_ptr<SkeletonData> data;
    if (base.empty()) {
        error = "skeleton asset name is empty";
    } else if (auto text = platform::ReadTextFileCapped(path, kMaxFileBytes, error)) {
        // Messages from the parser already carry the label, while those from reading the file get
        // it in the branch below.
        data = ReadSkeletonJson(*text, label, error);
    } else {
        error = label + ": " + error;
    }
    if (!data) {
        Log::Error("skeleton " + error + "; using a one-bone stand-in");
        data = SkeletonData::Fallback(base);
    }
    // Both loaded and fallback data take the asset's base name, set before the object is shared.
    data->name = base;
    cache.emplace(path, data);
    return data;
}

// Drops only the cache's own references, so skeletons in use keep their data. The next Get builds
// a new object, which SkeletonAnimation::Initialize treats as different data because it compares
// pointers.
void SkeletonLibrary::Clear() {
    std::lock_guard<std::mutex> lock(gLibraryMutex);
    Cache().clear();
}

}  // namespace engine::skeletal
