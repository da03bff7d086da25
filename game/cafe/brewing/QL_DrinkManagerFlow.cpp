// The life of one brew: the station slides in, the drink brews, then it is served, trashed or
// taken to latte art, and the station slides out.
#include <algorithm>

#include "engine/platform/Unicode.h"
#include "engine/tween/Shortcuts.h"
#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/ui/QL_Button.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"

using engine::Color;
using engine::Vector2;
using State = QL_ControllerInputManager::State;
namespace tw = engine::tween;

namespace {

// Null-tolerant size lookups: a panel not set in the editor counts as 0 wide and 0 high, so the
// offsets computed from it collapse to 0.
float Width(engine::ui::RectTransform* rt) { return rt ? rt->rect().width : 0; }
float Height(engine::ui::RectTransform* rt) { return rt ? rt->rect().height : 0; }

void PlaySfx(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (auto* audio = QL_AudioManager::Instance()) audio->PlaySfx(clip, false, false, -1);
}

void CountStatistic(QL_GameStatisticType type) {
    if (auto profile = QL_Static::profileData)
        profile->AddGameStatisticProgress(QL_GameStatisticData::ConvertToKey(type, ""), 1);
}

// Puts a panel at a position at once. The running tweens are killed first, because a slide still
// in progress would overwrite the new position on its next update. Tweens on panels are looked up
// by their transform, the same key the other kill calls for panels use.
void Place(engine::ui::RectTransform* rt, Vector2 at) {
    if (!rt) return;
    tw::TweenManager::KillTarget(&rt->transform());
    rt->SetAnchoredPosition(at);
}

// Clears and deactivates a black overlay. Fades are registered on the image itself, not its
// transform, so that is the kill target here. DoBrewAnination has to activate the object again
// before it fades it in.
void HideBlack(engine::ui::Image* img) {
    if (!img) return;
    tw::TweenManager::KillTarget(img);
    img->color = Color{0, 0, 0, 0};
    if (img->gameObject()) img->gameObject()->SetActive(false);
}

tw::TweenHandle MoveX(engine::ui::RectTransform* rt, float x, float time) { return tw::DOAnchorPosX(rt, x, time); }
tw::TweenHandle MoveY(engine::ui::RectTransform* rt, float y, float time) { return tw::DOAnchorPosY(rt, y, time); }

}  // namespace

// ---------------------------------------------------------------- routing and small helpers

void QL_DrinkManager::ChangeGameState(GameState gameState) {
    // The station serves two modes, and the link decides which one receives the state. When both
    // managers are present the game manager wins; without a link or a manager the change is
    // dropped.
    QL_BrewingStationLink* link = Link();
    if (!link) return;
    if (link->HasGameManager()) link->ChangeStationState(gameState);
    else if (link->HasEndlessModeManager()) link->ChangeInGameState(gameState);
}

// Keeps trashCounter within the range the rest of the flow relies on: a restored -2 becomes 0 and
// a count above the limit becomes the limit, each with a warning in the log.
void QL_DrinkManager::RestoreTrashCounter(int count) {
    int clamped = std::clamp(count, 0, QL_Static::MAX_TRASH_PER_DAY);
    if (clamped != count)
        engine::Log::Warning("brewing: a restored trash count of " + std::to_string(count) + " is outside 0.." +
                             std::to_string(QL_Static::MAX_TRASH_PER_DAY) + "; using " + std::to_string(clamped));
    trashCounter = clamped;
}

