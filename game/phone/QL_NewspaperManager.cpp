/*
 * Turns the current day's record and term tables into one paper on screen and holds the day back
 * until the player leaves it. Initialize has to load the tables first; GenerateNewspaper then
 * picks the texts, copies a layout, fills it and starts TweenNewspaper, which waits out a loading
 * screen before the paper runs its own reveal. The callback given to GenerateNewspaper is either
 * run at once, when no paper is shown, or moved into the paper, whose button runs it. The manager
 * tracks the slide through slide_ and sliding_, while the paper's own flags guard placing,
 * revealing and leaving.
 */
#include "game/phone/QL_NewspaperManager.h"

#include <utility>

#include "engine/core/Templates.h"
#include "engine/tween/Tweening.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/core/registry/GameState.h"
#include "game/phone/links/QL_PhoneSceneLink.h"

using State = QL_ControllerInputManager::State;

namespace {
using SetTextFn = void (*)(engine::ui::Text*, const std::string&);
// A layout may lack some of its text fields: this setter skips a null one, so the caller fills all
// of them without checks.
constexpr SetTextFn SetText = &QL_SmartPhoneApps::SetText;
// The search resumes after the inserted text, so a replacement that itself contains the searched
// text is not replaced again: "a" to "aa" turns "aba" into "aabaa" and ends. The searched text
// must not be empty, since an empty one matches everywhere and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

// ---------------------------------------------------------------- the paper

void QL_NewspaperContent::PlaceBelowScreen() {
    // Both GenerateNewspaper and Start come here. A second pass would throw a sliding paper back
    // to its starting place and add the click listeners twice.
    if (placed_) return;
    placed_ = true;
    // The cup waits one width to the right and one height below its resting place at {0, 0}: a cup
    // of 300 by 200 starts at (300, -200).
    if (cupRectTransform)
        cupRectTransform->SetAnchoredPosition({cupRectTransform->sizeDelta.x, -cupRectTransform->sizeDelta.y});
    if (rectTransformComponent) rectTransformComponent->SetAnchoredPosition({0, -rectTransformComponent->sizeDelta.y});
    if (newspaperButton) {
        auto* rt = engine::ui::RectOf(newspaperButton->gameObject());
        rt->SetAnchoredPositionY(-rt->sizeDelta.y);
        // The reveal fades the button through a canvas group, so one is looked up or added when
        // the template did not assign it.
        if (!buttonStartDayCanvasGroup) {
            buttonStartDayCanvasGroup = newspaperButton->gameObject()->GetComponent<engine::ui::CanvasGroup>();
            if (!buttonStartDayCanvasGroup)
                buttonStartDayCanvasGroup = newspaperButton->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        }
    }
    if (buttonStartDayCanvasGroup) buttonStartDayCanvasGroup->alpha = 0;
    for (auto* b : {newspaperButton, newspaperButton2})
        if (b) b->onClick.AddListener([this] { OnClickNewspaper(); });
}

void QL_NewspaperContent::Start() { PlaceBelowScreen(); }

void QL_NewspaperContent::SetIntractableButton(bool intractable) {
    for (auto* b : {newspaperButton, newspaperButton2})
        if (b) b->SetInteractable(intractable);
}

void QL_NewspaperContent::OnClickNewspaper() {
    // The paper is left once, and only when fully shown: a second click would run the day's
    // first block again.
    if (left_ || !revealed_) return;
    // Set before the callback runs, so a click arriving from within it finds the paper already
    // left.
    left_ = true;
    SetIntractableButton(false);
    if (onLeave) onLeave();
}

// Runs the reveal in sequence: paper 0.9 s, cup 0.6 s, then button 0.3 s, or 1.8 s with all parts
// present. A part the layout lacks is skipped along with its wait. The buttons stay off until the
// end.
engine::Routine QL_NewspaperContent::DoAnimateNewsPaper() {
    using namespace engine::tween;
    SetIntractableButton(false);
    auto* audio = QL_AudioManager::Instance();
    if (audio && newspaperSFX) audio->PlaySfx(newspaperSFX, false, false, -1);
    if (rectTransformComponent)
        co_await DOAnchorPosY(rectTransformComponent, offsetNewspaper, 0.9f).SetEase(Ease::OutQuad).WaitForCompletion();
    if (cupRectTransform)
        co_await DOAnchorPos(cupRectTransform, {0, 0}, 0.6f).SetEase(Ease::OutQuad).WaitForCompletion();
    if (audio && glassSFX) audio->PlaySfx(glassSFX, false, false, -1);
    // Not awaited, so the fade runs alongside the button's rise, which takes the same 0.3 s.
    if (buttonStartDayCanvasGroup) DOFade(buttonStartDayCanvasGroup, 1, 0.3f);
    if (newspaperButton)
        co_await DOAnchorPosY(engine::ui::RectOf(newspaperButton->gameObject()), offsetButton, 0.3f).WaitForCompletion();
    // The paper takes the input from the day's start only; a screen opened meanwhile keeps its own.
    if (auto* input = QL_ControllerInputManager::Instance();
        input && (input->currentState == State::TWEENING || input->currentState == State::IN_DIALOGUE))
        input->ChangeStateController(State::READING_NEWSPAPER);
    // OnClickNewspaper ignores clicks until this is set, so it comes after the last awaited tween
    // and before the buttons are switched on.
    revealed_ = true;
    if (!left_) SetIntractableButton(true);
}

// ---------------------------------------------------------------- the manager

void QL_NewspaperManager::OnDestroy() {
    if (auto* story = QL_PhoneSceneLink::story) story->ForgetNewspaper(this);
}

// Loads the tables anew and replaces a null one with an empty map. A missing localizer and a
// missing table differ: without a localizer papers appear with blank texts, while an empty table
// under an existing localizer makes PickTerm report a missing term and the paper is skipped.
void QL_NewspaperManager::Initialize() {
    HideAllNewspapers();
    auto& loc = QL_Static::localizer;
    // A run without start-up's term tables (a headless tool) shows papers without text.
    noTermTables_ = !loc;
    if (noTermTables_) engine::Log::Warning("newspaper: no term tables; the papers show no text");
    auto orEmpty = [](std::shared_ptr<TextMap> m) { return m ? m : std::make_shared<TextMap>(); };
    bigNewsTerms = orEmpty(loc ? loc->BigNewsLocalization() : nullptr);
    dailyNewsTerms = orEmpty(loc ? loc->DailyNewsLocalization() : nullptr);
    smallNewsTerms = orEmpty(loc ? loc->SmallNewsLocalization() : nullptr);
    dailyNewsTermList.clear();
}

void QL_NewspaperManager::SetDateForCutscene() {
    // The story controller has already moved the day on when it asks; this keeps the stored date
    // in step with it without counting the day twice.
    QL_Static::CalculateInGameStoryDate(QL_Static::inGameDay, true);
}

// A stopped routine does not reach its own last line, so sliding_ has to be cleared here or
// IsSlidingIn would stay true.
void QL_NewspaperManager::StopSlide() {
    slide_.Stop();
    slide_.Reset();
    sliding_ = false;
}

// The paper is only deactivated and stays in newspaperObj; the next paper that is built destroys
// it.
void QL_NewspaperManager::HideAllNewspapers() {
    StopSlide();
    if (auto* paper = newspaperObj.get()) paper->gameObject()->SetActive(false);
}

// Keys count days from 1 while the index counts from 0: index 4 looks for "newspaper/bigNews5".
// The fallback uses DEFAULT_NEWS_DAY as it stands, giving "newspaper/bigNews2". The chosen key
// goes to the phone app and to dailyNewsTermList even when the default has no text either.
std::string QL_NewspaperManager::PickTerm(const TextMap* terms, const std::string& category, int day, bool logMissing) {
    std::string key = category + std::to_string(day + 1);
    if (terms && terms->find(key) != terms->end()) {
        if (newspaperApp) newspaperApp->AddNews(key);
        dailyNewsTermList.push_back(key);
        return terms->Get(key);
    }
    if (logMissing) engine::Log::Info("Key not found, check day var and spreadsheet keys (bignews)");
    key = category + std::to_string(DEFAULT_NEWS_DAY);
    if (newspaperApp) newspaperApp->AddNews(key);
    dailyNewsTermList.push_back(key);
    if (!terms || terms->find(key) == terms->end()) {
        // Returning an empty text alone would not stop the paper; GenerateNewspaper reads this
        // member after its three picks. If several are missing, the last one is named.
        if (!noTermTables_) missingTerm_ = key;
        return {};
    }
    return terms->Get(key);
}

void QL_NewspaperManager::GenerateNewspaper(std::function<void()> onLeave) {
    if (auto* story = QL_PhoneSceneLink::story) story->ChangeInGameState(GameState::TWINNING);
    const int d = QL_Static::inGameDay;
    const auto& days = QL_Static::dailyDataList;
    std::shared_ptr<QL_ScriptableDailyData> record =
        d >= 0 && d < static_cast<int>(days.size()) ? days[static_cast<size_t>(d)] : nullptr;
    // Holds onLeave by reference, so it may only be used before the callback is moved into the
    // paper further down.
    auto fail = [&](const std::string& why) {
        // A paper that cannot be built must not hold the day up: the chapter starts at once.
        engine::Log::Error("Newspaper of day index " + std::to_string(d) + ": " + why + "; the paper is skipped");
        HideAllNewspapers();
        if (onLeave) onLeave();
    };
    if (!record) return fail("no daily record");

    std::string layout = record->newspaperLayout;
    if (layout.empty()) {
        if (newspaperTemplates.empty()) return fail("no layout and no template");
        displayedNewspaper = engine::Random::Range(0, static_cast<int>(newspaperTemplates.size()));
        layout = newspaperTemplates[static_cast<size_t>(displayedNewspaper)];
    }
    // The terms are picked before the display switch is checked, so the phone app receives the
    // day's stories even when the counter paper is turned off.
    const std::string headline = PickTerm(dailyNewsTerms.get(), "newspaper/headlineDay", d, false);
    const std::string big = PickTerm(bigNewsTerms.get(), "newspaper/bigNews", d, true);
    const std::string small = PickTerm(smallNewsTerms.get(), "newspaper/smallNews", d, false);
    const std::string date = GetCurrentDate(-1);
    if (!missingTerm_.empty()) {
        // Taking the key out also empties the member; otherwise one day's missing term would make
        // the next day's paper fail too.
        const std::string key = std::exchange(missingTerm_, std::string());
        return fail("the term '" + key + "' is missing");
    }

    if (!activeNewspaperDisplay) {
        if (onLeave) onLeave();
        return;
    }
    if (!engine::Templates::Has(layout)) return fail("no template named '" + layout + "'");
    engine::GameObject* go = engine::Templates::Instantiate(layout, newspaperParent);
    QL_NewspaperContent* paper = go ? go->GetComponent<QL_NewspaperContent>() : nullptr;
    if (!paper) {
        if (go) engine::Destroy(go);
        return fail("template '" + layout + "' has no paper");
    }
    // A new paper replaces the last one instead of piling up under the parent.
    // Its slide runs here, on the manager: it stops with the copy it moves.
    StopSlide();
    // The old paper goes only once the new copy is known to have a paper component, and after its
    // slide has been stopped.
    if (auto* old = newspaperObj.get()) engine::Destroy(old->gameObject());
    if (paper->newspaperIllustration) {
        auto image = record->newspaperImage;
        // A day without its own picture borrows the first day's; if that has none either, the
        // sprite is set to null.
        if (!image && !days.empty() && days.front()) image = days.front()->newspaperImage;
        paper->newspaperIllustration->sprite = image;
    }
    SetText(paper->mainHeadline, headline);
    SetText(paper->bigNews, big);
    SetText(paper->smallNews, small);
    SetText(paper->dateText, date);
    paper->onLeave = std::move(onLeave);
    newspaperObj = paper;
    go->SetActive(true);
    // Called directly so the paper is below the screen before its slide begins, without depending
    // on when Start runs; Start then finds it already placed.
    paper->PlaceBelowScreen();
    // Set before the routine starts: should the routine finish at once, setting it afterwards
    // would leave it true with nothing sliding.
    sliding_ = true;
    slide_ = StartCoroutine(TweenNewspaper(paper));
}

// The wait for the loading screen can last many frames, in which the paper may be destroyed. The
// Ref is therefore tested after the wait instead of using the raw pointer, and sliding_ is cleared
// even if the paper has gone.
engine::Routine QL_NewspaperManager::TweenNewspaper(QL_NewspaperContent* newspaper) {
    engine::Ref<QL_NewspaperContent> paper(newspaper);
    while (QL_ChangeScreen::Instance() && QL_ChangeScreen::Instance()->onLoadingTransition)
        co_await engine::NextFrame{};
    // The slide runs on the paper, so it ends with the paper should a newer one replace it.
    if (paper) co_await paper->StartCoroutine(paper->DoAnimateNewsPaper());
    sliding_ = false;
}

// ---------------------------------------------------------------- dates

std::string QL_NewspaperManager::FormatLongDate(QL_Static::DateTime date) {
    const QL_Static::CivilTime c = QL_Static::ToCivil(date);
    std::string text = QL_Static::GetLongDateFormatLocalization();
    ReplaceAll(text, "[YEAR]", std::to_string(c.year));
    ReplaceAll(text, "[MONTH]", QL_Static::GetMonthLocalization(QL_Static::MonthName(c.month)));
    ReplaceAll(text, "[DAY]", std::to_string(c.day));
    ReplaceAll(text, "[ORDINAL]", QL_Static::SetOrdinalNumber(c.day));
    return text;
}

// Index 0 is a real day, so today is asked for with a negative number.
std::string QL_NewspaperManager::GetCurrentDateWithoutDay(int dayNo) {
    // Reading a past day's date must not move the game's own date: compute it without storing.
    const int day = dayNo < 0 ? QL_Static::inGameDay : dayNo;
    return FormatLongDate(QL_Static::CalculateInGameStoryDate(day, false));
}

std::string QL_NewspaperManager::GetCurrentDate(int dayNo) {
    const int day = dayNo < 0 ? QL_Static::inGameDay : dayNo;
    const auto date = QL_Static::CalculateInGameStoryDate(day, false);
    return QL_Static::GetWeekdayLocalization(date) + ", " + FormatLongDate(date);
}
