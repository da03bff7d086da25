// The pad and key rows of the gallery, the comic browser and reader, and the achievement screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "game/core/input/QL_InputRows.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "tests/game/core/widgets_fixture.h"

namespace {

using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;
using engine::ui::Button;

// Puts all three viewers on one canvas and drives them through the input rows, which pick the
// viewer from a state and a button. The viewers are not initialized; the fixture fills in just the
// fields the rows need. Effects are read from click counts, page and zoom values, the back counter
// and the selected object.
struct ViewerRows : ::testing::Test, nc::test::WidgetScene {
    QL_GalleryManager* gallery = nullptr;
    QL_ComicMenuManager* comics = nullptr;
    QL_AchievementMenuManager* achievements = nullptr;
    // Counts add up over a whole test and are not reset between table rows. Reading an unknown
    // name inserts it with 0.
    std::map<std::string, int> clicks;
    int backs = 0;

    ViewerRows() {
        gallery = engine::ui::CreateUIObject("Gallery", canvas)->AddComponent<QL_GalleryManager>();
        comics = engine::ui::CreateUIObject("Comics", canvas)->AddComponent<QL_ComicMenuManager>();
        achievements = engine::ui::CreateUIObject("Achievements", canvas)->AddComponent<QL_AchievementMenuManager>();
        // The names double as keys into the click counts, so the text here must match the text in
        // the checks.
        gallery->biggestImageLeftButton = Recorded(gallery, "gallery <");
        gallery->biggestImageRightButton = Recorded(gallery, "gallery >");
        gallery->closeBiggestImageButton = Recorded(gallery, "gallery close");
        comics->biggestImageLeftButton = Recorded(comics, "reader <");
        comics->biggestImageRightButton = Recorded(comics, "reader >");
        comics->closeBiggestImageButton = Recorded(comics, "reader close");
        achievements->backButton = Recorded(achievements, "achievements back");
        gallery->galleryContentList.push_back(Cell<QL_GalleryDisplay>(gallery));
        comics->comicContentList.push_back(Cell<QL_ComicDisplayUI>(comics));
        achievements->achievementIconUIs.push_back(Cell<QL_AchievementIconUI>(achievements));
        // Set by hand because no Initialize runs to work it out. Three pages leave room to tell a
        // step from a wrap.
        gallery->maxpage = comics->maxpage = 3;
        QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu() = [this] { ++backs; };
        world.Step();
    }
    // The stored callback captures this fixture, so it is cleared before the object goes away.
    ~ViewerRows() override { QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu() = nullptr; }

