#pragma once
// Comic pages: two to four framed panels, each showing one stage point through its own render
// camera, the speaking character's panel zoomed in and lit, the others shrunk and dimmed. A
// layout may carry a custom animation that takes over its open, close, focus and unfocus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/narrative/SayDialog.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/records/QL_ScriptableObjectComicLayout.h"
#include "game/core/registry/QL_GenericSingelton.h"

class QL_SayDialog;
class ComicPanelAnimationBase;

// One panel.
class QL_ComicPanelUI : public engine::Behaviour {
public:
    engine::ui::Image* maskingImage = nullptr;
    engine::ui::RawImage* cameraRenderRawImage = nullptr;
    engine::ui::Image* fadinglayerImage = nullptr;  // its alpha dims the panel
    std::string character;
    std::string position;  // the stage point shown
    engine::Camera* comicPanelCamera = nullptr;

    engine::Camera* GetComicPanelCamera();
    void SetComicPanelCamera(engine::Camera* camera) { comicPanelCamera = camera; }
    void SetCameraRenderTexture(std::shared_ptr<engine::Texture> texture);
    void SetSizeTexture(float width, float height);
    void SetMaskingImage(std::shared_ptr<engine::Sprite> picture);
    void SetAlphaFadingLayer(float alpha, float time, std::function<void()> onComplete);
    float FadingAlpha() const { return fadinglayerImage ? fadinglayerImage->color.a : 0; }
};

// One layout (a template instantiated per use).
class QL_ComicPanelLayoutUI : public engine::Behaviour {
public:
    static constexpr const char* CAMERAFACE_BONE = "bonecameraFace";

    QL_SayDialog* sayDialog = nullptr;
    std::vector<QL_ComicPanelUI*> comicPanelUIs;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::Vector3 deactiveScale{0.94f, 0.94f, 0.94f};
    engine::Vector3 activeScale{1, 1, 1};
    float zoomAnimationTime = 0.6f;
    engine::tween::Ease zoomEasing = engine::tween::Ease::InOutBack;
    bool setPointingFaceCamera = true;
    ComicPanelAnimationBase* comicPanelAnimation = nullptr;

    void OpenAnimation(std::function<void()> onComplete);
    void CloseAnimation(std::function<void()> onComplete);
    void SetOpenDefaultAnimation(std::function<void()> onComplete);
    void SetCloseDefaultAnimation(std::function<void()> onComplete);
    void SetActiveCurrentLayoutByPosition(const std::string& position);
    void SetActiveCurrentLayoutByCharacter(const std::string& character);
    void DeactiveAllLayoutComicPanel();
    void SetComicPanelPositionID(const std::vector<std::string>& positions);
    void SetCameraPosition(engine::Camera* camera, const std::string& position);
    void SetCameraPosition(engine::Camera* camera, const std::string& position, const std::string& boneName);

    // Scales a panel (its running scale tweens completed first) with the layout's zoom.
    void ScalePanel(QL_ComicPanelUI* panel, engine::Vector3 scale);

private:
    engine::Routine DoOpenDefault(std::function<void()> onComplete);
    engine::Routine DoCloseDefault(std::function<void()> onComplete);
    template <class Match>
    void Focus(Match matches);
    // Stops a panel's tweens, covers its layer (then shows or hides it) and shrinks it.
    void ResetPanel(QL_ComicPanelUI* panel, float coverTime, bool shown);
    void AimCamera(engine::Camera* camera, const std::string& position, const std::string* boneName);
};

class QL_ComicPanelManager : public QL_GenericSingelton<QL_ComicPanelManager> {
public:
    engine::GameObject* comicPanelObject = nullptr;
    std::vector<engine::Camera*> cameraRender;  // named "camera" + the stage point's name
    std::vector<engine::Prefab> comicPanelLayout;  // default layouts: index = panel count - 1
    bool comicPanelActive = false;
    bool closingProcess = false;
    engine::Ref<QL_ComicPanelLayoutUI> currentComicLayout;
    // The balloon that spoke before the page opened: the page's own balloon takes over while it
    // is shown, and closing the page gives the lines back to this one (a hidden page's balloon
    // would swallow every later line).
    engine::Ref<engine::narrative::SayDialog> sayDialogBeforePage;

    // The manager lives with the story scene.
    QL_ComicPanelManager() { singeltonDestroyOnLoad = true; }
    void Start() override { SetActiveComicPanel(false); }
    void SetActiveComicPanel(bool active);
    QL_ComicPanelLayoutUI* InstantiateComicPanelLayout(const QL_ScriptableObjectComicLayout* layout);
    const engine::Prefab* GetComicPanelLayout(int index) const;
    void SetCurrentComicPanel(QL_ComicPanelLayoutUI* layout);
    engine::Camera* GetCameraRenderByPosition(const std::string& position);
    void DeactiveAllCmaeraRender();
};
