#pragma once
// The comic browser of the title's extras: six thumbnails a page, a preview by language, and a
// reader that stacks a comic's pages with zoom, stick scrolling and wrapping next and previous.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_Button.h"

class QL_ScriptableComicData;
class QL_ComicMenuManager;

class QL_ComicDisplayUI : public QL_Button {
public:
    std::shared_ptr<QL_ScriptableComicData> scriptableComicData;
    engine::ui::Image* image = nullptr;
    engine::ui::Image* hoverImage = nullptr;
    engine::ui::Image* blackImage = nullptr;
    QL_ComicMenuManager* manager = nullptr;  // the browser that built this thumbnail

    void SetValues(const std::shared_ptr<QL_ScriptableComicData>& comic);
    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;
    void ButtonOnClickEvent() override;
};

class QL_ComicMenuManager : public engine::Behaviour {
public:
    static constexpr int DISPLAY_PER_PAGE = 6;

    engine::GameObject* comicCanvasPanel = nullptr;
    engine::ui::Button* backMainMenuButton = nullptr;
    engine::ui::Image* blackCoverPanel = nullptr;
    engine::ui::Text* pageNumberText = nullptr;
    engine::ui::Button *leftButton = nullptr, *rightButton = nullptr;
    engine::GameObject* comicContentContainer = nullptr;
    engine::Prefab comicItemTemplate;  // builds one thumbnail under the given parent
    engine::ui::Image* largeImage = nullptr;
    engine::ui::Button* largeImageButton = nullptr;
    engine::GameObject* biggestImageCanvasPanel = nullptr;
    engine::ui::ScrollRect* comicReadScrollRect = nullptr;
    engine::ui::Text* comicTileText = nullptr;
    engine::GameObject* comicReadContentContainer = nullptr;
    engine::Prefab comicPageTemplate;  // builds one page image under the given parent
    engine::ui::Button *biggestImageLeftButton = nullptr, *biggestImageRightButton = nullptr,
                       *closeBiggestImageButton = nullptr;
    std::vector<engine::ui::Slider*> zoomSliders;
    QL_Button *zoomInButton = nullptr, *zoomOutButton = nullptr;
    std::vector<engine::GameObject*> dekstopUIPanels, controllerUIPanels;
    std::vector<std::shared_ptr<QL_ScriptableComicData>> comicDataList;

    std::vector<QL_ComicDisplayUI*> comicContentList;
    std::vector<engine::ui::Image*> comicReadUI;
    float zoomValue = 0;
    bool initComplete = false;
    int page = 0, maxpage = 1, currentIdx = -1, activeButtons = 0, comicDataLength = 0;
    using UpdateFunction = void (QL_ComicMenuManager::*)(float);
    UpdateFunction UpdateFunctionManager = nullptr;
    std::string PAGE_LOC;
    engine::RoutineHandle selectIdxButtonRoutine;

    void OnDestroy() override;
    // A screen never shown is never woken, so its OnDestroy never runs: the listener goes here too.
    ~QL_ComicMenuManager() override { OnDestroy(); }
    // Once a frame: the reader scrolls by each frame's time once.
    void Update() override;

    void InitStart();
    void Initialize();
    void BackToMainMenu();
    void ChangePage(bool plus);
    void SelectCurrentIdxButton();
    int CurrentIdx() const { return currentIdx; }
    void CurrentIdx(int value);
    void AddValueZoomComicRead(float additionalValue);
    void SetValueZoomComicRead(float setValue);
    void ShowBiggestImage();
    void HideBiggestImage();
    void SetBiggestImage(QL_ComicDisplayUI* thumbnail);
    void SetLargeImage(QL_ComicDisplayUI* thumbnail);
    void SetCurrentSelectItem(QL_ComicDisplayUI* thumbnail);
    void DisplayItems(bool setNavigation);
    void UpdateItems();
    // Shows the page of cells starting at item `first`; returns how many are shown.
    int ShowItemsFrom(int first);
    void SetNavigation();
    void SelectFirstIdxButton();
    void SelectIdxButton(int index);
    engine::Routine DoSelectIdxButton(int index);
    void CheckPage();
    void DeleteGalleryContent();
    void DeactivateAllItem();
    void SetInfoControllerPanel();
    void ListenInput(float elapsedTime);
    bool UpdateDefaultChatLog(float) { return true; }
    void VerticalScrollComic(float delta);
    void HorizontalScrollComic(float delta);

    QL_ComicDisplayUI* ThumbnailOf(int index) const;
    bool ReaderShown() const { return biggestImageCanvasPanel && biggestImageCanvasPanel->activeSelf(); }

private:
    void WritePageLabel();
    void ApplyZoom();
    uint32_t inputChangedId_ = 0;
};
