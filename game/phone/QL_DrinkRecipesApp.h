/*
 * Declares the recipe app together with the parts it drives: the cup picture, the recipe row and
 * the tab button. The app decides what is shown, while rows and tabs handle their own look and
 * their own dot. Widgets are held as raw pointers that start null, so much of the code tests them
 * before use.
 */
#pragma once
// The phone's recipe book: every predefined drink by base-ingredient tab, unlocked recipes
// before locked ones in authored order, rows pooled by index, and the new-recipe dots.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/phone/QL_SmartPhoneApps.h"

// Draws a drink as three images tinted together, so locked and unlocked recipes can share one
// widget.
class QL_DrinkRecipeCupUI : public engine::Behaviour {
public:
    engine::ui::Image *cupImage = nullptr, *cupHandleImage = nullptr, *drinkImage = nullptr;
    std::shared_ptr<engine::Sprite> defaultDrinkSprite;  // shown for a drink without a picture of its own
    void SetColor(engine::Color c);
    void SetDrinkSprite(const std::string& sprite);
    void SetLocked(const std::string& sprite);
    void SetUnlocked(const std::string& sprite);
};

// One recipe card, reused for different drinks. Text, dot and click listener belong to the drink
// shown last and must be set again on reuse.
class QL_DrinkItemUI : public engine::Behaviour {
public:
    engine::ui::Text *drinkName = nullptr, *drinkIngredients = nullptr, *drinkDescription = nullptr;
    engine::ui::Button* openDescButton = nullptr;
    QL_DrinkRecipeCupUI* drinkRecipeCupUI = nullptr;
    engine::ui::Image* triangleImage = nullptr;
    engine::ui::Image* notificationImage = nullptr;
    engine::GameObject* drinkDescriptionObject = nullptr;
    // Handle of the pending unfold. Folding the row stops it, so a late unfold cannot undo the
    // fold.
    engine::RoutineHandle doCorutineRefreshSizeFitter;

    bool OnButtonClick();
    void CloseButtonDescription();
    void RefreshContentSizeFitter();
    void SetActiveNotification(bool on);
    bool GetActiveNotification() const;

private:
    engine::Routine DoRefreshSizeFitter();
};

// A tab that filters by type, where none stands for all recipes. Init must come before the select
// and deselect calls, which rely on the recorded defaults.
class QL_DrinkAppButton : public engine::Behaviour {
public:
    engine::ui::Button* button = nullptr;
    engine::ui::RectTransform* rectTransform = nullptr;
    QL_Static::Ingredients type = QL_Static::Ingredients::none;
    engine::ui::Image* notificationImage = nullptr;
    engine::Color defaultHiglightedColor{};
    engine::Color whiteColor{1, 1, 1, 1};
    engine::Vector2 defaultSize{};

    void Init();
    void ChangeButtonSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void SetActiveNotification(bool on);
    bool GetActiveNotification() const;
    void SelectedButton();
    void DeselectedButton();
};

class QL_DrinkRecipesApp : public QL_SmartPhoneApps {
public:
    using Ingredients = QL_Static::Ingredients;
    static constexpr const char* LOCKED_THINGS_TERM = "appsUI/undiscoveredDrinkRecipes";
    static constexpr const char* DESCRIPTION_TERM = "Description";

    // A drink paired with its new-recipe flag as read when the list was built. The click handler
    // asks the profile again instead of trusting this copy.
    struct DrinkData {
        std::shared_ptr<QL_ScriptablePredefinedDrink> drinkSO;
        bool notification = false;
    };

    engine::GameObject* drinkContentContainer = nullptr;
    engine::ui::Image *coffeeIcon = nullptr, *teaIcon = nullptr, *matchaIcon = nullptr, *cocoaIcon = nullptr,
                      *milkIcon = nullptr;
    std::vector<QL_DrinkAppButton*> listTabButton;
    int selectedTabIdx = 0;
    engine::ui::ScrollRect* myScrollRect = nullptr;
    // The filter shown last, kept so that opening the app again returns to the same tab.
    Ingredients lastOpenedList = Ingredients::none;
    std::vector<DrinkData> lockedDrinkList, unlockedDrinkList;
    // objectPoolingdrinkUI keeps all rows built so far, and the other three hold those in use now.
    // They point to the same rows, so clearing them discards no widget.
    std::vector<QL_DrinkItemUI*> lockedDrinkItem, unlockedDrinkItem, combinedDrinkItemList, objectPoolingdrinkUI;
    std::shared_ptr<engine::Sprite> selectedButtonSprite, deselectedButtonSprite;
    std::map<std::string, std::string> drinkDescriptions;
    std::map<std::string, std::string> ingredientsName;
    std::map<std::string, std::string> predifiendDrinkNameLocDic;
    // The brewing station's name maps (by ingredient and by drink), as the scene points them.
    const std::map<std::string, std::string>* stationIngredientNames = nullptr;
    const std::map<std::string, std::string>* stationDrinkNames = nullptr;
    std::string lockedThingsText;
    // Position in combinedDrinkItemList of the row ButtonInput last started from. SwitchToPhone
    // uses it to restore the selection.
    int idxSelected = 0;
    // The row to scroll to, or a phone key when moving down past the last row. It is not the row's
    // inner button.
    engine::GameObject* selectedButton = nullptr;
    QL_DrinkItemUI* selectedUI = nullptr;
    engine::RoutineHandle openCorutine;

    void Init() override;
    void SwitchToPhone() override;
    bool UpdateFunction(float elapsedTime) override;
    void Open(State state, std::function<void()> onComplete) override;
    bool CheckNotification() override;
    // Stops an opening that is still in its one-frame wait, so the app does not come up
    // afterwards.
    void StopPendingRoutines() override;

    void ButtonInput(bool isUp);
    void ButtonLeft();
    void ButtonRight();
    void InitLocalization();
    void DisplayDrinks(Ingredients ingredient);
    void SortLockedDrink();
    void InstantiateDrinkUI(int indexUI, bool locked, bool notification,
                            const std::shared_ptr<QL_ScriptablePredefinedDrink>& drink);
    QL_DrinkItemUI* GetDrinkItemUI(int indexItem);
    void SetNavigation();
    void SelectFirstButton();
    void DeselectAllButtons();
    std::string GenerateIngredientInDescription(const QL_ScriptablePredefinedDrink& drink) const;
    std::string GetDrinkDescription(const QL_ScriptablePredefinedDrink& drink) const;
    void CheckNewDrinkNotification();
    QL_DrinkAppButton* GetTabButtonByType(Ingredients type) const;
    static const char* IngredientMemberName(Ingredients i);
    std::shared_ptr<engine::Sprite> GetIngredientSprite(Ingredients i) const;
    // The rendered lines of every description unfolded now, summed.
    int GetOpenDescriptionLines() const;

private:
    engine::Routine RefreshList(State state, std::function<void()> onComplete);
    void ClickTab(QL_DrinkAppButton* tab);
};
