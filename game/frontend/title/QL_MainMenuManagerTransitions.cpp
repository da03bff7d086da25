// The title's moving half: start sequence, the gate, panel slides, cover fades and the pans.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_BlinkingText.h"
#include "game/core/ui/QL_Button.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/options/QL_OptionButtonContent.h"
#include "game/frontend/options/QL_OptionMainMenuManager.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/QL_SaveLoadManager.h"

using State = QL_ControllerInputManager::State;
namespace tw = engine::tween;

namespace {
// Accepts null and does nothing then, so callers can pass optional panels straight in.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Remembers which title last filled the back seam. A stored lambda can't be compared with another,
// so OnDestroy needs this pointer to tell whether the seam is still its own.
const QL_MainMenuManager* backSeamOwner = nullptr;
}  // namespace

// Starts a linear fade of the black cover from whatever alpha it has now. The cover is activated
// first, since it rests inactive, and the running fade is killed so that two tweens don't pull at
// the same alpha. Nothing here hides the cover again: a caller that fades to 0 must deactivate it
// in its OnComplete. With no cover an empty handle comes back.
tw::TweenHandle QL_MainMenuManager::FadeCover(float alpha, float duration, bool realTime) {
    if (!blackCoverPanel) return {};
    blackCoverPanel->gameObject()->SetActive(true);
    tw::DOKill(blackCoverPanel);
    auto t = tw::DOFade(blackCoverPanel, alpha, duration);
    t.SetEase(tw::Ease::Linear);
    if (realTime) t.SetUpdate(true);
    return t;
}

// Recovers from a scene change that didn't happen. The state becomes MAIN_MENU only when the
// half-second fade has ended, so the menu takes no input while it is still partly covered.
void QL_MainMenuManager::FadeBackToMenu() {
    engine::Log::Error("The scene change was refused; the title menu comes back");
    FadeCover(0, 0.5f).OnComplete([this] {
        Show(blackCoverPanel ? blackCoverPanel->gameObject() : nullptr, false);
        QL_MainMenuManager::SetInputState(State::MAIN_MENU);
        SetMainMenuCursor();
    });
}

void QL_MainMenuManager::Awake() {
    // Both guards come before any link is set, so an object that fails one of them leaves the
    // links of the registered title alone.
    if (!QL_Static::CheckInitialized()) return;
    if (!RegisterSingleton()) return;
    optionRows_.menu = this;
    QL_OptionRowsLink::title = &optionRows_;
    // The viewers hand back here; a title leaving after the next one arrived keeps its link.
    QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu() = [this] { BackToMainMenuToExtrasMenu(); };
    backSeamOwner = this;
    // Hovering an option row moves the options cursor to it.
    QL_UIMenuContent::SetMenuCursorHandler(this, [this](int idx) {
        CursorMenuIdxManager(idx);
        ClearOptionArrows();
    });
}

// Clears just the links that still point at this object. If a newer title has already run Awake,
// optionRows_ and backSeamOwner no longer match and its links survive this one's destruction.
void QL_MainMenuManager::OnDestroy() {
    if (QL_OptionRowsLink::title == &optionRows_) QL_OptionRowsLink::title = nullptr;
    if (backSeamOwner == this) {
        QL_ExtrasBackSeam::BackToMainMenuToExtrasMenu() = nullptr;
        backSeamOwner = nullptr;
    }
}

// Initialize comes before the choice of opening because it hides the black cover, and
// ShowPressAnyKey then raises that cover again. In the other order the gate would start with its
// cover switched off.
void QL_MainMenuManager::Start() {
    if (!QL_Static::haveBeenInitialized) return;
    if (auto* audio = QL_AudioManager::Instance()) audio->PlayMainMenuBGM();
    Initialize();
    // The gate needs all three: arrival from the splash screen, no expo manager and the save
    // feature switched on. Otherwise the title opens at the menu and the cursor is placed a moment
    // later.
    if (QL_Static::fromSplashScreen && !QL_ExpoBuildManager::Instance() && QL_Static::activeSaveLoadFeature) {
        ShowPressAnyKey();
    } else {
        StartCoroutine(DelayMainMenuCursor());
        Show(pressAnyKeyPanel, false);
    }
    mainMenuRenderCameraLength = static_cast<int>(mainMenuCameraRenderArray.size());
}

