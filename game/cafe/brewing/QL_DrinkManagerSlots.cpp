// The station's slots: the ingredient buttons and their pad navigation, adding and resetting,
// the slot captions, the stat bars and the hover preview.
#include <algorithm>
#include <set>

#include "engine/localization/Localization.h"
#include "engine/platform/Unicode.h"
#include "engine/tween/Shortcuts.h"
#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_Button.h"

using engine::Color;
using engine::ui::MoveDirection;
using engine::ui::Navigation;
using I = QL_Static::Ingredients;
using State = QL_ControllerInputManager::State;

namespace {

// Both tints share one grey and differ in alpha: kDimmed marks an ingredient that can't be added
// now, while kHidden makes a button switched off by ingredientsDisableList vanish entirely.
const Color kDimmed{0.2f, 0.2f, 0.2f, 1};
const Color kHidden{0.2f, 0.2f, 0.2f, 0};

// Per code point and by the current language's rules, so every name keeps its letters whole.
std::string UpperCase(const std::string& text) {
    return engine::unicode::ToUpper(text, engine::Localization::CurrentLocale());
}

std::string Term(const std::string& key) { return QL_Localizer::TermText(key); }

// Kills the running tween first, because an older fade would go on writing its own colour over the
// new one. A time of 0 or less sets the colour at once.
void FadeTo(engine::ui::Graphic* g, Color to, float time) {
    if (!g) return;
    engine::tween::TweenManager::KillTarget(g);
    if (time <= 0) g->color = to;
    else engine::tween::DOColor(g, to, time);
}

// A null button counts as off, so callers can pass unassigned button fields directly.
bool IsOn(engine::ui::Button* b) { return b && b->interactable; }

}  // namespace

QL_BrewingStationLink* QL_BrewingStationLink::current = nullptr;

QL_BrewingStationLink* QL_DrinkManager::Link() { return QL_BrewingStationLink::current; }

void QL_DrinkManager::SetInputState(int state) {
    if (QL_BrewingStationLink* link = Link()) link->SetStationInput(static_cast<State>(state));
    else if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(static_cast<State>(state));
}

QL_IngredientButton* QL_DrinkManager::IngredientButtonOf(Button* b) {
    return b ? b->GetComponent<QL_IngredientButton>() : nullptr;
}

// ---------------------------------------------------------------- Init

void QL_DrinkManager::InitBasePrimarySecondaryTextLanguage() {
    // The order matters: AnimateText indexes this list with glass_value, so entry 0 captions the
    // slot that is filled first.
    BREWINGICON_TEXT = {Term(std::string(QL_Localizer::BREW_UI) + "base"), Term(std::string(QL_Localizer::BREW_UI) + "primary"),
                        Term(std::string(QL_Localizer::BREW_UI) + "secondary")};
}

