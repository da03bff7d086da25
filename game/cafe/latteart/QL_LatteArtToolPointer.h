#pragma once
// The tool in use drawn under the mouse while the mouse is over the cup: the milk jug while
// pouring, the pick while etching. With a pad the screen's cursor shows the point instead.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/UI.h"

class LatteArtManager;

class QL_LatteArtToolPointer : public engine::Behaviour {
public:
    LatteArtManager* manager = nullptr;
    engine::ui::Image* image = nullptr;  // its pivot is the tool's tip
    std::shared_ptr<engine::Sprite> pourSprite;
    std::shared_ptr<engine::Sprite> etchSprite;

    void LateUpdate() override;
};