void QL_MainMenuManager::Initialize() {
    // Maps a pan direction to whether a camera is moving that way now. It has to be reset before
    // InitCameraMainMenuAnimation, whose first pans already mark their directions as taken.
    tweenUsageDict = {{"left", false}, {"right", false}, {"up", false}, {"down", false}};
    Show(coverPanel, false);
    Show(inputNameCanvasPanel, false);
    Show(blackCoverPanel ? blackCoverPanel->gameObject() : nullptr, false);
    if (closeGameButton) closeGameButton->onClick.AddListener([this] { InitQuitGamePopUp(); });
    SetMainMenuButton();
    // The resting x of the button list, read before any slide can move it. CloseMenu passes it on
    // as the goal for the way back, so a later reading would bring the list home to the wrong
    // place.
    if (buttonsPanelRect) defaultButtonPanelPosition = buttonsPanelRect->anchoredPosition().x;
    if (closeOptionButton) closeOptionButton->InitButton([this] { CloseMenu(); });
    InitCameraMainMenuAnimation();
    InitProfileSelect();
}

// Picks the profile panel's layout. An expo manager decides alone when there is one: its Demo mode
// takes the normal layout and its other modes take the demo/expo one. Without it
// activeSaveLoadFeature decides.
void QL_MainMenuManager::InitProfileSelect() {
    auto* profiles = QL_ProfileUIManager::Instance();
    if (!profiles) return;
    if (auto* expo = QL_ExpoBuildManager::Instance()) {
        if (expo->buildModeType == QL_ExpoBuildManager::BuildMode::Demo) profiles->ProfileNormalBuild();
        else profiles->ProfileDemoExpoBuild();
        return;
    }
    if (QL_Static::activeSaveLoadFeature) profiles->ProfileNormalBuild();
    else profiles->ProfileDemoExpoBuild();
}

engine::Routine QL_MainMenuManager::DelayMainMenuCursor() {
    co_await engine::WaitForSeconds{0.1f};
    SetMainMenuCursor();
}

void QL_MainMenuManager::Update() {
    // Input is polled just while the gate waits. HidePressAnyKey moves the state to TWEENING at
    // once, so a second press during the fade neither clicks nor starts the sequence again.
    if (QL_MainMenuManager::InputState() != State::PRESS_ANY_KEY) return;
    if (engine::Input::anyKeyDown() || engine::Input::AnyPadControlWasPressed()) {
        QL_PlayButtonClickSound();
        HidePressAnyKey();
    }
}

// ---------------------------------------------------------------- the gate

void QL_MainMenuManager::ShowMenuPastTheGate(bool shown) {
    std::vector<engine::GameObject*> parts;
    for (engine::Component* panel : std::initializer_list<engine::Component*>{mainMenuGamePanel, mainMenuGamePanelDemo,
                                                                             mainMenuGamePanelExpo, closeGameButton})
        if (panel) parts.push_back(panel->gameObject());
    if (auto* profiles = QL_ProfileUIManager::Instance(); profiles && profiles->changeProfilePanel)
        parts.push_back(profiles->changeProfilePanel);
    for (engine::GameObject* go : parts) {
        auto* group = go->GetComponent<engine::ui::CanvasGroup>();
        if (!group) group = go->AddComponent<engine::ui::CanvasGroup>();
        group->alpha = shown ? 1.0f : 0.0f;
        group->blocksRaycasts = group->interactable = shown;
    }
}

void QL_MainMenuManager::ShowPressAnyKey() {
    // Behind the gate only the title shows: the menu and the welcome come once it is passed.
    ShowMenuPastTheGate(false);
    QL_MainMenuManager::SetInputState(State::TWEENING);
    // A zero-length fade puts the cover up at once, so the prompt is switched on behind black and
    // then revealed over 0.6 seconds. PRESS_ANY_KEY is set at the end of that, which keeps a key
    // held since the intro from passing the gate unseen.
    FadeCover(1, 0).OnComplete([this] {
        Show(pressAnyKeyPanel, true);
        if (pressAnyKeyPanel)
            if (auto* blink = pressAnyKeyPanel->GetComponent<QL_BlinkingText>()) blink->StartFadeText();
        FadeCover(0, 0.6f).OnComplete([this] {
            QL_MainMenuManager::SetInputState(State::PRESS_ANY_KEY);
            Show(blackCoverPanel->gameObject(), false);
        });
    });
}

