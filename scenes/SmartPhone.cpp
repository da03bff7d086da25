/*
 * Builds the cafe's phone and its newspaper stand as object trees in code and hands every part to
 * the components that run them. Small helpers create and place rectangles, texts, buttons and
 * lists; one builder per app fills its page; BuildSmartPhone assembles the pages, the splash, the
 * cover and the phone's own keys, then links the keys last because the links need all the buttons.
 * Papers are not built here directly: BuildPaper is registered under three template names at
 * program start, and BuildNewspaper gives its manager the same names. BuildNewspaper also takes
 * the finished phone, so the phone is built first when the two are to be joined.
 */
#include "scenes/SmartPhone.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/UI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/records/QL_ScriptableMusicSongApp.h"
#include "game/core/registry/QL_Static.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {
using namespace engine;
using I = QL_Static::Ingredients;
using Align = ui::Text::Alignment;

// The paper layouts the days name; each is the same sheet here.
constexpr const char* kNewspaperTemplates[] = {"NewspaperLayoutA", "NewspaperLayoutB", "NewspaperLayoutC"};

// The phone's colours: a dark body, a night-blue home screen and one colour per app.
const Color kBody{0.06f, 0.06f, 0.08f, 1};
const Color kWallpaper{0.13f, 0.15f, 0.27f, 1};
const Color kInk{0.16f, 0.14f, 0.13f, 1};
const Color kMuted{0.45f, 0.41f, 0.38f, 1};
const Color kDot{0.92f, 0.26f, 0.24f, 1};
const Color kSocial{0.23f, 0.35f, 0.6f, 1};
const Color kRecipes{0.55f, 0.35f, 0.2f, 1};
const Color kNews{0.36f, 0.33f, 0.3f, 1};
const Color kMusic{0.1f, 0.1f, 0.1f, 1};
const Color kMusicGreen{0.43f, 0.78f, 0.25f, 1};

// Anchors and pivot at one point of the parent, moved by `pos`, of the given size.
GameObject* Place(GameObject* go, Vector2 anchor, Vector2 pos, Vector2 size) {
    // Because the pivot equals the anchor, `pos` is the distance from a corner or edge of the
    // parent to the same corner or edge of the object. With kTopRight, {-12, -74} and size {52,
    // 40}, the right edge lies 12 inside the parent's and the top edge 74 below its top.
    auto* rt = ui::RectOf(go);
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return go;
}

// Stretched over the parent, less an inset on each side.
GameObject* Fill(GameObject* go, float left = 0, float right = 0, float top = 0, float bottom = 0) {
    // An inset on one side only also moves the centre, by half of it. A top inset of 64 gives a
    // size delta of -64 and a y of -32: the bottom edge stays on the parent's and the top edge
    // drops by 64. Negative insets are allowed and make the object wider or taller than its
    // parent.
    auto* rt = ui::RectOf(go);
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {-(left + right), -(top + bottom)};
    rt->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return go;
}

// Each value serves as anchor and pivot at once in Place. x runs from left to right and y from
// bottom to top, so a negative y moves down from kTop, and an object at kBottom needs a y of minus
// its own height to lie wholly below its parent.
constexpr Vector2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kLeft{0, 0.5f},
    kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottomRight{1, 0};

ui::Image* AddImage(const std::string& name, GameObject* parent, Vector2 size = {32, 32}) {
    return ui::CreateUIObject(name, parent, size)->AddComponent<ui::Image>();
}

// Covers the whole parent, so what it hides depends on when it is made: siblings created earlier
// lie under it, later ones over it.
ui::Image* Panel(const std::string& name, GameObject* parent, Color color) {
    auto* image = ui::CreateUIObject(name, parent)->AddComponent<ui::Image>();
    Fill(image->gameObject());
    image->color = color;
    return image;
}

ui::Text* AddText(const std::string& name, GameObject* parent, int fontSize = 20, Color color = kInk,
                  Align align = Align::MiddleLeft) {
    auto* text = ui::CreateUIObject(name, parent, {300, 40})->AddComponent<ui::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = align;
    // Texts take no pointer hits, so a caption lying over a button leaves the click to the
    // button's own image.
    text->raycastTarget = false;
    return text;
}

// A label that shows a term of the phone's own table.
ui::Text* AddLabel(const std::string& name, GameObject* parent, const std::string& term, int fontSize, Color color,
                   Align align = Align::MiddleCenter) {
    ui::Text* text = AddText(name, parent, fontSize, color, align);
    // The text itself is left unset: the component on the same object supplies it from the term. A
    // text with fixed content must come from AddText instead, or the term would compete with it.
    text->gameObject()->AddComponent<ui::LocalizedText>()->term = term;
    return text;
}

// The keys and the pad see which one holds the selection by the frame around it.
ui::Button* AddButton(const std::string& name, GameObject* parent, Vector2 size = {80, 80}, Color color = Color::white()) {
    GameObject* go = ui::CreateUIObject(name, parent, size);
    auto* image = go->AddComponent<ui::Image>();
    image->color = color;
    auto* button = go->AddComponent<ui::Button>();
    // The target graphic is the image made here. BuildRecipes and TransportButtons rely on that
    // when they cast targetGraphic back to ui::Image to change its sprite, so it has to stay an
    // image.
    button->targetGraphic = image;
    widgets::AddSelectionFrame(go);
    return button;
}

// A button with a centred caption: a term, or a fixed glyph when `glyph` is set.
ui::Button* CaptionButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                          Color color, const std::string& caption, int fontSize, Color ink, bool glyph = false) {
    // The child is named "Caption" on both paths, and BuildRecipes looks it up by that name to
    // widen it. A glyph gets a plain text without a term, so a change of language leaves arrows
    // alone.
    ui::Button* b = AddButton(name, parent, size, color);
    Place(b->gameObject(), anchor, pos, size);
    ui::Text* t = glyph ? AddText("Caption", b->gameObject(), fontSize, ink, Align::MiddleCenter)
                        : AddLabel("Caption", b->gameObject(), caption, fontSize, ink);
    if (glyph) t->text = caption;
    Fill(t->gameObject());
    return b;
}

// A round red dot at a corner.
ui::Image* AddDot(GameObject* parent, Vector2 anchor, Vector2 pos, float size) {
    ui::Image* dot = AddImage("Notification", parent, {size, size});
    // Callers pass positive offsets with the top-right corner, so the dot hangs over the edge: {6,
    // 6} puts its corner 6 beyond the tab's, both right and up.
    Place(dot->gameObject(), anchor, pos, {size, size});
    dot->sprite = Sprite::Get("phone/dot");
    dot->color = kDot;
    // The dot overlaps the button it marks and must not catch a click meant for it.
    dot->raycastTarget = false;
    return dot;
}

