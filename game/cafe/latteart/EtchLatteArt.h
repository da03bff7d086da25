#pragma once
// The etch: a solid disc dragged along the stroke with a small push, adding no colour. The
// actor's push acts along its backward axis, so its heading follows the stroke.
#include "game/cafe/latteart/LatteArtTools.h"

class EtchLatteArt : public LatteArtTools {
public:
    float defaultRotation = 180;
    float etchTreshold = 0.3f;
    float buildUpIncrement = 0.1f;
    float maxBuildUp = 0.3f;
    float colorMult = 0.2f;
    float velocityMult = 1.25f;
    float collisionMult = 0.7f;
    float buildUp = 0;

    void OnEnable() override;
    void Action(engine::Vector3 point, float elapsedTime) override;
    bool GetInputButton() const override { return DrawHeld(); }
    bool GetInputButtonUp() const override { return DrawReleased(); }

    void SmudgeatteArt(engine::Vector3 point);
    void CalculateBildUp(float delta);
    void ResetRotation();
    void CalculateAngle(engine::Vector3 point);
    void CalculateAnglejoystick();
    void CalculateAngleMouse(engine::Vector3 point);

    // Heading in degrees of a stroke along d on the plane: 0 toward +z, 90 toward +x.
    static float StrokeHeading(float dx, float dz);
    // Heading of a stick, 0 to 360; 0 for a stick at rest.
    static float StickHeading(float x, float y);

private:
    void SetHeading(float degrees);
};
