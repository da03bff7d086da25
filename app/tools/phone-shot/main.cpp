// phone-shot: boots the game, enters the story scene with a few recipes and friends unlocked,
// raises the phone and writes one PNG per page (home, each app and its inner pages, the blocked
// peek), so a person can look at the phone's layout. Needs a display (xvfb-run works).
//   phone-shot [--out DIR] [--width W] [--height H] [--demo]
// --demo enters the exhibition build's story scene, whose phone has the single music list.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/persistence/QL_DrinkSaveData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "game/story/controller/QL_GameManager.h"
#include "scenes/Scenes.h"

namespace {

using State = QL_ControllerInputManager::State;

// Drives the game one window frame at a time with a fixed step of 1/60 second, so the frame counts
// in main stand for game time: 60 frames are one second. The window pointer is borrowed from main,
// so nothing here may be called once main has reset its window.
struct Shooter {
    engine::sdl::SdlWindow* window;
    std::string out;
    long frame = 0;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            window->BeginFrame();
            engine::Engine::Tick(1.0f / 60.0f);
            window->EndFrame();
            ++frame;
        }
    }
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step, so a change made by that step still counts.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Taking a picture also moves the game on by one tick. The output directory must already
    // exist; main creates it before the first call.
    void Shot(const std::string& name) {
        window->BeginFrame();
        engine::Engine::Tick(1.0f / 60.0f);
        const std::string path = out + "/" + name + ".png";
        window->EndFrame(path);
        std::printf("%s\n", path.c_str());
    }
};

