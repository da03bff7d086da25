#pragma once
// The look shared by the menus of every scene: the colours, text and picture helpers, the option
// row, a plain labelled button and the pop-up manager with its two views. Sizes are in the
// 1920 by 1080 units every scene canvas is laid out in.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSignal.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputIcon.h"

class QL_OptionButtonContent;
class QL_PopUpManager;

namespace scenes::widgets {

inline const engine::Color kInk{0.93f, 0.89f, 0.82f, 1};
inline const engine::Color kAccent{0.96f, 0.72f, 0.38f, 1};
inline const engine::Color kPanel{0.09f, 0.07f, 0.12f, 0.94f};
inline const engine::Color kPanelSolid{0.09f, 0.07f, 0.12f, 1};  // a box nothing may show through
inline const engine::Color kFace{1, 1, 1, 0.08f};  // a button's face on a panel

engine::GameObject* Place(engine::GameObject* go, engine::Vector2 pos);
// Anchors an element placed from its parent's middle to the point `edge` of its parent (0 to 1
// each way; (1, 1) is the top-right corner), keeping the place it has in a 1920 by 1080 parent:
// on a window of another shape it keeps its distance from that edge instead of from the middle.
// The parent spans the canvas.
engine::GameObject* KeepByEdge(engine::GameObject* go, engine::Vector2 edge);
// Keeps a 1920 by 1080 layer on the 16:9 picture the cameras draw the bar into: on a window of
// another shape it shrinks with that picture, and what lies beyond its edges (panels waiting to
// slide in) stays out of view and out of the pointer's reach, in the bars as off the window.
engine::GameObject* KeepOnPicture(engine::GameObject* go);
// A new 1920 by 1080 layer under `parent` (which spans the canvas), kept on the bar's picture:
// what is laid out over the bar keeps its place on the picture at any window shape, the corners
// of the picture for the corners of the window, never in the black bars.
engine::GameObject* MakePictureLayer(engine::GameObject* parent, const std::string& name);
// A round button of the play screen's corner (the chat log's, fast-forward, the pause button):
// 96 by 96, its picture the button's face. The pointer over it warms its disc and its mark, and
// so does the selection of the keys or the pad: the player sees which one a click or a press
// would take.
engine::GameObject* MakeCornerButton(const std::string& name, engine::GameObject* parent, engine::Vector2 at);
// The play screen's pause button, a corner button with the pause mark; the pause menu binds it.
engine::ui::Button* MakePauseGameButton(engine::GameObject* parent, engine::Vector2 at);
engine::ui::Text* MakeText(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                           engine::Vector2 pos, const std::string& term, int fontSize,
                           engine::ui::Text::Alignment align = engine::ui::Text::Alignment::MiddleCenter);
engine::ui::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 pos, engine::Color color);
// The picture of one pad button, that of the device in the player's hands: it changes when the
// player picks up another pad, and hides where that device has no such button.
engine::GameObject* MakePadButtonPicture(engine::GameObject* parent, QL_ControllerInputIcon::Buttontype button,
                                         engine::Vector2 pos, float size = 48);
// A line of pad hints centred in a box: each the pictures of its buttons, then what they do,
// the translation of a term; the line is laid out again, word widths and all, when the language
// changes.
struct PadHint {
    std::initializer_list<QL_ControllerInputIcon::Buttontype> buttons;
    const char* term;
};
class PadHintLayout : public engine::Behaviour {
public:
    struct Hint {
        std::vector<engine::GameObject*> pictures;
        engine::ui::Text* word = nullptr;
        std::string term;
    };
    std::vector<Hint> hints;
    float picture = 40, gap = 4, wordGap = 10, hintGap = 36, height = 50;
    void Layout();
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::InputSignal<>::Id listening_ = 0;
};
engine::GameObject* MakePadHintLine(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 pos, std::initializer_list<PadHint> hints);
// A full-screen black image.
engine::ui::Image* MakeCover(engine::GameObject* parent, const std::string& name);
// A full-screen layer of the given colour.
engine::GameObject* MakeLayer(engine::GameObject* parent, const std::string& name, engine::Color color);
// The frame the keys and the pad show around the element that holds the UI selection: four
// accent edges just outside its rectangle, which never take the pointer.
class SelectionFrame : public engine::Behaviour, public engine::ui::ISelectHandler, public engine::ui::IDeselectHandler {
public:
    engine::GameObject* frame = nullptr;
    void OnSelect(const engine::ui::BaseEventData&) override { Show(true); }
    void OnDeselect(const engine::ui::BaseEventData&) override { Show(false); }
    // A selection cleared while the element was hidden sends it nothing: it looks again.
    void OnEnable() override;
    void OnDisable() override { Show(false); }
    // While shown it keeps to the element, which a layout or its owner may move or resize.
    void LateUpdate() override;

private:
    void Show(bool shown);
    void FitToElement();
};
SelectionFrame* AddSelectionFrame(engine::GameObject* selectable);
// A button with a face and a centred label (a term, or a literal when `literal`), framed while
// it is selected.
engine::ui::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 pos, const std::string& label, int fontSize, bool literal = false);
// A row of a menu list: a see-through face that takes the pointer, its button and the arrow
// the pad cursor shows (at arrowX); the caller adds the label.
QL_OptionButtonContent* MakeMenuRow(engine::GameObject* parent, const std::string& name, engine::Vector2 size, float y,
                                    float arrowX);
// The options row: a label, a value (or a slider), and minus and plus buttons.
QL_OptionButtonContent* MakeOptionRow(engine::GameObject* parent, const std::string& name, float y,
                                      const std::string& term, bool slider);
// The UI's own input of a scene: pointer, pad and keyboard navigation, submit and typed text.
engine::ui::UIInputProcessor* BuildEventSystem(engine::GameObject* root);
// The scene's pop-up manager (under `root`) with its confirmation view and its load view (a
// title, info lines and a row of character pictures) on `canvas`.
QL_PopUpManager* BuildPopUps(engine::GameObject* root, engine::GameObject* canvas);
// Screen pixels to one layout unit of the UI object as it is drawn now (its left edge on screen
// over its height in the layout); 0 for an object with no height.
float ShownScale(const engine::GameObject* go);

}  // namespace scenes::widgets