void QL_DrinkManager::InitPositionBrewingCanvas() {
    // The authored x of these two panels is read on the first call only. SlideGlassViewOut shifts
    // their x later, so a second reading could store a moved position as the home position.
    // StowGlassView depends on these values, which stay 0 until this method has run.
    if (!glassViewPlaced_) {
        glassViewPlaced_ = true;
        if (glassOptionsPanel) glassOptionsX_ = glassOptionsPanel->anchoredPosition().x;
        if (latteartButtonPanel) latteArtButtonX_ = latteartButtonPanel->anchoredPosition().x;
    }
    // Each panel is parked just off its own edge by its own size: station and glass to the right,
    // ingredients above, chat to the left, latte-art button below. The other coordinate is kept as
    // it stands. ToggleBrewCanvas slides the first three in to 0 from these places.
    Place(brewCanvas, {Width(brewCanvas), brewCanvas ? brewCanvas->anchoredPosition().y : 0});
    Place(ingredientsCanvas, {ingredientsCanvas ? ingredientsCanvas->anchoredPosition().x : 0, Height(ingredientsCanvas)});
    Place(chatBallonCanvas, {-Width(chatBallonCanvas), chatBallonCanvas ? chatBallonCanvas->anchoredPosition().y : 0});
    Place(glassPanel, {Width(glassPanel), glassPanel ? glassPanel->anchoredPosition().y : 0});
    Place(latteartButtonPanel,
          {latteartButtonPanel ? latteartButtonPanel->anchoredPosition().x : 0, -Height(latteartButtonPanel)});
    HideBlack(backgroundBlackLayerBrewImage);
    SetactiveCanvasBrew(false);
}

void QL_DrinkManager::SetactiveCanvasBrew(bool active) {
    // brewCanvas is not in this list: it is hidden by its position alone, while these three are
    // also switched off.
    for (auto* rt : {ingredientsCanvas, chatBallonCanvas, glassPanel})
        if (rt) Show(rt->gameObject(), active);
}

void QL_DrinkManager::SelectServeGlassButton() {
    if (serveGlassButton) serveGlassButton->Select();
}

// Stops the four slides that ToggleBrewCanvas starts. The closing slide of glassPanel carries the
// callback that deactivates the canvases, so it has to be stopped before the station is shown
// again. The hand, options and latte-art panels are not covered; Place and SlideGlassViewOut kill
// their tweens.
void QL_DrinkManager::KillBrewToggleAnimation() {
    for (auto* rt : {brewCanvas, ingredientsCanvas, chatBallonCanvas, glassPanel})
        if (rt) tw::TweenManager::KillTarget(&rt->transform());
}

void QL_DrinkManager::SetBaristaHandSprite(const SpritePtr& sprite) {
    // A null sprite means "back to the default hand", so callers can reset the picture without
    // knowing the default.
    if (baristaHandImageComp) baristaHandImageComp->sprite = sprite ? sprite : defaultBaristaHand;
}

std::string QL_DrinkManager::GetLastChat() const {
    QL_BrewingStationLink* link = Link();
    // Calling back() on an empty log would be undefined behaviour, so an empty log gives an empty
    // line, as does a missing link.
    if (!link || link->chatLogList().empty()) return {};
    return link->GetStoryText(link->chatLogList().back());
}

void QL_DrinkManager::SetChatBallonDialogue(const std::string& text, bool withAnimation) {
    if (!chatBallonBrewingText) return;
    // A line still being typed would go on writing over the new text, so its tween is stopped in
    // both the instant and the animated case.
    tw::TweenManager::KillTarget(chatBallonBrewingText);
    if (!withAnimation) {
        chatBallonBrewingText->text = text;
        return;
    }
    // Typing starts from an empty balloon. Rich-text tags are stripped before counting, so a bold
    // "Hi" counts as 2 characters and takes 1.2 s, however long its tags are.
    chatBallonBrewingText->text.clear();
    // 0.6 s a character: characters, not bytes, or an accented line would type slower.
    float time = static_cast<float>(engine::unicode::CodePointCount(engine::ui::StripRichTags(text))) * 0.6f;
    tw::DOText(chatBallonBrewingText, text, time, true).SetEase(tw::Ease::Linear);
}

void QL_DrinkManager::MoveCameraBrewMode(bool isBrewMode, const std::string& position) {
    if (QL_BrewingStationLink* link = Link()) link->MoveCameraBrewMode(isBrewMode, position, nullptr);
}

void QL_DrinkManager::DisableSmartPhoneBrewMode() {
    if (QL_BrewingStationLink* link = Link()) link->CloseSmartPhoneBrewMode(false);
    if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveIngameButtonUIGlassMode(false);
}

// Only brings the in-game buttons back; it does not reopen the phone that
// DisableSmartPhoneBrewMode closed.
void QL_DrinkManager::EnableSmartPhoneBrewMode() {
    if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveIngameButtonUIGlassMode(true);
}

