#include "scenes/LatteArtScreen.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/Sprite.h"
#include "engine/gpu/Material.h"
#include "engine/gpu/Renderer.h"
#include "engine/skeletal/Animator.h"
#include "engine/ui/UI.h"
#include "game/cafe/fluid/FluidSimInfluenceActor.h"
#include "game/cafe/fluid/FluidSimScript.h"
#include "game/cafe/latteart/EtchLatteArt.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/cafe/latteart/PourMilkLatteArt.h"
#include "game/cafe/latteart/QL_LatteArtButtonLook.h"
#include "game/cafe/latteart/QL_LatteArtToolPointer.h"
#include "game/cafe/latteart/QL_CupHandler.h"
#include "game/cafe/latteart/QL_LookToMouse.h"
#include "game/cafe/latteart/RawImageInteractionLatteArt.h"
#include "game/cafe/latteart/ToogleLatteArtToolsManager.h"
#include "game/core/ui/QL_DeviceTermText.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

using namespace engine;

constexpr float kPlaneSize = 3;     // world units across the cup's surface
constexpr float kCupPixels = 640;   // the drink's circle on the canvas
constexpr int kTexturePixels = 512;  // the latte-art camera's image
constexpr int kSurfaceResolution = 128;  // the fluid's cells across: the option _128x128
constexpr Vector2 kButtonSize{280, 76};
constexpr Color kButtonFace{0.09f, 0.07f, 0.12f, 0.86f};
constexpr Color kButtonLit{0.62f, 0.40f, 0.16f, 0.95f};

// The surface: a flat plane with the CPU solver, its colours filled in per visit.
GameObject* BuildSurface(GameObject* parent) {
    GameObject* go = GameObject::Create("FluidSim", parent);
    go->layer = kLatteArtLayer;  // seen by the latte-art camera alone
    auto* renderer = go->AddComponent<gpu::MeshRenderer>();
    renderer->mesh->boundsSize = {kPlaneSize, 0, kPlaneSize};
    renderer->material = std::make_shared<gpu::Material>(gpu::Shader::Find("Unlit/FluidSimSimple"));
    auto* sim = go->AddComponent<FluidSimScript>();
    sim->useGpuMethod = false;
    sim->uniqueColorResOptions = FluidSimScript::uniqueResOptionsData::_128x128;
    sim->resolution = sim->velocityResolution = sim->collisionResolution = kSurfaceResolution;
    sim->colorDissipation = sim->oldColorDissipation = 0.0005f;
    sim->velocityDissipation = sim->oldVelocityDissipation = 0.02f;
    return go;
}

std::shared_ptr<AnimatorController> ButtonLooks() {
    static std::shared_ptr<AnimatorController> c = [] {
        auto ctl = std::make_shared<AnimatorController>();
        ctl->name = "LatteArtButton";
        for (const char* s : {"Normal", "NormalJoystick", "Highlighted"}) ctl->states.push_back({s, 1, true, 1, ""});
        ctl->defaultState = "Normal";
        return ctl;
    }();
    return c;
}

using PadButton = QL_ControllerInputIcon::Buttontype;

// A labelled button whose look follows its animator's state; `pad` is the pad button that
// presses it, its picture shown while a pad is in use.
ui::Button* AddButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& term,
                      std::optional<PadButton> pad) {
    ui::Button* button = widgets::MakeButton(parent, name, kButtonSize, at, term, 30);
    GameObject* go = button->gameObject();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(ButtonLooks());
    auto* look = go->AddComponent<QL_LatteArtButtonLook>();
    look->animator = animator;
    look->face = go->GetComponent<ui::Image>();
    look->normalColor = kButtonFace;
    look->highlightedColor = kButtonLit;
    look->face->color = kButtonFace;
    if (pad) {
        look->padBadge = widgets::MakePadButtonPicture(go, *pad, {-kButtonSize.x / 2 + 40, 0});
        look->padBadge->SetActive(false);
        look->label = ui::RectOf(go->Find("Label"));
        look->labelShiftWithBadge = 30;
    }
    return button;
}