void QL_DrinkManager::Init() {
    InitBasePrimarySecondaryTextLanguage();
    glass_value = 0;
    none = I::none;
    // A second Init (a replayed scene start) must not grow the slot list.
    arrIngredient.assign(MAX_INGREDIENTS_ADD, none);
    // Empties every slot's look, then captions only the base slot, since that is the one to be
    // filled next.
    for (auto& icon : brewingIcons) {
        if (icon.brewingIconImage) icon.brewingIconImage->color = Color{1, 1, 1, 0};
        if (icon.brewingIconText) icon.brewingIconText->text = EMPTY_SLOT_BREW_TEXT;
    }
    if (brewingIcons[0].brewingIconText) brewingIcons[0].brewingIconText->text = BREWINGICON_TEXT[0];

    // Old listeners are dropped before the new one is added; otherwise a repeated Init would make
    // one click run its action twice.
    auto bind = [](Button* b, std::function<void()> fn) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(fn));
    };
    bind(brewingButton, [this] { BrewDrink(); });
    bind(resetBrewingButton, [this] {
        // With an empty glass there is nothing to reset. Otherwise the button goes off here and
        // comes back on at the end of DoResetIngredients, so a second press can't start another
        // reset in between.
        if (glass_value < 1) return;
        StopTextAnimation();
        if (resetBrewingButton) resetBrewingButton->SetInteractable(false);
        ResetIngredients(true);
    });
    bind(serveGlassButton, [this] { ServeGlassDrink(); });
    bind(trashItButton, [this] { TrashBrewAnimation(); });
    bind(latteArtButtonComp, [this] { LatteArtTransition(); });

    // The links must be copied before DisableVerticalNavigation replaces them, because WalkChain
    // later searches these copies and not the live navigation.
    defaultNavigationList.clear();
    for (Button* b : ingredientsButtons)
        if (b) defaultNavigationList[b] = b->navigation;
    DisableVerticalNavigation();
    if (brewInfoPanel) brewInfoPanel->InitBrewInformationButton([this] { BrewInformationClick(); });

    if (auto loc = QL_Static::localizer) {
        auto formulas = loc->GetDrinkNameFormulaLocalization();
        // A key the localizer lacks yields an empty string.
        auto pick = [&](const std::string& key) {
            auto it = formulas.find(key);
            return it != formulas.end() ? it->second : std::string();
        };
        GENERAL_DRINKNAMEFORMULA = pick(GENERAL_DRINKNAMEFORMULA_TAGKEY);
        SAMEINGREDIET_DRINKFORMULA = pick(SAMEINGREDIENT_DRINKFORMULA_TAGKEY);
        LATTE_DRINKNAMEFORMULA = pick(LATTE_DRINKNAMEFORMULA_TAGKEY);
        ingredientsLocList.clear();
        for (const auto& [k, v] : loc->IngredientsNameLocalization()) ingredientsLocList.emplace(k, v);
        predifiendDrinkLocList.clear();
        for (const auto& [k, v] : loc->PredifiendDrinkNameLocalization()) predifiendDrinkLocList.emplace(k, v);
        // Cleared before filling, so terms of a previously loaded language don't remain next to
        // the new ones.
        QL_Static::statsLocalization.clear();
        for (const auto& [k, v] : loc->GetStatsDrinkLocalization()) QL_Static::statsLocalization.emplace(k, v);
    }
}

// A press before the last slot is filled does nothing.
void QL_DrinkManager::BrewDrink() {
    if (glass_value == MAX_INGREDIENTS_ADD) SetUpResultDrink();
}

// Leaves only the stored left and right links, so the pad can't move up or down between
// ingredients while the base is being chosen. RebuildNavigation adds the vertical links again once
// glass_value is above 0. Needs defaultNavigationList to be filled, since the lookup by [] would
// insert a blank entry for an unknown button.
void QL_DrinkManager::DisableVerticalNavigation() {
    for (Button* b : ingredientsButtons) {
        if (!b) continue;
        const Navigation& authored = defaultNavigationList[b];
        Navigation nav;
        nav.mode = Navigation::Mode::Explicit;
        nav.selectOnLeft = authored.selectOnLeft;
        nav.selectOnRight = authored.selectOnRight;
        b->navigation = nav;
    }
}

// ---------------------------------------------------------------- buttons

bool QL_DrinkManager::ButtonAllowed(Button* b) const {
    auto* ib = IngredientButtonOf(b);
    if (!ib) return false;
    if (std::find(ingredientsDisableList.begin(), ingredientsDisableList.end(), ib->value) != ingredientsDisableList.end())
        return false;
    auto record = ib->Record();
    if (!record) return false;  // no record: stays disabled
    // The base slot asks for base_allow, the later slots for mix_allow, with one exception: the
    // ingredient used as base may be repeated. With base_allow 1 and mix_allow 0, for example, an
    // ingredient can fill all slots after opening the glass, but can't join a glass that another
    // one opened.
    if (glass_value == 0) return record->base_allow == 1;
    return record->mix_allow == 1 || (!brewList.empty() && record == brewList[0]);
}

