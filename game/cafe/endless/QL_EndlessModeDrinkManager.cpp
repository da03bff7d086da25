/*
 * Runs the endless-mode station from request to empty glass. RequestDrink fills the request fields
 * that match generateMode, and CheckDrink later reads the same fields to judge the glass.
 * SetUpResultDrink starts a brew; serving goes through GiveBrewedDrink to ResultDrink, which
 * either judges the glass (challenge) or lets the customer reply (free brew). Glasses leave
 * through TrashSlide, whose callback gives the input back. The flags brewLatched_ and
 * glassLatched_ refuse a second brew or a second outcome, and lastChanceServe on the endless
 * manager holds off the end of a run while a glass is in progress.
 */
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/EventSystem.h"
#include "game/cafe/brewing/QL_BrewingCommands.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_Button.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/persistence/QL_SaveLoadManager.h"

using I = QL_Static::Ingredients;
using State = QL_ControllerInputManager::State;
namespace tw = engine::tween;

namespace {
// The localised ingredient name (the authored one when the table has none).
std::string L(const QL_DrinkManager::IngredientPtr& x) {
    // A null ingredient becomes an empty name, so request text can be built without checking each
    // entry first.
    if (!x) return {};
    auto it = QL_DrinkManager::ingredientsLocList.find(x->ingredientID);
    return it != QL_DrinkManager::ingredientsLocList.end() && !it->second.empty() ? it->second : x->ingredientName;
}
// Without a localizer the result is an empty string, so callers need no check of their own.
std::string Term(const std::string& key) {
    return QL_Static::localizer ? QL_Static::localizer->DirectLocalization(key) : std::string();
}
// A line drawn uniformly; an empty draw falls back to the first non-empty line.
std::string DrawLine(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    // The upper bound must be exclusive for this index to stay inside the list: three lines give
    // 0, 1 or 2.
    const std::string& drawn = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    if (!drawn.empty()) return drawn;
    for (const auto& l : list)
        if (!l.empty()) return l;
    return {};
}
}  // namespace

// With no endless manager attached this is false, and the station behaves as in free brew.
bool QL_EndlessModeDrinkManager::IsChallenge() const {
    return endlessModeManager && endlessModeManager->gameMode == QL_EndlessModeManager::GameMode::CHALLENGEMODE;
}

// ---------------------------------------------------------------- set-up

void QL_EndlessModeDrinkManager::Init() {
    QL_DrinkManager::Init();
    if (auto loc = QL_Static::localizer) {
        requestDrinkDialogueList = loc->RequestDrinkDialogueLocalization();
        freeBrewResponseDialogueList = loc->FreeBrewResponseDialogueLocalization();
        freeBrewResponseNewDialogueList = loc->FreeBrewResponseNewDialogueLocalization();
    }
    // Guarantees that lists 0 to 2 exist even when no localizer filled them, so the indexing below
    // stays in range. List 0 serves ingredient and drink-name requests, list 1 predefined drinks,
    // list 2 stat requests.
    requestDrinkDialogueList.resize(3);
    requestDialogueType1Count = static_cast<int>(requestDrinkDialogueList[0].size());
    requestDialogueType2Count = static_cast<int>(requestDrinkDialogueList[1].size());
    requestDialogueType3Count = static_cast<int>(requestDrinkDialogueList[2].size());
    freeBrewResponseDialogueCount = static_cast<int>(freeBrewResponseDialogueList.size());
    freeBrewResponseNewDialogueCount = static_cast<int>(freeBrewResponseNewDialogueList.size());
    // Looked up once and kept, so the request texts go on using the word fetched here.
    andLocalization = Term("endlessModeDialog/and");
    if (requestDrinkManager) requestDrinkManager->Initialize();
}