// A page's title bar in the app's colour.
void AddHeader(GameObject* page, const std::string& term, Color color, Color ink = Color::white()) {
    ui::Image* bar = AddImage("Header", page);
    // 460 is the width of the phone's Screen and 64 the band that pages leave free above their
    // lists. Changing the height means changing the top insets given to AddScroll and Fill for
    // those pages.
    Place(bar->gameObject(), kTop, {0, 0}, {460, 64});
    bar->color = color;
    Fill(AddLabel("Title", bar->gameObject(), term, 28, ink)->gameObject());
}

// A vertical list over its page less a top and bottom band, clipped to its rectangle; rows
// stack from the top at the list's width. (Placed before its content: a child keeps its place,
// not its anchoring, when the parent is resized later.)
ui::ScrollRect* AddScroll(const std::string& name, GameObject* parent, GameObject** content, float top, float bottom,
                          float spacing = 8, float padding = 10) {
    // Hands back two things: the scroll view as the result, and the object that rows are to be
    // parented to through `content`, which must not be null. `top` and `bottom` are the bands left
    // free for the header and for whatever stands at the foot of the page.
    GameObject* go = ui::CreateUIObject(name, parent, {460, 700});
    Fill(go, 0, 0, top, bottom);
    go->AddComponent<ui::Mask>()->showMaskGraphic = false;
    auto* scroll = go->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->scrollSensitivity = 30;
    GameObject* c = ui::CreateUIObject("Content", go, {0, 700});
    auto* rt = ui::RectOf(c);
    // The content stretches across the list's width but hangs from its top edge with the pivot
    // there, so extra height grows downwards and the first row stays at the top. 700 is a starting
    // height; the column and the size fitter below are there to follow the rows.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 700};
    rt->SetAnchoredPosition({0, 0});
    auto* column = c->AddComponent<ui::VerticalLayoutGroup>();
    column->padding = {padding, padding, padding, padding};
    column->spacing = spacing;
    column->childControlWidth = true;
    column->childControlHeight = true;
    c->AddComponent<ui::ContentSizeFitter>();
    scroll->content = rt;
    *content = c;
    return scroll;
}

// Clears whatever navigation the button had and names all four neighbours. A null neighbour means
// the mark stays where it is in that direction instead of looking for the nearest control on the
// screen.
void LinkPhoneButton(ui::Button* b, ui::Button* up, ui::Button* down, ui::Button* left, ui::Button* right) {
    b->navigation = {};
    b->navigation.mode = ui::Navigation::Mode::Explicit;
    b->navigation.selectOnUp = up;
    b->navigation.selectOnDown = down;
    b->navigation.selectOnLeft = left;
    b->navigation.selectOnRight = right;
}

// The home screen's marks keep to the phone: the 2x2 grid of apps, and under it the phone's
// back, home and close buttons; nothing leads off the phone to the station beside it.
void LinkHomeScreen(QL_SmartPhoneManager& p) {
    // Needs all seven buttons to exist, since their pointers are stored as they are now. The grid
    // places follow the order in which BuildSmartPhone adds the icons: social and music above,
    // recipes and news below.
    ui::Button *social = p.socialMediaAppButton, *music = p.musicAppButton, *recipes = p.recipesDrinkAppButton,
               *news = p.newsPaperAppButton, *back = p.backSmartPhoneButton, *home = p.homeSmartPhoneButton,
               *close = p.closeSmartPhoneButton;
    LinkPhoneButton(social, nullptr, recipes, nullptr, music);
    LinkPhoneButton(music, nullptr, news, social, nullptr);
    LinkPhoneButton(recipes, social, back, nullptr, news);
    LinkPhoneButton(news, music, close, recipes, nullptr);
    // Down from recipes reaches back and Down from news reaches close; home is reached sideways
    // from either. The Up targets given to these three keys are starting values, because
    // PhoneKeysReach writes selectOnUp on the same buttons in each LateUpdate.
    LinkPhoneButton(back, recipes, nullptr, nullptr, home);
    LinkPhoneButton(home, recipes, nullptr, back, close);
    LinkPhoneButton(close, news, nullptr, home, nullptr);
}

// The phone's own keys (back, home and close) under its screen are reached from every page: Down
// past the page's lowest control leads to them (each app links its own), and Up from them returns
// to the control the mark came from while that page is still the one shown; from a page with no
// marks of its own the app takes Up itself.
class PhoneKeysReach : public Behaviour {
public:
    // The phone's back, home and close buttons, filled in by BuildSmartPhone and not owned here.
    // Null entries are skipped.
    std::vector<ui::Button*> keys;

    void LateUpdate() override {
        auto* events = ui::EventSystem::current();
        // With no event system there is nothing marked, but the keys' Up links are still refreshed
        // below from what was remembered before.
        GameObject* marked = events ? events->currentSelectedGameObject() : nullptr;
        const QL_ControllerInputManager::State now = QL_SmartPhoneApps::InputState();
        // The keys themselves are left out, or stepping down onto Back would record Back as the
        // origin and Up would lead from one key to another. An inactive object is ignored too,
        // since its page is no longer shown.
        if (marked && marked->activeInHierarchy() && !IsKey(marked))
            if (auto* control = marked->GetComponent<ui::Selectable>()) {
                // The control and the input state are stored together, because the state tells
                // which page the control belonged to. For example, with a recipe row marked, Down
                // to Back leaves the row remembered, so Up from Back, Home or Close returns to
                // that row.
                from_ = Ref<ui::Selectable>(control);
                fromState_ = now;
            }
        ui::Selectable* up = from_.get();
        // The remembered control counts while it still exists, is active and enabled, and the
        // input state is the one it was marked in. If any of these fails the keys get a null Up,
        // so the mark cannot jump to a control of a page that has been left.
        if (!up || !up->isActiveAndEnabled() || fromState_ != now) up = nullptr;
        for (ui::Button* key : keys)
            if (key) key->navigation.selectOnUp = up;
    }

private:
    // The event system gives the selection as an object while the keys are buttons, so the
    // comparison is made between game objects.
    bool IsKey(const GameObject* go) const {
        return std::any_of(keys.begin(), keys.end(), [go](ui::Button* k) { return k && k->gameObject() == go; });
    }
    Ref<ui::Selectable> from_;
    // The first value has no effect: from_ starts empty and the two are set together.
    QL_ControllerInputManager::State fromState_ = QL_ControllerInputManager::State::TWEENING;
};

// App has to offer markFocus, splashScreenColor and splashScreenLogo besides being a component.
// The page fills the screen with its own background, so a page made later covers the ones made
// before it while both are active.
template <class App>
App* AddApp(const std::string& name, GameObject* screen, Color splash, Color background) {
    GameObject* go = ui::CreateUIObject(name, screen);
    Fill(go);
    go->AddComponent<ui::Image>()->color = background;
    auto* app = go->AddComponent<App>();
    // Lets an app frame the rows it creates at run time in the same way as the buttons built here,
    // without the app having to know the widgets.
    app->markFocus = [](GameObject* row) { widgets::AddSelectionFrame(row); };
    app->splashScreenColor = splash;
    // The name is part of the sprite's path: "RecipesApp" gives "phone/RecipesAppLogo". AppIcon
    // reaches the same picture from "Recipes" plus "AppLogo", so renaming an app here or its icon
    // there changes which logo is asked for.
    app->splashScreenLogo = Sprite::Get("phone/" + name + "Logo");
    return app;
}

