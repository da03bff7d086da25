#include "scenes/InGameScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/narrative/Character.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/dialogue/QL_DialogueSceneLinks.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "game/story/stage/CharacterSpine.h"
#include "game/story/stage/PortraitSpineController.h"
#include "game/story/ambience/QL_BackgroundAnimationManager.h"
#include "game/story/camera/QL_CameraManager.h"
#include "game/story/camera/QL_CameraMovementInput.h"
#include "game/story/ambience/QL_RainParticleManager.h"
#include "game/story/dialogue/QL_SayDialog.h"
#include "game/story/stage/QL_StageSceneLinks.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "scenes/BrewingStation.h"
#include "scenes/CafeBar.h"
#include "scenes/Calendar.h"
#include "scenes/DialogueUi.h"
#include "scenes/EndingCutScene.h"
#include "scenes/LatteArtScreen.h"
#include "scenes/PauseMenu.h"
#include "scenes/SmartPhone.h"
#include "scenes/links/QL_InGameSceneLinks.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

// The story's end and cover screens over everything else of the scene but its questions: to be
// continued, the thank-you screen with the exhibition's two panels, the after-credits notice and
// the black cover that hides the start-up. All start hidden; the controller shows them.
void BuildEndScreens(engine::GameObject* canvas, QL_GameManager* game) {
    using namespace engine;
    using widgets::MakeButton;
    using widgets::MakeText;
    auto* more = widgets::MakeLayer(canvas, "ToBeContinuedScreen", Color::black());
    game->ToBeContinuedScreen = more;
    game->ToBeContinuedText = MakeText(more, "ToBeContinuedText", {1200, 120}, {0, 60}, "generalUI/toBeContinued", 64)
                                  ->gameObject();
    game->ToBeContinuedButton = MakeButton(more, "ToBeContinuedButton", {320, 72}, {0, -300}, "generalUI/continue", 32);
    more->SetActive(false);

    auto* thanks = widgets::MakeLayer(canvas, "ThankYouScreen", Color::black());
    game->thankYouScreen = thanks;
    MakeText(thanks, "ThankYouText", {1400, 120}, {0, 200}, "generalUI/thankYouForPlaying", 60);
    auto* desktop = ui::CreateUIObject("DekstopThanksPanel", thanks, {1200, 300});
    MakeText(desktop, "Text", {1200, 160}, {0, 60}, "generalUI/thankYouDesktop", 30);
    game->wishListUsButton = MakeButton(desktop, "WishListUsButton", {320, 72}, {0, -90}, "generalUI/wishList", 30);
    game->dekstopThanksPanel = desktop;
    desktop->SetActive(false);
    auto* another = ui::CreateUIObject("AnotherThanksPanel", thanks, {1200, 300});
    MakeText(another, "Text", {1200, 160}, {0, 60}, "generalUI/thankYouAnother", 30);
    game->anotherThanksPanel = another;
    another->SetActive(false);
    game->thankYouButton = MakeButton(thanks, "ThankYouButton", {360, 72}, {0, -330}, "generalUI/quitToTitle", 32);
    thanks->SetActive(false);
    // The end screens' buttons lead only to each other: the arrows and the stick never reach what
    // of the scene waits beneath them (a phone the story's end found up, and its backdrop's close).
    using Mode = ui::Navigation::Mode;
    for (ui::Button* b : {game->ToBeContinuedButton, game->thankYouButton, game->wishListUsButton})
        b->navigation.mode = Mode::Explicit;
    game->thankYouButton->navigation.selectOnUp = game->wishListUsButton;
    game->wishListUsButton->navigation.selectOnDown = game->thankYouButton;

    auto* notice = ui::CreateUIObject("EndGameNotificationPanel", canvas, {1920, 1080});
    ui::RectOf(notice)->Stretch();
    notice->AddComponent<ui::Image>()->color = {0, 0, 0, 0.85f};
    MakeText(notice, "EndGameNotificationText", {1400, 200}, {0, 0}, "generalUI/endGameNotification", 36);
    game->endGameNotificationPanel = notice->AddComponent<ui::CanvasGroup>();
    game->endGameNotificationPanel->alpha = 0;
    notice->SetActive(false);

    game->blackScreenImage = widgets::MakeCover(canvas, "BlackScreenImage");
}

