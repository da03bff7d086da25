/*
 * Shows the gallery in refilled cells, with a preview of the hovered picture and a full view whose
 * buttons fade out when no input comes. InitStart collects the pictures and has to run before
 * Initialize, which builds the cells and binds the buttons. FillCell asks the profile whether a
 * picture is unlocked and puts a placeholder in its place if not. currentIdx counts through the
 * whole gallery and decides page and cell; hovering or opening an item marks it viewed in the
 * profile, which is saved on the way back to the title.
 */
#include "game/frontend/extras/QL_GalleryManager.h"

#include "engine/tween/Tweening.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/frontend/extras/QL_ExtrasViewer.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {

using State = QL_ExtrasViewer::State;
QL_ControllerInputManager* InputManager() { return QL_ControllerInputManager::Instance(); }
constexpr auto SetState = QL_ExtrasViewer::SetState;
constexpr auto PadActive = QL_ExtrasViewer::PadActive;
constexpr auto Wrap = QL_ExtrasViewer::Wrap;
constexpr auto ClearSelection = QL_ExtrasViewer::ClearSelection;

// Locked pictures are the small placeholder, drawn larger by the given factor.
void ShowSprite(engine::ui::Image* target, const engine::ui::Image* from, bool unlocked, float lockedScale) {
    if (!target || !from) return;
    target->sprite = from->sprite;
    auto* rect = engine::ui::RectOf(target->gameObject());
    if (unlocked) {
        rect->Stretch();
    } else {
        // Both anchors sit on the centre, so sizeDelta is the picture's own size. SetNativeSize
        // comes before the scaling, or repeated calls would enlarge it again each time.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        target->SetNativeSize();
        rect->sizeDelta = rect->sizeDelta * lockedScale;
    }
}

}  // namespace

void QL_GalleryDisplay::SetValues(const QL_ScriptableGalleryData& data, bool unlocked, bool viewed) {
    isUnlocked = unlocked;
    galleryKey = data.galleryItemKey;
    description = data.description;
    if (image) {
        image->sprite = data.galleryPicture;
        image->preserveAspect = true;
        // Cells are reused, so the size is reset on each fill; otherwise the factor of 3 below
        // would build up from page to page.
        image->SetNativeSize();
        auto* rect = engine::ui::RectOf(image->gameObject());
        if (unlocked) {
            // An unlocked picture spans the full height of its parent: the anchors run from bottom
            // to top, and a sizeDelta.y of 0 adds nothing to that.
            rect->anchorMin = {0.5f, 0};
            rect->anchorMax = {0.5f, 1};
            rect->sizeDelta.y = 0;
        } else {
            rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
            rect->sizeDelta = rect->sizeDelta * 3;
        }
    }
    // The marker means new, so it shows for pictures not yet viewed; FillCell passes true for
    // locked ones to keep it hidden.
    if (notifImage) notifImage->gameObject()->SetActive(!viewed);
}

bool QL_GalleryDisplay::NewMarkerShown() const { return notifImage && notifImage->gameObject()->activeSelf(); }

void QL_GalleryDisplay::MouseHoverEvent() {
    QL_Button::MouseHoverEvent();
    if (!manager) return;
    manager->SetCurrentSelectItem(this);
    if (image) image->preserveAspect = true;
    if (hoverImage) hoverImage->SetEnabled(true);
    // Hovering is enough to count as viewed. Only the profile in memory changes here;
    // BackToMainMenu writes it out.
    if (isUnlocked && NewMarkerShown()) {
        if (QL_Static::profileData) QL_Static::profileData->SetGalleyUnlockDataViewed(galleryKey, true);
        notifImage->gameObject()->SetActive(false);
    }
}

void QL_GalleryDisplay::MouseUnHoverEvent() {
    if (hoverImage) hoverImage->SetEnabled(false);
}

void QL_GalleryDisplay::ButtonOnClickEvent() { QL_Button::ButtonOnClickEvent(); }

void QL_GalleryManager::InitStart() {
    galleryDataList.clear();
    // Empty entries are dropped here, so FillCell can use each item without a null check.
    for (const auto& [key, item] : QL_Static::allGalleryList)
        if (item) galleryDataList.push_back(item);
    galleryCount = static_cast<int>(galleryDataList.size());
    page = 0;
    // An empty gallery still reads page 1 of 1.
    maxpage = std::max(1, (galleryCount + DISPLAY_PER_PAGE - 1) / DISPLAY_PER_PAGE);
    initComplete = false;
    if (blackCoverPanel) blackCoverPanel->gameObject()->SetActive(true);
    // The id is 0 while no listener is in place, so a repeated call does not add another.
    if (auto* in = InputManager(); in && !inputChangedId_)
        inputChangedId_ = in->InputChangedFunction.Add([self = engine::Ref<QL_GalleryManager>(this)](engine::DeviceStyle) {
            if (auto* m = self.get()) m->SetInfoControllerPanel();
        });
    SetInfoControllerPanel();
}

