#pragma once
// The achievement screen of the title's extras: one icon per achievement in a grid, each in its
// achieved, unachieved or hidden look; the icon under the cursor blinks and fills the details.
// It only reads the profile.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_Button.h"

class QL_AchievementData;
class QL_AchievementMenuManager;

class QL_AchievementIconUI : public QL_Button {
public:
    engine::ui::Image* hoverCursor = nullptr;
    engine::ui::Image* achievementImage = nullptr;
    std::shared_ptr<QL_AchievementData> achievementData;
    bool unclocked = false;
    std::function<void()> hoverAction;
    engine::RoutineHandle fadeInRoutine, fadeOutRoutine;

    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;

    engine::ui::Image* BlinkableImage() const { return hoverCursor; }
    void BlinkableImage(engine::ui::Image* image) { hoverCursor = image; }
    void StartBlinkingButtons();
    void StopBlinkingButtons();
    engine::Routine FadeInButton();
    engine::Routine FadeOutButton();

private:
    void SetCursorAlpha(float alpha);
};

// The explicit pad links of icon i of n in a grid of cols columns.
struct QL_AchievementGridLinks {
    int left, right, up, down;
};
QL_AchievementGridLinks QL_AchievementGridLinksOf(int i, int n, int cols);

class QL_AchievementMenuManager : public engine::Behaviour {
public:
    static constexpr const char* ACHIEVEMENTS_PATH = "achievements/";
    static constexpr const char* ACHIEVEMENTS_HIDDEN = "????";

    engine::ui::Button* backButton = nullptr;
    engine::ui::Image* blackCoverPanel = nullptr;
    engine::GameObject* achievementIconContainer = nullptr;
    engine::Prefab achievementIconTemplate;  // builds one icon under the given parent
    std::shared_ptr<engine::Sprite> hiddenAchievementSprite;
    engine::ui::LocalizedText* achievementText = nullptr;
    engine::ui::LocalizedText* achievementProgressText = nullptr;
    engine::ui::Slider* achievementProgressSlider = nullptr;
    engine::ui::Text* achievementProgressNumberText = nullptr;
    engine::ui::Image* achievementImage = nullptr;
    engine::ui::Text *achievementNameText = nullptr, *achievementDescriptionText = nullptr,
                     *achievementHowToUnlockText = nullptr;
    engine::ui::GridLayoutGroup* gridLayoutGroup = nullptr;
    std::vector<QL_AchievementIconUI*> achievementIconUIs;
    bool initialized = false;
    int GRIDHORIZONTALLENGTH = 0;

    void Init();
    void SelectFirstButton();
    void BackToExtrasMenu();
    void SetSelectedData(QL_AchievementIconUI* icon);
    void ChangeAchievementTextForPS4();
};
