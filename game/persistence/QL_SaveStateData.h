#pragma once
// The quick save: where the running flowchart stood, who was on stage, camera, music, phone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/persistence/QL_CharacterSmartPhoneReaction.h"
#include "game/persistence/QL_Text.h"

// One track of a portrait's skeletal animation. The skeleton data asset is kept by its name.
struct PortraitSpineAnimation {
    QL_Text skeletonDataAsset;
    int32_t trackID = 0;
    QL_Text animationName;
    bool loop = false;

    void SetSkeletonDataAsset(std::string assetName) { skeletonDataAsset = std::move(assetName); }
};

// One chat-log line as saved (the chat log's own entry type is this record).
struct QL_ChatLogEntry {
    QL_Text stringId;
    QL_Text characterName;
    QL_Text characterKey;
    engine::Color nameColor;

    // Fills the entry; the dialogue text is not kept (the log shows the line in the current
    // language from its string id).
    void Set(std::string id, std::string charactername, const std::string& /*dialogue*/, engine::Color color,
             std::string characterkey) {
        stringId = std::move(id);
        characterName = std::move(charactername);
        nameColor = color;
        characterKey = std::move(characterkey);
    }
};

class QL_CharacterSaveData {
public:
    QL_Text charaName;
    QL_Text charaPortraitName;
    QL_Text charaPosition;
    std::vector<PortraitSpineAnimation> animationList;
    bool showDrink = false;
    bool showPhone = false;
};

class QL_SaveStateData {
public:
    // Input states a quick save is taken in (values of the input manager's states).
    static constexpr int32_t STATE_IN_DIALOGUE = 16;
    static constexpr int32_t STATE_BREWING = 17;
    static constexpr int32_t CAMERA_NORMAL_VIEW = 0;

    int32_t runningCommandIdx = 0;
    QL_Text runningFlowchartLocID;
    QL_Text runningBlockName;
    int32_t currentDay = 0;
    bool isBrewingDrink = false;
    std::optional<std::vector<QL_ChatLogEntry>> chatLog;  // none until set
    std::optional<std::vector<QL_CharacterSaveData>> characterSaveDataList;  // none until set
    int32_t currentGameState = 0;
    bool loopingBgm = false;
    QL_Text playingBgmKey;
    float cameraZoomSize = 0;
    engine::Vector3 cameraPosition;
    int32_t cameraState = CAMERA_NORMAL_VIEW;
    float startZoomBeforeBrewing = 0;
    float screenWidth = 0;   // written as 0, never read
    float screenHeight = 0;  // written as 0, never read
    QL_Text saveTime;
    std::shared_ptr<QL_CharacterSmartPhoneReaction> charaPhone;
    int32_t trashCount = 0;
    QL_Text affectionCalculationBoundKey;
    bool gameCleared = false;

    int32_t& RunningCommandIdx() { return runningCommandIdx; }
    QL_Text& RunningFlowchartLocID() { return runningFlowchartLocID; }
    QL_Text& RunningBlockName() { return runningBlockName; }
    int32_t& CurrentDay() { return currentDay; }
    bool& IsBrewingDrink() { return isBrewingDrink; }
    std::optional<std::vector<QL_ChatLogEntry>>& ChatLog() { return chatLog; }
    std::optional<std::vector<QL_CharacterSaveData>>& CharacterSaveDataList() { return characterSaveDataList; }
    int32_t& CurrentGameState() { return currentGameState; }
    bool& LoopingBgm() { return loopingBgm; }
    QL_Text& PlayingBgmKey() { return playingBgmKey; }
    float& CameraZoomSize() { return cameraZoomSize; }
    engine::Vector3& CameraPosition() { return cameraPosition; }
    int32_t& CameraState() { return cameraState; }
    float& StartZoomBeforeBrewing() { return startZoomBeforeBrewing; }
    QL_Text& SaveTime() { return saveTime; }
    std::shared_ptr<QL_CharacterSmartPhoneReaction>& CharaPhone() { return charaPhone; }
    int32_t& TrashCount() { return trashCount; }
    QL_Text& AffectionCalculationBoundKey() { return affectionCalculationBoundKey; }
    bool& GameCleared() { return gameCleared; }
};
