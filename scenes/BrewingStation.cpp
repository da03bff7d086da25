#include "scenes/BrewingStation.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Sprite.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UI.h"
#include "game/cafe/brewing/QL_BrewingCommands.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/ui/QL_DeviceTermText.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

using namespace engine;
using I = QL_Static::Ingredients;

using SpritePtr = std::shared_ptr<Sprite>;

constexpr int kBarSegments = 10;
constexpr float kColumnWidth = 860;  // the station column along the right edge
// Laid out at 1920 by 1080 reference units, origin in the middle, y up.
const Color kBrewInk{0.22f, 0.15f, 0.12f, 1};        // text on the light cards and the balloon
const Color kCream{0.97f, 0.93f, 0.85f, 1};      // text on the dark station panel
const Color kBrewMuted{0.62f, 0.6f, 0.58f, 1};       // the text of a button that is off
const Color kFocus{1.0f, 0.78f, 0.32f, 1};       // the frame of the button under the pointer or pad
// The station's panels are opaque: the customer and the bar must not show through them.
const Color kWood{0.2f, 0.14f, 0.11f, 1};
const Color kBrewAccent{0.93f, 0.56f, 0.27f, 1};
const Color kPlain{0.45f, 0.36f, 0.32f, 1};

SpritePtr Art(const std::string& name) { return Sprite::Get("station/" + name); }

ui::RectTransform* Panel(const std::string& name, GameObject* parent, Vector2 size) {
    auto* rt = ui::RectOf(ui::CreateUIObject(name, parent, size));
    rt->SetAnchoredPosition({0, 0});  // centred in its parent, whatever the parent's pivot
    return rt;
}

// Anchors and pivot at one corner or edge of the parent ((0, 1) is the top-left corner), the
// panel flush with it: the flow slides panels along one axis and keeps the other as placed.
void Pin(ui::RectTransform* rt, Vector2 corner) {
    rt->anchorMin = rt->anchorMax = rt->pivot = corner;
    rt->SetAnchoredPosition({0, 0});
}

// Over the parent's whole height, its width and its place across kept.
void StretchTall(ui::RectTransform* rt) {
    const float x = rt->anchoredPosition().x;
    rt->anchorMin.y = 0;
    rt->anchorMax.y = 1;
    rt->sizeDelta.y = 0;
    rt->SetAnchoredPosition({x, 0});
}

// Placed from the middle of the parent's right edge.
void AtRight(ui::RectTransform* rt, Vector2 at) {
    rt->anchorMin = rt->anchorMax = {1, 0.5f};
    rt->SetAnchoredPosition(at);
}

ui::Image* AddBrewImage(const std::string& name, GameObject* parent, Vector2 size = {64, 64}, Vector2 at = {0, 0},
                    SpritePtr sprite = nullptr, Color color = Color::white()) {
    GameObject* go = ui::CreateUIObject(name, parent, size);
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* image = go->AddComponent<ui::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;  // pictures never catch the pointer meant for a button
    return image;
}

struct TextStyle {
    int size = 28;
    Color color = kCream;
    ui::Text::Alignment alignment = ui::Text::Alignment::MiddleCenter;
    ui::Text::FontStyle style = ui::Text::FontStyle::Normal;
};

// A text with its authored words; with a term, the term's translation replaces them and
// follows every language switch.
ui::Text* AddText(const std::string& name, GameObject* parent, Vector2 size, Vector2 at, TextStyle look,
                  const std::string& text = "", const std::string& term = "") {
    GameObject* go = ui::CreateUIObject(name, parent, size);
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* t = go->AddComponent<ui::Text>();
    t->fontSize = look.size;
    t->color = look.color;
    t->alignment = look.alignment;
    t->fontStyle = look.style;
    t->SetText(text);
    t->raycastTarget = false;
    if (!term.empty()) go->AddComponent<ui::LocalizedText>()->term = term;
    return t;
}

// Keeps a button's label, icon and focus frame in step with it: they fade with its face (an
// ingredient the order leaves out hides them too), the label greys while the button is off, and
// the frame shows where the pointer or the pad is.
class StationButtonLook : public Behaviour {
public:
    ui::Button* button = nullptr;
    ui::Graphic* face = nullptr;
    ui::Text* label = nullptr;
    ui::Graphic* icon = nullptr;
    ui::Image* focus = nullptr;
    Color labelColor = kBrewInk;