// The recipe book's tabs: one row of six while their words show at the phone's reading floor
// (QL_SmartPhoneApps::kRowTextFloor screen pixels); in a smaller window, two rows of three,
// each tab twice as wide, so that the words can be shown that large. The list starts below the
// last row.
class RecipeTabsLayout : public Behaviour {
public:
    // BuildRecipes gives the captions this same font size. If the two differed, the choice between
    // one row and two would be made for a size the tabs do not have.
    static constexpr int kCaptionSize = 16;
    // In display order, since the index alone decides a tab's column and row.
    std::vector<GameObject*> tabs;
    // The rectangle of the recipe list, moved down when a second row of tabs appears. Null leaves
    // the list as it is.
    ui::RectTransform* list = nullptr;

    void Update() override {
        const float scale = widgets::ShownScale(gameObject());
        // Without a usable scale the present layout stays and rows_ is not touched, so the next
        // frame tries again.
        if (scale <= 0) return;
        // Compares the caption's height in screen pixels with the floor. A caption that comes out
        // exactly at the floor still gets one row; the second row starts just below it.
        const int rows = kCaptionSize * scale < QL_SmartPhoneApps::kRowTextFloor ? 2 : 1;
        // Placing happens when the number of rows changes, not each frame. As rows_ starts at 0,
        // the first frame with a usable scale does place the tabs.
        if (rows == rows_) return;
        rows_ = rows;
        // Division rounded up, so a leftover tab still finds a column: six tabs give 6 per row in
        // one row, and (6 + 1) / 2 = 3 in two rows. Seven would give 4 and 3.
        const int perRow = static_cast<int>((tabs.size() + rows - 1) / rows);
        for (size_t i = 0; i < tabs.size(); ++i) {
            const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
            // In one row the tabs step by 72, from -180 to 180, which leaves 8 between them. In
            // two rows they step by 146 across and 46 down: tab 4 has column 1 and row 1, so it
            // lands at {0, -116}.
            if (rows == 1) Place(tabs[i], kTop, {-180.0f + 72 * col, -74}, {64, 48});
            else Place(tabs[i], kTop, {-146.0f + 146 * col, -70.0f - 46 * row}, {140, 40});
        }
        // The list has to clear the last row of tabs. One row ends at 74 + 48 = 122 and the list
        // begins at 136; two rows end at 116 + 40 = 156 and the list begins at 182.
        if (list) Fill(list->gameObject(), 0, 0, rows == 1 ? 136.0f : 182.0f, 0);
    }

private:
    // Rows laid out at present; 0 means that no layout has been made yet.
    int rows_ = 0;
};

void BuildRecipes(QL_DrinkRecipesApp* app) {
    GameObject* root = app->gameObject();
    // The app gets the addresses of the drink station's name lists and not copies, so both read
    // the same names.
    app->stationIngredientNames = &QL_DrinkManager::ingredientsLocList;
    app->stationDrinkNames = &QL_DrinkManager::predifiendDrinkLocList;
    AddHeader(root, "phoneUI/recipesTitle", kRecipes);
    // 136 is the inset for a single row of tabs. RecipeTabsLayout sets it again once it knows the
    // scale, so the two numbers belong together.
    app->myScrollRect = AddScroll("DrinkList", root, &app->drinkContentContainer, 136, 0);
    // The second value names both the object and its term: "Matcha" becomes "TabMatcha" and
    // "phoneUI/tabMatcha". Changing one therefore needs the matching term in the phone's table.
    // The order here is the order on the screen.
    const std::pair<I, const char*> tabs[] = {{I::none, "All"},        {I::coffee, "Coffee"}, {I::tea, "Tea"},
                                              {I::greentea, "Matcha"}, {I::milk, "Milk"},     {I::chocolate, "Cocoa"}};
    app->selectedButtonSprite = Sprite::Get("phone/tabSelected");
    app->deselectedButtonSprite = Sprite::Get("phone/tabDeselected");
    auto* layout = root->AddComponent<RecipeTabsLayout>();
    // The scroll view's own rectangle is what moves, not its content; this is why the list is made
    // before the layout.
    layout->list = ui::RectOf(app->myScrollRect->gameObject());
    float x = -180;
    for (const auto& [type, label] : tabs) {
        ui::Button* b = CaptionButton(std::string("Tab") + label, root, kTop, {x, -74}, {64, 48}, Color::white(),
                                      std::string("phoneUI/tab") + label, RecipeTabsLayout::kCaptionSize, kInk);
        // The word may use the gap beside its tab: at some window sizes the font's pixel size
        // rounds up, and "Matcha" no longer fitted the tab's own width and broke in two.
        if (GameObject* caption = b->gameObject()->Find("Caption")) {
            // Insets of -4 make the caption 72 wide over a tab of 64. That equals the step between
            // tabs, so neighbouring captions meet without overlapping.
            Fill(caption, -4, -4);
            caption->GetComponent<ui::Text>()->minScreenSize = QL_SmartPhoneApps::kRowTextFloor;
        }
        // Added in the order of the loop, which RecipeTabsLayout turns into columns and rows.
        layout->tabs.push_back(b->gameObject());
        x += 72;
        // The cast holds because AddButton makes an image the button's target graphic. Each tab
        // starts with the deselected picture, "All" included; none is chosen here.
        static_cast<ui::Image*>(b->targetGraphic)->sprite = app->deselectedButtonSprite;
        auto* tab = b->gameObject()->AddComponent<QL_DrinkAppButton>();
        tab->button = b;
        tab->type = type;
        tab->notificationImage = AddDot(b->gameObject(), kTopRight, {6, 6}, 18);
        app->listTabButton.push_back(tab);
    }
}

