/*
 * Fills the phone's recipe list and keeps its tabs, rows and new-recipe dots in step with the
 * player's profile. Opening the app or choosing a tab leads to DisplayDrinks, which splits the
 * drinks into unlocked and locked, binds pooled rows to those that match the tab, and links the
 * rows for pad navigation. combinedDrinkItemList holds the rows on show in screen order, and
 * navigation, scrolling and selection all read it. Init must run first, because it records the
 * tabs' normal look, attaches their listeners and loads the localized names the rows use.
 */
#include "game/phone/QL_DrinkRecipesApp.h"

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/platform/Unicode.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/persistence/QL_DrinkSaveData.h"
#include "game/persistence/QL_ProfileData.h"

using Ingredients = QL_Static::Ingredients;

namespace {
using SetTextFn = void (*)(engine::ui::Text*, const std::string&);
constexpr SetTextFn SetText = &QL_SmartPhoneApps::SetText;
using engine::ui::CreateUIObject;


// A recipe row: a card whose head is its button (a direct child) with the cup, name, ingredients,
// fold arrow and dot; the foldable description below grows the card.
QL_DrinkItemUI* BuildRow(engine::GameObject* parent, int index) {
    using A = QL_SmartPhoneApps;
    const engine::Color ink{0.16f, 0.14f, 0.13f, 1}, muted{0.45f, 0.41f, 0.38f, 1};
    engine::GameObject* go = CreateUIObject("Drink" + std::to_string(index), parent, {440, 96});
    auto* row = go->AddComponent<QL_DrinkItemUI>();
    go->AddComponent<engine::ui::Image>()->color = {1, 1, 1, 1};
    auto* column = go->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->padding = {16, 16, 0, 14};
    column->childControlWidth = true;
    column->childControlHeight = true;
    engine::GameObject* head = CreateUIObject("OpenDescButton", go, {440, 96});
    auto* bg = head->AddComponent<engine::ui::Image>();
    row->openDescButton = head->AddComponent<engine::ui::Button>();
    // The button tints its target graphic on hover and press, so the head's own background image
    // is what reacts.
    row->openDescButton->targetGraphic = bg;
    engine::GameObject* cup = A::RowPart("Cup", head, {0, 0.5f}, {14, 0}, {72, 72});
    row->drinkRecipeCupUI = cup->AddComponent<QL_DrinkRecipeCupUI>();
    auto* handle = A::RowPart("CupHandle", cup, {1, 0.5f}, {12, 0}, {28, 28})->AddComponent<engine::ui::Image>();
    auto* body = A::RowPart("CupImage", cup, {0.5f, 0.5f}, {0, 0}, {72, 72})->AddComponent<engine::ui::Image>();
    auto* drink = A::RowPart("Drink", cup, {0.5f, 0.5f}, {0, 0}, {56, 56})->AddComponent<engine::ui::Image>();
    handle->sprite = engine::Sprite::Get("phone/cupHandle");
    body->sprite = engine::Sprite::Get("phone/cup");
    row->drinkRecipeCupUI->defaultDrinkSprite = engine::Sprite::Get("phone/coffee");
    row->drinkRecipeCupUI->cupImage = body;
    row->drinkRecipeCupUI->cupHandleImage = handle;
    row->drinkRecipeCupUI->drinkImage = drink;
    row->drinkName = A::RowText("DrinkName", head, {0, 1}, {108, -14}, {270, 34}, 22, ink, true);
    row->drinkIngredients = A::RowText("DrinkIngredients", head, {0, 1}, {108, -52}, {290, 28}, 16, muted);
    // The arrow turns about its own centre when the description unfolds.
    engine::GameObject* arrow = A::RowPart("Triangle", head, {1, 0.5f}, {-18, 0}, {22, 22});
    // Moving the pivot to the middle would shift the arrow, so its position is set again: the
    // offset of -18 less half the width of 22 gives -29, which keeps it where it was.
    engine::ui::RectOf(arrow)->pivot = {0.5f, 0.5f};
    engine::ui::RectOf(arrow)->SetAnchoredPosition({-29, 0});
    row->triangleImage = arrow->AddComponent<engine::ui::Image>();
    row->triangleImage->sprite = engine::Sprite::Get("phone/arrow");
    row->triangleImage->color = muted;
    row->notificationImage = A::RowPart("Notification", head, {1, 1}, {-10, -10}, {18, 18})->AddComponent<engine::ui::Image>();
    row->notificationImage->sprite = engine::Sprite::Get("phone/dot");
    row->notificationImage->color = {0.92f, 0.26f, 0.24f, 1};
    A::StackRowTexts(head, 92, 18, 12, 18, 96);
    row->drinkDescriptionObject = CreateUIObject("Description", go, {440, 60});
    row->drinkDescription = row->drinkDescriptionObject->AddComponent<engine::ui::Text>();
    row->drinkDescription->fontSize = 18;
    row->drinkDescription->color = ink;
    // The text takes no pointer hits, so it does not block input meant for what lies around it.
    row->drinkDescription->raycastTarget = false;
    // A new row starts folded. OnButtonClick reads this active flag to decide between folding and
    // unfolding.
    row->drinkDescriptionObject->SetActive(false);
    return row;
}

// Title case by the current language, word by word; a word written wholly in capitals stays.
std::string TitleCase(const std::string& line) {
    const std::string_view locale = engine::Localization::CurrentLocale();
    std::string out, word;
    auto flush = [&] {
        if (word.empty()) return;
        // The second test requires the word to have letters that change case. Digits or a script
        // without capitals equal their own upper case too, and without this test they would count
        // as capitals.
        const bool allCaps = engine::unicode::ToUpper(word, locale) == word && engine::unicode::ToLower(word, locale) != word;
        out += allCaps ? word : engine::unicode::ToTitle(word, locale);
        word.clear();
    };
    for (char ch : line) {
        if (ch == ' ') {
            flush();
            out += ch;
        } else {
            word += ch;
        }
    }
    // The last word has no space after it, so it has to be written out here or it would be lost.
    flush();
    return out;
}

// Gives null for an object at the root, which has no parent transform.
engine::GameObject* ParentObject(engine::GameObject* go) {
    engine::Transform* p = go->transform().parent();
    return p ? p->gameObject() : nullptr;
}

// Copies any map-like range of string pairs into an ordered map the app owns. emplace keeps the
// first value if a key comes twice.
template <class Map>
std::map<std::string, std::string> ToStdMap(const Map& m) {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : m) out.emplace(k, v);
    return out;
}
}  // namespace