    void LateUpdate() override {
        if (!button || !face) return;
        const bool on = button->IsInteractable();
        const float alpha = face->color.a;
        if (label) {
            Color c = on ? labelColor : kBrewMuted;
            c.a = alpha;
            label->color = c;
        }
        if (icon) icon->color = Color{1, 1, 1, alpha * (on ? 1.0f : 0.45f)};
        if (focus) {
            const bool shown = on && alpha > 0 && (button->IsSelected() || button->IsHighlighted());
            focus->color = Color{kFocus.r, kFocus.g, kFocus.b, shown ? 1.0f : 0.0f};
        }
    }
};

StationButtonLook* AddLook(ui::Button* button, ui::Text* label, SpritePtr focusArt) {
    GameObject* go = button->gameObject();
    const Vector2 size = ui::RectOf(go)->sizeDelta;
    auto* look = go->AddComponent<StationButtonLook>();
    look->button = button;
    look->face = button->targetGraphic;
    look->label = label;
    look->labelColor = label ? label->color : kBrewInk;
    look->focus = AddBrewImage("Focus", go, {size.x + 16, size.y + 16}, {0, 0}, std::move(focusArt), Color::clear());
    return look;
}

// A wide button: a coloured face with its label.
ui::Button* AddButton(const std::string& name, GameObject* parent, Vector2 size, Vector2 at, Color face,
                      const std::string& text, const std::string& term) {
    GameObject* go = ui::CreateUIObject(name, parent, size);
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* image = go->AddComponent<ui::Image>();
    image->sprite = Art("button");
    image->color = face;
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = image;
    go->AddComponent<QL_Button>()->button = button;
    TextStyle look{30, kCream, ui::Text::Alignment::MiddleCenter, ui::Text::FontStyle::Bold};
    AddLook(button, AddText("Label", go, {size.x - 20, size.y - 10}, {0, 0}, look, text, term), Art("buttonFocus"))
        ->labelColor = kCream;
    return button;
}

// An ingredient: a card with the ingredient's jar and its name. The station tints the card
// (white on offer, dark when not, clear when the order leaves it out); the rest follows.
ui::Button* AddIngredientButton(I kind, const std::string& name, GameObject* parent, Vector2 at,
                                QL_DrinkManager* station) {
    GameObject* go = ui::CreateUIObject(name, parent, {150, 150});
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* image = go->AddComponent<ui::Image>();
    image->sprite = Art("card");
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = image;
    auto* ib = go->AddComponent<QL_IngredientButton>();
    ib->button = button;
    ib->value = kind;
    ib->drinkManager = station;
    auto record = QL_Static::GetIngredientScriptableObject(kind);
    std::string id = record ? record->name : name;
    for (auto& ch : id) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto* icon = AddBrewImage("Icon", go, {84, 84}, {0, 18}, record && !record->icon.empty() ? Sprite::Get(record->icon) : nullptr);
    // The name the tooltip and the slot caption use, so the three always agree.
    ui::Text* label = AddText("Label", go, {146, 34}, {0, -50}, {22, kBrewInk, ui::Text::Alignment::MiddleCenter},
                              name, std::string(QL_Localizer::DRINK_DESC) + "/" + id + "Name");
    AddLook(button, label, Art("focus"))->icon = icon;
    return button;
}

QL_BarStatsUI* AddBar(const std::string& name, GameObject* parent, Vector2 at) {
    constexpr float pitch = 44;
    GameObject* go = ui::CreateUIObject(name, parent, {kBarSegments * pitch, 26});
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* bar = go->AddComponent<QL_BarStatsUI>();
    for (int i = 0; i < kBarSegments; ++i) {
        const Vector2 cell{(static_cast<float>(i) - (kBarSegments - 1) / 2.0f) * pitch, 0};
        AddBrewImage(name + "Track" + std::to_string(i), go, {40, 24}, cell, Art("track"));
        // Filled segments are drawn white by the station: the picture carries the stat's colour.
        auto* seg = AddBrewImage(name + "Segment" + std::to_string(i), go, {40, 24}, cell, Art("segment" + name),
                             Color{1, 1, 1, 0});
        bar->fillBarStatsImage.push_back(seg);
    }
    return bar;
}

void Link(ui::Button* from, ui::Button* left, ui::Button* right, ui::Button* up, ui::Button* down) {
    from->navigation.mode = ui::Navigation::Mode::Explicit;
    from->navigation.selectOnLeft = left;
    from->navigation.selectOnRight = right;
    from->navigation.selectOnUp = up;
    from->navigation.selectOnDown = down;
}

