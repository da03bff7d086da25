#pragma once
// Story arcs, their endings and the ending-cutscene panel of an arc.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "game/core/records/ArcEndingStatus.h"

class QL_AchievementData;
class QL_ScriptableGalleryData;
class QL_EndingCutsceneAnimation;
class QL_EndingCutsceneItemImage;

class QL_ScriptableStoryArcData {
public:
    std::string name;  // the record's name ("OdalysArc"), by which other content names the arc
    std::string arcKey;
    std::shared_ptr<engine::Sprite> bgEndingSprite;
    std::shared_ptr<engine::Sprite> normalEndingSprite;
    std::shared_ptr<engine::Sprite> goodEndingSprite;
    bool animateSprite = false;
};

class QL_StoryArcLibrarySO {
public:
    std::vector<std::shared_ptr<QL_ScriptableStoryArcData>> storyArcDataArray;
};

class QL_StoryArcCommandScriptableObject {
public:
    std::string name;  // the record's name ("OdalysArcGoodEnding")
    ArcEndingStatus flag = ArcEndingStatus::NORMAL;
    std::shared_ptr<QL_ScriptableStoryArcData> storyArcData;
    std::vector<std::shared_ptr<QL_AchievementData>> unlockAchivementSOList;
    std::vector<std::shared_ptr<QL_ScriptableGalleryData>> unlockGallerySOList;
    bool executeUnlockGalleryWhenRun = false;
    bool executeUnlockAchievementWhenRun = false;

    const std::vector<std::shared_ptr<QL_AchievementData>>& GetUnlockAchievemnetSOList() const {
        return unlockAchivementSOList;
    }
    const std::vector<std::shared_ptr<QL_ScriptableGalleryData>>& GetUnlockGallerySOList() const {
        return unlockGallerySOList;
    }
};

// The ending panel of one arc; its animation forwards live with the ending cutscene.
class QL_EndingCutsceneScriptableObject {
public:
    std::shared_ptr<QL_ScriptableStoryArcData> storyArcData;
    QL_EndingCutsceneAnimation* endingCutsceneAnimation = nullptr;
    std::shared_ptr<QL_StoryArcCommandScriptableObject> storyArcCommandNormalScriptableObject;
    std::shared_ptr<QL_StoryArcCommandScriptableObject> storyArcCommandGoodScriptableObject;
    std::vector<std::string> endingNormalLocaliztionTextId;
    std::vector<std::string> endingGoodLocaliztionTextId;

    // Forward to the animation record when one is set (defined with the ending cutscene).
    void StartAnimationNormal(QL_EndingCutsceneItemImage* panel) const;
    void StartAnimationGood(QL_EndingCutsceneItemImage* panel) const;
    void FinishAnimation(QL_EndingCutsceneItemImage* panel) const;
};
