#pragma once
// The song playlist of our site ("/musik/_playlist.html"): UTF-8 text, one
// song a line, artist, "~" and the file name ending in ".mp3", blanks written
// as "_" in both parts. Standard library only.

#include <string>
#include <string_view>
#include <vector>

namespace halvane {

struct PlaylistSong {
    std::string artist; // Windows-1251, "_" shown as a blank
    std::string title;  // the file part before ".mp3", likewise
    std::string url;    // the base path followed by the whole line, unchanged (UTF-8)

    bool operator==(const PlaylistSong &) const = default;
};

inline constexpr std::size_t PlaylistMax = 1000;

// The songs of a playlist page, at most 1000. A line that is not a song
// (no "~", no ".mp3" after it, a path separator, a control character) is
// left out, so an error page or a damaged list offers nothing to play.
std::vector<PlaylistSong> ParsePlaylist(std::string_view utf8, std::string_view base);

} // namespace halvane