// ---------------------------------------------------------------- cup, row and tab

void QL_DrinkRecipeCupUI::SetColor(engine::Color c) {
    for (auto* i : {cupImage, cupHandleImage, drinkImage})
        if (i) i->color = c;
}

void QL_DrinkRecipeCupUI::SetDrinkSprite(const std::string& sprite) {
    if (!drinkImage) return;
    // A drink without a picture shows the cup's own (a plain coffee) rather than a blank square.
    drinkImage->sprite = sprite.empty() ? defaultDrinkSprite : engine::Sprite::Get(sprite);
    drinkImage->preserveAspect = true;
}

// Blackens cup, handle and drink but still sets the drink's own picture, so a locked recipe
// appears as a dark shape. Rows are pooled, so SetUnlocked has to put all three images back to
// white.
void QL_DrinkRecipeCupUI::SetLocked(const std::string& sprite) {
    SetColor({0, 0, 0, 1});
    SetDrinkSprite(sprite);
}

void QL_DrinkRecipeCupUI::SetUnlocked(const std::string& sprite) {
    SetColor({1, 1, 1, 1});
    SetDrinkSprite(sprite);
}

// Returns true when the click starts an unfold and false when it folds the row. The arrow turns at
// once, but the description becomes active later, in the routine, so until then the row still
// counts as folded here.
bool QL_DrinkItemUI::OnButtonClick() {
    if (drinkDescriptionObject && drinkDescriptionObject->activeSelf()) {
        CloseButtonDescription();
        return false;
    }
    RefreshContentSizeFitter();
    if (triangleImage) triangleImage->gameObject()->transform().localEulerAngles = {0, 0, -180};
    return true;
}

void QL_DrinkItemUI::CloseButtonDescription() {
    // A routine still waiting for the end of a frame would switch the description back on after
    // this call. Stopping it matters most when a pooled row is about to be given to another drink.
    doCorutineRefreshSizeFitter.Stop();
    if (drinkDescriptionObject) drinkDescriptionObject->SetActive(false);
    if (triangleImage) triangleImage->gameObject()->transform().localEulerAngles = {0, 0, 0};
}