// The level is used directly as the GenerateMode value: level 4 selects Stats2, and -1 is raised
// to 0. MAX_LEVEL must therefore not go past AllStats (8), or RequestDrink ends in its default
// branch and asks for nothing.
void QL_EndlessModeDrinkManager::SetGenerateModeLevel(int level) {
    generateMode = static_cast<GenerateMode>(std::clamp(level, 0, QL_EndlessModeManager::MAX_LEVEL));
}

void QL_EndlessModeDrinkManager::SelectCocoa() {
    if (!QL_PadActive() || ingredientsButtons.empty() || !ingredientsButtons[0]) return;
    ingredientsButtons[0]->Select();
}

// ---------------------------------------------------------------- requests

void QL_EndlessModeDrinkManager::ShowRequestLine(size_t list, const std::string& value) {
    // With no line to put the value in, the bare value is shown, so the player can still read the
    // order.
    if (list >= requestDrinkDialogueList.size() || requestDrinkDialogueList[list].empty()) {
        engine::Log::Error("endless mode: request list " + std::to_string(list) + " has no lines");
        SetChatBallonDialogue(value, false);
        return;
    }
    std::string line = DrawLine(requestDrinkDialogueList[list]);
    DrinkStatRules::ReplaceValue(line, value);
    SetChatBallonDialogue(line, false);
}

// The balloon and all four request fields are cleared before anything is generated. If generation
// then fails, the early return leaves a request that CheckDrink refuses, instead of the previous
// customer's order being judged again.
void QL_EndlessModeDrinkManager::RequestDrink() {
    if (!requestDrinkManager) return;
    requestDrinkManager->RandomCharacter();
    requestDrinkManager->SetCameraPositionToBoneFaceSpine(cutInCamera, "MiddleRight");
    SetChatBallonDialogue("", false);
    randomRequestDrink.clear();
    predefiendRequestDrink.reset();
    statsRequestDrink.clear();
    drinkNameRequestDrink.clear();
    switch (generateMode) {
    case GenerateMode::RandomIngredients: {
        randomRequestDrink = requestDrinkManager->GenerateRandomDrink();
        // Guards the three indexed reads below. Ingredients A, B and C are shown as "A, B and C"
        // when the localised word is "and".
        if (randomRequestDrink.size() != 3) return;
        ShowRequestLine(0, L(randomRequestDrink[0]) + ", " + L(randomRequestDrink[1]) + " " + andLocalization + " " +
                               L(randomRequestDrink[2]));
        break;
    }
    case GenerateMode::DrinkName: {
        randomRequestDrink = requestDrinkManager->GenerateNonRecipeDrink();
        if (randomRequestDrink.size() != 3) return;
        // CheckDrink compares this string with drinkName character for character, so a change to
        // the casing here must be matched there. The ingredients drawn above are not compared in
        // this mode: another mix that yields the same name is also correct.
        drinkNameRequestDrink = ToTitleCase(GenerateDrinkName(randomRequestDrink));
        ShowRequestLine(0, drinkNameRequestDrink);
        break;
    }
    case GenerateMode::PredefinedDrink: {
        predefiendRequestDrink = requestDrinkManager->GeneratePredifinedDrink();
        if (!predefiendRequestDrink) return;
        auto it = predifiendDrinkLocList.find(predefiendRequestDrink->drinkID);
        // The localised name is for display only; CheckDrink judges this request by the drink's
        // three ingredient types.
        ShowRequestLine(1, it != predifiendDrinkLocList.end() && !it->second.empty() ? it->second
                                                                                      : predefiendRequestDrink->drinkName);
        break;
    }
    case GenerateMode::Stats1: RequestDrinkStats(1, 2); break;
    // Range leaves out its upper bound, as in DrawLine: this asks for 1 or 2 stats, Stats3 for 1
    // to 3, and Stats4 for 2 or 3. The second argument picks line list 2.
    case GenerateMode::Stats2: RequestDrinkStats(engine::Random::Range(1, 3), 2); break;
    case GenerateMode::Stats3: RequestDrinkStats(engine::Random::Range(1, 4), 2); break;
    case GenerateMode::Stats4: RequestDrinkStats(engine::Random::Range(2, 4), 2); break;
    case GenerateMode::Stats5: RequestDrinkStats(3, 2); break;
    case GenerateMode::AllStats: RequestDrinkStats(4, 2); break;
    default: engine::Log::Error("endless mode: request kind " + std::to_string(static_cast<int>(generateMode)) + " is unknown");
    }
}

