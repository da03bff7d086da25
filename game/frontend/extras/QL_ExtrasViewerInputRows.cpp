// The extras viewers' rows: the gallery (and its full view), the comic browser (and its reader)
// and the achievement screen. Escape only backs out of the gallery; B backs out of all three.
#include "game/core/input/QL_InputRows.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_GalleryManager.h"

namespace {

using S = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using K = QL_InputRows::Hotkey;

// Runs `act` on the viewer shown, if there is one.
template <class Viewer, class Act>
QL_InputRows::Action On(Act act) {
    return [act] {
        if (auto* viewer = engine::FindFirstObjectByType<Viewer>()) act(*viewer);
    };
}
// Clicks one of the viewer's buttons (only when it is there and interactable).
template <class Viewer>
QL_InputRows::Action Press(engine::ui::Button* Viewer::*button) {
    return On<Viewer>([button](Viewer& v) { QL_InputRows::Click(v.*button); });
}

const QL_InputRowsRegistrar kRows([] {
    using G = QL_GalleryManager;
    using C = QL_ComicMenuManager;
    using A = QL_AchievementMenuManager;
    const char* gallery = "QL_GalleryManager";
    QL_InputRows::Pad(gallery, {S::GALLERY_BIG_IMAGE}, {P::Left, P::LeftHold}, Press(&G::biggestImageLeftButton));
    QL_InputRows::Pad(gallery, {S::GALLERY_BIG_IMAGE}, {P::Right, P::RightHold}, Press(&G::biggestImageRightButton));
    QL_InputRows::Pad(gallery, {S::GALLERY_BIG_IMAGE}, {P::B}, Press(&G::closeBiggestImageButton));
    QL_InputRows::Keyboard(gallery, {S::GALLERY_BIG_IMAGE}, {K::Escape}, Press(&G::closeBiggestImageButton));
    QL_InputRows::Pad(gallery, {S::GALLERY}, {P::B}, On<G>([](G& g) { g.BackToMainMenu(); }));
    QL_InputRows::Keyboard(gallery, {S::GALLERY}, {K::Escape}, On<G>([](G& g) { g.BackToMainMenu(); }));
    QL_InputRows::Pad(gallery, {S::GALLERY}, {P::LeftBumper}, On<G>([](G& g) { g.ChangePage(false); }));
    QL_InputRows::Pad(gallery, {S::GALLERY}, {P::RightBumper}, On<G>([](G& g) { g.ChangePage(true); }));
    QL_InputRows::PluggedIn(gallery, {S::GALLERY}, On<G>([](G& g) { g.SelectCurrentIdxButton(); }));

    const char* comics = "QL_ComicMenuManager";
    QL_InputRows::Pad(comics, {S::COMICMENU}, {P::B}, On<C>([](C& c) { c.BackToMainMenu(); }));
    QL_InputRows::Pad(comics, {S::COMICMENU}, {P::LeftBumper}, On<C>([](C& c) { c.ChangePage(false); }));
    QL_InputRows::Pad(comics, {S::COMICMENU}, {P::RightBumper}, On<C>([](C& c) { c.ChangePage(true); }));
    QL_InputRows::PluggedIn(comics, {S::COMICMENU}, On<C>([](C& c) { c.SelectCurrentIdxButton(); }));
    QL_InputRows::Pad(comics, {S::READCOMIC}, {P::B}, Press(&C::closeBiggestImageButton));
    QL_InputRows::Pad(comics, {S::READCOMIC}, {P::LeftTrigger}, On<C>([](C& c) { c.AddValueZoomComicRead(-1); }));
    QL_InputRows::Pad(comics, {S::READCOMIC}, {P::RightTrigger}, On<C>([](C& c) { c.AddValueZoomComicRead(1); }));
    QL_InputRows::Pad(comics, {S::READCOMIC}, {P::LeftBumper}, Press(&C::biggestImageLeftButton));
    QL_InputRows::Pad(comics, {S::READCOMIC}, {P::RightBumper}, Press(&C::biggestImageRightButton));
    // The reader's close button takes the selection, so keys alone (which have no B) can leave.
    QL_InputRows::PluggedIn(comics, {S::READCOMIC}, On<C>([](C& c) {
        if (c.closeBiggestImageButton && c.closeBiggestImageButton->IsInteractable()) c.closeBiggestImageButton->Select();
    }));

    const char* achievements = "QL_AchievementMenuManager";
    QL_InputRows::Pad(achievements, {S::ACHIEVEMENT}, {P::B}, Press(&A::backButton));
    QL_InputRows::PluggedIn(achievements, {S::ACHIEVEMENT}, On<A>([](A& a) { a.SelectFirstButton(); }));
});

}  // namespace
