/*
 * Runs the latte-art canvas: restyles its buttons for mouse or pad, sets the tool hint, moves the
 * pad cursor and slides the panel in and out. InitUI comes first, since it picks the serve and
 * back buttons that ChangeUILatteArt restyles, and it subscribes that method to device changes
 * until OnDestroy. The open and close routines share latteArtPanel and trade the screen with the
 * other canvases around each slide. An unset panel, image or manager skips its own step.
 */
#include "game/cafe/latteart/LatteArtUIManager.h"

#include <cmath>

#include "engine/skeletal/Animator.h"
#include "engine/tween/Shortcuts.h"
#include "game/cafe/latteart/ToogleLatteArtToolsManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_CanvasUIManager.h"
#include "game/core/ui/QL_DeviceTermText.h"

namespace tw = engine::tween;

namespace {
// Without an input manager the answer is false, so the screen falls back to the mouse look.
bool PadActive() {
    auto* input = QL_ControllerInputManager::Instance();
    return input && input->CurrentTypeControllerState() == QL_ControllerInputManager::ControllerType::JOYSTICK;
}
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void LatteArtUIManager::InitUI() {
    const auto& localizer = QL_Static::localizer;
    pourMilkLocalize = localizer ? localizer->DirectLocalization(POUR_MILK_INFO) : std::string();
    etchLocalize = localizer ? localizer->DirectLocalization(ETCH_INFO) : std::string();
    // Has to precede ChangeUILatteArt below, which restyles the serveLatteArtButton and backButton
    // chosen here.
    SetButtonPositionForJoystick();
    // A nonzero inputChangedId_ means the listener is in place, so a second InitUI adds no other.
    // The listener ignores the style it is handed; ChangeUILatteArt asks the input manager itself.
    if (auto* input = QL_ControllerInputManager::Instance(); input && inputChangedId_ == 0)
        inputChangedId_ = input->InputChangedFunction.Add([this](engine::DeviceStyle) { ChangeUILatteArt(); });
    ChangeUILatteArt();
    if (toogleLatteArtToolsManager) toogleLatteArtToolsManager->InitToogleButton();
    canvasUIManager = QL_CanvasUIManager::Instance();
}

// The listener captures this, so it has to be removed before the object goes. The id returns to 0
// even when the input manager is already gone, and a repeated call then returns at once.
void LatteArtUIManager::OnDestroy() {
    if (inputChangedId_ == 0) return;
    if (auto* input = QL_ControllerInputManager::Instance()) input->InputChangedFunction.Remove(inputChangedId_);
    inputChangedId_ = 0;
}

// Takes the first entry of each button list, or null when the list is empty; PlayButtonState
// ignores a null button.
void LatteArtUIManager::SetButtonPositionForJoystick() {
    Show(normalServeNCancelPanel, true);
    Show(switchServeNCancelPanel, false);
    serveLatteArtButton = serveLatteArtButtons.empty() ? nullptr : serveLatteArtButtons[0];
    backButton = backButtons.empty() ? nullptr : backButtons[0];
}

void LatteArtUIManager::ChangeUILatteArt() {
    const bool pad = PadActive();
    const std::string& name = pad ? NORMALJOYSTICK_ANIMATIONNAME : NORMAL_ANIMATIONNAME;
    // pourMilkButton and smudgeButton are not in this list, so a device change does not replay
    // their state and the mark of the selected tool stays.
    for (engine::ui::Button* b : {invertFlowButton, resetButton, serveLatteArtButton, backButton})
        SetUILatteArtButton(b, name);
    SetActiveUIController(pad);
}

void LatteArtUIManager::SetUILatteArtButton(engine::ui::Button* button, const std::string& name) {
    ToogleLatteArtToolsManager::PlayButtonState(button, name);
}

void LatteArtUIManager::SetActiveUIController(bool pad) {
    if (cursorLatteArt) Show(cursorLatteArt->gameObject(), pad);
    Show(informationControllerPanel, pad);
}

// x and y are a step added to the cursor's present position, not a target. The result is held
// within a circle around the cup whose radius is half the mask's height: with a radius of 100, an
// offset of (120, 160) has length 200, is scaled by 0.5 and becomes (60, 80), so the direction is
// kept.
void LatteArtUIManager::SetPositionCursor(float x, float y) {
    if (!cursorLatteArt || !cupMaskingImage) return;
    engine::Transform& cursor = cursorLatteArt->transform();
    const engine::Vector3 centre = cupMaskingImage->transform().position();
    engine::Vector3 offset = cursor.position() + engine::Vector3{x, y, 0} - centre;
    const float limit = cupMaskingImage->rectTransform()->rect().height * 0.5f;
    const float length = offset.Magnitude();
    if (length > limit && length > 0) offset = offset * (limit / length);
    cursor.SetPosition(centre + offset);
}

void LatteArtUIManager::UpdateReverseFlowUI(bool isInvert) {
    if (invertFlowImage) invertFlowImage->sprite = isInvert ? invertFlowSprite : normalFlowSprite;
}

// The hint names the hands the player plays with: the left button with the mouse, the trigger
// and the stick with a pad, and changes when the player picks up the other.
void LatteArtUIManager::ChangeActionInfo(TypeToolActive type) {
    if (!actionText) return;
    auto* words = actionText->GetComponent<QL_DeviceTermText>();
    // Added on the first hint and found again on later ones, so the text does not gather a second
    // component.
    if (!words) words = actionText->gameObject()->AddComponent<QL_DeviceTermText>();
    const bool etch = type == TypeToolActive::ETCH;
    words->SetTerms(etch ? ETCH_INFO : POUR_MILK_INFO, etch ? ETCH_INFO_JOYSTICK : POUR_MILK_INFO_JOYSTICK);
}

void LatteArtUIManager::SetCanvasOn(bool on) {
    if (latteArtCanvasPanel) latteArtCanvasPanel->SetEnabled(on);
}

void LatteArtUIManager::ShowOtherCanvases(bool on) {
    // Falls back to the singleton while InitUI has not yet stored a manager.
    QL_CanvasUIManager* canvases = canvasUIManager ? canvasUIManager : QL_CanvasUIManager::Instance();
    if (canvases) canvases->SetActiveAnotherCanvasLatteArtMode(on);
}

void LatteArtUIManager::DeactivateLatteArtUI() {
    SetCanvasOn(false);
    ShowOtherCanvases(true);
}

float LatteArtUIManager::PanelHeight() const { return latteArtPanel ? latteArtPanel->rect().height : 0.0f; }

// Slides the panel up from one panel height below its place: with a height of 1080 it goes from y
// -1080 to 0. Without a panel the other steps still run, with no wait.
engine::Routine LatteArtUIManager::DoLatteArtOpenAnimation() {
    SetCanvasOn(true);
    ChangeUILatteArt();
    if (latteArtPanel) {
        // Stops a tween still registered on the panel's transform before the start position is
        // set, or the old one could go on pulling the panel.
        tw::TweenManager::KillTarget(&latteArtPanel->transform());
        latteArtPanel->SetAnchoredPosition({0, -PanelHeight()});
        co_await tw::DOAnchorPos(latteArtPanel, {0, 0}, SLIDE_TIME).WaitForCompletion();
    }
    // The other canvases are hidden only once the panel has arrived, so they stay visible behind
    // it during the slide.
    ShowOtherCanvases(false);
    if (toogleLatteArtToolsManager) toogleLatteArtToolsManager->SetActiveButton(pourMilkButton);
}

// The reverse of the opening: the other canvases come back before the slide so that the leaving
// panel uncovers them, and the latte-art canvas is switched off only after it, or the slide would
// not be seen.
engine::Routine LatteArtUIManager::DoLatteArtCloseAnimation() {
    ShowOtherCanvases(true);
    if (latteArtPanel) {
        tw::TweenManager::KillTarget(&latteArtPanel->transform());
        latteArtPanel->SetAnchoredPosition({0, 0});
        co_await tw::DOAnchorPos(latteArtPanel, {0, -PanelHeight()}, SLIDE_TIME).WaitForCompletion();
    }
    DeactivateLatteArtUI();
}
