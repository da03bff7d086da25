#pragma once
// The phone's newspaper app: one page per story day reached, with arrows and a page bar; under
// the day's page the stories the day's paper ran, each opening to its own page.
#include <functional>
#include <string>
#include <vector>

#include "game/phone/QL_SmartPhoneApps.h"

class QL_NewsDetailContentUI : public engine::Behaviour {
public:
    engine::ui::Image* newsImage = nullptr;
    engine::ui::Text *newsTitleText = nullptr, *newsContentText = nullptr;
};

class QL_NewsItemUI : public engine::Behaviour {
public:
    engine::ui::Text* newsText = nullptr;
    engine::ui::Image* newsImage = nullptr;
    engine::ui::Button* newsButton = nullptr;
};

class QL_NewspaperApp : public QL_SmartPhoneApps {
public:
    static constexpr const char* NEWS_DETAIL_CONST = "Detail";
    static constexpr const char* TITLE_CONST = "newspaperApp/title";
    static constexpr const char* CONTENT_CONST = "newspaperApp/content";

    // The categories of a day's paper, in the order it prints them.
    static constexpr const char* kStoryCategories[] = {"newspaper/headlineDay", "newspaper/bigNews",
                                                      "newspaper/smallNews"};
    static constexpr int kStoriesPerDay = 3;

    engine::ui::RectTransform* newsContentContainer = nullptr;
    // Makes one story row under the parent (the scene's template).
    std::function<QL_NewsItemUI*(engine::GameObject* parent)> newsItemTemplate;
    std::vector<QL_NewsItemUI*> newsItems;  // the rows, made once, in the paper's order
    std::vector<std::string> newsItemTerms;  // the term each row opens; empty for a row not shown
    std::vector<std::string> newsList;
    QL_NewsDetailContentUI* newsDetailContentUI = nullptr;  // the day's page
    // The page of one story, over the list; its own scroll view and bar.
    QL_NewsDetailContentUI* newsStoryContentUI = nullptr;
    engine::ui::ScrollRect* scrollViewNewsStory = nullptr;
    engine::ui::Scrollbar* scrollBarNewsStory = nullptr;
    int storyCursor = 0;  // the row a pad or the keys mark, and the one a story page returns to
    engine::ui::Button *leftButton = nullptr, *rightButton = nullptr;
    engine::ui::Text* dateText = nullptr;
    engine::GameObject* pleaseSubscribeObject = nullptr;
    engine::ui::ScrollRect* scrollViewNews = nullptr;
    engine::ui::Scrollbar* scrollBarNews = nullptr;
    int displayday = 0;
    int tempDay = 0;
    int maxDay = 0;
    engine::GameObject* pageBarContinerTransform = nullptr;
    engine::Color currentPageColor{241 / 255.0f, 117 / 255.0f, 34 / 255.0f, 1};
    engine::Color defaultPageColor{0, 0, 0, 1};
    bool initPageBar = false;
    int lastSelectIndex = -1;
    std::vector<engine::ui::Image*> pageBarImageList;
    int pageBarCount = 0;

    void Init() override;
    bool UpdateFunction(float elapsedTime) override;
    void Open(State state, std::function<void()> onComplete) override;
    // Back from a story's page marks the story's row again for the pad and the keys.
    void BackButton(std::function<void()> additionalCloseApps) override;
    void LeftButtonClick();
    void RightButtonClick();
    void AddNews(const std::string& news) { newsList.push_back(news); }
    void ScrollNews(float value);
    void CheckArrows();
    void SetNewsOnApp();
    void SetCurrentPageBar(int page);
    void GeneratePageBarImage();
    void SetNewsDetail(const std::string& term);
    void OpenNewsDetail();
    void DeleteNewsContent();

    // The term of each story a day's paper ran: the day's own, or the default day's where the
    // day has none (as the counter paper picks them); empty where neither has a text.
    static std::vector<std::string> DayStoryTerms(int day);
    // Opens the story of a row: its page over the list, scrolled to its top.
    void OpenStory(int index);
    // The story row on the pad up: from the first row the day's page scrolls back to its top.
    void StoryUp();
    bool StoryPageShown() const;

private:
    bool arrowsBound_ = false;
    int storiesDay_ = -1;  // the day the rows show
    void SetNewsItems();
    void SelectStory();
    bool SubscribeShown() const;
    static void ShowButton(engine::ui::Button* b, bool on);
    static void ScrollBar(engine::ui::Scrollbar* bar, float value);
};