// Every stage point gets its balloon placer. The points a customer stands at speak from a world
// balloon drawn in the bar (placed under the speaker, its tail pointing up at them); the middle,
// the starting place and the off-screen points speak from the story's box along the bottom, which
// a speaker not on screen and the narrator use too.
void BuildStageBalloons(PortraitSpineController* stage, engine::narrative::SayDialog* box) {
    using namespace engine;
    if (!stage) return;
    for (GameObject* point : stage->positions) {
        if (!point) continue;
        const std::string& name = point->name;
        if (name == "MiddleLeft" || name == "MiddleRight" || name == "Left" || name == "Right") {
            GameObject* balloon = QL_SayDialog::BuildWorldBalloon(point);
            balloon->name = "SayDialogWorld" + name;
            // Drawn in the bar: one canvas unit is one world unit, its origin level with the
            // camera's, so the placer's heights are the camera's.
            auto* canvas = balloon->AddComponent<ui::Canvas>();
            canvas->renderMode = ui::Canvas::RenderMode::WorldSpace;
            canvas->sortingOrder = 10;
            balloon->transform().SetPosition({point->transform().position().x, 0, 0});
            if (auto* placer = balloon->GetComponent<QL_SayDialog>(); placer && placer->saydialog) {
                GameObject* box = placer->saydialog->gameObject();
                // The placer sets the balloon's origin at the bottom edge of the view: the panel
                // stands on that origin, so all of it shows above the counter's edge.
                if (placer->panelRectTranform) placer->panelRectTranform->SetAnchoredPosition({0, 130});
                // At the camera's usual size until the placer measures it; hidden until it speaks.
                const float scale = 2 * 7.0f / 4000.0f;
                box->transform().localScale = {scale, scale, scale};
                box->SetActive(false);
            }
        } else {
            GameObject* go = GameObject::Create("SayDialog" + name, point);
            go->AddComponent<QL_SayDialog>()->saydialog = box;
        }
    }
}

}  // namespace