    // Makes a button under the viewer whose only listener here counts its clicks. The name is
    // captured by value because the listener outlives this call.
    Button* Recorded(engine::Component* viewer, const std::string& name) {
        auto* go = engine::ui::CreateUIObject(name, viewer->gameObject());
        go->AddComponent<engine::ui::Image>();
        auto* button = go->AddComponent<Button>();
        button->onClick.AddListener([this, name] { ++clicks[name]; });
        return button;
    }
    // Works for any display type with a button field. The caller has to add the result to its
    // viewer's list, since the cell is not registered here.
    template <class C>
    C* Cell(engine::Component* viewer) {
        auto* go = engine::ui::CreateUIObject("Cell", viewer->gameObject());
        auto* cell = go->AddComponent<C>();
        cell->button = go->AddComponent<Button>();
        return cell;
    }
    engine::GameObject* Selected() const { return events->currentSelectedGameObject(); }
};

TEST_F(ViewerRows, EachStateReachesItsViewer) {
    // The run function reports whether a row handled the input, and done checks that the right
    // viewer reacted. Both are needed, because a row can report success without doing anything.
    struct Case {
        const char* what;
        S state;
        std::function<bool()> run;
        std::function<bool()> done;
    };
    // Returns a function instead of calling the row, so the input is sent inside the loop after
    // the state has been set. State and button are captured by value and stay valid after the
    // lambda returns.
    auto pad = [](S s, P b) { return [s, b] { return QL_InputRows::RunPad(s, b); }; };
    auto key = [](S s, K k) { return [s, k] { return QL_InputRows::RunKeyboard(s, k); }; };
    // The expected number is the total so far, not the clicks of one row.
    auto clicked = [this](const char* name, int times = 1) { return [this, name, times] { return clicks[name] == times; }; };
    // The order of the rows matters because they share counters and pages. A held left expects 2
    // clicks since the plain left already made one. The right bumper takes the gallery to page 1,
    // then two left bumpers go 1, 0 and wrap to 2. The back counter likewise climbs 1, 2, 3 over
    // three rows, and the zoom goes to 1 and back to 0.
    const Case cases[] = {
        {"full view: left", S::GALLERY_BIG_IMAGE, pad(S::GALLERY_BIG_IMAGE, P::Left), clicked("gallery <")},
        {"full view: left held", S::GALLERY_BIG_IMAGE, pad(S::GALLERY_BIG_IMAGE, P::LeftHold), clicked("gallery <", 2)},
        {"full view: right held", S::GALLERY_BIG_IMAGE, pad(S::GALLERY_BIG_IMAGE, P::RightHold), clicked("gallery >")},
        {"full view: B", S::GALLERY_BIG_IMAGE, pad(S::GALLERY_BIG_IMAGE, P::B), clicked("gallery close")},
        {"full view: Escape", S::GALLERY_BIG_IMAGE, key(S::GALLERY_BIG_IMAGE, K::Escape), clicked("gallery close", 2)},
        {"gallery: RB", S::GALLERY, pad(S::GALLERY, P::RightBumper), [this] { return gallery->page == 1; }},
        {"gallery: LB wraps", S::GALLERY, [&] { return pad(S::GALLERY, P::LeftBumper)() && pad(S::GALLERY, P::LeftBumper)(); },
         [this] { return gallery->page == 2; }},
        {"gallery: B", S::GALLERY, pad(S::GALLERY, P::B), [this] { return backs == 1 && input->currentState == S::TWEENING; }},
        {"gallery: Escape", S::GALLERY, key(S::GALLERY, K::Escape), [this] { return backs == 2; }},
        {"comics: RB", S::COMICMENU, pad(S::COMICMENU, P::RightBumper), [this] { return comics->page == 1; }},
        {"comics: LB", S::COMICMENU, pad(S::COMICMENU, P::LeftBumper), [this] { return comics->page == 0; }},
        {"comics: B", S::COMICMENU, pad(S::COMICMENU, P::B), [this] { return backs == 3; }},
        {"reader: RT zooms in", S::READCOMIC, pad(S::READCOMIC, P::RightTrigger), [this] { return comics->zoomValue == 1; }},
        {"reader: LT zooms out", S::READCOMIC, pad(S::READCOMIC, P::LeftTrigger), [this] { return comics->zoomValue == 0; }},
        {"reader: LB", S::READCOMIC, pad(S::READCOMIC, P::LeftBumper), clicked("reader <")},
        {"reader: RB", S::READCOMIC, pad(S::READCOMIC, P::RightBumper), clicked("reader >")},
        {"reader: B", S::READCOMIC, pad(S::READCOMIC, P::B), clicked("reader close")},
        {"achievements: B", S::ACHIEVEMENT, pad(S::ACHIEVEMENT, P::B), clicked("achievements back")},
    };
    for (const auto& c : cases) {
        // Set afresh for each row because a row can change it: backing out of the gallery leaves
        // the state at TWEENING.
        input->currentState = c.state;
        EXPECT_TRUE(c.run()) << c.what;
        EXPECT_TRUE(c.done()) << c.what;
    }
    // Escape backs out of the gallery only; the reader's arrows are its bumpers, not the stick.
    for (S s : {S::COMICMENU, S::READCOMIC, S::ACHIEVEMENT}) EXPECT_FALSE(QL_InputRows::RunKeyboard(s, K::Escape));
    // False means that no row exists for this state and input. That differs from a row whose
    // viewer is absent, which still returns true.
    EXPECT_FALSE(QL_InputRows::RunPad(S::READCOMIC, P::Left));
    EXPECT_FALSE(QL_InputRows::RunPad(S::GALLERY, P::LeftTrigger));
}

TEST_F(ViewerRows, SwitchingToThePadSelectsACell) {
    UsePad(true);
    // Built after the fixture has made its cells, since the pairs hold the expected objects
    // themselves.
    const std::pair<S, engine::GameObject*> cases[] = {
        {S::GALLERY, gallery->galleryContentList[0]->gameObject()},
        {S::COMICMENU, comics->comicContentList[0]->gameObject()},
        {S::ACHIEVEMENT, achievements->achievementIconUIs[0]->gameObject()},
    };
    for (const auto& [state, cell] : cases) {
        // Without this, a selection left from the previous state could hide a row that selects
        // nothing.
        events->SetSelectedGameObject(nullptr);
        EXPECT_TRUE(QL_InputRows::RunPluggedIn(state));
        // The selection is read a frame after the row has run.
        world.Step();
        // The state is cast so that a failure message can print it as a number.
        EXPECT_EQ(Selected(), cell) << static_cast<int>(state);
    }
}

TEST_F(ViewerRows, WithoutTheViewerARowDoesNothing) {
    // The object is destroyed through the world, so a step has to pass before the rows look for
    // the viewer.
    engine::Destroy(gallery->gameObject());
    world.Step();
    // The row exists and counts as handled even though nothing is there to receive it.
    EXPECT_TRUE(QL_InputRows::RunPad(S::GALLERY_BIG_IMAGE, P::Left));
    EXPECT_TRUE(QL_InputRows::RunPad(S::GALLERY, P::B));
    EXPECT_EQ(clicks["gallery <"], 0);
    // In the table above the same input adds one to this counter. Here the back callback is still
    // set but must not be reached without a gallery.
    EXPECT_EQ(backs, 0);
}

}  // namespace
