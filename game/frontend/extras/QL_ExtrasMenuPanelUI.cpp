/*
 * Moves a hover mark over the four extras entries and starts the click of the chosen one. The
 * caller keeps the cursor: it passes its index to ButtonDown or ButtonUp and takes the returned
 * one, while indexLastExtrasHover remembers it for SelectLastHover.
 */
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"

#include "game/core/ui/QL_Button.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_GalleryManager.h"

void QL_ExtrasMenuPanelUI::Init() {
    if (comicMenuManager) comicMenuManager->InitStart();
    if (galleryManager) galleryManager->InitStart();
    RefreshIndexButton();
    if (auto* a = GetButton(ExtraButton::ACIEVEMENTS)) a->SetTerm("generalUI/achievements");
    if (achievementMenuManager) achievementMenuManager->ChangeAchievementTextForPS4();
}

void QL_ExtrasMenuPanelUI::RefreshIndexButton() {
    for (int i = 0; i < EXTRA_COUNT; ++i)
        if (extrasButton[i]) extrasButton[i]->SetMenuIndex(i);
}

void QL_ExtrasMenuPanelUI::ClearExtrasArrow() {
    for (auto* b : extrasButton)
        if (b) b->MouseUnHover();
}

void QL_ExtrasMenuPanelUI::InitOptionArrow() {
    ClearExtrasArrow();
    // Without a pad the old marks are only cleared, and no entry is marked in advance.
    if (!QL_PadActive()) return;
    indexLastExtrasHover = 0;
    if (auto* b = extrasButton[0]) b->MouseHover();
}

void QL_ExtrasMenuPanelUI::SelectLastHover() {
    ClearExtrasArrow();
    if (!QL_PadActive()) return;
    int i = indexLastExtrasHover;
    if (i >= 0 && i < EXTRA_COUNT && extrasButton[i]) extrasButton[i]->MouseHover();
}

int QL_ExtrasMenuPanelUI::Step(int cursorIndex, int by) {
    // An index out of range counts as entry 0, so ButtonDown from -1 lands on 1.
    if (cursorIndex < 0 || cursorIndex >= EXTRA_COUNT) cursorIndex = 0;
    if (auto* b = extrasButton[cursorIndex]) b->MouseUnHover();
    // Adding EXTRA_COUNT keeps the sum from going negative: up from 0 gives (0 - 1 + 4) % 4 = 3.
    int next = (cursorIndex + by + EXTRA_COUNT) % EXTRA_COUNT;
    if (auto* b = extrasButton[next]) b->MouseHover();
    indexLastExtrasHover = next;
    return next;
}

int QL_ExtrasMenuPanelUI::ButtonDown(int cursorIndex) { return Step(cursorIndex, 1); }
int QL_ExtrasMenuPanelUI::ButtonUp(int cursorIndex) { return Step(cursorIndex, -1); }

void QL_ExtrasMenuPanelUI::InvokeButton(int cursorIndex) {
    if (cursorIndex < 0 || cursorIndex >= EXTRA_COUNT) return;
    if (auto* b = extrasButton[cursorIndex]; b && b->button) b->button->onClick.Invoke();
}
