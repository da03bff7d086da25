/*
 * Turns a layout record into a live comic page and drives its panels through opening, focus and
 * closing. The manager picks a template, instantiates it and has the layout match panels to
 * positions; each position yields a render camera, whose target texture goes to the panel and
 * which is then aimed at the character or stage point. After that, changes of focus are tweens on
 * two things per panel, the transform's scale and the alpha of the covering layer, so a new change
 * first has to deal with the tween still running. The cameras belong to the manager and outlast a
 * page, while the page itself is destroyed when another replaces it.
 */
#include "game/story/comic/QL_ComicPanelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/narrative/Stage.h"
#include "engine/platform/Unicode.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/tween/Shortcuts.h"
#include "game/story/comic/QL_ComicPanelCustomAnimations.h"
#include "game/story/dialogue/QL_DialogueLinks.h"

using engine::Vector3;
namespace tw = engine::tween;

namespace {
// Drops spaces but no other whitespace, so "Stage Left" becomes "StageLeft".
std::string WithoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}
}  // namespace

// ---- one panel

engine::Camera* QL_ComicPanelUI::GetComicPanelCamera() {
    // The camera is looked up on first use and then kept. A failed lookup leaves the pointer null,
    // so the next call searches and logs again.
    if (cameraRenderRawImage && !comicPanelCamera)
        if (QL_ComicPanelManager* m = QL_ComicPanelManager::Instance()) comicPanelCamera = m->GetCameraRenderByPosition(position);
    return comicPanelCamera;
}

void QL_ComicPanelUI::SetCameraRenderTexture(std::shared_ptr<engine::Texture> texture) {
    if (cameraRenderRawImage) cameraRenderRawImage->texture = std::move(texture);
}

void QL_ComicPanelUI::SetSizeTexture(float width, float height) {
    if (cameraRenderRawImage) engine::ui::RectOf(cameraRenderRawImage->gameObject())->sizeDelta = {width, height};
}

void QL_ComicPanelUI::SetMaskingImage(std::shared_ptr<engine::Sprite> picture) {
    if (maskingImage) maskingImage->sprite = std::move(picture);
}

void QL_ComicPanelUI::SetAlphaFadingLayer(float alpha, float time, std::function<void()> onComplete) {
    // Without a layer there is nothing to fade, but the callback still runs, so a caller that
    // continues from it is not left waiting.
    if (!fadinglayerImage) {
        if (onComplete) onComplete();
        return;
    }
    // Stops the earlier fade where it stands, and the new one starts from that alpha. The stopped
    // fade's callback is lost with it.
    tw::DOKill(fadinglayerImage, false);
    if (time <= 0) {
        // A fade of no time is a set: its completion must not wait for a tween a later fade
        // would kill unfinished.
        fadinglayerImage->color.a = alpha;
        if (onComplete) onComplete();
        return;
    }
    auto h = tw::DOFade(fadinglayerImage, alpha, time);
    if (onComplete) h.OnComplete(std::move(onComplete));
}

// ---- one layout

void QL_ComicPanelLayoutUI::OpenAnimation(std::function<void()> onComplete) {
    // The custom animation is used just for the transitions it flags. A layout can therefore have
    // its own opening and still close with the default one.
    if (comicPanelAnimation && comicPanelAnimation->usingOpenTransition) comicPanelAnimation->OpenAnimation(std::move(onComplete));
    else SetOpenDefaultAnimation(std::move(onComplete));
}

void QL_ComicPanelLayoutUI::CloseAnimation(std::function<void()> onComplete) {
    if (comicPanelAnimation && comicPanelAnimation->usingCloseTransition) comicPanelAnimation->CloseAnimation(std::move(onComplete));
    else SetCloseDefaultAnimation(std::move(onComplete));
}

void QL_ComicPanelLayoutUI::SetOpenDefaultAnimation(std::function<void()> onComplete) {
    StartCoroutine(DoOpenDefault(std::move(onComplete)));
}

void QL_ComicPanelLayoutUI::SetCloseDefaultAnimation(std::function<void()> onComplete) {
    StartCoroutine(DoCloseDefault(std::move(onComplete)));
}

void QL_ComicPanelLayoutUI::ScalePanel(QL_ComicPanelUI* panel, Vector3 scale) {
    if (!panel) return;
    // Finishing the old zoom first makes the new one start from a full resting scale rather than
    // from a value halfway through the easing.
    tw::DOKill(panel->transform(), true);
    tw::DOScale(panel->transform(), scale, zoomAnimationTime).SetEase(zoomEasing);
}

// Retargets all panels on each call, not just those that change. With the default scales a match
// goes to 1 with its layer clear, and the rest go to 0.94 under a half-opaque layer. Several
// panels may match; if none does, the whole page dims.
template <class Match>
void QL_ComicPanelLayoutUI::Focus(Match matches) {
    for (QL_ComicPanelUI* panel : comicPanelUIs) {
        if (!panel) continue;
        const bool speaking = matches(*panel);
        ScalePanel(panel, speaking ? activeScale : deactiveScale);
        panel->SetAlphaFadingLayer(speaking ? 0.0f : 0.5f, 0.3f, nullptr);
    }
}