std::string BrewTerm(const char* key) { return std::string(QL_Localizer::BREW_UI) + key; }

// ---- the station column on the right: slots, stat bars, brew and reset
void BuildStationPanel(QL_DrinkManager* station, GameObject* root) {
    station->brewCanvas = Panel("BrewCanvas", root, {kColumnWidth, 1080});
    // Shown flush with the right edge over the window's whole height; its width out, it is off screen.
    Pin(station->brewCanvas, {1, 0.5f});
    StretchTall(station->brewCanvas);
    GameObject* brewCanvas = station->brewCanvas->gameObject();
    StretchTall(ui::RectOf(AddBrewImage("Background", brewCanvas, {kColumnWidth, 1080}, {0, 0}, Art("panel"), kWood)->gameObject()));
    for (int frame = 0; frame < 3; ++frame)
        station->brewSceneAnimationImage[frame] =
            AddBrewImage("BrewFrame" + std::to_string(frame + 1), brewCanvas, {420, 420}, {0, -20}, nullptr, Color{1, 1, 1, 0});

    // The whole column's height: raised by it, it is off screen.
    station->brewingPanel = Panel("BrewingPanel", brewCanvas, {800, 1080});
    StretchTall(station->brewingPanel);
    GameObject* brewing = station->brewingPanel->gameObject();
    const TextStyle caption{28, kCream, ui::Text::Alignment::MiddleCenter, ui::Text::FontStyle::Bold};
    for (int slot = 0; slot < 3; ++slot) {
        const Vector2 at{(static_cast<float>(slot) - 1) * 250, 330};
        AddBrewImage("SlotWell" + std::to_string(slot), brewing, {190, 190}, at, Art("slot"));
        GameObject* iconGo = ui::CreateUIObject("BrewingIcon" + std::to_string(slot), brewing, {130, 130});
        ui::RectOf(iconGo)->SetAnchoredPosition(at);
        station->brewingIcons[slot].brewingIconImage = iconGo->AddComponent<ui::Image>();
        station->brewingIcons[slot].brewingIconText = AddText("Caption", iconGo, {240, 44}, {0, -125}, caption);
        if (slot > 0) AddText("Plus" + std::to_string(slot), brewing, {60, 60}, {at.x - 125, 330}, {48, kCream}, "+");
    }

    GameObject* barsGo = ui::CreateUIObject("StatsBars", brewing, {720, 260});
    ui::RectOf(barsGo)->SetAnchoredPosition({0, -10});
    auto* bars = barsGo->AddComponent<QL_BarStatsUIManager>();
    const std::pair<const char*, const char*> stats[] = {
        {"Sweet", "sweet"}, {"Bitter", "bitter"}, {"Warm", "warm"}, {"Cool", "cool"}};
    QL_BarStatsUI* made[4];
    for (int i = 0; i < 4; ++i) {
        const float y = 90 - 60 * static_cast<float>(i);
        AddText(std::string(stats[i].first) + "Label", barsGo, {190, 44}, {-255, y},
                {28, kCream, ui::Text::Alignment::MiddleLeft}, stats[i].second, BrewTerm(stats[i].second));
        made[i] = AddBar(stats[i].first, barsGo, {110, y});
    }
    bars->sweetnessStatsBar = made[0];
    bars->bitternessStatsBar = made[1];
    bars->warmthStatsBar = made[2];
    bars->coolnessStatsBar = made[3];
    station->statsBarManager = bars;

    // Over the bars the text the information button opens; the button heads the column of the
    // station's buttons under the bars: information, then Empty, then Brew, each above the next,
    // as the pad and the arrows go between them.
    GameObject* infoGo = ui::CreateUIObject("BrewInfo", brewing, {720, 260});
    ui::RectOf(infoGo)->SetAnchoredPosition({0, -10});
    auto* info = infoGo->AddComponent<QL_BrewInfoUI>();
    info->buttonInformation = AddButton("InformationButton", infoGo, {56, 56}, {0, -240}, kPlain, "?", "");
    info->informationBrewText =
        AddText("InformationText", infoGo, {680, 240}, {0, 0}, {26, kCream, ui::Text::Alignment::UpperLeft},
                "Fill the three slots, then brew.");
    // It tells how to see what an ingredient adds: the mouse hovers it, the pad moves onto it.
    info->informationBrewText->gameObject()->AddComponent<QL_DeviceTermText>()->SetTerms(
        BrewTerm("brewInformation"), BrewTerm("brewInformationJoystick"));
    info->informationBrewText->gameObject()->SetActive(false);
    station->brewInfoPanel = info;

    station->resetBrewingButton = AddButton("ResetButton", brewing, {300, 76}, {0, -335}, kPlain, "Empty",
                                            BrewTerm("resetButton"));
    station->brewingButton = AddButton("BrewButton", brewing, {300, 80}, {0, -440}, kBrewAccent, "Brew", BrewTerm("brewButton"));
    // Up and down only: nothing stands beside them. The station links the information button and
    // Brew to the shelf as each slot is filled.
    Link(station->resetBrewingButton, nullptr, nullptr, info->buttonInformation, station->brewingButton);
    Link(station->brewingButton, nullptr, nullptr, station->resetBrewingButton, nullptr);
}