void QL_DrinkItemUI::RefreshContentSizeFitter() {
    // A restart replaces the pending routine, so two of them never unfold the same row.
    doCorutineRefreshSizeFitter.Stop();
    doCorutineRefreshSizeFitter = StartCoroutine(DoRefreshSizeFitter());
}

// Unfolds over two frame ends: the description is switched on and off at the first and left on at
// the second. The row's layout is then rebuilt at once, so the card has its new height without
// waiting for a later layout pass.
engine::Routine QL_DrinkItemUI::DoRefreshSizeFitter() {
    co_await engine::EndOfFrame{};
    if (drinkDescriptionObject) {
        drinkDescriptionObject->SetActive(true);
        drinkDescriptionObject->SetActive(false);
    }
    co_await engine::EndOfFrame{};
    if (drinkDescriptionObject) drinkDescriptionObject->SetActive(true);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(gameObject()));
}

void QL_DrinkItemUI::SetActiveNotification(bool on) {
    if (notificationImage) notificationImage->gameObject()->SetActive(on);
}

bool QL_DrinkItemUI::GetActiveNotification() const {
    return notificationImage && notificationImage->gameObject()->activeSelf();
}

// Records the size and highlight colour that DeselectedButton restores. It must run while the tab
// has its normal look: run on a selected tab, it would take the enlarged size as the default, and
// without it the default size stays zero.
void QL_DrinkAppButton::Init() {
    if (!button) button = gameObject()->GetComponent<engine::ui::Button>();
    if (!rectTransform) rectTransform = engine::ui::RectOf(gameObject());
    if (rectTransform) defaultSize = rectTransform->sizeDelta;
    if (button) defaultHiglightedColor = button->colors.highlightedColor;
    whiteColor = {1, 1, 1, 1};
}

void QL_DrinkAppButton::ChangeButtonSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    QL_SmartPhoneApps::SetButtonSprite(button, sprite);
}

void QL_DrinkAppButton::SetActiveNotification(bool on) {
    if (notificationImage) notificationImage->gameObject()->SetActive(on);
}

bool QL_DrinkAppButton::GetActiveNotification() const {
    return notificationImage && notificationImage->gameObject()->activeSelf();
}

void QL_DrinkAppButton::SelectedButton() {
    // The size is worked out from the stored default and not from the current size, so selecting a
    // tab twice does not enlarge it twice. A tab of 100 by 40 becomes 115 by 46 both times.
    if (rectTransform) rectTransform->sizeDelta = {defaultSize.x * 1.15f, defaultSize.y * 1.15f};
    if (button) button->colors.highlightedColor = whiteColor;
    // Without a pad, the UI selection is dropped, so the tapped tab does not stay the selected
    // object.
    if (!QL_SmartPhoneApps::IsPad()) engine::ui::ClearSelection();
}

void QL_DrinkAppButton::DeselectedButton() {
    if (rectTransform) rectTransform->sizeDelta = defaultSize;
    if (button) button->colors.highlightedColor = defaultHiglightedColor;
}

// ---------------------------------------------------------------- the app

const char* QL_DrinkRecipesApp::IngredientMemberName(Ingredients i) {
    switch (i) {
    case Ingredients::sugar: return "sugar";
    case Ingredients::mint: return "mint";
    case Ingredients::greentea: return "greentea";
    case Ingredients::chocolate: return "chocolate";
    case Ingredients::milk: return "milk";
    case Ingredients::tea: return "tea";
    case Ingredients::ginger: return "ginger";
    case Ingredients::cinnamon: return "cinnamon";
    case Ingredients::lemon: return "lemon";
    case Ingredients::coffee: return "coffee";
    case Ingredients::honey: return "honey";
    default: return "none";
    }
}

// Icons exist for the five base ingredients that have a tab dot of their own. Other values, and an
// icon the scene has not set, give null, so callers must check the result.
std::shared_ptr<engine::Sprite> QL_DrinkRecipesApp::GetIngredientSprite(Ingredients i) const {
    engine::ui::Image* icon = nullptr;
    switch (i) {
    case Ingredients::greentea: icon = matchaIcon; break;
    case Ingredients::chocolate: icon = cocoaIcon; break;
    case Ingredients::milk: icon = milkIcon; break;
    case Ingredients::tea: icon = teaIcon; break;
    case Ingredients::coffee: icon = coffeeIcon; break;
    default: break;
    }
    return icon ? icon->sprite : nullptr;
}

