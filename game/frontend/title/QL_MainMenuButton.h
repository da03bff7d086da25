/*
 * Declares menu entries that react alike to pointer and pad, because the engine's enter and select
 * events lead to one hover method and exit and deselect to the other. The hover methods are
 * virtual, so the language form changes the look without touching the event wiring. Panels own the
 * order of the entries, and an entry's menuIdx is its place in that list.
 */
#pragma once
// One entry of the title menu (and its per-language form), and the lists that hold them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Selectable.h"

class QL_MainMenuButton : public engine::Behaviour,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerExitHandler,
                          public engine::ui::ISelectHandler,
                          public engine::ui::IDeselectHandler,
                          public engine::ui::IPointerClickHandler,
                          public engine::ui::ISubmitHandler {
public:
    engine::ui::Button* button = nullptr;
    engine::ui::Text* textComponentToMove = nullptr;
    engine::ui::LocalizedText* localize = nullptr;  // the label's term
    engine::ui::CanvasGroup* canvasGroupButton = nullptr;
    engine::ui::Image* arrowImage = nullptr;
    int menuIdx = 0;
    // Hovering subtracts this from x, so a positive value slides the entry to the left.
    float offsetAnimation = 20;
    engine::Color zeroAlpha{1, 1, 1, 0}, oneAlpha{1, 1, 1, 1};
    // Rest positions filled by Prepare. textPos is an anchored position while the other two are
    // local ones, so they can't be mixed.
    engine::Vector3 buttonPos{}, arrorwPos{}, textPos{};
    // When set and a text is present, hovering slides the text alone; otherwise the whole button
    // moves.
    bool newMove = false;
    bool initialized = false;
    bool hovered = false;  // the hover state is showing (read by tests and the pad cursor)

    void OnPointerEnter(const engine::ui::PointerEventData&) override { MouseHover(); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { MouseUnHover(); }
    void OnSelect(const engine::ui::BaseEventData&) override { MouseHover(); }
    void OnDeselect(const engine::ui::BaseEventData&) override { MouseUnHover(); }
    void OnPointerClick(const engine::ui::PointerEventData&) override { ButtonOnClickEvent(); }
    void OnSubmit(const engine::ui::BaseEventData&) override { ButtonOnClickEvent(); }

    void Start() override { Prepare(); }
    virtual void Prepare();
    virtual void MouseHover();
    virtual void MouseUnHover();
    virtual void InitButton(std::function<void()> action);
    // Empty here: the action given to InitButton hangs on the button's own onClick, not on this
    // hook.
    virtual void ButtonOnClickEvent() {}

    void SetAlphaButtonGroup(float alpha);
    void SetMenuIndex(int index) { menuIdx = index; }
    void SetTerm(const std::string& term);
    std::string Term() const { return localize ? localize->term : std::string(); }
    bool Shown() const { return gameObject()->activeSelf(); }
    // An entry without a button counts as not interactable, so the base hover does nothing on it.
    bool Interactable() const { return button && button->IsInteractable(); }
};

class QL_MainMenuButtonExpo : public QL_MainMenuButton {
public:
    // The language key is appended to both prefixes, so key "en" gives "mainMenuExpoUI/en" for the
    // label and "mainMenuExpoFont/en" for its font.
    static constexpr const char* EXPOUI_TERM = "mainMenuExpoUI/";
    static constexpr const char* EXPOFONT_TERM = "mainMenuExpoFont/";
    engine::ui::Image* flagImage = nullptr;

    void MouseHover() override;
    void MouseUnHover() override;
    void InitButtonExpo(const std::string& languageKey, std::function<void()> action);
};

class QL_MainMenuButtonPanel : public engine::Behaviour {
public:
    std::vector<QL_MainMenuButton*> buttonList;
    engine::GameObject* buttonsPanelGroup = nullptr;

    // Call this after reordering or removing entries by hand, since their stored indices don't
    // follow the list.
    void RefreshIndexButton();
};

class QL_MainMenuButtonExpoPanel : public QL_MainMenuButtonPanel {
public:
    // Builds one entry from the template (the scene's template maker).
    std::function<QL_MainMenuButtonExpo*(engine::GameObject* parent)> entryTemplate;
    // Parent for new entries; when null they go under the panel's own object.
    engine::GameObject* buttonsInstantiatePanel = nullptr;

    QL_MainMenuButtonExpo* CreateButton(const std::string& languageKey, std::function<void()> action);
};