// Recomputes the state, tint and navigation of the ingredient buttons from glass_value, brewList
// and ingredientsDisableList, so it has to run after these have changed. With disableAll set, the
// buttons end up off and dimmed, whatever the rules allow.
void QL_DrinkManager::SetIngredientsButton(bool disableAll) {
    bool selectFirst = false;
    for (size_t i = 0; i < ingredientsButtons.size(); ++i) {
        Button* b = ingredientsButtons[i];
        if (!b) continue;
        b->SetInteractable(false);
        auto* ib = IngredientButtonOf(b);
        bool disabledByEvent = ib && std::find(ingredientsDisableList.begin(), ingredientsDisableList.end(), ib->value) !=
                                         ingredientsDisableList.end();
        // These buttons disappear without a fade and skip the rest of the loop, so they stay
        // non-interactable and the tint below can't make them visible again.
        if (disabledByEvent) {
            FadeTo(b->targetGraphic, kHidden, 0);
            continue;
        }
        bool allowed = !disableAll && ButtonAllowed(b);
        if (glass_value == 0 && i == 0) selectFirst = true;
        FadeTo(b->targetGraphic, allowed ? Color::white() : kDimmed, 0.5f);
        b->SetInteractable(allowed);
    }
    RebuildNavigation();
    // After the buttons are set, so a pad never lands on a disabled one.
    if (selectFirst && !disableAll) SelectCocoa();
    // For a full glass the pass runs once more with disableAll, which turns off what the first
    // pass allowed; FadeTo replaces the fades just started. The second call has disableAll true,
    // so the recursion stops there.
    if (glass_value == MAX_INGREDIENTS_ADD && !disableAll) SetIngredientsButton(true);
}

void QL_DrinkManager::DisableAllIngedientsButton() {
    for (Button* b : ingredientsButtons)
        if (b) b->SetInteractable(false);
}

// The first enabled button along the authored chain in one direction. The walk keeps the
// buttons it has seen, so a ring of disabled buttons ends instead of running for ever.
QL_DrinkManager::Button* QL_DrinkManager::WalkChain(Button* start, MoveDirection dir, bool fromMilkToMix) const {
    // Reads the links saved in Init, because RebuildNavigation overwrites the live ones with
    // shortcuts past disabled buttons. Gives null for a button that was not saved, and for a link
    // that is empty or leads to something other than a Button.
    auto authored = [this](Button* b, MoveDirection d) -> Button* {
        auto it = defaultNavigationList.find(b);
        if (it == defaultNavigationList.end()) return nullptr;
        engine::ui::Selectable* s = nullptr;
        switch (d) {
            case MoveDirection::Left: s = it->second.selectOnLeft.get(); break;
            case MoveDirection::Right: s = it->second.selectOnRight.get(); break;
            case MoveDirection::Up: s = it->second.selectOnUp.get(); break;
            case MoveDirection::Down: s = it->second.selectOnDown.get(); break;
            default: break;
        }
        return dynamic_cast<Button*>(s);
    };
    auto* startButton = IngredientButtonOf(start);
    auto startRecord = startButton ? startButton->Record() : nullptr;
    // Marks a start that fits only the later slots or only the base slot. Such a start may step
    // sideways below when the vertical walk meets a disabled button.
    bool mixOnly = startRecord && startRecord->base_allow == 0 && startRecord->mix_allow == 1;
    bool baseOnly = startRecord && startRecord->base_allow == 1 && startRecord->mix_allow == 0;
    bool vertical = dir == MoveDirection::Up || dir == MoveDirection::Down;

    // The start counts as seen, so a chain that leads back to it ends the walk with null and a
    // button never links to itself.
    std::set<Button*> visited{start};
    Button* next = nullptr;
    // From the milk button the walk may jump straight to one end of the mix ingredients. If that
    // end is unset or is the start itself, the authored link is used instead.
    if (fromMilkToMix) next = dir == MoveDirection::Right ? leftMostMix : rightMostMix;
    if (!next || next == start) next = authored(start, dir);
    // Example: A's right link is B, which is off, and B's right link is C, which is on. B is
    // recorded and passed over, then C is returned. If B led back to A instead, the insert would
    // fail and the result would be null.
    while (next && visited.insert(next).second) {
        bool isIngredient = defaultNavigationList.count(next) > 0;
        // The chain has left the ingredient buttons. A sideways walk may end on such a button if
        // it is on, but a vertical one yields no link.
        if (!isIngredient) return vertical || !IsOn(next) ? nullptr : next;
        if (IsOn(next)) return next;
        Button* step = nullptr;
        // From a disabled button, an upward walk of a mix-only start tries the right neighbour
        // first, and a downward walk of a base-only start the left one. The milk button isn't
        // accepted as such a side step; the walk then goes on in its own direction.
        if (dir == MoveDirection::Up && mixOnly) step = authored(next, MoveDirection::Right);
        else if (dir == MoveDirection::Down && baseOnly) step = authored(next, MoveDirection::Left);
        if (step == milkButton) step = nullptr;
        Button* onward = step ? step : authored(next, dir);
        // The milk button's left search falls back to its own authored chain.
        if (!onward && fromMilkToMix && dir == MoveDirection::Left) {
            // Clearing the flag lets this fallback happen once only. The visited set is kept, so
            // the second chain also ends when it meets a button already checked.
            fromMilkToMix = false;
            onward = authored(start, dir);
        }
        next = onward;
    }
    return nullptr;
}

