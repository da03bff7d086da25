#pragma once
// A cast member and the small records around it. Skeletons and event handlers are held by
// asset name (empty: none) until the skeletal module lands.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Sprite.h"

class QL_ScriptableGalleryData;

// One social-media profile picture of a character.
class QL_CharacterProfilePictureScriptableObject {
public:
    std::shared_ptr<engine::Sprite> profilePictureSprite;
    std::shared_ptr<QL_ScriptableGalleryData> galleryDataSO;  // unlocked with the picture
};

class QL_ScriptableCharacterData {
public:
    std::string name;  // asset name of the record (equals characterNameKey in the shipped content)

    std::string characterNameKey;
    bool unlock = false;
    std::string characterName;
    std::string skeletonDataCharacter;
    int baseAffectionPoint = 0;
    std::shared_ptr<engine::Sprite> characterSaveIcon;
    std::string characterSpineEventHandler;
    engine::AudioClipPtr drinkEffect;
    engine::AudioClipPtr ringtoneEffect;
    float vibrateIntensity = 0.5f;
    float durationVibrate = 0.3f;
    engine::AudioClipPtr comeInEffect;
    engine::AudioClipPtr comeOutEffect;
    engine::AudioClipPtr comeInRunEffect;
    engine::AudioClipPtr comeOutRunEffect;
    std::string generalInfoKey;
    std::vector<std::shared_ptr<QL_CharacterProfilePictureScriptableObject>> characterProfilePicture;
    std::vector<std::string> description;
    std::shared_ptr<engine::Sprite> baristaHandSprite;
    std::string correctAnimation;
    std::string wrongAnimation;
    float pitchValue = 0.0f;
    bool randomizedPitch = false;

    // None for an index outside the array; callers then show a default picture.
    std::shared_ptr<QL_CharacterProfilePictureScriptableObject> GetCharacterProfilePictureScriptableObject(
        int index) const {
        if (index < 0 || static_cast<size_t>(index) >= characterProfilePicture.size()) return nullptr;
        return characterProfilePicture[static_cast<size_t>(index)];
    }
};

// Localised display name of a character, built by the localiser.
class QL_CharacterNameLocalizationData {
public:
    std::string characterName;
    std::string unknownName;
};