// Counts rows in the current list, so pooled rows left hidden add nothing. Two open descriptions
// of 3 and 2 lines give 5.
int QL_DrinkRecipesApp::GetOpenDescriptionLines() const {
    int lines = 0;
    for (const QL_DrinkItemUI* row : combinedDrinkItemList)
        if (row->drinkDescriptionObject && row->drinkDescriptionObject->activeSelf() && row->drinkDescription)
            lines += row->drinkDescription->lineCount();
    return lines;
}

// Meant to run once, since a further call would add a second click listener to each tab. Tab
// defaults are recorded before any click can restyle a tab, and names are loaded before any row is
// filled.
void QL_DrinkRecipesApp::Init() {
    selectedTabIdx = 0;
    lastOpenedList = Ingredients::none;
    for (QL_DrinkAppButton* tab : listTabButton) {
        if (!tab) continue;
        tab->Init();
        if (tab->button) tab->button->onClick.AddListener([this, tab] { ClickTab(tab); });
    }
    InitLocalization();
    CheckNotification();
    for (auto* row : objectPoolingdrinkUI) row->gameObject()->SetActive(false);
}

void QL_DrinkRecipesApp::ClickTab(QL_DrinkAppButton* tab) {
    // Deselecting first puts the former tab back to its normal sprite and size, so one tab at most
    // looks selected. DisplayDrinks also stores this tab's type, which RefreshList uses to return
    // to it on the next opening.
    DeselectAllButtons();
    DisplayDrinks(tab->type);
    tab->ChangeButtonSprite(selectedButtonSprite);
    tab->SelectedButton();
}

void QL_DrinkRecipesApp::InitLocalization() {
    // The station's name maps when it has built them; a scene without a station reads the terms.
    ingredientsName = stationIngredientNames ? *stationIngredientNames : std::map<std::string, std::string>{};
    predifiendDrinkNameLocDic = stationDrinkNames ? *stationDrinkNames : std::map<std::string, std::string>{};
    auto& loc = QL_Static::localizer;
    // Each map falls back by itself, so a station that has built drink names but no ingredient
    // names still supplies the former. Without a localizer, a map left empty stays empty, and the
    // row code uses the drink's own texts.
    if (ingredientsName.empty() && loc) ingredientsName = ToStdMap(loc->IngredientsNameLocalization());
    if (predifiendDrinkNameLocDic.empty() && loc) predifiendDrinkNameLocDic = ToStdMap(loc->PredifiendDrinkNameLocalization());
    drinkDescriptions.clear();
    if (loc)
        if (auto terms = loc->DrinkDescriptionLocalization()) drinkDescriptions = ToStdMap(*terms);
    lockedThingsText = loc ? loc->DirectLocalization(LOCKED_THINGS_TERM) : std::string();
}

void QL_DrinkRecipesApp::StopPendingRoutines() { openCorutine.Stop(); }

void QL_DrinkRecipesApp::Open(State state, std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    // Opening again before the earlier routine has passed its one-frame wait cancels it, and that
    // request's onComplete is then not handed on.
    openCorutine.Stop();
    openCorutine = StartCoroutine(RefreshList(state, std::move(onComplete)));
}

// Both parameters are taken by value because the routine outlives the call to Open: it suspends
// for a frame and uses them afterwards.
engine::Routine QL_DrinkRecipesApp::RefreshList(State state, std::function<void()> onComplete) {
    // A tab that is gone (or a scene with no tabs) shows every recipe.
    if (QL_DrinkAppButton* tab = GetTabButtonByType(lastOpenedList)) ClickTab(tab);
    else DisplayDrinks(Ingredients::none);
    CheckNotification();
    co_await engine::NextFrame{};
    // A screen opened over the phone in the frame waited here (the pause menu, the end-run
    // question) keeps the input it took: the app comes up beneath it, and the screen's return
    // gives the app's page its input.
    const State now = InputState();
    QL_SmartPhoneApps::Open(state, std::move(onComplete));
    if (now != state) SetInputState(now);
}

QL_DrinkAppButton* QL_DrinkRecipesApp::GetTabButtonByType(Ingredients type) const {
    for (auto* tab : listTabButton)
        if (tab && tab->type == type) return tab;
    return nullptr;
}

void QL_DrinkRecipesApp::DeselectAllButtons() {
    for (auto* tab : listTabButton) {
        if (!tab) continue;
        tab->ChangeButtonSprite(deselectedButtonSprite);
        tab->DeselectedButton();
    }
}