void QL_GalleryManager::OnDestroy() {
    if (auto* in = InputManager(); in && inputChangedId_) in->InputChangedFunction.Remove(inputChangedId_);
    // With the id cleared, a further call finds nothing to remove.
    inputChangedId_ = 0;
}

void QL_GalleryManager::SetInfoControllerPanel() {
    if (infoControllerPanel) infoControllerPanel->SetActive(PadActive());
}

void QL_GalleryManager::Initialize() {
    // TWEENING lasts until the cover has faded, so the pad and key rows for GALLERY do not apply
    // before the cells are linked.
    SetState(State::TWEENING);
    // Only the preview is hidden; currentIdx keeps its value from the last visit, which is why
    // SetCurrentSelectItem also looks at whether the preview is shown.
    if (largeImage) largeImage->gameObject()->SetActive(false);
    if (biggestImageCanvasPanel) biggestImageCanvasPanel->SetActive(false);
    DeleteGalleryContent();
    DisplayItems(false);
    page = 0;
    // The listeners outlive a closing of the screen, so they are added once; bound twice, one
    // click would turn two pages.
    if (!initComplete) {
        if (backMainMenuButton) backMainMenuButton->onClick.AddListener([this] { BackToMainMenu(); });
        if (largeImageButton)
            largeImageButton->onClick.AddListener([this] {
                if (galleryCount == 0) return;
                // The preview keeps its item across a page turn: its page comes back first so
                // the cell opened is the picture previewed.
                CheckPage();
                ShowBiggestImage();
                SetBiggestImage(CellOf(currentIdx));
            });
        if (closeBiggestImageButton) closeBiggestImageButton->onClick.AddListener([this] { HideBiggestImage(); });
        if (biggestImageRightButton) biggestImageRightButton->onClick.AddListener([this] { CurrentIdx(currentIdx + 1); });
        if (biggestImageLeftButton) biggestImageLeftButton->onClick.AddListener([this] { CurrentIdx(currentIdx - 1); });
        if (leftButton) leftButton->onClick.AddListener([this] { ChangePage(false); });
        if (rightButton) rightButton->onClick.AddListener([this] { ChangePage(true); });
        initComplete = true;
    }
    QL_ExtrasViewer::FadeCoverOut(blackCoverPanel, [this] {
        SetNavigation();
        SetState(State::GALLERY);
    });
    ARTBY_LOC = QL_ExtrasViewer::Translate("generalUI/artByGallery");
    PAGE_LOC = QL_ExtrasViewer::Translate("generalUI/page");
    WritePageLabel();
}

void QL_GalleryManager::WritePageLabel() {
    QL_ExtrasViewer::WritePageLabel(pageNumberText, PAGE_LOC, page, maxpage);
}

void QL_GalleryManager::DeleteGalleryContent() {
    QL_ExtrasViewer::DestroyChildren(galleryContentContainer);
    // The destroyed cells' pointers must not stay in the list, since paging and selection go
    // through it.
    galleryContentList.clear();
}

void QL_GalleryManager::FillCell(QL_GalleryDisplay* cell, int item) {
    const auto& data = galleryDataList[item];
    auto* profile = QL_Static::profileData.get();
    // Without a profile every picture counts as locked.
    if (profile && profile->CheckGalleryUnlocked(data->galleryItemKey)) {
        auto record = profile->GetGalleyUnlockData(data->galleryItemKey);
        // An unlocked picture without a record counts as not viewed and gets the marker.
        cell->SetValues(*data, true, record && record->viewed);
    } else if (galleryLockData) {
        cell->SetValues(*galleryLockData, false, true);
    }
    // Locked cells get the item's real index as well, so hovering and stepping work the same over
    // them.
    cell->SetMenuIndex(item);
}

