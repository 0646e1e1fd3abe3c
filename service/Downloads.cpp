#include "Downloads.h"

#include "ServiceConfig.h"
#include "codec/FieldRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

namespace halvane::service {

namespace {

constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

bool StartsWith(const std::string &s, const QString &prefix)
{
    const std::string p = prefix.toStdString();
    return s.size() >= p.size() && s.compare(0, p.size(), p) == 0;
}

bool EndsWith(const std::string &s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

Downloads::Downloads(const ServiceConfig &config)
    : m_config(config)
{
}

QString Downloads::SafeFile(const QString &folder, const std::string &name)
{
    if (name.empty() || name.size() > 200 || name.front() == '.')
        return {};
    for (unsigned char c : name)
        if (c < 0x21 || c == '/' || c == '\\' || c == 0x7F || c == ':' || c == '%')
            return {};
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return {};
    const QFileInfo target(QDir(root).filePath(QString::fromUtf8(name.data(), int(name.size()))));
    const QString resolved = target.canonicalFilePath();
    // Links inside the folder may not lead out of it.
    if (resolved.isEmpty() || !resolved.startsWith(root + QLatin1Char('/')) || !target.isFile())
        return {};
    return resolved;
}

std::optional<HttpResponse> Downloads::file(const QString &folder, const std::string &name, const char *type) const
{
    const QString path = SafeFile(folder, name);
    if (path.isEmpty())
        return HttpResponse::Error(404);
    QFile f(path);
    if (f.size() > MaxFileBytes || !f.open(QIODevice::ReadOnly))
        return HttpResponse::Error(404);
    const QByteArray bytes = f.readAll();
    HttpResponse response;
    response.contentType = type;
    response.body.assign(bytes.constData(), std::size_t(bytes.size()));
    return response;
}

std::optional<HttpResponse> Downloads::answer(const std::string &path, const QHostAddress &peer) const
{
    if (path == m_config.directoryPath.toStdString()) {
        HttpResponse response = HttpResponse::Text(directoryText());
        response.contentType = "text/plain; charset=utf-8";
        return response;
    }
    if (path == AddressPath) {
        bool mapped = false;
        const quint32 v4 = peer.toIPv4Address(&mapped);
        HttpResponse response = HttpResponse::Text(
            (mapped ? QHostAddress(v4).toString() : peer.toString()).toStdString());
        response.contentType = "text/plain; charset=utf-8";
        return response;
    }
    if (path == m_config.newsPath.toStdString()) {
        HttpResponse response = HttpResponse::Text(newsPage());
        response.contentType = "text/html; charset=utf-8";
        return response;
    }
    if (path == m_config.advertsPath.toStdString()) {
        const QString own = SafeFile(m_config.dataFolder, "adverts.txt");
        if (!own.isEmpty())
            return file(m_config.dataFolder, "adverts.txt", "text/plain; charset=utf-8");
        HttpResponse response = HttpResponse::Text("SecAdv0000=000##");
        response.contentType = "text/plain; charset=utf-8";
        return response;
    }
    if (StartsWith(path, m_config.avatarPath)) {
        // Avatar names are account nicks: nothing else is ever looked up.
        const std::string name = path.substr(m_config.avatarPath.toStdString().size());
        if (!EndsWith(name, ".jpg") || !rules::IsAccountNick(name.substr(0, name.size() - 4)))
            return HttpResponse::Error(404);
        return file(m_config.avatarFolder, name, "image/jpeg");
    }
    if (StartsWith(path, QString::fromLatin1(PackPath))) {
        const std::string name = path.substr(std::string_view(PackPath).size());
        // The radio list the operator keeps wins over one in the pack folder.
        if (!SafeFile(m_config.dataFolder + QStringLiteral("/downloads"), name).isEmpty())
            return file(m_config.dataFolder + QStringLiteral("/downloads"), name, "application/octet-stream");
        return file(m_config.packFolder, name, "application/octet-stream");
    }
    if (StartsWith(path, QString::fromLatin1(MusicPath))) {
        const std::string name = path.substr(std::string_view(MusicPath).size());
        if (name == PlaylistName) {
            HttpResponse response = HttpResponse::Text(playlist());
            response.contentType = "text/html; charset=utf-8";
            return response;
        }
        if (!EndsWith(name, ".mp3"))
            return HttpResponse::Error(404);
        return file(songFolder(), name, "audio/mpeg");
    }
    if (StartsWith(path, QString::fromLatin1(RadioPath))) {
        // The radio test stream and any other the operator puts beside it.
        const std::string name = path.substr(std::string_view(RadioPath).size());
        if (!EndsWith(name, ".mp3"))
            return HttpResponse::Error(404);
        return file(m_config.mediaFolder + QStringLiteral("/radio"), name, "audio/mpeg");
    }
    return std::nullopt;
}

std::string Downloads::directoryText() const
{
    QString text;
    const auto entry = [&](const char *key, const QString &value) {
        text += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('#');
    };
    if (m_config.chatPaused)
        entry("CTGamesPause", QStringLiteral("1"));
    if (m_config.worldTablesPaused)
        entry("WTGamesPause", QStringLiteral("1"));
    entry("AccPath", m_config.publicUrl + m_config.accountPath);
    entry("WTGamesPatt", m_config.publicUrl + m_config.worldTablePath);
    entry("StatPath", m_config.publicUrl + m_config.statisticsPath);
    entry("NewsHalvane5", m_config.newsFlag);
    text += m_config.newsText1 + QLatin1Char('#') + m_config.newsText2 + QLatin1Char('#') + m_config.newsText3
          + QLatin1Char('#') + QString::number(m_config.newsNumber) + QLatin1Char('#');
    if (!m_config.downloadLink.isEmpty())
        entry("DownLoad_Link_Halvane", m_config.downloadLink);
    if (!m_config.storeLink.isEmpty())
        entry("Google_Play_Link_Halvane", m_config.storeLink);
    return text.toStdString();
}

std::string Downloads::newsPage() const
{
    const QString number = QStringLiteral("%1").arg(m_config.newsNumber, 5, 10, QLatin1Char('0'));
    QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Halvane news</title></head>\n"
                                  "<body>\n<!-- VyxNews%1 -->\n").arg(number);
    for (const QString &text : {m_config.newsText1, m_config.newsText2, m_config.newsText3})
        if (!text.isEmpty())
            page += QStringLiteral("<p>%1</p>\n").arg(text.toHtmlEscaped());
    page += QStringLiteral("</body></html>\n");
    return page.toStdString();
}

namespace {
QStringList SongsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*~*.mp3")}, QDir::Files, QDir::Name);
}
} // namespace

QString Downloads::songFolder() const
{
    return SongsIn(m_config.musicFolder).isEmpty() ? m_config.mediaFolder : m_config.musicFolder;
}

std::string Downloads::playlist() const
{
    // One song a line, "artist~title.mp3" as the file is named.
    QStringList songs = SongsIn(songFolder());
    std::string text;
    for (const QString &song : songs) {
        if (song.startsWith(QLatin1Char('.')) || song.contains(QLatin1Char(' ')))
            continue;
        text += song.toStdString() + "\r\n";
    }
    return text;
}

} // namespace halvane::service
