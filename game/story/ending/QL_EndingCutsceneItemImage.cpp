/*
 * Fills one photo with an arc's pictures, starts the matching ending animation and unlocks the
 * gallery items tied to that ending. The background is set first for either type. The normal or
 * good branch then adds its own picture, but returns early when the arc has none, so neither the
 * animation nor the unlocks happen.
 */
#include "game/story/ending/QL_EndingCutsceneItemImage.h"

#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"

namespace {
void UnlockAll(const std::shared_ptr<QL_StoryArcCommandScriptableObject>& ending) {
    if (!ending) return;
    for (const auto& item : ending->GetUnlockGallerySOList())
        if (item) QL_Static::UnlockGallery(item->galleryItemKey);
}
}  // namespace

void QL_EndingCutsceneItemImage::SetEndingCutsceneItemImage(ArcEndingStatus type,
                                                            const QL_EndingCutsceneScriptableObject& arcEnding) {
    const auto& arc = arcEnding.storyArcData;
    if (!arc) return;
    const auto profile = QL_Static::profileData;
    const auto record = profile ? profile->GetStoryArcData(arc->arcKey) : nullptr;
    if (arc->bgEndingSprite && bgImage) bgImage->sprite = arc->bgEndingSprite;
    if (type == ArcEndingStatus::NORMAL) {
        if (!arc->normalEndingSprite) return;
        if (endingNormalImage) endingNormalImage->sprite = arc->normalEndingSprite;
        arcEnding.StartAnimationNormal(this);
        UnlockAll(arcEnding.storyArcCommandNormalScriptableObject);
        return;
    }
    if (!arc->goodEndingSprite) return;
    // A saved status other than GOOD ends the call here, after the background has already been
    // replaced but before the good picture is touched.
    if (record && record->endingStatus != ArcEndingStatus::GOOD) return;
    if (endingGoodImage) endingGoodImage->sprite = arc->goodEndingSprite;
    arcEnding.StartAnimationGood(this);
    // Without a record the good picture shows, but nothing is earned by it.
    if (record) UnlockAll(arcEnding.storyArcCommandGoodScriptableObject);
}
