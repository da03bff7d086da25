#pragma once
// The opening slide show: four slides with their narration, the credit line over black and
// the flickering lamps of the last slide.
class QL_OpeningCutSceneManager;

namespace scenes {
QL_OpeningCutSceneManager* BuildOpeningCutScene();
}  // namespace scenes
