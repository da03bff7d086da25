#include "scenes/Scenes.h"

#include <cstdio>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/UI.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/boot/QL_Initialize.h"
#include "game/core/boot/QL_InitScreen.h"
#include "game/core/boot/QL_PlatformManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/core/boot/QL_VideoPlayer.h"
#include "game/frontend/devpanel/QL_DebugMode.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/options/QL_InitLanguageSettingMenu.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementData.h"
#include "scenes/DailyCutScene.h"
#include "scenes/EndingCutScene.h"
#include "scenes/EndlessModeScene.h"
#include "scenes/InGameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/OpeningCutScene.h"
#include "scenes/SharedObjects.h"

namespace scenes {

namespace {

std::shared_ptr<engine::Sprite> Flag(const char* name) {
    auto s = engine::Sprite::Find(name);
    return s ? s : engine::Sprite::Register(name, 64, 40);
}

// The exhibition manager with its idle notice; the boot option decides whether it stays.
void BuildExpoBuildManager() {
    using namespace engine;
    auto* go = GameObject::Create("ExpoBuildManager");
    go->AddComponent<ui::Canvas>();
    auto* expo = go->AddComponent<QL_ExpoBuildManager>();
    const auto& boot = QL_ExpoBuildManager::bootOption;
    expo->activeExpoBuildManager = boot.active;
    expo->loadSettingFromFile = boot.loadSettingFromFile;
    expo->buildModeType = boot.mode;
    auto* notif = ui::CreateUIObject("ExpoNotif", go, {720, 200});
    notif->AddComponent<ui::Image>()->color = {0, 0, 0, 0.8f};
    auto* label = ui::CreateUIObject("ExpoNotifText", notif, {700, 180});
    expo->notifText = label->AddComponent<ui::Text>();
    expo->notifText->fontSize = 28;
    expo->notifText->alignment = ui::Text::Alignment::MiddleCenter;
    expo->notifCanvas = engine::Ref<GameObject>(notif);
    notif->SetActive(false);
}

}  // namespace

// The camera every scene looks through: the world's origin at the screen's centre.
engine::Camera* BuildMainCamera(engine::Color background) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().localPosition = {0, 0, -10};
    auto* cam = go->AddComponent<engine::Camera>();
    cam->backgroundColor = background;
    go->AddComponent<CameraResolution>();  // a 16:9 picture, black bars on a window of another shape
    return cam;
}

void BuildInitScene(const QL_ContentLibrary& contentLibrary, const std::function<void(QL_Initialize&)>& configure) {
    using namespace engine;
    // Creation order matters: the exhibition manager, the platform manager and the store client
    // must have run their creation callbacks before the boot object reads them.
    BuildExpoBuildManager();
    GameObject::Create("PlatformManager")->AddComponent<QL_PlatformManager>();
    GameObject::Create("GogGalaxyManager")->AddComponent<GogGalaxyManager>();
    if (!QL_Static::haveBeenInitialized) {
        BuildAudioManager();
        BuildInputManager();
        BuildSceneChanger();
    }
    QL_DebugMode::Create();

    BuildMainCamera({0.05f, 0.04f, 0.07f, 1});
    auto* screenGo = ui::CreateUIObject("InitScreen", nullptr);
    screenGo->AddComponent<ui::Canvas>();
    auto* screen = screenGo->AddComponent<QL_InitScreen>();
    screen->singeltonDestroyOnLoad = true;
    auto* picker = ui::CreateUIObject("LanguageSetting", screenGo, {640, 360});
    picker->AddComponent<ui::Image>()->color = {0.12f, 0.1f, 0.16f, 0.95f};
    screen->languageSettingGO = picker->AddComponent<QL_InitLanguageSettingMenu>();
    picker->SetActive(false);

    const QL_ContentLibrary* content = &contentLibrary;
    auto* init = GameObject::Create("Initialize")->AddComponent<QL_Initialize>();
    init->achievementLibrarySO = std::make_shared<QL_AchievementLibrarySO>();
    init->achievementLibrarySO->achievementDataList = content->achievements;
    init->brewLibrarySO = std::make_shared<QL_BrewLibrarySO>();
    *init->brewLibrarySO->brewEventDataList = content->brewEvents;
    init->storyArcLibrarySO = std::make_shared<QL_StoryArcLibrarySO>();
    init->storyArcLibrarySO->storyArcDataArray = content->storyArcs;
    init->galleryLibrarySO = std::make_shared<QL_GalleryLibrarySO>();
    *init->galleryLibrarySO->galleryDataList = content->galleryItems;
    init->ingredientList = content->ingredients;
    init->allCharacterDataList = content->characters;
    init->sosmedCharacterDataList = content->socialMediaCharacters;
    init->predefinedDrinkList = content->predefinedDrinks;
    init->dailyDataList = content->dailyData;
    init->musicList = content->songs;
    // Callers index the month list by a date's month number (1 to 12): entry 0 stays empty so
    // that December is on the list.
    init->monthList = {"",     "january", "february",  "march",   "april",    "may",     "june",
                       "july", "august",  "september", "october", "november", "december"};
    init->dayList = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    init->activeSaveLoadFeature = true;
    init->engFlag = Flag("FlagEnglish");
    init->japFlag = Flag("FlagJapanese");
    init->initScreen = screen;
    if (configure) configure(*init);
}

namespace {

void BuildSplashScene() {
    BuildMainCamera(engine::Color::black());
    auto* go = engine::GameObject::Create("SplashScene");
    auto* screen = engine::GameObject::Create("VideoScreen", go);
    auto* splash = go->AddComponent<QL_SplashScene>();
    splash->meshRendererVideoScreen = screen;
}

// The attract video of an exhibition build; it plays the intro video unless told otherwise.
void BuildExpoVideoScene() {
    BuildMainCamera(engine::Color::black());
    auto* go = engine::GameObject::Create("ExpoVideo");
    auto* screen = engine::GameObject::Create("VideoScreen", go);
    go->AddComponent<QL_ExpoVideoManager>()->meshRendererVideoScreen = screen;
}

}  // namespace

void RegisterAll() {
    engine::SceneManager::Register(QL_Static::SCENE_INIT, [] {
        // The one shipped library: built once, so each problem of the content is logged once.
        BuildInitScene(QL_ShippedContent(), nullptr);
    });
    engine::SceneManager::Register(QL_Static::SCENE_SPLASH_SCENE, BuildSplashScene);
    engine::SceneManager::Register(QL_Static::SCENE_MAIN_MENU, BuildMainMenuScene);
    engine::SceneManager::Register(QL_Static::SCENE_EXPO_VIDEO, BuildExpoVideoScene);
    engine::SceneManager::Register(QL_Static::SCENE_INGAME, [] { BuildInGameScene(); });
    engine::SceneManager::Register(QL_Static::SCENE_OPENING_SCENE, [] { BuildOpeningCutScene(); });
    engine::SceneManager::Register(QL_Static::SCENE_DAILYCUTSCENE_SCENE, [] { BuildDailyCutScene(); });
    engine::SceneManager::Register(QL_Static::SCENE_ENDING_SCENE, [] { BuildEndingCutScene(); });
    // The exhibition build plays the same story scene under its own name, with the demo's phone.
    engine::SceneManager::Register(QL_Static::SCENE_INGAME_DEMO, [] { BuildInGameScene(true); });
    engine::SceneManager::Register(QL_Static::SCENE_ENDLESSMODE, [] { BuildEndlessModeScene(); });
}

std::string FirstScene() { return QL_Static::SCENE_INIT; }

}  // namespace scenes