// Splits the drinks by whether the profile holds an unlock record, keeping the order of
// allPredefinedDrinkList within each half. With no profile, every drink counts as locked. A locked
// drink never carries a new-recipe dot.
void QL_DrinkRecipesApp::SortLockedDrink() {
    lockedDrinkList.clear();
    unlockedDrinkList.clear();
    auto profile = QL_Static::profileData;
    for (const auto& [id, drink] : QL_Static::allPredefinedDrinkList) {
        if (!drink) continue;
        auto record = profile ? profile->CheckAndGetDrinkUnlocked(drink->drinkID) : nullptr;
        if (record) unlockedDrinkList.push_back({drink, record->newDrink});
        else lockedDrinkList.push_back({drink, false});
    }
}

void QL_DrinkRecipesApp::DisplayDrinks(Ingredients ingredient) {
    // The whole pool is hidden first, since the new list may be shorter than the last one, and
    // leftover rows would otherwise stay visible below it.
    for (auto* row : objectPoolingdrinkUI) row->gameObject()->SetActive(false);
    lockedDrinkItem.clear();
    unlockedDrinkItem.clear();
    combinedDrinkItemList.clear();
    SortLockedDrink();
    lastOpenedList = ingredient;
    int n = 0;
    // The index runs on across both groups and skips drinks that do not match, so rows are filled
    // without gaps. With 3 unlocked and 2 locked matches, rows 0 to 2 show the former and rows 3
    // and 4 the latter.
    for (const auto* group : {&unlockedDrinkList, &lockedDrinkList})
        for (const DrinkData& d : *group)
            if (ingredient == Ingredients::none || d.drinkSO->baseIngredient == ingredient)
                InstantiateDrinkUI(n++, group == &lockedDrinkList, d.notification, d.drinkSO);
    SetNavigation();
}

// Reuses the row at this index or builds one and appends it. An index beyond the pool must equal
// the pool's size, as it does when DisplayDrinks counts up from 0; otherwise the row's place in
// the pool would not match its index.
QL_DrinkItemUI* QL_DrinkRecipesApp::GetDrinkItemUI(int indexItem) {
    if (indexItem < static_cast<int>(objectPoolingdrinkUI.size())) {
        QL_DrinkItemUI* row = objectPoolingdrinkUI[static_cast<size_t>(indexItem)];
        // A reused row may still be unfolded, or about to unfold, for the drink it showed before.
        row->CloseButtonDescription();
        row->gameObject()->SetActive(true);
        return row;
    }
    QL_DrinkItemUI* row = BuildRow(drinkContentContainer ? drinkContentContainer : gameObject(), indexItem);
    if (markFocus && row->openDescButton) markFocus(row->openDescButton->gameObject());
    objectPoolingdrinkUI.push_back(row);
    return row;
}

void QL_DrinkRecipesApp::InstantiateDrinkUI(int indexUI, bool locked, bool notification,
                                            const std::shared_ptr<QL_ScriptablePredefinedDrink>& drink) {
    QL_DrinkItemUI* row = GetDrinkItemUI(indexUI);
    if (locked) {
        SetText(row->drinkName, lockedThingsText);
        SetText(row->drinkIngredients, lockedThingsText);
        SetText(row->drinkDescription, lockedThingsText);
        if (row->drinkRecipeCupUI) row->drinkRecipeCupUI->SetLocked(drink->drinkColorImage);
    } else {
        // A missing or empty translation falls back to the name stored on the drink, so an
        // unlocked row is not left with a blank title for lack of a term.
        auto it = predifiendDrinkNameLocDic.find(drink->drinkID);
        SetText(row->drinkName, it != predifiendDrinkNameLocDic.end() && !it->second.empty() ? it->second : drink->drinkName);
        SetText(row->drinkIngredients, GenerateIngredientInDescription(*drink));
        SetText(row->drinkDescription, GetDrinkDescription(*drink));
        if (row->drinkRecipeCupUI) row->drinkRecipeCupUI->SetUnlocked(drink->drinkColorImage);
    }
    if (row->drinkDescriptionObject) {
        row->drinkDescriptionObject->SetActive(true);
        row->drinkDescriptionObject->SetActive(false);
    }
    row->SetActiveNotification(notification);
    (locked ? lockedDrinkItem : unlockedDrinkItem).push_back(row);
    // A pooled row still holds the listener for its previous drink. Left in place, one click would
    // toggle the description twice and could clear the wrong recipe's dot.
    row->openDescButton->onClick.RemoveAllListeners();
    const std::string drinkId = drink->drinkID;
    if (locked) {
        row->openDescButton->onClick.AddListener([row] { row->OnButtonClick(); });
    } else {
        row->openDescButton->onClick.AddListener([this, row, drinkId] {
            row->OnButtonClick();
            // The record is looked up now: the profile may have been saved (and copied) since.
            auto profile = QL_Static::profileData;
            auto record = profile ? profile->CheckAndGetDrinkUnlocked(drinkId) : nullptr;
            // The first click on a new recipe marks it as seen and clears the row's dot. The tab
            // dots are then recounted, because another new drink with the same base must keep its
            // tab lit.
            if (record && record->newDrink) {
                record->newDrink = false;
                row->SetActiveNotification(false);
                CheckNewDrinkNotification();
            }
        });
    }
    combinedDrinkItemList.push_back(row);
}

