// The title's screens click as a player presses their own controls: the Back of profile
// selection beside the cards, and the Back of the gallery, the comics and the achievements beside
// their thumbnails and icons, by the mouse and by the keys. And the music: the endless scene's
// phone shuffles anew each visit, and the title's theme comes back however soon it is left.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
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

struct TitleMusic : TitleSounds {
    const std::vector<std::string> themes = {"MainMenuTheme", "MainMenuThemeNight"};
    static QL_MusicApp& Music() { return *engine::FindFirstObjectByType<QL_SmartPhoneManager>()->MusicApp(); }
    // The song the phone's player has chosen.
    static const QL_ScriptableMusicSongApp& Chosen() {
        return *Music().scriptableMusicSongAppsArray.at(static_cast<size_t>(Music().currentPlaySongIndex));
    }
    // The endless scene from the title menu by the mouse, until its phone names the song it plays.
    void EnterEndless() {
        Click(QL_MainMenuManager::Instance()->buttonList[1]->button->gameObject());
        ASSERT_TRUE(WaitFor(State::ENDLESS_START_MENU)) << StateName();
        ASSERT_TRUE(world.RunUntil(
            [] { return Music().currentPlaySongIndex >= 0 && !Music().musicAppHomeUI->songNameText->text.empty(); },
            600));
    }
    // Back to the title menu by the mode selection's title button, by the pad.
    void LeaveEndless() {
        engine::GameObject* back = EndlessUi().backToMainMenuButton->gameObject();
        for (int i = 0; i < 4 && Selected() != back; ++i) Do("press pad Down", 6);
        ASSERT_EQ(Selected(), back);
        Do("press pad A", 1);
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU && Now() == State::MAIN_MENU; }, 1200))
            << Scene() << " " << StateName();
    }
};

// Each visit to the endless scene deals the phone's songs anew: the scene's player is made again
// every visit, and it once shuffled the same way each time, so every visit began with one song.
TEST_F(TitleMusic, EachVisitToTheEndlessSceneStartsItsOwnShuffle) {
    ASSERT_NO_FATAL_FAILURE(ReachTitle());
    Do("attach pad Xbox", 10);
    std::vector<std::string> firstSongs;
    std::vector<std::vector<int>> orders;
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        ASSERT_NO_FATAL_FAILURE(EnterEndless());
        // What the phone names is what comes in: once the crossfade has had its time, the song alone.
        world.RunFor(8.0);
        const std::string named = Music().musicAppHomeUI->songNameText->text;
        const auto heard = MusicHeard();
        ASSERT_EQ(heard.size(), 1u) << Mixer::Text(heard);
        EXPECT_EQ(Chosen().songName, named);
        EXPECT_EQ(Chosen().musicFile->name, heard.front()) << named;
        firstSongs.push_back(named);
        orders.push_back(Music().shuffleIndexPlaylist);
        ASSERT_NO_FATAL_FAILURE(LeaveEndless());
        world.RunFor(1.0);
    }
    // The run's shuffle goes on from visit to visit: the first two begin with different songs,
    // and no two visits deal the same order.
    EXPECT_NE(firstSongs[0], firstSongs[1]);
    EXPECT_NE(orders[0], orders[1]);
    EXPECT_NE(orders[1], orders[2]);
    EXPECT_NE(orders[0], orders[2]);
}

// The title plays its own theme again however soon the endless scene is left: that scene's song
// comes in on the phone's long crossfade, and a title opened before the crossfade ended took
// the theme fading out for its own music and left the song playing at the title.
TEST_F(TitleMusic, TheTitlesThemePlaysAgainHoweverSoonTheEndlessSceneIsLeft) {
    ASSERT_NO_FATAL_FAILURE(ReachTitle());
    Do("attach pad Xbox", 10);
    for (double stay : {0.0, 6.0}) {
        SCOPED_TRACE("in the endless scene for " + std::to_string(stay) + " s");
        // A visit whose shuffle begins with one of the title's themes has no crossfade to leave in
        // the middle of: back to the title and in again, as a player would for another song.
        for (int visit = 0;; ++visit) {
            ASSERT_LT(visit, 6) << "six visits in a row began with a title theme";
            ASSERT_NO_FATAL_FAILURE(EnterEndless());
            if (!Mixer::Has(themes, Chosen().musicFile->name)) break;
            ASSERT_NO_FATAL_FAILURE(LeaveEndless());
            world.RunFor(1.0);
        }
        // The scene's song comes in over the theme.
        ASSERT_TRUE(world.RunUntil(
            [&] {
                const auto heard = MusicHeard();
                return std::any_of(heard.begin(), heard.end(), [&](const auto& c) { return !Mixer::Has(themes, c); });
            },
            600))
            << Mixer::Text(MusicHeard()) << " " << Scene();
        world.RunFor(stay);
        ASSERT_NO_FATAL_FAILURE(LeaveEndless());
        world.RunFor(5.0);
        const std::vector<std::string> heard = MusicHeard();
        ASSERT_EQ(heard.size(), 1u) << Mixer::Text(heard);
        EXPECT_TRUE(Mixer::Has(themes, heard.front())) << heard.front();
    }
}

}  // namespace
}  // namespace nc::test
