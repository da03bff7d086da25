#pragma once
// The scene changer with stand-ins for the scenes the cutscenes lead to, a term table and a
// started-up registry.
#include <map>
#include <string>

#include "engine/localization/Localization.h"
#include "game/core/localization/QL_Localizer.h"
#include "tests/game/core/scene_change_fixture.h"

namespace nc::test {

struct CutsceneScene : ChangeScene {
    std::map<std::string, int> builds;

    explicit CutsceneScene(const std::string& terms) {
        for (const char* name : {"DailyCutScene", "InGameScene", "InGameDemoScene"})
            engine::SceneManager::Register(name, [this, name] {
                ++builds[name];
                engine::GameObject::Create(std::string(name) + "Marker");
            });
        engine::Localization::LoadCsvText("Key,English\n" + terms, "cutscene.csv");
        QL_Static::localizer = std::make_shared<QL_Localizer>();
        QL_Static::haveBeenInitialized = true;
    }
    ~CutsceneScene() { QL_Static::ResetForTests(); }

    // A tap: down for one frame, up the next.
    void Click() {
        engine::Input::Headless().PressMouse(engine::MouseButton::Left);
        world.Step(2);
    }
};

}  // namespace nc::test
