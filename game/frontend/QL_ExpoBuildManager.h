#pragma once
// The exhibition-build manager, reduced to what storage reads. In a normal build it removes its
// own scene object at creation, so Instance() is none.
#include <string>
#include <vector>

#include "game/core/registry/QL_GenericSingelton.h"

class QL_ExpoBuildManager : public QL_GenericSingelton<QL_ExpoBuildManager> {
public:
    enum class BuildModeType : int32_t { Demo = 0, Expo = 1 };

    bool ActiveExpoBuildManager = false;
    bool LoadSettingFromFile = false;
    std::vector<std::string> languageListFromIniFile;
    BuildModeType buildModeType = BuildModeType::Demo;
    // Set in the scene editor; only then does the manager stay.
    bool editorFlag = false;

    void Awake() override;
};