// Gives each enabled ingredient button direct links to the nearest enabled buttons, so the pad
// skips disabled ones. The buttons must have their interactable state before this runs, as
// WalkChain tests it.
void QL_DrinkManager::RebuildNavigation() {
    bool mixSlot = glass_value > 0;
    bool milkBase = mixSlot && !brewList.empty() && brewList[0] && brewList[0]->ingredientType == I::milk;
    for (Button* b : ingredientsButtons) {
        if (!IsOn(b)) continue;
        Navigation nav;
        nav.mode = Navigation::Mode::Explicit;
        // The jump from milk to the mix ingredients applies only after the base is chosen: to the
        // left with any base, to the right only when milk itself is the base.
        bool fromMilk = mixSlot && b == milkButton;
        nav.selectOnRight = WalkChain(b, MoveDirection::Right, fromMilk && milkBase);
        nav.selectOnLeft = WalkChain(b, MoveDirection::Left, fromMilk);
        if (mixSlot) {
            nav.selectOnUp = WalkChain(b, MoveDirection::Up, false);
            nav.selectOnDown = WalkChain(b, MoveDirection::Down, false);
        }
        b->navigation = nav;
    }
    // A disabled milk button becomes an empty link, so the pad can't move from the panels onto it.
    Button* milk = IsOn(milkButton) ? milkButton : nullptr;
    if (brewInfoPanel) {
        Navigation nav;
        nav.mode = Navigation::Mode::Explicit;
        nav.selectOnDown = resetBrewingButton;
        nav.selectOnUp = milk;
        brewInfoPanel->SetButtonBrewInformationNavigation(nav);
    }
    // Only the mode and the vertical links are replaced here; the left and right links of this
    // button stay as they are.
    if (brewingButton) {
        brewingButton->navigation.mode = Navigation::Mode::Explicit;
        brewingButton->navigation.selectOnUp = resetBrewingButton;
        brewingButton->navigation.selectOnDown = milk;
    }
}

// ---------------------------------------------------------------- focus helpers

void QL_DrinkManager::SelectCocoa() {
    // Acts only while a pad is in use and the station has the input, so that it can't pull focus
    // from another screen. It picks the first entry of ingredientsButtons, whichever ingredient
    // that holds. When that one is off, the fallback chooses the focus and lastSelected isn't
    // changed.
    auto* input = QL_ControllerInputManager::Instance();
    if (!QL_PadActive() || !input || input->currentState != State::BREWING) return;
    if (ingredientsButtons.empty() || !ingredientsButtons[0]) return;
    if (!IsOn(ingredientsButtons[0])) {
        SelectAnyInteractableIngredient();
        return;
    }
    ingredientsButtons[0]->Select();
    lastSelected = ingredientsButtons[0];
}

void QL_DrinkManager::SelectAnyInteractableIngredient() {
    for (Button* b : ingredientsButtons)
        if (IsOn(b)) {
            b->Select();
            return;
        }
    // With no ingredient enabled, focus goes to the next useful action: brewing for a full glass,
    // resetting otherwise.
    Button* fallback = glass_value == MAX_INGREDIENTS_ADD ? brewingButton : resetBrewingButton;
    if (fallback) fallback->Select();
}

