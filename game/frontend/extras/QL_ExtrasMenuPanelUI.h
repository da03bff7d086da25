#pragma once
// The title's extras submenu: gallery, comics, achievements and back, with its own cursor.
#include <array>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/title/QL_MainMenuButton.h"

class QL_GalleryManager;
class QL_ComicMenuManager;
class QL_AchievementMenuManager;

class QL_ExtrasMenuPanelUI : public engine::Behaviour {
public:
    enum class ExtraButton : int { GALLERY = 0, COMIC = 1, ACIEVEMENTS = 2, BACK = 3 };
    static constexpr int EXTRA_COUNT = 4;

    // The viewers come with their own screens; a missing one makes its entry only fade the cover.
    QL_GalleryManager* galleryManager = nullptr;
    QL_ComicMenuManager* comicMenuManager = nullptr;
    QL_AchievementMenuManager* achievementMenuManager = nullptr;
    engine::ui::RectTransform* extrasPanelRect = nullptr;
    engine::ui::CanvasGroup* extrasContent = nullptr;
    engine::ui::CanvasGroup* lineExtras = nullptr;
    std::array<QL_MainMenuButton*, EXTRA_COUNT> extrasButton{};
    int indexLastExtrasHover = 0;

    // Prepares the viewers once per title and numbers the entries.
    void Init();
    void RefreshIndexButton();
    QL_MainMenuButton* GetButton(ExtraButton b) const { return extrasButton[static_cast<int>(b)]; }
    void InitOptionArrow();
    void ClearExtrasArrow();
    int ButtonDown(int cursorIndex);
    int ButtonUp(int cursorIndex);
    void InvokeButton(int cursorIndex);
    void SelectLastHover();

private:
    int Step(int cursorIndex, int by);
};
