#pragma once
// The counter newspaper that opens each story day: a layout (the day's own template or a random
// one) filled with the day's headline, big and small news, picture and date, revealed with its
// cup and start button; a click hands over to the day's first dialogue block. While it exists
// in the story scene it is the story controller's newspaper link.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_Button.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/links/QL_NewspaperLink.h"

class QL_NewspaperApp;

// One paper layout; templates build one of these at their root.
class QL_NewspaperContent : public engine::Behaviour {
public:
    engine::ui::RectTransform* rectTransformComponent = nullptr;
    engine::ui::RectTransform* cupRectTransform = nullptr;
    engine::ui::Text *mainHeadline = nullptr, *bigNews = nullptr, *smallNews = nullptr;
    engine::ui::Text* dateText = nullptr;
    engine::ui::Button *newspaperButton = nullptr, *newspaperButton2 = nullptr;
    engine::ui::Image* newspaperIllustration = nullptr;
    engine::ui::CanvasGroup* buttonStartDayCanvasGroup = nullptr;
    engine::AudioClipPtr newspaperSFX, glassSFX;
    float offsetNewspaper = 40;
    float offsetButton = 40;
    std::function<void()> onLeave;  // what leaving the paper runs

    void Start() override;
    void OnClickNewspaper();
    engine::Routine DoAnimateNewsPaper();
    void SetIntractableButton(bool intractable);
    bool Revealed() const { return revealed_; }  // fully shown

private:
    bool left_ = false;
    bool revealed_ = false;
    bool placed_ = false;
    void PlaceBelowScreen();
    friend class QL_NewspaperManager;
};

// The cup beside the paper: its picture follows hover and selection.
class QL_NewspaperCupButton : public QL_Button {
public:
    engine::ui::Image* cupImage = nullptr;
    std::shared_ptr<engine::Sprite> hoverSprite, unhoverSprite;
    void MouseHoverEvent() override {
        QL_Button::MouseHoverEvent();
        if (cupImage) cupImage->sprite = hoverSprite;
    }
    void MouseUnHoverEvent() override {
        QL_Button::MouseHoverEvent();
        if (cupImage) cupImage->sprite = unhoverSprite;
    }
};

class QL_NewspaperManager : public engine::Behaviour, public QL_NewspaperLink {
public:
    using TextMap = QL_Localizer::TextMap;
    static constexpr int DEFAULT_NEWS_DAY = 2;
    static constexpr const char* RANDOM_NEWS_TERM = "newspaper/randomNews";

    std::vector<std::string> newspaperTemplates;  // template names of the layouts
    std::shared_ptr<TextMap> smallNewsTerms = std::make_shared<TextMap>();
    std::shared_ptr<TextMap> bigNewsTerms = std::make_shared<TextMap>();
    std::shared_ptr<TextMap> dailyNewsTerms = std::make_shared<TextMap>();
    engine::GameObject* newspaperParent = nullptr;
    engine::Ref<QL_NewspaperContent> newspaperObj;
    int displayedNewspaper = 0;
    QL_NewspaperApp* newspaperApp = nullptr;
    bool activeNewspaperDisplay = true;
    std::vector<std::string> dailyNewsTermList;

    void OnDestroy() override;

    // ---- the story controller's link
    void Initialize() override;
    void SetDateForCutscene() override;
    void HideAllNewspapers() override;
    void GenerateNewspaper(std::function<void()> onLeave) override;
    bool IsSlidingIn() const override { return sliding_; }

    engine::Routine TweenNewspaper(QL_NewspaperContent* newspaper);
    // The localised long date of a day index (negative: today), with and without the weekday.
    static std::string GetCurrentDate(int dayNo);
    static std::string GetCurrentDateWithoutDay(int dayNo);
    // The long date format filled with a date; it stores nothing.
    static std::string FormatLongDate(QL_Static::DateTime date);

private:
    bool noTermTables_ = false;
    std::string missingTerm_;  // the default day's term a pick did not find
    engine::RoutineHandle slide_;  // the shown paper's slide-in; it goes with its paper
    bool sliding_ = false;
    void StopSlide();
    std::string PickTerm(const TextMap* terms, const std::string& category, int day, bool logMissing);
};