ui::Image* AddImage(const std::string& name, GameObject* parent, Vector2 size, Vector2 at = {0, 0}) {
    GameObject* go = ui::CreateUIObject(name, parent, size);
    ui::RectOf(go)->SetAnchoredPosition(at);
    return go->AddComponent<ui::Image>();
}

// A tool on its own object with its own actor.
template <class Tool>
Tool* AddTool(const std::string& name, GameObject* parent, float initBrushSize,
              void (*configure)(fluidInfluenceClass&)) {
    GameObject* go = GameObject::Create(name, parent);
    auto* actor = go->AddComponent<FluidSimInfluenceActor>();
    configure(*actor->fluidDetails);
    auto* tool = go->AddComponent<Tool>();
    tool->initBrushSize = initBrushSize;
    return tool;
}

void PourRecord(fluidInfluenceClass& r) {
    r.addColor = true;
    r.colorFalloff = 0.12f;
    r.addVelocity = false;
    r.velocityStrength = 0.01f;
    r.moveVelocityMultiplier = 0.3f;
    r.velocityFalloff = 0.1f;
    r.dynamicCollision = true;
    r.collisionStrength = 0.3f;
    r.collisionFalloff = 0.1f;
    r.actorPriority = 4;
}

void PourTintRecord(fluidInfluenceClass& r) {
    PourRecord(r);
    r.addVelocity = false;
    r.dynamicCollision = false;
}

void EtchRecord(fluidInfluenceClass& r) {
    r.addColor = false;
    r.addVelocity = true;
    r.velocityFalloff = 0.1f;
    r.dynamicCollision = true;
    r.collisionStrength = 0.9f;
    r.collisionFalloff = 0.15f;
    r.actorPriority = 5;
}

}  // namespace