void QL_DrinkManager::HandleShoulderButton() {
    QL_BrewingStationLink* link = Link();
    if (!link || link->lastActiveState() != State::BREWING) return;
    // The phone hands the pad's focus over: the station takes the input from under it.
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(State::BREWING);
    if (!lastSelected) SelectAnyInteractableIngredient();
    else if (IsOn(lastSelected)) lastSelected->Select();
    else if (resetBrewingButton) resetBrewingButton->Select();
}

// ---------------------------------------------------------------- adding

int QL_DrinkManager::AddIngredient(I value, Button* selected) {
    // Returns 1 when the ingredient was added, 0 when the glass is full, -1 when the value has no
    // record and -2 when the record isn't allowed in the current slot. The refusals come before
    // any change, so a failed call leaves the glass as it was.
    if (glass_value >= MAX_INGREDIENTS_ADD) return 0;
    auto record = QL_Static::GetIngredientScriptableObject(value);
    if (!record) return -1;
    if (glass_value == 0 ? record->base_allow != 1
                         : record->mix_allow != 1 && (brewList.empty() || record != brewList[0]))
        return -2;
    if (arrIngredient.size() < static_cast<size_t>(MAX_INGREDIENTS_ADD)) arrIngredient.resize(MAX_INGREDIENTS_ADD, none);
    // The value is written at the old count, and the count goes up before SetIngredients, which
    // works on slot glass_value - 1. brewList must have the record before SetIngredientsButton,
    // which compares later choices with its first entry.
    arrIngredient[glass_value] = value;
    brewList.push_back(record);
    glass_value += 1;
    SetIngredients(value, record);
    lastSelected = selected;
    // The hover preview belonged to the slot just filled; without this, SetPreviewStatsDrinkUI
    // would refuse a preview for the next one.
    isPreviewStatsActive = false;
    SetIngredientsButton(false);
    Button* focus = glass_value == MAX_INGREDIENTS_ADD ? brewingButton : lastSelected;
    if (focus) focus->Select();
    return 1;
}

// Shows the newest ingredient in its slot and adds its stats. The amounts depend on the slot: with
// sweetness {3, 2, 1}, the same ingredient adds 3 as base and 2 as primary, so the total is 5
// after two.
void QL_DrinkManager::SetIngredients(I /*value*/, const IngredientPtr& chosen) {
    const int s = glass_value - 1;
    if (s < 0 || s >= MAX_INGREDIENTS_ADD || !chosen) return;
    auto& icon = brewingIcons[s];
    if (icon.brewingIconText) {
        std::string name = Term(std::string(QL_Localizer::DRINK_DESC) + "/" + chosen->name + "Name");
        // A language without the term still names the ingredient.
        if (name.empty()) name = chosen->ingredientName;
        icon.brewingIconText->text = UpperCase(name);
    }
    if (icon.brewingIconImage) {
        if (!chosen->icon.empty()) icon.brewingIconImage->sprite = engine::Sprite::Get(chosen->icon);
        FadeTo(icon.brewingIconImage, Color{1, 1, 1, 1}, 0.5f);
    }
    bitterness += chosen->bitterness[s];
    sweetness += chosen->sweetness[s];
    warmth += chosen->warmth[s];
    coolness += chosen->coolness[s];
    SetStatsDrinkUI();
    AnimateText(s);
}

// ---------------------------------------------------------------- reset

void QL_DrinkManager::ResetIngredients(bool instantReset) {
    // The count is zeroed before the reset routine starts, because the routine's last steps use it
    // to apply the base slot's rules and to blink the first caption. brewList can be cleared
    // afterwards, as neither ButtonAllowed nor RebuildNavigation reads it while glass_value is 0.
    glass_value = 0;
    brewLatched_ = false;
    if (arrIngredient.size() < static_cast<size_t>(MAX_INGREDIENTS_ADD)) arrIngredient.resize(MAX_INGREDIENTS_ADD, none);
    SetBrewingMachine(instantReset);
    sweetness = bitterness = warmth = coolness = 0;
    isPreviewStatsActive = false;
    brewList.clear();
    SetStatsDrinkUI();
}

