#pragma once
// What an element tells the layout group of its parent: with `ignoreLayout` the group leaves it
// where its own anchors put it and counts no room for it (a frame drawn around its parent);
// `minHeight` is the least height it asks for, however little its content takes.
#include "engine/core/GameObject.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minHeight = 0;
};

}  // namespace engine::ui
