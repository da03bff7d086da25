/*
 * Builds the achievement icons, wires them for pad and keyboard, and shows the details of the one
 * under the cursor. Init creates icons on its first call and on later calls refreshes looks, links
 * and progress from the profile. Hovering an icon selects its button, restarts its blink and runs
 * the hoverAction that Init gave it, which leads to SetSelectedData. Init must therefore come
 * before SelectFirstButton, which takes the same hover path. The blink is two coroutines that
 * start each other in turn, with their handles kept on the icon so that it can be stopped.
 */
#include "game/frontend/extras/QL_AchievementMenuManager.h"

#include <charconv>

#include "engine/tween/Tweening.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/frontend/extras/QL_ExtrasViewer.h"
#include "game/persistence/QL_AchievementData.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"

namespace {

void SetInputState(QL_ControllerInputManager::State state) {
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(state);
}

constexpr auto Translate = QL_ExtrasViewer::Translate;

// A count as a float's shortest text: 7 reads "7", never "7.0".
std::string ShortestText(float v) {
    char buf[32];
    // to_chars writes no terminator, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

// Needs 0 <= i < n. Left and right follow reading order across rows and wrap at the ends; up and
// down stay in the column and wrap there. With 7 icons in 3 columns, icon 1 goes up to 4, since
// the last row holds just icon 6, and icon 6 goes down to 0. A single icon links to itself.
QL_AchievementGridLinks QL_AchievementGridLinksOf(int i, int n, int cols) {
    if (n <= 0) return {0, 0, 0, 0};
    // No column count (a flexible grid) or more columns than icons: the icons make one row.
    if (cols <= 0 || cols > n) cols = n;
    const int column = i % cols;
    // The column's bottom icon: on a partial last row a column may end one row higher.
    const int bottom = column + ((n - 1 - column) / cols) * cols;
    return {i == 0 ? n - 1 : i - 1, i == n - 1 ? 0 : i + 1, i - cols >= 0 ? i - cols : bottom,
            i + cols < n ? i + cols : column};
}

void QL_AchievementMenuManager::Init() {
    const auto& definitions = QL_AchievementManager::achievementDataList;
    const int n = static_cast<int>(definitions.size());
    // Done once: a second listener would make one click run BackToExtrasMenu twice. Icons already
    // in the list are kept, and the list is then grown or cut to the number of achievements.
    if (!initialized) {
        if (backButton) backButton->onClick.AddListener([this] { BackToExtrasMenu(); });
        while (static_cast<int>(achievementIconUIs.size()) < n && achievementIconTemplate) {
            auto* go = engine::Instantiate(achievementIconTemplate, achievementIconContainer);
            auto* icon = go ? go->GetComponent<QL_AchievementIconUI>() : nullptr;
            // Without this exit the loop would not end, because the list does not grow when no
            // icon comes out of the template.
            if (!icon) break;
            achievementIconUIs.push_back(icon);
        }
        while (static_cast<int>(achievementIconUIs.size()) > n) {
            engine::Destroy(achievementIconUIs.back()->gameObject());
            achievementIconUIs.pop_back();
        }
        GRIDHORIZONTALLENGTH = gridLayoutGroup ? gridLayoutGroup->Columns() : 0;
        initialized = true;
    }
    // There can be fewer icons than achievements, when the template is unset or gives no icon, so
    // the loop and the links go by this smaller number.
    const int icons = std::min(n, static_cast<int>(achievementIconUIs.size()));
    for (int i = 0; i < icons; ++i) {
        auto* icon = achievementIconUIs[i];
        const auto& d = definitions[i];
        icon->achievementData = d;
        // Without a profile the achievement counts as locked.
        icon->unclocked = QL_Static::profileData && QL_Static::profileData->GetAchievmentStatusCompleted(d->achievementId);
        // Unlocked is tested first, so a hidden achievement shows its achieved sprite once it is
        // earned.
        if (icon->achievementImage)
            icon->achievementImage->sprite = icon->unclocked        ? d->achievementAchievedSprite
                                             : d->hiddenAchievement ? hiddenAchievementSprite
                                                                    : d->achievementUnachievedSprite;
        // Assigned rather than added, so a repeated Init replaces the action. It holds plain
        // pointers: the manager and the icon must both exist whenever it runs.
        icon->hoverAction = [this, icon] { SetSelectedData(icon); };
        if (icon->hoverCursor) icon->hoverCursor->gameObject()->SetActive(false);
        if (icon->button) {
            const auto links = QL_AchievementGridLinksOf(i, icons, GRIDHORIZONTALLENGTH);
            auto& nav = icon->button->navigation;
            nav = {};
            nav.mode = engine::ui::Navigation::Mode::Explicit;
            auto at = [&](int j) { return engine::Ref<engine::ui::Selectable>(achievementIconUIs[j]->button); };
            nav.selectOnLeft = at(links.left);
            nav.selectOnRight = at(links.right);
            nav.selectOnUp = at(links.up);
            nav.selectOnDown = at(links.down);
            // The bottom row leads down to the back button: Escape does not leave this screen,
            // so a keyboard player reaches the way out by arrows.
            const int cols = GRIDHORIZONTALLENGTH <= 0 || GRIDHORIZONTALLENGTH > icons ? icons : GRIDHORIZONTALLENGTH;
            // True for an icon with nothing below it, not just for the last row: with 7 icons in 3
            // columns, icons 4, 5 and 6 lead to the back button, while 3 still leads to 6. This
            // replaces the wrap to the top.
            if (backButton && i + cols >= icons) nav.selectOnDown = backButton;
        }
    }
    if (backButton && icons > 0) QL_ExtrasViewer::LinkBackUp(backButton, achievementIconUIs[0]->button);
    // Feeds the bar as a share and the label as a count: 7 of 20 gives 0.35 and "7/20".
    const float done = QL_Static::profileData ? QL_Static::profileData->CalculateGameProgression() : 0;
    // No achievements: an empty bar rather than a division by zero.
    if (achievementProgressSlider) achievementProgressSlider->SetValue(n > 0 ? done / static_cast<float>(n) : 0);
    if (achievementProgressNumberText) achievementProgressNumberText->SetText(ShortestText(done) + "/" + std::to_string(n));
    // The ACHIEVEMENT input state is set by the callback handed to the fade, not directly by Init.
    QL_ExtrasViewer::FadeCoverOut(blackCoverPanel,
                                  [] { SetInputState(QL_ControllerInputManager::State::ACHIEVEMENT); });
}

void QL_AchievementMenuManager::SetSelectedData(QL_AchievementIconUI* icon) {
    if (!icon || !icon->achievementData) return;
    const auto& d = *icon->achievementData;
    // Uses the flag from the last Init, so the texts agree with the sprite chosen there.
    const bool shown = !d.hiddenAchievement || icon->unclocked;
    auto fill = [&](engine::ui::Text* text, const std::string& term) {
        // The hidden mark is shown as it is, without a translation lookup.
        if (text) text->SetText(shown ? Translate(ACHIEVEMENTS_PATH + term) : ACHIEVEMENTS_HIDDEN);
    };
    fill(achievementNameText, d.achievementName);
    fill(achievementDescriptionText, d.achievementDescription);
    fill(achievementHowToUnlockText, d.achievementDescriptionHowToUnlock);
    // Copied from the icon, so the details repeat whichever of the three looks it has.
    if (achievementImage && icon->achievementImage) achievementImage->sprite = icon->achievementImage->sprite;
}

void QL_AchievementMenuManager::SelectFirstButton() {
    // Goes through the hover event so that selection, blink and details are set together; an empty
    // grid does nothing.
    if (!achievementIconUIs.empty()) achievementIconUIs.front()->MouseHoverEvent();
}

void QL_AchievementMenuManager::BackToExtrasMenu() {
    QL_ExtrasViewer::ClearSelection();
    // Takes input out of the ACHIEVEMENT state before the way back starts and the cover fades in.
    SetInputState(QL_ControllerInputManager::State::TWEENING);
    QL_ExtrasBackSeam::Run();
    QL_ExtrasViewer::FadeCoverIn(blackCoverPanel);
}

void QL_AchievementMenuManager::ChangeAchievementTextForPS4() {
    if (achievementText) achievementText->SetTerm("generalUI/achievements");
    if (achievementProgressText) achievementProgressText->SetTerm("generalUI/achievementProgress");
}

void QL_AchievementIconUI::MouseHoverEvent() {
    QL_Button::MouseHoverEvent();
    if (button) {
        auto* events = engine::ui::EventSystem::current();
        // Moves the selection along with the mouse, so arrow keys go on from this icon. A button
        // already selected is not selected again.
        if (events && events->currentSelectedGameObject() != button->gameObject())
            events->SetSelectedGameObject(button->gameObject());
    }
    // Both halves must stop first: StartBlinkingButtons stops just the fade-out, and a waiting
    // FadeInButton would go on to start a second cycle beside the new one.
    StopBlinkingButtons();
    StartBlinkingButtons();
    if (hoverAction) hoverAction();
}

void QL_AchievementIconUI::MouseUnHoverEvent() {
    if (hoverCursor) hoverCursor->gameObject()->SetActive(false);
    StopBlinkingButtons();
}

void QL_AchievementIconUI::SetCursorAlpha(float alpha) {
    if (hoverCursor) hoverCursor->SetAlpha(alpha);
}

void QL_AchievementIconUI::StartBlinkingButtons() {
    if (hoverCursor) hoverCursor->gameObject()->SetActive(true);
    // The last blink may have stopped in its dark half, which leaves alpha at 0.
    SetCursorAlpha(1);
    StopCoroutine(fadeOutRoutine);
    fadeOutRoutine = StartCoroutine(FadeOutButton());
}

void QL_AchievementIconUI::StopBlinkingButtons() {
    StopCoroutine(fadeInRoutine);
    StopCoroutine(fadeOutRoutine);
    fadeInRoutine = {};
    fadeOutRoutine = {};
}

// Lit 0.9 s, dark 0.9 s, in turn: each half starts the other and ends.
engine::Routine QL_AchievementIconUI::FadeOutButton() {
    co_await engine::WaitForSeconds{0.9f};
    SetCursorAlpha(0);
    // The handle is stored before this half ends, so StopBlinkingButtons can reach the half that
    // is waiting.
    fadeInRoutine = StartCoroutine(FadeInButton());
}

engine::Routine QL_AchievementIconUI::FadeInButton() {
    co_await engine::WaitForSeconds{0.9f};
    SetCursorAlpha(1);
    fadeOutRoutine = StartCoroutine(FadeOutButton());
}