// Stops the blinking before its panel is deactivated and brings the menu parts back while the
// screen is black. OpenSelectProfile gets 0 because the cover is already opaque: the profile panel
// opens and the cover clears without another fade.
void QL_MainMenuManager::HidePressAnyKey() {
    // Passing the gate uses up the intro's hand-off: a later title in this run opens at the menu.
    QL_Static::fromSplashScreen = false;
    QL_MainMenuManager::SetInputState(State::TWEENING);
    FadeCover(1, 0.6f).OnComplete([this] {
        if (pressAnyKeyPanel)
            if (auto* blink = pressAnyKeyPanel->GetComponent<QL_BlinkingText>()) blink->StopFadeText();
        Show(pressAnyKeyPanel, false);
        ShowMenuPastTheGate(true);
        OpenSelectProfile(0);
    });
}

// Swaps in the profile panel at full black. The duration is used twice, down and up, so 0.5 takes
// about one second before SELECT_PROFILE accepts input.
void QL_MainMenuManager::OpenSelectProfile(float duration) {
    QL_MainMenuManager::SetInputState(State::TWEENING);
    FadeCover(1, duration).OnComplete([this, duration] {
        if (auto* profiles = QL_ProfileUIManager::Instance()) profiles->OpenProfilePanel();
        FadeCover(0, duration).OnComplete([this] {
            QL_MainMenuManager::SetInputState(State::SELECT_PROFILE);
            Show(blackCoverPanel->gameObject(), false);
        });
    });
}

// The name keys are set up for the given profile before their canvas appears, and both happen
// under the full cover, so the player doesn't see the previous contents change.
void QL_MainMenuManager::ShowEnterName(int indexProfile, float duration) {
    QL_MainMenuManager::SetInputState(State::TWEENING);
    FadeCover(1, duration).OnComplete([this, indexProfile, duration] {
        if (auto* names = QL_NameKeys::Instance()) names->Initialize(indexProfile);
        Show(inputNameCanvasPanel, true);
        FadeCover(0, duration).OnComplete([this] { Show(blackCoverPanel->gameObject(), false); });
    });
}

// ---------------------------------------------------------------- panels

void QL_MainMenuManager::DisableOtherMainMenu(int except) {
    for (size_t i = 0; i < buttonList.size(); ++i) {
        auto* b = buttonList[i];
        if (!b || static_cast<int>(i) == except) continue;
        b->SetAlphaButtonGroup(0);
        if (b->button) b->button->SetInteractable(false);
    }
}

// Has two uses. An index of 0 or more just makes that one button visible again and leaves the
// input state and the other buttons as they are. A negative index restores the entire menu, puts
// the cursor at 0 and hands input back.
void QL_MainMenuManager::EnableMainMenu(int only) {
    ClearArrows();
    if (only >= 0) {
        if (only < static_cast<int>(buttonList.size()) && buttonList[only]) buttonList[only]->SetAlphaButtonGroup(1);
        return;
    }
    QL_MainMenuManager::SetInputState(State::MAIN_MENU);
    cursorMenuIdx = 0;
    for (auto* b : buttonList) {
        if (!b) continue;
        b->SetAlphaButtonGroup(1);
        if (b->button) b->button->SetInteractable(true);
    }
    if (auto* profiles = QL_ProfileUIManager::Instance()) profiles->ShowProfileMenu();
    // Runs after the loop, because the loop enables the buttons without distinction and would
    // overwrite whatever this sets on them.
    SetContinueButton();
}

// Shared opening of options and extras. TWEENING is set before anything moves, and the button at
// menuIdx stays visible while the list slides, as a heading for what was chosen.
void QL_MainMenuManager::OpenPanel(int menuIdx, float goal) {
    QL_MainMenuManager::SetInputState(State::TWEENING);
    if (auto* profiles = QL_ProfileUIManager::Instance()) profiles->HideProfileMenu();
    DisableOtherMainMenu(menuIdx);
    HideCloseGameButton();
    StartCoroutine(DoMoveButtonPanel(goal, menuIdx));
}

