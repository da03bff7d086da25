#include "scenes/BrewingStation.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Sprite.h"
#include "engine/ui/UI.h"
#include "game/cafe/brewing/QL_BrewingCommands.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"

namespace scenes {

namespace {

using namespace engine;
using I = QL_Static::Ingredients;

constexpr int kBarSegments = 10;

ui::RectTransform* Panel(const std::string& name, GameObject* parent, Vector2 size) {
    return ui::RectOf(ui::CreateUIObject(name, parent, size));
}

ui::Image* AddImage(const std::string& name, GameObject* parent, Vector2 size = {64, 64}) {
    return ui::CreateUIObject(name, parent, size)->AddComponent<ui::Image>();
}

ui::Text* AddText(const std::string& name, GameObject* parent) {
    return ui::CreateUIObject(name, parent, {200, 40})->AddComponent<ui::Text>();
}

ui::Button* AddButton(const std::string& name, GameObject* parent, Vector2 size = {120, 48}) {
    GameObject* go = ui::CreateUIObject(name, parent, size);
    auto* image = go->AddComponent<ui::Image>();
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = image;
    go->AddComponent<QL_Button>()->button = button;
    return button;
}

ui::Button* AddIngredientButton(I kind, const std::string& name, GameObject* parent, QL_DrinkManager* station) {
    GameObject* go = ui::CreateUIObject(name, parent, {96, 96});
    auto* image = go->AddComponent<ui::Image>();
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = image;
    auto* ib = go->AddComponent<QL_IngredientButton>();
    ib->button = button;
    ib->value = kind;
    ib->drinkManager = station;
    return button;
}

QL_BarStatsUI* AddBar(const std::string& name, GameObject* parent) {
    GameObject* go = ui::CreateUIObject(name, parent, {kBarSegments * 20.0f, 16});
    auto* bar = go->AddComponent<QL_BarStatsUI>();
    for (int i = 0; i < kBarSegments; ++i) {
        auto* seg = AddImage(name + "Segment" + std::to_string(i), go, {18, 16});
        seg->color = Color{1, 1, 1, 0};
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

AudioClipPtr Clip(const char* name, float seconds) { return AudioClips::Create(name, seconds); }

}  // namespace

QL_DrinkManager* BuildBrewingStation(GameObject* parent) {
    return BuildBrewingStation(parent, [](GameObject* go) { return go->AddComponent<QL_DrinkManager>(); });
}

QL_DrinkManager* BuildBrewingStation(GameObject* parent, const std::function<QL_DrinkManager*(GameObject*)>& addStation) {
    GameObject* root = ui::CreateUIObject("DrinkManager", parent, {1920, 1080});
    auto* station = addStation(root);

    // ---- the station panel: slots, brew and reset, stat bars, information
    station->brewCanvas = Panel("BrewCanvas", root, {900, 1080});
    GameObject* brewCanvas = station->brewCanvas->gameObject();
    station->brewingPanel = Panel("BrewingPanel", brewCanvas, {800, 600});
    GameObject* brewing = station->brewingPanel->gameObject();
    for (int slot = 0; slot < 3; ++slot) {
        GameObject* iconGo = ui::CreateUIObject("BrewingIcon" + std::to_string(slot), brewing, {120, 160});
        station->brewingIcons[slot].brewingIconImage = iconGo->AddComponent<ui::Image>();
        station->brewingIcons[slot].brewingIconText = AddText("Caption", iconGo);
    }
    station->brewingButton = AddButton("BrewButton", brewing);
    station->resetBrewingButton = AddButton("ResetButton", brewing);
    for (int frame = 0; frame < 3; ++frame)
        station->brewSceneAnimationImage[frame] = AddImage("BrewFrame" + std::to_string(frame + 1), brewCanvas, {400, 400});

    GameObject* barsGo = ui::CreateUIObject("StatsBars", brewing, {300, 120});
    auto* bars = barsGo->AddComponent<QL_BarStatsUIManager>();
    bars->sweetnessStatsBar = AddBar("Sweetness", barsGo);
    bars->bitternessStatsBar = AddBar("Bitterness", barsGo);
    bars->warmthStatsBar = AddBar("Warmth", barsGo);
    bars->coolnessStatsBar = AddBar("Coolness", barsGo);
    station->statsBarManager = bars;

    GameObject* infoGo = ui::CreateUIObject("BrewInfo", brewing, {300, 120});
    auto* info = infoGo->AddComponent<QL_BrewInfoUI>();
    info->buttonInformation = AddButton("InformationButton", infoGo, {48, 48});
    info->informationBrewText = AddText("InformationText", infoGo);
    info->informationBrewText->gameObject()->SetActive(false);
    station->brewInfoPanel = info;

    // ---- the ingredient shelf
    station->ingredientsCanvas = Panel("IngredientsCanvas", root, {1100, 300});
    GameObject* shelf = station->ingredientsCanvas->gameObject();
    const std::pair<I, const char*> baseRow[] = {
        {I::chocolate, "Chocolate"}, {I::coffee, "Coffee"}, {I::tea, "Tea"}, {I::greentea, "GreenTea"}, {I::milk, "Milk"}};
    const std::pair<I, const char*> mixRow[] = {
        {I::ginger, "Ginger"}, {I::cinnamon, "Cinnamon"}, {I::lemon, "Lemon"}, {I::mint, "Mint"}, {I::honey, "Honey"}};
    ui::Button* top[5];
    ui::Button* bottom[5];
    for (int i = 0; i < 5; ++i) top[i] = AddIngredientButton(baseRow[i].first, baseRow[i].second, shelf, station);
    for (int i = 0; i < 5; ++i) bottom[i] = AddIngredientButton(mixRow[i].first, mixRow[i].second, shelf, station);
    for (int i = 0; i < 5; ++i) {
        Link(top[i], i > 0 ? top[i - 1] : nullptr, i < 4 ? top[i + 1] : nullptr, nullptr, bottom[i]);
        Link(bottom[i], i > 0 ? bottom[i - 1] : nullptr, i < 4 ? bottom[i + 1] : nullptr, top[i], nullptr);
    }
    for (auto* b : top) station->ingredientsButtons.push_back(b);
    for (auto* b : bottom) station->ingredientsButtons.push_back(b);
    station->milkButton = top[4];
    station->leftMostMix = bottom[0];
    station->rightMostMix = bottom[4];
    station->layerIngredients = AddImage("LayerIngredients", shelf, {1100, 300});
    station->baseLayerScreenIngredients = Sprite::Get("brewing/baseLayer");
    station->mixLayerScreenIngredients = Sprite::Get("brewing/mixLayer");

    // The brew's dimming layer: over the shelf, under the order's line, the glass and its buttons;
    // it starts clear and the brew fades it in.
    station->backgroundBlackLayerBrewImage = AddImage("BlackLayerBrew", root, {1920, 1080});
    station->backgroundBlackLayerBrewImage->color = Color{0, 0, 0, 0};

    // ---- the order's line, the glass, its options and the hand
    station->chatBallonCanvas = Panel("ChatBallonCanvas", root, {700, 200});
    station->chatBallonBrewingText = AddText("ChatBallonText", station->chatBallonCanvas->gameObject());
    // The glass and the hand are screen-sized layers: sliding one by its own size takes it off screen.
    station->glassPanel = Panel("GlassPanel", root, {1920, 1080});
    GameObject* glass = station->glassPanel->gameObject();
    station->drink = AddImage("Drink", glass, {300, 400});
    station->drinkNameText = AddText("DrinkName", glass);
    station->drinkColorDefaultSprite = Sprite::Get("brewing/drinkColorDefault");

    station->glassOptionsPanel = Panel("GlassOptionsPanel", root, {400, 300});
    GameObject* options = station->glassOptionsPanel->gameObject();
    station->serveGlassButton = AddButton("ServeButton", options);
    station->trashItButton = AddButton("TrashButton", options);
    // Beside the glass, serve above trash; the flow slides the panel only up and down, and it
    // waits above the screen until a glass is brewed.
    station->glassOptionsPanel->SetAnchoredPosition({450, 1080});
    ui::RectOf(station->serveGlassButton->gameObject())->SetAnchoredPosition({0, 40});
    ui::RectOf(station->trashItButton->gameObject())->SetAnchoredPosition({0, -40});
    station->trashImage = AddImage("TrashImage", station->trashItButton->gameObject(), {48, 48});
    station->remainingTrashText = AddText("RemainingTrash", station->trashItButton->gameObject());
    station->trashIcon = Sprite::Get("brewing/trashIcon");
    station->trashDecrestIcon = Sprite::Get("brewing/trashDecrease");

    station->latteartButtonPanel = Panel("LatteArtButtonPanel", root, {300, 120});
    // Centred on the bottom edge with its button above it: lowered by its height it is out of view.
    station->latteartButtonPanel->anchorMin = station->latteartButtonPanel->anchorMax = {0.5f, 0};
    station->latteartButtonPanel->SetAnchoredPosition({450, -120});
    station->latteArtButtonComp = AddButton("LatteArtButton", station->latteartButtonPanel->gameObject());
    station->latteArtButton = station->latteArtButtonComp->gameObject();
    ui::RectOf(station->latteArtButton)->SetAnchoredPosition({0, 90});
    // The glass's choices reach each other by pad and arrows (and nothing behind the glass); a
    // hidden one is skipped by the move.
    Link(station->serveGlassButton, nullptr, station->latteArtButtonComp, nullptr, station->trashItButton);
    Link(station->trashItButton, nullptr, station->latteArtButtonComp, station->serveGlassButton, nullptr);
    Link(station->latteArtButtonComp, station->serveGlassButton, nullptr, nullptr, nullptr);

    station->handPanel = Panel("HandPanel", root, {1920, 1080});
    station->baristaHandImageComp = AddImage("BaristaHand", station->handPanel->gameObject(), {500, 400});
    ui::RectOf(station->baristaHandImageComp->gameObject())->SetAnchoredPosition({-560, -300});
    station->defaultBaristaHand = Sprite::Get("brewing/defaultBaristaHand");
    station->baristaHandImageComp->sprite = station->defaultBaristaHand;
    station->handPanel->SetAnchoredPosition({1920, -1080});  // out of view until a glass is brewed

    // The glass's dimming layer lies behind the drink and starts clear: the brew fades it in.
    station->backgroundBlackLayerGlassServeImage = AddImage("BlackLayerGlassServe", glass, {1920, 1080});
    station->backgroundBlackLayerGlassServeImage->color = Color{0, 0, 0, 0};
    station->backgroundBlackLayerGlassServeImage->transform().SetAsFirstSibling();

    // ---- pictures and sounds of the brew
    station->defaultSpoonBrewAnimation = Sprite::Get("brewing/defaultSpoon");
    station->defaultStatsBrewAnimation = Sprite::Get("brewing/defaultStats");
    station->defaultDrinkBrewAnimation = Sprite::Get("brewing/defaultDrink");
    station->spoonBrewSFX = Clip("brewing/spoon", 0.9f);
    station->statsBrewSFX = Clip("brewing/stats", 0.9f);
    station->waterBrewSFX = Clip("brewing/water", 0.9f);
    station->bellReadyBrewSFX = Clip("brewing/bell", 0.8f);
    station->brewPanelAniamtionEasing = tween::Ease::OutQuad;
    return station;
}

QL_CutInAnimationUI* BuildCutInOverlay(GameObject* parent) {
    GameObject* root = ui::CreateUIObject("CutInAnimationUI", parent, {1920, 1080});
    auto* cutIn = root->AddComponent<QL_CutInAnimationUI>();
    cutIn->canvasGroup = root->AddComponent<ui::CanvasGroup>();
    cutIn->canvasGroup->alpha = 0;
    cutIn->backgroundImagePanel = AddImage("Background", root, {1920, 1080});
    cutIn->backgroundImagePanel->gameObject()->SetActive(false);
    cutIn->characterImage = ui::CreateUIObject("Character", root, {800, 800})->AddComponent<ui::RawImage>();
    cutIn->cutIncamera = GameObject::Create("CutInCamera", root)->AddComponent<Camera>();
    cutIn->cutIncamera->SetEnabled(false);
    return cutIn;
}

}  // namespace scenes
