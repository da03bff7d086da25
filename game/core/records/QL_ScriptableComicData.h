#pragma once
// A comic of the extras menu: title, preview and the English and Japanese pages.
#include <string>
#include <vector>

#include "engine/core/Sprite.h"

class QL_ScriptableComicData {
public:
    std::string name;  // asset key in the data manifest
    std::string comicTitleTermId;
    std::string comicTitle;
    std::shared_ptr<engine::Sprite> previewPicture;
    std::vector<std::shared_ptr<engine::Sprite>> comicPicturesEn;
    std::vector<std::shared_ptr<engine::Sprite>> comicPicturesJp;
    std::string description;

    const std::vector<std::shared_ptr<engine::Sprite>>& GetcomicPictures(const std::string& language) const {
        return language == "Japanese" ? comicPicturesJp : comicPicturesEn;
    }
    // For the current settings language.
    std::shared_ptr<engine::Sprite> GetPreviewPicture() const;
    std::shared_ptr<engine::Sprite> GetPreviewPicture(const std::string& language) const {
        // A language without pages of its own shows the preview, not a page; an empty page list
        // falls back to the preview too rather than reading past the end.
        if (language == "English" && !comicPicturesEn.empty()) return comicPicturesEn.front();
        if (language == "Japanese" && !comicPicturesJp.empty()) return comicPicturesJp.front();
        return previewPicture;
    }
    // The translation of "comicUI/" + term id, or the stored title when that is empty.
    std::string GetTitleComic() const;
    // The same from a translation already looked up.
    std::string GetTitleComic(const std::string& translation) const {
        return translation.empty() ? comicTitle : translation;
    }
};
