// The shipped story scene's latte art (the first night's third order, brewed by clicks): while its
// screen slides in, shows and slides away, nothing a player presses brings up a question, the
// pause menu or anything else of the cafe's canvas, which latte art draws over: the keys, the pad
// and clicks where the cafe's buttons stood all go to latte art or to nothing.
#include <string>
#include <vector>

#include "engine/ui/UITestDriver.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

namespace driver = engine::ui::driver;

struct StoryLatteArt : ShippedGame {
    static LatteArtUIManager& LatteUi() { return *engine::FindFirstObjectByType<LatteArtUIManager>(); }
    static bool LatteArtDrawn() { return LatteUi().latteArtCanvasPanel && LatteUi().latteArtCanvasPanel->enabled(); }
    static const char* Name(State s) { return QL_ControllerInputManager::StateName(s); }
    // What would stand under latte art: a question of the pop-ups, or the pause menu's input.
    static std::string Beneath() {
        auto* popUps = QL_PopUpManager::Instance();
        if (popUps && Shown(popUps->popUpConfirmationUI->gameObject())) return "the confirmation pop-up";
        if (popUps && popUps->popUpLoadUI && Shown(popUps->popUpLoadUI->gameObject())) return "the load pop-up";
        const State now = Now();
        if (now == State::MENU_IN_GAME || now == State::POP_UP_CONFIRMATION || now == State::POP_UP_LOAD ||
            now == State::CHAT_LOG || (now >= State::PHONE_HOME && now <= State::PHONE_NEWSPAPER_DETAIL))
            return std::string("the input state ") + Name(now);
        return "";
    }
    void ClickNamed(const char* name) {
        engine::GameObject* go = driver::FindShown(name);
        ASSERT_NE(go, nullptr) << name;
        Click(go);
    }
    bool ReadOnUntil(State state) {
        for (int i = 0; i < 200 && Now() != state; ++i) {
            engine::Input::Headless().PressKey(engine::Key::Return);
            world.RunFor(0.4);
        }
        return Now() == state;
    }
    // The first night's orders, the first two served, the third brewed: its glass waits.
    void BrewTheThirdOrder() {
        ASSERT_NO_FATAL_FAILURE(EnterStory());
        for (size_t i = 0; i < kFirstNightOrders.size(); ++i) {
            ASSERT_TRUE(ReadOnUntil(State::BREWING)) << Name(Now());
            world.RunFor(1.5);
            ASSERT_NO_FATAL_FAILURE(ClickNamed("ResetButton"));
            world.RunFor(1.0);
            for (const auto& jar : kFirstNightOrders[i]) ASSERT_NO_FATAL_FAILURE(ClickNamed(jar.c_str()));
            ASSERT_NO_FATAL_FAILURE(ClickNamed("BrewButton"));
            ASSERT_TRUE(world.RunUntil([] { return Now() == State::VIEWING_GLASS; }, 600)) << Name(Now());
            world.RunFor(1.0);
            if (i + 1 == kFirstNightOrders.size()) break;
            ASSERT_NO_FATAL_FAILURE(ClickNamed("ServeButton"));
            ASSERT_TRUE(world.RunUntil([] { return Now() != State::VIEWING_GLASS; }, 60)) << Name(Now());
        }
    }
    // Every way to a question, the pause menu, the phone or the log, one after the other, a few
    // frames apart; after each, nothing of them is up while latte art is drawn.
    void TryEverything(const std::vector<engine::GameObject*>& cafeButtons, const char* when) {
        SCOPED_TRACE(when);
        // (B is latte art's own way back, so it is not among them; so is Escape once the screen
        // shows.)
        const char* presses[] = {"press Escape", "press Tab",   "press pad Start",
                                 "press pad Select", "press pad X", "press pad Y"};
        for (const char* press : presses) {
            if (Now() == State::LATTE_ART && std::string(press) == "press Escape") continue;
            Do(press, 2);
            if (LatteArtDrawn()) {
                EXPECT_EQ(Beneath(), "") << press;
            }
        }
        for (engine::GameObject* button : cafeButtons) {
            Click(button);
            if (LatteArtDrawn()) {
                EXPECT_EQ(Beneath(), "") << "a click on " << button->name;
            }
        }
    }
};

// Opened by its button, shown, then left by Back and, opened again, by Serve: at every stage.
TEST_F(StoryLatteArt, NothingOfTheCafeComesUpUnderIt) {
    ASSERT_NO_FATAL_FAILURE(BrewTheThirdOrder());
    Do("attach pad XboxOne");
    // The cafe's own buttons, where a player's mouse might find them as latte art comes and goes.
    std::vector<engine::GameObject*> cafe;
    for (const char* name : {"ChatLogButton", "OpenSmartPhoneButton", "AutoDialogueButton"})
        if (engine::GameObject* go = driver::FindShown(name)) cafe.push_back(go);
    ASSERT_FALSE(cafe.empty());
    using Leave = engine::ui::Button* LatteArtUIManager::*;
    for (Leave leave : {&LatteArtUIManager::backButton, &LatteArtUIManager::serveLatteArtButton}) {
        ASSERT_TRUE(Shown(driver::FindShown("LatteArtButton")));
        ASSERT_NO_FATAL_FAILURE(ClickNamed("LatteArtButton"));
        ASSERT_TRUE(world.RunUntil([] { return LatteArtDrawn(); }, 300));
        TryEverything(cafe, "as it slides in");
        ASSERT_TRUE(WaitFor(State::LATTE_ART, 600)) << Name(Now());
        world.RunFor(1.0);
        ASSERT_TRUE(LatteArtDrawn());
        TryEverything(cafe, "while it shows");
        ASSERT_EQ(Now(), State::LATTE_ART) << Name(Now());
        ASSERT_NO_FATAL_FAILURE(Click((LatteUi().*leave)->gameObject()));
        world.Step(2);
        ASSERT_TRUE(LatteArtDrawn());
        TryEverything(cafe, "as it slides away");
        ASSERT_TRUE(world.RunUntil([] { return !LatteArtDrawn(); }, 300));
        if (leave == &LatteArtUIManager::backButton) {
            ASSERT_TRUE(world.RunUntil([] { return Now() == State::VIEWING_GLASS; }, 300)) << Name(Now());
            world.RunFor(1.0);
        }
    }
    // Served with latte art, the night goes on.
    EXPECT_TRUE(world.RunUntil([] { return Now() == State::IN_DIALOGUE || Now() == State::BREWING; }, 1200)) << Name(Now());
}

}  // namespace
}  // namespace nc::test
