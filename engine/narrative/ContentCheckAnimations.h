#pragma once
// The content check of animation names: every animation a flowchart command will play must be
// in the skeleton it plays on. A command takes part by also deriving from AnimationUser.
#include <string>
#include <vector>

#include "engine/narrative/CommandFactory.h"

namespace engine::narrative {

class Flowchart;

struct AnimationUse {
    std::string skeleton;   // skeleton asset name (SkeletonLibrary); empty: not known, skipped
    std::string animation;
    std::string character;  // for the message only
};

// Mixed into a command that plays skeletal animations.
class AnimationUser {
public:
    virtual ~AnimationUser() = default;
    virtual void GetAnimationUses(std::vector<AnimationUse>& uses) const = 0;
};

// Reports each animation a command of the flowchart uses that its skeleton lacks, and each
// skeleton file that cannot be read.
void CheckAnimationNames(const Flowchart& flowchart, const std::string& fileLabel, std::vector<ContentProblem>& problems);

}  // namespace engine::narrative
