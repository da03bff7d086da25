/*
 * Runs the hover, click and stat display behaviour of the brewing station's widgets. An ingredient
 * button resolves its record and its station on demand, hands clicks to the station as added
 * ingredients, and turns hovering into a tooltip plus a preview of the record's four stats. The
 * bars show a total by switching segment alpha between 0 and 1, and a preview by blinking segments
 * in a coroutine. A blink has to be stopped before a segment gets a fixed look, because the
 * running coroutine keeps writing the same alpha.
 */
#include "game/cafe/brewing/QL_BrewingStationUI.h"

#include "engine/tween/Shortcuts.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_ToolTipManager.h"

using engine::Color;

// ---------------------------------------------------------------- ingredient button

std::shared_ptr<QL_ScriptableIngredient> QL_IngredientButton::Record() {
    // Hovering can come before Init has run, so the lookup is repeated here while no record is
    // held. The result may still be null, and callers check for that.
    if (!ingredientSO) ingredientSO = QL_Static::GetIngredientScriptableObject(value);
    return ingredientSO;
}

QL_DrinkManager* QL_IngredientButton::Station() {
    // A station set beforehand wins, then one among the parents, then any in the scene. The first
    // hit is kept, while a miss is searched again on the next call.
    if (!drinkManager) drinkManager = gameObject()->GetComponentInParent<QL_DrinkManager>();
    if (!drinkManager) drinkManager = engine::FindFirstObjectByType<QL_DrinkManager>();
    return drinkManager;
}

void QL_IngredientButton::Init() {
    QL_Button::Init();
    if (button) AddButtonOnClick([this] { OnButtonClick(); }, true);
    Station();
    ingredientSO = QL_Static::GetIngredientScriptableObject(value);
    // A kind without a record has nothing to describe: no tooltip.
    tooltipDescriptionText =
        ingredientSO ? QL_Localizer::TermText(std::string(QL_Localizer::DRINK_DESC) + "/" + ingredientSO->name + "Name")
                     : std::string();
}

// Passes the button along with the ingredient kind. Without a station the click does nothing.
void QL_IngredientButton::OnButtonClick() {
    if (QL_DrinkManager* station = Station()) station->AddIngredient(value, button);
}

void QL_IngredientButton::MouseHoverEvent() {
    // A button that can't be pressed shows neither tooltip nor stat preview.
    if (!button || !button->IsInteractable()) return;
    auto record = Record();
    if (!record) return;
    QL_Button::MouseHoverEvent();
    if (auto* tips = QL_ToolTipManager::Instance(); tips && !tooltipDescriptionText.empty())
        tips->ShowToolTip(tooltipDescriptionText, gameObject());
    if (QL_DrinkManager* station = Station())
        station->SetPreviewStatsDrinkUI(record->sweetness, record->bitterness, record->warmth, record->coolness);
}

void QL_IngredientButton::MouseUnHoverEvent() {
    QL_Button::MouseUnHoverEvent();
    // Unlike the hover handler, this doesn't test whether the button is interactable, so a button
    // disabled while the pointer is on it still clears its tooltip and preview.
    if (auto* tips = QL_ToolTipManager::Instance()) tips->HideToolTip();
    auto record = Record();
    if (!record) return;
    if (QL_DrinkManager* station = Station())
        station->KillAnimationPreviewStatsDrinkUI(record->sweetness, record->bitterness, record->warmth,
                                                  record->coolness);
}

// ---------------------------------------------------------------- one stat bar

void QL_BarStatsUI::FillBar(int index) {
    if (!Valid(index)) return;
    // The blink must end first, or its next step would set the alpha back to 0 and hide a filled
    // segment.
    StopAnimationPreviewStats(index);
    fillBarStatsImage[index]->color = Color{1, 1, 1, 1};
}

void QL_BarStatsUI::EmptyBar(int index) {
    if (!Valid(index)) return;
    StopAnimationPreviewStats(index);
    fillBarStatsImage[index]->color = Color{1, 1, 1, 0};
}

void QL_BarStatsUI::PreviewFillBar(int index) {
    if (!Valid(index)) return;
    // The segment starts hidden because the blink waits before its first change, so it first
    // lights up 0.6 seconds later.
    fillBarStatsImage[index]->color = Color{1, 1, 1, 0};
    PlayAnimationPreviewStats(index);
}

