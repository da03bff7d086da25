#pragma once
// The title scene: the menu, its options and extras panels, profile selection, name entry, the
// pop-up, the gate and the panning background, one builder per screen.
namespace scenes {
struct MainMenuScene;
// Builds the whole title scene into the active scene; returns its title controller's object.
void BuildMainMenuScene();
}  // namespace scenes
