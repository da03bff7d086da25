#include "scenes/EndlessModeScene.h"

#include "engine/core/Engine.h"
#include "engine/narrative/SayDialog.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UI.h"
#include "game/cafe/brewing/QL_BrewingCommands.h"
#include "game/cafe/endless/QL_EndlessModeDialogManager.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/cafe/endless/QL_EndlessModeRequestDrinkManager.h"
#include "scenes/links/QL_EndlessModeSceneLinks.h"
#include "game/story/camera/QL_CameraManager.h"
#include "game/story/dialogue/QL_DialogInput.h"
#include "scenes/links/QL_EndlessModeSpineCustomer.h"
#include "game/cafe/endless/QL_EndlessModeStatusPanel.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/story/stage/PortraitSpineController.h"
#include "scenes/BrewingStation.h"
#include "scenes/CafeBar.h"
#include "scenes/LatteArtScreen.h"
#include "scenes/PauseMenu.h"
#include "scenes/SmartPhone.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {
using namespace engine;

// A text the game fills in, or with `term` the term's words in the player's language, shown
// again when the language changes.
ui::Text* AddText(const std::string& name, GameObject* parent, Vector2 at, const std::string& term = "") {
    auto* go = ui::CreateUIObject(name, parent, {320, 48});
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* t = go->AddComponent<ui::Text>();
    t->fontSize = 28;
    t->alignment = ui::Text::Alignment::MiddleCenter;
    if (!term.empty()) go->AddComponent<ui::LocalizedText>()->term = term;
    return t;
}

// The screens' words, each a term of the endless mode's own.
std::string Term(const char* key) { return std::string("endlessUI/") + key; }

ui::Button* AddButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& term) {
    auto* go = ui::CreateUIObject(name, parent, {280, 64});
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* image = go->AddComponent<ui::Image>();
    image->color = {0.25f, 0.2f, 0.3f, 1};
    auto* b = go->AddComponent<ui::Button>();
    b->targetGraphic = image;
    go->AddComponent<QL_Button>()->button = b;
    AddText(name + "Label", go, {0, 0}, term);
    return b;
}

QL_SelectModeEndlessModeButton* AddModeButton(const std::string& name, GameObject* parent, Vector2 at,
                                              const std::string& term) {
    auto* go = ui::CreateUIObject(name, parent, {420, 300});
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* image = go->AddComponent<ui::Image>();
    image->color = {0.2f, 0.16f, 0.24f, 1};
    auto* b = go->AddComponent<ui::Button>();
    b->targetGraphic = image;
    auto* mode = go->AddComponent<QL_SelectModeEndlessModeButton>();
    mode->button = b;
    auto* content = ui::CreateUIObject("Content", go, {400, 280});
    mode->contentPanel = ui::RectOf(content);
    AddText("Label", content, {0, 0}, term);
    mode->hoverImage = ui::CreateUIObject("Hover", go, {430, 310});
    mode->hoverImage->AddComponent<ui::Image>()->color = {1, 1, 1, 0.15f};
    mode->hoverImage->SetActive(false);
    mode->lockPanel = ui::CreateUIObject("Lock", go, {420, 300});
    mode->lockPanel->AddComponent<ui::Image>()->color = {0, 0, 0, 0.6f};
    return mode;
}

// The barista's lines in a box along the bottom of the screen, name above the text; no portrait.
void LayOutMonologueBox(narrative::SayDialog* dialog) {
    GameObject* box = dialog->gameObject();
    ui::RectOf(box)->sizeDelta = {1500, 260};
    ui::RectOf(box)->SetAnchoredPosition({0, -380});
    box->AddComponent<ui::Image>()->color = {0.08f, 0.06f, 0.11f, 0.92f};
    auto place = [](ui::Graphic* g, Vector2 size, Vector2 at) {
        ui::RectOf(g->gameObject())->sizeDelta = size;
        ui::RectOf(g->gameObject())->SetAnchoredPosition(at);
    };
    if (auto* name = dialog->nameTextComponent) {
        place(name, {1400, 50}, {0, 90});
        name->fontSize = 30;
        name->alignment = ui::Text::Alignment::MiddleLeft;
    }
    if (auto* story = dialog->storyTextComponent) {
        place(story, {1400, 160}, {0, -30});
        story->fontSize = 32;
        story->alignment = ui::Text::Alignment::UpperLeft;
    }
    if (auto* portrait = dialog->characterImageComponent) place(portrait, {0, 0}, {0, 0});
    if (GameObject* next = dialog->continueButton) {
        ui::RectOf(next)->sizeDelta = {40, 40};
        ui::RectOf(next)->SetAnchoredPosition({700, -100});
        // The story's continue mark, the phone's down arrow, not a plain square.
        if (auto* mark = next->GetComponent<ui::Image>()) {
            mark->sprite = Sprite::Get("phone/arrow");
            mark->color = {1.0f, 0.78f, 0.32f, 1};
        }
    }
}

