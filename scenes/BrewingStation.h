#pragma once
// The brewing station's object tree as the cafe scenes hold it: the station with its panels,
// slots, stat bars, ingredient shelf and glass options, and the drink cut-in overlay.
#include <functional>

namespace engine {
class GameObject;
}
class QL_DrinkManager;
class QL_CutInAnimationUI;

namespace scenes {
// Ingredient shelf: base row chocolate, coffee, tea, green tea, milk over the mix row ginger,
// cinnamon, lemon, mint, honey; each button's authored neighbours are its row and its column.
QL_DrinkManager* BuildBrewingStation(engine::GameObject* parent = nullptr);
// The same tree around a station of the scene's own class (the endless station).
QL_DrinkManager* BuildBrewingStation(engine::GameObject* parent,
                                     const std::function<QL_DrinkManager*(engine::GameObject*)>& addStation);
QL_CutInAnimationUI* BuildCutInOverlay(engine::GameObject* parent = nullptr);
}  // namespace scenes
