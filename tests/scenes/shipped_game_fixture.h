#pragma once
// The game as it ships: booted from its first scene in a fresh data folder to the title, then
// into the story or the endless scene by the scene changer, driven by the headless keyboard,
// pad and mouse. Nothing stands in for a scene part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/frontend/profiles/QL_ProfileSlotUI.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuButton.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"
#include "tests/game/frontend/title/title_fixture.h"

namespace nc::test {

// The first night's first three orders as a player brews them right, jar by jar; the third is
// the first that may go through latte art.
inline const std::vector<std::vector<std::string>> kFirstNightOrders = {
    {"Coffee", "Coffee", "Coffee"}, {"Chocolate", "Milk", "Milk"}, {"Coffee", "Coffee", "Milk"}};

struct ShippedGame : TitleBoot {
    // Leaves the title for a play scene the way the scene changer loads one.
    void Enter(const std::string& scene) {
        auto* changer = QL_ChangeScreen::Instance();
        ASSERT_NE(changer, nullptr);
        changer->LoadScene(scene);
        ASSERT_TRUE(world.RunUntil([&] { return engine::SceneManager::ActiveSceneName() == scene; }, 600)) << scene;
    }
    // The story's first day from its beginning, up to its first line.
    void EnterStory() {
        QL_Static::isLoadGame = -1;
        QL_Static::inGameDay = 0;
        Enter(QL_Static::SCENE_INGAME);
        ASSERT_TRUE(WaitFor(State::IN_DIALOGUE)) << QL_ControllerInputManager::StateName(Now());
    }
    // The first night's last line ("The last customer leaves. Closing time."), loaded from a
    // quick save, with auto dialogue on: the line goes on alone and the night ends.
    void EnterAtTheNightsLastLine() { EnterFromQuickSave("EndOfDay1", 0, true); }
    // Continued from a quick save of the first night at a command of one of its blocks, up to
    // the frame the line there has the input (the load's resume still waits then).
    void EnterFromQuickSave(const std::string& block, int command, bool autoDialogue) {
        ContinueFrom(0, block, command, autoDialogue);
    }
    // The same on night `day` (from 0) of the play scene `scene`.
    void ContinueFrom(int day, const std::string& block, int command, bool autoDialogue,
                      const std::string& scene = QL_Static::SCENE_INGAME) {
        auto record = std::make_shared<QL_SaveStateData>();
        record->runningFlowchartLocID = "Day" + std::to_string(day + 1);
        record->runningBlockName = block;
        record->runningCommandIdx = command;
        record->currentDay = day;
        QL_Static::profileData->quickSaveData = record;
        QL_Static::isLoadGame = QL_Static::QUICKSAVE_IDX;
        QL_Static::userSettingsData->autoDialogue = autoDialogue;
        Enter(scene);
        ASSERT_TRUE(WaitFor(State::IN_DIALOGUE)) << QL_ControllerInputManager::StateName(Now());
    }
    // From the title's gate to name entry: the first profile card (an empty slot), clicked.
    void OpenNameEntry() {
        ASSERT_TRUE(PressUntil("press Return", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        auto& cards = QL_ProfileUIManager::Instance()->profileSlotUIList;
        ASSERT_FALSE(cards.empty());
        Click(cards[0]->button->gameObject());
        ASSERT_TRUE(WaitFor(State::INPUT_NAME)) << QL_ControllerInputManager::StateName(Now());
    }
    // The next night of a barista whose points have fallen too low: the cafe closes for good.
    void EnterTheBadEnding() {
        QL_Static::profileData->baristaPoint = QL_Static::BAD_ENDING_BARISTA_POINT - 20;
        QL_Static::isLoadGame = -1;
        QL_Static::inGameDay = 1;
        Enter(QL_Static::SCENE_INGAME);
    }
    static QL_EndlessModeUIManager& EndlessUi() { return *engine::FindFirstObjectByType<QL_EndlessModeUIManager>(); }
    // The endless scene's free brew, chosen by a click on the mode selection, at its station.
    void FreeBrew() {
        Enter(QL_Static::SCENE_ENDLESSMODE);
        ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        Click(EndlessUi().freeBrewModeButton->gameObject());
        ASSERT_TRUE(WaitFor(State::BREWING)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    }
    // A case that begins at the title: a new title scene when another scene is on.
    void BackToTitle() {
        if (Scene() == QL_Static::SCENE_MAIN_MENU) return;
        Reload();
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 600)) << Scene();
    }
    bool WaitFor(State state, int frames = 1200) {
        return world.RunUntil([&] { return Now() == state; }, frames);
    }
    // A command of the headless backend ("press Escape", "press pad A"), then a few frames.
    void Do(const std::string& command, int frames = 3) {
        ASSERT_TRUE(engine::Input::Headless().Do(command)) << command;
        world.Step(frames);
    }
    // Repeats a press every half second until the input state is reached.
    bool PressUntil(const std::string& command, State state, int tries = 240) {
        for (int i = 0; i < tries && Now() != state; ++i) {
            if (!engine::Input::Headless().Do(command)) return false;
            world.RunFor(0.5);
        }
        return Now() == state;
    }
    // The real mouse over the middle of a UI object, pressed and released.
    void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        const auto corners = engine::ui::RectOf(go)->GetWorldCorners();
        const float x = (corners[0].x + corners[2].x) / 2, y = (corners[0].y + corners[2].y) / 2;
        engine::Input::Headless().PlaceMouse(x, y);
        world.Step();
        engine::Input::Headless().PressMouse(engine::MouseButton::Left);
        world.Step(3);
    }
    // The index of the one title entry whose arrow shows; -1 for none, -2 for several.
    static int MarkedEntry() {
        int marked = -1;
        auto& list = QL_MainMenuManager::Instance()->buttonList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->hovered) marked = marked == -1 ? static_cast<int>(i) : -2;
        return marked;
    }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

}  // namespace nc::test
