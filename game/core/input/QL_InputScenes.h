#pragma once
// The scenes the input rows tell apart.
#include "game/core/registry/QL_Static.h"

inline bool QL_InEndlessScene() { return QL_Static::currentScene == QL_Static::SCENE_ENDLESSMODE; }

// "InGameScene" or "InGameDemoScene": where the keyboard's story rows act.
inline bool QL_InStoryKeyboardScene() {
    return QL_Static::currentScene == QL_Static::SCENE_INGAME || QL_Static::currentScene == QL_Static::SCENE_INGAME_DEMO;
}