// Switches between "a glass is waiting for a decision" (true) and "no decision possible" (false).
// The glass's buttons and the surrounding UI are opposites: while serve, trash and latte art can
// be pressed, the other canvases and the phone buttons are off, and the reverse.
void QL_DrinkManager::SetInteractableGlassOptionsButton(bool value) {
    for (Button* b : {serveGlassButton, trashItButton, latteArtButtonComp})
        if (b) b->SetInteractable(value);
    if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveAnotherCanvasGlassBrewMode(!value);
    if (value) DisableSmartPhoneBrewMode();
    else EnableSmartPhoneBrewMode();
}

// ---------------------------------------------------------------- opening and closing

// The saucer, the glass's buttons and the latte-art button belong with the glass: they leave
// with it, by the same distance, so nothing drifts off it or stays behind on the counter.
void QL_DrinkManager::SlideGlassViewOut(float time) {
    const float by = Width(glassPanel);
    for (auto* rt : {handPanel, glassOptionsPanel, latteartButtonPanel})
        if (rt) {
            // The target is computed from the current x, so a running slide is stopped first. With
            // a glass 600 wide, a panel at x 40 goes to 640. Repeated calls add up, which is why
            // StowGlassView puts the stored x back afterwards.
            tw::TweenManager::KillTarget(&rt->transform());
            MoveX(rt, rt->anchoredPosition().x + by, time);
        }
}

// Above the screen at any window size: the height of the canvas the panel is laid out on, in
// its own units. (The window's height in pixels is that only at full HD: in a smaller window
// Serve and Trash stayed in view over the station after the first glass.)
float QL_DrinkManager::GlassOptionsHiddenY() const {
    // The parent's height is used because the panel's anchored position is in the parent's units.
    // 1080 only stands in when there is no panel or no parent.
    engine::ui::RectTransform* canvas = glassOptionsPanel ? glassOptionsPanel->parentRect() : nullptr;
    return canvas ? canvas->rect().height : 1080;
}

// Out of view and out of the pointer's way: the glass view's panels at their hidden places
// (their x back where the brew expects it), and the brew's pictures clear.
void QL_DrinkManager::StowGlassView() {
    Place(handPanel, {Width(handPanel), -Height(handPanel)});
    // Uses the stored x rather than the current one, since the slide out has moved the panel
    // sideways by the width of the glass.
    Place(glassOptionsPanel, {glassOptionsX_, GlassOptionsHiddenY()});
    Place(latteartButtonPanel, {latteArtButtonX_, -Height(latteartButtonPanel)});
    for (auto* frame : brewSceneAnimationImage)
        if (frame) {
            tw::TweenManager::KillTarget(frame);
            // White with alpha 0 keeps the picture's own colours, so the next brew only has to
            // fade alpha up to 1.
            frame->color = Color{1, 1, 1, 0};
        }
}

// Opens or closes the station. Opening reports BREW_MODE straight away, while the panels are still
// sliding; closing reports DIALOGUE_INGAME only when the glass slide has ended, and the canvases
// stay active until then so the slides remain visible.
void QL_DrinkManager::ToggleBrewCanvas(bool show, bool tweenless, const std::string& position,
                                       std::function<void()> customCameraFunction) {
    KillBrewToggleAnimation();
    ChangeGameState(GameState::TWINNING);
    const float time = brewanimationTime;
    if (show) {
        // Each order starts on a clean station, whatever the last one left on the counter.
        StowGlassView();
        SetactiveCanvasBrew(true);
        SetChatBallonDialogue(GetLastChat(), false);
        // A brew lifts brewingPanel by its own height, and within this flow only the trash
        // animation lowers it again. After a served glass it is still up, so it is put back here.
        if (brewingPanel) brewingPanel->SetAnchoredPositionY(0);
        MoveX(brewCanvas, 0, time).SetEase(brewPanelAniamtionEasing);
        MoveX(chatBallonCanvas, 0, time).SetEase(brewPanelAniamtionEasing);
        ChangeGameState(GameState::BREW_MODE);
        MoveY(ingredientsCanvas, 0, time).SetEase(brewPanelAniamtionEasing);
    } else {
        // tweenless gives the three station panels a duration of 0. The glass and its panels keep
        // the full time, and the closing callback waits for them.
        const float out = tweenless ? 0 : time;
        MoveX(brewCanvas, Width(brewCanvas), out).SetEase(brewPanelAniamtionEasing);
        MoveY(ingredientsCanvas, Height(ingredientsCanvas), out).SetEase(brewPanelAniamtionEasing);
        MoveX(chatBallonCanvas, -Width(chatBallonCanvas), out).SetEase(brewPanelAniamtionEasing);
        auto glass = MoveX(glassPanel, Width(glassPanel), time);
        SlideGlassViewOut(time);
        auto done = [this] {
            ChangeGameState(GameState::DIALOGUE_INGAME);
            SetactiveCanvasBrew(false);
            StowGlassView();
        };
        // Without a slide tween there is nothing to call the callback, and the station would stay
        // active in the TWINNING state, so the closing steps run at once.
        if (glass) glass.OnComplete(done);
        else done();
    }
    // A caller's camera function replaces the normal camera move; the two never both run.
    if (customCameraFunction) customCameraFunction();
    else MoveCameraBrewMode(show, position);
}

