#pragma once
// One slot of an end-game credit card: either the card's text or the pictures of one story
// arc's ending. Two slots in different states swap sides from card to card.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

enum class ActiveComponentState : int { IMAGE = 0, TEXT = 1 };

class QL_EndingItem : public engine::Behaviour {
public:
    engine::ui::Text* creditsText = nullptr;
    std::vector<engine::ui::Image*> endingImages;
    ActiveComponentState currentActiveState = ActiveComponentState::IMAGE;
    engine::RoutineHandle fadeOutCoroutine, fadeInCoroutine, fadeOutImageCoroutine, fadeInImageCoroutine;
    int assignSpriteIdx = 0;

    void InitContent(int creditIdx, const std::string& text);
    void ChangeState();
    void ActivateText();
    void ActivateImage();

    engine::Routine FadeInText();
    engine::Routine FadeOutText();
    engine::Routine FadeInImage();
    // Run by the card manager: the pictures fade out, then the card ends.
    engine::Routine FadeOutImage();
};