// Builds the line from base, primary and secondary ingredient, in that order. If one translation
// is missing, all three fall back to their member names, so the line never mixes languages:
// coffee, milk and an untranslated honey give "Coffee, Milk, Honey".
std::string QL_DrinkRecipesApp::GenerateIngredientInDescription(const QL_ScriptablePredefinedDrink& drink) const {
    const char* names[] = {IngredientMemberName(drink.baseIngredient), IngredientMemberName(drink.primaryIngredient),
                           IngredientMemberName(drink.secondaryIngredient)};
    std::string line;
    bool missing = false;
    for (const char* n : names) {
        auto it = ingredientsName.find(n);
        if (it == ingredientsName.end() || it->second.empty()) missing = true;
    }
    for (size_t i = 0; i < 3; ++i) {
        if (i) line += ", ";
        // at() cannot throw here, because missing is false only when all three keys were found
        // above.
        line += missing ? std::string(names[i]) : ingredientsName.at(names[i]);
    }
    if (missing) engine::Log::Info(drink.drinkName + "description key not found");
    return TitleCase(line);
}

std::string QL_DrinkRecipesApp::GetDrinkDescription(const QL_ScriptablePredefinedDrink& drink) const {
    // The key joins prefix, drink ID and suffix with no separator before the suffix, so an ID of
    // "latte" looks up "drinkList/latteDescription". An unknown key gives an empty description.
    auto it = drinkDescriptions.find(std::string("drinkList/") + drink.drinkID + DESCRIPTION_TERM);
    return it == drinkDescriptions.end() ? std::string() : it->second;
}

// Links the rows in a ring in screen order. With 3 rows, up from row 0 gives (0 + 3 - 1) % 3 = 2,
// and adding n keeps the unsigned index from wrapping below zero. An empty list skips the loop,
// and SelectFirstButton returns early.
void QL_DrinkRecipesApp::SetNavigation() {
    const size_t n = combinedDrinkItemList.size();
    for (size_t i = 0; i < n; ++i) {
        auto& nav = combinedDrinkItemList[i]->openDescButton->navigation;
        nav.mode = engine::ui::Navigation::Mode::Explicit;
        // Down past the last row leads to the phone's keys, where there are keys.
        engine::ui::Selectable* below = combinedDrinkItemList[(i + 1) % n]->openDescButton;
        if (i + 1 == n && PhoneKeyBelow()) below = PhoneKeyBelow();
        nav.selectOnDown = below;
        nav.selectOnUp = combinedDrinkItemList[(i + n - 1) % n]->openDescButton;
    }
    SelectFirstButton();
}

void QL_DrinkRecipesApp::SelectFirstButton() {
    if (!IsPad() || combinedDrinkItemList.empty()) return;
    engine::GameObject* first = combinedDrinkItemList.front()->gameObject();
    if (Selected() == first) return;
    selectedButton = first;
    Select(combinedDrinkItemList.front()->openDescButton->gameObject());
}

