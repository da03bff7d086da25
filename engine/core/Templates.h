#pragma once
// Templates (prefabs) found by name, as content names them ("Prefabs/SayDialogWorld"). The
// game and the scene builders register a builder function per name; code that only knows the
// name instantiates through here.
//
//   static engine::RegisterTemplate sayWorld("Prefabs/SayDialogWorld", &BuildSayDialogWorld);
//   GameObject* dialog = engine::Templates::Instantiate("Prefabs/SayDialogWorld", stagePoint);
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Templates {
public:
    // A second registration of a name replaces the first.
    static void Register(std::string name, Prefab builder);
    static bool Has(std::string_view name);
    // The builder of that name, or none (no log: for code that treats a missing one as normal).
    static const Prefab* Find(std::string_view name);
    // Logs "no template named '<name>'" and returns null for an unknown name.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    static std::vector<std::string> Names();
    static void Unregister(std::string_view name);
};

struct RegisterTemplate {
    RegisterTemplate(const char* name, Prefab builder) { Templates::Register(name, std::move(builder)); }
};

}  // namespace engine
