#pragma once
// Base of the game's clickable widgets: hover and click sounds and code-bound click actions.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Selectable.h"

class QL_Button : public engine::Behaviour,
                  public engine::ui::IPointerEnterHandler,
                  public engine::ui::IPointerExitHandler,
                  public engine::ui::ISelectHandler,
                  public engine::ui::IDeselectHandler,
                  public engine::ui::IPointerClickHandler,
                  public engine::ui::ISubmitHandler {
public:
    engine::ui::Button* button = nullptr;
    int indexButton = 0;

    void OnPointerEnter(const engine::ui::PointerEventData&) override { MouseHoverEvent(); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { MouseUnHoverEvent(); }
    void OnSelect(const engine::ui::BaseEventData&) override { MouseHoverEvent(); }
    void OnDeselect(const engine::ui::BaseEventData&) override { MouseUnHoverEvent(); }
    void OnPointerClick(const engine::ui::PointerEventData& e) override;
    void OnSubmit(const engine::ui::BaseEventData&) override;

    virtual void Init();
    virtual void MouseHoverEvent();
    virtual void MouseUnHoverEvent() {}
    virtual void ButtonOnClickEvent();

    void AddButtonOnClick(std::function<void()> action, bool removeAllListeners);
    void SetMenuIndex(int index) { indexButton = index; }

    void Awake() override { Init(); }

protected:
    // A greyed-out widget stays silent and still.
    bool AcceptsPress() const;
};

// Plays a UI sound through the audio manager when one exists: the hover sound only while the
// selection is steered by the pad or the keys (the mouse hovers silently).
void QL_PlayButtonHoverSound();
void QL_PlayButtonClickSound();
// The pad, or the keys steering the selection: screens then give their element the selection.
bool QL_PadActive();
