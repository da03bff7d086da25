/*
 * Animates title menu entries and builds their per-language form. Prepare records where each part
 * rests, and the hover methods tween to and from those recorded positions, so it must run before
 * anything has moved. The language form switches its arrow object on and off instead of tweening.
 * The panels keep entries in a list whose order gives the menu index.
 */
#include "game/frontend/title/QL_MainMenuButton.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_Button.h"

namespace tw = engine::tween;

// Records the rest state once. A later call returns early, because by then a part may be shifted
// by a hover and its position would be taken for the resting one.
void QL_MainMenuButton::Prepare() {
    if (initialized) return;
    if (arrowImage) {
        zeroAlpha = oneAlpha = arrowImage->color;
        zeroAlpha.a = 0;
        oneAlpha.a = 1;
        arrorwPos = arrowImage->gameObject()->transform().localPosition;
    }
    if (button) buttonPos = button->gameObject()->transform().localPosition;
    if (textComponentToMove)
        if (auto* rt = engine::ui::RectOf(textComponentToMove->gameObject())) {
            // The text is tweened by anchored position, so that is what gets stored; the button
            // and arrow use local positions.
            auto p = rt->anchoredPosition();
            textPos = {p.x, p.y, 0};
        }
    initialized = true;
}

void QL_MainMenuButton::MouseHover() {
    // A pointer or selection event may arrive before Start, so the rest positions are secured here
    // as well.
    Prepare();
    if (!Interactable()) return;
    QL_PlayButtonHoverSound();
    hovered = true;
    if (arrowImage) arrowImage->color = oneAlpha;
    if (newMove && textComponentToMove) {
        auto* rt = engine::ui::RectOf(textComponentToMove->gameObject());
        tw::DOKill(rt);
        tw::DOAnchorPosX(rt, textPos.x - offsetAnimation, 0.3f);
    } else if (button) {
        auto& t = button->gameObject()->transform();
        tw::DOKill(t);
        tw::DOLocalMoveX(t, buttonPos.x - offsetAnimation, 0.3f);
        // The arrow jumps by the same amount the other way: with an offset of 20, a button going
        // from 100 to 80 moves its arrow from 5 to 25. For an arrow parented to the button this
        // cancels the shift.
        if (arrowImage) arrowImage->gameObject()->transform().localPosition.x = arrorwPos.x + offsetAnimation;
    }
}

// Unlike MouseHover this doesn't check Interactable, so an entry disabled while hovered still
// returns to rest.
void QL_MainMenuButton::MouseUnHover() {
    Prepare();
    hovered = false;
    if (arrowImage) arrowImage->color = zeroAlpha;
    if (newMove && textComponentToMove) {
        auto* rt = engine::ui::RectOf(textComponentToMove->gameObject());
        tw::DOKill(rt);
        tw::DOAnchorPosX(rt, textPos.x, 0.3f);
    } else if (button) {
        auto& t = button->gameObject()->transform();
        tw::DOKill(t);
        tw::DOLocalMoveX(t, buttonPos.x, 0.3f);
        if (arrowImage) arrowImage->gameObject()->transform().localPosition.x = arrorwPos.x;
    }
}

void QL_MainMenuButton::InitButton(std::function<void()> action) {
    if (!button) return;
    // Calling this again replaces the action; listeners added from elsewhere are dropped too.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { QL_PlayButtonClickSound(); });
    button->onClick.AddListener(std::move(action));
}

void QL_MainMenuButton::SetAlphaButtonGroup(float alpha) {
    // The group is looked up or added on first use and then kept, so fading every frame doesn't
    // search for it again.
    if (!canvasGroupButton && button) {
        canvasGroupButton = button->gameObject()->GetComponent<engine::ui::CanvasGroup>();
        if (!canvasGroupButton) canvasGroupButton = button->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    }
    if (canvasGroupButton) canvasGroupButton->alpha = alpha;
}

void QL_MainMenuButton::SetTerm(const std::string& term) {
    if (localize) localize->SetTerm(term);
}

void QL_MainMenuButtonExpo::MouseHover() {
    QL_PlayButtonHoverSound();
    hovered = true;
    if (arrowImage) arrowImage->gameObject()->SetActive(true);
}

void QL_MainMenuButtonExpo::MouseUnHover() {
    hovered = false;
    if (arrowImage) arrowImage->gameObject()->SetActive(false);
}

void QL_MainMenuButtonExpo::InitButtonExpo(const std::string& languageKey, std::function<void()> action) {
    InitButton(std::move(action));
    if (localize) localize->SetTerm(EXPOUI_TERM + languageKey, EXPOFONT_TERM + languageKey);
    if (flagImage) {
        auto flag = QL_Static::flagImageList.find(languageKey);
        // An unknown language clears the sprite instead of leaving the previous flag showing.
        flagImage->sprite = flag != QL_Static::flagImageList.end() ? flag->second : nullptr;
    }
    if (!initialized) {
        if (button) buttonPos = button->gameObject()->transform().localPosition;
        if (arrowImage) arrorwPos = arrowImage->gameObject()->transform().localPosition;
        // Setting this turns a later Prepare into a no-op, so the alpha colours keep their
        // defaults; the hover methods of this form don't use them.
        initialized = true;
    }
}

void QL_MainMenuButtonPanel::RefreshIndexButton() {
    for (size_t i = 0; i < buttonList.size(); ++i)
        if (buttonList[i]) buttonList[i]->SetMenuIndex(static_cast<int>(i));
}

QL_MainMenuButtonExpo* QL_MainMenuButtonExpoPanel::CreateButton(const std::string& languageKey,
                                                                std::function<void()> action) {
    if (!entryTemplate) return nullptr;
    auto* entry = entryTemplate(buttonsInstantiatePanel ? buttonsInstantiatePanel : gameObject());
    if (!entry) return nullptr;
    entry->gameObject()->name = "PlayButton" + languageKey + "ExpoPanel";
    entry->InitButtonExpo(languageKey, std::move(action));
    // The size is read before the entry is appended, so the first entry gets 0. A failed creation
    // returns earlier and leaves the list as it was.
    entry->SetMenuIndex(static_cast<int>(buttonList.size()));
    buttonList.push_back(entry);
    return entry;
}
