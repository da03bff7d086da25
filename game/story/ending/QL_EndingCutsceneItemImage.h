#pragma once
// One photo of the ending cutscene: a background, the normal-ending picture and the
// good-ending picture that fades in over it.
#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"

class QL_EndingCutsceneItemImage : public engine::Behaviour {
public:
    engine::ui::RectTransform* imagePanel = nullptr;
    engine::ui::Image* bgImage = nullptr;
    engine::ui::Image* endingNormalImage = nullptr;
    engine::ui::Image* endingGoodImage = nullptr;
    engine::Color emptyImageColor{185 / 255.0f, 144 / 255.0f, 111 / 255.0f, 1};

    void SetEndingCutsceneItemImage(ArcEndingStatus type, const QL_EndingCutsceneScriptableObject& arcEnding);
};