void QL_DrinkManager::SetBrewingMachine(bool instantReset) {
    // A slow reset takes time, so the ingredients are switched off until the routine has emptied
    // the slots and enables them again.
    if (!instantReset) DisableAllIngedientsButton();
    // A reset still running from before would empty slots the player has filled again.
    resetCoroutine_.Stop();
    resetCoroutine_ = StartCoroutine(DoResetIngredients(instantReset));
    if (statsBarManager) statsBarManager->KillAnimationIndicatorStatsBars();
}

// Empties the slots from last to first. The slow form waits for each fade of 0.35 seconds, so
// three icons take a little over a second; the instant form starts all fades together and doesn't
// wait. The buttons come back only after the loop, when no slot is left to be cleared.
engine::Routine QL_DrinkManager::DoResetIngredients(bool instantReset) {
    for (int slot = MAX_INGREDIENTS_ADD - 1; slot >= 0; --slot) {
        arrIngredient[slot] = none;
        auto& icon = brewingIcons[slot];
        if (icon.brewingIconText) icon.brewingIconText->text = EMPTY_SLOT_BREW_TEXT;
        if (!icon.brewingIconImage) continue;
        engine::tween::TweenManager::KillTarget(icon.brewingIconImage);
        auto fade = engine::tween::DOColor(icon.brewingIconImage, Color{1, 1, 1, 0}, instantReset ? 0.5f : 0.35f);
        if (!instantReset) co_await fade.WaitForCompletion();
    }
    SetIngredientsButton(false);
    if (resetBrewingButton) resetBrewingButton->SetInteractable(true);
    if (brewingButton) brewingButton->SetInteractable(true);
    // With -1 no slot counts as just filled, so this only captions and blinks the slot to fill
    // next.
    AnimateText(-1);
}

// ---------------------------------------------------------------- captions

void QL_DrinkManager::AnimateText(int glass) {
    // The blink may have stopped in its invisible half, so the filled slot's caption is made
    // opaque again.
    if (glass >= 0 && glass < MAX_INGREDIENTS_ADD) {
        if (auto* t = brewingIcons[glass].brewingIconText) t->color.a = 1;
        animateTextCoroutine.Stop();
    }
    // Moves the blinking to the next empty slot. After the last slot glass_value equals
    // MAX_INGREDIENTS_ADD, so nothing is started and no caption blinks.
    if (glass_value <= MAX_INGREDIENTS_ADD - 1) {
        if (auto* t = brewingIcons[glass_value].brewingIconText)
            if (static_cast<size_t>(glass_value) < BREWINGICON_TEXT.size()) t->text = BREWINGICON_TEXT[glass_value];
        animateTextCoroutine.Stop();
        animateTextCoroutine = StartCoroutine(BlinkText(glass_value));
    }
}

// Never ends by itself when the slot has a caption: it runs until animateTextCoroutine is stopped.
// Whoever starts it must keep the handle there and stop the previous one, or two loops would write
// the same alpha.
engine::Routine QL_DrinkManager::BlinkText(int value) {
    engine::ui::Text* t = value >= 0 && value < MAX_INGREDIENTS_ADD ? brewingIcons[value].brewingIconText : nullptr;
    if (!t) co_return;
    for (;;) {
        t->color.a = 0;
        co_await engine::WaitForSeconds{0.6f};
        t->color.a = 1;
        co_await engine::WaitForSeconds{0.6f};
    }
}

void QL_DrinkManager::StopTextAnimation() {
    animateTextCoroutine.Stop();
    // The first caption's colour is given to all of them with full alpha, since a blink may have
    // left one transparent. Without a first caption, white is used.
    Color first = brewingIcons[0].brewingIconText ? brewingIcons[0].brewingIconText->color : Color::white();
    first.a = 1;
    for (auto& icon : brewingIcons)
        if (icon.brewingIconText) {
            engine::tween::TweenManager::KillTarget(icon.brewingIconText);
            icon.brewingIconText->color = first;
        }
}

// ---------------------------------------------------------------- bars and preview

void QL_DrinkManager::SetStatsDrinkUI() {
    if (statsBarManager) statsBarManager->SetIndicatorAllStasBars(sweetness, bitterness, warmth, coolness);
}

