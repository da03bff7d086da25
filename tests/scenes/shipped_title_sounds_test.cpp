// The title's screens click as a player presses their own controls: the Back of profile
// selection beside the cards, and the Back of the gallery, the comics and the achievements beside
// their thumbnails and icons, by the mouse and by the keys.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "tests/scenes/shipped_mixer.h"

namespace nc::test {
namespace {

struct TitleSounds : ShippedGame {
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    static engine::GameObject* Selected() {
        auto* es = engine::ui::EventSystem::current();
        return es ? es->currentSelectedGameObject() : nullptr;
    }
    // Name entry's default name taken, to the title menu.
    void ReachTitle() {
        ASSERT_NO_FATAL_FAILURE(OpenNameEntry());
        world.RunFor(0.6);
        ASSERT_TRUE(PressUntil("press Return", State::POP_UP_CONFIRMATION)) << StateName();
        world.RunFor(0.5);
        ASSERT_TRUE(PressUntil("press Return", State::MAIN_MENU)) << StateName();
        world.RunFor(1.0);
    }
    // The viewer `entry` of the extras submenu, from the title menu or the submenu.
    void OpenExtra(QL_ExtrasMenuPanelUI::ExtraButton entry, State state) {
        if (Now() == State::MAIN_MENU) {
            Click(QL_MainMenuManager::Instance()->buttonList[2]->button->gameObject());
            ASSERT_TRUE(WaitFor(State::EXTRAS_MAIN_MENU)) << StateName();
            world.RunFor(0.6);
        }
        ASSERT_EQ(Now(), State::EXTRAS_MAIN_MENU) << StateName();
        Click(QL_MainMenuManager::Instance()->extrasMenuPanel->GetButton(entry)->button->gameObject());
        ASSERT_TRUE(WaitFor(state)) << StateName();
        world.RunFor(1.0);
    }
};

// One walk from the gate: profile selection and back to the gate, a new profile to the title, then
// each viewer of the extras and back to their submenu.
TEST_F(TitleSounds, EachScreensBackClicksByTheMouseAndByTheKeys) {
    using E = QL_ExtrasMenuPanelUI::ExtraButton;
    auto gallery = [] { return engine::FindFirstObjectByType<QL_GalleryManager>(); };
    auto comics = [] { return engine::FindFirstObjectByType<QL_ComicMenuManager>(); };
    auto achievements = [] { return engine::FindFirstObjectByType<QL_AchievementMenuManager>(); };
    const struct Case {
        const char* what;
        std::function<void(TitleSounds&)> reach, press;
        State after;
    } cases[] = {
        {"profile selection, mouse",
         [](TitleSounds& t) {
             ASSERT_TRUE(t.PressUntil("press Return", State::SELECT_PROFILE)) << StateName();
             t.world.RunFor(1.0);
         },
         [](TitleSounds& t) { t.Click(QL_ProfileUIManager::Instance()->backButton->gameObject()); },
         State::PRESS_ANY_KEY},
        {"gallery, mouse", [](TitleSounds& t) { t.OpenExtra(E::GALLERY, State::GALLERY); },
         [gallery](TitleSounds& t) { t.Click(gallery()->backMainMenuButton->gameObject()); }, State::EXTRAS_MAIN_MENU},
        {"comics, mouse", [](TitleSounds& t) { t.OpenExtra(E::COMIC, State::COMICMENU); },
         [comics](TitleSounds& t) { t.Click(comics()->backMainMenuButton->gameObject()); }, State::EXTRAS_MAIN_MENU},
        {"achievements, mouse", [](TitleSounds& t) { t.OpenExtra(E::ACIEVEMENTS, State::ACHIEVEMENT); },
         [achievements](TitleSounds& t) { t.Click(achievements()->backButton->gameObject()); },
         State::EXTRAS_MAIN_MENU},
        // The keys: down the icons onto Back, Return.
        {"achievements, keys", [](TitleSounds& t) { t.OpenExtra(E::ACIEVEMENTS, State::ACHIEVEMENT); },
         [achievements](TitleSounds& t) {
             engine::GameObject* back = achievements()->backButton->gameObject();
             for (int i = 0; i < 8 && Selected() != back; ++i) t.Do("press Down", 18);
             ASSERT_EQ(Selected(), back);
             Mixer::On();
             t.Do("press Return", 0);
         },
         State::EXTRAS_MAIN_MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (Now() == State::PRESS_ANY_KEY && std::string(c.what).rfind("profile", 0) != 0) {
            ASSERT_NO_FATAL_FAILURE(ReachTitle());
        }
        ASSERT_NO_FATAL_FAILURE(c.reach(*this));
        Mixer& mixer = Mixer::On();
        ASSERT_NO_FATAL_FAILURE(c.press(*this));
        world.Step(6);
        EXPECT_TRUE(Mixer::Has(mixer.started, "ButtonClick")) << Mixer::Text(mixer.started);
        EXPECT_TRUE(WaitFor(c.after)) << StateName();
    }
}

// The music heard: each music source playing and not silent, by its clip.
std::vector<std::string> MusicHeard() {
    std::vector<std::string> heard;
    for (const engine::AudioSource* s : QL_AudioManager::Instance()->normalBgmSources)
        if (s->isPlaying() && s->volume() > 0 && s->clip) heard.push_back(s->clip->name);
    return heard;
}

// The title plays its own theme again however soon the endless scene is left: that scene's song
// comes in on the phone's long crossfade, and a title opened before the crossfade ended took
// the theme fading out for its own music and left the song playing at the title.
TEST_F(TitleSounds, TheTitlesThemePlaysAgainHoweverSoonTheEndlessSceneIsLeft) {
    ASSERT_NO_FATAL_FAILURE(ReachTitle());
    const std::vector<std::string> themes = {"MainMenuTheme", "MainMenuThemeNight"};
    Do("attach pad Xbox", 10);
    for (double stay : {0.0, 6.0}) {
        SCOPED_TRACE("in the endless scene for " + std::to_string(stay) + " s");
        Click(QL_MainMenuManager::Instance()->buttonList[1]->button->gameObject());
        ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << StateName();
        // The scene's song comes in over the theme.
        ASSERT_TRUE(world.RunUntil(
            [&] {
                const auto heard = MusicHeard();
                return std::any_of(heard.begin(), heard.end(), [&](const auto& c) { return !Mixer::Has(themes, c); });
            },
            600))
            << Mixer::Text(MusicHeard()) << " " << Scene();
        world.RunFor(stay);
        // The mode selection's title button, by the pad.
        engine::GameObject* back = EndlessUi().backToMainMenuButton->gameObject();
        for (int i = 0; i < 4 && Selected() != back; ++i) Do("press pad Down", 6);
        ASSERT_EQ(Selected(), back);
        Do("press pad A", 1);
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU && Now() == State::MAIN_MENU; }, 1200))
            << Scene() << " " << StateName();
        world.RunFor(5.0);
        const std::vector<std::string> heard = MusicHeard();
        ASSERT_EQ(heard.size(), 1u) << Mixer::Text(heard);
        EXPECT_TRUE(Mixer::Has(themes, heard.front())) << heard.front();
    }
}

}  // namespace
}  // namespace nc::test