void QL_BarStatsUI::PlayAnimationPreviewStats(int index) {
    if (!Valid(index)) return;
    // Awake normally sizes this list. Growing it here covers segments added later or a preview
    // started before Awake, and keeps the index below in range.
    if (animationCorutine.size() < fillBarStatsImage.size()) animationCorutine.resize(fillBarStatsImage.size());
    playAniamtion = true;
    // Stopping the old routine before its handle is replaced keeps two blinks from writing to one
    // segment.
    animationCorutine[index].Stop();
    animationCorutine[index] = StartCoroutine(DoBlink(fillBarStatsImage[index]));
}

void QL_BarStatsUI::KillPreviewAnimation(int index) {
    if (!Valid(index)) return;
    StopAnimationPreviewStats(index);
    playAniamtion = false;
    fillBarStatsImage[index]->color = Color{1, 1, 1, 0};
}

void QL_BarStatsUI::StopAnimationPreviewStats(int index) {
    // Checked against the handle list, not the images, since that list can be shorter when no
    // preview has been started yet.
    if (index < 0 || index >= static_cast<int>(animationCorutine.size())) return;
    animationCorutine[index].Stop();
}

engine::Routine QL_BarStatsUI::DoBlink(engine::ui::Image* segment) {
    // One cycle lasts 1.2 seconds: hidden for 0.6, lit for 0.6. The flag is read only between
    // cycles, so an immediate end needs the routine itself to be stopped.
    while (playAniamtion) {
        co_await engine::WaitForSeconds{0.6f};
        segment->color.a = 1;
        co_await engine::WaitForSeconds{0.6f};
        segment->color.a = 0;
    }
}

// ---------------------------------------------------------------- the four bars

void QL_BarStatsUIManager::SetIndicatorAllStasBars(int sweetness, int bitterness, int warmth, int coolness) {
    // Clears previews first, so no segment is still blinking when the totals are drawn.
    KillAnimationIndicatorStatsBars();
    const int count = SegmentCount();
    const std::pair<QL_BarStatsUI*, int> bars[] = {
        {sweetnessStatsBar, sweetness}, {bitternessStatsBar, bitterness}, {warmthStatsBar, warmth}, {coolnessStatsBar, coolness}};
    // Segments below the total are filled and the rest emptied: with five segments and a total of
    // 3, indices 0 to 2 light up and 3 and 4 go dark. A total of 0 or less empties the bar, and
    // one above the count fills it.
    for (int i = 0; i < count; ++i)
        for (auto [bar, total] : bars) {
            if (!bar) continue;
            if (i < total) bar->FillBar(i);
            else bar->EmptyBar(i);
        }
}

void QL_BarStatsUIManager::KillAnimationIndicatorStatsBars() {
    const int count = SegmentCount();
    for (QL_BarStatsUI* bar : {sweetnessStatsBar, bitternessStatsBar, warmthStatsBar, coolnessStatsBar})
        if (bar)
            for (int i = 0; i < count; ++i) bar->KillPreviewAnimation(i);
}

void QL_BarStatsUIManager::Preview(QL_BarStatsUI* bar, int from, int to) {
    if (!bar) return;
    // The range is half open and clipped to the bar: from -2 to 2 blinks segments 0 and 1. When
    // from is not below to, nothing happens.
    for (int i = std::max(from, 0); i < to && i < SegmentCount(); ++i) bar->PreviewFillBar(i);
}

void QL_BarStatsUIManager::Kill(QL_BarStatsUI* bar, int from, int to) {
    if (!bar) return;
    for (int i = std::max(from, 0); i < to && i < SegmentCount(); ++i) bar->KillPreviewAnimation(i);
}

// ---------------------------------------------------------------- information panel

void QL_BrewInfoUI::InitBrewInformationButton(std::function<void()> action) {
    if (!buttonInformation) return;
    // Old listeners go first, so a repeated setup leaves one action per click. This also drops
    // listeners added elsewhere through AddListener.
    buttonInformation->onClick.RemoveAllListeners();
    buttonInformation->onClick.AddListener(std::move(action));
}

void QL_BrewInfoUI::SetButtonBrewInformationNavigation(const engine::ui::Navigation& navigation) {
    if (buttonInformation) buttonInformation->navigation = navigation;
}

void QL_BrewInfoUI::SetBrewInformation(const std::string& text) {
    if (informationBrewText) informationBrewText->text = text;
}
