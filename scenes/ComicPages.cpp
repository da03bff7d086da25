#include "scenes/ComicPages.h"

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/UI.h"
#include "game/story/comic/QL_ComicPanelCustomAnimations.h"
#include "game/story/comic/QL_ComicPanelManager.h"
#include "game/story/dialogue/QL_SayDialog.h"
#include "game/story/stage/PortraitSpineController.h"
#include "scenes/LatteArtScreen.h"

namespace scenes {
namespace {
using namespace engine;

constexpr float kPageWidth = 1800, kPanelHeight = 900, kBorder = 8;
constexpr int kRenderPixels = 512;  // a panel camera's picture, square
constexpr Color kPage{0.05f, 0.04f, 0.07f, 0.9f};
constexpr Color kPaper{0.96f, 0.93f, 0.86f, 1};

// One framed panel: a paper border around the camera's picture (a square cut to the frame) and
// the layer that dims it.
QL_ComicPanelUI* BuildPanel(GameObject* page, const std::string& name, Vector2 size, Vector2 at) {
    GameObject* p = ui::CreateUIObject(name, page, size);
    ui::RectOf(p)->SetAnchoredPosition(at);
    auto* panel = p->AddComponent<QL_ComicPanelUI>();
    panel->maskingImage = p->AddComponent<ui::Image>();
    panel->maskingImage->color = kPaper;
    GameObject* inside = ui::CreateUIObject("Frame", p, {size.x - 2 * kBorder, size.y - 2 * kBorder});
    inside->AddComponent<ui::Image>()->color = Color::black();
    inside->AddComponent<ui::Mask>();
    const float side = std::max(size.x, size.y);
    panel->cameraRenderRawImage = ui::CreateUIObject("CameraRender", inside, {side, side})->AddComponent<ui::RawImage>();
    panel->cameraRenderRawImage->raycastTarget = false;
    panel->fadinglayerImage = ui::CreateUIObject("FadingLayer", p, size)->AddComponent<ui::Image>();
    panel->fadinglayerImage->color = {0, 0, 0, 0};
    panel->fadinglayerImage->raycastTarget = false;
    return panel;
}

// A page over the cafe: a dark backdrop, the layout, its canvas group and its own balloon.
QL_ComicPanelLayoutUI* BuildPage(GameObject* parent, const std::string& name) {
    GameObject* root = ui::CreateUIObject(name, parent, {1920, 1080});
    GameObject* backdrop = ui::CreateUIObject("PageBackdrop", root, {1920, 1080});
    ui::RectOf(backdrop)->Stretch();
    backdrop->AddComponent<ui::Image>()->color = kPage;
    auto* layout = root->AddComponent<QL_ComicPanelLayoutUI>();
    layout->canvasGroup = root->AddComponent<ui::CanvasGroup>();
    return layout;
}

void AddBalloon(QL_ComicPanelLayoutUI* layout) {
    layout->sayDialog = QL_SayDialog::BuildWorldBalloon(layout->gameObject())->GetComponent<QL_SayDialog>();
}

// n framed panels side by side.
QL_ComicPanelLayoutUI* BuildRow(GameObject* parent, const std::string& name, int panels) {
    QL_ComicPanelLayoutUI* layout = BuildPage(parent, name);
    const float width = kPageWidth / static_cast<float>(panels);
    for (int i = 0; i < panels; ++i)
        layout->comicPanelUIs.push_back(BuildPanel(layout->gameObject(), "ComicPanel" + std::to_string(i),
                                                   {width - 20, kPanelHeight},
                                                   {-kPageWidth / 2 + width * (static_cast<float>(i) + 0.5f), 0}));
    AddBalloon(layout);
    return layout;
}

GameObject* DefaultLayout(GameObject* parent, int panels) {
    return BuildRow(parent, "ComicPanelLayout" + std::to_string(panels), panels)->gameObject();
}

// Three panels whose side speakers grow each time they speak.
GameObject* OsricOdalysMirel(GameObject* parent) {
    QL_ComicPanelLayoutUI* layout = BuildRow(parent, "ComicPanelLayoutOsricOdalysMirel", 3);
    auto* a = layout->gameObject()->AddComponent<QL_ComicPanelCustomAnimationOsricOdalysMirel>();
    a->usingDialogueTransition = a->usingDeactiveTransition = true;
    a->comicPanelUIs = layout->comicPanelUIs;
    layout->comicPanelAnimation = a;
    return layout->gameObject();
}

// Two views of the same stage point that appear together and never dim.
GameObject* Brannoc(GameObject* parent) {
    QL_ComicPanelLayoutUI* layout = BuildRow(parent, "ComicPanelLayoutBrannoc", 2);
    auto* a = layout->gameObject()->AddComponent<QL_ComicPanelCustomAnimationBrannoc>();
    a->usingDeactiveTransition = true;
    a->comicPanelUIs = layout->comicPanelUIs;
    a->canvasGroup = layout->canvasGroup;
    for (QL_ComicPanelUI* p : layout->comicPanelUIs) p->gameObject()->SetActive(false);  // shown by the opening
    layout->comicPanelAnimation = a;
    return layout->gameObject();
}

// One tall panel the camera pans up, then the panel he speaks in, in the same place.
GameObject* BrannocAngry(GameObject* parent) {
    QL_ComicPanelLayoutUI* layout = BuildPage(parent, "ComicPanelLayoutBrannocAngry");
    for (const char* name : {"PanPanel", "DialoguePanel"})
        layout->comicPanelUIs.push_back(BuildPanel(layout->gameObject(), name, {900, 1000}, {0, 0}));
    for (QL_ComicPanelUI* p : layout->comicPanelUIs) p->gameObject()->SetActive(false);
    AddBalloon(layout);
    auto* a = layout->gameObject()->AddComponent<QL_ComicPanelCustomAnimationBrannocAngry>();
    a->usingDialogueTransition = a->usingDeactiveTransition = true;
    a->comicPanelCameraPaningUI = layout->comicPanelUIs[0];
    a->comicPanelDialogueUI = layout->comicPanelUIs[1];
    layout->comicPanelAnimation = a;
    return layout->gameObject();
}

// A cast member's drawn picture standing on the page.
GameObject* Figure(GameObject* page, const std::string& name, const std::string& skeleton, Vector2 at) {
    GameObject* go = ui::CreateUIObject(name, page, {480, 720});
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* image = go->AddComponent<ui::Image>();
    image->SetSprite("cast/" + skeleton);
    image->raycastTarget = false;
    return go;
}

// No camera panels: Mirel and Corrin drawn on the page, Mirel stepping up to Corrin before the
// flash; the larger page also shows the two of them together.
template <class Animation>
GameObject* MirelCorrin(GameObject* parent, const std::string& name, float flash) {
    QL_ComicPanelLayoutUI* layout = BuildPage(parent, name);
    GameObject* page = layout->gameObject();
    auto* a = page->AddComponent<Animation>();
    a->flashDuration = flash;
    a->corrinGO = Figure(page, "Corrin", "corrin_skeleton", {420, -60});
    a->mirelGO = Figure(page, "Mirel", "mirel_skeleton", {-560, -60});
    if constexpr (std::is_same_v<Animation, QL_ComicPanelCustomAnimationMirelCorrinMaxAll>) {
        GameObject* both = ui::CreateUIObject("MirelCorrin", page, {1200, 900});
        both->AddComponent<ui::Image>()->color = {0.98f, 0.78f, 0.62f, 0.35f};
        Figure(both, "Mirel", "mirel_skeleton", {-150, -40});
        Figure(both, "Corrin", "corrin_skeleton", {150, -40});
        a->mirelcorrinGO = both;
    }
    AddBalloon(layout);
    layout->comicPanelAnimation = a;
    return page;
}

}  // namespace

QL_ComicPanelManager* BuildComicPages(GameObject* root, GameObject* canvas, GameObject* managers,
                                      PortraitSpineController* stage) {
    auto* comic = GameObject::Create("ComicPanelManager", managers)->AddComponent<QL_ComicPanelManager>();
    comic->comicPanelObject = ui::CreateUIObject("ComicPanel", canvas, {1920, 1080});
    // One render camera per stage point, looked up by "camera" + the point's name, each drawing
    // the bar into its own texture for the panels that show that point.
    GameObject* cameras = GameObject::Create("ComicPanelCameras", root);
    if (stage)
        for (GameObject* point : stage->positions) {
            if (!point) continue;
            auto* cam = GameObject::Create("camera" + point->name, cameras)->AddComponent<Camera>();
            cam->orthographicSize = 1.1f;
            cam->cullingMask = ~(1u << kLatteArtLayer);
            cam->targetTexture = Texture::Get("ComicPanelRender" + point->name, kRenderPixels, kRenderPixels);
            cam->transform().SetPosition(point->transform().position() + Vector3{0, 0, -10});
            comic->cameraRender.push_back(cam);
            // Off until a comic page looks through it.
            cam->gameObject()->SetActive(false);
        }
    for (int n = 1; n <= 4; ++n) comic->comicPanelLayout.push_back([n](GameObject* p) { return DefaultLayout(p, n); });
    // The templates the comic layouts name; records without their own use the defaults above.
    for (int n = 2; n <= 4; ++n)
        Templates::Register("ComicPanelLayout" + std::to_string(n) + "Default",
                            [n](GameObject* p) { return DefaultLayout(p, n); });
    Templates::Register("ComicPanelLayoutNekoAnselm", [](GameObject* p) { return DefaultLayout(p, 1); });
    Templates::Register("ComicPanelLayoutOsricOdalysMirel", &OsricOdalysMirel);
    Templates::Register("ComicPanelLayoutBrannoc", &Brannoc);
    Templates::Register("ComicPanelLayoutBrannocAngry", &BrannocAngry);
    Templates::Register("ComicPanelLayoutMirelCorrin", [](GameObject* p) {
        return MirelCorrin<QL_ComicPanelCustomAnimationMirelCorrin>(p, "ComicPanelLayoutMirelCorrin", 0.9f);
    });
    Templates::Register("ComicPanelLayoutMirelCorrinMaxAll", [](GameObject* p) {
        return MirelCorrin<QL_ComicPanelCustomAnimationMirelCorrinMaxAll>(p, "ComicPanelLayoutMirelCorrinMaxAll", 1.2f);
    });
    return comic;
}

}  // namespace scenes