// ---- the shelf along the top, its right end against the station column whatever the window's
// width: the base row over the row of primaries and secondaries. Its top strip stays clear for
// the play screens' status line (timer, counters, end run).
void BuildShelf(QL_DrinkManager* station, GameObject* root) {
    constexpr float strip = 110, height = 470, shelfY = -strip / 2;
    station->ingredientsCanvas = Panel("IngredientsCanvas", root, {1060, height});
    Pin(station->ingredientsCanvas, {1, 1});  // raised by its height, it is off screen
    station->ingredientsCanvas->SetAnchoredPosition({-kColumnWidth, 0});
    GameObject* shelf = station->ingredientsCanvas->gameObject();
    AddBrewImage("Background", shelf, {1060, height - strip}, {0, shelfY}, Art("panel"), Color{0.14f, 0.1f, 0.08f, 1});
    const std::pair<I, const char*> baseRow[] = {
        {I::chocolate, "Chocolate"}, {I::coffee, "Coffee"}, {I::tea, "Tea"}, {I::greentea, "GreenTea"}, {I::milk, "Milk"}};
    const std::pair<I, const char*> mixRow[] = {
        {I::ginger, "Ginger"}, {I::cinnamon, "Cinnamon"}, {I::lemon, "Lemon"}, {I::mint, "Mint"}, {I::honey, "Honey"}};
    const float rowY[2] = {shelfY + 85, shelfY - 85};
    const TextStyle header{26, kCream, ui::Text::Alignment::MiddleLeft, ui::Text::FontStyle::Bold};
    AddText("BaseHeader", shelf, {180, 40}, {-420, rowY[0]}, header, "Base", BrewTerm("base"));
    AddText("PrimaryHeader", shelf, {180, 40}, {-420, rowY[1] + 22}, header, "Primary", BrewTerm("primary"));
    AddText("SecondaryHeader", shelf, {180, 40}, {-420, rowY[1] - 22}, header, "Secondary", BrewTerm("secondary"));
    for (float y : rowY) AddBrewImage("Plank", shelf, {1000, 10}, {0, y - 80}, nullptr, Color{0.45f, 0.3f, 0.2f, 1});
    ui::Button* top[5];
    ui::Button* bottom[5];
    for (int i = 0; i < 5; ++i) {
        const float x = -250 + 165 * static_cast<float>(i);
        top[i] = AddIngredientButton(baseRow[i].first, baseRow[i].second, shelf, {x, rowY[0]}, station);
        bottom[i] = AddIngredientButton(mixRow[i].first, mixRow[i].second, shelf, {x, rowY[1]}, station);
    }
    for (int i = 0; i < 5; ++i) {
        Link(top[i], i > 0 ? top[i - 1] : nullptr, i < 4 ? top[i + 1] : nullptr, nullptr, bottom[i]);
        Link(bottom[i], i > 0 ? bottom[i - 1] : nullptr, i < 4 ? bottom[i + 1] : nullptr, top[i], nullptr);
    }
    for (auto* b : top) station->ingredientsButtons.push_back(b);
    for (auto* b : bottom) station->ingredientsButtons.push_back(b);
    station->milkButton = top[4];
    station->leftMostMix = bottom[0];
    station->rightMostMix = bottom[4];
    // Clear until a layer picture is faded in over the shelf.
    station->layerIngredients =
        AddBrewImage("LayerIngredients", shelf, {1060, height - strip}, {0, shelfY}, nullptr, Color{1, 1, 1, 0});
    station->baseLayerScreenIngredients = Art("baseLayer");
    station->mixLayerScreenIngredients = Art("mixLayer");
}

