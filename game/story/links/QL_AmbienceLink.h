#pragma once
// What the story controller asks of the scene's ambience, the end credits and the cut-in overlay.
class QL_CutInAnimationUI;

class QL_AmbienceLink {
public:
    virtual ~QL_AmbienceLink() = default;
    virtual void ApplyCurrentRainData() {}
    virtual void InitBackgroundAnimation() {}
    virtual void InitializeCredits() {}
    virtual QL_CutInAnimationUI* cutInAnimationUI() const { return nullptr; }
};