void QL_GalleryManager::DisplayItems(bool setNavigation) {
    for (int i = 0; i < DISPLAY_PER_PAGE; ++i) {
        auto* cell = QL_ExtrasViewer::MakeCell<QL_GalleryDisplay>(galleryItemTemplate, galleryContentContainer, this,
                                                                  [this](QL_GalleryDisplay* c) {
                                                                      // The cell's listener stays bound to the cell, not
                                                                      // to a picture, so after a page turn it opens
                                                                      // whatever the cell holds now.
                                                                      SetBiggestImage(c);
                                                                      ShowBiggestImage();
                                                                  });
        // Stops at the first cell that can't be built; CellOf copes with the shorter list.
        if (!cell) break;
        galleryContentList.push_back(cell);
    }
    // A short first page shows only the cells that carry a picture.
    activeButtons = ShowItemsFrom(0);
    if (setNavigation) SetNavigation();
}

int QL_GalleryManager::ShowItemsFrom(int first) {
    return QL_ExtrasViewer::ShowPage(galleryContentList, first, galleryCount,
                                     [this](QL_GalleryDisplay* cell, int n) { FillCell(cell, n); });
}

void QL_GalleryManager::UpdateItems() {
    // Sets how many cells are in use before SetNavigation links them, so hidden cells stay out of
    // the ring.
    activeButtons = ShowItemsFrom(DISPLAY_PER_PAGE * page);
    SetNavigation();
}

void QL_GalleryManager::DeactivateAllItem() {
    for (auto* cell : galleryContentList) cell->gameObject()->SetActive(false);
}

void QL_GalleryManager::ChangePage(bool plus) {
    if (maxpage < 2) return;
    // Wrap takes a step back from the first page to the last, and one on from the last to the
    // first.
    page = Wrap(page + (plus ? 1 : -1), maxpage);
    UpdateItems();
    WritePageLabel();
}

void QL_GalleryManager::CheckPage() {
    if (maxpage < 2) return;
    // Whole division gives the page directly; CurrentIdx has already wrapped the index into the
    // gallery before it calls this.
    page = currentIdx / DISPLAY_PER_PAGE;
    UpdateItems();
    WritePageLabel();
}

void QL_GalleryManager::SetNavigation() {
    QL_ExtrasViewer::LinkRow(galleryContentList, activeButtons, backMainMenuButton);
    SelectFirstIdxButton();
}

QL_GalleryDisplay* QL_GalleryManager::CellOf(int index) const {
    if (galleryContentList.empty()) return nullptr;
    // The first step finds the place on the page, the remainder keeps it inside a list with fewer
    // cells than a full page. The page must already be the item's own.
    return galleryContentList[Wrap(index, DISPLAY_PER_PAGE) % galleryContentList.size()];
}

void QL_GalleryManager::CurrentIdx(int value) {
    if (galleryCount == 0) return;  // an empty gallery has nothing to step to
    currentIdx = Wrap(value, galleryCount);
    // The cells are refilled before CellOf, or the preview would take its picture from the page
    // shown before.
    CheckPage();
    auto* cell = CellOf(currentIdx);
    SetLargeImage(cell);
    if (biggestImageCanvasPanel && biggestImageCanvasPanel->activeSelf()) SetBiggestImage(cell);
}

void QL_GalleryManager::SetCurrentSelectItem(QL_GalleryDisplay* cell) {
    if (!cell) return;
    // The first hover after opening shows the preview even on the item already current.
    if (currentIdx != cell->indexButton || !PreviewShown()) {
        SetLargeImage(cell);
        currentIdx = cell->indexButton;
    }
}

void QL_GalleryManager::SetLargeImage(QL_GalleryDisplay* cell) {
    if (!largeImage || !cell) return;
    largeImage->gameObject()->SetActive(true);
    // A locked placeholder is drawn at 3 times its native size here and at 6 times in the full
    // view.
    ShowSprite(largeImage, cell->image, cell->isUnlocked, 3);
}

void QL_GalleryManager::ShowBiggestImage() {
    ClearSelection();
    SetState(State::GALLERY_BIG_IMAGE);
    if (biggestImageCanvasPanel) biggestImageCanvasPanel->SetActive(true);
    // Starts the polling that hides and restores the buttons; HideBiggestImage ends it by clearing
    // the pointer.
    UpdateFunctionManager = &QL_GalleryManager::ListenInput;
}

