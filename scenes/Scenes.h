#pragma once
// The authored scenes: each is a function that builds its object tree, as a scene editor would.
#include <functional>
#include <string>

struct QL_ContentLibrary;
class QL_Initialize;

namespace scenes {
void RegisterAll();

// The boot scene's objects over the given content; `configure` may change the boot object's
// editor fields (languages, switches) before its creation callback runs.
void BuildInitScene(const QL_ContentLibrary& content, const std::function<void(QL_Initialize&)>& configure);
std::string FirstScene();
}  // namespace scenes
