/*
 * Brings up one reused tooltip object over whichever object is asked for. ShowToolTip restarts the
 * routine that builds the tooltip at first need, places and labels it, refreshes its layout and
 * starts the fade after the delay. HideToolTip cancels that routine at any stage. Both go through
 * the one handle, so at most one show is pending.
 */
#include "game/core/ui/QL_ToolTipManager.h"

#include "engine/tween/Tweening.h"

void QL_ToolTipManager::ShowToolTip(const std::string& label, engine::GameObject* pos) {
    if (!pos) return;
    StopCoroutine(toolTipCorutine);  // a hide can never be followed by a stale tooltip
    toolTipCorutine = StartCoroutine(DoShowToolTip(SHOW_DELAY, label, pos));
}

void QL_ToolTipManager::HideToolTip() {
    StopCoroutine(toolTipCorutine);
    toolTipCorutine.Reset();
    if (!toolTip || !toolTip->IsAlive()) return;
    if (auto* fade = Fade()) {
        // A fade still running would keep raising the alpha after the hide.
        engine::tween::TweenManager::KillTarget(fade);
        fade->alpha = 0;
    }
    toolTip->SetActive(false);
}

// Adds the group when the template has none, so with a tooltip present the callers get one to
// fade.
engine::ui::CanvasGroup* QL_ToolTipManager::Fade() const {
    if (!toolTip) return nullptr;
    if (auto* g = toolTip->GetComponent<engine::ui::CanvasGroup>()) return g;
    return toolTip->AddComponent<engine::ui::CanvasGroup>();
}

engine::Routine QL_ToolTipManager::DoShowToolTip(float delay, std::string label, engine::GameObject* pos) {
    engine::Ref<engine::GameObject> keepPos(pos);
    // A tooltip destroyed since the last show is forgotten here and built anew below.
    if (toolTip && !toolTip->IsAlive()) toolTip = nullptr;
    if (!toolTip) {
        if (!toolTipPrefab) {
            engine::Log::Error("QL_ToolTipManager has no tooltip template");
            co_return;
        }
        toolTip = engine::Instantiate(toolTipPrefab, pos);
        if (!toolTip) co_return;
        toolTip->SetParent(ingredientsPanelTransform);
        Fade()->alpha = 0;  // the first show fades in like every later one
    }
    toolTip->transform().SetPosition(pos->transform().position());
    toolTip->SetActive(true);
    if (auto* text = toolTip->GetComponentInChildren<engine::ui::Text>()) text->text = label;
    co_await engine::EndOfFrame{};
    if (!toolTip || !toolTip->IsAlive()) co_return;
    toolTip->SetActive(false);  // rebuilds its layout
    toolTip->SetActive(true);
    co_await engine::WaitForSeconds{delay};
    if (!toolTip || !toolTip->IsAlive()) co_return;
    auto* fade = Fade();
    fade->alpha = 0;
    engine::tween::DOFade(fade, 1, FADE_TIME);
    toolTipCorutine.Reset();
}
