#include "game/phone/QL_NewspaperApp.h"

#include "engine/tween/Tweening.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/boot/QL_FrontEndHooks.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/phone/QL_NewspaperManager.h"

namespace {
std::string Term(const std::string& key) {
    return QL_Static::localizer ? QL_Static::localizer->DirectLocalization(key) : std::string();
}
}  // namespace

void QL_NewspaperApp::ShowButton(engine::ui::Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

void QL_NewspaperApp::Open(State state, std::function<void()> onComplete) {
    if (!arrowsBound_) {
        arrowsBound_ = true;
        if (leftButton) leftButton->onClick.AddListener([this] { LeftButtonClick(); });
        if (rightButton) rightButton->onClick.AddListener([this] { RightButtonClick(); });
    }
    if (pleaseSubscribeObject) pleaseSubscribeObject->SetActive(false);
    if (QL_FrontEndHooks::ExhibitionRunning()) {
        if (pleaseSubscribeObject) pleaseSubscribeObject->SetActive(true);
    } else {
        int day = QL_Static::inGameDay;
        if (QL_Static::currentScene == QL_Static::SCENE_ENDLESSMODE) {
            auto profile = QL_Static::profileData;
            day = profile ? std::max(0, profile->MaxDayReached() - 1) : 0;
        }
        displayday = maxDay = std::max(0, day);
    }
    CheckArrows();
    SetNewsOnApp();
    QL_SmartPhoneApps::Open(state, std::move(onComplete));
}

bool QL_NewspaperApp::UpdateFunction(float elapsedTime) {
    auto* input = QL_ControllerInputManager::Instance();
    if (input && input->playerActions) {
        auto& a = *input->playerActions;
        if (a.Up.IsPressed()) ScrollNews(a.Up.Value() * elapsedTime);
        else if (a.Down.IsPressed()) ScrollNews(-a.Down.Value() * elapsedTime);
    }
    return QL_SmartPhoneApps::UpdateFunction(elapsedTime);
}

void QL_NewspaperApp::ScrollNews(float value) {
    if (scrollBarNews) scrollBarNews->SetValue(scrollBarNews->value() + value);
}

void QL_NewspaperApp::CheckArrows() {
    ShowButton(leftButton, true);
    ShowButton(rightButton, true);
    if (displayday + 1 > maxDay) ShowButton(rightButton, false);
    if (displayday - 1 < 0) ShowButton(leftButton, false);
}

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
    std::string content = Term(CONTENT_CONST + std::to_string(n + 1));
    std::string title = Term(TITLE_CONST + std::to_string(n + 1));
    if (content.empty()) content = Term(std::string(CONTENT_CONST) + "1");
    if (title.empty()) title = Term(std::string(TITLE_CONST) + "1");
    if (newsDetailContentUI) {
        if (newsDetailContentUI->newsTitleText) newsDetailContentUI->newsTitleText->text = title;
        if (newsDetailContentUI->newsContentText) newsDetailContentUI->newsContentText->text = "\n" + content;
    }
    SetCurrentPageBar(n);
    if (scrollViewNews) engine::tween::DOVerticalNormalizedPos(scrollViewNews, 1, 0.3f);
}

void QL_NewspaperApp::GeneratePageBarImage() {
    pageBarImageList.clear();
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
    if (lastSelectIndex >= 0 && lastSelectIndex < pageBarCount)
        pageBarImageList[static_cast<size_t>(lastSelectIndex)]->color = defaultPageColor;
    pageBarImageList[static_cast<size_t>(page)]->color = currentPageColor;
    lastSelectIndex = page;
}

void QL_NewspaperApp::SetNewsDetail(const std::string& term) {
    if (!newsDetailContentUI) return;
    if (newsDetailContentUI->newsTitleText) newsDetailContentUI->newsTitleText->text = Term(term);
    if (newsDetailContentUI->newsContentText) newsDetailContentUI->newsContentText->text = Term(term + NEWS_DETAIL_CONST);
}

void QL_NewspaperApp::OpenNewsDetail() {
    ChangeGameState(GameState::SMART_PHONE_NEWS_DETAIL);
    if (newsDetailContentUI) OpenItem(newsDetailContentUI->gameObject(), InputState());
    engine::ui::ClearSelection();
}

void QL_NewspaperApp::DeleteNewsContent() {
    if (!newsContentContainer) return;
    for (auto* item : newsContentContainer->gameObject()->GetComponentsInChildren<QL_NewsItemUI>(true))
        engine::Destroy(item->gameObject());
}