void QL_MainMenuManager::OpenOption() { OpenPanel(OPTION_IDX, OPEN_MENU_POSITION); }
void QL_MainMenuManager::OpenExtras() { OpenPanel(EXTRAS_IDX, OPEN_EXTRAS_MENU_POSITION); }

// Closes whichever panel is open. The goal here is the list's resting x, and DoMoveButtonPanel
// finds the panel itself from openOption and openExtras.
void QL_MainMenuManager::CloseMenu() {
    QL_MainMenuManager::SetInputState(State::TWEENING);
    StartCoroutine(DoMoveButtonPanel(defaultButtonPanelPosition, MAIN_MENU_IDX));
    if (auto* profiles = QL_ProfileUIManager::Instance()) profiles->UpdateProfileNameUI();
}

// Runs one whole opening or closing across several frames. The meaning of goal depends on menuIdx:
// for extras it is the panel's target y, for MAIN_MENU_IDX the button list's anchored x, and for
// options it goes unused because that y is calculated below.
engine::Routine QL_MainMenuManager::DoMoveButtonPanel(float goal, int menuIdx) {
    // Slides the list to the stop marker's world x, then hides the buttons and their group.
    // Without a marker the target is the list's own x: it stays put, but the 0.9 seconds still
    // pass and the hiding still happens.
    auto slideListAway = [this]() -> tw::TweenHandle {
        if (!buttonsPanelRect) return {};
        const float x = stopPositionPanel ? stopPositionPanel->transform().position().x
                                          : buttonsPanelRect->transform().position().x;
        return tw::DOMoveX(buttonsPanelRect->transform(), x, 0.9f).OnComplete([this] {
            DisableOtherMainMenu(-1);
            Show(buttonsPanelGroup, false);
        });
    };
    if (menuIdx == OPTION_IDX || menuIdx == EXTRAS_IDX) {
        const bool options = menuIdx == OPTION_IDX;
        auto* content = options ? optionsContent : (extrasMenuPanel ? extrasMenuPanel->extrasContent : nullptr);
        auto* line = options ? lineOption : (extrasMenuPanel ? extrasMenuPanel->lineExtras : nullptr);
        // Contents and line start transparent so that the panel arrives empty. The opened callback
        // fades them in when it has come to rest.
        if (content) content->alpha = 0;
        if (line) line->alpha = 0;
        {
        // Waits a frame at a time until the list is gone, so the panel doesn't slide in over
        // buttons that are still moving.
        auto awaited = slideListAway();
        while (awaited.IsActive()) co_await engine::NextFrame{};
    }
        if (options) InitOptionArrow();
        else if (extrasMenuPanel) extrasMenuPanel->InitOptionArrow();
        Show(coverPanel, true);
        auto* rect = options ? optionPanelRect : (extrasMenuPanel ? extrasMenuPanel->extrasPanelRect : nullptr);
        // Each removed option row moves the stop by one row height. With removedOptionCount at 2,
        // y is OPEN_OPTION_POSITION less two OPTION_SIZE.
        const float y = options ? OPEN_OPTION_POSITION - OPTION_SIZE * removedOptionCount : goal;
        Show(options ? optionCanvasPanel : (extrasMenuPanel ? extrasMenuPanel->extrasPanelRect->gameObject() : nullptr),
             true);
        // Captures by value because it normally runs after this coroutine has finished, when
        // references to its locals would dangle. It is the step that lifts coverPanel, records
        // which panel is open and gives input back.
        auto opened = [this, options, content, line] {
            if (options && optionMainMenuManager) optionMainMenuManager->RefreshFlagPosition();
            Show(coverPanel, false);
            if (content) tw::DOFade(content, 1, FADE_DURATION);
            if (line) tw::DOFade(line, 1, FADE_DURATION);
            (options ? openOption : openExtras) = true;
            QL_MainMenuManager::SetInputState(options ? State::OPTION_MAIN_MENU : State::EXTRAS_MAIN_MENU);
        };
        // With no rect there is nothing to slide, so the finish runs at once; otherwise coverPanel
        // would stay up and the state would remain TWEENING.
        if (rect) tw::DOAnchorPosY(rect, y, 0.6f).OnComplete(opened);
        else opened();
        co_return;
    }
    if (menuIdx != MAIN_MENU_IDX) co_return;
    ClearOptionArrow();
    Show(coverPanel, true);
    // The flags set on opening tell which panel to put away. With neither set, this block is
    // skipped and the list just returns to its place.
    if (openOption || openExtras) {
        const bool options = openOption;
        auto* content = options ? optionsContent : (extrasMenuPanel ? extrasMenuPanel->extrasContent : nullptr);
        auto* line = options ? lineOption : (extrasMenuPanel ? extrasMenuPanel->lineExtras : nullptr);
        auto* rect = options ? optionPanelRect : (extrasMenuPanel ? extrasMenuPanel->extrasPanelRect : nullptr);
        // Settings are saved when the options panel begins to close, before the animation, so the
        // save doesn't depend on the coroutine reaching its end.
        if (options) QL_SaveLoadManager::SaveSettingData();
        if (line) tw::DOFade(line, 0, FADE_DURATION);
        if (content) {
        // The line fades alongside for the same FADE_DURATION, so waiting on the contents covers
        // both before the panel moves.
        auto awaited = tw::DOFade(content, 0, FADE_DURATION);
        while (awaited.IsActive()) co_await engine::NextFrame{};
    }
        co_await engine::WaitForSeconds{0.1f};
        if (rect)
            {
        auto awaited = tw::DOAnchorPosY(rect, options ? startPositionOptionsPanel.y : DEFAULT_EXTRAS_MENU_POSITION,
                                            0.6f);
        while (awaited.IsActive()) co_await engine::NextFrame{};
    }
        if (options) {
            Show(optionCanvasPanel, false);
            openOption = false;
            // Makes just the chosen button visible, so the list slides back in with its heading
            // alone. The others return with EnableMainMenu(-1) below.
            EnableMainMenu(OPTION_IDX);
        } else {
            if (rect) Show(rect->gameObject(), false);
            openExtras = false;
            EnableMainMenu(EXTRAS_IDX);
        }
    }
    // Hidden on every path: closing with neither panel open left it over the menu.
    Show(coverPanel, false);
    Show(buttonsPanelGroup, true);
    if (buttonsPanelRect) {
        // Uses the anchored x, the same measure Initialize recorded, while the slide away used a
        // world x. Mixing the two would miss the resting place.
        auto awaited = tw::DOAnchorPosX(buttonsPanelRect, goal, 1.0f);
        while (awaited.IsActive()) co_await engine::NextFrame{};
    }
    if (QL_Static::currentPlatform == QL_Static::Platform::DEKSTOP) ShowCloseGameButton();
    // Sets MAIN_MENU, and so stands after the slide: input opens when the list is back at rest.
    EnableMainMenu(-1);
    if (QL_PadActive()) MouseOverManager(cursorIdx);
}