void QL_ComicPanelLayoutUI::SetActiveCurrentLayoutByPosition(const std::string& position) {
    if (comicPanelAnimation && comicPanelAnimation->usingDialogueTransition) {
        comicPanelAnimation->CustomTransistionDialogueByPosition(position);
        return;
    }
    // The requested name loses its spaces, then must equal the panel's position exactly, including
    // case.
    const std::string want = WithoutBlanks(position);
    Focus([&](const QL_ComicPanelUI& p) { return p.position == want; });
}

void QL_ComicPanelLayoutUI::SetActiveCurrentLayoutByCharacter(const std::string& character) {
    if (comicPanelAnimation && comicPanelAnimation->usingDialogueTransition) {
        comicPanelAnimation->CustomTransistionDialogueByCharacter(character);
        return;
    }
    Focus([&](const QL_ComicPanelUI& p) { return p.character == character; });
}

void QL_ComicPanelLayoutUI::DeactiveAllLayoutComicPanel() {
    if (comicPanelAnimation && comicPanelAnimation->usingDeactiveTransition) {
        comicPanelAnimation->DeactiveAllLayoutComicPanel();
        return;
    }
    // A test that matches nothing sends each panel to the shrunk, dimmed state.
    Focus([](const QL_ComicPanelUI&) { return false; });
}

void QL_ComicPanelLayoutUI::ResetPanel(QL_ComicPanelUI* panel, float coverTime, bool shown) {
    // The panel and its transform are separate tween targets, so each is stopped by its own call.
    // Passing false leaves the values where they are instead of jumping to the end.
    tw::DOKill(static_cast<const void*>(panel), false);
    tw::DOKill(panel->transform(), false);
    // The cover may finish after the page has been destroyed, so the callback holds a reference it
    // can test rather than a raw pointer.
    engine::Ref<engine::GameObject> go(panel->gameObject());
    panel->SetAlphaFadingLayer(1, coverTime, [go, shown] {
        if (engine::GameObject* g = go.get()) g->SetActive(shown);
    });
    tw::DOScale(panel->transform(), deactiveScale, zoomAnimationTime).SetEase(zoomEasing);
}

// The canvas fades in first and the panels are prepared afterwards. The callback runs without
// waiting for the panels' own lightening (0.3 s) and zoom, which are still under way.
engine::Routine QL_ComicPanelLayoutUI::DoOpenDefault(std::function<void()> onComplete) {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        auto fade = tw::DOFade(canvasGroup, 1, 0.3f);
        co_await fade.WaitForCompletion();
    }
    for (QL_ComicPanelUI* panel : comicPanelUIs) {
        if (!panel) continue;
        // A cover time of 0 runs the activation inside this call. With a timed cover, the fade on
        // the next line would kill it and the panel would never be switched on.
        ResetPanel(panel, 0, true);
        panel->SetAlphaFadingLayer(0.5f, 0.3f, nullptr);
    }
    if (onComplete) onComplete();
}

// Panel covers and canvas fade run side by side for 0.3 s. Without a canvas group nothing is
// awaited, and the callback runs while the covers are still in progress.
engine::Routine QL_ComicPanelLayoutUI::DoCloseDefault(std::function<void()> onComplete) {
    for (QL_ComicPanelUI* panel : comicPanelUIs)
        if (panel) ResetPanel(panel, 0.3f, false);
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        auto fade = tw::DOFade(canvasGroup, 0, 0.3f);
        co_await fade.WaitForCompletion();
    }
    if (onComplete) onComplete();
}

void QL_ComicPanelLayoutUI::SetComicPanelPositionID(const std::vector<std::string>& positions) {
    QL_ComicPanelManager* manager = QL_ComicPanelManager::Instance();
    // Pairs panels with positions by index up to the shorter list. With three panels and two
    // positions, the third panel keeps what it had.
    const size_t n = std::min(comicPanelUIs.size(), positions.size());
    for (size_t i = 0; i < n; ++i) {
        QL_ComicPanelUI* panel = comicPanelUIs[i];
        if (!panel) continue;
        panel->position = positions[i];
        engine::Camera* camera = manager ? manager->GetCameraRenderByPosition(positions[i]) : nullptr;
        // Stored even when null, so a panel given a new position does not hold on to its former
        // camera.
        panel->SetComicPanelCamera(camera);
        if (!camera) continue;  // logged by the lookup; the panel shows nothing
        panel->SetCameraRenderTexture(camera->targetTexture);
        SetCameraPosition(camera, positions[i]);
    }
}

void QL_ComicPanelLayoutUI::SetCameraPosition(engine::Camera* camera, const std::string& position) {
    const std::string bone = CAMERAFACE_BONE;
    AimCamera(camera, position, setPointingFaceCamera ? &bone : nullptr);
}

void QL_ComicPanelLayoutUI::SetCameraPosition(engine::Camera* camera, const std::string& position,
                                              const std::string& boneName) {
    AimCamera(camera, position, &boneName);
}

