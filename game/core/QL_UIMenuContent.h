#pragma once
// Base of menu rows driven both by the pointer and by the pad cursor: hovering a row moves
// the owning menu's cursor to it.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class QL_UIMenuContent : public engine::Behaviour,
                         public engine::ui::IPointerEnterHandler,
                         public engine::ui::IPointerExitHandler,
                         public engine::ui::IPointerClickHandler,
                         public engine::ui::ISubmitHandler {
public:
    engine::ui::Image* arrowCursor = nullptr;  // shown by alpha 1, hidden by alpha 0
    int arrayIdx = 0;

    // The menu that owns the rows of this scene (the title's options or the pause menu) moves
    // its cursor here; it installs itself when it starts. None: no cursor moves.
    static inline std::function<void(int arrayIdx)> menuCursorHandler;

    void OnPointerEnter(const engine::ui::PointerEventData&) override { EventHoverMouse(); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { EventExitMouse(); }
    void OnPointerClick(const engine::ui::PointerEventData&) override { ButtonOnClickEvent(); }
    void OnSubmit(const engine::ui::BaseEventData&) override { ButtonOnClickEvent(); }

    virtual void EventHoverMouse();
    virtual void EventExitMouse() {}
    virtual void ButtonOnClickEvent() {}
    void SetMenuIndex(int index) { arrayIdx = index; }
};
