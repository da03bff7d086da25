#pragma once
// The latte-art screen: a fresh fluid surface per visit, tinted with the drink's colour, seen from
// above by its own camera whose image fills the cup picture on the canvas. The pointer (or a
// pad-driven cursor) is mapped onto the fluid plane and the active tool acts there; the cup turns
// with its handle, the pad's shoulder buttons or the keyboard. Back returns to the serve options,
// serve serves the drink with latte art; both count the time spent.
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/cafe/fluid/FluidSimScript.h"
#include "game/core/registry/GameState.h"
#include "game/story/links/QL_LatteArtLink.h"

class LatteArtTools;
class LatteArtUIManager;
class QL_ControllerInputManager;
class QL_DrinkManager;
class RawImageInteractionLatteArt;

class LatteArtManager : public engine::Behaviour, public QL_LatteArtLink {
public:
    // The simulation's template as the scene authors it: a builder of the surface object, and the
    // two colours every visit's copy starts from (set to the drink colour before each visit).
    struct FluidSimTemplate {
        engine::Prefab build;
        engine::Color startingColor{0, 0, 0, 1};
        engine::Color colorDissipateTo{0, 0, 0, 0};
        // Handed to every copy: what the copies share for the scene's life.
        std::shared_ptr<FluidSimShared> shared;
    };
    // The active tool's per-frame function: every listed tool's UpdateFunction, in order.
    using UpdateFunction = std::vector<LatteArtTools*>;

    FluidSimTemplate fluidSimPrefab;
    engine::Ref<engine::GameObject> fluidSimObject;
    engine::GameObject* parentFluid = nullptr;
    engine::GameObject* parentInfluencers = nullptr;
    std::vector<LatteArtTools*> pourMilkLatteArt;
    LatteArtTools* smudgeLatteArt = nullptr;
    engine::Camera* latteArtCam = nullptr;
    engine::ui::RawImage* latteArtRawImage = nullptr;
    engine::ui::Image* latteArtCupMasking = nullptr;
    RawImageInteractionLatteArt* rawImageInteractionLatte = nullptr;
    engine::GameObject* cupHandleObject = nullptr;
    engine::GameObject* foamObject = nullptr;
    LatteArtUIManager* latteArtUIManager = nullptr;
    float sensitivityCursorMove = 8;
    bool reverseFlow = false;
    float counterSpentTime = 0;
    UpdateFunction UpdateFunctionLatteArt;
    QL_ControllerInputManager* controllerInputManager = nullptr;
    engine::RoutineHandle activeLatteArtCorutine, createFluidCorutine, closeLatteArtCorutine,
        closeLatteArtNServeCorutine;

    // The manager of the loaded cafe scene (the keyboard's cup turn reaches it here).
    static LatteArtManager* Current();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // ---- the controller's link
    void Init() override;
    bool UpateFunction(float elapsedTime) override;
    void ActivateLatteArt() override;
    void ChangeColorLatteArt(engine::Color color) override;
    void PutAway() override;

    void InitDeactivateLatteArt();
    void InitUIManager();
    engine::Vector3 ConvertMousePositionToWorldPosition(engine::Vector3 screenPosition) const;
    bool CheckPositionInsideRect(engine::ui::RectTransform* area, engine::Vector3 position,
                                 engine::Vector2& localPosition) const;
    void ControllerInput();
    void AddRotateFluidSimObject(float degree);
    void RotateFluidSimObject(float degree);
    void CreateFluidSim();
    void DestroyFluidSim();
    void DeactivateLatteArt();
    void CloseLatteArt();
    void CloseLatteArtNServe();
    void SetDefaultToolsFunction();
    void ReverseFlow(bool reverse);
    void GlassAnimationIn();
    void ServeGlassDrinkLatteArt();
    void ChangeGameState(GameState state);

    // The live simulation, or none.
    FluidSimScript* LiveSim() const;
    // The cup's turn as the last turn operation left it, in degrees.
    float CupTurn() const { return cupTurn_; }
    bool IsClosing() const { return closing_; }

    engine::Routine DoActivateLatteArt();
    engine::Routine DoCreateFluidSim();
    engine::Routine DoCloseLatteArt();
    engine::Routine DoCloseLatteArtNServe();

private:
    engine::Routine DoCloseStart();
    void SelectPourTools();
    void SelectEtchTool();
    void ResetSurface();
    void CountSpentTime() const;
    void Click(engine::ui::Button* button);
    static QL_DrinkManager* StationDrinkManager();
    bool uiInitialised_ = false;
    // Set when back or serve starts, and before the first opening: from then until the next
    // opening every button is ignored, so the drink is never served twice nor the time counted
    // twice, and a back reached on the hidden screen does not bring a glass no brew made.
    bool closing_ = true;
    float cupTurn_ = 0;
};