// Every entry but the last is followed by a comma, and the localised word goes before the last
// one. Rules a, b, c give "a, b, and c", two rules give "a, and b", and a single rule stands
// alone.
std::string QL_EndlessModeDrinkManager::JoinRequirements(const std::vector<DrinkStatRules>& rules) const {
    std::string text;
    for (size_t i = 0; i < rules.size(); ++i) {
        if (i + 1 == rules.size() && rules.size() > 1) text += andLocalization + " ";
        text += rules[i].ConvertTierValueToTierString();
        if (i + 1 < rules.size()) text += ", ";
    }
    return text;
}

void QL_EndlessModeDrinkManager::RequestDrinkStats(int showStats, size_t index) {
    // A missing request manager counts as an empty result: the balloon stays blank and CheckDrink
    // refuses every glass for this request.
    statsRequestDrink = requestDrinkManager ? requestDrinkManager->GenerateStatsDrink(showStats) : std::vector<DrinkStatRules>{};
    if (statsRequestDrink.empty()) return;
    ShowRequestLine(index, JoinRequirements(statsRequestDrink));
}

// No request is generated here, and ResultDrink does not call CheckDrink outside the challenge.
// The line shown is the one DoFreeBrewResponse puts back after a reply.
void QL_EndlessModeDrinkManager::SetUpFreeBrewMode() {
    if (requestDrinkManager) requestDrinkManager->SetFreeBrewModeCharacter();
    SetChatBallonDialogue(Term("endlessModeDialog/freeBrewDialogue"), false);
}

// ---------------------------------------------------------------- judging

bool QL_EndlessModeDrinkManager::CheckDrink(const std::vector<IngredientPtr>& brewed) const {
    // An empty slot compares as I::none, so the checks below never read through a null pointer.
    auto kind = [](const IngredientPtr& x) { return x ? x->ingredientType : I::none; };
    switch (generateMode) {
    case GenerateMode::RandomIngredients:
        // Slots are compared in order and by ingredient type: the right three ingredients added in
        // another order are a wrong drink.
        if (brewed.size() != 3 || randomRequestDrink.size() != 3) return false;
        for (size_t i = 0; i < 3; ++i)
            if (kind(brewed[i]) != kind(randomRequestDrink[i])) return false;
        return true;
    case GenerateMode::DrinkName:
        // The empty check keeps a request that failed to generate from matching a glass that has
        // no name either.
        return !drinkNameRequestDrink.empty() && drinkName == drinkNameRequestDrink;
    case GenerateMode::PredefinedDrink:
        return predefiendRequestDrink && brewed.size() == 3 && kind(brewed[0]) == predefiendRequestDrink->baseIngredient &&
               kind(brewed[1]) == predefiendRequestDrink->primaryIngredient &&
               kind(brewed[2]) == predefiendRequestDrink->secondaryIngredient;
    default: {
        if (statsRequestDrink.empty()) return false;
        // A rule's statsType is used as the index, so this order must follow that enum's values,
        // which must stay within 0 to 3.
        const int totals[4] = {warmth, coolness, sweetness, bitterness};
        // Each requested stat must land in exactly the requested tier; a stronger one fails as
        // well. Stats that were not requested are not looked at.
        for (const auto& r : statsRequestDrink)
            if (GetTier(static_cast<float>(totals[static_cast<int>(r.statsType)])) != r.valueTier) return false;
        return true;
    }
    }
}

// ---------------------------------------------------------------- the station's flow

