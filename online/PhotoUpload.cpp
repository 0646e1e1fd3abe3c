/*
 * Checks a photo file and uploads it by FTP under the player's nick. `BuiltIn` takes the server
 * and its login either from one environment variable holding a full URL or from defaults built on
 * the service host. `Upload` reads the file, builds the target URL from the nick and runs `Store`
 * on a worker thread through `std::async`. Meanwhile it keeps pausing the calling thread so the
 * window paints. `Store` performs one libcurl upload, feeding the bytes through `ReadChunk`, and
 * returns the error text, which is empty on success.
 */
#include "PhotoUpload.h"

#include "online/ServiceHost.h"
#include "platform/InputBlocker.h"

#include <QFile>
#include <QImageReader>
#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <future>

namespace halvane {

namespace {

// The bytes to send and how many of them libcurl has already taken.
struct Source {
    QByteArray bytes;
    qsizetype offset = 0;
};

size_t ReadChunk(char *buffer, size_t size, size_t count, void *user)
{
    auto *source = static_cast<Source *>(user);
    const qsizetype left = source->bytes.size() - source->offset;
    // libcurl asks for up to size * count bytes at a time. With 10000 bytes and a 16384-byte
    // buffer, the first call gives 10000 and the next gives 0, which ends the upload.
    const qsizetype n = std::min<qsizetype>(left, qsizetype(size * count));
    std::memcpy(buffer, source->bytes.constData() + source->offset, size_t(n));
    source->offset += n;
    return size_t(n);
}

// One passive-mode upload on the calling thread (a worker's).
QString Store(const QByteArray &url, const QByteArray &user, const QByteArray &password, QByteArray bytes,
              long timeoutMs)
{
    // A function-local static runs the global init once per process; a failure is remembered and
    // every later call returns at once.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready)
        return QStringLiteral("libcurl could not start");
    CURL *curl = curl_easy_init();
    if (!curl)
        return QStringLiteral("libcurl could not start");
    Source source{std::move(bytes)};
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadChunk);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
    // The size is sent with the upload so the transfer's length is known ahead.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.bytes.size()));
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L); // passive: EPSV, then PASV
    // A null port turns active mode off, leaving passive transfers only.
    curl_easy_setopt(curl, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // The connect wait is capped at 10 seconds: a 30000 ms timeout connects within 10000, while a
    // 5000 ms one keeps 5000.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Only FTP is allowed for this URL.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK)
        return QString();
    // libcurl's detailed message is preferred; the generic text for the code is used only when the
    // buffer stayed empty.
    return QString::fromLocal8Bit(message[0] ? message : curl_easy_strerror(code));
}

} // namespace

PhotoServer PhotoServer::BuiltIn()
{
    PhotoServer server;
    const QByteArray configured = qgetenv("HALVANE_PHOTO_FTP");
    if (!configured.isEmpty()) {
        QUrl url(QString::fromUtf8(configured));
        server.user = url.userName();
        server.password = url.password();
        // The credentials leave the URL and are handed to libcurl separately.
        url.setUserInfo(QString());
        server.url = url.toString();
    } else {
        // Only the host part before any ':' is kept, so the service's port is dropped.
        const QString host = ServiceHost().section(QLatin1Char(':'), 0, 0);
        server.url = QStringLiteral("ftp://%1:21/avatars/").arg(host);
        server.user = QStringLiteral("vyxphoto");
        server.password = QStringLiteral("vyxphoto");
    }
    // A trailing slash lets Upload append the file name directly.
    if (!server.url.endsWith(QLatin1Char('/')))
        server.url += QLatin1Char('/');
    return server;
}

PhotoCheck PhotoUpload::Check(const QString &file)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    // The format is judged by content, not by extension, and the size must match Width by Height
    // exactly.
    if (reader.format() != "jpeg" || reader.size() != QSize(Width, Height))
        return PhotoCheck::NotJpeg200x250;
    return PhotoCheck::Fits;
}

bool PhotoUpload::Upload(const PhotoServer &server, const QString &file, const QString &nick, QString *error,
                         int timeoutMs)
{
    QFile in(file);
    // 4 << 20 is 4194304 bytes; larger files are refused before any network work.
    if (!in.open(QIODevice::ReadOnly) || in.size() > (4 << 20)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(file);
        return false;
    }
    // The nick is percent-encoded, so a space becomes %20, and the file lands as nick.jpg in the
    // server's folder.
    const QByteArray url = (server.url + QString::fromUtf8(QUrl::toPercentEncoding(nick)) + QStringLiteral(".jpg")).toUtf8();
    // std::async copies the arguments, so the URL, login and bytes live on the worker for the
    // whole upload.
    auto task = std::async(std::launch::async, &Store, url, server.user.toUtf8(), server.password.toUtf8(), in.readAll(),
                           long(timeoutMs));
    // The window paints on while the worker talks to the server.
    while (task.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        PauseBlocking(20);
    // The task is ready by now, so get returns without waiting.
    const QString failure = task.get();
    if (!failure.isEmpty()) {
        // The failure goes to stderr even when the caller passes no error pointer.
        std::fprintf(stderr, "halvane: photo upload failed: %s\n", qPrintable(failure));
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

} // namespace halvane