void QL_DrinkManager::SetPreviewStatsDrinkUI(const std::array<int, 3>& sweet, const std::array<int, 3>& bitter,
                                             const std::array<int, 3>& warm, const std::array<int, 3>& cool) {
    // One preview at a time: another hover is ignored until the flag is cleared by the matching
    // end of the preview, by adding an ingredient or by a reset.
    if (glass_value >= MAX_INGREDIENTS_ADD || isPreviewStatsActive) return;
    isPreviewStatsActive = true;
    // The preview is for the slot to be filled next, so it uses glass_value itself, where
    // SetIngredients uses glass_value - 1. The check above keeps this index in range.
    const int s = glass_value;
    previewSweet = sweet[s];
    previewBitter = bitter[s];
    previewWarm = warm[s];
    previewCool = cool[s];
    animateTextCoroutine.Stop();
    animateTextCoroutine = StartCoroutine(BlinkText(s));
    // While the information text is open the bars are left alone, but the amounts are already
    // stored, so the end of the preview can still be matched.
    if (informationInfoOpen || !statsBarManager) return;
    // Each bar gets its present total and the total after adding: with sweetness 2 and a preview
    // amount of 1, it is called with 2 and 3.
    statsBarManager->PreviewIndicatorSweetnessStatsBar(sweetness, sweetness + previewSweet);
    statsBarManager->PreviewIndicatorBitternessStatsBar(bitterness, bitterness + previewBitter);
    statsBarManager->PreviewIndicatorWarmthStatsBar(warmth, warmth + previewWarm);
    statsBarManager->PreviewIndicatorCoolnessStatsBar(coolness, coolness + previewCool);
}

void QL_DrinkManager::KillAnimationPreviewStatsDrinkUI(const std::array<int, 3>& sweet, const std::array<int, 3>& bitter,
                                                       const std::array<int, 3>& warm, const std::array<int, 3>& cool) {
    if (glass_value >= MAX_INGREDIENTS_ADD) return;
    const int s = glass_value;
    // Only the ingredient whose amounts for this slot equal the stored ones may end the preview,
    // so leaving one button doesn't cancel the preview of another with different amounts.
    if (sweet[s] != previewSweet || bitter[s] != previewBitter || warm[s] != previewWarm || cool[s] != previewCool) return;
    if (statsBarManager) {
        statsBarManager->KillAnimationIndicatorSweetnessStatsBar(sweetness, sweetness + previewSweet);
        statsBarManager->KillAnimationIndicatorBitternessStatsBar(bitterness, bitterness + previewBitter);
        statsBarManager->KillAnimationIndicatorWarmthStatsBar(warmth, warmth + previewWarm);
        statsBarManager->KillAnimationIndicatorCoolnessStatsBar(coolness, coolness + previewCool);
    }
    // Reset to -1 and not 0, because an ingredient that adds nothing has amounts of 0 and would
    // match.
    previewSweet = previewBitter = previewWarm = previewCool = -1;
    isPreviewStatsActive = false;
}

// ---------------------------------------------------------------- information and layers

void QL_DrinkManager::BrewInformationClick() {
    engine::GameObject* info =
        brewInfoPanel && brewInfoPanel->informationBrewText ? brewInfoPanel->informationBrewText->gameObject() : nullptr;
    engine::GameObject* bars = statsBarManager ? statsBarManager->gameObject() : nullptr;
    // Both calls use the flag's old value, so text and bars always get opposite states; the flag
    // must flip after them.
    Show(info, !informationInfoOpen);
    Show(bars, informationInfoOpen);
    informationInfoOpen = !informationInfoOpen;
}

void QL_DrinkManager::SetDiableIngredientList(std::vector<I> list) { ingredientsDisableList = std::move(list); }

void QL_DrinkManager::SetLayerScreenIngredients() {
    // The picture changes only at the empty glass and after the first ingredient. From the second
    // on the mix picture stays, so it isn't faded in again.
    if (!layerIngredients || glass_value > 1) return;
    layerIngredients->sprite = glass_value == 0 ? baseLayerScreenIngredients : mixLayerScreenIngredients;
    // A time of 0 stops a running fade and makes the new picture transparent at once, so the fade
    // below starts from nothing.
    FadeTo(layerIngredients, Color{1, 1, 1, 0}, 0);
    engine::tween::DOFade(layerIngredients, 1, 0.7f);
}
