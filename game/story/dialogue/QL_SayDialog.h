#pragma once
// The balloon placer on every stage point and comic layout: keeps its balloon on screen, aligns
// the text towards the speaker and points the tail at the speaker's stage point. Beside it, the
// game's rules for balloons: the balloon of a stage point and the speaker's shown name.
#include <functional>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/narrative/Character.h"
#include "engine/narrative/SayDialog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

class QL_SayDialog : public engine::Behaviour {
public:
    static constexpr const char* WORLD_TEMPLATE = "Prefabs/SayDialogWorld";

    engine::narrative::SayDialog* saydialog = nullptr;
    engine::GameObject* contentPanel = nullptr;  // carries a horizontal layout group
    engine::ui::RectTransform* panelRectTranform = nullptr;
    engine::ui::RectTransform* pointerRectTranform = nullptr;
    engine::ui::CanvasGroup* canvasGroupPanel = nullptr;
    engine::RoutineHandle setdialogueCorutine;  // not used
    engine::Camera* mainCamera = nullptr;

    // Sets the balloon's story text and places it while the line types.
    void SetDialogPosition(const std::string& storytext, std::function<void()> onComplete);
    engine::Routine DoSetDialogPosition(std::function<void()> onComplete);

    // The balloon at a stage point (the story scene's rule; the package's lookup elsewhere).
    static engine::narrative::SayDialog* GetSayDialog(const std::string& position);
    // The name shown for a speaker: its name once introduced (or tagged "Player"), else its
    // unknown name, else "????"; with the fallback an empty result gives the object's name.
    static std::string SpeakerName(engine::narrative::Character* speaker, bool objectNameFallback);
    // A balloon with the game's dialog input (the package's default dialog otherwise).
    static engine::GameObject* CreateBalloon(engine::GameObject* parent);
    // The world balloon of a stage point: placer, balloon, panel, content and tail.
    static engine::GameObject* BuildWorldBalloon(engine::GameObject* parent);

    // Seconds the placement waits at most for the camera's automatic framing to end.
    static constexpr float CAMERA_WAIT_LIMIT = 3.0f;

private:
    engine::ui::HorizontalOrVerticalLayoutGroup* ContentLayout() const;
};
