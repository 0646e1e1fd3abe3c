// The song playlist page as the service (or anything answering in its place)
// sends it: at most 1000 songs, each a whole line of the page behind the base
// path, with no path separator, query, blank or control character in it, so
// a song's address never leaves the music folder of the host.
#include "FuzzInput.h"
#include "extras/Playlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const std::string_view base = "http://127.0.0.1/musik/";
    const std::vector<PlaylistSong> songs = ParsePlaylist(fuzz::Bytes(data, size), base);
    FUZZ_CHECK(songs.size() <= PlaylistMax);
    for (const PlaylistSong &song : songs) {
        FUZZ_CHECK(song.url.compare(0, base.size(), base) == 0);
        const std::string_view file = std::string_view(song.url).substr(base.size());
        FUZZ_CHECK(file.size() <= size);
        FUZZ_CHECK(file.find('~') != std::string_view::npos && file.find('~') > 0);
        FUZZ_CHECK(file.find(".mp3", file.find('~')) != std::string_view::npos);
        for (unsigned char c : file)
            FUZZ_CHECK(c >= 0x20 && c != 0x7F && c != '/' && c != '\\' && c != '?' && c != '#' && c != ' ');
        FUZZ_CHECK(song.artist.find('_') == std::string::npos && song.title.find('_') == std::string::npos);
    }
    return 0;
}
