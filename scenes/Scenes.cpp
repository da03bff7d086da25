#include "scenes/Scenes.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace scenes {

namespace {
// Until the boot sequence exists the first scene only says it is there and ends the run.
struct InitAnnouncer : engine::Behaviour {
    void Start() override {
        std::printf("scene: InitScene\n");
        engine::Application::Quit();
    }
};
}  // namespace

void RegisterAll() {
    engine::SceneManager::Register("InitScene", [] {
        engine::GameObject::Create("Initialize")->AddComponent<InitAnnouncer>();
    });
}

std::string FirstScene() { return "InitScene"; }

}  // namespace scenes