// ---------------------------------------------------------------- viewers and returns

void QL_MainMenuManager::OpenViewer(const std::function<void()>& show, const std::function<void()>& shown) {
    QL_MainMenuManager::SetInputState(State::TWEENING);
    // The viewer sets itself up once shown and takes the input state from there.
    FadeCover(1, 0.5f, true).OnComplete([this, show, shown] {
        if (show) show();
        FadeCover(0, 0.5f, true).OnComplete([this, shown] {
            Show(blackCoverPanel->gameObject(), false);
            if (shown) shown();
        });
    });
}

void QL_MainMenuManager::OpenGallery() {
    auto* gallery = extrasMenuPanel ? extrasMenuPanel->galleryManager : nullptr;
    OpenViewer([gallery] {
        if (!gallery) return;
        Show(gallery->galleryCanvasPanel, true);
        gallery->Initialize();
    });
}

void QL_MainMenuManager::OpenComic() {
    auto* comics = extrasMenuPanel ? extrasMenuPanel->comicMenuManager : nullptr;
    OpenViewer([comics] {
        if (!comics) return;
        Show(comics->comicCanvasPanel, true);
        comics->Initialize();
    });
}

// Prepares the entries before the fade starts, activates the menu at full black and selects the
// first button when the cover is gone.
void QL_MainMenuManager::OpenAchievement() {
    auto* achievements = extrasMenuPanel ? extrasMenuPanel->achievementMenuManager : nullptr;
    if (achievements) achievements->Init();
    OpenViewer(
        [achievements] {
            if (achievements) achievements->gameObject()->SetActive(true);
        },
        [achievements] {
            if (achievements) achievements->SelectFirstButton();
        });
}

