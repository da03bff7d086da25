// What the brewing station asks the mixer to play, in the shipped story and endless scenes: each
// press of a jar, of Brew and of Serve clicks, by the pad as by the mouse, the press that fills
// the last slot or puts the button away as well; and the brew plays its spoon, stir, water and
// bell in that order.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UITestDriver.h"
#include "tests/scenes/shipped_mixer.h"

namespace nc::test {
namespace {

struct StationSounds : ShippedGame {
    Mixer* mixer = nullptr;
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    // From here on, only what is started after this.
    void Listen() { mixer = &Mixer::On(); }
    // What a press started: `press` and a few frames after it.
    std::vector<std::string> Heard(const std::function<void()>& press, int frames = 6) {
        Listen();
        press();
        world.Step(frames);
        return mixer->started;
    }
    static bool Has(const std::vector<std::string>& heard, const std::string& clip) { return Mixer::Has(heard, clip); }
    static std::string Text(const std::vector<std::string>& heard) { return Mixer::Text(heard); }
};

TEST_F(StationSounds, EveryPressAtTheStationClicksAndTheBrewPlaysItsFourSounds) {
    const struct Case {
        const char* how;
        std::function<void(StationSounds&)> toStation;
        std::vector<std::function<void(StationSounds&)>> jars;
        std::function<void(StationSounds&)> brew, serve;
    } cases[] = {
        {"pad, story",
         [](StationSounds& t) {
             t.EnterStory();
             t.Do("attach pad XboxOne");
             ASSERT_TRUE(t.PressUntil("press pad A", State::BREWING)) << StateName();
             t.world.RunFor(1.5);
             t.Do("press pad Right", 20);  // from the chocolate to the coffee
         },
         {[](StationSounds& t) { t.Do("press pad A", 0); }, [](StationSounds& t) { t.Do("press pad A", 0); },
          [](StationSounds& t) { t.Do("press pad A", 0); }},
         [](StationSounds& t) { t.Do("press pad A", 0); }, [](StationSounds& t) { t.Do("press pad A", 0); }},
        {"mouse, endless",
         [](StationSounds& t) {
             t.FreeBrew();
             t.world.RunFor(1.0);
         },
         {[](StationSounds& t) { t.Click(engine::ui::driver::FindShown("Milk")); },
          [](StationSounds& t) { t.Click(engine::ui::driver::FindShown("Honey")); },
          [](StationSounds& t) { t.Click(engine::ui::driver::FindShown("Lemon")); }},
         [](StationSounds& t) { t.Click(engine::ui::driver::FindShown("BrewButton")); },
         [](StationSounds& t) { t.Click(engine::ui::driver::FindShown("ServeButton")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(BackToTitle());
        ASSERT_NO_FATAL_FAILURE(c.toStation(*this));
        ASSERT_EQ(Now(), State::BREWING) << StateName();
        for (size_t i = 0; i < c.jars.size(); ++i) {
            const auto heard = Heard([&] { c.jars[i](*this); }, 20);
            EXPECT_TRUE(Has(heard, "ButtonClick")) << "jar " << i + 1 << ": " << Text(heard);
        }
        Listen();
        c.brew(*this);
        world.Step(3);
        EXPECT_TRUE(Has(mixer->started, "ButtonClick")) << "Brew: " << Text(mixer->started);
        ASSERT_TRUE(WaitFor(State::VIEWING_GLASS, 600)) << StateName();
        std::vector<std::string> brewing;
        for (const auto& clip : mixer->started)
            if (clip.rfind("Brew", 0) == 0) brewing.push_back(clip);
        EXPECT_EQ(brewing, (std::vector<std::string>{"BrewSpoon", "BrewStats", "BrewWater", "BrewBell"}));
        world.RunFor(0.5);
        const auto served = Heard([&] { c.serve(*this); });
        EXPECT_TRUE(Has(served, "ButtonClick")) << "Serve: " << Text(served);
    }
}

// The endless mode's two mode buttons put the selection away as they are pressed: each still clicks.
TEST_F(StationSounds, TheModeButtonsClickAsTheyPutTheSelectionAway) {
    const struct Case {
        const char* how;
        std::function<void(StationSounds&)> press;
    } cases[] = {
        {"mouse, free brew", [](StationSounds& t) { t.Click(EndlessUi().freeBrewModeButton->gameObject()); }},
        {"mouse, challenge", [](StationSounds& t) { t.Click(EndlessUi().challengeModeButton->gameObject()); }},
        {"pad, free brew",
         [](StationSounds& t) {
             t.Do("attach pad XboxOne", 20);
             t.Do("press pad A", 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(BackToTitle());
        ASSERT_NO_FATAL_FAILURE(Enter(QL_Static::SCENE_ENDLESSMODE));
        ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << StateName();
        world.RunFor(1.0);
        const auto heard = Heard([&] { c.press(*this); });
        EXPECT_TRUE(Has(heard, "ButtonClick")) << Text(heard);
        EXPECT_TRUE(WaitFor(State::BREWING)) << StateName();
    }
}

}  // namespace
}  // namespace nc::test
