#pragma once
// A clickable character picture that starts a block of a flowchart when it is ready to chat,
// the chat balloon's parts and the dialogue localisation marker.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::narrative {
class Flowchart;
}
class QL_CharacterScript : public engine::Behaviour,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerEnterHandler,
                           public engine::ui::IPointerExitHandler {
public:
    std::string characterID;
    std::string _targetBlock;
    engine::narrative::Flowchart* _targetFlowchart = nullptr;
    bool readyToChat = false;
    engine::GameObject* chatMarker = nullptr;
    bool mouseIsOverCharacter = false;  // written, not read

    void SetNextDialogue(engine::narrative::Flowchart* flowchart, const std::string& blockName);
    void SetReadyToChat(bool ready);
    void OnPointerDown(const engine::ui::PointerEventData&) override;
    void OnPointerEnter(const engine::ui::PointerEventData&) override { mouseIsOverCharacter = true; }
    void OnPointerExit(const engine::ui::PointerEventData&) override { mouseIsOverCharacter = false; }
};

// The chat balloon's parts (no behaviour), and the dialogue localisation marker (none either).
class QL_BallonChatUI : public engine::Behaviour {
public:
    engine::ui::RectTransform* chatBallonCanvas = nullptr;
    engine::ui::RectTransform* chatBallonPanel = nullptr;
    engine::ui::Text* chatBallonText = nullptr;
};
class QL_UpdateLocalizationDialogue : public engine::Behaviour {};
