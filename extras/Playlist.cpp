/*
 * Turns the playlist page into PlaylistSong entries line by line, keeping only lines that pass
 * IsSongLine and stopping once PlaylistMax songs are collected.
 */
#include "Playlist.h"

#include "core/Cp1251.h"
#include "settings/TextFile.h"

#include <algorithm>

namespace halvane {

namespace {

std::string Blanks(std::string_view text)
{
    // The text is converted to Windows-1251 first, and only then do underscores become blanks.
    std::string out = Utf8ToCp1251(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

bool IsSongLine(std::string_view line)
{
    const std::size_t tilde = line.find('~');
    if (tilde == std::string_view::npos || tilde == 0)
        return false;
    // At least one character must come between the tilde and ".mp3", so "Artist~.mp3" is rejected.
    const std::size_t mp3 = line.find(".mp3", tilde + 1);
    if (mp3 == std::string_view::npos || mp3 == tilde + 1)
        return false;
    // Any blank, slash, backslash, '?', '#' or control character rejects the whole line, so the
    // url is one plain file name appended to base.
    for (unsigned char c : line)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '?' || c == '#' || c == ' ')
            return false;
    return true;
}

} // namespace

std::vector<PlaylistSong> ParsePlaylist(std::string_view utf8, std::string_view base)
{
    std::vector<PlaylistSong> songs;
    for (const std::string &line : SplitLines(utf8)) {
        if (songs.size() == PlaylistMax)
            break;
        if (!IsSongLine(line))
            continue;
        const std::size_t tilde = line.find('~');
        const std::string_view file = std::string_view(line).substr(tilde + 1);
        PlaylistSong song;
        song.artist = Blanks(std::string_view(line).substr(0, tilde));
        // The title is the file part up to its first ".mp3": "A_B~Song_1.mp3" gives artist "A B"
        // and title "Song 1".
        song.title = Blanks(file.substr(0, file.find(".mp3")));
        // The url keeps the raw UTF-8 line, underscores included.
        song.url = std::string(base) + line;
        songs.push_back(std::move(song));
    }
    return songs;
}

} // namespace halvane
