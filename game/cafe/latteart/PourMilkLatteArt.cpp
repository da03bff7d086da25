/*
 * Turns the held draw input into a milk stream of varying width. Action picks the pad or the mouse
 * path; each updates buildUp, the shared stream strength, and ApplySizes spreads it to the
 * influence. Release goes through DisableFluidActor, which starts the next pour thin again.
 */
#include "game/cafe/latteart/PourMilkLatteArt.h"

#include <algorithm>

void PourMilkLatteArt::Awake() {
    LatteArtTools::Awake();
    buildUp = initBrushSize;
}

void PourMilkLatteArt::Action(engine::Vector3 point, float elapsedTime) {
    LatteArtTools::Action(point, elapsedTime);
    if (GetInputButton()) {
        if (UsingPad()) PourMilkAxis(point, GetInputAxis());
        else PourMilk(point, elapsedTime);
    } else if (GetInputButtonUp()) {
        DisableFluidActor();
    }
}

void PourMilkLatteArt::PourMilkAxis(engine::Vector3 point, float axis) {
    // Zero pressure stops the flow while the button still counts as held; buildUp keeps its last
    // value.
    if (axis == 0) {
        SetActorOn(false);
        return;
    }
    MoveTo(point);
    SetActorOn(true);
    buildUp = std::max(initBrushSize, std::min(maxBuildUp, axis * maxBuildUp));
    ApplySizes();
}

void PourMilkLatteArt::PourMilk(engine::Vector3 point, float elapsedTime) {
    MoveTo(point);
    const float moved = (point - lastMousePosition).Magnitude();
    SetActorOn(true);
    // With the default settings, 0.1 s raises buildUp from 0.2 to 0.25, and a move of 5 units then
    // takes off 5 / 50, leaving 0.15 unless initBrushSize is larger. A zero deltaDivider turns the
    // thinning off.
    buildUp = std::min(maxBuildUp, buildUp + buildUpIncrement * elapsedTime);
    if (deltaDivider != 0) buildUp = std::max(initBrushSize, buildUp - moved / deltaDivider);
    ApplySizes();
}

void PourMilkLatteArt::DisableFluidActor() {
    SetActorOn(false);
    buildUp = initBrushSize;
    if (influence) influence->colorSize = initBrushSize;
}

void PourMilkLatteArt::ApplySizes() {
    if (!influence) return;
    influence->colorSize = buildUp * colorMult;
    influence->collisionSize = buildUp * collisionMult;
    influence->velocitySize = buildUp * velocityMult;
}
