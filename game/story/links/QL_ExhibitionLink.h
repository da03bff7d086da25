#pragma once
// What the story's thank-you screen asks of the exhibition build: whether one is running, and
// whether it is the demo build (only the demo offers the wish-list button).
class QL_ExhibitionLink {
public:
    virtual ~QL_ExhibitionLink() = default;
    virtual bool IsExhibitionBuild() const { return false; }
    virtual bool IsDemoBuild() const { return false; }
};
