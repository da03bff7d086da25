/*
 * Defines the hooks by which a comic page replaces the layout's standard behaviour, and the pages
 * that use them. OpenAnimation and CloseAnimation start the virtual Do... routines as coroutines,
 * and the dialogue and dimming hooks are plain calls made while the page is open. Panels and
 * objects are held as raw pointers that are not owned here and may be null.
 */
#pragma once
// Comic pages with their own choreography in place of the default zoom and dim: a slow camera
// pan over a furious character, a three-character page whose speaking panels grow step by
// step, and a two-character reveal that ends in a white flash. Four flags say which of the
// layout's operations a component takes over.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"

class QL_ComicPanelUI;
class QL_ComicPanelLayoutUI;

class ComicPanelAnimationBase : public engine::Behaviour {
public:
    // By default a component takes over opening and closing but not dimming or dialogue. The
    // classes below leave these values alone, so overriding a hook doesn't switch its flag on.
    bool usingDeactiveTransition = false;
    bool usingOpenTransition = true;
    bool usingCloseTransition = true;
    bool usingDialogueTransition = false;

    virtual void CustomTransistionDialogueByPosition(const std::string& /*position*/) {}
    virtual void CustomTransistionDialogueByCharacter(const std::string& /*character*/) {}
    // An override must call onComplete once, when the story may go on, since the caller waits for
    // it. The callback is taken by value because a coroutine keeps its parameters across waits,
    // where a reference could dangle.
    virtual engine::Routine DoOpenAnimation(std::function<void()> onComplete);
    virtual engine::Routine DoCloseAnimation(std::function<void()> onComplete);
    virtual void DeactiveAllLayoutComicPanel() {}

    // Not virtual: a page changes its motion by overriding the Do... routine.
    void OpenAnimation(std::function<void()> onComplete) { StartCoroutine(DoOpenAnimation(std::move(onComplete))); }
    void CloseAnimation(std::function<void()> onComplete) { StartCoroutine(DoCloseAnimation(std::move(onComplete))); }

protected:
    QL_ComicPanelLayoutUI* Layout() const;
};

class QL_ComicPanelCustomAnimationBrannoc : public ComicPanelAnimationBase {
public:
    std::vector<QL_ComicPanelUI*> comicPanelUIs;
    // Optional: the opening adds one if it is missing and keeps it here.
    engine::ui::CanvasGroup* canvasGroup = nullptr;

    engine::Routine DoOpenAnimation(std::function<void()> onComplete) override;
    void DeactiveAllLayoutComicPanel() override {}
};

class QL_ComicPanelCustomAnimationBrannocAngry : public ComicPanelAnimationBase {
public:
    QL_ComicPanelUI* comicPanelCameraPaningUI = nullptr;
    QL_ComicPanelUI* comicPanelDialogueUI = nullptr;
    // Length of the pan alone; the pauses around it add 0.6 seconds.
    float cameraMoveAnimationTime = 2.1f;

    void InitUI();
    engine::Routine DoOpenAnimation(std::function<void()> onComplete) override;
    // Who speaks makes no difference here: both dialogue hooks just clear the dim layers.
    void CustomTransistionDialogueByPosition(const std::string&) override { ClearBoth(); }
    void CustomTransistionDialogueByCharacter(const std::string&) override { ClearBoth(); }
    void DeactiveAllLayoutComicPanel() override { ClearBoth(); }

private:
    void ClearBoth();  // the page never dims
};

class QL_ComicPanelCustomAnimationOsricOdalysMirel : public ComicPanelAnimationBase {
public:
    std::vector<QL_ComicPanelUI*> comicPanelUIs;  // 0 and 2 the side panels, 1 the centre
    engine::Vector3 osricMirelFistTimeScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 odalysFistTimeScale{1, 1, 1};
    engine::Vector3 odalysActiveScale{1, 1, 1};
    // One step, used both for a side panel growing and for the centre shrinking.
    engine::Vector3 deltaActiveScale{0.1f, 0.1f, 0.1f};
    // Lower limit for the centre only; side panels never shrink.
    engine::Vector3 minDeactiveScale{0.7f, 0.7f, 0.7f};
    engine::Vector3 maxActiveScale{1.5f, 1.5f, 1.5f};
    float zoomAnimationTime = 0.6f;
    engine::tween::Ease zoomEasing = engine::tween::Ease::InOutBack;
    float odalysOffsetCameraMove = 0.1f;
    float cameraMoveAnimationTime = 0.3f;
    // -1 until a panel has the focus, and again when the speaker is not on the page.
    int lastActiveIndex = -1;
    // Valid only after DoOpenAnimation has run with a centre panel that has a camera.
    engine::Vector3 odalysCameraPosition;

    engine::Routine DoOpenAnimation(std::function<void()> onComplete) override;
    void CustomTransistionDialogueByPosition(const std::string& position) override;
    void CustomTransistionDialogueByCharacter(const std::string& character) override;
    void DeactiveAllLayoutComicPanel() override;
    // False when the same panel keeps the focus (nothing changes).
    bool CheckLastIndexAndCurrentIndexByPosition(const std::string& position);
    bool CheckLastIndexAndCurrentIndexByCharacter(const std::string& character);

private:
    bool CheckLastIndex(int found);
    // Reads lastActiveIndex, so a CheckLastIndex... call must come first.
    void FocusIndex();
    // Any other index, even past 2, is treated as the centre.
    static bool IsSide(size_t index) { return index == 0 || index == 2; }
};

class QL_ComicPanelCustomAnimationMirelCorrin : public ComicPanelAnimationBase {
public:
    engine::GameObject* mirelGO = nullptr;
    engine::GameObject* corrinGO = nullptr;
    // Seconds for each half of the flash, to white and back.
    float flashDuration = 0;

    engine::Routine DoOpenAnimation(std::function<void()> onComplete) override;
    engine::Routine DoCloseAnimation(std::function<void()> onComplete) override;

protected:
    // Called with false as the opening starts and with true just before the flash.
    virtual void ShowAll(bool /*show*/) {}
};

class QL_ComicPanelCustomAnimationMirelCorrinMaxAll : public QL_ComicPanelCustomAnimationMirelCorrin {
public:
    engine::GameObject* mirelcorrinGO = nullptr;
    // Set in the body because a constructor's initialiser list can't name a base class's member.
    QL_ComicPanelCustomAnimationMirelCorrinMaxAll() { flashDuration = 1.2f; }

protected:
    void ShowAll(bool show) override;
};