// ---- the customer's balloon along the bottom left, its tail up towards the customer
void BuildOrderBalloon(QL_DrinkManager* station, GameObject* root) {
    station->chatBallonCanvas = Panel("ChatBallonCanvas", root, {1040, 240});
    Pin(station->chatBallonCanvas, {0, 0});  // moved left by its width, it is off screen
    GameObject* balloon = station->chatBallonCanvas->gameObject();
    AddBrewImage("Balloon", balloon, {1000, 225}, {0, -4}, Art("balloon"), kCream);
    // Three lines of the request fit in the box under the tail.
    station->chatBallonBrewingText =
        AddText("ChatBallonText", balloon, {920, 150}, {0, -22}, {34, kBrewInk, ui::Text::Alignment::UpperLeft});
}

// ---- the brewed glass in the middle right, and beside it its choices one above the other:
// serve, trash, latte art. All of it keeps its place from the right edge, where the station
// column stands, whatever the window's width.
void BuildGlassView(QL_DrinkManager* station, GameObject* root) {
    constexpr float glassX = -630, optionsX = -240;
    // The glass and the hand are window-sized layers: sliding one by its own size takes it off screen.
    station->glassPanel = Panel("GlassPanel", root, {1920, 1080});
    station->glassPanel->Stretch();
    GameObject* glass = station->glassPanel->gameObject();
    // The station moves the drink within its holder as the recipe fills the glass.
    auto* holderRt = Panel("GlassHolder", glass, {240, 320});
    AtRight(holderRt, {glassX, 40});
    GameObject* holder = holderRt->gameObject();
    station->drink = AddBrewImage("Drink", holder, {240, 320});
    station->drinkColorDefaultSprite = Art("glass");
    station->drink->sprite = station->drinkColorDefaultSprite;
    station->drinkNameText = AddText("DrinkName", glass, {760, 64}, {0, 0},
                                     {40, kCream, ui::Text::Alignment::MiddleCenter, ui::Text::FontStyle::Bold});
    AtRight(station->drinkNameText->rectTransform(), {glassX, -250});
    // The glass's dimming layer lies behind the drink and starts clear: the brew fades it in.
    station->backgroundBlackLayerGlassServeImage = AddBrewImage("BlackLayerGlassServe", glass, {1920, 1080}, {0, 0}, nullptr,
                                                            Color{0, 0, 0, 0});
    ui::RectOf(station->backgroundBlackLayerGlassServeImage->gameObject())->Stretch();
    station->backgroundBlackLayerGlassServeImage->transform().SetAsFirstSibling();

    station->glassOptionsPanel = Panel("GlassOptionsPanel", root, {340, 300});
    GameObject* options = station->glassOptionsPanel->gameObject();
    station->serveGlassButton = AddButton("ServeButton", options, {300, 84}, {0, 60}, kBrewAccent, "Serve", BrewTerm("serveButton"));
    station->trashItButton = AddButton("TrashButton", options, {300, 84}, {0, -60}, kPlain, "Trash", BrewTerm("trashButton"));
    // The flow slides the panel only up and down, and it waits above the screen until a glass is brewed.
    AtRight(station->glassOptionsPanel, {optionsX, 1080});
    GameObject* trash = station->trashItButton->gameObject();
    station->trashIcon = Art("trash");
    station->trashDecrestIcon = Art("trashOpen");
    station->trashImage = AddBrewImage("TrashImage", trash, {44, 44}, {-112, 0}, station->trashIcon);
    station->remainingTrashText = AddText("RemainingTrash", trash, {70, 40}, {108, 0}, {26, kCream});

    // Centred on the bottom edge under Serve and Trash, its button above it and above the phone's
    // in the corner: lowered by its height it is out of view.
    station->latteartButtonPanel = Panel("LatteArtButtonPanel", root, {340, 300});
    station->latteartButtonPanel->anchorMin = station->latteartButtonPanel->anchorMax = {1, 0};
    station->latteartButtonPanel->SetAnchoredPosition({optionsX, -300});
    station->latteArtButtonComp = AddButton("LatteArtButton", station->latteartButtonPanel->gameObject(), {300, 76},
                                            {0, 200}, kBrewAccent, "Latte art", BrewTerm("latteArtButton"));
    station->latteArtButton = station->latteArtButtonComp->gameObject();
    // The glass's choices reach each other up and down (and nothing behind the glass); the
    // station passes over one that this glass does not offer.
    Link(station->serveGlassButton, nullptr, nullptr, nullptr, station->trashItButton);
    Link(station->trashItButton, nullptr, nullptr, station->serveGlassButton, station->latteArtButtonComp);
    Link(station->latteArtButtonComp, nullptr, nullptr, station->trashItButton, nullptr);

    // The saucer the glass stands on, out of view until a glass is brewed.
    station->handPanel = Panel("HandPanel", root, {1920, 1080});
    station->handPanel->Stretch();
    station->defaultBaristaHand = Art("saucer");
    station->baristaHandImageComp =
        AddBrewImage("BaristaHand", station->handPanel->gameObject(), {380, 100}, {0, 0}, station->defaultBaristaHand);
    AtRight(station->baristaHandImageComp->rectTransform(), {glassX, -158});
    station->handPanel->SetAnchoredPosition({1920, -1080});
}

}  // namespace

