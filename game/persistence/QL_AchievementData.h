#pragma once
// An achievement as authored: store id, screen texts and pictures, the conditions that unlock it,
// the achievements it waits for and the gallery pictures it gives. Shared by std::shared_ptr.
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/QL_AchievementConditionUnlockData.h"

namespace engine {
class Sprite;
}
class QL_ScriptableGalleryData;

class QL_AchievementData {
public:
    std::string achievementId;
    bool hiddenAchievement = false;
    std::string achievementName;
    std::string achievementDescription;
    std::string achievementDescriptionHowToUnlock;
    std::shared_ptr<engine::Sprite> achievementAchievedSprite;
    std::shared_ptr<engine::Sprite> achievementUnachievedSprite;
    std::vector<QL_AchievementConditionUnlockData> unlockCondition;
    bool isOneRun = false;
    std::string statsID;
    std::vector<std::shared_ptr<QL_AchievementData>> dependencies;
    std::vector<std::shared_ptr<QL_ScriptableGalleryData>> unlockGallery;

    const std::string& StatsID() const { return statsID; }
};

// The authored list of every achievement, in display order.
class QL_AchievementLibrarySO {
public:
    std::vector<std::shared_ptr<QL_AchievementData>> achievementDataList;
};