// Works out which row the pad is heading for and stores it in selectedButton, which UpdateFunction
// scrolls to. It sets the UI selection itself only when it has no current row to start from.
void QL_DrinkRecipesApp::ButtonInput(bool isUp) {
    engine::GameObject* sel = Selected();
    // The selected object is the row's head button, while QL_DrinkItemUI sits on the row itself,
    // hence the step up to the parent.
    selectedButton = sel ? ParentObject(sel) : nullptr;
    if (!selectedButton) {
        if (combinedDrinkItemList.empty()) return;
        selectedButton = combinedDrinkItemList.front()->gameObject();
        Select(combinedDrinkItemList.front()->openDescButton->gameObject());
    }
    selectedUI = selectedButton->GetComponent<QL_DrinkItemUI>();
    if (!selectedUI) return;
    auto it = std::find(combinedDrinkItemList.begin(), combinedDrinkItemList.end(), selectedUI);
    if (it == combinedDrinkItemList.end()) return;
    idxSelected = static_cast<int>(it - combinedDrinkItemList.begin());
    auto& nav = selectedUI->openDescButton->navigation;
    // A neighbouring row's button again stands for its parent row, but a phone key belongs to no
    // row and is kept as its own object.
    if (auto* next = (isUp ? nav.selectOnUp : nav.selectOnDown).get())
        selectedButton = next == PhoneKeyBelow() ? next->gameObject() : ParentObject(next->gameObject());
}

void QL_DrinkRecipesApp::ButtonLeft() {
    if (listTabButton.empty()) return;
    const int n = static_cast<int>(listTabButton.size());
    // Adding n keeps the result in range, as % on a negative number gives a negative one in C++.
    // From tab 0 of 6, the step left gives (0 - 1 + 6) % 6 = 5. Invoking onClick then takes the
    // same path as a tap.
    selectedTabIdx = (selectedTabIdx - 1 + n) % n;
    if (auto* tab = listTabButton[static_cast<size_t>(selectedTabIdx)]; tab && tab->button) tab->button->onClick.Invoke();
}

void QL_DrinkRecipesApp::ButtonRight() {
    if (listTabButton.empty()) return;
    const int n = static_cast<int>(listTabButton.size());
    selectedTabIdx = (selectedTabIdx + 1) % n;
    if (auto* tab = listTabButton[static_cast<size_t>(selectedTabIdx)]; tab && tab->button) tab->button->onClick.Invoke();
}

bool QL_DrinkRecipesApp::UpdateFunction(float elapsedTime) {
    if (IsPad()) ScrollerAdjuster(myScrollRect, selectedButton);
    return QL_SmartPhoneApps::UpdateFunction(elapsedTime);
}

void QL_DrinkRecipesApp::SwitchToPhone() {
    QL_SmartPhoneApps::SwitchToPhone();
    // The list may have become shorter since idxSelected was stored, for example after a change of
    // tab, so the index is checked before the row is selected again.
    if (idxSelected >= 0 && idxSelected < static_cast<int>(combinedDrinkItemList.size()))
        Select(combinedDrinkItemList[static_cast<size_t>(idxSelected)]->openDescButton->gameObject());
}

// Recounts the tab dots from the profile's records instead of adjusting them one by one. The tab
// of type none lights up if any counted drink is new, and a base tab if a new drink has that base.
// A drink whose base is not in kBases lights neither.
void QL_DrinkRecipesApp::CheckNewDrinkNotification() {
    static constexpr Ingredients kBases[] = {Ingredients::coffee, Ingredients::tea, Ingredients::greentea,
                                             Ingredients::milk, Ingredients::chocolate};
    bool all = false;
    std::map<Ingredients, bool> news;
    if (auto profile = QL_Static::profileData)
        for (const auto& record : profile->UnlockedDrinkList()) {
            if (!record || !record->newDrink) continue;
            auto drink = QL_Static::GetPredefinedDrinkScriptableObject(record->drinkKey.value_or(""));
            if (!drink) continue;
            if (std::find(std::begin(kBases), std::end(kBases), drink->baseIngredient) == std::end(kBases)) continue;
            news[drink->baseIngredient] = true;
            all = true;
        }
    for (auto* tab : listTabButton) {
        if (!tab) continue;
        // A base with no new drink has no entry in news, and operator[] then creates one as false,
        // which switches the tab's dot off. Tabs of any other type keep the dot they have.
        if (tab->type == Ingredients::none) tab->SetActiveNotification(all);
        else if (std::find(std::begin(kBases), std::end(kBases), tab->type) != std::end(kBases))
            tab->SetActiveNotification(news[tab->type]);
    }
}

// The dots are refreshed before they are read, so the answer reflects the profile as it is now and
// not as it was when the list was last shown.
bool QL_DrinkRecipesApp::CheckNotification() {
    CheckNewDrinkNotification();
    for (auto* tab : listTabButton)
        if (tab && tab->GetActiveNotification()) return true;
    return false;
}
