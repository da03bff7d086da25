#include "scenes/LatteArtScreen.h"

#include <memory>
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
#include "game/cafe/latteart/QL_CupHandler.h"
#include "game/cafe/latteart/QL_LookToMouse.h"
#include "game/cafe/latteart/RawImageInteractionLatteArt.h"
#include "game/cafe/latteart/ToogleLatteArtToolsManager.h"
#include "game/core/ui/QL_ScreenFit.h"

namespace scenes {

namespace {

using namespace engine;

constexpr float kPlaneSize = 3;     // world units across the cup's surface
constexpr float kCupPixels = 640;   // the cup picture on the canvas
constexpr int kTexturePixels = 256;  // the latte-art camera's image

// The surface: a flat plane with the CPU solver, its colours filled in per visit.
GameObject* BuildSurface(GameObject* parent) {
    GameObject* go = GameObject::Create("FluidSim", parent);
    auto* renderer = go->AddComponent<gpu::MeshRenderer>();
    renderer->mesh->boundsSize = {kPlaneSize, 0, kPlaneSize};
    renderer->material = std::make_shared<gpu::Material>(gpu::Shader::Find("Unlit/FluidSimSimple"));
    auto* sim = go->AddComponent<FluidSimScript>();
    sim->useGpuMethod = false;
    sim->uniqueColorResOptions = FluidSimScript::uniqueResOptionsData::_128x128;
    sim->resolution = sim->velocityResolution = sim->collisionResolution = 128;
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

ui::Button* AddButton(const std::string& name, GameObject* parent, Vector2 at) {
    GameObject* go = ui::CreateUIObject(name, parent, {160, 64});
    ui::RectOf(go)->SetAnchoredPosition(at);
    auto* image = go->AddComponent<ui::Image>();
    auto* button = go->AddComponent<ui::Button>();
    button->targetGraphic = image;
    go->AddComponent<Animator>()->SetController(ButtonLooks());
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

    // The cup's surface and the tools live far from the cafe's own picture.
    m->parentFluid = GameObject::Create("LatteArtFluid", root);
    m->parentInfluencers = GameObject::Create("LatteArtInfluencers", root);
    m->pourMilkLatteArt.push_back(AddTool<PourMilkLatteArt>("PourMilk", m->parentInfluencers, 0.12f, PourRecord));
    m->pourMilkLatteArt.push_back(AddTool<PourMilkLatteArt>("PourMilkTint", m->parentInfluencers, 0.12f, PourTintRecord));
    m->smudgeLatteArt = AddTool<EtchLatteArt>("Etch", m->parentInfluencers, 0.08f, EtchRecord);

    GameObject* camGo = GameObject::Create("LatteArtCamera", root);
    camGo->transform().localPosition = {0, 10, 0};
    m->latteArtCam = camGo->AddComponent<Camera>();
    m->latteArtCam->orthographicSize = kPlaneSize / 2;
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
    GameObject* panel = ui::CreateUIObject("LatteArtPanel", canvasGo, {1920, 1080});
    ui->latteArtPanel = ui::RectOf(panel);

    ui->cupMaskingImage = AddImage("CupMask", panel, {kCupPixels, kCupPixels});
    m->latteArtCupMasking = ui->cupMaskingImage;
    GameObject* cup = ui->cupMaskingImage->gameObject();
    cup->AddComponent<ui::Mask>();
    ui->foarmLatteArt = AddImage("Foam", cup, {kCupPixels, kCupPixels});
    m->foamObject = ui->foarmLatteArt->gameObject();
    GameObject* rawGo = ui::CreateUIObject("LatteArtImage", cup, {kCupPixels, kCupPixels});
    m->latteArtRawImage = rawGo->AddComponent<ui::RawImage>();
    m->latteArtRawImage->texture = m->latteArtCam->targetTexture;
    m->rawImageInteractionLatte = rawGo->AddComponent<RawImageInteractionLatteArt>();

    // The handle sits on the cup's rim and turns with it about the cup's centre, where the drag
    // measures the pointer's angle.
    GameObject* handlePivot = ui::CreateUIObject("CupHandlePivot", cup, {0, 0});
    m->cupHandleObject = handlePivot;
    ui::Image* handle = AddImage("CupHandle", handlePivot, {96, 96}, {kCupPixels / 2 + 40, 0});
    auto* look = handlePivot->AddComponent<QL_LookToMouse>();
    look->latteArtManager = m;
    auto* handler = handle->gameObject()->AddComponent<QL_CupHandler>();
    handler->lookToMouseComp = look;
    handler->cupHandleImage = handle;
    handler->hoverImage = Sprite::Register("LatteArt/CupHandleHover", 32, 32);
    handler->unHoverImage = Sprite::Register("LatteArt/CupHandle", 32, 32);
    handler->glassDropSFX = AudioClips::Find("GlassDrop");

    ui->cursorLatteArt = AddImage("Cursor", cup, {32, 32});
    ui->cursorLatteArt->raycastTarget = false;

    ui->pourMilkButton = AddButton("PourMilkButton", panel, {-700, 200});
    ui->smudgeButton = AddButton("EtchButton", panel, {-700, 100});
    ui->invertFlowButton = AddButton("InvertFlowButton", panel, {-700, 0});
    ui->resetButton = AddButton("ResetButton", panel, {-700, -100});
    ui->invertFlowImage = ui->invertFlowButton->GetComponent<ui::Image>();
    ui->normalFlowSprite = Sprite::Register("LatteArt/FlowNormal", 64, 64);
    ui->invertFlowSprite = Sprite::Register("LatteArt/FlowInvert", 64, 64);
    ui->normalServeNCancelPanel = ui::CreateUIObject("ServeNCancel", panel, {400, 80});
    ui->switchServeNCancelPanel = ui::CreateUIObject("ServeNCancelSwitched", panel, {400, 80});
    ui->serveLatteArtButtons.push_back(AddButton("ServeButton", ui->normalServeNCancelPanel, {700, -300}));
    ui->backButtons.push_back(AddButton("BackButton", ui->normalServeNCancelPanel, {500, -300}));
    ui->serveLatteArtButtons.push_back(AddButton("ServeButton", ui->switchServeNCancelPanel, {500, -300}));
    ui->backButtons.push_back(AddButton("BackButton", ui->switchServeNCancelPanel, {700, -300}));
    GameObject* textGo = ui::CreateUIObject("ActionText", panel, {600, 48});
    ui::RectOf(textGo)->SetAnchoredPosition({0, 420});
    ui->actionText = textGo->AddComponent<ui::Text>();
    ui->informationControllerPanel = ui::CreateUIObject("PadHints", panel, {400, 200});

    auto* toggle = canvasGo->AddComponent<ToogleLatteArtToolsManager>();
    toggle->toolsButton = {ui->pourMilkButton, ui->smudgeButton};
    ui->toogleLatteArtToolsManager = toggle;
    return m;
}

}  // namespace scenes
