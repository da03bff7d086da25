#pragma once
// The pour: milk colour, push and a moving solid disc at the pointer; the stream builds up while
// the pointer holds still and thins as it moves. A pad's trigger pressure sets the stream.
#include "game/cafe/latteart/LatteArtTools.h"

class PourMilkLatteArt : public LatteArtTools {
public:
    float buildUpIncrement = 0.5f;
    float maxBuildUp = 0.5f;
    float colorMult = 0.75f;
    float velocityMult = 1.25f;
    float collisionMult = 0.7f;
    float deltaDivider = 50;
    float buildUp = 0;

    void Awake() override;
    void Action(engine::Vector3 point, float elapsedTime) override;
    bool GetInputButton() const override { return DrawHeld(); }
    bool GetInputButtonUp() const override { return DrawReleased(); }
    void DisableFluidActor() override;

    float GetInputAxis() const { return TriggerValue(); }
    void PourMilkAxis(engine::Vector3 point, float axis);
    void PourMilk(engine::Vector3 point, float elapsedTime);

private:
    void ApplySizes();
};
