#include "engine/narrative/ContentCheckAnimations.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/narrative/Block.h"
#include "engine/narrative/Flowchart.h"
#include "engine/platform/Files.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine::narrative {

void CheckAnimationNames(const Flowchart& flowchart, const std::string& fileLabel, std::vector<ContentProblem>& problems) {
    std::set<std::string> unreadable;
    std::vector<AnimationUse> uses;
    for (const auto& block : flowchart.Blocks())
        for (const auto& command : block->CommandList()) {
            const auto* user = dynamic_cast<const AnimationUser*>(command.get());
            if (!user) continue;
            uses.clear();
            user->GetAnimationUses(uses);
            for (const auto& use : uses) {
                if (use.skeleton.empty()) continue;
                ContentProblem p;
                p.file = fileLabel;
                p.block = block->blockName;
                p.commandIndex = command->CommandIndex();
                p.itemId = command->itemId;
                p.commandType = command->TypeName();
                if (!platform::FileExists(skeletal::SkeletonLibrary::PathFor(use.skeleton))) {
                    if (unreadable.insert(use.skeleton).second) {
                        p.message = "skeleton '" + use.skeleton + "' has no file " +
                                    skeletal::SkeletonLibrary::PathFor(use.skeleton);
                        problems.push_back(std::move(p));
                    }
                    continue;
                }
                skeletal::SkeletonDataPtr data;
                std::string why;
                {
                    LogCapture quiet;  // a broken file is reported below, as a problem of this check
                    data = skeletal::SkeletonLibrary::Get(use.skeleton);
                    if (!quiet.Lines().empty()) why = ": " + quiet.Lines().front().text;
                }
                if (data->fallback) {
                    if (unreadable.insert(use.skeleton).second) {
                        p.message = "skeleton '" + use.skeleton + "' cannot be read" + why;
                        problems.push_back(std::move(p));
                    }
                    continue;
                }
                if (!data->FindAnimation(use.animation)) {
                    p.message = "animation '" + use.animation + "' is not in skeleton '" + use.skeleton + "'" +
                                (use.character.empty() ? "" : " of " + use.character);
                    problems.push_back(std::move(p));
                }
            }
        }
}

}  // namespace engine::narrative
