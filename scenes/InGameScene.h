#pragma once
// The story scene: its controller with the dialogue and save managers, the brewing station and
// cut-in overlay, a say dialog, the cast as narrative characters and the story's flowcharts (one
// per day, the after-credits and the bad-ending flowchart) from the flowchart folder, the
// latte-art screen, the phone and the counter newspaper, the pause menu with its calendar and
// the pop-ups.
namespace engine {
class GameObject;
}
namespace engine::narrative {
class SayDialog;
}
class QL_DialogueManager;
class QL_DrinkManager;
class QL_GameManager;
class LatteArtManager;
class QL_SaveLoadInGameManager;
class QL_SmartPhoneManager;
class QL_NewspaperManager;
class QL_OptionsUIManager;
class QL_PopUpManager;
class QL_SaveMenuManager;

namespace scenes {
struct InGameScene {
    QL_GameManager* game = nullptr;
    QL_DialogueManager* dialogue = nullptr;
    QL_SaveLoadInGameManager* save = nullptr;
    QL_DrinkManager* station = nullptr;
    engine::narrative::SayDialog* sayDialog = nullptr;
    LatteArtManager* latteArt = nullptr;
    QL_SmartPhoneManager* phone = nullptr;
    QL_NewspaperManager* newspaper = nullptr;
    QL_OptionsUIManager* pauseMenu = nullptr;
    QL_SaveMenuManager* calendar = nullptr;
    QL_PopUpManager* popUps = nullptr;
};
// The nights the exhibition's demo holds, from the first.
inline constexpr int DEMO_NIGHTS = 1;
// `demo`: the exhibition build's scene, whose phone plays the demo's single music list and
// whose story is its first DEMO_NIGHTS nights.
InGameScene BuildInGameScene(bool demo = false);
}  // namespace scenes
