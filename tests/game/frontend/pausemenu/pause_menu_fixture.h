/*
 * Builds UI object trees in code and wires their components into the public fields of the pause
 * menu and the pop-up manager, so a test can drive both without a loaded menu scene. PopUps and
 * PauseMenuUI do all their work in their constructors, under a canvas object the caller supplies,
 * with MakeRow and MakePopUpView making the repeated parts. Both structs keep plain pointers and
 * destroy nothing themselves, so a pointer is good only while its object lives. LoadShippedTerms
 * changes shared localization state and is not called by either constructor; a test that compares
 * translated text calls it itself.
 */
#pragma once
// The pause menu's objects as a play scene sets them: the three pause panels (full and two
// short), the options overlay with its dialogue rows, and the pop-up manager with its views.
#include "engine/localization/Localization.h"
#include "engine/ui/UI.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/calendar/QL_PopUpLoadUI.h"

namespace nc::test {

// The shipped term tables in English, as start-up leaves them.
inline void LoadShippedTerms() {
    engine::Localization::LoadFolder(engine::Localization::DefaultFolder());
    engine::Localization::SetCurrentLanguage("English");
    QL_Static::localizer = std::make_shared<QL_Localizer>();
}

// The callers pass as idx the row's own position in the buttonList it joins, so the index and the
// list order must be changed together.
inline QL_OptionButtonContent* MakeRow(engine::GameObject* parent, const std::string& name, int idx) {
    using namespace engine;
    auto* go = ui::CreateUIObject(name, parent);
    auto* row = go->AddComponent<QL_OptionButtonContent>();
    row->buttonComponent = go->AddComponent<ui::Button>();
    row->arrowCursor = ui::CreateUIObject("arrow", go)->AddComponent<ui::Image>();
    row->minusButton = ui::CreateUIObject("minus", go)->AddComponent<ui::Button>();
    row->plusButton = ui::CreateUIObject("plus", go)->AddComponent<ui::Button>();
    row->textValue = ui::CreateUIObject("value", go)->AddComponent<ui::Text>();
    row->SetMenuIndex(idx);
    return row;
}

// View can be any component with popUpCanvasGroup, popUpText, yesButton and noButton; fields
// beyond these are left to the caller, as PopUps does for the load view.
template <class View>
View* MakePopUpView(engine::GameObject* parent, const std::string& name) {
    using namespace engine;
    auto* go = ui::CreateUIObject(name, parent);
    auto* view = go->AddComponent<View>();
    view->popUpCanvasGroup = go->AddComponent<ui::CanvasGroup>();
    view->popUpText = ui::CreateUIObject("text", go)->AddComponent<ui::Text>();
    view->yesButton = ui::CreateUIObject("yes", go)->AddComponent<ui::Button>();
    view->noButton = ui::CreateUIObject("no", go)->AddComponent<ui::Button>();
    // The view starts hidden, so finding it active later shows that a question was opened.
    go->SetActive(false);
    return view;
}

// The manager sits on a root object of its own while the views hang under the canvas, so
// destroying one tree leaves the other standing.
struct PopUps {
    QL_PopUpManager* manager = nullptr;
    QL_PopUpUI* confirm = nullptr;
    QL_PopUpLoadUI* load = nullptr;
    explicit PopUps(engine::GameObject* canvas) {
        using namespace engine;
        manager = GameObject::Create("PopUps")->AddComponent<QL_PopUpManager>();
        confirm = MakePopUpView<QL_PopUpUI>(canvas, "confirm");
        load = MakePopUpView<QL_PopUpLoadUI>(canvas, "load");
        load->infoText = ui::CreateUIObject("info", load->gameObject())->AddComponent<ui::Text>();
        load->characterAppearingContainer = ui::CreateUIObject("row", load->gameObject());
        load->characterAppearingImage.push_back(
            ui::CreateUIObject("char0", load->characterAppearingContainer)->AddComponent<ui::Image>());
        manager->popUpConfirmationUI = confirm;
        manager->popUpLoadUI = load;
    }
};

// Everything made here is a descendant of the menu's object, so destroying that object clears the
// whole set before a new one is built; the row and notice pointers are then dead too.
struct PauseMenuUI {
    QL_OptionsUIManager* menu = nullptr;
    QL_OptionButtonContent *autoRow = nullptr, *skipRow = nullptr, *speedRow = nullptr;
    engine::GameObject* notice = nullptr;