// ---------------------------------------------------------------- brewing

void QL_DrinkManager::SetImageAnimationBrew() {
    // Fewer than three entries in brewList leave null records here, and every use below turns null
    // into the default picture or sound.
    IngredientPtr b = brewList.size() > 0 ? brewList[0] : nullptr;
    IngredientPtr p = brewList.size() > 1 ? brewList[1] : nullptr;
    IngredientPtr s = brewList.size() > 2 ? brewList[2] : nullptr;
    auto sprite = [](const std::string& name, const SpritePtr& fallback) {
        // Only an empty name selects the fallback picture; otherwise the result of the lookup is
        // used as it comes. The clip helper below also falls back when a named clip is not found.
        return name.empty() ? fallback : engine::Sprite::Get(name);
    };
    auto clip = [](const std::string& name, const engine::AudioClipPtr& fallback) {
        auto c = name.empty() ? nullptr : engine::AudioClips::Find(name);
        return c ? c : fallback;
    };
    auto set = [this](int frame, const SpritePtr& sp) {
        if (brewSceneAnimationImage[frame]) brewSceneAnimationImage[frame]->sprite = sp;
    };
    set(2, sprite(b ? b->ingredientWaterImage : "", defaultDrinkBrewAnimation));
    brewSceneAnimationSFX[2] = waterBrewSFX;
    set(0, sprite(b ? b->ingredientAnimationImage : "", defaultSpoonBrewAnimation));
    brewSceneAnimationSFX[0] = clip(b ? b->ingredientsAnimationSFX : "", spoonBrewSFX);
    // The second picture should show something other than the first ingredient. The last slot is
    // preferred, then the middle one. For A, B, C it is C; for A, B, A it is B; for A, A, A there
    // is none and the default stats picture is used. Records are compared by pointer.
    IngredientPtr second = s && s != b ? s : (p && p != b ? p : nullptr);
    set(1, second ? sprite(second->ingredientAnimationImage, defaultStatsBrewAnimation) : defaultStatsBrewAnimation);
    brewSceneAnimationSFX[1] = second ? clip(second->ingredientsAnimationSFX, statsBrewSFX) : statsBrewSFX;
}

void QL_DrinkManager::ShowRemainingTrash() {
    if (remainingTrashText)
        remainingTrashText->text = "x" + std::to_string(std::max(0, QL_Static::MAX_TRASH_PER_DAY - trashCounter));
}

void QL_DrinkManager::SetUpResultDrink() {
    // Brewing needs all three slots filled: with glass_value at 2 the press does nothing. The
    // latch turns away a second press, which would restart the animation from the beginning.
    if (glass_value < MAX_INGREDIENTS_ADD || brewLatched_) return;
    brewLatched_ = true;
    SetImageAnimationBrew();
    GetDrinkNameAndColor(arrIngredient);
    ShowRemainingTrash();
    SetInputState(static_cast<int>(State::TWEENING));
    brewCoroutine_.Stop();
    brewCoroutine_ = StartCoroutine(DoBrewAnination([this] {
        // Runs at the end of the brew animation. The latch opens before the buttons do, because
        // Serve, TrashBrewAnimation and LatteArtTransition all return at once while it is closed.
        glassLatched_ = false;
        SetInteractableGlassOptionsButton(true);
        ChangeGameState(GameState::SERVE_OPTIONS_BREW_MODE);
    }));
}

