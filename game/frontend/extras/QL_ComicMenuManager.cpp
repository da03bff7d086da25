/*
 * Shows comics through one set of cells that is refilled on each page turn, previews the hovered
 * comic and opens it in a reader. InitStart counts the data and has to run before Initialize,
 * which builds the cells, binds the buttons and fades the cover away. currentIdx counts through
 * the whole comic list, and both the page and the cell are worked out from it, so a comic's page
 * must be brought back before its cell is looked up. The reader polls the sticks from Update only
 * while UpdateFunctionManager is set.
 */
#include "game/frontend/extras/QL_ComicMenuManager.h"

#include <algorithm>

#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableComicData.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/extras/QL_ExtrasBackSeam.h"
#include "game/frontend/extras/QL_ExtrasViewer.h"
#include "game/persistence/QL_SettingData.h"

namespace {
using V = QL_ExtrasViewer;
using State = V::State;

std::string Language() {
    const auto& settings = QL_Static::userSettingsData;
    return settings ? settings->currentLanguage.value_or("") : std::string();
}
}  // namespace

void QL_ComicDisplayUI::SetValues(const std::shared_ptr<QL_ScriptableComicData>& comic) {
    scriptableComicData = comic;
    // The comic is stored before this check, so a cell without an image can still open it: the
    // reader uses the record, not the cell's picture.
    if (!image || !comic) return;
    image->sprite = comic->GetPreviewPicture();
    image->preserveAspect = true;
    engine::ui::RectOf(image->gameObject())->Stretch();
}

void QL_ComicDisplayUI::MouseHoverEvent() {
    QL_Button::MouseHoverEvent();
    if (!manager) return;
    manager->SetCurrentSelectItem(this);
    if (image) image->preserveAspect = true;
    if (blackImage) blackImage->SetEnabled(false);
    if (hoverImage) hoverImage->SetEnabled(true);
}

void QL_ComicDisplayUI::MouseUnHoverEvent() {
    // LinkRow also calls this on each cell it links, so a refilled page starts with its cells
    // darkened and no highlight left over.
    if (blackImage) blackImage->SetEnabled(true);
    if (hoverImage) hoverImage->SetEnabled(false);
}

void QL_ComicDisplayUI::ButtonOnClickEvent() { QL_Button::ButtonOnClickEvent(); }

void QL_ComicMenuManager::InitStart() {
    page = 0;
    comicDataLength = static_cast<int>(comicDataList.size());
    // Rounds up: 13 comics give (13 + 5) / 6 = 3 pages. An empty list gives 0, raised to 1 so that
    // the label reads 1/1.
    maxpage = std::max(1, (comicDataLength + DISPLAY_PER_PAGE - 1) / DISPLAY_PER_PAGE);
    initComplete = false;
    if (blackCoverPanel) blackCoverPanel->gameObject()->SetActive(true);
    // A nonzero id means the listener is already in place, so a repeated call adds no second one.
    // The callback holds a Ref and checks it before use, instead of relying on a raw pointer.
    if (auto* in = QL_ControllerInputManager::Instance(); in && !inputChangedId_)
        inputChangedId_ = in->InputChangedFunction.Add([self = engine::Ref<QL_ComicMenuManager>(this)](engine::DeviceStyle) {
            if (auto* m = self.get()) m->SetInfoControllerPanel();
        });
    // The listener only reports later changes, so the panels are set once here for the device in
    // use now.
    SetInfoControllerPanel();
}

void QL_ComicMenuManager::OnDestroy() {
    if (auto* in = QL_ControllerInputManager::Instance(); in && inputChangedId_)
        in->InputChangedFunction.Remove(inputChangedId_);
    // Clearing the id makes a second call do nothing, which matters because the destructor runs
    // this again.
    inputChangedId_ = 0;
}

void QL_ComicMenuManager::SetInfoControllerPanel() {
    const bool pad = V::PadActive();
    for (auto* p : dekstopUIPanels)
        if (p) p->SetActive(!pad);
    for (auto* p : controllerUIPanels)
        if (p) p->SetActive(pad);
}

