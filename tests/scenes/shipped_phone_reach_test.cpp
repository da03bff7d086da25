// Every page of the shipped phone's apps is played to the end by the pad and by the keys alone:
// each page comes up with one of its controls marked by the focus frame the player sees around
// it, the marks move and press as a pad or the arrows and Return do, down past a page's last
// control to the phone's own back, home and close keys and up again, and B (the keys' Escape on
// a page within an app, their Backspace anywhere) goes back one page, to the app's icon on the
// home screen at last. The frame lies around a row of a list, the row laid out as it is without
// it. Played on the endless scene's free brew, as a player raises the phone over the station.
#include <functional>
#include <string>
#include <vector>

#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "scenes/Widgets.h"
#include "tests/scenes/second_language.h"

namespace nc::test {
namespace {

using engine::GameObject;
using FocusFrame = scenes::widgets::SelectionFrame;

struct PhoneReach : TitleByPad {
    // A player's first free brew: a profile made at the title, the endless mode chosen there.
    void FirstFreeBrew() {
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        ASSERT_NO_FATAL_FAILURE(EnterEndlessByPad());
        Click(EndlessUi().freeBrewModeButton->gameObject());
        ASSERT_TRUE(WaitFor(State::BREWING)) << StateName();
        world.RunFor(1.0);
    }
    static QL_SmartPhoneManager& Phone() { return *engine::FindFirstObjectByType<QL_SmartPhoneManager>(); }
    static GameObject* Marked() {
        auto* es = engine::ui::EventSystem::current();
        GameObject* go = es ? es->currentSelectedGameObject() : nullptr;
        return go && go->activeInHierarchy() ? go : nullptr;
    }
    // The focus frame shown around the object, lying outside its rectangle on every side.
    static bool FramedAround(GameObject* go) {
        auto* mark = go ? go->GetComponent<FocusFrame>() : nullptr;
        if (!mark || !Shown(mark->frame)) return false;
        const auto f = engine::ui::RectOf(mark->frame)->GetWorldCorners();
        const auto r = engine::ui::RectOf(go)->GetWorldCorners();
        return f[0].x < r[0].x && f[0].y < r[0].y && f[2].x > r[2].x && f[2].y > r[2].y;
    }
    static QL_MusicApp& Music() { return *Phone().MusicApp(); }
    static GameObject* Of(engine::ui::Selectable* s) { return s ? s->gameObject() : nullptr; }
    static GameObject* FirstFriend() { return Of(Phone().socialMediaScreenPanel->friendListCharacterUIs.at(0)->friendListButton); }
    static GameObject* Story(size_t i) { return Of(Phone().newsPaperScreenPanel->newsItems.at(i)->newsButton); }
    static GameObject* FirstRecipe() { return Of(Phone().recipesDrinkScreenpanel->objectPoolingdrinkUI.at(0)->openDescButton); }
    static GameObject* Icon(engine::ui::Button* QL_SmartPhoneManager::*icon) { return Of(Phone().*icon); }
    // The phone's own keys under its screen: 0 back, 1 home, 2 close.
    static GameObject* Key(int i) {
        engine::ui::Button* QL_SmartPhoneManager::*keys[] = {&QL_SmartPhoneManager::backSmartPhoneButton,
                                                              &QL_SmartPhoneManager::homeSmartPhoneButton,
                                                              &QL_SmartPhoneManager::closeSmartPhoneButton};
        return Icon(keys[i]);
    }
    static GameObject* LastFriend() {
        GameObject* last = nullptr;
        for (auto* row : Phone().socialMediaScreenPanel->friendListCharacterUIs)
            if (row->gameObject()->activeSelf()) last = Of(row->friendListButton);
        return last;
    }
    static GameObject* LastStory() {
        GameObject* last = nullptr;
        for (auto* row : Phone().newsPaperScreenPanel->newsItems)
            if (row->gameObject()->activeSelf()) last = Of(row->newsButton);
        return last;
    }
    static GameObject* LastSong() { return Of(Music().musicAppPlaylistUI->playlistSongUIList.back()->playlistSongButton); }
    static GameObject* LastRecipe() { return Of(Phone().recipesDrinkScreenpanel->combinedDrinkItemList.back()->openDescButton); }
};

// One step of a walk: the press, the page it leads to and what is marked there (none: the page
// holds no mark of its own, such as a friend's profile or a story); a press that scrolls a page
// on its way to a mark is pressed again, up to `presses` times, until the mark is there.
struct PhoneStep {
    const char* press;
    QL_ControllerInputManager::State state;
    std::function<GameObject*()> marked;
    int presses = 1;
};

// The walk through every app, pressed by the names given for the moves, the press and the back.
std::vector<PhoneStep> PhoneWalk(const char* up, const char* down, const char* left, const char* right, const char* press,
                       const char* back, const char* backToHome) {
    using S = QL_ControllerInputManager::State;
    using P = PhoneReach;
    using SP = QL_SmartPhoneManager;
    auto none = [] { return static_cast<GameObject*>(nullptr); };
    auto playPause = [] { return P::Of(P::Music().musicAppHomeUI->playPauseButton); };
    auto playlistButton = [] { return P::Of(P::Music().musicAppHomeUI->openPlaylistButton); };
    auto key = [](int i) { return [i] { return P::Key(i); }; };
    return {
        // Friends: a friend's row, their profile and the phone's keys below it, back to the row,
        // and the phone's keys under the list, left and right along them and up to the list.
        {press, S::PHONE_SOCMED, P::FirstFriend},
        {press, S::PHONE_SOCMED_ACCOUNT, none},
        {down, S::PHONE_SOCMED_ACCOUNT, key(0), 8},
        {right, S::PHONE_SOCMED_ACCOUNT, key(1)},
        {up, S::PHONE_SOCMED_ACCOUNT, none},
        {back, S::PHONE_SOCMED, P::FirstFriend},
        {up, S::PHONE_SOCMED, nullptr},
        {down, S::PHONE_SOCMED, key(0)},
        {right, S::PHONE_SOCMED, key(1)},
        {right, S::PHONE_SOCMED, key(2)},
        {left, S::PHONE_SOCMED, key(1)},
        {up, S::PHONE_SOCMED, P::LastFriend},
        {backToHome, S::PHONE_HOME, [] { return P::Icon(&SP::socialMediaAppButton); }},
        // Music: now playing, its play and pause, the playlist under it and the phone's keys under
        // that, the playlist, a song there and the keys under the songs.
        {right, S::PHONE_HOME, [] { return P::Icon(&SP::musicAppButton); }},
        {press, S::PHONE_MUSIC_NOW_PLAYING, playPause},
        {down, S::PHONE_MUSIC_NOW_PLAYING, playlistButton},
        {down, S::PHONE_MUSIC_NOW_PLAYING, key(0)},
        {up, S::PHONE_MUSIC_NOW_PLAYING, playlistButton},
        {up, S::PHONE_MUSIC_NOW_PLAYING, playPause},
        {down, S::PHONE_MUSIC_NOW_PLAYING, playlistButton},
        {press, S::PHONE_MUSIC, nullptr},
        {down, S::PHONE_MUSIC, key(0), 12},
        {up, S::PHONE_MUSIC, P::LastSong},
        {back, S::PHONE_MUSIC_NOW_PLAYING, playPause},
        {backToHome, S::PHONE_HOME, [] { return P::Icon(&SP::musicAppButton); }},
        // The newspaper: the day's first story, the second, its page and the keys below it, back
        // to the story, and past the last story to the keys.
        {down, S::PHONE_HOME, [] { return P::Icon(&SP::newsPaperAppButton); }},
        {press, S::PHONE_NEWSPAPER, [] { return P::Story(0); }},
        {down, S::PHONE_NEWSPAPER, [] { return P::Story(1); }},
        {press, S::PHONE_NEWSPAPER_DETAIL, none},
        {down, S::PHONE_NEWSPAPER_DETAIL, key(0), 12},
        {up, S::PHONE_NEWSPAPER_DETAIL, none},
        {back, S::PHONE_NEWSPAPER, [] { return P::Story(1); }},
        {down, S::PHONE_NEWSPAPER, key(0), 8},
        {up, S::PHONE_NEWSPAPER, P::LastStory},
        {backToHome, S::PHONE_HOME, [] { return P::Icon(&SP::newsPaperAppButton); }},
        // The recipes: the first recipe, unfolded by the press; the tabs by left and right; the
        // keys under the last recipe, where right moves along the keys and not the tabs, and the
        // phone's home key pressed there (the home screen marks what the shell marks there).
        {left, S::PHONE_HOME, [] { return P::Icon(&SP::recipesDrinkAppButton); }},
        {press, S::PHONE_DRINK, P::FirstRecipe},
        {press, S::PHONE_DRINK, P::FirstRecipe},
        {up, S::PHONE_DRINK, P::LastRecipe},
        {down, S::PHONE_DRINK, key(0)},
        {up, S::PHONE_DRINK, P::LastRecipe},
        {down, S::PHONE_DRINK, key(0)},
        {right, S::PHONE_DRINK, key(1)},
        {press, S::PHONE_HOME, nullptr},
    };
}

void PlayPhoneWalk(PhoneReach& t, const std::vector<PhoneStep>& walk) {
    for (size_t i = 0; i < walk.size(); ++i) {
        const PhoneStep& s = walk[i];
        SCOPED_TRACE("step " + std::to_string(i) + ": " + s.press + " to " + QL_ControllerInputManager::StateName(s.state));
        for (int n = 0; n < s.presses; ++n) {
            t.Do(s.press, 6);
            ASSERT_TRUE(t.WaitFor(s.state, 240)) << PhoneReach::StateName();
            t.world.RunFor(1.2);  // an app's splash, a slide
            if (s.marked && s.marked() && PhoneReach::Marked() == s.marked()) break;
        }
        ASSERT_EQ(PhoneReach::Now(), s.state) << PhoneReach::StateName();
        if (!s.marked) continue;
        GameObject* expected = s.marked();
        GameObject* marked = PhoneReach::Marked();
        if (!expected) {
            EXPECT_EQ(marked, nullptr) << marked->name;
            continue;
        }
        ASSERT_EQ(marked, expected) << (marked ? marked->name : std::string("nothing")) << " is marked, not "
                                    << expected->name;
        auto* mark = marked->GetComponent<FocusFrame>();
        EXPECT_TRUE(PhoneReach::FramedAround(marked))
            << marked->name << " is marked but shows no frame around it"
            << (mark ? (PhoneReach::Shown(mark->frame) ? " (a frame within it)" : " (its frame hidden)") : " (it has none)");
    }
}

TEST_F(PhoneReach, ThePadReachesAndPressesEveryControlOfEveryAppAndBacksOutPageByPage) {
    ASSERT_NO_FATAL_FAILURE(FirstFreeBrew());
    ASSERT_TRUE(PressUntil("press pad X", State::PHONE_HOME, 8)) << StateName();
    world.RunFor(1.0);
    ASSERT_EQ(Marked(), Icon(&QL_SmartPhoneManager::socialMediaAppButton));
    ASSERT_TRUE(FramedAround(Marked()));
    const auto playing = [] { return Music().currentPlaySongIndex; };
    PlayPhoneWalk(*this, PhoneWalk("press pad Up", "press pad Down", "press pad Left", "press pad Right", "press pad A",
                         "press pad B", "press pad B"));
    // Now playing's marked play and pause is pressed by A; right steps to the next song.
    Do("press pad Up", 10);
    Do("press pad Right", 10);
    Do("press pad A", 60);
    ASSERT_TRUE(WaitFor(State::PHONE_MUSIC_NOW_PLAYING, 120)) << StateName();
    const int before = playing();
    Do("press pad Right", 30);
    EXPECT_NE(playing(), before);
    Do("press pad A", 30);
    EXPECT_EQ(Marked(), Of(Music().musicAppHomeUI->playPauseButton));
    EXPECT_EQ(Music().musicAppHomeUI->playPauseButton->targetGraphic
                  ? static_cast<engine::ui::Image*>(Music().musicAppHomeUI->playPauseButton->targetGraphic)->sprite
                  : nullptr,
              Music().playButtonSprite);
    // B twice: home, then the phone goes down.
    Do("press pad B", 30);
    ASSERT_TRUE(WaitFor(State::PHONE_HOME, 120)) << StateName();
    Do("press pad B", 30);
    EXPECT_TRUE(WaitFor(State::BREWING, 120)) << StateName();
}

TEST_F(PhoneReach, TheKeysReachAndPressEveryControlOfEveryAppAndBacksOutPageByPage) {
    ASSERT_NO_FATAL_FAILURE(FirstFreeBrew());
    Do("detach pad", 10);
    ASSERT_TRUE(PressUntil("press Tab", State::PHONE_HOME, 8)) << StateName();
    world.RunFor(1.0);
    // The first arrow marks the first app.
    Do("press DownArrow", 10);
    ASSERT_EQ(Marked(), Icon(&QL_SmartPhoneManager::socialMediaAppButton));
    Do("press UpArrow", 10);
    ASSERT_EQ(Marked(), Icon(&QL_SmartPhoneManager::socialMediaAppButton));
    PlayPhoneWalk(*this, PhoneWalk("press UpArrow", "press DownArrow", "press LeftArrow", "press RightArrow", "press Return",
                         "press Escape", "press Backspace"));
    // Backspace on the home screen puts the phone down.
    Do("press Backspace", 30);
    EXPECT_TRUE(WaitFor(State::BREWING, 120)) << StateName();
}

}  // namespace
}  // namespace nc::test
