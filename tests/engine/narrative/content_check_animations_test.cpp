// The content check finds animation names a flowchart plays that the skeleton lacks.
#include <gtest/gtest.h>

#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/ContentCheckAnimations.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/skeletal/SkeletonData.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace content_check_animations_test {
namespace {
using namespace engine::narrative;

// Stand-in for a game command that plays one animation on a named skeleton.
class PlayOneAnimation : public Command, public AnimationUser {
public:
    // The character falls back to "Mirel" when the JSON omits it. Items 5 and 6 omit the skeleton
    // instead, which leaves the check to find one through the character.
    void ReadParameters(CommandArgs& args) override {
        skeleton_ = args.String("skeleton");
        animation_ = args.String("animation");
        character_ = args.String("character", "Mirel");
    }
    // Tells the check what the command would play, so the names can be tested without executing
    // the block.
    void GetAnimationUses(std::vector<AnimationUse>& uses) const override {
        uses.push_back({skeleton_, animation_, character_});
    }

private:
    std::string skeleton_, animation_, character_;
};
// Runs during static initialisation, before main starts the tests, so the loader can already build
// this type from its JSON name.
RegisterCommand<PlayOneAnimation> reg("TestPlayOneAnimation");

TEST(ContentCheckAnimations, ReportsNamesTheSkeletonLacksAndMissingSkeletons) {
    nc::test::World world;
    engine::skeletal::SkeletonLibrary::Clear();
    // Item 1 is valid, 2 names an animation the skeleton lacks, 3 and 4 share a skeleton without a
    // file, 5 reaches its skeleton through Corrin, and 6 names a character the lookup does not
    // know.
    const char* text = R"({ "name": "Check", "blocks": [ { "name": "Chapter", "commands": [
        { "id": 1, "type": "TestPlayOneAnimation", "skeleton": "Spine/mirel/mirel_skeleton", "animation": "mirel-look_front_idle" },
        { "id": 2, "type": "TestPlayOneAnimation", "skeleton": "Spine/mirel/mirel_skeleton", "animation": "mirel-look_front_dance" },
        { "id": 3, "type": "TestPlayOneAnimation", "skeleton": "Spine/ghost/ghost_skeleton", "animation": "idle" },
        { "id": 4, "type": "TestPlayOneAnimation", "skeleton": "Spine/ghost/ghost_skeleton", "animation": "talk" },
        { "id": 5, "type": "TestPlayOneAnimation", "character": "Corrin", "animation": "corrin-look_front_sing" },
        { "id": 6, "type": "TestPlayOneAnimation", "character": "Rowan", "animation": "idle" } ] } ] })";
    Flowchart fc;
    std::vector<ContentProblem> problems;
    ASSERT_TRUE(LoadFlowchartText(text, "Check.json", fc, problems));
    // The check below appends to this same vector, so it must start empty for the indices to hold.
    ASSERT_TRUE(problems.empty());
    // Replaces the process-wide lookup and keeps the previous one. An empty string means that the
    // character has no skeleton.
    auto gameLookup = SetCharacterSkeletonLookup([](const std::string& c) {
        return c == "Corrin" ? std::string("Spine/corrin/corrin_skeleton") : std::string();
    });
    CheckAnimationNames(fc, "Check.json", problems);
    // Put back before the assertions, because a failing ASSERT leaves the test at once.
    SetCharacterSkeletonLookup(gameLookup);
    // Six uses less valid item 1 and repeated item 4 leave items 2, 3, 5 and 6, reported in
    // command order.
    ASSERT_EQ(problems.size(), 4u);  // the missing skeleton is reported once
    EXPECT_EQ(problems[0].itemId, 2);
    EXPECT_EQ(problems[0].block, "Chapter");
    EXPECT_NE(problems[0].message.find("animation 'mirel-look_front_dance' is not in skeleton"), std::string::npos);
    EXPECT_EQ(problems[1].itemId, 3);
    EXPECT_NE(problems[1].message.find("skeleton 'Spine/ghost/ghost_skeleton' has no file"), std::string::npos);
    EXPECT_NE(problems[2].message.find("animation 'corrin-look_front_sing' is not in skeleton"), std::string::npos);
    EXPECT_NE(problems[3].message.find("character 'Rowan' has no skeleton"), std::string::npos);
    engine::skeletal::SkeletonLibrary::Clear();
}

}  // namespace

}  // namespace content_check_animations_test
