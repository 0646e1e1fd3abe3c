#pragma once
// The plain downloads of the service host: the service directory, the
// caller's address, avatar pictures, the news page, the resource packs and
// radio list, the song playlist and songs, and the adverts list. Files are
// served only from their own folders, by plain file names.

#include "codec/HttpResponse.h"

#include <QString>

#include <optional>
#include <string>

class QHostAddress;

namespace halvane::service {

struct ServiceConfig;

class Downloads {
public:
    static constexpr const char *PackPath = "/downloads/zazer/cards/";
    static constexpr const char *MusicPath = "/musik/";
    static constexpr const char *PlaylistName = "_playlist.html";
    static constexpr const char *AddressPath = "/get_ip.php";
    static constexpr const char *RadioPath = "/radio/";

    explicit Downloads(const ServiceConfig &config);

    // The reply for a GET of this (decoded) path, or none when no download lives there.
    std::optional<HttpResponse> answer(const std::string &path, const QHostAddress &peer) const;

    // "Key=value#" entries: pauses, the three movable endpoints, news, links.
    std::string directoryText() const;
    std::string newsPage() const;
    std::string playlist() const;
    // Where the songs come from: MusicFolder, or the built-in media while it holds none.
    QString songFolder() const;

    // The file of that plain name inside folder, or empty: no separators,
    // no leading dot, nothing that resolves outside the folder.
    static QString SafeFile(const QString &folder, const std::string &name);

private:
    std::optional<HttpResponse> file(const QString &folder, const std::string &name, const char *type) const;

    const ServiceConfig &m_config;
};

} // namespace halvane::service