void BuildSocialMedia(QL_SocialMediaApp* app) {
    GameObject* root = app->gameObject();
    AddHeader(root, "phoneUI/socialTitle", kSocial);
    app->myScrollRect = AddScroll("FriendList", root, &app->socialMediaFriendsContentContainer, 64, 0);
    app->blueTint = {0.3f, 0.55f, 0.95f, 1};
    app->greyTint = {0.8f, 0.82f, 0.86f, 1};

    // Made after the friend list and given an opaque background, so that it covers the list and
    // its title bar when it is shown. It brings its own title bar with a back button.
    GameObject* page = ui::CreateUIObject("DetailProfile", root);
    Fill(page);
    page->AddComponent<ui::Image>()->color = {0.93f, 0.95f, 0.98f, 1};
    auto* detail = page->AddComponent<QL_SocialMediaDetailProfileUI>();
    AddHeader(page, "phoneUI/profileTitle", kSocial);
    app->buttonBackDetailProfile =
        CaptionButton("BackDetailProfile", page, kTopLeft, {8, -10}, {96, 44}, {1, 1, 1, 0.18f}, "phoneUI/back", 20,
                      Color::white());
    detail->photoProfileImage = AddImage("Photo", page, {180, 180});
    Place(detail->photoProfileImage->gameObject(), kTop, {0, -88}, {180, 180});
    detail->profileNameText = AddText("Name", page, 30, kInk, Align::MiddleCenter);
    detail->profileNameText->fontStyle = ui::Text::FontStyle::Bold;
    Place(detail->profileNameText->gameObject(), kTop, {0, -280}, {420, 44});
    for (int k = 0; k < 3; ++k) {
        ui::Image* card = AddImage("Card" + std::to_string(k), page);
        // The cards step by 138 and are 126 high, leaving 12 between them. Their tops lie at 344,
        // 482 and 620, and the last ends at 746, within the 860 of the screen.
        Place(card->gameObject(), kTop, {0, -344.0f - 138.0f * k}, {420, 126});
        ui::Text* line = AddText("Information" + std::to_string(k), card->gameObject(), 19, kInk, Align::UpperLeft);
        Fill(line->gameObject(), 16, 16, 14, 10);
        // The index in informationText is the card's place from the top, so lines have to be added
        // in this order.
        detail->informationText.push_back(line);
    }
    detail->defaultPhotoProfileSprite = Sprite::Get("phone/defaultProfile");
    detail->scrollbar = ui::CreateUIObject("Scrollbar", page, {8, 600})->AddComponent<ui::Scrollbar>();
    Place(detail->scrollbar->gameObject(), kRight, {-4, -40}, {8, 600});
    // The app and the profile page share one scrollbar; it has no second instance to keep in step.
    app->scrollbarDetailProfile = detail->scrollbar;
    app->socialMediaDetailProfileUI = detail;
}

void BuildNewspaperApp(QL_NewspaperApp* app) {
    GameObject* root = app->gameObject();
    AddHeader(root, "phoneUI/newsTitle", kNews);
    const Color arrow{0.84f, 0.8f, 0.7f, 1};
    app->leftButton = CaptionButton("Left", root, kTopLeft, {12, -74}, {52, 40}, arrow, "\u25C0", 20, kInk, true);
    app->rightButton = CaptionButton("Right", root, kTopRight, {-12, -74}, {52, 40}, arrow, "\u25B6", 20, kInk, true);
    app->dateText = AddText("Date", root, 18, kMuted, Align::MiddleCenter);
    app->dateText->fontStyle = ui::Text::FontStyle::Italic;
    Place(app->dateText->gameObject(), kTop, {0, -74}, {320, 40});
    GameObject* content = nullptr;
    // The top band of 124 clears the date row, which ends at 74 + 40 = 114. The bottom band of 40
    // clears the page bar, which reaches from 14 to 28 above the foot.
    app->scrollViewNews = AddScroll("NewsScroll", root, &content, 124, 40, 8, 16);
    app->newsContentContainer = ui::RectOf(content);
    app->scrollBarNews = ui::CreateUIObject("NewsScrollbar", root, {8, 600})->AddComponent<ui::Scrollbar>();
    Place(app->scrollBarNews->gameObject(), kRight, {-4, -40}, {8, 600});
    // The day's page is a column inside the list's column: title, picture and text stay together
    // as one item, and the story heading and cards follow as further items. Its width of 428 is
    // the list's 460 less the padding of 16 on each side.
    GameObject* detail = ui::CreateUIObject("NewsDetail", content, {428, 600});
    auto* column = detail->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 10;
    column->childControlWidth = true;
    column->childControlHeight = true;
    app->newsDetailContentUI = detail->AddComponent<QL_NewsDetailContentUI>();
    app->newsDetailContentUI->newsTitleText = AddText("Title", detail, 28, kInk, Align::UpperLeft);
    app->newsDetailContentUI->newsTitleText->fontStyle = ui::Text::FontStyle::Bold;
    app->newsDetailContentUI->newsImage = AddImage("NewsImage", detail, {428, 220});
    app->newsDetailContentUI->newsImage->color = {0.8f, 0.76f, 0.68f, 1};
    app->newsDetailContentUI->newsContentText = AddText("Content", detail, 20, kInk, Align::UpperLeft);
    // The day's stories under its page, each a card that opens the story's own page.
    ui::Text* heading = AddLabel("StoriesHeading", content, "phoneUI/newsStories", 18, kMuted, Align::MiddleLeft);
    heading->fontStyle = ui::Text::FontStyle::Bold;
    // A recipe for one story card, called with the parent the card goes under. It captures
    // nothing, so it can run long after this builder has returned. Each call makes a new card, and
    // the returned row carries the button and the text to be filled.
    app->newsItemTemplate = [](GameObject* parent) {
        ui::Button* b = AddButton("Story", parent, {428, 72}, {0.89f, 0.86f, 0.77f, 1});
        auto* row = b->gameObject()->AddComponent<QL_NewsItemUI>();
        row->newsButton = b;
        // The marked story stands out from its neighbours for the pad and the keys.
        b->colors.highlightedColor = b->colors.selectedColor = {0.86f, 0.8f, 0.68f, 1};
        auto* column = b->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
        // The 40 on the right keeps the story's text clear of the arrow, which is drawn in that
        // margin.
        column->padding = {14, 40, 12, 12};
        column->childControlWidth = true;
        column->childControlHeight = true;
        row->newsText = AddText("Text", b->gameObject(), 18, kInk, Align::UpperLeft);
        // The arrow is a child of the text and not of the card, so the card's column does not
        // stack it as a second row. Its right edge lies 30 beyond the text's, within the 40 of
        // padding, which leaves 10 to the card's edge.
        ui::Text* more = AddText("More", row->newsText->gameObject(), 26, kNews, Align::MiddleCenter);
        more->text = "\u203A";
        Place(more->gameObject(), kRight, {30, 0}, {24, 40});
        return row;
    };
    // One story's page, over the list below the title bar; the phone's back returns to the list.
    GameObject* story = ui::CreateUIObject("NewsStory", root);
    // Leaves the 64 of the title bar uncovered, so the app's heading stays in view above a story.
    // The page hangs from the app and not from the list, so it does not scroll with it.
    Fill(story, 0, 0, 64, 0);
    story->AddComponent<ui::Image>()->color = {0.95f, 0.93f, 0.86f, 1};
    GameObject* storyColumn = nullptr;
    app->scrollViewNewsStory = AddScroll("StoryScroll", story, &storyColumn, 0, 0, 14, 16);
    // The same type as the day's page, but with a title and a text alone: newsImage is not set for
    // a story, so code filling this page cannot count on a picture.
    app->newsStoryContentUI = story->AddComponent<QL_NewsDetailContentUI>();
    app->newsStoryContentUI->newsTitleText = AddText("Title", storyColumn, 26, kInk, Align::UpperLeft);
    app->newsStoryContentUI->newsTitleText->fontStyle = ui::Text::FontStyle::Bold;
    app->newsStoryContentUI->newsContentText = AddText("Content", storyColumn, 20, kInk, Align::UpperLeft);
    app->scrollBarNewsStory = ui::CreateUIObject("StoryScrollbar", story, {8, 600})->AddComponent<ui::Scrollbar>();
    Place(app->scrollBarNewsStory->gameObject(), kRight, {-4, 0}, {8, 600});
    // Created after the list and the story page, so it darkens both when shown.
    app->pleaseSubscribeObject = Panel("PleaseSubscribe", root, {0, 0, 0, 0.75f})->gameObject();
    Fill(AddLabel("Text", app->pleaseSubscribeObject, "phoneUI/pleaseSubscribe", 26, Color::white())->gameObject(), 30, 30);
    // Holds the page bar's game object and not its transform, whatever the name suggests. The bar
    // is empty here; the layout group centres whatever is put into it.
    app->pageBarContinerTransform = ui::CreateUIObject("PageBar", root, {400, 14});
    Place(app->pageBarContinerTransform, kBottom, {0, 14}, {400, 14});
    auto* bar = app->pageBarContinerTransform->AddComponent<ui::HorizontalLayoutGroup>();
    bar->spacing = 8;
    bar->childAlignment = ui::TextAnchor::MiddleCenter;
}