engine::Routine QL_DrinkManager::DoBrewAnination(std::function<void()> onComplate) {
    const float time = brewanimationTime;
    // At the daily limit the trash button is hidden, leaving the player to serve the drink or take
    // it to latte art.
    if (trashItButton) Show(trashItButton->gameObject(), trashCounter < QL_Static::MAX_TRASH_PER_DAY);
    if (brewingButton) brewingButton->SetInteractable(false);
    if (resetBrewingButton) resetBrewingButton->SetInteractable(false);
    for (auto* frame : brewSceneAnimationImage)
        if (frame) frame->color = Color{1, 1, 1, 0};
    SetInputState(static_cast<int>(State::TWEENING));
    co_await MoveY(brewingPanel, Height(brewingPanel), time).WaitForCompletion();

    // Not awaited: the ingredients leave while the first picture is already fading in.
    MoveY(ingredientsCanvas, Height(ingredientsCanvas), time);
    for (int frame = 0; frame < 3; ++frame) {
        PlaySfx(brewSceneAnimationSFX[frame]);
        // An ingredient's own sound on the second picture is layered over the stats sound. The
        // comparison keeps the default from playing twice when it is already the clip of that
        // frame.
        if (frame == 1 && brewSceneAnimationSFX[frame] != statsBrewSFX) PlaySfx(statsBrewSFX);
        // Each fade is awaited, so the three pictures appear one after another over about 2.7 s. A
        // frame without an image still plays its sound but adds no wait.
        if (auto* img = brewSceneAnimationImage[frame]) co_await tw::DOFade(img, 1, 0.9f).WaitForCompletion();
    }

    // The glass view's panels are put at their hidden places before the glass arrives, so that the
    // slides further down start from out of view.
    Place(handPanel, {Width(handPanel), -Height(handPanel)});
    Place(glassOptionsPanel, {glassOptionsPanel ? glassOptionsPanel->anchoredPosition().x : 0, GlassOptionsHiddenY()});
    Place(latteartButtonPanel,
          {latteartButtonPanel ? latteartButtonPanel->anchoredPosition().x : 0, -Height(latteartButtonPanel)});
    if (backgroundBlackLayerGlassServeImage) backgroundBlackLayerGlassServeImage->color = Color{0, 0, 0, 0};
    // Shifts the station left to make room for the glass. With a brewing panel 800 wide the target
    // is -(800 / 1.6) - 6 = -506. DoTrashBrewAnination brings it back to 0.
    MoveX(brewCanvas, -(Width(brewingPanel) / 1.6f) - 6, time);
    co_await MoveX(glassPanel, 0, time).WaitForCompletion();

    if (auto* black = backgroundBlackLayerBrewImage) {
        black->color = Color{0, 0, 0, 0};
        Show(black->gameObject(), true);
        co_await tw::DOFade(black, 0.6f, time).WaitForCompletion();
    }

    PlaySfx(bellReadyBrewSFX);
    // These last slides are started but not awaited. The callback runs one frame later, so the
    // glass can already be served while its panels are still coming in.
    tw::DOAnchorPos(handPanel, {0, 0}, time);
    MoveY(glassOptionsPanel, 0, time);
    MoveY(latteartButtonPanel, 0, time);
    if (backgroundBlackLayerGlassServeImage) tw::DOFade(backgroundBlackLayerGlassServeImage, 0.6f, time);
    co_await engine::NextFrame{};
    if (onComplate) onComplate();
}

// ---------------------------------------------------------------- serving

void QL_DrinkManager::ServeGlassDrink() { Serve(false); }

void QL_DrinkManager::ServeGlassDrinkLatteArt() {
    // While latte art holds the glass the latch is closed and Serve would return without doing
    // anything, so the glass is taken back first. The result is ignored: if latte art held
    // nothing, the latch alone decides.
    TakeGlassFromLatteArt();
    Serve(true);
}

