/*
 * Plain record whose public fields are paired with same-named overloads, one reading and one
 * writing, with no checks on either side.
 */
#pragma once
// One song of the phone's music app.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Sprite.h"

class QL_ScriptableMusicSongApp {
public:
    std::string artistName;
    std::string songName;
    std::string albumName;
    engine::AudioClipPtr musicFile;  // the quick save keys songs by the clip's name
    std::shared_ptr<engine::Sprite> coverImage;

    // Getters return references into the record, so copy the value if it must outlast the song or
    // a later set.
    const std::string& ArtistName() const { return artistName; }
    // Setters take their argument by value and move it in.
    void ArtistName(std::string v) { artistName = std::move(v); }
    const std::string& SongName() const { return songName; }
    void SongName(std::string v) { songName = std::move(v); }
    const std::string& AlbumName() const { return albumName; }
    void AlbumName(std::string v) { albumName = std::move(v); }
    const engine::AudioClipPtr& MusicFile() const { return musicFile; }
    void MusicFile(engine::AudioClipPtr v) { musicFile = std::move(v); }
    const std::shared_ptr<engine::Sprite>& CoverImage() const { return coverImage; }
    void CoverImage(std::shared_ptr<engine::Sprite> v) { coverImage = std::move(v); }
};
