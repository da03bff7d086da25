#pragma once
// What the story controller asks of the latte-art screen.
#include "engine/core/Math.h"

class QL_LatteArtLink {
public:
    virtual ~QL_LatteArtLink() = default;
    virtual void Init() {}
    virtual bool UpateFunction(float) { return true; }
    virtual void ActivateLatteArt() {}
    // The brewed drink's colour, handed over before the screen opens.
    virtual void ChangeColorLatteArt(engine::Color) {}
    // The play the screen belongs to is left (an endless run ended): an opening, a visit or a
    // close under way stops where it is and the screen goes, with nothing more reported.
    virtual void PutAway() {}
};
