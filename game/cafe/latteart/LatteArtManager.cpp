/*
 * Runs a latte-art visit from opening to closing and, in between, feeds the pointer to the chosen
 * tools. Opening, surface creation and the two ways of closing are coroutines whose handles are
 * kept, so that one can stop another. UpdateFunctionLatteArt holds the tools in use and doubles as
 * the on/off switch of the frame step: opening fills it, closing clears it. closing_ decides
 * whether buttons and closes are heeded, and must be false before the default tool is clicked. Pad
 * buttons and Escape go through the same button listeners as the mouse.
 */
#include "game/cafe/latteart/LatteArtManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/latteart/LatteArtTools.h"
#include "game/cafe/latteart/LatteArtUIManager.h"
#include "game/cafe/latteart/RawImageInteractionLatteArt.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/persistence/QL_GameStatisticData.h"
#include "game/persistence/QL_ProfileData.h"

namespace {

LatteArtManager* g_current = nullptr;

// E and Q held in latte art turn the cup one degree a frame; Escape goes back to the glass, as
// the pad's B does, so a player on the keys alone is never kept on the screen.
const QL_InputRowsRegistrar kRows([] {
    using S = QL_ControllerInputManager::State;
    using K = QL_InputRows::Hotkey;
    QL_InputRows::Keyboard("latteArt", {S::LATTE_ART}, {K::Escape}, [] {
        // The rows are registered once for the program, so the manager is looked up at each press
        // and nothing happens without one.
        if (LatteArtManager* m = LatteArtManager::Current(); m && m->latteArtUIManager && m->latteArtUIManager->backButton)
            m->latteArtUIManager->backButton->onClick.Invoke();
    });
    QL_InputRows::Keyboard("latteArt", {S::LATTE_ART}, {K::RotateCupRight}, [] {
        if (LatteArtManager* m = LatteArtManager::Current()) m->AddRotateFluidSimObject(1);
    });
    QL_InputRows::Keyboard("latteArt", {S::LATTE_ART}, {K::RotateCupLeft}, [] {
        if (LatteArtManager* m = LatteArtManager::Current()) m->AddRotateFluidSimObject(-1);
    });
});

bool PadActive(const QL_ControllerInputManager* input) {
    return input && input->CurrentTypeControllerState() == QL_ControllerInputManager::ControllerType::JOYSTICK;
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

LatteArtManager* LatteArtManager::Current() { return g_current; }

void LatteArtManager::Awake() { g_current = this; }

void LatteArtManager::OnDestroy() {
    // If a new manager woke before this one is destroyed, the pointer is already the new one's and
    // must stay.
    if (g_current == this) g_current = nullptr;
}

void LatteArtManager::OnEnable() {
    // Binding twice would add each listener twice, and one press of the invert button would then
    // flip the flow there and back.
    if (uiInitialised_) return;
    uiInitialised_ = true;
    InitUIManager();
}

// ---------------------------------------------------------------- set-up

void LatteArtManager::Init() {
    InitDeactivateLatteArt();
    controllerInputManager = QL_ControllerInputManager::Instance();
}

void LatteArtManager::InitDeactivateLatteArt() {
    if (latteArtCam) latteArtCam->SetEnabled(false);
    SetActive(parentInfluencers, false);
    if (latteArtUIManager && latteArtUIManager->latteArtCanvasPanel) latteArtUIManager->latteArtCanvasPanel->SetEnabled(false);
    DestroyFluidSim();
    UpdateFunctionLatteArt.clear();
}

void LatteArtManager::InitUIManager() {
    if (!latteArtUIManager) return;
    LatteArtUIManager& ui = *latteArtUIManager;
    ui.InitUI();
    auto bind = [](engine::ui::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    bind(ui.pourMilkButton, [this] {
        if (!closing_) SelectPourTools();
    });
    bind(ui.smudgeButton, [this] {
        if (!closing_) SelectEtchTool();
    });
    bind(ui.resetButton, [this] {
        if (!closing_) ResetSurface();
    });
    // Back and serve have no check here: CloseLatteArt and CloseLatteArtNServe make their own,
    // which also tells which close is running.
    bind(ui.backButton, [this] { CloseLatteArt(); });
    bind(ui.invertFlowButton, [this] {
        if (!closing_) ReverseFlow(!reverseFlow);
    });
    bind(ui.serveLatteArtButton, [this] { CloseLatteArtNServe(); });
}

void LatteArtManager::SelectPourTools() {
    // Replaces the whole list, so pouring and etching do not run together; the pour tools do, in
    // the order of pourMilkLatteArt, with null entries skipped.
    UpdateFunctionLatteArt.clear();
    if (latteArtUIManager) latteArtUIManager->ChangeActionInfo(LatteArtUIManager::TypeToolActive::POURMILK);
    for (LatteArtTools* t : pourMilkLatteArt)
        if (t) UpdateFunctionLatteArt.push_back(t);
}

void LatteArtManager::SelectEtchTool() {
    UpdateFunctionLatteArt.clear();
    if (latteArtUIManager) latteArtUIManager->ChangeActionInfo(LatteArtUIManager::TypeToolActive::ETCH);
    if (smudgeLatteArt) UpdateFunctionLatteArt.push_back(smudgeLatteArt);
}

// Creation also sets the cup's turn back to 0, while the chosen tool and the time counted so far
// carry on.
void LatteArtManager::ResetSurface() {
    DestroyFluidSim();
    CreateFluidSim();
}

// ---------------------------------------------------------------- per frame

bool LatteArtManager::UpateFunction(float elapsedTime) {
    // With no tool listed the frame step is off: no time is counted and the caller gets false.
    if (UpdateFunctionLatteArt.empty()) return false;
    counterSpentTime += engine::Time::deltaTime();
    const QL_ControllerInputManager* input = controllerInputManager ? controllerInputManager : QL_ControllerInputManager::Instance();
    engine::Vector3 pointer;
    const bool pad = PadActive(input);
    if (pad) {
        engine::ui::Image* cursor = latteArtUIManager ? latteArtUIManager->cursorLatteArt : nullptr;
        pointer = cursor ? cursor->transform().position() : LatteArtTools::OutsideCup();
    } else {
        const engine::Vector2 mouse = engine::Input::mousePosition();
        pointer = {mouse.x, mouse.y, 0};
    }
    // Without a cursor the marker for outside the cup is passed on as it is, since with a pad the
    // conversion would accept it as a position; the tools then switch their actors off.
    const engine::Vector3 point =
        pointer == LatteArtTools::OutsideCup() ? pointer : ConvertMousePositionToWorldPosition(pointer);
    // A click inside a tool may change the list; walk it by index.
    for (size_t i = 0; i < UpdateFunctionLatteArt.size(); ++i) UpdateFunctionLatteArt[i]->UpdateFunction(point, elapsedTime);
    // After the tools, so a tool picked or a cursor moved by the pad takes effect on the next
    // frame.
    if (pad) ControllerInput();
    return true;
}

bool LatteArtManager::CheckPositionInsideRect(engine::ui::RectTransform*, engine::Vector3 position,
                                              engine::Vector2& localPosition) const {
    engine::ui::RectTransform* mask = latteArtCupMasking ? latteArtCupMasking->rectTransform() : nullptr;
    if (!mask) return false;
    // Written whenever there is a mask, even if the answer is false. The point is not compared
    // with the mask's edges: the pad's cursor counts as inside, and the mouse is judged by the
    // press state of the raw image.
    localPosition = mask->ScreenPointToLocalPoint({position.x, position.y});
    if (PadActive(controllerInputManager ? controllerInputManager : QL_ControllerInputManager::Instance())) return true;
    // A stroke starts only with a press on the cup: a press begun on one of the screen's buttons
    // stays that button's until it is let go, wherever it is dragged.
    return rawImageInteractionLatte && rawImageInteractionLatte->GetPointerStatus() &&
           !rawImageInteractionLatte->HeldFromElsewhere();
}

engine::Vector3 LatteArtManager::ConvertMousePositionToWorldPosition(engine::Vector3 screenPosition) const {
    engine::Vector2 local;
    engine::ui::RectTransform* area = latteArtCupMasking ? latteArtCupMasking->rectTransform() : nullptr;
    if (!CheckPositionInsideRect(area, screenPosition, local)) return LatteArtTools::OutsideCup();
    if (!latteArtRawImage || !latteArtRawImage->texture || !latteArtCam) return LatteArtTools::OutsideCup();
    const engine::Rect r = latteArtRawImage->rectTransform()->rect();
    const float W = static_cast<float>(latteArtRawImage->texture->width);
    const float H = static_cast<float>(latteArtRawImage->texture->height);
    // A collapsed image or texture maps nothing (and must not divide by zero).
    if (r.width <= 0 || r.height <= 0 || W <= 0 || H <= 0) return LatteArtTools::OutsideCup();
    // The point is in the mask's local space and r is the raw image's rect, so the two must share
    // their origin and scale. With r.x = -200, r.width = 400 and a texture 512 wide, local x 100
    // gives 300 * 512 / 400 = 384. Points past an edge are held at it.
    const float px = std::clamp((local.x - r.x) * W / r.width, 0.0f, W);
    const float py = std::clamp((local.y - r.y) * H / r.height, 0.0f, H);
    // The latte-art camera looks straight down on the fluid plane and renders the cup's texture:
    // the texture's right is world +x and its up world +z, the texture's height spanning twice
    // the camera's orthographic size.
    const engine::Vector3 cam = latteArtCam->transform().position();
    const float halfH = latteArtCam->orthographicSize;
    const float halfW = halfH * W / H;
    // Continuing with px 384 of 512: 0.75 - 0.5 = 0.25, and with halfW 2 the point lies 0.25 * 2 *
    // 2 = 1 unit to the right of the camera. y is 0, the fluid plane.
    return {cam.x + (px / W - 0.5f) * 2 * halfW, 0, cam.z + (py / H - 0.5f) * 2 * halfH};
}

void LatteArtManager::Click(engine::ui::Button* button) {
    if (button) button->onClick.Invoke();
}

void LatteArtManager::ControllerInput() {
    QL_ControllerInputManager* input = controllerInputManager ? controllerInputManager : QL_ControllerInputManager::Instance();
    if (!input || !input->playerActions || input->currentState != QL_ControllerInputManager::State::LATTE_ART) return;
    const JoystickPlayerActions& a = *input->playerActions;
    LatteArtUIManager* ui = latteArtUIManager;
    if (ui) {
        // At most one button is acted on per frame, the earlier in this chain winning when several
        // go down together.
        if (a.DUp.WasPressed()) Click(ui->pourMilkButton);
        else if (a.DLeft.WasPressed()) Click(ui->smudgeButton);
        else if (a.AButton.WasPressed()) Click(ui->serveLatteArtButton);
        else if (a.BButton.WasPressed()) Click(ui->backButton);
        else if (a.YButton.WasPressed()) Click(ui->resetButton);
        else if (a.DDown.WasPressed()) Click(ui->invertFlowButton);
    }
    // Held, not pressed: one degree per frame for as long as it is down; both together cancel out.
    if (a.RBButton.IsPressed()) AddRotateFluidSimObject(1);
    if (a.LBButton.IsPressed()) AddRotateFluidSimObject(-1);
    if (ui) ui->SetPositionCursor(a.LSStick.X() * sensitivityCursorMove, a.LSStick.Y() * sensitivityCursorMove);
}

// ---------------------------------------------------------------- the cup

void LatteArtManager::AddRotateFluidSimObject(float degree) {
    cupTurn_ += degree;
    // The surface turns about y and the handle and foam about z, with opposite signs; both turn
    // functions must keep this pairing or the surface and the cup come apart. Three calls with 1
    // from rest leave cupTurn_ 3, surface y -3 and handle z 3.
    if (fluidSimObject) fluidSimObject->transform().localEulerAngles.y -= degree;
    for (engine::GameObject* go : {cupHandleObject, foamObject})
        if (go) go->transform().localEulerAngles.z += degree;
}

void LatteArtManager::RotateFluidSimObject(float degree) {
    cupTurn_ = degree;
    if (fluidSimObject) fluidSimObject->transform().localEulerAngles = {0, -degree, 0};
    for (engine::GameObject* go : {cupHandleObject, foamObject})
        if (go) go->transform().localEulerAngles = {0, 0, degree};
}

FluidSimScript* LatteArtManager::LiveSim() const {
    return fluidSimObject ? fluidSimObject->GetComponent<FluidSimScript>() : nullptr;
}

// ---------------------------------------------------------------- the surface

void LatteArtManager::CreateFluidSim() {
    createFluidCorutine.Stop();
    createFluidCorutine = StartCoroutine(DoCreateFluidSim());
}

engine::Routine LatteArtManager::DoCreateFluidSim() {
    DestroyFluidSim();
    if (fluidSimPrefab.build) {
        fluidSimObject = engine::Instantiate(fluidSimPrefab.build, parentFluid);
        if (fluidSimObject) {
            fluidSimObject->transform().localPosition = {0, 0, 0};
            // The copy sets itself up when first enabled, at the next creation pass: it starts
            // from the tinted colours.
            if (auto* sim = fluidSimObject->GetComponent<FluidSimScript>()) {
                sim->startingColor = fluidSimPrefab.startingColor;
                sim->colorDissipateTo = fluidSimPrefab.colorDissipateTo;
                sim->shared = fluidSimPrefab.shared;
            }
        }
    } else {
        engine::Log::Error("LatteArtManager: no fluid simulation template is set; the cup stays empty");
    }
    // Runs even without a surface, to bring handle and foam back to 0.
    RotateFluidSimObject(0);
    // Gives the new copy a frame to set itself up before a routine awaiting this one goes on.
    co_await engine::NextFrame{};
}

void LatteArtManager::DestroyFluidSim() {
    if (engine::GameObject* go = fluidSimObject.get()) engine::Destroy(go);
    // Cleared at once, so LiveSim finds nothing even if the engine removes the object later.
    fluidSimObject.reset();
}

void LatteArtManager::ChangeColorLatteArt(engine::Color color) {
    // Only the template changes: a surface already on the cup keeps its colours until the next
    // creation.
    fluidSimPrefab.startingColor = color;
    fluidSimPrefab.colorDissipateTo = color;
    if (latteArtUIManager && latteArtUIManager->foarmLatteArt) latteArtUIManager->foarmLatteArt->color = color;
    // Element 1 pours the drink-tinted milk; with fewer pour tools there is nothing to tint.
    if (pourMilkLatteArt.size() > 1 && pourMilkLatteArt[1]) {
        engine::Color milk = QL_DrinkManager::CombineColors({color, engine::Color::white()});
        milk.a = 0.5f;
        pourMilkLatteArt[1]->SetLiquidColor(milk);
    }
}

void LatteArtManager::ReverseFlow(bool reverse) {
    for (LatteArtTools* t : pourMilkLatteArt)
        if (t) t->transform().localEulerAngles = reverse ? engine::Vector3{0, 180, 0} : engine::Vector3{0, 0, 0};
    reverseFlow = reverse;
    if (latteArtUIManager) latteArtUIManager->UpdateReverseFlowUI(reverse);
}

void LatteArtManager::SetDefaultToolsFunction() {
    UpdateFunctionLatteArt.clear();
    engine::ui::Button* pour = latteArtUIManager ? latteArtUIManager->pourMilkButton : nullptr;
    // The pour button's own listener ignores clicks while closing_ is set, so closing_ must be
    // cleared before this is called. Without the button the tools are chosen directly.
    if (pour) Click(pour);
    else SelectPourTools();
}

// ---------------------------------------------------------------- open and close

void LatteArtManager::ActivateLatteArt() {
    activeLatteArtCorutine.Stop();
    activeLatteArtCorutine = StartCoroutine(DoActivateLatteArt());
}

engine::Routine LatteArtManager::DoActivateLatteArt() {
    counterSpentTime = 0;
    // Cleared early: the click in SetDefaultToolsFunction needs it, and back works during the
    // opening.
    closing_ = false;
    createFluidCorutine.Stop();
    createFluidCorutine = StartCoroutine(DoCreateFluidSim());
    co_await createFluidCorutine;
    if (latteArtCam) latteArtCam->SetEnabled(true);
    SetActive(parentInfluencers, true);
    if (latteArtUIManager) co_await latteArtUIManager->DoLatteArtOpenAnimation();
    SetDefaultToolsFunction();
    ChangeGameState(GameState::LATTEART);
}

void LatteArtManager::DeactivateLatteArt() {
    if (latteArtCam) latteArtCam->SetEnabled(false);
    SetActive(parentInfluencers, false);
    if (latteArtUIManager) latteArtUIManager->DeactivateLatteArtUI();
    DestroyFluidSim();
    UpdateFunctionLatteArt.clear();
}

void LatteArtManager::PutAway() {
    // closing_ alone cannot tell a close in progress from a screen that is not open; the handles
    // can. An open or opening screen has closing_ false and goes straight on.
    const bool closingUnderWay = closeLatteArtCorutine.IsRunning() || closeLatteArtNServeCorutine.IsRunning();
    if (closing_ && !closingUnderWay) return;  // not open: nothing to put away
    // Stopping a close halfway also drops its remaining steps: no glass returns, nothing is served
    // and no time is counted.
    for (engine::RoutineHandle* h : {&activeLatteArtCorutine, &createFluidCorutine, &closeLatteArtCorutine,
                                     &closeLatteArtNServeCorutine})
        h->Stop();
    closing_ = true;
    DeactivateLatteArt();
}

void LatteArtManager::CloseLatteArt() {
    // Also returns when the screen is not open. A second back during a back starts that close
    // afresh, and since counting is its last step the time is still counted once.
    if (closing_ && !closeLatteArtCorutine.IsRunning()) return;  // serving is under way
    closing_ = true;
    closeLatteArtNServeCorutine.Stop();
    closeLatteArtCorutine.Stop();
    closeLatteArtCorutine = StartCoroutine(DoCloseLatteArt());
}

void LatteArtManager::CloseLatteArtNServe() {
    if (closing_ && !closeLatteArtNServeCorutine.IsRunning()) return;  // going back is under way
    closing_ = true;
    closeLatteArtCorutine.Stop();
    closeLatteArtNServeCorutine.Stop();
    closeLatteArtNServeCorutine = StartCoroutine(DoCloseLatteArtNServe());
}

// Both closes begin alike: the opening stops, the controller waits, the tool goes and the canvas
// slides out.
engine::Routine LatteArtManager::DoCloseStart() {
    // An opening left running would choose the tools again and set LATTEART after the close has
    // begun.
    activeLatteArtCorutine.Stop();
    createFluidCorutine.Stop();
    ChangeGameState(GameState::TWINNING);
    // With the list empty the frame step stops, so the slide-out adds no time and no stroke.
    UpdateFunctionLatteArt.clear();
    if (latteArtUIManager) co_await latteArtUIManager->DoLatteArtCloseAnimation();
}

engine::Routine LatteArtManager::DoCloseLatteArt() {
    co_await DoCloseStart();
    if (latteArtCam) latteArtCam->SetEnabled(false);
    SetActive(parentInfluencers, false);
    DestroyFluidSim();
    GlassAnimationIn();
    ChangeGameState(GameState::SERVE_OPTIONS_BREW_MODE);
    CountSpentTime();
}

engine::Routine LatteArtManager::DoCloseLatteArtNServe() {
    co_await DoCloseStart();
    // Camera, surface and tools are put away before the station is told to serve; this routine
    // sets no state after TWINNING.
    DeactivateLatteArt();
    ServeGlassDrinkLatteArt();
    CountSpentTime();
}

void LatteArtManager::CountSpentTime() const {
    // Through the profile in force now: a save during the visit replaces the profile object.
    if (auto profile = QL_Static::profileData)
        profile->AddGameStatisticProgress(QL_GameStatisticData::ConvertToKey(QL_GameStatisticType::LATTE_ART, "Time"),
                                          counterSpentTime);
}

// ---------------------------------------------------------------- the controllers

QL_DrinkManager* LatteArtManager::StationDrinkManager() {
    QL_BrewingStationLink* link = QL_BrewingStationLink::current;
    return link ? link->StationDrinkManager() : nullptr;
}

void LatteArtManager::GlassAnimationIn() {
    if (QL_DrinkManager* station = StationDrinkManager()) station->GlassAnimationIn();
}

void LatteArtManager::ServeGlassDrinkLatteArt() {
    if (QL_DrinkManager* station = StationDrinkManager()) station->ServeGlassDrinkLatteArt();
}

void LatteArtManager::ChangeGameState(GameState state) {
    QL_BrewingStationLink* link = QL_BrewingStationLink::current;
    if (!link) return;
    // The game manager comes first; endless mode is asked only without one, and with neither the
    // state stays.
    if (link->HasGameManager()) link->ChangeStationState(state);
    else if (link->HasEndlessModeManager()) link->ChangeInGameState(state);
}