// Previous, play/pause and next in a row around `centre` (measured from `anchor` of the page).
void TransportButtons(GameObject* page, Vector2 anchor, Vector2 centre, float big, float small, ui::Button** previous,
                      ui::Button** playPause, ui::Button** next) {
    // The distance between button centres: half of each button plus 20 of free space. Sizes 104
    // and 64 give 84 + 20 = 104; 56 and 40 give 48 + 20 = 68.
    const float gap = (big + small) * 0.5f + 20;
    auto button = [&](const char* name, float x, float size, const char* glyph) {
        ui::Button* b = AddButton(name, page, {size, size}, {1, 1, 1, 0.12f});
        // Place is not used here because it would put the pivot on the anchor. With a centred
        // pivot, buttons of different sizes line up on their middles.
        auto* rt = ui::RectOf(b->gameObject());
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = kCentre;
        rt->SetAnchoredPosition({centre.x + x, centre.y});
        if (glyph) {
            // The glyph takes about a third of the button but never less than 16: a button of 64
            // gets 20, while one of 40 would get 12 and is raised to 16.
            const int fontSize = std::max(16, static_cast<int>(size * 0.32f));
            ui::Text* t = AddText("Caption", b->gameObject(), fontSize, Color::white(), Align::MiddleCenter);
            t->text = glyph;
            Fill(t->gameObject());
        }
        return b;
    };
    *previous = button("Previous", -gap, small, "\u25C0\u25C0");
    *playPause = button("PlayPause", 0, big, nullptr);
    // The middle button has no glyph; its face is a picture that can be swapped between play and
    // pause. White replaces the faint tint from AddButton, so the sprite shows in its own colours
    // at full strength.
    auto* face = static_cast<ui::Image*>((*playPause)->targetGraphic);
    face->color = Color::white();
    face->sprite = Sprite::Get("phone/play");
    *next = button("Next", gap, small, "\u25B6\u25B6");
}

// The playing song at the foot of a list page: cover, title and artist.
void NowPlayingBar(GameObject* page, ui::Image** cover, ui::Text** song, ui::Text** artist) {
    // The height of 112 is the bottom band that the song lists leave free, both in BuildMusic and
    // in BuildDemoMusic. All three numbers have to change together.
    ui::Image* bar = AddImage("NowPlayingBar", page);
    Place(bar->gameObject(), kBottom, {0, 0}, {460, 112});
    bar->color = {0.14f, 0.14f, 0.16f, 1};
    *cover = AddImage("Cover", bar->gameObject(), {80, 80});
    Place((*cover)->gameObject(), kLeft, {16, 0}, {80, 80});
    *song = AddText("SongName", bar->gameObject(), 20, Color::white());
    (*song)->fontStyle = ui::Text::FontStyle::Bold;
    // The texts end at 110 + 160 = 270 from the left. In the full app the previous button begins
    // at 272, so a wider text would run under the buttons.
    Place((*song)->gameObject(), kTopLeft, {110, -22}, {160, 30});
    *artist = AddText("ArtistName", bar->gameObject(), 16, {0.7f, 0.7f, 0.72f, 1});
    Place((*artist)->gameObject(), kTopLeft, {110, -56}, {160, 28});
}

void BuildMusic(QL_MusicApp* app) {
    GameObject* root = app->gameObject();
    GameObject* home = ui::CreateUIObject("NowPlaying", root);
    Fill(home);
    AddHeader(home, "phoneUI/musicTitle", kMusic, kMusicGreen);
    auto* h = home->AddComponent<QL_MusicAppHomeUI>();
    h->coverImage = AddImage("Cover", home, {320, 320});
    Place(h->coverImage->gameObject(), kTop, {0, -100}, {320, 320});
    h->songNameText = AddText("SongName", home, 28, Color::white(), Align::MiddleCenter);
    h->songNameText->fontStyle = ui::Text::FontStyle::Bold;
    Place(h->songNameText->gameObject(), kTop, {0, -444}, {420, 40});
    h->artistNameText = AddText("ArtistName", home, 20, {0.7f, 0.7f, 0.72f, 1}, Align::MiddleCenter);
    Place(h->artistNameText->gameObject(), kTop, {0, -490}, {420, 32});
    // The centre lies 610 below the page's top. The big button reaches from 558 to 662, between
    // the artist's name, which ends at 522, and the playlist button, which begins at 730.
    TransportButtons(home, kTop, {0, -610}, 104, 64, &h->previousButton, &h->playPauseButton, &h->nextButton);
    h->openPlaylistButton = CaptionButton("OpenPlaylist", home, kTop, {0, -730}, {240, 56}, {1, 1, 1, 0.12f},
                                          "phoneUI/playlist", 22, kMusicGreen);
    app->musicAppHomeUI = h;

    // The playlist is a second page over the playing song, not a separate app. It comes after the
    // home page and has an opaque background, so it hides that page while it is active.
    GameObject* list = ui::CreateUIObject("Playlist", root);
    Fill(list);
    list->AddComponent<ui::Image>()->color = {0.08f, 0.08f, 0.1f, 1};
    AddHeader(list, "phoneUI/playlist", kMusic, kMusicGreen);
    auto* p = list->AddComponent<QL_MusicAppPlaylistUI>();
    GameObject* rows = nullptr;
    p->myScrollRect = AddScroll("Songs", list, &rows, 64, 112, 4);
    p->playlistContentContainer = rows;
    p->backButton = CaptionButton("Back", list, kTopLeft, {8, -10}, {96, 44}, {1, 1, 1, 0.12f}, "phoneUI/back", 20,
                                  Color::white());
    NowPlayingBar(list, &p->coverAlbumImage, &p->songNameText, &p->artistNameText);
    // NowPlayingBar gives back the cover and texts but not the bar, so the bar is found as the
    // cover's parent. The cover must stay a direct child of it.
    GameObject* bar = p->coverAlbumImage->gameObject()->Parent();
    // Centred 100 from the right edge with a gap of 68, the row reaches from 188 to 12 inside that
    // edge.
    TransportButtons(bar, kRight, {-100, 0}, 56, 40, &p->previousButton, &p->playPauseButton, &p->nextButton);
    app->musicAppPlaylistUI = p;

    // Made last, so that it lies over both the playing song and the playlist.
    GameObject* overlay = Panel("UnderMaintenance", root, {0, 0, 0, 0.82f})->gameObject();
    Fill(AddLabel("Text", overlay, "phoneUI/underMaintenance", 28, Color::white())->gameObject(), 30, 30);
    app->maintenancePanel = overlay;
}

