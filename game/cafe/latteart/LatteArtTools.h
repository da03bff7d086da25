#pragma once
// A latte-art drawing tool: owns one influence actor and moves it to the pointer's point on the
// fluid plane while the player holds the draw input. The screen calls UpdateFunction every frame
// with that point, or with OutsideCup() when the pointer is off the cup.
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "game/cafe/fluid/FluidSimInfluenceActor.h"
#include "game/cafe/fluid/fluidInfluenceClass.h"

class QL_ControllerInputManager;

class LatteArtTools : public engine::Behaviour {
public:
    // The point that means "no stroke": the pointer is outside the cup.
    static constexpr engine::Vector3 OutsideCup() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {-inf, -inf, -inf};
    }

    FluidSimInfluenceActor* actor = nullptr;
    std::shared_ptr<fluidInfluenceClass> influence;
    engine::Color liquidColor = engine::Color::white();
    float initBrushSize = 0.1f;
    engine::Vector3 lastMousePosition;
    bool isFirstStart = true;
    QL_ControllerInputManager* controllerInputManager = nullptr;

    void Awake() override;
    void OnEnable() override;

    virtual void UpdateFunction(engine::Vector3 point, float elapsedTime);
    virtual void Action(engine::Vector3 point, float elapsedTime);
    virtual bool GetInputButton() const { return false; }
    virtual bool GetInputButtonUp() const { return false; }
    virtual void DisableFluidActor();

    void SetLiquidColor(engine::Color color);

protected:
    bool UsingPad() const;
    // Mouse button 0 or the pad's RT: held, and released this frame.
    bool DrawHeld() const;
    bool DrawReleased() const;
    float TriggerValue() const;
    void SetActorOn(bool on);
    void MoveTo(engine::Vector3 point);
    bool firstEnableDone_ = false;
};