// Covers the gallery and the comics. The achievement menu is a separate object, which
// BackToMainMenuToExtrasMenu switches off itself.
void QL_MainMenuManager::HideViewers() {
    if (!extrasMenuPanel) return;
    if (auto* g = extrasMenuPanel->galleryManager) Show(g->galleryCanvasPanel, false);
    if (auto* c = extrasMenuPanel->comicMenuManager) Show(c->comicCanvasPanel, false);
}

void QL_MainMenuManager::BackToMainMenu() {
    FadeCover(1, 0.5f).OnComplete([this] {
        Show(inputNameCanvasPanel, false);
        HideViewers();
        // The handle is kept so that the buttons and cursor can be brought up to date as the cover
        // starts to lift. The cursor arrives after about 0.1 seconds, well before the half-second
        // fade ends and MAIN_MENU takes input.
        auto t = FadeCover(0, 0.5f);
        SetContinueButton();
        SetPlayOrLoadButton();
        StartCoroutine(DelayMainMenuCursor());
        t.OnComplete([this] {
            Show(blackCoverPanel->gameObject(), false);
            QL_MainMenuManager::SetInputState(State::MAIN_MENU);
        });
    });
}

// Opening a viewer left the extras panel in place and openExtras set, so restoring the state is
// enough here. A later CloseMenu still finds the panel open and slides it away.
void QL_MainMenuManager::BackToMainMenuToExtrasMenu() {
    FadeCover(1, 0.5f).OnComplete([this] {
        Show(inputNameCanvasPanel, false);
        HideViewers();
        if (extrasMenuPanel && extrasMenuPanel->achievementMenuManager)
            extrasMenuPanel->achievementMenuManager->gameObject()->SetActive(false);
        FadeCover(0, 0.5f).OnComplete([this] {
            Show(blackCoverPanel->gameObject(), false);
            QL_MainMenuManager::SetInputState(State::EXTRAS_MAIN_MENU);
        });
    });
}

// ---------------------------------------------------------------- background pans

void QL_MainMenuManager::InitCameraMainMenuAnimation() {
    ShuffleCameraMove(mainMenuCameraRenderArray, directionCameraMove);
}

// Gives each camera its own entry from a shuffled list of directions. The list is taken by value,
// so directionCameraMove keeps its order.
void QL_MainMenuManager::ShuffleCameraMove(const std::vector<QL_MainMenuCameraRender*>& cameras,
                                           std::vector<std::string> dirs) {
    for (size_t i = 0; i < dirs.size(); ++i) {
        // Draws from i up to the end, so entries already placed aren't moved again. With four
        // directions the first draw picks among 0 to 3, the next among 1 to 3.
        const int j = panRandom_.Range(static_cast<int>(i), static_cast<int>(dirs.size()));
        std::swap(dirs[i], dirs[static_cast<size_t>(j)]);
    }
    // The pairing is by index, so unequal counts start no camera at all.
    if (cameras.size() != dirs.size()) return;
    for (size_t i = 0; i < cameras.size(); ++i) MoveAndFadeinCamera(cameras[i], dirs[i]);
}