InGameScene BuildInGameScene(bool demo) {
    using namespace engine;
    InGameScene s;
    // Everything hangs under one root, so the scene's managers go with the scene.
    GameObject* root = GameObject::Create("InGameScene");
    GameObject* canvas = GameObject::Create("Canvas", root);
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<QL_CanvasAdjuster>();  // laid out for 1920 by 1080, scaled to the window

    s.station = BuildBrewingStation(canvas);
    BuildCutInOverlay(canvas);
    BuildCreditCards(canvas);
    // The story's box along the bottom of the bar's picture, clear of the phone's button in its
    // corner, at any window shape.
    GameObject* storyBox = widgets::MakePictureLayer(canvas, "StoryBoxLayer");
    s.sayDialog = QL_SayDialog::CreateBalloon(storyBox)->GetComponent<narrative::SayDialog>();
    // The scene's own balloon speaks, whatever an earlier scene left active.
    narrative::SayDialog::SetActiveSayDialog(s.sayDialog);

    // The bar: the camera on its rig, the stage's points in the camera's order, the weather.
    const CafeBar bar = BuildCafeBar(root);
    PortraitSpineController* stage = bar.stage;
    BuildStageBalloons(stage, s.sayDialog);

    // The cast as the say command and the stage find them (shown name and speaker id), and the
    // barista.
    GameObject* cast = GameObject::Create("Characters", root);
    std::vector<narrative::Character*> characters;
    for (const auto& [key, data] : QL_Static::allCharacterDataList) {
        if (!data) continue;
        auto* c = GameObject::Create(key, cast)->AddComponent<CharacterSpine>();
        c->characterDataAsset = data;
        c->nameText = data->characterName.empty() ? key : data->characterName;
        c->dialogueNameId = key;
        for (auto& ch : c->dialogueNameId) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        characters.push_back(c);
    }
    GameObject* barista = GameObject::Create(QL_SaveLoadInGameManager::DEFAULT_BARISTA_NAME, cast);
    barista->tag = QL_Static::TAG_PLAYER;
    auto* b = barista->AddComponent<narrative::Character>();
    auto profile = QL_Static::profileData;
    b->nameText = profile && QL_HasText(profile->profileName) ? *profile->profileName : QL_Static::PLAYERDEFAULT_NAME;
    b->dialogueNameId = "barista";
    // The barista stands behind the counter, not on the stage: their lines use the story's box.
    b->setSayDialog = s.sayDialog;

    GameObject* managers = GameObject::Create("GameManager", root);
    s.dialogue = GameObject::Create("DialogueManager", managers)->AddComponent<QL_DialogueManager>();
    s.save = GameObject::Create("SaveLoadInGameManager", managers)->AddComponent<QL_SaveLoadInGameManager>();
    s.dialogue->drinkManager = s.station;
    // The balloon speaking stands out from the others; the barista's own lines are warmer.
    s.dialogue->activeDialogueBoxColor = {0.08f, 0.06f, 0.11f, 0.92f};
    s.dialogue->nonActiveDialogueBoxColor = {0.05f, 0.04f, 0.07f, 0.7f};
    s.dialogue->playerActiveDialogueBoxColor = {0.26f, 0.18f, 0.05f, 0.94f};
    s.dialogue->playerNonActiveDialogueBoxColor = {0.15f, 0.1f, 0.04f, 0.7f};
    // A text-speed change reaches every balloon's writer at once.
    s.dialogue->onTextSpeed = [](float speed) {
        for (auto* d : narrative::SayDialog::ActiveSayDialogs())
            if (auto* w = d ? d->GetWriter() : nullptr) w->SetWritterSpeed(speed);
    };

    GameObject* charts = GameObject::Create("Flowcharts", root);
    // The exhibition's demo is the short game: its first nights only. The last one's closing
    // time then has no next night to go to, and the demo ends on its to-be-continued screen.
    const int nights = static_cast<int>(QL_Static::dailyDataList.size());
    for (int day = 1; day <= (demo ? std::min(nights, DEMO_NIGHTS) : nights); ++day) {
        // Days are found by position: a day that cannot be read (logged by the loader) keeps its
        // place as a gap, so the days after it stay where they are.
        s.save->flowcharts.push_back(narrative::LoadFlowchartObject("Day" + std::to_string(day) + ".json", charts));
    }
    s.save->afterCreditsFlowchart = narrative::LoadFlowchartObject("AfterCredits.json", charts);
    s.save->badEndingFlowchart = narrative::LoadFlowchartObject("BadEnding.json", charts);

    s.game = managers->AddComponent<QL_GameManager>();
    s.game->dialogueManager = s.dialogue;
    s.game->drinkManager = s.station;
    s.game->saveLoadInGameManager = s.save;
    // The phone and its button in the picture's corner, shrinking with the picture.
    s.phone = BuildSmartPhone(widgets::MakePictureLayer(canvas, "PhoneLayer"), demo);
    // The counter newspaper on the picture too: at 4:3 its sheet and its start button stay out
    // of the black bars.
    s.newspaper = BuildNewspaper(widgets::MakePictureLayer(canvas, "NewspaperLayer"), s.phone);
    s.game->links.phone = s.phone;
    s.game->links.newspaper = s.newspaper;
    s.game->characterSpineDatas = characters;
    managers->AddComponent<QL_InGameSceneLinks>()->Install(s.game);
    auto* camera = GameObject::Create("CameraManager", managers)->AddComponent<QL_CameraManager>();
    camera->stage = stage;
    camera->blurPanel = bar.blurPanel;
    auto* links = managers->AddComponent<QL_StageSceneLinks>();
    links->cameraManager = camera;
    links->stage = stage;
    links->rainParticleManager = bar.rain;
    links->backgroundAnimationManager = bar.street;
    links->Install(s.game);
    // An order asks the stage where its customer stands, for the station and the camera.
    s.dialogue->stage = s.game->links.stage;
    s.latteArt = BuildLatteArtScreen(root);
    s.game->links.latteArt = s.latteArt;
    const DialogueUi dialogueUi = BuildDialogueUi(s, root, canvas, managers, camera, stage);
    // Over the play screen: the pause menu, the calendar it loads and saves through, the pop-ups.
    widgets::BuildEventSystem(root);
    s.pauseMenu = BuildPauseMenu(canvas, true);
    s.pauseMenu->pauseGameButton = dialogueUi.pauseGame;  // the play screen's, beside the chat log's
    s.game->optionsUIManager = s.pauseMenu;
    s.game->links.pauseMenu = s.pauseMenu;
    s.calendar = BuildCalendar(canvas, false);
    s.game->saveMenuManager = s.calendar;
    UseCalendarAsSaveLoadPanel(s.pauseMenu, s.calendar);
    BuildEndScreens(canvas, s.game);
    // The questions over everything, the end screens and the start-up's black cover too: one
    // asked while they show (a day that cannot be read, found as the scene starts) is seen, and
    // what the player answers is what they see.
    s.popUps = widgets::BuildPopUps(root, canvas);
    return s;
}

}  // namespace scenes
