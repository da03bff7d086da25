#pragma once
// The phone's newspaper app: one page per story day reached, with arrows and a page bar.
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

    engine::ui::RectTransform* newsContentContainer = nullptr;
    std::vector<std::string> newsList;
    QL_NewsDetailContentUI* newsDetailContentUI = nullptr;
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

    bool UpdateFunction(float elapsedTime) override;
    void Open(State state, std::function<void()> onComplete) override;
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

private:
    bool arrowsBound_ = false;
    static void ShowButton(engine::ui::Button* b, bool on);
};
