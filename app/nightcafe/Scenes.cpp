#include "app/nightcafe/Scenes.h"

#include "scenes/Scenes.h"

namespace nightcafe {
void RegisterScenes() { scenes::RegisterAll(); }
std::string FirstScene() { return scenes::FirstScene(); }
}  // namespace nightcafe
