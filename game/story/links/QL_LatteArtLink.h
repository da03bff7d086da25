#pragma once
// What the story controller asks of the latte-art screen.
class QL_LatteArtLink {
public:
    virtual ~QL_LatteArtLink() = default;
    virtual void Init() {}
    virtual bool UpateFunction(float) { return true; }
    virtual void ActivateLatteArt() {}
};