void QL_EndlessModeDrinkManager::ToggleBrewCanvas(bool show, bool tweenless, const std::string& position,
                                                  std::function<void()> customCameraFunction) {
    // Stops an earlier toggle first, so that its slides do not pull the same panels against the
    // ones started below.
    KillBrewToggleAnimation();
    const float time = brewanimationTime;
    auto ease = brewPanelAniamtionEasing;
    auto width = [](RectTransform* rt) { return rt ? rt->rect().width : 0.0f; };
    auto height = [](RectTransform* rt) { return rt ? rt->rect().height : 0.0f; };
    if (show) {
        StowGlassView();
        if (brewCanvas) Show(brewCanvas->gameObject(), true);
        SetactiveCanvasBrew(true);
        if (brewingPanel) brewingPanel->SetAnchoredPositionY(0);
        tw::DOAnchorPosX(brewCanvas, 0, time).SetEase(ease);
        tw::DOAnchorPosY(ingredientsCanvas, 0, time).SetEase(ease);
        tw::DOAnchorPosX(chatBallonCanvas, 0, time).SetEase(ease);
        // Brewing input is given at once, while the panels still slide in. A caller that wants it
        // held back must set its own state after this call, as the mode selection does with
        // TWEENING.
        SetInputState(static_cast<int>(State::BREWING));
        ResetIngredients(true);
    } else {
        // tweenless matters only when hiding, and only for these three slides. The glass panel
        // still takes brewanimationTime, so the canvas is switched off after that time in either
        // case.
        const float out = tweenless ? 0 : time;
        tw::DOAnchorPosX(brewCanvas, width(brewCanvas), out).SetEase(ease);
        tw::DOAnchorPosY(ingredientsCanvas, height(ingredientsCanvas), out).SetEase(ease);
        tw::DOAnchorPosX(chatBallonCanvas, -width(chatBallonCanvas), out).SetEase(ease);
        if (auto* black = backgroundBlackLayerBrewImage) {
            // A fade still running on the layer would write its colour again over the clear one
            // set next.
            tw::TweenManager::KillTarget(black);
            black->color = engine::Color{0, 0, 0, 0};
            Show(black->gameObject(), false);
        }
        auto glass = tw::DOAnchorPosX(glassPanel, width(glassPanel), time);
        SlideGlassViewOut(time);
        auto done = [this] {
            SetactiveCanvasBrew(false);
            StowGlassView();
        };
        // Without a glass panel there is no tween to complete, so the clean-up runs directly;
        // otherwise the canvas would stay active.
        if (glass) glass.OnComplete(done);
        else done();
    }
    // A custom camera function replaces the usual move, so position is ignored then. Time-up uses
    // this to return to its staring view.
    if (customCameraFunction) customCameraFunction();
    else MoveCameraBrewMode(show, position);
}

void QL_EndlessModeDrinkManager::MoveCameraBrewMode(bool isBrewMode, const std::string& position) {
    if (endlessModeManager) endlessModeManager->MoveCameraBrewMode(isBrewMode, position, nullptr);
}

void QL_EndlessModeDrinkManager::DisableSmartPhoneBrewMode() {
    if (endlessModeManager) endlessModeManager->CloseSmartPhoneBrewMode(false);
    if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveIngameButtonUIGlassMode(false);
}

void QL_EndlessModeDrinkManager::EnableSmartPhoneBrewMode() {
    if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveIngameButtonUIGlassMode(true);
}

void QL_EndlessModeDrinkManager::ReenableCanvasEndless() {
    if (auto* canvas = QL_CanvasUIManager::Instance()) canvas->SetActiveAnotherCanvasGlassBrewMode(true);
    EnableSmartPhoneBrewMode();
}

void QL_EndlessModeDrinkManager::GetDrinkNameAndColor(const std::vector<I>& ingredients) {
    QL_DrinkManager::GetDrinkNameAndColor(ingredients);
    // The base offers latte art for a recipe that allows it; the challenge never does.
    if (IsChallenge()) Show(latteArtButton, false);
}

