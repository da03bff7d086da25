/*
 * Decides each frame, after the updates, whether the tool picture shows, which sprite it has and
 * where it stands. It shows only with the mouse in use, the pointer over the cup image and at
 * least one tool in the manager's list.
 */
#include "game/cafe/latteart/QL_LatteArtToolPointer.h"

#include "engine/input/Input.h"
#include "game/cafe/latteart/LatteArtManager.h"
#include "game/cafe/latteart/RawImageInteractionLatteArt.h"
#include "game/core/input/QL_ControllerInputManager.h"

void QL_LatteArtToolPointer::LateUpdate() {
    if (!image || !manager) return;
    const auto* input = QL_ControllerInputManager::Instance();
    const bool pad = input && input->CurrentTypeControllerState() == QL_ControllerInputManager::ControllerType::JOYSTICK;
    const auto& tools = manager->UpdateFunctionLatteArt;
    const bool over = manager->rawImageInteractionLatte && manager->rawImageInteractionLatte->GetPointerStatus();
    const bool shown = !pad && over && !tools.empty();
    if (image->gameObject()->activeSelf() != shown) image->gameObject()->SetActive(shown);
    if (!shown) return;
    // Etching means the smudge tool is the only entry; any other list that is not empty shows the
    // pour sprite.
    const bool etching = tools.size() == 1 && tools[0] == manager->smudgeLatteArt;
    image->sprite = etching ? etchSprite : pourSprite;
    const engine::Vector2 mouse = engine::Input::mousePosition();
    image->transform().SetPosition({mouse.x, mouse.y, 0});
}
