#pragma once
// Recording stand-ins for the story and endless scene links the input rows reach: every call is
// logged as "<scene> <what>"; opening the phone may move the input state, as the phone does.
#include <functional>
#include <string>
#include <vector>

#include "game/core/input/QL_SceneInputLink.h"
#include "game/core/registry/QL_Static.h"

namespace nc::test {

class SceneInputLinkRecorder : public QL_SceneInputLink {
public:
    SceneInputLinkRecorder(std::string scene, std::vector<std::string>& calls) : scene_(std::move(scene)), calls_(calls) {}

    std::function<void()> onOpenSmartPhone;
    engine::ui::Button* newspaperButton = nullptr;

    void OpenSmartPhone() override {
        Record("phone");
        if (onOpenSmartPhone) onOpenSmartPhone();
    }
    void HandleShoulderButtonToSmartphone() override { Record("shoulder"); }
    void SetSwitchCursorBrew() override { Record("cursorBrew"); }
    void CloseAllCursorSwitch() override { Record("cursorsOff"); }
    engine::ui::Button* counterNewspaperButton() const override { return newspaperButton; }
    void PauseGame() override { Record("pause"); }

private:
    void Record(const char* what) { calls_.push_back(scene_ + " " + what); }
    std::string scene_;
    std::vector<std::string>& calls_;
};

// Both links installed for a test's lifetime, and the scene name to set.
struct SceneInputLinks {
    std::vector<std::string> calls;
    SceneInputLinkRecorder story{"story", calls}, endless{"endless", calls};
    std::string keepScene = QL_Static::currentScene;

    SceneInputLinks() {
        QL_SceneInputLink::story = &story;
        QL_SceneInputLink::endless = &endless;
    }
    ~SceneInputLinks() {
        QL_SceneInputLink::story = QL_SceneInputLink::endless = nullptr;
        QL_Static::currentScene = keepScene;
    }
    // The only call since the last Take ("" when none).
    std::string Take() {
        std::string last = calls.size() == 1 ? calls.front() : calls.empty() ? "" : "several calls";
        calls.clear();
        return last;
    }
};

}  // namespace nc::test
