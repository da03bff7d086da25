#include "scenes/SmartPhone.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/UI.h"
#include "game/core/records/QL_ScriptableMusicSongApp.h"
#include "game/core/registry/QL_Static.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"

namespace scenes {

namespace {
using namespace engine;
using I = QL_Static::Ingredients;

// The paper layouts the days name; each is the same sheet here.
constexpr const char* kNewspaperTemplates[] = {"NewspaperLayoutA", "NewspaperLayoutB", "NewspaperLayoutC"};

ui::Image* AddImage(const std::string& name, GameObject* parent, Vector2 size = {32, 32}) {
    return ui::CreateUIObject(name, parent, size)->AddComponent<ui::Image>();
}

ui::Text* AddText(const std::string& name, GameObject* parent) {
    return ui::CreateUIObject(name, parent, {300, 40})->AddComponent<ui::Text>();
}

ui::Button* AddButton(const std::string& name, GameObject* parent, Vector2 size = {80, 80}) {
    GameObject* go = ui::CreateUIObject(name, parent, size);
    auto* image = go->AddComponent<ui::Image>();
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = image;
    return button;
}

ui::ScrollRect* AddScroll(const std::string& name, GameObject* parent, GameObject** content) {
    GameObject* go = ui::CreateUIObject(name, parent, {480, 700});
    auto* scroll = go->AddComponent<ui::ScrollRect>();
    GameObject* c = ui::CreateUIObject("Content", go, {480, 700});
    c->AddComponent<ui::VerticalLayoutGroup>();
    scroll->content = ui::RectOf(c);
    *content = c;
    return scroll;
}

template <class App>
App* AddApp(const std::string& name, GameObject* screen, Color splash) {
    GameObject* go = ui::CreateUIObject(name, screen, {540, 960});
    auto* app = go->AddComponent<App>();
    app->splashScreenColor = splash;
    app->splashScreenLogo = Sprite::Get("phone/" + name + "Logo");
    return app;
}

void BuildRecipes(QL_DrinkRecipesApp* app) {
    GameObject* root = app->gameObject();
    app->myScrollRect = AddScroll("DrinkList", root, &app->drinkContentContainer);
    const std::pair<I, const char*> tabs[] = {{I::none, "All"},        {I::coffee, "Coffee"}, {I::tea, "Tea"},
                                              {I::greentea, "Matcha"}, {I::milk, "Milk"},     {I::chocolate, "Cocoa"}};
    for (const auto& [type, label] : tabs) {
        ui::Button* b = AddButton(std::string("Tab") + label, root, {80, 60});
        auto* tab = b->gameObject()->AddComponent<QL_DrinkAppButton>();
        tab->button = b;
        tab->type = type;
        tab->notificationImage = AddImage("Notification", b->gameObject(), {16, 16});
        app->listTabButton.push_back(tab);
    }
    app->selectedButtonSprite = Sprite::Get("phone/tabSelected");
    app->deselectedButtonSprite = Sprite::Get("phone/tabDeselected");
}

void BuildSocialMedia(QL_SocialMediaApp* app) {
    GameObject* root = app->gameObject();
    app->myScrollRect = AddScroll("FriendList", root, &app->socialMediaFriendsContentContainer);
    GameObject* page = ui::CreateUIObject("DetailProfile", root, {540, 960});
    auto* detail = page->AddComponent<QL_SocialMediaDetailProfileUI>();
    detail->photoProfileImage = AddImage("Photo", page, {200, 200});
    detail->profileNameText = AddText("Name", page);
    for (int k = 0; k < 3; ++k) detail->informationText.push_back(AddText("Information" + std::to_string(k), page));
    detail->defaultPhotoProfileSprite = Sprite::Get("phone/defaultProfile");
    detail->scrollbar = ui::CreateUIObject("Scrollbar", page, {20, 900})->AddComponent<ui::Scrollbar>();
    app->scrollbarDetailProfile = detail->scrollbar;
    app->socialMediaDetailProfileUI = detail;
    app->buttonBackDetailProfile = AddButton("BackDetailProfile", page);
}

void BuildNewspaperApp(QL_NewspaperApp* app) {
    GameObject* root = app->gameObject();
    GameObject* content = nullptr;
    app->scrollViewNews = AddScroll("NewsScroll", root, &content);
    app->newsContentContainer = ui::RectOf(content);
    app->scrollBarNews = ui::CreateUIObject("NewsScrollbar", root, {20, 700})->AddComponent<ui::Scrollbar>();
    GameObject* detail = ui::CreateUIObject("NewsDetail", content, {480, 700});
    app->newsDetailContentUI = detail->AddComponent<QL_NewsDetailContentUI>();
    app->newsDetailContentUI->newsImage = AddImage("NewsImage", detail, {400, 240});
    app->newsDetailContentUI->newsTitleText = AddText("Title", detail);
    app->newsDetailContentUI->newsContentText = AddText("Content", detail);
    app->leftButton = AddButton("Left", root, {60, 60});
    app->rightButton = AddButton("Right", root, {60, 60});
    app->dateText = AddText("Date", root);
    app->pleaseSubscribeObject = ui::CreateUIObject("PleaseSubscribe", root, {540, 960});
    app->pageBarContinerTransform = ui::CreateUIObject("PageBar", root, {400, 20});
    app->pageBarContinerTransform->AddComponent<ui::HorizontalLayoutGroup>();
}

void BuildMusic(QL_MusicApp* app) {
    GameObject* root = app->gameObject();
    GameObject* home = ui::CreateUIObject("NowPlaying", root, {540, 960});
    auto* h = home->AddComponent<QL_MusicAppHomeUI>();
    h->coverImage = AddImage("Cover", home, {300, 300});
    h->songNameText = AddText("SongName", home);
    h->artistNameText = AddText("ArtistName", home);
    h->previousButton = AddButton("Previous", home);
    h->playPauseButton = AddButton("PlayPause", home);
    h->nextButton = AddButton("Next", home);
    h->openPlaylistButton = AddButton("OpenPlaylist", home);
    app->musicAppHomeUI = h;
    GameObject* list = ui::CreateUIObject("Playlist", root, {540, 960});
    auto* p = list->AddComponent<QL_MusicAppPlaylistUI>();
    GameObject* rows = nullptr;
    p->myScrollRect = AddScroll("Songs", list, &rows);
    p->playlistContentContainer = rows;
    p->backButton = AddButton("Back", list);
    p->songNameText = AddText("SongName", list);
    p->artistNameText = AddText("ArtistName", list);
    p->coverAlbumImage = AddImage("Cover", list, {120, 120});
    p->playPauseButton = AddButton("PlayPause", list);
    p->previousButton = AddButton("Previous", list);
    p->nextButton = AddButton("Next", list);
    app->musicAppPlaylistUI = p;
    GameObject* overlay = ui::CreateUIObject("UnderMaintenance", root, {540, 960});
    AddText("Text", overlay)->text = "Under maintenance";
    app->maintenancePanel = overlay;
}

// One paper: the sheet with its texts and picture, the cup and the start button.
GameObject* BuildPaper(GameObject* parent) {
    GameObject* go = ui::CreateUIObject("Newspaper", parent, {1920, 1080});
    auto* paper = go->AddComponent<QL_NewspaperContent>();
    GameObject* sheet = ui::CreateUIObject("Sheet", go, {900, 1000});
    paper->rectTransformComponent = ui::RectOf(sheet);
    paper->mainHeadline = AddText("Headline", sheet);
    paper->bigNews = AddText("BigNews", sheet);
    paper->smallNews = AddText("SmallNews", sheet);
    paper->dateText = AddText("Date", sheet);
    paper->newspaperIllustration = AddImage("Illustration", sheet, {500, 300});
    paper->newspaperButton2 = sheet->AddComponent<ui::Button>();
    paper->cupRectTransform = ui::RectOf(ui::CreateUIObject("Cup", go, {200, 200}));
    paper->newspaperButton = AddButton("StartDay", go, {260, 80});
    paper->buttonStartDayCanvasGroup = paper->newspaperButton->gameObject()->AddComponent<ui::CanvasGroup>();
    paper->newspaperSFX = AudioClips::Create("Audio/Sfx/Newspaper", 1.0f);
    paper->glassSFX = AudioClips::Create("Audio/Sfx/Glass", 0.5f);
    return go;
}
RegisterTemplate layoutA(kNewspaperTemplates[0], &BuildPaper);
RegisterTemplate layoutB(kNewspaperTemplates[1], &BuildPaper);
RegisterTemplate layoutC(kNewspaperTemplates[2], &BuildPaper);

}  // namespace

QL_SmartPhoneManager* BuildSmartPhone(GameObject* parent, bool demoMusic) {
    GameObject* root = ui::CreateUIObject("SmartPhoneManager", parent, {1920, 1080});
    auto* phone = root->AddComponent<QL_SmartPhoneManager>();
    phone->openSmartPhoneButton = AddButton("OpenSmartPhoneButton", root, {100, 100});
    phone->smartPhoneNotificationImage = AddImage("Notification", phone->openSmartPhoneButton->gameObject(), {20, 20});
    phone->cursorSwitchBrew = ui::CreateUIObject("CursorSwitchBrew", root, {40, 40});

    GameObject* phoneGo = ui::CreateUIObject("SmartPhone", root, {1920, 1080});
    phone->phoneObject = phoneGo;
    phone->smartPhoneBGPanel = ui::CreateUIObject("Backdrop", phoneGo, {1920, 1080});
    phone->smartPhoneBGPanel->AddComponent<ui::Image>()->color = {0, 0, 0, 0.4f};
    phone->smartPhoneBGPanel->AddComponent<ui::Button>();
    phone->cursorSwitchSmartphone = ui::CreateUIObject("CursorSwitchSmartphone", phoneGo, {40, 40});
    GameObject* panel = ui::CreateUIObject("Phone", phoneGo, {600, 1000});
    phone->smartPhonePanel = ui::RectOf(panel);
    panel->AddComponent<ui::Image>();
    GameObject* screen = ui::CreateUIObject("Screen", panel, {540, 960});
    phone->screenBlockPanel = ui::CreateUIObject("ScreenBlock", panel, {540, 960});

    // ---- home screen: the date line over the 2x2 grid of apps
    phone->homeScreenPanel = ui::CreateUIObject("HomeScreen", screen, {540, 960});
    phone->smartphoneDateText = AddText("Date", phone->homeScreenPanel);
    GameObject* grid = ui::CreateUIObject("AppGrid", phone->homeScreenPanel, {480, 480});
    phone->homeScreenGridLayout = grid->AddComponent<ui::GridLayoutGroup>();
    phone->homeScreenGridLayout->padding = {10, 10, 10, 10};
    auto icon = [&](const char* name, ui::Button** button, ui::Image** dot) {
        *button = AddButton(name, grid, {200, 200});
        *dot = AddImage("Notification", (*button)->gameObject(), {20, 20});
    };
    icon("SocialMedia", &phone->socialMediaAppButton, &phone->socialMediaNotificationImage);
    icon("Music", &phone->musicAppButton, &phone->musicAppNotificationImage);
    icon("Recipes", &phone->recipesDrinkAppButton, &phone->recipesDrinkAppNotificationImage);
    icon("Newspaper", &phone->newsPaperAppButton, &phone->newsPaperNotificationImage);

    // ---- the apps
    auto* social = AddApp<QL_SocialMediaApp>("SocialMediaApp", screen, {0.23f, 0.35f, 0.6f, 1});
    BuildSocialMedia(social);
    phone->socialMediaScreenPanel = social;
    auto* recipes = AddApp<QL_DrinkRecipesApp>("RecipesApp", screen, {0.55f, 0.35f, 0.2f, 1});
    BuildRecipes(recipes);
    phone->recipesDrinkScreenpanel = recipes;
    auto* news = AddApp<QL_NewspaperApp>("NewspaperApp", screen, {0.85f, 0.82f, 0.75f, 1});
    BuildNewspaperApp(news);
    phone->newsPaperScreenPanel = news;
    std::vector<std::shared_ptr<QL_ScriptableMusicSongApp>> songs;
    for (const auto& [clip, song] : QL_Static::allMusicSongDataListFull) songs.push_back(song);
    if (demoMusic) {
        auto* music = AddApp<QL_MusicAppDemo>("MusicApp", screen, {0.1f, 0.1f, 0.1f, 1});
        GameObject* rows = nullptr;
        music->myScrollRect = AddScroll("Songs", music->gameObject(), &rows);
        music->playlistContentContainer = rows;
        music->songNameText = AddText("SongName", music->gameObject());
        music->artistNameText = AddText("ArtistName", music->gameObject());
        music->coverAlbumImage = AddImage("Cover", music->gameObject(), {120, 120});
        music->scriptableMusicSongAppsArray = songs;
        phone->musicScreenPanel = music;
    } else {
        auto* music = AddApp<QL_MusicApp>("MusicApp", screen, {0.1f, 0.1f, 0.1f, 1});
        BuildMusic(music);
        music->scriptableMusicSongAppsArray = songs;
        music->defaultCoverSprite = Sprite::Get("phone/defaultCover");
        music->playButtonSprite = Sprite::Get("phone/play");
        music->pauseButtonSprite = Sprite::Get("phone/pause");
        phone->musicScreenPanel = music;
    }

    // ---- splash page and the phone's own buttons
    GameObject* splash = ui::CreateUIObject("Splash", screen, {540, 960});
    phone->splashScreenImage = splash->AddComponent<ui::Image>();
    phone->splashScreenGroup = splash->AddComponent<ui::CanvasGroup>();
    phone->splashScreenLogoImage = AddImage("Logo", splash, {200, 200});
    splash->SetActive(false);
    phone->backSmartPhoneButton = AddButton("Back", panel, {80, 60});
    phone->homeSmartPhoneButton = AddButton("Home", panel, {80, 60});
    phone->closeSmartPhoneButton = AddButton("Close", panel, {80, 60});
    return phone;
}

QL_NewspaperManager* BuildNewspaper(GameObject* parent, QL_SmartPhoneManager* phone) {
    GameObject* root = ui::CreateUIObject("NewspaperManager", parent, {1920, 1080});
    auto* manager = root->AddComponent<QL_NewspaperManager>();
    manager->newspaperParent = root;
    manager->newspaperTemplates.assign(std::begin(kNewspaperTemplates), std::end(kNewspaperTemplates));
    manager->newspaperApp = phone ? phone->newsPaperScreenPanel : nullptr;
    return manager;
}

}  // namespace scenes
