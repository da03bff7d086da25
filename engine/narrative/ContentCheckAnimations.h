#pragma once
// The content check of animation names: every animation a flowchart command will play must be
// in the skeleton it plays on. A command takes part by also deriving from AnimationUser.
#include <functional>
#include <string>
#include <vector>

#include "engine/narrative/CommandFactory.h"

namespace engine::narrative {

class Flowchart;

struct AnimationUse {
    std::string skeleton;   // skeleton asset name (SkeletonLibrary); empty: the character's
    std::string animation;
    std::string character;  // whose skeleton it is, through the lookup below when `skeleton` is empty
};

// The game tells the check which skeleton a character has (empty: none known). Without a
// lookup, uses that name only a character are skipped. Returns the lookup it replaces.
using CharacterSkeletonLookup = std::function<std::string(const std::string& character)>;
CharacterSkeletonLookup SetCharacterSkeletonLookup(CharacterSkeletonLookup lookup);

// Mixed into a command that plays skeletal animations.
class AnimationUser {
public:
    virtual ~AnimationUser() = default;
    virtual void GetAnimationUses(std::vector<AnimationUse>& uses) const = 0;
};

// Reports each animation a command of the flowchart uses that its skeleton lacks, and each
// skeleton file that cannot be read. Skeleton files are read from skeletonFolder (empty: the
// folder the game reads them from).
void CheckAnimationNames(const Flowchart& flowchart, const std::string& fileLabel, std::vector<ContentProblem>& problems,
                         const std::string& skeletonFolder = {});

}  // namespace engine::narrative