void BuildDemoMusic(QL_MusicAppDemo* music) {
    GameObject* root = music->gameObject();
    // The demo has one page: the list and the bar with the playing song. There are no transport
    // buttons and no page to open, so BuildSmartPhone gives this version no play and pause
    // pictures.
    AddHeader(root, "phoneUI/musicTitle", kMusic, kMusicGreen);
    GameObject* rows = nullptr;
    music->myScrollRect = AddScroll("Songs", root, &rows, 64, 112, 4);
    music->playlistContentContainer = rows;
    NowPlayingBar(root, &music->coverAlbumImage, &music->songNameText, &music->artistNameText);
}

// One paper: the sheet with its texts and picture, the cup and the start button.
GameObject* BuildPaper(GameObject* parent) {
    // Matches what RegisterTemplate expects: it takes the parent and returns the root of a new
    // paper. The sheet, the cup and the start button are siblings under that root, so each can
    // move without the others.
    GameObject* go = ui::CreateUIObject("Newspaper", parent);
    Fill(go);
    auto* paper = go->AddComponent<QL_NewspaperContent>();
    GameObject* sheet = ui::CreateUIObject("Sheet", go, {860, 1000});
    // Starts with its top edge on the parent's bottom edge, 1000 below its raised place, so
    // nothing shows until the sheet is moved up. The cup at -200 and the start button at -80 wait
    // below the edge in the same way, each by its own height.
    Place(sheet, kBottom, {0, -1000}, {860, 1000});
    sheet->AddComponent<ui::Image>()->color = {0.95f, 0.93f, 0.86f, 1};
    // The sheet and not the root, so moving this rectangle carries the texts and the picture but
    // leaves the cup and the start button where they are.
    paper->rectTransformComponent = ui::RectOf(sheet);
    paper->mainHeadline = AddText("Headline", sheet, 44, kInk, Align::MiddleCenter);
    paper->mainHeadline->fontStyle = ui::Text::FontStyle::Bold;
    Place(paper->mainHeadline->gameObject(), kTop, {0, -24}, {780, 116});
    paper->dateText = AddText("Date", sheet, 20, kMuted, Align::MiddleCenter);
    paper->dateText->fontStyle = ui::Text::FontStyle::Italic;
    Place(paper->dateText->gameObject(), kTop, {0, -146}, {780, 30});
    ui::Image* rule = AddImage("Rule", sheet);
    Place(rule->gameObject(), kTop, {0, -186}, {780, 3});
    rule->color = kInk;
    paper->newspaperIllustration = AddImage("Illustration", sheet, {480, 300});
    Place(paper->newspaperIllustration->gameObject(), kTopLeft, {40, -210}, {480, 300});
    paper->newspaperIllustration->color = {0.8f, 0.76f, 0.68f, 1};
    paper->bigNews = AddText("BigNews", sheet, 24, kInk, Align::UpperLeft);
    Place(paper->bigNews->gameObject(), kTopRight, {-40, -210}, {280, 300});
    paper->smallNews = AddText("SmallNews", sheet, 20, kInk, Align::UpperLeft);
    Place(paper->smallNews->gameObject(), kTop, {0, -540}, {780, 420});
    // Makes the sheet itself clickable, apart from the start button. It is added directly and not
    // through AddButton, so the paper gets no selection frame.
    paper->newspaperButton2 = sheet->AddComponent<ui::Button>();
    // The cup comes to rest in the bottom-left corner, clear of the start button and of the
    // phone's button in the other corner.
    paper->cupRectTransform = ui::RectOf(ui::CreateUIObject("Cup", go, {200, 200}));
    Place(paper->cupRectTransform->gameObject(), kBottomLeft, {200, -200}, {200, 200});
    ui::Image* cup = AddImage("CupImage", paper->cupRectTransform->gameObject(), {150, 150});
    cup->sprite = Sprite::Get("phone/dot");
    cup->color = {0.96f, 0.96f, 0.94f, 1};
    Place(cup->gameObject(), kCentre, {0, 0}, {150, 150});
    // The cup seen from above is two discs: a light one of 150 and the coffee of 110 on its
    // centre, which leaves a rim of 20.
    ui::Image* coffee = AddImage("Coffee", cup->gameObject(), {110, 110});
    coffee->sprite = Sprite::Get("phone/dot");
    coffee->color = {0.36f, 0.22f, 0.14f, 1};
    Place(coffee->gameObject(), kCentre, {0, 0}, {110, 110});
    paper->newspaperButton = CaptionButton("StartDay", go, kBottomRight, {-230, -80}, {260, 80}, kRecipes,
                                           "phoneUI/startDay", 26, Color::white());
    // Lets the start button and its caption fade as one, whatever their own colours are.
    paper->buttonStartDayCanvasGroup = paper->newspaperButton->gameObject()->AddComponent<ui::CanvasGroup>();
    paper->newspaperSFX = AudioClips::Find("NewspaperRustle");
    paper->glassSFX = AudioClips::Find("NewspaperGlass");
    return go;
}
// These objects exist for what their construction does: they register BuildPaper under each name
// before main runs. BuildNewspaper hands over the whole name array, so a name added there needs a
// registration here as well.
RegisterTemplate layoutA(kNewspaperTemplates[0], &BuildPaper);
RegisterTemplate layoutB(kNewspaperTemplates[1], &BuildPaper);
RegisterTemplate layoutC(kNewspaperTemplates[2], &BuildPaper);

