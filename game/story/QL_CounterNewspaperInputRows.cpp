// The counter newspaper: A on the pad, Space or Return on the keyboard, put the paper down.
#include "game/core/input/QL_InputRows.h"
#include "game/core/input/QL_SceneInputLink.h"
#include "game/story/QL_GameManager.h"

namespace {

void ClickNewspaper() {
    if (!QL_GameManager::Instance() || !QL_SceneInputLink::story) return;
    QL_InputRows::Click(QL_SceneInputLink::story->counterNewspaperButton());
}

const QL_InputRowsRegistrar kRows([] {
    using S = QL_ControllerInputManager::State;
    QL_InputRows::Pad("counterNewspaper", {S::READING_NEWSPAPER}, {QL_InputRows::PadButton::A}, ClickNewspaper);
    QL_InputRows::Keyboard("counterNewspaper", {S::READING_NEWSPAPER}, {QL_InputRows::Hotkey::Submit}, ClickNewspaper);
});

}  // namespace
