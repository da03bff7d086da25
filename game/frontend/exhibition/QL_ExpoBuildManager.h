#pragma once
// The exhibition-build manager. A build whose boot scene holds an active one never saves, offers
// the languages of its settings file and, in Expo mode, sends an idle player back to the title
// and an idle title to the attract video. An inactive one removes itself at creation.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/boot/QL_VideoPlayer.h"
#include "game/core/registry/QL_GenericSingelton.h"

namespace engine::ui {
class Text;
}
class IniParser;

class QL_ExpoBuildManager : public QL_GenericSingelton<QL_ExpoBuildManager> {
public:
    enum class BuildMode : int32_t { Demo = 0, Expo = 1 };

    // What the boot scene gives the manager it creates; `--expo` turns it on.
    struct BootOption {
        bool active = false;
        bool loadSettingFromFile = true;
        BuildMode mode = BuildMode::Expo;
    };
    static BootOption bootOption;

    static constexpr const char* SECTION_BUILD = "BuildSetting";
    static constexpr const char* SECTION_EXPO = "ExpoSetting";
    static constexpr float DEFAULT_IDLE_TIME = 60, DEFAULT_NOTIF_TIME = 10;

    // Off unless the boot scene sets it: a plain build carries the object but not the mode.
    bool activeExpoBuildManager = false;
    bool loadSettingFromFile = false;
    std::string expoIniFileName = "exposetting";
    BuildMode buildModeType = BuildMode::Demo;
    std::vector<std::string> exceptionVideoExpoCheckSceneList;
    std::vector<std::string> languageListFromIniFile;
    engine::Ref<engine::GameObject> notifCanvas;
    engine::ui::Text* notifText = nullptr;
    float idleTime = DEFAULT_IDLE_TIME;
    float notifTime = 5;
    float idleTimer = 0;
    float notifTimer = 0;
    engine::Vector2 lastMousePosition;
    using UpdateFunction = void (QL_ExpoBuildManager::*)(float);
    UpdateFunction updateFunction = nullptr;

    bool ActiveExpoBuildManager() const { return activeExpoBuildManager; }
    bool LoadSettingFromFile() const { return loadSettingFromFile; }
    BuildMode BuildModeType() const { return buildModeType; }

    void Awake() override;
    void Update() override;

    void Init();
    void LoadSettingFromIniFile();
    static IniParser CreateDefaultIniFile();
    static std::vector<std::string> ParserLanguage(const std::string& text);
    void SetBuildMode(BuildMode mode);
    void ExceptionSceneInit();

    void ExpoBuildUpdate(float elapsedTime);
    void ShowNotif();
    void UpdateNotifText(float timer);
    void Resumegame();
    void BackToMainMeu();
    void LoadExpoVideoScene();

private:
    // No key, mouse button, mouse motion, stick or trigger this frame.
    bool NoInput() const;
    float elapsed_ = 0;
};

// The attract video: any input or its end returns to the title.
class QL_ExpoVideoManager : public QL_VideoPlayer {
public:
    void Update() override;
    void LoadNextScene() override;
};
