#pragma once
// The ending: every character arc's photos and lines, the credits roll and the closing card.
#include <memory>
#include <vector>

class QL_EndingCutSceneManager;
class QL_EndingCutsceneScriptableObject;
class QL_CreditsEndGameManager;
namespace engine {
class GameObject;
}

namespace scenes {
// The arc endings in the order they are shown: every arc of the shipped content with an
// ending record of its own, each with its two credit lines per ending.
std::vector<std::shared_ptr<QL_EndingCutsceneScriptableObject>> ArcEndings();
QL_EndingCutSceneManager* BuildEndingCutScene();
// The story scene's end-game credit cards: two slots that swap text and pictures.
QL_CreditsEndGameManager* BuildCreditCards(engine::GameObject* canvas);
}  // namespace scenes