void QL_ComicMenuManager::Initialize() {
    V::SetState(State::TWEENING);
    // With -1 a click on the preview is ignored, and the first hover on comic 0 counts as a change
    // in SetCurrentSelectItem.
    currentIdx = -1;
    if (largeImage) largeImage->gameObject()->SetActive(false);
    if (biggestImageCanvasPanel) biggestImageCanvasPanel->SetActive(false);
    DeleteGalleryContent();
    // Navigation waits for the end of the fade, so no cell is selected while the cover is still
    // up.
    DisplayItems(false);
    page = 0;
    // Guards the listeners, not the cells: with a second binding one click on the right arrow
    // would step two comics.
    if (!initComplete) {
        auto bind = [](engine::ui::Button* b, std::function<void()> fn) {
            if (b) b->onClick.AddListener(std::move(fn));
        };
        bind(backMainMenuButton, [this] { BackToMainMenu(); });
        bind(largeImageButton, [this] {
            if (currentIdx < 0) return;  // nothing previewed yet
            // The preview keeps its comic across a page turn: its page comes back first so the
            // cell opened is the comic previewed.
            CheckPage();
            ShowBiggestImage();
            SetBiggestImage(ThumbnailOf(currentIdx));
        });
        bind(closeBiggestImageButton, [this] { HideBiggestImage(); });
        bind(biggestImageRightButton, [this] {
            // The zoom goes back to 0 before the step, so the next comic starts at its normal
            // size.
            SetValueZoomComicRead(0);
            CurrentIdx(currentIdx + 1);
        });
        bind(biggestImageLeftButton, [this] {
            SetValueZoomComicRead(0);
            CurrentIdx(currentIdx - 1);
        });
        bind(leftButton, [this] { ChangePage(false); });
        bind(rightButton, [this] { ChangePage(true); });
        for (auto* slider : zoomSliders) {
            if (!slider) continue;
            // The value is set before the listener is added, so this first write does not come
            // back as a zoom change.
            slider->SetValue(zoomValue);
            slider->onValueChanged.AddListener([this](float v) { SetValueZoomComicRead(v); });
        }
        if (zoomInButton) zoomInButton->AddButtonOnClick([this] { AddValueZoomComicRead(1); }, false);
        if (zoomOutButton) zoomOutButton->AddButtonOnClick([this] { AddValueZoomComicRead(-1); }, false);
        initComplete = true;
    }
    V::FadeCoverOut(blackCoverPanel, [this] {
        SetNavigation();
        V::SetState(State::COMICMENU);
    });
    PAGE_LOC = V::Translate("generalUI/page");
    WritePageLabel();
}

void QL_ComicMenuManager::WritePageLabel() {
    V::WritePageLabel(pageNumberText, PAGE_LOC, page, maxpage);
}

void QL_ComicMenuManager::DeleteGalleryContent() {
    V::DestroyChildren(comicContentContainer);
    // The list holds plain pointers to the cells just destroyed, so it has to be emptied with
    // them.
    comicContentList.clear();
}

void QL_ComicMenuManager::DisplayItems(bool setNavigation) {
    for (int i = 0; i < DISPLAY_PER_PAGE; ++i) {
        auto* thumb = V::MakeCell<QL_ComicDisplayUI>(comicItemTemplate, comicContentContainer, this,
                                                     [this](QL_ComicDisplayUI* t) {
                                                         SetBiggestImage(t);
                                                         ShowBiggestImage();
                                                     });
        // A template that yields no cell ends the loop, so the list may hold fewer than six cells;
        // ThumbnailOf allows for that.
        if (!thumb) break;
        comicContentList.push_back(thumb);
    }
    // A thumbnail without a comic is hidden: it has nothing to open.
    activeButtons = ShowItemsFrom(0);
    if (setNavigation) SetNavigation();
}

int QL_ComicMenuManager::ShowItemsFrom(int first) {
    // With 8 comics and first = 6, cells 0 and 1 take comics 6 and 7, the other four are hidden
    // and the result is 2.
    return V::ShowPage(comicContentList, first, static_cast<int>(comicDataList.size()),
                       [this](QL_ComicDisplayUI* thumb, int index) {
                           thumb->SetValues(comicDataList[index]);
                           // This is the index in the whole list, not the cell's place on the
                           // page: SetCurrentSelectItem copies it to currentIdx.
                           thumb->SetMenuIndex(index);
                       });
}

void QL_ComicMenuManager::UpdateItems() {
    // The count is renewed before SetNavigation, which links just that many cells in the ring.
    activeButtons = ShowItemsFrom(page * DISPLAY_PER_PAGE);
    SetNavigation();
}

