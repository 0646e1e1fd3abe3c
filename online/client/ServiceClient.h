#pragma once
// The game's client of its web service: one object, built with the
// endpoints, that frames every call (POST, the "VyxSpecAccess" user agent,
// the form content type), keeps the shared client's read time-out, and makes
// the plain downloads (the service directory, the public address, avatars,
// the news page).
//
// Calls are asynchronous: start() hands the typed result to a callback from
// the event loop. Where an order of steps needs the answer before going on,
// wait() returns it, keeping the window painting meanwhile with the user's
// input dropped (platform/InputBlocker), so nothing re-enters. No call
// throws; every failure is the call's own failure result.

#include "online/client/ServiceTransfer.h"
#include "online/codec/ServiceCall.h"
#include "online/codec/ServiceConfig.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;

namespace halvane {

struct ServiceClientOptions {
    int connectTimeoutMs = 5000;
    // The read time-out before any call has set the shared 3000 ms one: no
    // call waits for ever on a server that accepted and went silent.
    int readTimeoutMs = 30000;
    qint64 maxReplyBytes = 1 << 20;
    qint64 maxPictureBytes = 2 << 20;
};

struct AvatarResult {
    bool ok = false;
    QImage picture;
};

class ServiceClient : public QObject
{
    Q_OBJECT
public:
    explicit ServiceClient(const ServiceConfig &config, const ServiceClientOptions &options = {},
                           QObject *parent = nullptr);
    ~ServiceClient() override;

    const ServiceConfig &config() const { return m_config; }
    ServiceConfig &config() { return m_config; }
    const ServiceClientOptions &options() const { return m_options; }
    // The read time-out that the next call on the shared client gets.
    int readTimeoutMs() const { return m_readTimeoutMs; }

    // --- Calls -------------------------------------------------------------
    // Sends `request` to its endpoint. The transfer belongs to the client;
    // delete it (deleteLater) once its result has been read.
    ServiceTransfer *post(const ServiceRequest &request);

    // The call's reply as the codec reads it: the body converted to
    // Windows-1251, delivered only for a whole HTTP 200 reply that is text.
    static ServiceReply ReplyOf(const TransferResult &result);

    // Starts `call`; `done` gets its result from the event loop, unless
    // `context` is gone by then.
    template <typename R>
    void start(const ServiceCall<R> &call, QObject *context, std::function<void(const R &)> done)
    {
        ServiceTransfer *transfer = post(call.request);
        QPointer<QObject> guard(context);
        connect(transfer, &ServiceTransfer::finished, this, [transfer, read = call.read, done, guard, context] {
            const R result = read(ReplyOf(transfer->result()));
            transfer->deleteLater();
            if (guard || !context)
                done(result);
        });
    }

    // Runs `call` to its end, the window painting meanwhile.
    template <typename R> R wait(const ServiceCall<R> &call)
    {
        ServiceTransfer *transfer = post(call.request);
        const TransferResult result = WaitFor(transfer);
        transfer->deleteLater();
        return call.read(ReplyOf(result));
    }

    // Waits for `transfer` to end, the window painting, input dropped.
    static TransferResult WaitFor(ServiceTransfer *transfer);

    // --- Plain downloads ---------------------------------------------------
    // GET with a fresh client of default settings: no custom headers, no
    // cookies, redirects followed (a few).
    ServiceTransfer *get(const QString &url, qint64 maxBytes, bool closeConnection = false);

    // Reads the service directory and applies it to the configuration;
    // false (and the configuration as it was) when it cannot be fetched.
    void readDirectory(QObject *context, std::function<void(bool)> done);
    bool readDirectoryAndWait();
    // Applies a fetched directory: endpoints, availability, news, links.
    void applyDirectory(const TransferResult &result);

    // This machine's address as the service sees it: the page's text with
    // its line ends; empty on failure.
    void fetchPublicAddress(QObject *context, std::function<void(const QString &)> done);
    QString publicAddressAndWait();

    // The avatar picture of `nick`.
    void fetchAvatar(const std::string &nick, QObject *context, std::function<void(const AvatarResult &)> done);
    AvatarResult avatarAndWait(const std::string &nick);

    // The newest news number the news page announces (0 when it names none);
    // nothing when the page cannot be fetched.
    void fetchNewsNumber(QObject *context, std::function<void(std::optional<int>)> done);

    // The built-in endpoints: on HALVANE_SERVICE_HOST when it is set, else on
    // the game's service host.
    static ServiceEndpoints BuiltInEndpoints();

private:
    static AvatarResult AvatarOf(const TransferResult &result);
    static QString TextFromUtf8(const TransferResult &result);
    template <typename T>
    void whenDone(ServiceTransfer *transfer, QObject *context, std::function<void(const T &)> done,
                  std::function<T(const TransferResult &)> convert);

    ServiceConfig m_config;
    ServiceEndpoints m_builtIn;
    ServiceClientOptions m_options;
    int m_readTimeoutMs;
    std::unique_ptr<QNetworkAccessManager> m_network;   // the shared client of the calls
    std::unique_ptr<QNetworkAccessManager> m_downloads; // the plain downloads
};

} // namespace halvane
