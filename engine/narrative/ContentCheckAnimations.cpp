#include "engine/narrative/ContentCheckAnimations.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/narrative/Block.h"
#include "engine/narrative/Flowchart.h"
#include "engine/platform/Files.h"
#include "engine/core/NearName.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine::narrative {

namespace {
CharacterSkeletonLookup& Lookup() {
    static CharacterSkeletonLookup lookup;
    return lookup;
}
}  // namespace

CharacterSkeletonLookup SetCharacterSkeletonLookup(CharacterSkeletonLookup lookup) {
    return std::exchange(Lookup(), std::move(lookup));
}

void CheckAnimationNames(const Flowchart& flowchart, const std::string& fileLabel, std::vector<ContentProblem>& problems,
                         const std::string& skeletonFolder) {
    const std::string folder = skeletonFolder.empty() ? skeletal::SkeletonLibrary::Folder() : skeletonFolder;
    std::map<std::string, std::shared_ptr<skeletal::SkeletonData>> read;  // by file, for this flowchart
    std::vector<AnimationUse> uses;
    for (const auto& block : flowchart.Blocks())
        for (const auto& command : block->CommandList()) {
            const auto* user = dynamic_cast<const AnimationUser*>(command.get());
            if (!user) continue;
            uses.clear();
            user->GetAnimationUses(uses);
            for (auto& use : uses) {
                ContentProblem p;
                p.file = fileLabel;
                p.block = block->blockName;
                p.commandIndex = command->CommandIndex();
                p.itemId = command->itemId;
                p.commandType = command->TypeName();
                p.line = command->sourceLine;
                if (use.skeleton.empty()) {
                    if (use.character.empty() || !Lookup()) continue;
                    use.skeleton = Lookup()(use.character);
                    if (use.skeleton.empty()) {
                        p.message = "character '" + use.character + "' has no skeleton for animation '" + use.animation + "'";
                        problems.push_back(std::move(p));
                        continue;
                    }
                }
                const std::string path =
                    (std::filesystem::path(folder) / std::filesystem::path(skeletal::SkeletonLibrary::PathFor(use.skeleton)).filename())
                        .string();
                auto it = read.find(path);
                if (it == read.end()) {
                    std::string why;
                    std::shared_ptr<skeletal::SkeletonData> data;
                    std::error_code ec;
                    auto size = std::filesystem::file_size(path, ec);
                    if (ec) why = "has no file " + path;
                    else if (size > skeletal::SkeletonLibrary::kMaxFileBytes) why = "cannot be read: file too large";
                    else if (auto text = platform::ReadAllText(path))
                        data = skeletal::ReadSkeletonJson(*text, std::filesystem::path(path).filename().string(), why);
                    else why = "cannot be read";
                    if (!data) {
                        p.message = "skeleton '" + use.skeleton + "' " + (why.rfind("has no", 0) == 0 ? why : "cannot be read: " + why);
                        problems.push_back(std::move(p));
                    }
                    it = read.emplace(path, data).first;
                }
                const auto& data = it->second;
                if (!data) continue;
                if (!data->FindAnimation(use.animation)) {
                    std::vector<std::string> names;
                    for (const auto& a : data->animations) names.push_back(a.name);
                    p.message = "animation '" + use.animation + "' is not in skeleton '" + use.skeleton + "'" +
                                (use.character.empty() ? "" : " of " + use.character) +
                                DidYouMean(use.animation, names);
                    problems.push_back(std::move(p));
                }
            }
        }
}

}  // namespace engine::narrative