// Picks the target in three steps: the named bone's x and y; the character's x with y 0 if the
// bone is missing; the stage point's x with y 0 if there is no character or no bone was asked for.
// A stage point at x 3.5 puts the camera at (3.5, 0, -10).
void QL_ComicPanelLayoutUI::AimCamera(engine::Camera* camera, const std::string& position, const std::string* boneName) {
    if (!camera || !camera->IsAlive()) return;
    QL_DialogueLinks* link = QL_DialogueLinks::current;
    engine::skeletal::SkeletonAnimation* skeleton = link ? link->GetCharacterSpineFromPosition(position) : nullptr;
    Vector3 target;
    if (skeleton && boneName) {
        engine::skeletal::Bone* bone = skeleton->FindBone(*boneName);
        if (bone) {
            target = bone->GetWorldPosition(skeleton->transform());
        } else {
            target = skeleton->transform().position();
            target.y = 0;
        }
    } else {
        engine::narrative::Stage* stage = link ? link->stage() : nullptr;
        if (!stage) stage = engine::narrative::Stage::Find();
        engine::GameObject* point = stage ? stage->GetPosition(position) : nullptr;
        if (!point) return;  // no such stage point: the camera stays where it is
        target = {point->transform().position().x, 0, 0};
    }
    camera->transform().SetPosition({target.x, target.y, -10});
}

// ---- the manager

void QL_ComicPanelManager::SetActiveComicPanel(bool active) {
    // The flag is recorded even if there is no page object to switch.
    comicPanelActive = active;
    if (comicPanelObject && comicPanelObject->IsAlive()) comicPanelObject->SetActive(active);
}

const engine::Prefab* QL_ComicPanelManager::GetComicPanelLayout(int index) const {
    // An index outside the list and an empty entry both give null. The pointer returned refers
    // into the list, so it must not be kept across changes to it.
    if (index < 0 || index >= static_cast<int>(comicPanelLayout.size())) return nullptr;
    const engine::Prefab& p = comicPanelLayout[static_cast<size_t>(index)];
    return p ? &p : nullptr;
}

QL_ComicPanelLayoutUI* QL_ComicPanelManager::InstantiateComicPanelLayout(const QL_ScriptableObjectComicLayout* layout) {
    const engine::Prefab* prefab = nullptr;
    if (layout && !layout->comicPanelLayoutUIPrefab.empty()) prefab = engine::Templates::Find(layout->comicPanelLayoutUIPrefab);
    // Falls back on the default for the number of positions: three positions take index 2. No
    // positions give -1, which finds nothing.
    if (!prefab && layout) prefab = GetComicPanelLayout(static_cast<int>(layout->postionLayout.size()) - 1);
    // A null layout also ends here, so the code below can use it without a check. Failing to find
    // a template still removes the page on show.
    if (!prefab) {
        SetCurrentComicPanel(nullptr);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*prefab, comicPanelObject);
    QL_ComicPanelLayoutUI* made = go ? go->GetComponentInChildren<QL_ComicPanelLayoutUI>(true) : nullptr;
    if (!made) {
        engine::Log::Error("comic page: the template of '" + layout->comicPanelID + "' holds no layout");
        if (go) engine::Destroy(go);
        SetCurrentComicPanel(nullptr);
        return nullptr;
    }
    if (go->Parent() != comicPanelObject && comicPanelObject) go->SetParent(comicPanelObject);
    made->SetComicPanelPositionID(layout->postionLayout);
    SetCurrentComicPanel(made);
    return made;
}

void QL_ComicPanelManager::SetCurrentComicPanel(QL_ComicPanelLayoutUI* layout) {
    QL_ComicPanelLayoutUI* previous = currentComicLayout.get();
    // The manager destroys the page it replaces. Passing the current page again leaves it alone,
    // and null just removes it.
    if (previous && previous != layout) engine::Destroy(previous->gameObject());
    currentComicLayout = engine::Ref<QL_ComicPanelLayoutUI>(layout);
}

engine::Camera* QL_ComicPanelManager::GetCameraRenderByPosition(const std::string& position) {
    // "Stage Left" becomes "camerastageleft", which finds an object named "CameraStageLeft". The
    // object's own name is lowercased but keeps its spaces.
    const std::string want = "camera" + engine::unicode::ToLower(WithoutBlanks(position));
    for (engine::Camera* camera : cameraRender) {
        if (!camera || !camera->IsAlive()) continue;
        if (engine::unicode::ToLower(camera->gameObject()->name) == want) {
            // Finding a camera also switches it on, so this lookup is more than a query.
            camera->gameObject()->SetActive(true);
            return camera;
        }
    }
    engine::Log::Error("NotFound Camera Render");
    return nullptr;
}

// A panel that has cached its camera does not switch it back on; that takes another lookup by
// position.
void QL_ComicPanelManager::DeactiveAllCmaeraRender() {
    for (engine::Camera* camera : cameraRender)
        if (camera && camera->IsAlive()) camera->gameObject()->SetActive(false);
}