// A few recipes and friends, so the lists have rows of each kind.
void UnlockSome() {
    auto profile = QL_Static::profileData;
    int n = 0;
    for (const auto& [id, drink] : QL_Static::allPredefinedDrinkList) {
        // Takes places 0, 2, 4 and 6 of the first eight drinks. The flag is true for 0 and 2 and
        // false for 4 and 6, so the list holds both kinds.
        if (n % 2 == 0) profile->UnlockedDrinkList().push_back(std::make_shared<QL_DrinkSaveData>(id, n < 4));
        if (++n >= 8) break;
    }
    // At most six characters take these in turn: 2, 5, 8, 11, 2, 5. A null character is skipped
    // without using up a place.
    const int affection[] = {2, 5, 8, 11};
    n = 0;
    auto& friends = profile->UnlockedCharacterDataList();
    for (const auto& [key, character] : QL_Static::allCharacterDataList) {
        if (!character) continue;
        std::shared_ptr<QL_CharacterUnlockedData> u;
        for (const auto& f : friends)
            if (f && f->Key().value_or("") == key) u = f;
        // A new record is made just when the search found none, so a friend already in the profile
        // is not listed twice. Found and new records both get the values below.
        if (!u) {
            u = std::make_shared<QL_CharacterUnlockedData>(key, std::vector<int32_t>{0, 1, 2}, true);
            friends.push_back(u);
        }
        u->IntroducedSelf() = true;
        u->SetAffection(affection[n % 4]);
        if (++n >= 6) break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "/tmp/phone-shot";
    int width = 1920, height = 1080;
    bool demo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but stands last fails the i + 1 < argc test and ends at the
        // usage text with exit code 2. Failures further down return 1.
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--width" && i + 1 < argc) width = std::atoi(argv[++i]);
        else if (a == "--height" && i + 1 < argc) height = std::atoi(argv[++i]);
        else if (a == "--demo") demo = true;
        else {
            std::fprintf(stderr, "usage: phone-shot [--out DIR] [--width W] [--height H] [--demo]\n");
            return 2;
        }
    }
    std::filesystem::create_directories(out);
    engine::Application::SetPersistentDataPath(out + "/data");
    engine::Screen::SetResolution(width, height, false);
    std::string why;
    auto window = engine::sdl::SdlWindow::Open(why);
    if (!window) {
        std::fprintf(stderr, "phone-shot: no window (%s)\n", why.c_str());
        return 1;
    }
    Shooter s{window.get(), out};
    scenes::RegisterAll();
    engine::SceneManager::LoadScene(scenes::FirstScene());
    // 60 * 30 is 1800 frames, thirty seconds of game time, so a boot that never finishes ends with
    // a message instead of looping forever.
    if (!s.RunUntil([] { return QL_Static::haveBeenInitialized; }, 60 * 30)) {
        std::fprintf(stderr, "phone-shot: the game did not initialise\n");
        return 1;
    }
    const char* scene = demo ? QL_Static::SCENE_INGAME_DEMO : QL_Static::SCENE_INGAME;
    // The scene is loaded directly, not reached through the menu, so the current scene name is set
    // by hand before the load.
    QL_Static::currentScene = scene;
    engine::SceneManager::LoadScene(scene);
    s.Step();
    auto* game = QL_GameManager::Instance();
    // A null manager ends the test before the lambda can read startUpDone through it.
    if (!game || !s.RunUntil([&] { return game->startUpDone; }, 60 * 30)) {
        std::fprintf(stderr, "phone-shot: the story scene did not start\n");
        return 1;
    }
    s.Step(120);
    // Runs before the phone is first raised, so the apps are opened on a profile that already
    // holds these entries.
    UnlockSome();
    auto* phone = dynamic_cast<QL_SmartPhoneManager*>(game->links.phone);
    auto* input = QL_ControllerInputManager::Instance();
    if (!phone || !input) return 1;
    if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->ingameButtonInteractable = true;
    s.Shot("0-cafe");

    // Sets the input state first, then opens the phone and gives it 50 frames, about 0.8 seconds,
    // to come up. Used again at the end for the blocked phone.
    auto raise = [&] {
        input->ChangeStateController(State::IN_DIALOGUE);
        phone->OpenSmartPhone();
        s.Step(50);
    };
    // 75 frames are 1.25 seconds, long enough to get past the splash that the recipes app shows 20
    // frames after its click.
    auto open = [&](engine::ui::Button* icon) {
        icon->onClick.Invoke();
        s.Step(75);
    };
    raise();
    s.Shot("1-home");
    // Opened without the helper so that the splash can be caught on the way: 20 frames, one for
    // the picture, then 55 more.
    phone->recipesDrinkAppButton->onClick.Invoke();
    s.Step(20);
    s.Shot("1-splash");
    s.Step(55);
    s.Shot("2-recipes");
    if (auto* r = phone->recipesDrinkScreenpanel; r && r->combinedDrinkItemList.size() > 1) {
        r->combinedDrinkItemList[0]->openDescButton->onClick.Invoke();
        s.Step(5);
        s.Shot("3-recipes-unfolded");
        if (r->listTabButton.size() > 1) r->listTabButton[1]->button->onClick.Invoke();
        s.Step(5);
        s.Shot("4-recipes-tab");
    }
    phone->homeSmartPhoneButton->onClick.Invoke();
    open(phone->socialMediaAppButton);
    s.Shot("5-social");
    if (auto* social = phone->socialMediaScreenPanel; social && !social->friendListCharacterUIs.empty()) {
        // Picks the third friend, or the last one in a shorter list: with two friends the index is
        // min(2, 1) = 1. The empty check above keeps size() - 1 from wrapping around.
        social->friendListCharacterUIs[std::min<size_t>(2, social->friendListCharacterUIs.size() - 1)]
            ->friendListButton->onClick.Invoke();
        s.Step(10);
        s.Shot("6-profile");
    }
    phone->homeSmartPhoneButton->onClick.Invoke();
    open(phone->newsPaperAppButton);
    s.Shot("7-newspaper");
    if (auto* news = phone->newsPaperScreenPanel; news && news->newsItems.size() > 1) {
        news->newsItems[1]->newsButton->onClick.Invoke();
        s.Step(5);
        s.Shot("7-newspaper-story");
        phone->backSmartPhoneButton->onClick.Invoke();
        s.Step(5);
    }
    phone->homeSmartPhoneButton->onClick.Invoke();
    open(phone->musicAppButton);
    // A null MusicApp() means the phone has the single list, which has no playlist page to open,
    // so that branch takes one picture instead of two.
    if (auto* music = phone->MusicApp()) {
        music->PlaylistSongButtonClick(0, true);
        s.Step(5);
        s.Shot("8-music");
        music->OpenPlaylist();
        s.Step(5);
        s.Shot("9-playlist");
    } else {
        phone->musicScreenPanel->PlaylistSongButtonClick(0, true);
        s.Step(5);
        s.Shot("8-music-demo");
    }
    phone->CloseSmartPhone(true);
    s.Step(50);
    phone->canOpenSmartPhone = false;  // the blocked peek (no reaction block to run)
    raise();
    s.Shot("10-blocked");
    phone->CloseSmartPhone(true);
    s.Step(50);
    if (auto* paper = dynamic_cast<QL_NewspaperManager*>(game->links.newspaper)) {
        paper->GenerateNewspaper([] {});
        s.Step(180);
        s.Shot("11-counter-paper");
    }
    // The engine is reset while the window still exists; the window goes last.
    engine::Engine::Reset();
    window.reset();
    return 0;
}
