#pragma once
// Base of menu rows driven both by the pointer and by the pad cursor: hovering a row moves
// the owning menu's cursor to it.
#include <functional>
#include <memory>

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
    // its cursor here; it installs itself when it starts and is forgotten once destroyed, so a
    // row never calls into a menu of an unloaded scene. None: no cursor moves.
    static void SetMenuCursorHandler(const engine::Object* owner, std::function<void(int arrayIdx)> handler);
    static void ClearMenuCursorHandler();

    void OnPointerEnter(const engine::ui::PointerEventData&) override { EventHoverMouse(); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { EventExitMouse(); }
    void OnPointerClick(const engine::ui::PointerEventData&) override { ButtonOnClickEvent(); }
    void OnSubmit(const engine::ui::BaseEventData&) override { ButtonOnClickEvent(); }

    virtual void EventHoverMouse();
    virtual void EventExitMouse() {}
    virtual void ButtonOnClickEvent() {}
    void SetMenuIndex(int index) { arrayIdx = index; }

private:
    static inline std::function<void(int)> menuCursorHandler_;
    static inline std::weak_ptr<char> menuCursorOwner_;
};