LatteArtManager* BuildLatteArtScreen(GameObject* parent) {
    GameObject* root = GameObject::Create("LatteArt", parent);
    auto* m = root->AddComponent<LatteArtManager>();
    m->fluidSimPrefab.build = [](GameObject* p) { return BuildSurface(p); };
    // The fluid's worker teams start and are timed from here on, beside the scene's first frames
    // (timed as the screen opened, the wait for the workers took that frame past its budget), and
    // the grids are made in the load; every visit's surface takes them up.
    m->fluidSimPrefab.shared = std::make_shared<FluidSimShared>();
    m->fluidSimPrefab.shared->StartMeasuringTeams();
    m->fluidSimPrefab.shared->PrepareGrids(kSurfaceResolution);

    // The cup's surface and the tools live far from the cafe's own picture.
    m->parentFluid = GameObject::Create("LatteArtFluid", root);
    m->parentInfluencers = GameObject::Create("LatteArtInfluencers", root);
    m->pourMilkLatteArt.push_back(AddTool<PourMilkLatteArt>("PourMilk", m->parentInfluencers, 0.12f, PourRecord));
    m->pourMilkLatteArt.push_back(AddTool<PourMilkLatteArt>("PourMilkTint", m->parentInfluencers, 0.12f, PourTintRecord));
    m->smudgeLatteArt = AddTool<EtchLatteArt>("Etch", m->parentInfluencers, 0.08f, EtchRecord);

    // The camera looks straight down on the surface (its up is the world's +z) and sees only it.
    GameObject* camGo = GameObject::Create("LatteArtCamera", root);
    camGo->transform().localPosition = {0, 10, 0};
    camGo->transform().localEulerAngles = {90, 0, 0};
    m->latteArtCam = camGo->AddComponent<Camera>();
    m->latteArtCam->orthographicSize = kPlaneSize / 2;
    m->latteArtCam->cullingMask = 1u << kLatteArtLayer;
    m->latteArtCam->targetTexture = Texture::Get("LatteArtRenderTexture", kTexturePixels, kTexturePixels);

    // The canvas.
    GameObject* canvasGo = GameObject::Create("LatteArtCanvas", root);
    auto* canvas = canvasGo->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 20;
    ui::RectOf(canvasGo);
    canvasGo->AddComponent<QL_CanvasAdjuster>();  // laid out for 1920 by 1080
    auto* ui = canvasGo->AddComponent<LatteArtUIManager>();
    m->latteArtUIManager = ui;
    ui->latteArtCanvasPanel = canvas;
    // The table fills the window. The cup and the tools beside it are laid out on a 16:9 layer
    // that shrinks into any other window shape whole, so that the tools keep their distance from
    // the cup's rim at 4:3 as at 16:9.
    GameObject* panel = ui::CreateUIObject("LatteArtPanel", canvasGo, {1920, 1080});
    ui::RectOf(panel)->Stretch();
    ui->latteArtPanel = ui::RectOf(panel);

    // The cup from above on its saucer, on the table.
    ui::Image* table = AddImage("Table", panel, {1920, 1080});
    ui::RectOf(table->gameObject())->Stretch();
    table->SetSprite("LatteArt/Table");
    GameObject* layout = widgets::MakePictureLayer(panel, "LatteArtLayout");
    AddImage("Saucer", layout, {kCupPixels * 1.45f, kCupPixels * 1.45f})->SetSprite("LatteArt/Saucer");
    GameObject* cup = ui::CreateUIObject("Cup", layout, {kCupPixels, kCupPixels});
    // The handle sits on the rim below the cup and turns with it about the cup's centre, where
    // the drag measures the pointer's angle (a pointer straight below leaves the cup unturned).
    GameObject* handlePivot = ui::CreateUIObject("CupHandlePivot", cup, {0, 0});
    m->cupHandleObject = handlePivot;
    ui::Image* handle = AddImage("CupHandle", handlePivot, {96, 96}, {0, -(kCupPixels / 2 + 80)});
    handle->transform().localEulerAngles = {0, 0, 90};  // the picture lies along x
    auto* look = handlePivot->AddComponent<QL_LookToMouse>();
    look->latteArtManager = m;
    auto* handler = handle->gameObject()->AddComponent<QL_CupHandler>();
    handler->lookToMouseComp = look;
    handler->cupHandleImage = handle;
    handler->hoverImage = Sprite::Register("LatteArt/CupHandleHover", 32, 32);
    handler->unHoverImage = Sprite::Register("LatteArt/CupHandle", 32, 32);
    handle->sprite = handler->unHoverImage;
    handler->glassDropSFX = AudioClips::Find("GlassDrop");
    AddImage("CupBody", cup, {kCupPixels * 1.14f, kCupPixels * 1.14f})->SetSprite("LatteArt/Cup");

    // The drink: a round mask over the foam in the drink's colour and the camera's picture.
    ui->cupMaskingImage = AddImage("CupMask", cup, {kCupPixels, kCupPixels});
    m->latteArtCupMasking = ui->cupMaskingImage;
    GameObject* mask = ui->cupMaskingImage->gameObject();
    mask->AddComponent<ui::Mask>()->ellipse = true;
    ui->foarmLatteArt = AddImage("Foam", mask, {kCupPixels, kCupPixels});
    m->foamObject = ui->foarmLatteArt->gameObject();
    GameObject* rawGo = ui::CreateUIObject("LatteArtImage", mask, {kCupPixels, kCupPixels});
    m->latteArtRawImage = rawGo->AddComponent<ui::RawImage>();
    m->latteArtRawImage->texture = m->latteArtCam->targetTexture;
    m->rawImageInteractionLatte = rawGo->AddComponent<RawImageInteractionLatteArt>();

    ui->cursorLatteArt = AddImage("Cursor", cup, {48, 48});
    ui->cursorLatteArt->SetSprite("LatteArt/Cursor");
    ui->cursorLatteArt->raycastTarget = false;

    ui->pourMilkButton = AddButton("PourMilkButton", layout, {-700, 200}, "brewingUI/pourButton", std::nullopt);
    ui->smudgeButton = AddButton("EtchButton", layout, {-700, 100}, "brewingUI/etchButton", std::nullopt);
    ui->invertFlowButton = AddButton("InvertFlowButton", layout, {-700, 0}, "brewingUI/flowButton", PadButton::buttonDown);
    ui->resetButton = AddButton("ResetButton", layout, {-700, -100}, "brewingUI/startAgainButton", PadButton::buttonY);
    ui->invertFlowImage = AddImage("FlowArrow", ui->invertFlowButton->gameObject(), {44, 44}, {kButtonSize.x / 2 - 36, 0});
    ui->invertFlowImage->raycastTarget = false;
    ui->normalFlowSprite = Sprite::Register("LatteArt/FlowNormal", 64, 64);
    ui->invertFlowSprite = Sprite::Register("LatteArt/FlowInvert", 64, 64);
    ui->invertFlowImage->sprite = ui->normalFlowSprite;
    ui->normalServeNCancelPanel = ui::CreateUIObject("ServeNCancel", layout, {400, 80});
    ui->switchServeNCancelPanel = ui::CreateUIObject("ServeNCancelSwitched", layout, {400, 80});
    for (GameObject* pair : {ui->normalServeNCancelPanel, ui->switchServeNCancelPanel}) ui::RectOf(pair)->Stretch();
    ui->serveLatteArtButtons.push_back(
        AddButton("ServeButton", ui->normalServeNCancelPanel, {700, -300}, "brewingUI/serveButton", PadButton::buttonA));
    ui->backButtons.push_back(AddButton("BackButton", ui->normalServeNCancelPanel, {700, -400}, "generalUI/back", PadButton::buttonB));
    ui->serveLatteArtButtons.push_back(
        AddButton("ServeButton", ui->switchServeNCancelPanel, {700, -400}, "brewingUI/serveButton", PadButton::buttonA));
    ui->backButtons.push_back(AddButton("BackButton", ui->switchServeNCancelPanel, {700, -300}, "generalUI/back", PadButton::buttonB));
    ui->actionText = widgets::MakeText(layout, "ActionText", {1000, 60}, {0, 470}, "", 34);
    ui->actionText->gameObject()->AddComponent<QL_DeviceTermText>();  // the tool's hint in the hands' words

    // What the pad does that no button shows.
    ui::Image* hints = widgets::MakeImage(layout, "PadHints", {440, 300}, {-700, -330}, kButtonFace);
    hints->raycastTarget = false;
    ui->informationControllerPanel = hints->gameObject();
    struct HintRow {
        PadButton first;
        std::optional<PadButton> second;
        const char* term;
    };
    const HintRow rows[] = {{PadButton::buttonUp, std::nullopt, "brewingUI/padHintPour"},
                            {PadButton::buttonLeft, std::nullopt, "brewingUI/padHintEtch"},
                            {PadButton::buttonRT, std::nullopt, "brewingUI/padHintDraw"},
                            {PadButton::thumbStickL, std::nullopt, "brewingUI/padHintMove"},
                            {PadButton::buttonLB, PadButton::buttonRB, "brewingUI/padHintTurn"}};
    float y = 110;
    for (const HintRow& r : rows) {
        GameObject* row = ui::CreateUIObject("Hint", hints->gameObject(), {420, 52});
        ui::RectOf(row)->SetAnchoredPosition({0, y});
        widgets::MakePadButtonPicture(row, r.first, {r.second ? -176.0f : -150.0f, 0});
        if (r.second) widgets::MakePadButtonPicture(row, *r.second, {-124, 0});
        widgets::MakeText(row, "Text", {300, 52}, {60, 0}, r.term, 26, ui::Text::Alignment::MiddleLeft);
        y -= 55;
    }

    // The tool under the mouse, its tip on the pointer, over the table and the layer; it never
    // takes the pointer's hits.
    auto* pointer = canvasGo->AddComponent<QL_LatteArtToolPointer>();
    pointer->manager = m;
    pointer->image = AddImage("ToolPointer", panel, {96, 96});
    pointer->image->rectTransform()->pivot = {0, 0};
    pointer->image->raycastTarget = false;
    pointer->pourSprite = Sprite::Register("LatteArt/PourTool", 96, 96);
    pointer->etchSprite = Sprite::Register("LatteArt/EtchTool", 96, 96);
    pointer->image->gameObject()->SetActive(false);

    auto* toggle = canvasGo->AddComponent<ToogleLatteArtToolsManager>();
    toggle->toolsButton = {ui->pourMilkButton, ui->smudgeButton};
    ui->toogleLatteArtToolsManager = toggle;
    // Closed until a visit opens it: drawn over the whole screen, an open canvas would take every
    // click meant for the cafe even before the controller's start closes the screen.
    canvas->SetEnabled(false);
    return m;
}

}  // namespace scenes
