// The cafe's phone button while a brewed glass stands on the counter: the phone cannot be raised
// there (the glass is served, trashed or taken to latte art first), so the button fades away with
// the cafe's other buttons and takes no click, and comes back once the glass has gone. In the
// story and the endless scene as they ship, played by the mouse, the pad and the keys.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UITestDriver.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct GlassPhoneButton : ShippedGame {
    static QL_SmartPhoneManager& Phone() { return *engine::FindFirstObjectByType<QL_SmartPhoneManager>(); }
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    static engine::GameObject* Button() { return Phone().openSmartPhoneButton->gameObject(); }
    // What a player sees of the button, and whether it takes a press.
    static bool Seen() {
        auto* group = Button()->GetComponent<engine::ui::CanvasGroup>();
        return Shown(Button()) && (!group || group->alpha > 0.01f);
    }
    static bool Takes() {
        auto* group = Button()->GetComponent<engine::ui::CanvasGroup>();
        return Phone().openSmartPhoneButton->IsInteractable() && (!group || group->interactable);
    }
    void ClickShown(const std::string& name) { Click(engine::ui::driver::FindShown(name)); }
    void Brew(const std::vector<std::string>& jars) {
        ASSERT_TRUE(WaitFor(State::BREWING)) << StateName();
        world.RunFor(1.5);  // the station slides in
        for (const auto& jar : jars) ClickShown(jar);
        ClickShown("BrewButton");
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << StateName();
        world.RunFor(0.5);
    }
};

TEST_F(GlassPhoneButton, TheButtonGoesWithTheGlassOnTheCounterAndComesBackAfterIt) {
    const struct Case {
        const char* scene;
        std::function<void(GlassPhoneButton&)> toStation;
        std::vector<std::string> jars;
    } cases[] = {
        {"story",
         [](GlassPhoneButton& t) {
             t.EnterStory();
             ASSERT_TRUE(t.PressUntil("press Return", State::BREWING)) << StateName();
         },
         kFirstNightOrders[0]},
        {"endless", [](GlassPhoneButton& t) { t.FreeBrew(); }, {"Milk", "Honey", "Lemon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_NO_FATAL_FAILURE(BackToTitle());
        ASSERT_NO_FATAL_FAILURE(c.toStation(*this));
        ASSERT_NO_FATAL_FAILURE(Brew(c.jars));
        EXPECT_FALSE(Seen());
        EXPECT_FALSE(Takes());
        // Neither a click where it stood, the pad's X nor the keys' Tab raises the phone.
        Click(Button());
        Do("attach pad XboxOne");
        Do("press pad X");
        Do("press Tab");
        world.RunFor(1.0);
        EXPECT_FALSE(Phone().IsActive());
        EXPECT_EQ(Now(), State::VIEWING_GLASS) << StateName();

        ClickShown("ServeButton");
        ASSERT_TRUE(WaitFor(State::BREWING, 60 * 20) || WaitFor(State::IN_DIALOGUE, 60 * 20)) << StateName();
        world.RunFor(1.0);
        EXPECT_TRUE(Seen());
        EXPECT_TRUE(Takes());
        Click(Button());
        EXPECT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
    }
}

}  // namespace
}  // namespace nc::test
