#pragma once
// The pause menu of the play scenes: the dim layer behind it, the full and the two short pause
// panels, the options overlay that rises from the bottom edge (volume rows, and in the story the
// dialogue rows), the "nothing to save" notice and the input-blocking layer of its transitions.
namespace engine {
class GameObject;
}
class QL_OptionsUIManager;
class QL_SaveMenuManager;

namespace scenes {
// Builds the pause menu (hidden) on `canvas`; `dialogueRows` adds auto dialogue, skip text and
// text speed to the overlay (the story scene; the endless scene has no dialogue to act on).
QL_OptionsUIManager* BuildPauseMenu(engine::GameObject* canvas, bool dialogueRows);
// The story scene's calendar serves as the pause menu's save/load panel: closing it after a
// save or a load slides it away and brings the pause panel back.
void UseCalendarAsSaveLoadPanel(QL_OptionsUIManager* menu, QL_SaveMenuManager* calendar);
}  // namespace scenes
