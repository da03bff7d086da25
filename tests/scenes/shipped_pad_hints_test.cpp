// The button hints of the shipped screens show the buttons of the pad in the player's hands: a
// PlayStation pad its shapes, a Switch pad its own letters (its bottom button reads B), any
// other pad the Xbox letters; picking up another pad changes them where they stand, and the
// mouse hides them. The mouse has the game's own cursor. Played on the real scenes by the
// headless pad and mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/input/Cursor.h"
#include "engine/render/FrameBuilder.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using engine::GameObject;

struct PadHints : ShippedGame {
    // The picture a hint shows, or "" when the player sees none there.
    static std::string Shows(GameObject* hint) {
        if (!hint || !hint->activeInHierarchy()) return "";
        auto* image = hint->GetComponent<engine::ui::Image>();
        return image && image->enabled() && image->sprite ? image->sprite->name : "";
    }
    // Every picture of a hint line, left to right.
    static std::vector<std::string> Line(GameObject* line) {
        std::vector<std::string> out;
        if (!line) return out;
        for (GameObject* child : line->Children())
            if (child->name == "PadBadge") out.push_back(Shows(child));
        return out;
    }
    static GameObject* BadgeOf(engine::ui::Button* button) {
        return button ? button->gameObject()->Find("PadBadge") : nullptr;
    }
    // What of the frame, drawn as the window draws it, stands in for missing art.
    static std::vector<std::string> StandIns() {
        engine::render::FrameBuilder builder;
        std::vector<std::string> out;
        for (const auto& item : builder.Build().items)
            if (item.placeholder && item.label && item.color.a > 0.01f) out.push_back(*item.label);
        return out;
    }
    static LatteArtUIManager& LatteUi() { return *engine::FindFirstObjectByType<LatteArtManager>()->latteArtUIManager; }
    // The pad hints of the latte-art screen: the serve, back, start-again and flow buttons' own,
    // then the panel's rows (pour, etch, draw, move, and the two bumpers that turn the cup).
    static std::vector<std::string> LatteHints() {
        LatteArtUIManager& ui = LatteUi();
        std::vector<std::string> out;
        for (auto* button : {ui.serveLatteArtButton, ui.backButton, ui.resetButton, ui.invertFlowButton})
            out.push_back(Shows(BadgeOf(button)));
        GameObject* panel = ui.informationControllerPanel;
        if (!panel || !panel->activeInHierarchy()) return out;
        for (GameObject* row : panel->Children())
            for (const std::string& picture : Line(row)) out.push_back(picture);
        return out;
    }
    static std::vector<std::string> Pictures(const std::string& set, const std::vector<const char*>& buttons) {
        std::vector<std::string> out;
        for (const char* b : buttons) out.push_back("PadIcons/" + set + "/" + b);
        return out;
    }
    // From the gate to the title by the pad alone, as a pad player gets there.
    // From the gate to the title by the pad alone, as a pad player gets there.
    void ReachTitleByPad() {
        Do("attach pad Xbox", 10);
        ASSERT_TRUE(PressUntil("press pad A", State::SELECT_PROFILE)) << QL_ControllerInputManager::StateName(Now());
        ASSERT_TRUE(PressUntil("press pad A", State::INPUT_NAME)) << QL_ControllerInputManager::StateName(Now());
        ASSERT_TRUE(PressUntil("press pad Start", State::POP_UP_CONFIRMATION)) << QL_ControllerInputManager::StateName(Now());
        ASSERT_TRUE(PressUntil("press pad A", State::MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
    }
};

const std::vector<const char*> kLatteButtons = {"buttonA",  "buttonB",  "buttonY",     "buttonDown", "buttonUp",
                                                "buttonLeft", "buttonRT", "thumbStickL", "buttonLB", "buttonRB"};

TEST_F(PadHints, TheLatteArtScreenShowsTheButtonsOfEachPadPickedUpAndNoneForTheMouse) {
    FreeBrew();
    // The pad takes over at the station: coffee, coffee, milk, brew, then latte art.
    Do("attach pad PS4", 10);
    for (const char* press : {"Right", "A", "A", "Right", "A", "A"}) Do(std::string("press pad ") + press, 30);
    ASSERT_TRUE(WaitFor(State::VIEWING_GLASS)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(0.5);
    // Latte art stands under Serve and Trash.
    Do("press pad Down", 30);
    Do("press pad Down", 30);
    Do("press pad A", 30);
    ASSERT_TRUE(WaitFor(State::LATTE_ART)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    EXPECT_EQ(LatteHints(), Pictures("PlayStation", kLatteButtons));
    EXPECT_EQ(StandIns(), std::vector<std::string>{});

    // Another pad picked up mid-pour: the hints change where they stand, and the pour goes on.
    const struct {
        const char* pad;
        const char* set;
    } pads[] = {{"Switch", "Switch"}, {"XboxOne", "Xbox"}, {"PS3", "PlayStation"}, {"Xbox360", "Xbox"}, {"PS5", "PlayStation"}};
    int index = 1;
    for (const auto& p : pads) {
        SCOPED_TRACE(p.pad);
        Do(std::string("attach pad ") + p.pad, 10);
        Do("press pad" + std::to_string(++index) + " LB", 10);
        EXPECT_EQ(LatteHints(), Pictures(p.set, kLatteButtons));
        EXPECT_EQ(Now(), State::LATTE_ART);
    }

    // The mouse: no pad hints at all.
    engine::Input::Headless().PlaceMouse(900, 500);
    world.Step(3);
    engine::Input::Headless().PlaceMouse(960, 540);
    world.Step(3);
    EXPECT_EQ(LatteHints(), (std::vector<std::string>{"", "", "", ""}));
    // And a pad again: that pad's pictures come back.
    Do("press pad2 LB", 10);
    EXPECT_EQ(LatteHints(), Pictures("Switch", kLatteButtons));
}

TEST_F(PadHints, TheGalleryAndComicPageBarsShowThePadsButtons) {
    ReachTitleByPad();
    auto* title = QL_MainMenuManager::Instance();
    ASSERT_NE(title, nullptr);
    const std::vector<const char*> bar = {"buttonLB", "buttonRB", "buttonA", "buttonB"};
    struct Viewer {
        int entry;
        State state;
        std::function<GameObject*()> hints;
    };
    const Viewer viewers[] = {
        {0, State::GALLERY, [] { return engine::FindFirstObjectByType<QL_GalleryManager>()->infoControllerPanel; }},
        {1, State::COMICMENU,
         [] { return engine::FindFirstObjectByType<QL_ComicMenuManager>()->controllerUIPanels.front(); }}};
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(QL_ControllerInputManager::StateName(v.state));
        for (int i = 0; i < 8 && MarkedEntry() != title->EXTRAS_IDX; ++i) Do("press pad Down", 18);
        ASSERT_EQ(MarkedEntry(), title->EXTRAS_IDX);
        Do("press pad A", 12);
        ASSERT_TRUE(WaitFor(State::EXTRAS_MAIN_MENU, 240)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(0.5);
        for (int i = 0; i < 4 && title->cursorMenuIdx != v.entry; ++i) Do("press pad Down", 18);
        ASSERT_EQ(title->cursorMenuIdx, v.entry);
        Do("press pad A", 12);
        ASSERT_TRUE(WaitFor(v.state, 240)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(1.0);
        EXPECT_EQ(Line(v.hints()), Pictures("Xbox", bar));
        // Every picture there has its art, the locked gallery cells' padlock too.
        EXPECT_EQ(StandIns(), std::vector<std::string>{});
        // A PlayStation pad, then a Switch pad, picked up and pressed.
        if (v.state == State::GALLERY) {
            Do("attach pad PS4", 10);
            Do("attach pad Switch", 10);
        }
        Do("press pad2 Right", 10);
        EXPECT_EQ(Line(v.hints()), Pictures("PlayStation", bar));
        Do("press pad3 Right", 10);
        EXPECT_EQ(Line(v.hints()), Pictures("Switch", bar));
        // The mouse hides the line.
        engine::Input::Headless().PlaceMouse(900, 500);
        world.Step(3);
        engine::Input::Headless().PlaceMouse(960, 540);
        world.Step(3);
        EXPECT_FALSE(Shown(v.hints()));
        // Back to the title by the pad: B leaves the viewer, B the extras.
        ASSERT_TRUE(PressUntil("press pad B", State::EXTRAS_MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(0.5);
        ASSERT_TRUE(PressUntil("press pad B", State::MAIN_MENU)) << QL_ControllerInputManager::StateName(Now());
        world.RunFor(0.5);
    }
}

// The game's own mouse cursor from the first frame, amber while the left button is held, hidden
// while a pad plays and back when the mouse moves again.
TEST_F(PadHints, TheMouseCursorIsTheGamesOwnAmberWhileHeldAndHiddenWhileAPadPlays) {
    auto shown = [] {
        auto texture = engine::Cursor::texture();
        return engine::Cursor::visible() && texture ? texture->name : std::string();
    };
    EXPECT_EQ(shown(), "Cursors/Default");
    for (const char* picture : {"Cursors/Default", "Cursors/Click"})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(NIGHTCAFE_ASSETS_DIR) / "art" / (std::string(picture) + ".png")))
            << picture;
    engine::Input::Headless().PlaceMouse(900, 500);
    Do("hold mouse left", 5);
    EXPECT_EQ(shown(), "Cursors/Click");
    Do("release mouse left", 5);
    EXPECT_EQ(shown(), "Cursors/Default");
    Do("attach pad Xbox", 5);
    Do("press pad Down", 5);
    EXPECT_EQ(shown(), "");
    engine::Input::Headless().PlaceMouse(960, 540);
    world.Step(3);
    EXPECT_EQ(shown(), "Cursors/Default");
}

}  // namespace
}  // namespace nc::test
