#pragma once
#include <string>

namespace nightcafe {
// Registers every authored scene with the scene manager.
void RegisterScenes();
// The scene the game boots in.
std::string FirstScene();
}  // namespace nightcafe
