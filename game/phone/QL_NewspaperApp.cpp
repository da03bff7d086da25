/*
 * Shows one day's newspaper page on the phone, turns through days 0 to maxDay with the arrows and
 * lays a chosen story's page over it. Open sets the range of days; from then on every change of
 * displayday goes through SetNewsOnApp, which refreshes the date, text, story rows and page mark
 * together. UpdateFunction decides in each frame whether held keys move the mark or scroll the
 * page. storyCursor remembers the marked row, so that coming back from a story returns to it.
 */
#include "game/phone/QL_NewspaperApp.h"

#include <algorithm>

#include "engine/tween/Tweening.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/boot/QL_FrontEndHooks.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/phone/QL_NewspaperManager.h"

namespace {
// An empty result stands for no text, including when there is no localizer; callers test for it to
// fall back to other terms or hide a row.
std::string Term(const std::string& key) {
    return QL_Static::localizer ? QL_Static::localizer->DirectLocalization(key) : std::string();
}
}  // namespace

void QL_NewspaperApp::ShowButton(engine::ui::Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

void QL_NewspaperApp::Init() {
    // StoryPageShown takes this object's active state as the sign that a story is open, so it must
    // start hidden.
    if (newsStoryContentUI) newsStoryContentUI->gameObject()->SetActive(false);
    // The pad's held up and down move the page through its bar.
    if (scrollViewNews && scrollBarNews) scrollViewNews->SetVerticalScrollbar(scrollBarNews);
    if (scrollViewNewsStory && scrollBarNewsStory) scrollViewNewsStory->SetVerticalScrollbar(scrollBarNewsStory);
}

void QL_NewspaperApp::Open(State state, std::function<void()> onComplete) {
    // Open runs each time the app is shown, but the arrows may be bound just once, or a single
    // click would turn several days.
    if (!arrowsBound_) {
        arrowsBound_ = true;
        if (leftButton) leftButton->onClick.AddListener([this] { LeftButtonClick(); });
        if (rightButton) rightButton->onClick.AddListener([this] { RightButtonClick(); });
    }
    if (pleaseSubscribeObject) pleaseSubscribeObject->SetActive(false);
    // While an exhibition runs, the notice is shown and the day range is left as it was.
    if (QL_FrontEndHooks::ExhibitionRunning()) {
        if (pleaseSubscribeObject) pleaseSubscribeObject->SetActive(true);
    } else {
        int day = QL_Static::inGameDay;
        if (QL_Static::currentScene == QL_Static::SCENE_ENDLESSMODE) {
            auto profile = QL_Static::profileData;
            // Days count from 0 here, so a MaxDayReached of 5 gives day 4, and 0 is held at 0
            // instead of becoming -1.
            day = profile ? std::max(0, profile->MaxDayReached() - 1) : 0;
        }
        // The app opens on the newest day, which is also the last one the right arrow can reach.
        displayday = maxDay = std::max(0, day);
    }
    CheckArrows();
    SetNewsOnApp();
    QL_SmartPhoneApps::Open(state, std::move(onComplete));
}

bool QL_NewspaperApp::UpdateFunction(float elapsedTime) {
    const bool story = StoryPageShown();
    // With the pad or the keys a story row holds the mark, and the list follows it; held up and
    // down scroll a story's page, and the day's page when no row is marked.
    engine::GameObject* marked = nullptr;
    if (!story && InputState() == State::PHONE_NEWSPAPER && IsPad() && !SubscribeShown() && !newsItems.empty()) {
        if (!Selected()) SelectStory();
        marked = Selected();
        auto* row = marked ? marked->GetComponent<QL_NewsItemUI>() : nullptr;
        const auto it = std::find(newsItems.begin(), newsItems.end(), row);
        // The mark is on something other than a story row, such as a phone key. storyCursor keeps
        // its last row, and nothing counts as marked for the scrolling below.
        if (it == newsItems.end()) marked = nullptr;
        else storyCursor = static_cast<int>(it - newsItems.begin());
        ScrollerAdjuster(scrollViewNews, marked);
    }
    // A story's page has no marks: Down at its end reaches the phone's keys. On the day's page
    // a key of the phone may hold the mark as a row does.
    const bool keyMarked = story ? ReachPhoneKeysFromUnmarkedPage(scrollBarNewsStory) : PhoneKeyMarked();
    // Held keys scroll when no row or phone key is marked; otherwise one press would move both the
    // mark and the page. Multiplying by the elapsed time keeps the speed the same at any frame
    // rate.
    if (!marked && !keyMarked)
        if (const float push = HeldUpDown(); push != 0) ScrollBar(story ? scrollBarNewsStory : scrollBarNews, push * elapsedTime);
    return QL_SmartPhoneApps::UpdateFunction(elapsedTime);
}

void QL_NewspaperApp::ScrollBar(engine::ui::Scrollbar* bar, float value) {
    if (bar) bar->SetValue(bar->value() + value);
}

void QL_NewspaperApp::ScrollNews(float value) { ScrollBar(scrollBarNews, value); }

// Shows both arrows, then hides those that lead nowhere. With maxDay 3, day 3 hides the right one
// since 4 > 3, and day 0 hides the left; with maxDay 0 both are hidden.
void QL_NewspaperApp::CheckArrows() {
    ShowButton(leftButton, true);
    ShowButton(rightButton, true);
    if (displayday + 1 > maxDay) ShowButton(rightButton, false);
    if (displayday - 1 < 0) ShowButton(leftButton, false);
}

// The new day is tried in tempDay and stored once it is known to be in range, so displayday does
// not pass maxDay. After a step forward there is an earlier day, so the left arrow comes back.
void QL_NewspaperApp::RightButtonClick() {
    tempDay = displayday + 1;
    if (tempDay > maxDay) {
        ShowButton(rightButton, false);
        return;
    }
    ShowButton(leftButton, true);
    displayday = tempDay;
    if (displayday + 1 > maxDay) ShowButton(rightButton, false);
    SetNewsOnApp();
}

// Mirrors RightButtonClick at the lower end: from day 1 it goes to day 0, and the left arrow then
// hides because 0 - 1 is below 0.
void QL_NewspaperApp::LeftButtonClick() {
    tempDay = displayday - 1;
    if (tempDay < 0) {
        ShowButton(leftButton, false);
        return;
    }
    ShowButton(rightButton, true);
    displayday = tempDay;
    if (displayday - 1 < 0) ShowButton(leftButton, false);
    SetNewsOnApp();
}

void QL_NewspaperApp::SetNewsOnApp() {
    const int n = displayday;
    if (dateText) dateText->text = QL_NewspaperManager::GetCurrentDateWithoutDay(n);
    // Term keys count days from 1, so displayday 0 reads the key ending in 1. Content and title
    // fall back to the first day's text separately when theirs is empty.
    std::string content = Term(CONTENT_CONST + std::to_string(n + 1));
    std::string title = Term(TITLE_CONST + std::to_string(n + 1));
    if (content.empty()) content = Term(std::string(CONTENT_CONST) + "1");
    if (title.empty()) title = Term(std::string(TITLE_CONST) + "1");
    if (newsDetailContentUI) {
        if (newsDetailContentUI->newsTitleText) newsDetailContentUI->newsTitleText->text = title;
        if (newsDetailContentUI->newsContentText) newsDetailContentUI->newsContentText->text = "\n" + content;
    }
    SetNewsItems();
    SetCurrentPageBar(n);
    if (scrollViewNews) engine::tween::DOVerticalNormalizedPos(scrollViewNews, 1, 0.3f);
}

// Returns one key for each story category, in a fixed order. A category without text for the day
// tries the default day and then leaves an empty key in its place, so index i means the same
// category on every day.
std::vector<std::string> QL_NewspaperApp::DayStoryTerms(int day) {
    std::vector<std::string> terms;
    for (const char* category : kStoryCategories) {
        std::string key = category + std::to_string(day + 1);
        if (Term(key).empty()) key = category + std::to_string(QL_NewspaperManager::DEFAULT_NEWS_DAY);
        if (Term(key).empty()) key.clear();
        terms.push_back(std::move(key));
    }
    return terms;
}

void QL_NewspaperApp::SetNewsItems() {
    // Without a page to open them on, the stories stay on the counter paper alone.
    if (!newsStoryContentUI || !newsItemTemplate || !newsContentContainer) return;
    // The same day can be filled again when the app is reopened; storyCursor is then kept, and a
    // different day starts from the first story.
    const bool newDay = storiesDay_ != displayday;
    if (newDay) {
        storiesDay_ = displayday;
        storyCursor = 0;
    }
    newsItemTerms = DayStoryTerms(displayday);
    // Rows are added up to the number of terms and reused from day to day. Each handler holds its
    // row number, so it opens whatever story that place has on the day shown.
    while (newsItems.size() < newsItemTerms.size()) {
        QL_NewsItemUI* row = newsItemTemplate(newsContentContainer->gameObject());
        if (!row) return;
        const int index = static_cast<int>(newsItems.size());
        if (row->newsButton) row->newsButton->onClick.AddListener([this, index] { OpenStory(index); });
        newsItems.push_back(row);
    }
    // The rows shown, top to bottom, lead to each other; the first and last stop the pad.
    QL_NewsItemUI* above = nullptr;
    for (size_t i = 0; i < newsItems.size(); ++i) {
        QL_NewsItemUI* row = newsItems[i];
        // The conditional yields a temporary string whose life the reference extends, so term
        // stays valid through the loop body. Rows beyond the terms get an empty one and are
        // hidden.
        const std::string& term = i < newsItemTerms.size() ? newsItemTerms[i] : std::string();
        row->gameObject()->SetActive(!term.empty());
        if (term.empty()) continue;
        if (row->newsText) row->newsText->text = Term(term);
        if (!row->newsButton) continue;
        auto& nav = row->newsButton->navigation;
        // Clears the links of the day shown before, which may lead to rows hidden now.
        nav = {};
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        if (above) {
            nav.selectOnUp = above->newsButton;
            // Links skip hidden rows: if row 1 has no story, Down on row 0 leads to row 2 and Up
            // on row 2 leads back to row 0. A row without a button never becomes above, so its
            // button can be used here unchecked.
            above->newsButton->navigation.selectOnDown = row->newsButton;
        }
        above = row;
    }
    // Down past the last story leads to the phone's keys.
    if (above && above->newsButton) above->newsButton->navigation.selectOnDown = PhoneKeyBelow();
    if (storyCursor < 0 || storyCursor >= static_cast<int>(newsItemTerms.size()) ||
        newsItemTerms[static_cast<size_t>(storyCursor)].empty())
        storyCursor = 0;
    // A new day's list is read from its first story on.
    engine::GameObject* marked = Selected();
    // Moves the mark if it is on a story row; a mark on a phone key stays there while the days
    // turn.
    if (newDay && marked && marked->GetComponent<QL_NewsItemUI>()) SelectStory();
}

bool QL_NewspaperApp::SubscribeShown() const {
    return pleaseSubscribeObject && pleaseSubscribeObject->activeSelf();
}

bool QL_NewspaperApp::StoryPageShown() const {
    return newsStoryContentUI && newsStoryContentUI->gameObject()->activeSelf();
}

// Marks the first usable row from storyCursor on, wrapping around: with 3 rows and the cursor at 2
// it tries 2, 0, 1. Hidden rows and rows without a button are passed over, and with no rows the
// loop does not run.
void QL_NewspaperApp::SelectStory() {
    for (size_t k = 0; k < newsItems.size(); ++k) {
        const size_t i = (static_cast<size_t>(std::max(0, storyCursor)) + k) % newsItems.size();
        QL_NewsItemUI* row = newsItems[i];
        if (row->newsButton && row->gameObject()->activeSelf()) {
            storyCursor = static_cast<int>(i);
            Select(row->newsButton->gameObject());
            return;
        }
    }
}

// Looks at the first visible row alone. If the mark is on it, Up has no story left to go to and
// the page scrolls to its top instead.
void QL_NewspaperApp::StoryUp() {
    if (newsItems.empty() || !scrollViewNews) return;
    engine::GameObject* marked = Selected();
    for (QL_NewsItemUI* row : newsItems)
        if (row->gameObject()->activeSelf()) {
            if (row->newsButton && marked == row->newsButton->gameObject())
                engine::tween::DOVerticalNormalizedPos(scrollViewNews, 1, 0.3f);
            return;
        }
}

void QL_NewspaperApp::OpenStory(int index) {
    // Drops the click while the notice or another story is open, so rows lying beneath cannot open
    // a second story.
    if (index < 0 || index >= static_cast<int>(newsItemTerms.size()) || SubscribeShown() || StoryPageShown()) return;
    const std::string& term = newsItemTerms[static_cast<size_t>(index)];
    if (term.empty()) return;
    storyCursor = index;
    SetNewsDetail(term);
    OpenNewsDetail();
    if (scrollViewNewsStory) scrollViewNewsStory->SetVerticalNormalizedPosition(1);
}

void QL_NewspaperApp::BackButton(std::function<void()> additionalCloseApps) {
    // Worked out before the base call, since going back may change the history and the page this
    // looks at.
    const bool fromStory = historyBackButton.size() >= 2 && newsStoryContentUI &&
                           historyBackButton.back().panelObject.get() == newsStoryContentUI->gameObject();
    QL_SmartPhoneApps::BackButton(std::move(additionalCloseApps));
    // storyCursor still holds the story just read, so the mark returns to its row.
    if (fromStory && IsPad()) SelectStory();
}

void QL_NewspaperApp::GeneratePageBarImage() {
    pageBarImageList.clear();
    // Both ends count, so maxDay 3 makes four marks. Without a container none are made, and
    // SetCurrentPageBar then returns on its range check.
    for (int i = 0; i <= maxDay && pageBarContinerTransform; ++i) {
        auto* mark = engine::ui::CreateUIObject("PageMark" + std::to_string(i), pageBarContinerTransform, {12, 12})
                         ->AddComponent<engine::ui::Image>();
        mark->sprite = engine::Sprite::Get("phone/dot");
        mark->color = defaultPageColor;
        pageBarImageList.push_back(mark);
    }
    pageBarCount = static_cast<int>(pageBarImageList.size());
    initPageBar = true;
}

void QL_NewspaperApp::SetCurrentPageBar(int page) {
    if (!initPageBar) GeneratePageBarImage();
    if (page < 0 || page >= pageBarCount) return;
    // The first call may have no former mark to restore, so the last index is checked before its
    // colour is set back.
    if (lastSelectIndex >= 0 && lastSelectIndex < pageBarCount)
        pageBarImageList[static_cast<size_t>(lastSelectIndex)]->color = defaultPageColor;
    pageBarImageList[static_cast<size_t>(page)]->color = currentPageColor;
    lastSelectIndex = page;
}

void QL_NewspaperApp::SetNewsDetail(const std::string& term) {
    if (!newsStoryContentUI) return;
    if (newsStoryContentUI->newsTitleText) newsStoryContentUI->newsTitleText->text = Term(term);
    // The story's full text is stored under its headline's key with a suffix added, so one term
    // gives both title and body.
    if (newsStoryContentUI->newsContentText) newsStoryContentUI->newsContentText->text = Term(term + NEWS_DETAIL_CONST);
}

void QL_NewspaperApp::OpenNewsDetail() {
    // The story's page lies over the day's, which stays as it was beneath it for the way back.
    if (!newsStoryContentUI || StoryPageShown()) return;
    ChangeGameState(GameState::SMART_PHONE_NEWS_DETAIL);
    // The page keeps its own input state, whatever the scene made of the change: in the list's
    // state left and right would turn the days beneath it.
    OpenItem(newsStoryContentUI->gameObject(), State::PHONE_NEWSPAPER_DETAIL);
    newsStoryContentUI->gameObject()->transform().SetAsLastSibling();
    // Takes the mark off the row that opened the story, so that keys do not act on the list
    // beneath the page.
    engine::ui::ClearSelection();
}

void QL_NewspaperApp::DeleteNewsContent() {
    if (!newsContentContainer) return;
    for (auto* item : newsContentContainer->gameObject()->GetComponentsInChildren<QL_NewsItemUI>(true))
        engine::Destroy(item->gameObject());
}
