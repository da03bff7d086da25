/*
 * Holds one flowchart block until the character is ready to chat; a press of button 0 then runs it
 * and clears the ready flag, so further presses do nothing until SetReadyToChat(true) is called
 * again.
 */
#include "game/story/stage/QL_CharacterScript.h"

#include "engine/narrative/Flowchart.h"

void QL_CharacterScript::SetNextDialogue(engine::narrative::Flowchart* flowchart, const std::string& blockName) {
    _targetFlowchart = flowchart;
    _targetBlock = blockName;
}

void QL_CharacterScript::SetReadyToChat(bool ready) {
    readyToChat = ready;
    if (chatMarker && chatMarker->IsAlive()) chatMarker->SetActive(ready);
}

void QL_CharacterScript::OnPointerDown(const engine::ui::PointerEventData& e) {
    if (e.button != 0 || !readyToChat) return;
    if (_targetFlowchart && _targetFlowchart->IsAlive()) _targetFlowchart->ExecuteBlock(_targetBlock);
    if (chatMarker && chatMarker->IsAlive()) chatMarker->SetActive(false);
    readyToChat = false;
}