// Plays one pan and arranges the next. A given direction must match exactly; an empty one accepts
// any direction no camera is using, so that cameras don't drift the same way together.
void QL_MainMenuManager::MoveAndFadeinCamera(QL_MainMenuCameraRender* camera, const std::string& initMovement) {
    if (!camera || !camera->cameraRender) return;
    // Draw only among the pans that fit (drawing until one fits never ended without one), and
    // never a pan with no size, whose duration would divide by 0.
    std::vector<QL_MainMenuCameraTween*> fit;
    for (auto& t : tweenList) {
        if (t.flagUsed || t.ortographicSize <= 0 || !t.origin || !t.goal) continue;
        if (!initMovement.empty() ? t.movementDirection == initMovement : !tweenUsageDict[t.movementDirection])
            fit.push_back(&t);
    }
    if (fit.empty()) {
        engine::Log::Warning("No background pan fits the direction \"" + initMovement + "\"; the camera rests");
        return;
    }
    QL_MainMenuCameraTween* pan = fit[static_cast<size_t>(panRandom_.Range(0, static_cast<int>(fit.size())))];
    // Both marks are needed: the direction steers later free draws away from it, and flagUsed
    // keeps another camera off this very pan.
    tweenUsageDict[pan->movementDirection] = true;
    pan->flagUsed = true;
    auto* cam = camera->cameraRender;
    cam->orthographicSize = pan->ortographicSize;
    auto& tr = cam->gameObject()->transform();
    const engine::Vector3 origin = pan->origin->transform().position();
    const engine::Vector3 goal = pan->goal->transform().position();
    tr.SetPosition(origin);
    const float distance = pan->horizontalMovement ? std::fabs(goal.x - origin.x) : std::fabs(goal.y - origin.y);
    // Dividing by the view size keeps the apparent speed equal at every zoom. A distance of 20 at
    // size 5 lasts 4 / TWEEN_SPEED seconds, and so does 40 at size 10.
    const float duration = distance / pan->ortographicSize / TWEEN_SPEED;
    if (camera->overlayImage) tw::DOFade(camera->overlayImage, 0, 1).SetDelay(0.1f).SetEase(tw::Ease::Linear);
    auto move = pan->horizontalMovement ? tw::DOMoveX(tr, goal.x, duration) : tw::DOMoveY(tr, goal.y, duration);
    // Holds a pointer into tweenList until the move ends, so the list's elements must not be
    // relocated while a pan is running.
    move.SetEase(tw::Ease::Linear).OnComplete([this, pan] {
        pan->flagUsed = false;
        tweenUsageDict[pan->movementDirection] = false;
    });
    // Times the one-second cover to finish with the pan: a pan of 8 seconds starts it at 7. Below
    // one second the delay is held at 0 and the cover ends after the pan. Its completion leads to
    // the next pan, so a camera without an overlay plays just one.
    if (camera->overlayImage)
        tw::DOFade(camera->overlayImage, 1, 1)
            .SetDelay(std::max(0.0f, duration - 1))
            .OnComplete([this, camera] { StartCoroutine(WaitForRandomTime(camera)); });
}

// Rests behind the opaque overlay before the next pan. The low bound never exceeds 2.1 and the
// high one never falls below 2.4, so the range can't invert; bounds of 1.5 and 2.7 give a pause
// between those two.
engine::Routine QL_MainMenuManager::WaitForRandomTime(QL_MainMenuCameraRender* camera) {
    const float lo = panRandom_.Range(0.6f, 2.1f);
    const float hi = panRandom_.Range(2.4f, 3.0f);
    co_await engine::WaitForSeconds{panRandom_.Range(lo, hi)};
    MoveAndFadeinCamera(camera, "");
}

// Frees the given pan even when there is no camera to fade. Otherwise it covers the view for one
// second and draws a new pan with no fixed direction.
void QL_MainMenuManager::FadeOutCamera(QL_MainMenuCameraRender* camera, QL_MainMenuCameraTween* tween) {
    if (tween) tween->flagUsed = false;
    if (!camera || !camera->overlayImage) return;
    tw::DOFade(camera->overlayImage, 1, 1).OnComplete([this, camera] { MoveAndFadeinCamera(camera, ""); });
}

void QL_MainMenuManager::StopAllTweens() {
    // Checks the stored count and the actual size, so a list that shrank after Start isn't read
    // past its end. The transform is the target because the pans' moves are bound to it.
    for (int i = 0; i < mainMenuRenderCameraLength && i < static_cast<int>(mainMenuCameraRenderArray.size()); ++i)
        if (auto* c = mainMenuCameraRenderArray[static_cast<size_t>(i)]; c && c->cameraRender)
            tw::DOKill(c->cameraRender->gameObject()->transform());
}