void QL_EndlessModeDrinkManager::SetUpLatteArtButton(const std::vector<I>& ingredients) {
    // Hidden rather than left as it was: a button from a free-brew glass must not stay offered.
    if (IsChallenge()) {
        Show(latteArtButton, false);
        return;
    }
    QL_DrinkManager::SetUpLatteArtButton(ingredients);
}

void QL_EndlessModeDrinkManager::SetUpResultDrink() {
    // Ignores a glass that is not full yet, and a second press while the brew is already latched.
    if (glass_value < MAX_INGREDIENTS_ADD || brewLatched_) return;
    brewLatched_ = true;
    SetInputState(static_cast<int>(State::TWEENING));
    // While this is set, the manager's LateUpdate does not end the run even at 0 s, so a glass
    // begun in time can still be served. Every way out of the glass must clear it, or a timed-out
    // run would not close.
    if (endlessModeManager) endlessModeManager->lastChanceServe = true;
    SetImageAnimationBrew();
    GetDrinkNameAndColor(arrIngredient);
    trashCounter = 0;
    ShowRemainingTrash();
    doBrewAnimationCorutine.Stop();
    doBrewAnimationCorutine = StartCoroutine(DoBrewAnination([this] {
        // The glass can be served or trashed only from here on. The state change below sets the
        // glass-viewing input and then returns the manager to the running game.
        glassLatched_ = false;
        SetInteractableGlassOptionsButton(true);
        ChangeGameState(GameState::SERVE_OPTIONS_BREW_MODE);
    }));
}

void QL_EndlessModeDrinkManager::ServeGlassDrink() {
    if (glassLatched_) return;
    // Set before anything else happens, so a second press in the same moment cannot serve or count
    // the glass twice.
    glassLatched_ = true;
    SetInteractableGlassOptionsButton(false);
    GiveBrewedDrink(arrIngredient, false);
}

void QL_EndlessModeDrinkManager::ServeGlassDrinkLatteArt() {
    // Comes before the latch check, so it also runs for a glass that already has its outcome.
    TakeGlassFromLatteArt();
    if (glassLatched_) return;
    glassLatched_ = true;
    SetInteractableGlassOptionsButton(false);
    GiveBrewedDrink(arrIngredient, true);
}

// ResultDrink works from the station's own fields, so a glass with latte art is judged just like a
// plain one.
void QL_EndlessModeDrinkManager::GiveBrewedDrink(const std::vector<I>&, bool) {
    ResultDrink();
    SetDiableIngredientList({});
    SetInputState(static_cast<int>(State::TWEENING));
}

void QL_EndlessModeDrinkManager::ResultDrink() {
    const bool unlocked = QL_Static::CheckUnlockDrink(arrIngredient);
    if (unlocked && endlessModeManager) endlessModeManager->RefreshSmartPhoneNotification();
    // Recipes found while brewing stay found: the profile is written at once.
    QL_SaveLoadManager::SaveProfileData();
    if (IsChallenge()) {
        // Judged before AddCorrectOrder, which can raise the level and with it generateMode;
        // judged afterwards, the glass would be measured against a different kind of request.
        const bool correct = CheckDrink(brewList);
        if (requestDrinkManager) requestDrinkManager->CharacterResponseDrink(correct);
        cutInCorutine.Stop();
        cutInCorutine = StartCoroutine(DoCutIn(correct));
        if (endlessModeManager) {
            if (correct) endlessModeManager->AddCorrectOrder();
            else endlessModeManager->AddWrongOrder();
        }
        return;
    }
    // Copied now because TrashSlide resets the ingredients at once, while the reply that names the
    // drink starts only after the slide.
    const std::string served = drinkName;
    TrashSlide([this, unlocked, served] {
        if (endlessModeManager) endlessModeManager->lastChanceServe = false;
        HandBrewingInput();
        onComplateResultDrinkFreeModeCorutine.Stop();
        onComplateResultDrinkFreeModeCorutine = StartCoroutine(DoFreeBrewResponse(unlocked, served));
    });
}

