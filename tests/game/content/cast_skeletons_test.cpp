// Every cast member's skeleton file loads and carries what the story and endless paths ask of
// it: the content's reaction animations, the idles by facing, the bones effects and cameras
// follow, the cup and phone slots, and the events the handlers react to.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/core/Log.h"
#include "engine/narrative/ContentCheckAnimations.h"
#include "engine/skeletal/SkeletonData.h"
#include "game/content/QL_ContentLibrary.h"

namespace {
using engine::skeletal::SkeletonData;
using engine::skeletal::SkeletonLibrary;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(CastSkeletons, EveryCastMemberHasASkeletonWithWhatTheContentNames) {
    engine::LogCapture log;
    SkeletonLibrary::Clear();
    QL_ContentLibrary lib = QL_BuildContentLibrary();
    ASSERT_FALSE(lib.characters.empty());
    std::set<std::string> eventsSeen;
    for (const auto& c : lib.characters) {
        SCOPED_TRACE(c->characterNameKey);
        ASSERT_FALSE(c->skeletonDataCharacter.empty());
        auto data = SkeletonLibrary::Get(c->skeletonDataCharacter);
        ASSERT_FALSE(data->fallback);
        const std::string k = Lower(c->characterNameKey);
        std::vector<std::string> names = {c->characterNameKey + "-look_front_idle", k + "-look_front_idle",
                                          k + "-look_left_idle", k + "-look_right_idle", k + "-look_front_talk"};
        if (!c->correctAnimation.empty()) names.push_back(c->correctAnimation);
        if (!c->wrongAnimation.empty()) names.push_back(c->wrongAnimation);
        for (const auto& n : names) {
            EXPECT_NE(data->FindAnimation(n), nullptr) << n;
            EXPECT_GT(data->AnimationDuration(n), 0) << n;
        }
        for (const char* bone : {"steamPos", "bonecameraFace", "cigarPos1", "cigarPos2", "cigarPos3", "smokePos1"})
            EXPECT_NE(data->FindBone(bone), nullptr) << bone;
        for (const char* slot : {"Cup", "Smartphone"}) {
            ASSERT_NE(data->FindSlot(slot), nullptr) << slot;
            EXPECT_FALSE(data->FindSlot(slot)->attachment.empty()) << slot;
        }
        for (const auto& a : data->animations)
            for (const auto& e : a.events) eventsSeen.insert(e.data->name);
    }
    for (const char* e : {"audioDrink", "audioRingtone", "cigarPos1", "cigarPos2", "cigarPos3", "cigarOff", "smokePos1",
                          "smokeOff", "audioPoof", "ScreenShake", "audioAngry", "audioCalm", "audioIdle"})
        EXPECT_TRUE(eventsSeen.count(e)) << e;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    SkeletonLibrary::Clear();
}

}  // namespace

namespace {
// The content check finds each cast member's skeleton by the character's name.
TEST(CastSkeletons, TheContentCheckKnowsEachCharactersSkeleton) {
    using namespace engine::narrative;
    auto lookup = SetCharacterSkeletonLookup(nullptr);
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup("Mirel"), "Spine/mirel/mirel_skeleton");
    EXPECT_EQ(lookup("werebrannoc"), "Spine/werebrannoc/werebrannoc_skeleton");
    EXPECT_EQ(lookup("Rowan"), "");
    SetCharacterSkeletonLookup(lookup);
}
}  // namespace
