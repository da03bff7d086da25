#pragma once
// The authored scenes: each is a function that builds its object tree, as a scene editor would.
#include <string>

namespace scenes {
void RegisterAll();
std::string FirstScene();
}  // namespace scenes
