#pragma once
// One song of the phone's music app.
#include <string>

class QL_ScriptableMusicSongApp {
public:
    std::string artistName;
    std::string songName;
    std::string albumName;
    std::string musicFile;  // audio clip name; the quick save keys songs by it
    std::string coverImage;

    const std::string& ArtistName() const { return artistName; }
    void ArtistName(std::string v) { artistName = std::move(v); }
    const std::string& SongName() const { return songName; }
    void SongName(std::string v) { songName = std::move(v); }
    const std::string& AlbumName() const { return albumName; }
    void AlbumName(std::string v) { albumName = std::move(v); }
    const std::string& MusicFile() const { return musicFile; }
    void MusicFile(std::string v) { musicFile = std::move(v); }
    const std::string& CoverImage() const { return coverImage; }
    void CoverImage(std::string v) { coverImage = std::move(v); }
};
