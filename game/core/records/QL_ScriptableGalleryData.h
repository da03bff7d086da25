#pragma once
// Gallery items and the library that lists them in gallery order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"

class QL_ScriptableGalleryData {
public:
    std::string galleryItemKey;
    std::shared_ptr<engine::Sprite> galleryPicture;
    bool immediatelyUnlocked = false;
    std::string description;  // artist credit; may be empty
};

class QL_GalleryLibrarySO {
public:
    using List = std::vector<std::shared_ptr<QL_ScriptableGalleryData>>;
    std::shared_ptr<List> galleryDataList = std::make_shared<List>();

    // Shares the other library's array rather than copying it.
    void SetGalleryLibrarySO(const QL_GalleryLibrarySO& other) { galleryDataList = other.galleryDataList; }
};