    // A full panel has five rows and a short one three, so the same entry has a different index:
    // options is 3 on the full panel and 1 on the short ones.
    static QL_InGamePausePanel* MakePanel(engine::GameObject* parent, const std::string& name, bool full) {
        using namespace engine;
        auto* go = ui::CreateUIObject(name, parent);
        auto* p = go->AddComponent<QL_InGamePausePanel>();
        p->gamePausedPanel = ui::CreateUIObject("inner", go);
        const std::vector<std::string> names =
            full ? std::vector<std::string>{"resume", "save", "load", "options", "quit"}
                 : std::vector<std::string>{"resume", "options", "quit"};
        for (size_t i = 0; i < names.size(); ++i) p->buttonList.push_back(MakeRow(p->gamePausedPanel, names[i], int(i)));
        // Finds a button by its row's name, relying on names and buttonList having the same order.
        // On a short panel "save" and "load" match nothing, so those two fields become null.
        auto button = [&](const char* n) -> ui::Button* {
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == n) return p->buttonList[i]->buttonComponent;
            return nullptr;
        };
        p->resumeGameButton = button("resume");
        p->saveGameButton = button("save");
        p->loadGameButton = button("load");
        p->optionsMenuButton = button("options");
        p->quitGameButton = button("quit");
        go->SetActive(false);
        return p;
    }

    explicit PauseMenuUI(engine::GameObject* canvas) {
        using namespace engine;
        auto* go = ui::CreateUIObject("PauseMenu", canvas);
        menu = go->AddComponent<QL_OptionsUIManager>();
        menu->inGamePausePanelNormal = MakePanel(go, "normal", true);
        menu->inGamePausePanelExpo = MakePanel(go, "expo", false);
        menu->inGamePausePanelDemo = MakePanel(go, "demo", false);
        menu->pauseOverlayPanel = ui::CreateUIObject("pauseOverlay", go);
        menu->overlayPanel = ui::CreateUIObject("overlay", go);
        // The outer object is what gets shown and hidden, while the inner panel's rect carries the
        // slide position.
        menu->optionsCanvasPanel = ui::CreateUIObject("options", go);
        menu->optionsUICanvasGroup = menu->optionsCanvasPanel->AddComponent<ui::CanvasGroup>();
        auto* panelGo = ui::CreateUIObject("optionsPanel", menu->optionsCanvasPanel);
        menu->optionsPanelRect = ui::RectOf(panelGo);
        menu->optionButtonPanel = panelGo->AddComponent<QL_OptionsButtonPanel>();
        autoRow = MakeRow(panelGo, "auto", 0);
        skipRow = MakeRow(panelGo, "skip", 1);
        speedRow = MakeRow(panelGo, "speed", 2);
        // The same three rows are reached by cursor position through this list and by setting
        // through the named fields below.
        menu->optionButtonPanel->buttonList = {autoRow, skipRow, speedRow};
        menu->autoDialogueContent = autoRow;
        menu->skipTextDialogueContent = skipRow;
        menu->textSpeedContent = speedRow;
        // The order is what stepping follows: from DEFAULT one step right gives FAST, and the next
        // wraps to INSTANT at index 0.
        menu->dialogueSpeedList = {DialogueSpeed::INSTANT, DialogueSpeed::DEFAULT, DialogueSpeed::FAST};
        menu->optionsCanvasPanel->SetActive(false);
        notice = ui::CreateUIObject("notice", go);
        menu->saveNoticeObject = notice;
        // The text is on the notice object itself, so switching that one object shows or hides the
        // message.
        menu->saveNoticeText = notice->AddComponent<ui::Text>();
        notice->SetActive(false);
        menu->spriteNoCharacterIconSave = Sprite::Get("noCharacter");
    }
};

}  // namespace nc::test
