/*
 * Plays the choreography of the special comic pages as coroutines that show panels, wait on tweens
 * and timers, and report through onComplete. While the page is open, each line arrives by position
 * or by character and moves the focus between panels. Panels and cameras are optional and can
 * vanish during a wait, so they are tested before use, in places again after a wait.
 */
#include "game/story/comic/QL_ComicPanelCustomAnimations.h"

#include <algorithm>

#include "engine/narrative/CameraManager.h"
#include "engine/tween/Shortcuts.h"
#include "game/story/comic/QL_ComicPanelManager.h"

using engine::Vector3;
namespace tw = engine::tween;

namespace {
// Null and destroyed objects are skipped, so callers can pass optional parts unchecked.
void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->IsAlive()) go->SetActive(shown);
}
void SetShown(QL_ComicPanelUI* panel, bool shown) {
    if (panel) SetShown(panel->gameObject(), shown);
}
float Length(Vector3 v) { return v.Magnitude(); }
}  // namespace

// ---- the base: open and close end at once

QL_ComicPanelLayoutUI* ComicPanelAnimationBase::Layout() const {
    // Searched afresh on each call; null when there is no layout above this object.
    return gameObject() ? gameObject()->GetComponentInParent<QL_ComicPanelLayoutUI>() : nullptr;
}

// The callback runs before the wait, so the caller isn't held up for a frame. The co_await is
// still needed: it is what makes this function a coroutine.
engine::Routine ComicPanelAnimationBase::DoOpenAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
    co_await engine::NextFrame{};
}

engine::Routine ComicPanelAnimationBase::DoCloseAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
    co_await engine::NextFrame{};
}

// ---- Brannoc: the page fades in, then every panel shows

engine::Routine QL_ComicPanelCustomAnimationBrannoc::DoOpenAnimation(std::function<void()> onComplete) {
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // The fade starts from the current alpha, so without this reset a page already at 1 would show
    // no fade.
    canvasGroup->alpha = 0;
    auto fade = tw::DOFade(canvasGroup, 1, 0.3f);
    co_await fade.WaitForCompletion();
    for (QL_ComicPanelUI* panel : comicPanelUIs) SetShown(panel, true);
    // Holds the finished page: onComplete comes about 1.5 seconds after the start, 0.3 of fade and
    // 1.2 here.
    co_await engine::WaitForSeconds{1.2f};
    if (onComplete) onComplete();
}

// ---- Brannoc angry: a slow pan up the character, then the speaking panel

void QL_ComicPanelCustomAnimationBrannocAngry::ClearBoth() {
    for (QL_ComicPanelUI* panel : {comicPanelCameraPaningUI, comicPanelDialogueUI})
        if (panel) panel->SetAlphaFadingLayer(0, 0.3f, nullptr);
}

// The speaking panel stays hidden until the pan is over.
void QL_ComicPanelCustomAnimationBrannocAngry::InitUI() {
    ClearBoth();
    SetShown(comicPanelDialogueUI, false);
}

engine::Routine QL_ComicPanelCustomAnimationBrannocAngry::DoOpenAnimation(std::function<void()> onComplete) {
    QL_ComicPanelLayoutUI* layout = Layout();
    engine::Camera* camera = comicPanelCameraPaningUI ? comicPanelCameraPaningUI->GetComicPanelCamera() : nullptr;
    Vector3 remembered;
    if (camera && layout) {
        // The layout's own framing of the face is the goal of the pan, so it is applied first and
        // read back. Only y is then moved down to -1.5: if the framing gives y = 0.2, the camera
        // climbs 1.7 units in cameraMoveAnimationTime.
        layout->SetCameraPosition(camera, comicPanelCameraPaningUI->position, QL_ComicPanelLayoutUI::CAMERAFACE_BONE);
        remembered = camera->transform().localPosition;
    }
    InitUI();
    if (camera) camera->transform().localPosition = {remembered.x, -1.5f, remembered.z};
    co_await engine::WaitForSeconds{0.3f};
    SetShown(comicPanelCameraPaningUI, true);
    // Tested again because the camera may have been destroyed during the wait.
    if (camera && camera->IsAlive()) {
        auto pan = tw::DOLocalMoveY(camera->transform(), remembered.y, cameraMoveAnimationTime);
        co_await pan.WaitForCompletion();
    }
    co_await engine::WaitForSeconds{0.3f};
    SetShown(comicPanelCameraPaningUI, false);
    SetShown(comicPanelDialogueUI, true);
    // The first panel's camera is reused for the speaking panel, so it is reframed only after the
    // panels have been swapped.
    if (camera && camera->IsAlive() && layout && comicPanelDialogueUI)
        layout->SetCameraPosition(camera, comicPanelDialogueUI->position, QL_ComicPanelLayoutUI::CAMERAFACE_BONE);
    if (onComplete) onComplete();
}

