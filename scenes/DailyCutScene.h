#pragma once
// The city at dusk before each night: sky, skyline lights, the cafe, the moon and the date.
class QL_CutSceneAnimationManager;

namespace scenes {
QL_CutSceneAnimationManager* BuildDailyCutScene();
}  // namespace scenes
