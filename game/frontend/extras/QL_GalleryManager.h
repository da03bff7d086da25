#pragma once
// The picture gallery of the title's extras: six thumbnails a page, a locked placeholder, new
// markers, a large preview and a full-screen view whose buttons hide after 6 s without input.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_Button.h"

class QL_ScriptableGalleryData;
class QL_GalleryManager;

class QL_GalleryDisplay : public QL_Button {
public:
    std::string galleryKey;
    engine::ui::Image* image = nullptr;
    engine::ui::Image* hoverImage = nullptr;
    engine::ui::Image* notifImage = nullptr;
    std::string description;
    bool isUnlocked = false;
    QL_GalleryManager* manager = nullptr;  // the gallery that built this cell

    void SetValues(const QL_ScriptableGalleryData& data, bool isUnlocked, bool viewed);
    void MouseHoverEvent() override;
    void MouseUnHoverEvent() override;
    void ButtonOnClickEvent() override;
    bool NewMarkerShown() const;
};

class QL_GalleryManager : public engine::Behaviour {
public:
    static constexpr int DISPLAY_PER_PAGE = 6;
    static constexpr float DEFAULT_HIDE_TIME = 6.0f;

    engine::GameObject* galleryCanvasPanel = nullptr;
    engine::ui::Button* backMainMenuButton = nullptr;
    engine::ui::Image* blackCoverPanel = nullptr;
    engine::ui::Text* pageNumberText = nullptr;
    std::vector<QL_GalleryDisplay*> galleryContentList;
    engine::ui::Button *leftButton = nullptr, *rightButton = nullptr;
    engine::GameObject* galleryContentContainer = nullptr;
    engine::Prefab galleryItemTemplate;  // builds one cell under the given parent
    engine::ui::Image* largeImage = nullptr;
    engine::ui::Button* largeImageButton = nullptr;
    engine::GameObject* biggestImageCanvasPanel = nullptr;
    engine::ui::CanvasGroup* biggestButtonUICanvasGroup = nullptr;
    engine::ui::Image* biggestImage = nullptr;
    engine::ui::Text *biggestGalleryDescriptionText = nullptr, *biggestGalleryPageText = nullptr;
    engine::ui::Button *biggestImageLeftButton = nullptr, *biggestImageRightButton = nullptr,
                       *closeBiggestImageButton = nullptr;
    engine::GameObject* infoControllerPanel = nullptr;
    bool initComplete = false;
    int page = 0, maxpage = 1, currentIdx = 0, activeButtons = 0, galleryCount = 0;
    std::shared_ptr<QL_ScriptableGalleryData> galleryLockData;
    std::vector<std::shared_ptr<QL_ScriptableGalleryData>> galleryDataList;
    using UpdateFunction = void (QL_GalleryManager::*)(float);
    UpdateFunction UpdateFunctionManager = nullptr;
    std::string ARTBY_LOC, PAGE_LOC;
    engine::RoutineHandle selectIdxButtonRoutine;
    bool changeUIAnimationProgress = false;
    bool hideUI = true;
    bool input = false;
    float counter = DEFAULT_HIDE_TIME;

    void OnDestroy() override;
    // A screen never shown is never woken, so its OnDestroy never runs: the listener goes here too.
    ~QL_GalleryManager() override { OnDestroy(); }
    // Once a frame: the full-screen view's timer counts each frame's time once.
    void Update() override;
    void OnGUI() override;

    void InitStart();
    void Initialize();
    void BackToMainMenu();
    void ChangePage(bool plus);
    int CurrentIdx() const { return currentIdx; }
    void CurrentIdx(int value);
    void SetCurrentSelectItem(QL_GalleryDisplay* cell);
    void SetLargeImage(QL_GalleryDisplay* cell);
    void SetBiggestImage(QL_GalleryDisplay* cell);
    void ShowBiggestImage();
    void HideBiggestImage();
    void SelectFirstIdxButton();
    void SelectCurrentIdxButton();
    void SelectIdxButton(int cell);
    void DisplayItems(bool setNavigation);
    void UpdateItems();
    // Shows the page of cells starting at item `first`; returns how many are shown.
    int ShowItemsFrom(int first);
    void CheckPage();
    void SetNavigation();
    void DeleteGalleryContent();
    void DeactivateAllItem();
    void SetInfoControllerPanel();
    void ListenInput(float elapsedTime);

    // Cell i of the page shown, wrapped into the six (none when the cells are not built).
    QL_GalleryDisplay* CellOf(int index) const;
    bool PreviewShown() const { return largeImage && largeImage->gameObject()->activeSelf(); }

private:
    void FillCell(QL_GalleryDisplay* cell, int item);
    void WritePageLabel();
    void CheckInput();
    uint32_t inputChangedId_ = 0;
};
