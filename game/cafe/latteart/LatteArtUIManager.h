#pragma once
// The latte-art screen's canvas: the tool and action buttons, the localised tool hint in the
// words of the device in use, the pad cursor kept inside the cup, the button looks that follow
// the device, and the 0.6 s slides.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/UI.h"

class QL_CanvasUIManager;
class ToogleLatteArtToolsManager;

class LatteArtUIManager : public engine::Behaviour {
public:
    enum class TypeToolActive : int { POURMILK = 0, ETCH = 1 };
    static constexpr float SLIDE_TIME = 0.6f;
    // The tool hints: the mouse's words and the pad's.
    static constexpr const char* POUR_MILK_INFO = "brewingUI/pourMilkInfo";
    static constexpr const char* POUR_MILK_INFO_JOYSTICK = "brewingUI/pourMilkInfoJoystick";
    static constexpr const char* ETCH_INFO = "brewingUI/etchInfo";
    static constexpr const char* ETCH_INFO_JOYSTICK = "brewingUI/etchInfoJoystick";

    engine::ui::Canvas* latteArtCanvasPanel = nullptr;
    engine::ui::RectTransform* latteArtPanel = nullptr;
    engine::ui::Image* foarmLatteArt = nullptr;
    engine::ui::Button* pourMilkButton = nullptr;
    engine::ui::Button* smudgeButton = nullptr;
    engine::ui::Button* invertFlowButton = nullptr;
    engine::ui::Button* resetButton = nullptr;
    std::vector<engine::ui::Button*> serveLatteArtButtons;
    std::vector<engine::ui::Button*> backButtons;
    engine::ui::Button* serveLatteArtButton = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::GameObject* normalServeNCancelPanel = nullptr;
    engine::GameObject* switchServeNCancelPanel = nullptr;
    engine::ui::Image* invertFlowImage = nullptr;
    std::shared_ptr<engine::Sprite> normalFlowSprite;
    std::shared_ptr<engine::Sprite> invertFlowSprite;
    engine::ui::Image* cupMaskingImage = nullptr;
    engine::ui::Image* cursorLatteArt = nullptr;
    engine::ui::Text* actionText = nullptr;
    engine::GameObject* informationControllerPanel = nullptr;
    ToogleLatteArtToolsManager* toogleLatteArtToolsManager = nullptr;
    std::string NORMALJOYSTICK_ANIMATIONNAME = "NormalJoystick";
    std::string NORMAL_ANIMATIONNAME = "Normal";
    // The hints in the mouse's words; the hint shown follows the device (ChangeActionInfo).
    std::string pourMilkLocalize;
    std::string etchLocalize;
    QL_CanvasUIManager* canvasUIManager = nullptr;

    void InitUI();
    void SetButtonPositionForJoystick();
    void ChangeUILatteArt();
    void SetUILatteArtButton(engine::ui::Button* button, const std::string& name);
    void SetActiveUIController(bool pad);
    void SetPositionCursor(float x, float y);
    void UpdateReverseFlowUI(bool isInvert);
    void ChangeActionInfo(TypeToolActive type);
    void DeactivateLatteArtUI();
    engine::Routine DoLatteArtOpenAnimation();
    engine::Routine DoLatteArtCloseAnimation();

    void OnDestroy() override;

private:
    void SetCanvasOn(bool on);
    void ShowOtherCanvases(bool on);
    float PanelHeight() const;
    unsigned inputChangedId_ = 0;
};