void QL_DrinkManager::Serve(bool latteArt) {
    // One outcome per glass: a click and a pad button in the same frame judge once.
    if (glassLatched_) return;
    glassLatched_ = true;
    HideBlack(backgroundBlackLayerBrewImage);
    engine::ui::ClearSelection();
    GiveBrewedDrink(arrIngredient, latteArt);
    if (brewingButton) brewingButton->SetInteractable(true);
    if (resetBrewingButton) resetBrewingButton->SetInteractable(true);
    SetInteractableGlassOptionsButton(false);
    CountStatistic(QL_GameStatisticType::SERVE_DRINK);
    // Each serve raises two counters, the total and the one for its kind, so the total equals
    // normal and latte-art serves together.
    CountStatistic(latteArt ? QL_GameStatisticType::SERVE_DRINK_LATTEART : QL_GameStatisticType::SERVE_DRINK_NORMAL);
}

void QL_DrinkManager::GiveBrewedDrink(const std::vector<QL_Static::Ingredients>& ingredients, bool latteart) {
    const std::vector<QL_Static::Ingredients> served = ingredients;  // the slots are reset below
    QL_BrewingStationLink* link = Link();
    // The tiers come from the station's current stats, so they are handed over before
    // ResetIngredients below.
    if (link) link->SetActualTierList(GetDrinkTierList(warmth, coolness, sweetness, bitterness));
    // The unlock check stands first in the condition so that it runs even without a link; only the
    // phone notification needs one.
    if (QL_Static::CheckUnlockDrink(served) && link) link->RefreshSmartPhoneNotification();
    if (link) link->CheckDrink(served, latteart);
    // The authored name, so statistics keyed by drink count the same in every language; a
    // triple that is no recipe has no name.
    auto recipe = QL_Static::GetPredefinedDrinkScriptableOject(served);
    if (link) link->SaveBrewedDrink(served, latteart, recipe ? recipe->drinkName : std::string());
    ResetIngredients(true);
    SetDiableIngredientList({});
    // Reported last, after the drink has been judged and saved and the slots reset, so whatever
    // reacts to this state finds the order complete.
    ChangeGameState(GameState::FINISH_BREW_MODE);
}

// ---------------------------------------------------------------- trashing

void QL_DrinkManager::TrashBrewAnimation() {
    // Refused when there is no glass to decide on or the daily limit is reached. The limit is
    // tested here as well as by hiding the button, so other ways of calling this are covered too.
    if (glassLatched_ || trashCounter >= QL_Static::MAX_TRASH_PER_DAY) return;
    glassLatched_ = true;
    KillBrewToggleAnimation();
    SetInteractableGlassOptionsButton(false);
    trashCoroutine_.Stop();
    trashCoroutine_ = StartCoroutine(DoAnimationTrash());
    ResetIngredients(false);
    CountStatistic(QL_GameStatisticType::TRASH_DRINK);
}

// Plays the trash in two awaited stages: first the counter drops and the icon shakes, then the
// glass leaves and the station returns. BREW_MODE is reported at the end of the second, and the
// normal icon comes back last.
engine::Routine QL_DrinkManager::DoAnimationTrash() {
    ChangeGameState(GameState::TWINNING);
    co_await DoRemaningTextAnimation();
    co_await DoTrashBrewAnination(brewanimationTime, [this] { ChangeGameState(GameState::BREW_MODE); });
    if (trashImage) trashImage->sprite = trashIcon;
}

engine::Routine QL_DrinkManager::DoRemaningTextAnimation() {
    // The count goes up before the text is built, so the text shows what is left after this trash:
    // with a limit of N and none used, it changes to N - 1.
    trashCounter = std::min(trashCounter + 1, QL_Static::MAX_TRASH_PER_DAY);
    if (remainingTrashText)
        tw::DOText(remainingTrashText, "x" + std::to_string(QL_Static::MAX_TRASH_PER_DAY - trashCounter), 0.3f);
    if (trashImage) {
        trashImage->sprite = trashDecrestIcon;
        engine::ui::RectTransform* rt = trashImage->rectTransform();
        const float x0 = rt ? rt->anchoredPosition().x : 0;
        // The offsets are measured from the starting x, not from the previous step: from 100 the
        // icon goes to 105, 95, 110, 90 and back to 100. The closing 0 keeps repeated trashes from
        // moving the icon away. The shake takes 0.5 s.
        for (float dx : {5.0f, -5.0f, 10.0f, -10.0f, 0.0f})
            co_await MoveX(rt, x0 + dx, 0.1f).SetEase(tw::Ease::OutBounce).WaitForCompletion();
    }
    co_await engine::WaitForSeconds{0.3f};
}

