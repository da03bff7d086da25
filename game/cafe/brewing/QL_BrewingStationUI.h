#pragma once
// The station's small widgets: an ingredient button, one stat bar of segments, the four bars
// together, and the information panel with its button.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/core/ui/QL_Button.h"

class QL_DrinkManager;

class QL_IngredientButton : public QL_Button {
public:
    QL_Static::Ingredients value = QL_Static::Ingredients::none;
    QL_DrinkManager* drinkManager = nullptr;  // none: the scene's station
    std::shared_ptr<QL_ScriptableIngredient> ingredientSO;
    std::string tooltipDescriptionText;

    // Bound when the button first runs, so the content and the station exist by then.
    void Awake() override {}
    void Start() override { Init(); }
    void Init() override;
    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;
    void OnButtonClick();

    // The record of `value`, looked up when Init has not run yet; none without one.
    std::shared_ptr<QL_ScriptableIngredient> Record();
    QL_DrinkManager* Station();
};

class QL_BarStatsUI : public engine::Behaviour {
public:
    std::vector<engine::ui::Image*> fillBarStatsImage;
    std::vector<engine::RoutineHandle> animationCorutine;  // one per segment
    bool playAniamtion = false;

    int SegmentCount() const { return static_cast<int>(fillBarStatsImage.size()); }
    void FillBar(int index);
    void EmptyBar(int index);
    void PreviewFillBar(int index);
    void PlayAnimationPreviewStats(int index);
    void KillPreviewAnimation(int index);
    void StopAnimationPreviewStats(int index);

    void Awake() override { animationCorutine.resize(fillBarStatsImage.size()); }

private:
    bool Valid(int index) const { return index >= 0 && index < SegmentCount() && fillBarStatsImage[index]; }
    engine::Routine DoBlink(engine::ui::Image* segment);
};

class QL_BarStatsUIManager : public engine::Behaviour {
public:
    QL_BarStatsUI* sweetnessStatsBar = nullptr;
    QL_BarStatsUI* bitternessStatsBar = nullptr;
    QL_BarStatsUI* warmthStatsBar = nullptr;
    QL_BarStatsUI* coolnessStatsBar = nullptr;

    // The sweetness bar's count drives every loop (all four bars are alike).
    int SegmentCount() const { return sweetnessStatsBar ? sweetnessStatsBar->SegmentCount() : 0; }
    void SetIndicatorAllStasBars(int sweetness, int bitterness, int warmth, int coolness);
    void KillAnimationIndicatorStatsBars();
    void PreviewIndicatorSweetnessStatsBar(int from, int to) { Preview(sweetnessStatsBar, from, to); }
    void PreviewIndicatorBitternessStatsBar(int from, int to) { Preview(bitternessStatsBar, from, to); }
    void PreviewIndicatorWarmthStatsBar(int from, int to) { Preview(warmthStatsBar, from, to); }
    void PreviewIndicatorCoolnessStatsBar(int from, int to) { Preview(coolnessStatsBar, from, to); }
    void KillAnimationIndicatorSweetnessStatsBar(int from, int to) { Kill(sweetnessStatsBar, from, to); }
    void KillAnimationIndicatorBitternessStatsBar(int from, int to) { Kill(bitternessStatsBar, from, to); }
    void KillAnimationIndicatorWarmthStatsBar(int from, int to) { Kill(warmthStatsBar, from, to); }
    void KillAnimationIndicatorCoolnessStatsBar(int from, int to) { Kill(coolnessStatsBar, from, to); }

private:
    void Preview(QL_BarStatsUI* bar, int from, int to);
    void Kill(QL_BarStatsUI* bar, int from, int to);
};

class QL_BrewInfoUI : public engine::Behaviour {
public:
    engine::ui::Button* buttonInformation = nullptr;
    engine::ui::Text* informationBrewText = nullptr;

    void InitBrewInformationButton(std::function<void()> action);
    void SetButtonBrewInformationNavigation(const engine::ui::Navigation& navigation);
    void SetBrewInformation(const std::string& text);
};