// ---- Osric, Odalys and Mirel: the side panels grow each time they speak

engine::Routine QL_ComicPanelCustomAnimationOsricOdalysMirel::DoOpenAnimation(std::function<void()> onComplete) {
    for (size_t i = 0; i < comicPanelUIs.size(); ++i) {
        QL_ComicPanelUI* panel = comicPanelUIs[i];
        if (!panel) continue;
        if (IsSide(i)) {
            panel->transform().localScale = osricMirelFistTimeScale;
        } else {
            panel->transform().localScale = odalysFistTimeScale;
            // The resting position is kept before any lean, as FocusIndex measures every lean from
            // it.
            if (engine::Camera* camera = panel->GetComicPanelCamera()) odalysCameraPosition = camera->transform().localPosition;
        }
        SetShown(panel, true);
    }
    co_await engine::WaitForSeconds{0.3f};
    if (onComplete) onComplete();
}

// Records the new focus and tells whether to act on it. The indices 0, 0, 2 give true, false,
// true. A speaker not on the page (-1) never counts as a repeat, so each such line dims all panels
// and shrinks the centre one more step.
bool QL_ComicPanelCustomAnimationOsricOdalysMirel::CheckLastIndex(int found) {
    if (found >= 0 && found == lastActiveIndex) return false;
    lastActiveIndex = found;
    return true;
}

bool QL_ComicPanelCustomAnimationOsricOdalysMirel::CheckLastIndexAndCurrentIndexByPosition(const std::string& position) {
    std::string want = position;
    // Spaces are removed from the request only, so "Left Side" finds a panel stored as "LeftSide";
    // a panel's own position must contain none.
    want.erase(std::remove(want.begin(), want.end(), ' '), want.end());
    int found = -1;
    for (size_t i = 0; i < comicPanelUIs.size() && found < 0; ++i)
        if (comicPanelUIs[i] && comicPanelUIs[i]->position == want) found = static_cast<int>(i);
    return CheckLastIndex(found);
}

bool QL_ComicPanelCustomAnimationOsricOdalysMirel::CheckLastIndexAndCurrentIndexByCharacter(const std::string& character) {
    int found = -1;
    for (size_t i = 0; i < comicPanelUIs.size() && found < 0; ++i)
        if (comicPanelUIs[i] && comicPanelUIs[i]->character == character) found = static_cast<int>(i);
    return CheckLastIndex(found);
}

// A panel grows when it gains the focus, not with each line it speaks in a row.
void QL_ComicPanelCustomAnimationOsricOdalysMirel::CustomTransistionDialogueByPosition(const std::string& position) {
    if (CheckLastIndexAndCurrentIndexByPosition(position)) FocusIndex();
}

void QL_ComicPanelCustomAnimationOsricOdalysMirel::CustomTransistionDialogueByCharacter(const std::string& character) {
    if (CheckLastIndexAndCurrentIndexByCharacter(character)) FocusIndex();
}