engine::Routine QL_DrinkManager::DoTrashBrewAnination(float time, std::function<void()> onComplate) {
    HideBlack(backgroundBlackLayerBrewImage);
    MoveX(glassPanel, Width(glassPanel), time);
    SlideGlassViewOut(time);
    // The glass, its panels and the station all slide for the same time, so awaiting this one
    // covers them. Only then does StowGlassView move the panels, which would otherwise jump while
    // in view.
    co_await MoveX(brewCanvas, 0, time).WaitForCompletion();
    StowGlassView();
    MoveY(ingredientsCanvas, 0, time);
    co_await MoveY(brewingPanel, 0, time).WaitForCompletion();
    co_await engine::NextFrame{};
    // Undoes the lock set at the start of DoBrewAnination, once the panel is back in place and a
    // new brew can begin.
    if (brewingButton) brewingButton->SetInteractable(true);
    if (resetBrewingButton) resetBrewingButton->SetInteractable(true);
    if (onComplate) onComplate();
}

// ---------------------------------------------------------------- latte art

void QL_DrinkManager::LatteArtTransition() {
    if (glassLatched_) return;
    // The glass is latte art's from here: a serve or trash click during the opening would judge
    // or empty the glass the screen is about to draw on.
    glassLatched_ = true;
    // Records that the latch is closed because latte art has the glass, not because it was served
    // or trashed. TakeGlassFromLatteArt reopens the latch only in this case.
    latteArtHolds_ = true;
    SetInteractableGlassOptionsButton(false);
    engine::ui::ClearSelection();
    latteArtAnimationCorutine.Stop();
    latteArtAnimationCorutine = StartCoroutine(DoLateArtOpenAnimation());
}

engine::Routine QL_DrinkManager::DoLateArtOpenAnimation() {
    ChangeGameState(GameState::TWINNING);
    const float time = brewanimationTime;
    tw::DOAnchorPos(handPanel, {Width(handPanel), -Height(handPanel)}, time);
    MoveY(latteartButtonPanel, -Height(latteartButtonPanel), time);
    // The three slides share one duration, so waiting for the last one is enough before the screen
    // opens. The glass itself is not moved.
    co_await MoveY(glassOptionsPanel, GlassOptionsHiddenY(), time).WaitForCompletion();
    if (!latteArtHolds_ || glass_value < MAX_INGREDIENTS_ADD) co_return;  // the glass is gone meanwhile
    if (QL_BrewingStationLink* link = Link()) link->ActivateLatteArt();
}

// Ends latte art's hold and reopens the latch. A second call returns false and leaves the latch
// alone, so a glass already served cannot become servable again this way.
bool QL_DrinkManager::TakeGlassFromLatteArt() {
    if (!latteArtHolds_) return false;
    latteArtHolds_ = false;
    glassLatched_ = false;
    return true;
}

void QL_DrinkManager::GlassAnimationIn() {
    // The buttons come back only if latte art really held a glass; otherwise the panels slide in
    // and the buttons keep their state.
    if (TakeGlassFromLatteArt()) SetInteractableGlassOptionsButton(true);
    glassInCoroutine_.Stop();
    glassInCoroutine_ = StartCoroutine(DoGlassAnimationIn());
}

engine::Routine QL_DrinkManager::DoGlassAnimationIn() {
    ChangeGameState(GameState::TWINNING);
    const float time = brewanimationTime;
    // Each panel is first put at its hidden place, which also stops an opening slide still in
    // progress, and then slid to 0. glassPanel is left alone, since opening latte art did not move
    // it.
    Place(handPanel, {Width(handPanel), -Height(handPanel)});
    Place(glassOptionsPanel, {glassOptionsPanel ? glassOptionsPanel->anchoredPosition().x : 0, GlassOptionsHiddenY()});
    tw::DOAnchorPos(handPanel, {0, 0}, time);
    Place(latteartButtonPanel,
          {latteartButtonPanel ? latteartButtonPanel->anchoredPosition().x : 0, -Height(latteartButtonPanel)});
    MoveY(latteartButtonPanel, 0, time);
    co_await MoveY(glassOptionsPanel, 0, time).WaitForCompletion();
}