QL_DrinkManager* BuildBrewingStation(GameObject* parent) {
    return BuildBrewingStation(parent, [](GameObject* go) { return go->AddComponent<QL_DrinkManager>(); });
}

QL_DrinkManager* BuildBrewingStation(GameObject* parent, const std::function<QL_DrinkManager*(GameObject*)>& addStation) {
    GameObject* root = ui::CreateUIObject("DrinkManager", parent, {1920, 1080});
    // Drawn over the bar: on a window of another shape the station shrinks with the bar's
    // picture, whole and with its panels apart, and the glass's options waiting above it and the
    // latte-art button below stay out of view.
    widgets::KeepOnPicture(root);
    auto* station = addStation(root);
    BuildStationPanel(station, root);
    BuildShelf(station, root);
    // The brew's dimming layer: over the shelf, under the order's line, the glass and its buttons;
    // it starts clear and the brew fades it in.
    station->backgroundBlackLayerBrewImage = AddBrewImage("BlackLayerBrew", root, {1920, 1080}, {0, 0}, nullptr, Color{0, 0, 0, 0});
    ui::RectOf(station->backgroundBlackLayerBrewImage->gameObject())->Stretch();
    BuildGlassView(station, root);
    // Over the glass too: the customer's request stays readable while the glass is judged.
    BuildOrderBalloon(station, root);

    // ---- pictures and sounds of the brew
    station->defaultSpoonBrewAnimation = Art("defaultSpoon");
    station->defaultStatsBrewAnimation = Art("defaultStats");
    station->defaultDrinkBrewAnimation = Art("defaultDrink");
    station->spoonBrewSFX = AudioClips::Find("BrewSpoon");
    station->statsBrewSFX = AudioClips::Find("BrewStats");
    station->waterBrewSFX = AudioClips::Find("BrewWater");
    station->bellReadyBrewSFX = AudioClips::Find("BrewBell");
    station->brewPanelAniamtionEasing = tween::Ease::OutQuad;
    return station;
}

QL_CutInAnimationUI* BuildCutInOverlay(GameObject* parent) {
    GameObject* root = ui::CreateUIObject("CutInAnimationUI", parent, {1920, 1080});
    widgets::KeepOnPicture(root);  // the verdict over the bar, like the station
    auto* cutIn = root->AddComponent<QL_CutInAnimationUI>();
    cutIn->canvasGroup = root->AddComponent<ui::CanvasGroup>();
    cutIn->canvasGroup->alpha = 0;
    // A picture over the bar: the pointer passes through it, shown or not.
    cutIn->canvasGroup->blocksRaycasts = false;
    // The verdict's moment: the bar dimmed warm behind the customer.
    cutIn->backgroundImagePanel = AddBrewImage("Background", root, {1920, 1080}, {0, 0}, nullptr, Color{0.1f, 0.06f, 0.04f, 0.55f});
    cutIn->backgroundImagePanel->gameObject()->SetActive(false);
    cutIn->characterImage = ui::CreateUIObject("Character", root, {800, 800})->AddComponent<ui::RawImage>();
    cutIn->characterImage->raycastTarget = false;
    cutIn->characterImage->gameObject()->SetActive(false);
    cutIn->cutIncamera = GameObject::Create("CutInCamera", root)->AddComponent<Camera>();
    // It films the character for the picture, never onto the screen: no viewport of its own, so
    // it does not black the bar out while the verdict shows.
    cutIn->cutIncamera->rect = {0, 0, 0, 0};
    cutIn->cutIncamera->SetEnabled(false);
    return cutIn;
}

}  // namespace scenes
