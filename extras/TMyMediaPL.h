#pragma once
// The song player's record for the whole program: the playlist read at
// start-up, the song chosen, whether it plays and its volume.

#include "Playlist.h"

#include <vector>

namespace halvane {

struct TMyMediaPL {
    bool Create = false;             // the playlist was read and holds more than 4 songs
    std::vector<PlaylistSong> songs; // URL, Songs and Artists of song 1..Max at 0..Max-1
    bool Play = false;
    int Volume = 50;                 // 0..100 in steps of 5
    int Max = 0;
    int N = 0;                       // the current song, 1..Max

    const PlaylistSong &current() const { return songs.at(std::size_t(N - 1)); }
};

} // namespace halvane