void QL_GalleryManager::SetBiggestImage(QL_GalleryDisplay* cell) {
    if (!cell) return;
    ShowSprite(biggestImage, cell->image, cell->isUnlocked, 6);
    if (biggestGalleryDescriptionText) {
        const bool credit = !cell->description.empty();
        std::string line = ARTBY_LOC;
        // The 7 is the length of the mark, which the cell's description replaces. A line without
        // the mark is shown unchanged.
        if (const size_t at = line.find("[VALUE]"); at != std::string::npos) line.replace(at, 7, cell->description);
        biggestGalleryDescriptionText->SetText(credit ? line : "");
        biggestGalleryDescriptionText->gameObject()->SetActive(credit);
    }
    // The arrows of the full view reach pictures that were never hovered, so the viewed flag is
    // set here too. NewMarkerShown has already checked notifImage.
    if (cell->NewMarkerShown()) {
        if (QL_Static::profileData) QL_Static::profileData->SetGalleyUnlockDataViewed(cell->galleryKey, true);
        cell->notifImage->gameObject()->SetActive(false);
    }
    if (biggestGalleryPageText)
        biggestGalleryPageText->SetText(std::to_string(currentIdx + 1) + "/" + std::to_string(galleryCount));
}

void QL_GalleryManager::HideBiggestImage() {
    SetState(State::GALLERY);
    if (biggestImageCanvasPanel) biggestImageCanvasPanel->SetActive(false);
    // Stepping has turned the pages along with the picture, so the cell selected here is that of
    // the picture last seen.
    SelectCurrentIdxButton();
    UpdateFunctionManager = nullptr;
}

void QL_GalleryManager::SelectFirstIdxButton() {
    auto* in = InputManager();
    // PadActive implies an input manager, so `in` is not null here. In the full view the selection
    // stays away from the cells behind it.
    if (PadActive() && in->currentState != State::GALLERY_BIG_IMAGE) SelectIdxButton(0);
}

void QL_GalleryManager::SelectCurrentIdxButton() {
    if (PadActive()) SelectIdxButton(Wrap(currentIdx, DISPLAY_PER_PAGE));
}

void QL_GalleryManager::SelectIdxButton(int cell) {
    // Drops a selection still waiting for the end of the frame, so the latest request is the one
    // that counts.
    StopCoroutine(selectIdxButtonRoutine);
    selectIdxButtonRoutine = StartCoroutine(QL_ExtrasViewer::SelectAtEndOfFrame(galleryContentList, cell));
}

void QL_GalleryManager::Update() {
    if (UpdateFunctionManager) (this->*UpdateFunctionManager)(engine::Time::deltaTime());
}

// Key and mouse events are seen in the GUI pass, which may run several times a frame: each pass
// looks for input, the timer counts once a frame.
void QL_GalleryManager::OnGUI() {
    if (UpdateFunctionManager) CheckInput();
}

void QL_GalleryManager::ListenInput(float elapsedTime) {
    // The time runs down only while the buttons are shown and no fade is under way. Once it is
    // used up, hideUI stays true and stops the count until CheckInput sees input.
    if (!hideUI && !changeUIAnimationProgress) {
        if (counter <= 0) {
            counter = DEFAULT_HIDE_TIME;
            changeUIAnimationProgress = true;
            hideUI = true;
            if (biggestButtonUICanvasGroup) {
                // Any earlier fade on the group is ended first, so two of them do not work on the
                // same alpha.
                engine::tween::DOKill(biggestButtonUICanvasGroup);
                engine::tween::DOFade(biggestButtonUICanvasGroup, 0, 0.3f).OnComplete([this] {
                    changeUIAnimationProgress = false;
                });
            } else {
                // There is no fade to wait for without a canvas group, so the progress flag is
                // cleared at once.
                changeUIAnimationProgress = false;
            }
        } else {
            counter -= elapsedTime;
        }
    }
    CheckInput();
}

void QL_GalleryManager::CheckInput() {
    auto* in = InputManager();
    // Listens to the device in use: the controllers while a pad is active, otherwise the keyboard.
    // Without an input manager it counts as no input.
    input = in && (PadActive() ? in->ListenControllers() : in->ListenKeyboard());
    if (input) {
        // Any input gives the full time again and shows the buttons at once, without a fade.
        counter = DEFAULT_HIDE_TIME;
        if (biggestButtonUICanvasGroup) biggestButtonUICanvasGroup->alpha = 1;
        changeUIAnimationProgress = false;
        hideUI = false;
    }
}

void QL_GalleryManager::BackToMainMenu() {
    ClearSelection();
    // Taking the state away from GALLERY keeps B and Escape from starting the way back again
    // during the fade.
    SetState(State::TWEENING);
    QL_ExtrasBackSeam::Run();
    // Every way out keeps the viewed flags, not only the back button.
    QL_SaveLoadManager::SaveProfileData();
    QL_ExtrasViewer::FadeCoverIn(blackCoverPanel);
}