// Waits for the matching cut-in to finish before going on; without a cut-in UI the result follows
// directly.
engine::Routine QL_EndlessModeDrinkManager::DoCutIn(bool correct) {
    if (cutInAnimationUI) {
        engine::RoutineHandle h =
            correct ? cutInAnimationUI->StartCoroutine(cutInAnimationUI->DoPerfectDrinkAnimation(nullptr, nullptr))
                    : cutInAnimationUI->StartCoroutine(cutInAnimationUI->DoWrongDrinkAnimation(nullptr, nullptr));
        co_await h;
    }
    OnCompleteResultDrinkChallengeMode();
}

void QL_EndlessModeDrinkManager::OnCompleteResultDrinkChallengeMode() {
    // The glass has had its outcome, so a run whose clock reached 0 s meanwhile may now close.
    if (endlessModeManager) endlessModeManager->lastChanceServe = false;
    onCompleteResultChallengeCorutine.Stop();
    onCompleteResultChallengeCorutine = StartCoroutine(DoChallengeResult());
}

engine::Routine QL_EndlessModeDrinkManager::DoChallengeResult() {
    co_await engine::EndOfFrame{};
    // A menu or a question opened over the cut-in: the glass waits for the answer, then goes.
    while (endlessModeManager && endlessModeManager->MenuOverRun()) co_await engine::NextFrame{};
    // If the question was answered with Yes or time ran out, the run is no longer in play: no new
    // customer is called.
    if (!endlessModeManager || endlessModeManager->currentState != GameState::ENDLESS_MODE_INGAME) co_return;
    // At 0 s the run is closing: the served glass was the last one.
    if (endlessModeManager->gameCounterTimer <= 0) co_return;
    // TrashBrewAnimation returns at once on a latched glass, and serving latched it. TrashSlide
    // sets the latch again for the length of the slide.
    glassLatched_ = false;  // the served glass goes to the sink like a trashed one
    TrashBrewAnimation();
    RequestDrink();
}

// Counts nothing and leaves the current request standing; the next customer comes from
// DoChallengeResult.
void QL_EndlessModeDrinkManager::TrashBrewAnimation() {
    if (glassLatched_) return;  // one outcome per glass
    TrashSlide([this] {
        if (endlessModeManager) endlessModeManager->lastChanceServe = false;
        HandBrewingInput();
    });
}

void QL_EndlessModeDrinkManager::ServeGlassFreeBrewAniation(std::function<void()> onComplate) {
    TrashSlide(std::move(onComplate));
}

// The shared way out for served and trashed glasses. It sets the input to TWEENING and does not
// restore it, so the callback has to hand the input on, as the ones here do through
// HandBrewingInput.
void QL_EndlessModeDrinkManager::TrashSlide(std::function<void()> onComplete) {
    SetInputState(static_cast<int>(State::TWEENING));
    KillBrewToggleAnimation();
    SetInteractableGlassOptionsButton(false);
    glassLatched_ = true;
    doTrashAnimationCorutine.Stop();
    doTrashAnimationCorutine = StartCoroutine(DoTrashBrewAnination(brewanimationTime, std::move(onComplete)));
    ResetIngredients(false);
}

// The manager falls back on this when the input remembered by a menu cannot be resumed. Latte art
// is tested first because it takes precedence over the glass latch; a latched glass offers no
// serving, which leaves brewing.
State QL_EndlessModeDrinkManager::StationInput() const {
    if (latteArtHolds_) return State::LATTE_ART;
    return glassLatched_ ? State::BREWING : State::VIEWING_GLASS;
}

bool QL_EndlessModeDrinkManager::SlideUnderWay() const {
    // The free-brew reply is left out on purpose of this list: the input was already handed back
    // before it started, so a resume need not wait for it.
    return doBrewAnimationCorutine || doTrashAnimationCorutine || cutInCorutine || onCompleteResultChallengeCorutine ||
           latteArtAnimationCorutine;
}

