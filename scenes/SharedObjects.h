#pragma once
// Managers every scene relies on. The boot scene creates them once; they survive scene loads.
namespace engine {
class GameObject;
}

namespace scenes {
// The scene changer with its overlay, black layer and loading panel.
engine::GameObject* BuildSceneChanger();
// The audio manager with its music, effect and ambience sources.
engine::GameObject* BuildAudioManager();
// The input manager (devices, pad action set, input states) with the keyboard's hotkeys.
engine::GameObject* BuildInputManager();
}  // namespace scenes