void QL_ComicMenuManager::DeactivateAllItem() {
    for (auto* t : comicContentList) t->gameObject()->SetActive(false);
}

void QL_ComicMenuManager::SetNavigation() {
    V::LinkRow(comicContentList, activeButtons, backMainMenuButton);
    SelectFirstIdxButton();
}

void QL_ComicMenuManager::SelectFirstIdxButton() {
    auto* in = QL_ControllerInputManager::Instance();
    // PadActive is true only with an input manager, so `in` needs no check of its own. READCOMIC
    // is left out because stepping in the reader turns pages too, and a cell behind it must not
    // take the selection.
    if (V::PadActive() && in->currentState != State::READCOMIC) SelectIdxButton(0);
}

void QL_ComicMenuManager::SelectCurrentIdxButton() {
    // A pad plugged in before any hover starts on the first thumbnail.
    if (V::PadActive()) SelectIdxButton(currentIdx < 0 ? 0 : currentIdx % DISPLAY_PER_PAGE);
}

void QL_ComicMenuManager::SelectIdxButton(int index) {
    // The routine waits for the end of the frame, so an earlier request still pending is stopped
    // or it could select its own cell as well.
    StopCoroutine(selectIdxButtonRoutine);
    selectIdxButtonRoutine = StartCoroutine(DoSelectIdxButton(index));
}

engine::Routine QL_ComicMenuManager::DoSelectIdxButton(int index) {
    // The routine keeps a reference to the list across its wait, so it is given the member and not
    // a temporary.
    return V::SelectAtEndOfFrame(comicContentList, index);
}

QL_ComicDisplayUI* QL_ComicMenuManager::ThumbnailOf(int index) const {
    if (comicContentList.empty() || index < 0) return nullptr;
    // Index 8 gives cell 2 of its page. The second remainder keeps the result in bounds when fewer
    // cells were built: with 4 cells, index 5 gives cell 1. The cell holds the comic asked for
    // only while that comic's page is shown.
    return comicContentList[(index % DISPLAY_PER_PAGE) % comicContentList.size()];
}

void QL_ComicMenuManager::SetCurrentSelectItem(QL_ComicDisplayUI* t) {
    if (t && currentIdx != t->indexButton) {
        SetLargeImage(t);
        currentIdx = t->indexButton;
    }
}

void QL_ComicMenuManager::SetLargeImage(QL_ComicDisplayUI* t) {
    if (!largeImage || !t || !t->image) return;
    largeImage->gameObject()->SetActive(true);
    // The sprite is copied, so the preview stays when a page turn refills the cell it came from.
    largeImage->sprite = t->image->sprite;
}

void QL_ComicMenuManager::CurrentIdx(int value) {
    if (comicDataList.empty()) return;
    // With 8 comics, stepping on from 7 gives 0 and stepping back from 0 gives 7.
    currentIdx = V::Wrap(value, static_cast<int>(comicDataList.size()));
    // Refills the cells first; otherwise ThumbnailOf could return a cell that still shows another
    // page's comic.
    CheckPage();
    auto* t = ThumbnailOf(currentIdx);
    SetLargeImage(t);
    if (ReaderShown()) SetBiggestImage(t);
}

void QL_ComicMenuManager::CheckPage() {
    if (maxpage < 2) return;
    page = V::Wrap(currentIdx / DISPLAY_PER_PAGE, maxpage);
    UpdateItems();
    WritePageLabel();
}

void QL_ComicMenuManager::ChangePage(bool plus) {
    if (maxpage < 2) return;
    // Stepping back from page 0 of 3 wraps -1 to 2. currentIdx is not set here, so the preview can
    // belong to another page.
    page = V::Wrap(page + (plus ? 1 : -1), maxpage);
    UpdateItems();
    WritePageLabel();
}

void QL_ComicMenuManager::ShowBiggestImage() {
    V::ClearSelection();
    V::SetState(State::READCOMIC);
    if (biggestImageCanvasPanel) biggestImageCanvasPanel->SetActive(true);
    UpdateFunctionManager = &QL_ComicMenuManager::ListenInput;
}

void QL_ComicMenuManager::HideBiggestImage() {
    V::SetState(State::COMICMENU);
    if (biggestImageCanvasPanel) biggestImageCanvasPanel->SetActive(false);
    SelectCurrentIdxButton();
    UpdateFunctionManager = nullptr;
}