// ResetGame calls this, so the flags must be left ready for a new run: a brew may start, and no
// glass can be served until that brew has finished.
void QL_EndlessModeDrinkManager::StopRunRoutines() {
    for (auto* h : {&doBrewAnimationCorutine, &doTrashAnimationCorutine, &onComplateResultDrinkFreeModeCorutine,
                    &onCompleteResultChallengeCorutine, &cutInCorutine})
        h->Stop();
    latteArtAnimationCorutine.Stop();
    brewLatched_ = false;
    glassLatched_ = true;
    latteArtHolds_ = false;
    SetInteractableGlassOptionsButton(false);
    // The stopped routines no longer reach their ends, so the buttons are made usable here.
    if (brewingButton) brewingButton->SetInteractable(true);
    if (resetBrewingButton) resetBrewingButton->SetInteractable(true);
}

// ---------------------------------------------------------------- free brewing

std::pair<std::string, std::string> QL_EndlessModeDrinkManager::SplitResponse(const std::string& line) {
    std::vector<std::string> parts;
    // Only the first brace splits the line: "{wave}Thanks" gives "wave" and "Thanks", and any
    // later brace stays in the text.
    const size_t at = line.find('}');
    if (at == std::string::npos) parts.push_back(line);
    else {
        std::string head = line.substr(0, at), tail = line.substr(at + 1);
        if (!head.empty()) parts.push_back(head);
        if (!tail.empty()) parts.push_back(tail);
    }
    // A line without a brace, or with nothing before it, plays "idle": both "Thanks" and "}Thanks"
    // give "idle" and "Thanks".
    if (parts.size() != 2) return {"idle", parts.empty() ? std::string() : parts[0]};
    std::string anim;
    for (char c : parts[0])
        if (c != '{') anim += c;
    // An empty pair of braces, as in "{}Thanks", also falls back to "idle".
    return {anim.empty() ? "idle" : anim, parts[1]};
}

void QL_EndlessModeDrinkManager::HandBrewingInput() {
    // The manager may hold the input back: it drops it once the run is closing, and under a menu
    // or question it keeps it for the resume. Setting BREWING directly would take the input away
    // from them.
    if (endlessModeManager) endlessModeManager->HandInput(State::BREWING);
    else SetInputState(static_cast<int>(State::BREWING));
}

void QL_EndlessModeDrinkManager::OnComplateResultDrinkFreeMode(bool newRecipe) {
    HandBrewingInput();
    onComplateResultDrinkFreeModeCorutine.Stop();
    onComplateResultDrinkFreeModeCorutine = StartCoroutine(DoFreeBrewResponse(newRecipe, drinkName));
}

// The drink name is taken by value because the routine goes on after its caller has returned; a
// reference could point to a string that no longer exists.
engine::Routine QL_EndlessModeDrinkManager::DoFreeBrewResponse(bool newRecipe, std::string drink) {
    const std::string kept = chatBallonBrewingText ? chatBallonBrewingText->text : std::string();
    // Split before the drink name is put in, so a brace in a name cannot be taken for the end of
    // the animation tag.
    auto [anim, text] = SplitResponse(DrawLine(newRecipe ? freeBrewResponseNewDialogueList : freeBrewResponseDialogueList));
    // A response may name the drink just served.
    DrinkStatRules::ReplaceValue(text, drink);
    SetChatBallonDialogue(text, false);
    // The reply stays up as long as its animation lasts. Without a request manager the wait is 0 s
    // and the earlier line returns almost at once.
    float duration = requestDrinkManager ? requestDrinkManager->ChangeAnimationCharacterNGetTimeLength(anim, "front", true) : 0;
    co_await engine::WaitForSeconds{duration};
    SetChatBallonDialogue(kept, false);
    if (requestDrinkManager) requestDrinkManager->ChangeAnimationCharacter("idle", "front", true);
}
