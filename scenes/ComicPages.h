#pragma once
// The story scene's comic pages: the page root on the canvas, one render camera per stage point
// (each drawing into its own texture), the default layouts by panel count and every layout
// template the comic content names, with their custom animations.
namespace engine {
class GameObject;
}
class QL_ComicPanelManager;
class PortraitSpineController;

namespace scenes {
QL_ComicPanelManager* BuildComicPages(engine::GameObject* root, engine::GameObject* canvas, engine::GameObject* managers,
                                      PortraitSpineController* stage);
}  // namespace scenes