void QL_ComicMenuManager::SetBiggestImage(QL_ComicDisplayUI* t) {
    if (!t || !t->scriptableComicData) return;
    const auto& comic = *t->scriptableComicData;
    const auto& pages = comic.GetcomicPictures(Language());
    if (comicTileText) comicTileText->SetText(comic.GetTitleComic());
    // Page images are kept and reused between comics; new ones are built only when a comic has
    // more pages than any before it.
    while (comicReadUI.size() < pages.size() && comicPageTemplate) {
        auto* go = engine::Instantiate(comicPageTemplate, comicReadContentContainer);
        auto* img = go ? go->GetComponent<engine::ui::Image>() : nullptr;
        if (!img) break;
        comicReadUI.push_back(img);
    }
    // After a comic of 12 pages, one of 8 fills images 0 to 7 and hides 8 to 11.
    for (size_t p = 0; p < comicReadUI.size(); ++p) {
        const bool used = p < pages.size();
        comicReadUI[p]->gameObject()->SetActive(used);
        if (used) comicReadUI[p]->sprite = pages[p];
    }
    // Rolls back over 0.3 s to 1, the end that Up scrolls towards, so a comic does not open where
    // the last one was left.
    if (comicReadScrollRect) engine::tween::DOVerticalNormalizedPos(comicReadScrollRect, 1, 0.3f);
}

void QL_ComicMenuManager::ApplyZoom() {
    // Zoom 0 gives scale 1 and zoom 3 gives scale 2; one step of a button or trigger adds a third.
    const float scale = 1 + zoomValue / 3;
    if (comicReadContentContainer) comicReadContentContainer->transform().localScale = {scale, scale, scale};
    // Sliders already at the value are skipped, which stops a slider's own change from going round
    // through SetValueZoomComicRead again.
    for (auto* s : zoomSliders)
        if (s && s->value() != zoomValue) s->SetValue(zoomValue);
}

void QL_ComicMenuManager::AddValueZoomComicRead(float additionalValue) {
    SetValueZoomComicRead(zoomValue + additionalValue);
}

void QL_ComicMenuManager::SetValueZoomComicRead(float setValue) {
    // Kept within 0..3 whatever a slider's range: the pages never shrink below their size.
    zoomValue = std::clamp(setValue, 0.0f, 3.0f);
    ApplyZoom();
}

void QL_ComicMenuManager::Update() {
    if (UpdateFunctionManager) (this->*UpdateFunctionManager)(engine::Time::deltaTime());
}

void QL_ComicMenuManager::ListenInput(float elapsedTime) {
    auto* in = QL_ControllerInputManager::Instance();
    if (!in || !in->playerActions) return;
    auto& a = *in->playerActions;
    // A full push of 1 crosses the whole height in 5 seconds, as the step is divided by 5, but the
    // whole width in 1. Up wins when both directions are held.
    if (a.Up.IsPressed())
        VerticalScrollComic(a.Up.Value() * elapsedTime / 5);
    else if (a.Down.IsPressed())
        VerticalScrollComic(-a.Down.Value() * elapsedTime / 5);
    if (a.Left.IsPressed())
        HorizontalScrollComic(-a.Left.Value() * elapsedTime);
    else if (a.Right.IsPressed())
        HorizontalScrollComic(a.Right.Value() * elapsedTime);
}

void QL_ComicMenuManager::VerticalScrollComic(float delta) {
    if (comicReadScrollRect && comicReadScrollRect->verticalScrollbar) {
        auto* bar = comicReadScrollRect->verticalScrollbar;
        bar->SetValue(std::clamp(bar->value() + delta, 0.0f, 1.0f));
    }
}

void QL_ComicMenuManager::HorizontalScrollComic(float delta) {
    if (comicReadScrollRect && comicReadScrollRect->horizontalScrollbar) {
        auto* bar = comicReadScrollRect->horizontalScrollbar;
        bar->SetValue(std::clamp(bar->value() + delta, 0.0f, 1.0f));
    }
}

void QL_ComicMenuManager::BackToMainMenu() {
    V::ClearSelection();
    // Leaving COMICMENU first means its input rows no longer apply during the closing fade, so the
    // way back is not started twice from the pad.
    V::SetState(State::TWEENING);
    QL_ExtrasBackSeam::Run();
    V::FadeCoverIn(blackCoverPanel);
}