GameObject* Panel(const std::string& name, GameObject* parent, Vector2 size, Color color) {
    auto* go = ui::CreateUIObject(name, parent, size);
    go->AddComponent<ui::Image>()->color = color;
    return go;
}
}  // namespace

EndlessModeScene BuildEndlessModeScene() {
    EndlessModeScene s;
    GameObject* root = GameObject::Create("EndlessModeScene");
    GameObject* canvas = GameObject::Create("Canvas", root);
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<QL_CanvasAdjuster>();  // laid out for 1920 by 1080, scaled to the screen
    widgets::BuildEventSystem(root);  // pointer clicks and pad submit on the screens
    // Latte art hides this canvas while it shows: its buttons and the phone would take the
    // clicks meant for the cup.
    auto* canvasUi = GameObject::Create("CanvasUIManager", root)->AddComponent<QL_CanvasUIManager>();
    canvasUi->canvasIngame = canvas->GetComponent<ui::Canvas>();

    // ---- the station and its generator
    s.station = static_cast<QL_EndlessModeDrinkManager*>(
        BuildBrewingStation(canvas, [](GameObject* go) { return go->AddComponent<QL_EndlessModeDrinkManager>(); }));
    s.station->cutInAnimationUI = BuildCutInOverlay(canvas);
    s.station->cutInCamera = s.station->cutInAnimationUI->cutIncamera;
    s.generator = GameObject::Create("RequestDrinkManager", root)->AddComponent<QL_EndlessModeRequestDrinkManager>();
    for (const auto& [kind, record] : QL_Static::ingredientList) {
        if (!record) continue;
        if (record->base_allow == 1) s.generator->baseIngredients.push_back(record);
        if (record->mix_allow == 1) s.generator->ingredients.push_back(record);
    }
    for (const auto& [id, drink] : QL_Static::allPredefinedDrinkList)
        if (drink) s.generator->predefinedDrinks.push_back(drink);
    for (const auto& [key, character] : QL_Static::allCharacterDataList) {
        if (!character) continue;
        if (!s.generator->freeBrewCharacterData) s.generator->freeBrewCharacterData = character;
        else s.generator->characterDataList.push_back(character);
    }
    s.station->requestDrinkManager = s.generator;
    auto* customer = s.generator->gameObject()->AddComponent<QL_EndlessModeSpineCustomer>();
    s.generator->customer = customer;

    // The challenge's status line along the station's top strip, under the phone: the raised
    // phone stands whole over the timer and the counts.
    GameObject* statusLayer = widgets::MakePictureLayer(canvas, "StatusLayer");

    // ---- the phone: over the station, under the screens (the mode selection covers it)
    // Its button keeps to the corner of the station's picture, so that the choice of modes
    // covers it at any window shape.
    s.phone = BuildSmartPhone(widgets::MakePictureLayer(canvas, "PhoneFrame"));
    canvasUi->phoneButton = s.phone->openSmartPhoneButton->GetComponent<ui::CanvasGroup>();

    // ---- the monologue
    // The game's dialog input: the monologue reads on with the pad's A too. Its box keeps to the
    // bottom of the bar's picture, clear of the phone's button, at any window shape.
    GameObject* monologue = widgets::MakePictureLayer(canvas, "MonologueLayer");
    s.sayDialog = narrative::SayDialog::CreateDefault(monologue, [](GameObject* go) -> narrative::DialogInput* {
                      return go->AddComponent<QL_DialogInput>();
                  })->GetComponent<narrative::SayDialog>();
    LayOutMonologueBox(s.sayDialog);
    s.sayDialog->gameObject()->SetActive(false);  // shown by the monologue
    narrative::SayDialog::SetActiveSayDialog(s.sayDialog);
    s.dialog = GameObject::Create("EndlessModeDialogManager", root)->AddComponent<QL_EndlessModeDialogManager>();

    // ---- the pause button, for a player with the mouse alone: the story's, at the top of the
    // bar's picture beside End run (the station's panel and the challenge's counts hold the
    // top right), under the screens (the mode selection and the result cover it), standing
    // aside while the phone is up and with the glass on the counter.
    GameObject* ingameButtons = widgets::MakePictureLayer(canvas, "IngameButtonUI");
    ui::Button* pauseGame = widgets::MakePauseGameButton(ingameButtons, {-600, 480});
    canvasUi->ingameButtonUI = ingameButtons->AddComponent<ui::CanvasGroup>();
    canvasUi->pauseGameButton = pauseGame->gameObject()->AddComponent<ui::CanvasGroup>();

    // ---- the screens
    // Over the station and the phone; they shrink together.
    GameObject* screens = widgets::MakePictureLayer(canvas, "EndlessModeUI");
    s.ui = screens->AddComponent<QL_EndlessModeUIManager>();
    GameObject* status = ui::CreateUIObject("InGameStatusPanel", statusLayer, {1920, 120});
    ui::RectOf(status)->SetAnchoredPosition({0, 480});
    s.ui->inGameStatusPanel = status->AddComponent<QL_EndlessModeStatusPanel>();
    // The time-added notice rests behind the timer and slides out below it.
    GameObject* notice = Panel("TimeAddedPanel", status, {160, 60}, {0.2f, 0.5f, 0.2f, 0.9f});
    s.ui->inGameStatusPanel->timeAddedNotificationPanel = notice;
    s.ui->timerAddedPanel = ui::RectOf(notice);
    s.ui->timerAdedText = AddText("TimeAddedText", notice, {0, 0});
    GameObject* timer = Panel("TimerPanel", status, {600, 80}, {0.05f, 0.04f, 0.07f, 1});
    s.ui->inGameStatusPanel->timerPanel = timer;
    s.ui->timerText = AddText("TimerText", timer, {0, 10});
    GameObject* barBack = Panel("TimerBarBack", timer, {560, 12}, {0.1f, 0.1f, 0.1f, 1});
    ui::RectOf(barBack)->SetAnchoredPosition({0, -28});
    auto* bar = ui::CreateUIObject("TimerBar", barBack, {0, 0});
    ui::RectOf(bar)->anchorMin = {0, 0};
    ui::RectOf(bar)->anchorMax = {1, 1};
    s.ui->timerBar = bar->AddComponent<ui::Image>();
    s.ui->timerBar->color = {0.9f, 0.7f, 0.3f, 1};
    GameObject* orders = Panel("StatusOrderPanel", status, {300, 80}, {0, 0, 0, 0.5f});
    ui::RectOf(orders)->SetAnchoredPosition({700, 0});
    s.ui->inGameStatusPanel->statusOrderPanel = orders;
    s.ui->correctOrderText = AddText("CorrectOrderText", orders, {-70, 0});
    s.ui->correctOrderText->color = {0.55f, 0.9f, 0.55f, 1};
    s.ui->wrongOrderText = AddText("WrongOrderText", orders, {70, 0});
    s.ui->wrongOrderText->color = {0.95f, 0.5f, 0.5f, 1};

    GameObject* modes = Panel("GameModePanel", screens, {1920, 1080}, {0.06f, 0.05f, 0.09f, 0.95f});
    s.ui->otptionsGameModePanel = modes;
    s.ui->freeBrewModeButton = AddModeButton("FreeBrewModeButton", modes, {-260, 40}, Term("freeBrew"));
    s.ui->challengeModeButton = AddModeButton("ChallengeModeButton", modes, {260, 40}, Term("challenge"));
    s.ui->backToMainMenuButton = AddButton("BackToMainMenuButton", modes, {0, -300}, Term("toTitle"));

    GameObject* endRun = ui::CreateUIObject("EndRunButtonParent", screens, {200, 64});
    ui::RectOf(endRun)->SetAnchoredPosition({-820, 480});
    s.ui->endRunButton = AddButton("EndRunButton", endRun, {0, 0}, Term("endRun"));
    endRun->SetActive(false);

    GameObject* result = Panel("ResultPanel", screens, {900, 600}, {0.1f, 0.08f, 0.14f, 0.95f});
    s.ui->resultPanel = result;
    // Each count beside what it counts, in the status line's colours.
    widgets::MakeText(result, "CorrectOrderResultLabel", {420, 48}, {-140, 120}, "endlessUI/servedRight", 28,
                      ui::Text::Alignment::MiddleRight);
    widgets::MakeText(result, "WrongOrderResultLabel", {420, 48}, {-140, 40}, "endlessUI/servedWrong", 28,
                      ui::Text::Alignment::MiddleRight);
    s.ui->correctOrderResultText = AddText("CorrectOrderResultText", result, {260, 120});
    s.ui->correctOrderResultText->color = s.ui->correctOrderText->color;
    s.ui->correctOrderResultText->alignment = ui::Text::Alignment::MiddleLeft;
    s.ui->wrongOrderResultText = AddText("WrongOrderResultText", result, {260, 40});
    s.ui->wrongOrderResultText->color = s.ui->wrongOrderText->color;
    s.ui->wrongOrderResultText->alignment = ui::Text::Alignment::MiddleLeft;
    s.ui->backToSelectModeButton = AddButton("BackToSelectModeButton", result, {-170, -200}, Term("modes"));
    s.ui->continueNextLevelButton = AddButton("ContinueNextLevelButton", result, {170, -200}, Term("again"));
    result->SetActive(false);

    GameObject* black = Panel("BlackPanel", canvas, {1920, 1080}, {0, 0, 0, 1});
    ui::RectOf(black)->Stretch();
    s.ui->blackPanel = black->GetComponent<ui::Image>();
    black->SetActive(false);

    // ---- the end-run question: the game's own pop-up, whose dimmed screen keeps the pointer off
    // the station, the glass and the phone under it, and whose Yes and No keep the pad. Its own
    // canvas lies over everything the scene shows (the pause menu, and the latte-art screen as it
    // slides away under a question asked then), so what it asks is seen and its answers reached.
    GameObject* questions = GameObject::Create("QuestionCanvas", root);
    questions->AddComponent<ui::Canvas>()->sortingOrder = 30;
    questions->AddComponent<QL_CanvasAdjuster>();
    s.popUps = widgets::BuildPopUps(root, questions);

    // ---- the bar, the camera and the weather
    const CafeBar cafe = BuildCafeBar(root);
    s.stage = cafe.stage;
    // The customer stands in the bar, where the brewing camera looks: a skeleton is drawn by the
    // bar's camera, so under the screen canvas it would stand far outside the view.
    customer->objectCharacterSpawnCanvas = cafe.stage->GetPosition("MiddleRight");

    // ---- the controller last: its creation initialises everything above
    GameObject* managers = GameObject::Create("EndlessModeManager", root);
    s.game = managers->AddComponent<QL_EndlessModeManager>();
    auto* camera = GameObject::Create("CameraManager", managers)->AddComponent<QL_CameraManager>();
    camera->stage = cafe.stage;
    camera->blurPanel = cafe.blurPanel;
    auto* links = managers->AddComponent<QL_EndlessModeSceneLinks>();
    links->cameraManager = camera;
    links->rainParticleManager = cafe.rain;
    links->backgroundAnimationManager = cafe.street;
    links->smartPhoneManager = s.phone;
    links->Install(s.game);
    s.latteArt = BuildLatteArtScreen(root);
    s.game->links.latteArt = s.latteArt;
    // Creation callbacks run when the frame starts, after these fields are in place.
    s.game->drinkManager = s.station;
    s.game->endlessModeUIManager = s.ui;
    s.game->endlessModeDialogManager = s.dialog;
    QL_OptionsUIManager* pauseMenu = BuildPauseMenu(canvas, false);
    pauseMenu->pauseGameButton = pauseGame;
    s.game->links.pauseMenu = pauseMenu;
    return s;
}

}  // namespace scenes