// An app's icon on the home grid: its colour, logo, name and dot.
void AppIcon(GameObject* grid, const char* name, const std::string& term, Color color, ui::Button** button,
             ui::Image** dot) {
    *button = AddButton(name, grid, {190, 190}, color);
    // Both results go out through pointers to the phone's fields, which must not be null. The
    // icon's size matters to the grid: two icons of 190, a gap of 20 and a padding of 10 on each
    // side make exactly its 420.
    GameObject* go = (*button)->gameObject();
    ui::Image* logo = AddImage("Logo", go, {88, 88});
    logo->sprite = Sprite::Get(std::string("phone/") + name + "AppLogo");
    logo->raycastTarget = false;
    // Raised by 18 to make room for the name: the logo's lower edge lies 69 above the icon's foot,
    // and the label ends at 16 + 32 = 48.
    Place(logo->gameObject(), kCentre, {0, 18}, {88, 88});
    ui::Text* label = AddLabel("Label", go, term, 22, Color::white());
    label->fontStyle = ui::Text::FontStyle::Bold;
    Place(label->gameObject(), kBottom, {0, 16}, {180, 32});
    *dot = AddDot(go, kTopRight, {10, 10}, 36);
}

}  // namespace

// `parent` must not be null. The returned manager belongs to its game object in the parent's tree,
// so the caller does not delete it. `demoMusic` changes the music app and nothing else.
QL_SmartPhoneManager* BuildSmartPhone(GameObject* parent, bool demoMusic) {
    // The parent's rectangle first: a canvas gets its own only when it wakes, and everything
    // below is placed against it now.
    ui::RectOf(parent);
    GameObject* root = ui::CreateUIObject("SmartPhoneManager", parent);
    Fill(root);
    auto* phone = root->AddComponent<QL_SmartPhoneManager>();
    // The cafe's phone button, bottom right: a small phone with its dot.
    phone->openSmartPhoneButton = AddButton("OpenSmartPhoneButton", root, {84, 120}, {0.82f, 0.82f, 0.88f, 1});
    Place(phone->openSmartPhoneButton->gameObject(), kBottomRight, {-40, 36}, {84, 120});
    phone->openSmartPhoneButton->gameObject()->AddComponent<ui::CanvasGroup>();  // faded with the cafe's buttons
    ui::Image* glass = AddImage("Glass", phone->openSmartPhoneButton->gameObject());
    Place(glass->gameObject(), kCentre, {0, 4}, {68, 96});
    glass->color = {0.3f, 0.4f, 0.75f, 1};
    glass->raycastTarget = false;
    phone->smartPhoneNotificationImage = AddDot(phone->openSmartPhoneButton->gameObject(), kTopRight, {14, 14}, 32);
    // The pad focus markers sit between the station and the phone and point at the side that
    // has the pad.
    const Vector2 marker{1230 - 960 - 6, 0};
    // The markers stand 1230 - 960 - 6 = 264 right of the centre. The phone is 500 wide and
    // centred on 520, so its left edge is at 270 and the markers sit 6 to the left of it.
    ui::Text* brew = AddText("CursorSwitchBrew", root, 40, {1, 0.78f, 0.3f, 1}, Align::MiddleCenter);
    brew->text = "\u25C0";
    phone->cursorSwitchBrew = Place(brew->gameObject(), kCentre, marker, {44, 60});

    GameObject* phoneGo = ui::CreateUIObject("SmartPhone", root);
    // Holds the parts that belong to the opened phone: backdrop, one marker and the phone itself.
    // The button that opens the phone and the other marker hang from the root, so they do not
    // depend on this object being active.
    Fill(phoneGo);
    phone->phoneObject = phoneGo;
    phone->smartPhoneBGPanel = Panel("Backdrop", phoneGo, {0, 0, 0, 0.45f})->gameObject();
    // Turns the darkened area around the phone into something that can be clicked. The backdrop is
    // made before the phone, so the phone lies over it and takes the clicks on its own area.
    phone->smartPhoneBGPanel->AddComponent<ui::Button>();
    ui::Text* toPhone = AddText("CursorSwitchSmartphone", phoneGo, 40, {1, 0.78f, 0.3f, 1}, Align::MiddleCenter);
    toPhone->text = "\u25B6";
    phone->cursorSwitchSmartphone = Place(toPhone->gameObject(), kCentre, marker, {44, 60});

    // The phone rises from below the screen to 10 above its foot, right of the station.
    GameObject* panel = ui::CreateUIObject("Phone", phoneGo);
    // Starts a full phone's height below the edge, so it is out of view until it is moved up.
    Place(panel, kBottom, {520, -1000}, {500, 1000});
    phone->smartPhonePanel = ui::RectOf(panel);
    panel->AddComponent<ui::Image>()->color = kBody;
    ui::Image* speaker = AddImage("Speaker", panel);
    Place(speaker->gameObject(), kTop, {0, -22}, {90, 8});
    speaker->color = {0.22f, 0.22f, 0.26f, 1};
    GameObject* screen = ui::CreateUIObject("Screen", panel);
    // Leaves 50 above for the speaker and 1000 - 50 - 860 = 90 below for the phone's keys, which
    // stand from 20 to 70 above the foot.
    Place(screen, kTop, {0, -50}, {460, 860});
    // Clips the pages, so whatever reaches past the screen does not show over the phone's body.
    screen->AddComponent<ui::Mask>()->showMaskGraphic = true;
    screen->AddComponent<ui::Image>()->color = kWallpaper;

    // ---- home screen: the date line over the 2x2 grid of apps
    phone->homeScreenPanel = ui::CreateUIObject("HomeScreen", screen);
    Fill(phone->homeScreenPanel);
    phone->smartphoneDateText = AddText("Date", phone->homeScreenPanel, 24, Color::white(), Align::MiddleCenter);
    Place(phone->smartphoneDateText->gameObject(), kTop, {0, -60}, {430, 40});
    GameObject* grid = ui::CreateUIObject("AppGrid", phone->homeScreenPanel);
    Place(grid, kCentre, {0, -10}, {420, 420});
    phone->homeScreenGridLayout = grid->AddComponent<ui::GridLayoutGroup>();
    phone->homeScreenGridLayout->padding = {10, 10, 10, 10};
    phone->homeScreenGridLayout->spacing = {20, 20};
    // Two columns, filled in the order the icons are added below. LinkHomeScreen assumes that
    // order; moving an icon means changing its links too.
    phone->homeScreenGridLayout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    phone->homeScreenGridLayout->constraintCount = 2;
    AppIcon(grid, "SocialMedia", "phoneUI/socialIcon", kSocial, &phone->socialMediaAppButton,
            &phone->socialMediaNotificationImage);
    AppIcon(grid, "Music", "phoneUI/musicIcon", {0.2f, 0.2f, 0.22f, 1}, &phone->musicAppButton,
            &phone->musicAppNotificationImage);
    AppIcon(grid, "Recipes", "phoneUI/recipesIcon", kRecipes, &phone->recipesDrinkAppButton,
            &phone->recipesDrinkAppNotificationImage);
    AppIcon(grid, "Newspaper", "phoneUI/newsIcon", kNews, &phone->newsPaperAppButton, &phone->newsPaperNotificationImage);

    // ---- the apps
    auto* social = AddApp<QL_SocialMediaApp>("SocialMediaApp", screen, kSocial, {0.93f, 0.95f, 0.98f, 1});
    BuildSocialMedia(social);
    phone->socialMediaScreenPanel = social;
    auto* recipes = AddApp<QL_DrinkRecipesApp>("RecipesApp", screen, kRecipes, {0.96f, 0.93f, 0.88f, 1});
    BuildRecipes(recipes);
    phone->recipesDrinkScreenpanel = recipes;
    auto* news = AddApp<QL_NewspaperApp>("NewspaperApp", screen, kNews, {0.95f, 0.93f, 0.86f, 1});
    BuildNewspaperApp(news);
    phone->newsPaperScreenPanel = news;
    std::vector<std::shared_ptr<QL_ScriptableMusicSongApp>> songs;
    // Copies the shared pointers, so the app and the static table refer to the same songs. The
    // list is taken once, now: the table has to be filled before the phone is built, and songs
    // added to it later would not appear.
    for (const auto& [clip, song] : QL_Static::allMusicSongDataListFull) songs.push_back(song);
    const Color musicBackground{0.08f, 0.08f, 0.1f, 1};
    if (demoMusic) {
        auto* music = AddApp<QL_MusicAppDemo>("MusicApp", screen, kMusic, musicBackground);
        BuildDemoMusic(music);
        music->scriptableMusicSongAppsArray = songs;
        music->defaultCoverSprite = Sprite::Get("phone/defaultCover");
        // Either music app fits this field through their common base, so the rest of the phone
        // does not need to know which one was built.
        phone->musicScreenPanel = music;
    } else {
        auto* music = AddApp<QL_MusicApp>("MusicApp", screen, kMusic, musicBackground);
        BuildMusic(music);
        music->scriptableMusicSongAppsArray = songs;
        music->defaultCoverSprite = Sprite::Get("phone/defaultCover");
        music->playButtonSprite = Sprite::Get("phone/play");
        music->pauseButtonSprite = Sprite::Get("phone/pause");
        phone->musicScreenPanel = music;
    }

    // ---- splash page, the blocked phone's cover and the phone's own buttons
    GameObject* splash = ui::CreateUIObject("Splash", screen);
    // Comes after the apps so that it covers them, and is switched off below until it is needed.
    // Its picture and colour are left to be set from the splashScreenLogo and splashScreenColor
    // that AddApp stores in each app.
    Fill(splash);
    phone->splashScreenImage = splash->AddComponent<ui::Image>();
    phone->splashScreenGroup = splash->AddComponent<ui::CanvasGroup>();
    phone->splashScreenLogoImage = AddImage("Logo", splash, {200, 200});
    Place(phone->splashScreenLogoImage->gameObject(), kCentre, {0, 40}, {200, 200});
    splash->SetActive(false);
    // Over the whole screen, whichever page comes to its front; only the phone's top shows while
    // it is blocked, so the cover's words sit there.
    ui::Image* block = AddImage("ScreenBlock", panel);
    // The same place and size as Screen, but hung from the phone's body; if one is moved, the
    // other has to follow. It ends 910 below the phone's top while the keys begin at 930, so it
    // does not cover them.
    Place(block->gameObject(), kTop, {0, -50}, {460, 860});
    block->color = {0, 0, 0, 0.6f};
    phone->screenBlockPanel = block->gameObject();
    ui::Text* blocked = AddLabel("Text", phone->screenBlockPanel, "phoneUI/blocked", 26, Color::white());
    Place(blocked->gameObject(), kTop, {0, -200}, {400, 80});
    const Color key{0.16f, 0.16f, 0.2f, 1};
    phone->backSmartPhoneButton = CaptionButton("Back", panel, kBottom, {-140, 20}, {124, 50}, key, "phoneUI/back",
                                                20, Color::white());
    phone->homeSmartPhoneButton = CaptionButton("Home", panel, kBottom, {0, 20}, {124, 50}, key, "phoneUI/home", 20,
                                                Color::white());
    phone->closeSmartPhoneButton = CaptionButton("Close", panel, kBottom, {140, 20}, {124, 50}, key,
                                                 "phoneUI/close", 20, Color::white());
    // Waits until here because the links store the button pointers, and the close button is the
    // last of the seven to be made.
    LinkHomeScreen(*phone);
    const std::vector<ui::Button*> keys = {phone->backSmartPhoneButton, phone->homeSmartPhoneButton,
                                           phone->closeSmartPhoneButton};
    // Their words are read at every window size, as the lists' are.
    for (ui::Button* k : keys)
        if (auto* caption = k->gameObject()->GetComponentInChildren<ui::Text>()) caption->minScreenSize = QL_SmartPhoneApps::kRowTextFloor;
    // Each app gets its own copy of the key list so that it can link its lowest controls down to
    // them. The list is spelled out with the base type because the four fields have different
    // types; an app added later has to be entered here too.
    for (QL_SmartPhoneApps* app : std::initializer_list<QL_SmartPhoneApps*>{
             phone->socialMediaScreenPanel, phone->musicScreenPanel, phone->recipesDrinkScreenpanel,
             phone->newsPaperScreenPanel})
        if (app) app->phoneKeys = keys;
    // Sits on the phone's body, so it runs while the phone is active. It works on the same three
    // buttons that the apps received.
    panel->AddComponent<PhoneKeysReach>()->keys = keys;
    return phone;
}

QL_NewspaperManager* BuildNewspaper(GameObject* parent, QL_SmartPhoneManager* phone) {
    // Asked for first so that the parent has its rectangle before Fill measures against it, as in
    // BuildSmartPhone.
    ui::RectOf(parent);
    GameObject* root = ui::CreateUIObject("NewspaperManager", parent);
    Fill(root);
    auto* manager = root->AddComponent<QL_NewspaperManager>();
    // Papers are to be created under this object, which fills the parent, so their positions below
    // the edge are measured from the parent's own foot.
    manager->newspaperParent = root;
    // The manager gets names and not built papers; they match the RegisterTemplate entries above,
    // through which a paper is made.
    manager->newspaperTemplates.assign(std::begin(kNewspaperTemplates), std::end(kNewspaperTemplates));
    // The phone may be null, for a scene that shows a paper without one; the manager then has no
    // newspaper app to work with.
    manager->newspaperApp = phone ? phone->newsPaperScreenPanel : nullptr;
    return manager;
}

}  // namespace scenes