void QL_ComicPanelCustomAnimationOsricOdalysMirel::FocusIndex() {
    for (size_t i = 0; i < comicPanelUIs.size(); ++i) {
        QL_ComicPanelUI* panel = comicPanelUIs[i];
        if (!panel) continue;
        engine::Transform& t = panel->transform();
        // The steps below start from localScale, so a scale tween still running has to end first;
        // a value read midway would make the steps uneven.
        tw::DOKill(t, true);
        const Vector3 current = t.localScale;
        if (static_cast<int>(i) == lastActiveIndex) {
            Vector3 target = odalysActiveScale;
            // Side panels start at 0.9, so the first focus gives 1.0 and the sixth reaches 1.5.
            // The centre has no steps and goes straight to odalysActiveScale.
            if (IsSide(i)) {
                // One step bigger per focus, never past the largest size.
                target = Length(current) < Length(maxActiveScale) ? current + deltaActiveScale : maxActiveScale;
                // Catches a step that overshoots: 1.45 + 0.1 = 1.55 becomes 1.5.
                if (Length(target) > Length(maxActiveScale)) target = maxActiveScale;
            }
            tw::DOScale(t, target, zoomAnimationTime).SetEase(zoomEasing);
            panel->SetAlphaFadingLayer(0, 0.3f, nullptr);
            // Draws the focused panel over its neighbours. The loop runs over comicPanelUIs, not
            // over the children, so the indices are unaffected.
            t.SetAsLastSibling();
            continue;
        }
        if (!IsSide(i)) {
            // The centre gives way one step per focus change, 1.0, 0.9, 0.8, down to 0.7. Side
            // panels keep the size they have reached and only dim.
            Vector3 target = Length(current) > Length(minDeactiveScale) ? current - deltaActiveScale : minDeactiveScale;
            if (Length(target) < Length(minDeactiveScale)) target = minDeactiveScale;
            tw::DOScale(t, target, zoomAnimationTime).SetEase(zoomEasing);
            // The centre camera leans towards the side that speaks; a speaker off the page
            // leaves it where it is.
            engine::Camera* camera = panel->GetComicPanelCamera();
            if (camera && (lastActiveIndex == 0 || lastActiveIndex == 2)) {
                // Measured from the resting position so that leans don't add up: with x = 0 at
                // rest, panel 0 gives -0.1 and panel 2 gives 0.1, however often they alternate.
                float x = odalysCameraPosition.x + (lastActiveIndex == 2 ? odalysOffsetCameraMove : -odalysOffsetCameraMove);
                tw::DOLocalMoveX(camera->transform(), x, cameraMoveAnimationTime);
            }
        }
        panel->SetAlphaFadingLayer(0.5f, 0.3f, nullptr);
    }
}

// Only dims: sizes stay, and the next focus goes on from them.
void QL_ComicPanelCustomAnimationOsricOdalysMirel::DeactiveAllLayoutComicPanel() {
    for (QL_ComicPanelUI* panel : comicPanelUIs)
        if (panel) panel->SetAlphaFadingLayer(0.5f, 0.3f, nullptr);
}

// ---- Mirel and Corrin: a slow reveal and a white flash

engine::Routine QL_ComicPanelCustomAnimationMirelCorrin::DoOpenAnimation(std::function<void()> onComplete) {
    SetShown(mirelGO, false);
    SetShown(corrinGO, false);
    // A virtual call: the base page has nothing more to hide, while the derived one hides its
    // joint picture until the flash.
    ShowAll(false);
    co_await engine::WaitForSeconds{1.8f};
    SetShown(mirelGO, true);
    SetShown(corrinGO, true);
    co_await engine::WaitForSeconds{0.9f};
    if (mirelGO && mirelGO->IsAlive()) {
        auto slide = tw::DOAnchorPosX(engine::ui::RectOf(mirelGO), 15, 1.8f);
        co_await slide.WaitForCompletion();
    } else {
        // Waits as long as the slide would take, so the flash comes about 5.4 seconds after the
        // start either way.
        co_await engine::WaitForSeconds{1.8f};
    }
    co_await engine::WaitForSeconds{0.9f};
    ShowAll(true);
    auto* fade = engine::narrative::CameraManager::Instance();
    // Copied to a local so that the callback doesn't need this component, which may be gone by
    // then.
    const float duration = flashDuration;
    fade->SetScreenFadeTexture(engine::narrative::CameraManager::CreateColorTexture(engine::Color::white()));
    fade->Fade(1, duration, [fade, duration, onComplete] {
        fade->SetScreenFadeTexture(engine::narrative::CameraManager::CreateColorTexture(engine::Color::white()));
        fade->Fade(0, duration, nullptr);
        // Called at full white, as the screen starts to clear, so the story resumes under the
        // second half of the flash. With 1.2 seconds that is 1.2 after the flash began and 1.2
        // before it ends.
        if (onComplete) onComplete();
    });
}

// Unlike the base, this lets a frame pass before reporting.
engine::Routine QL_ComicPanelCustomAnimationMirelCorrin::DoCloseAnimation(std::function<void()> onComplete) {
    co_await engine::NextFrame{};
    if (onComplete) onComplete();
}

void QL_ComicPanelCustomAnimationMirelCorrinMaxAll::ShowAll(bool show) { SetShown(mirelcorrinGO, show); }
