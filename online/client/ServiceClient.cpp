#include "ServiceClient.h"

#include "core/Cp1251.h"
#include "online/client/ServiceHost.h"
#include "online/codec/NewsPage.h"
#include "platform/InputBlocker.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

namespace halvane {

namespace {

std::string StdBytes(const QByteArray &bytes)
{
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// A URL the transport can send to, or nothing.
std::optional<QUrl> HttpUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return std::nullopt;
    return url;
}

// A body received as text, in Windows-1251: UTF-8 when the reply says so,
// else the bytes as they came.
std::string Cp1251Text(const TransferResult &result)
{
    if (result.charset == "utf-8" || result.charset == "utf8")
        return Utf8ToCp1251(StdBytes(result.body));
    return StdBytes(result.body);
}

constexpr int MaxRedirects = 5;

// Text holds no control bytes but tab and line ends; a reply with any other
// is binary, not an answer of the service.
bool IsText(const QByteArray &body)
{
    return std::none_of(body.begin(), body.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\r' && c != '\n';
    });
}

} // namespace

ServiceClient::ServiceClient(const ServiceConfig &config, const ServiceClientOptions &options, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_builtIn(BuiltInEndpoints())
    , m_options(options)
    , m_readTimeoutMs(options.readTimeoutMs)
    , m_network(std::make_unique<QNetworkAccessManager>())
    , m_downloads(std::make_unique<QNetworkAccessManager>())
{
    m_network->setProxy(QNetworkProxy::NoProxy);
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_downloads->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

ServiceClient::~ServiceClient()
{
    // Transfers still running end before the network managers that serve them.
    qDeleteAll(findChildren<ServiceTransfer *>(Qt::FindDirectChildrenOnly));
}

ServiceEndpoints ServiceClient::BuiltInEndpoints()
{
    return ServiceEndpoints::OnHost(ServiceHost().toStdString());
}

ServiceTransfer *ServiceClient::post(const ServiceRequest &request)
{
    // The read time-out is a setting of the shared client: once a call has
    // set it, every later call keeps it.
    if (request.setsReadTimeout)
        m_readTimeoutMs = ServiceReadTimeoutMs;
    const QString address = QString::fromStdString(m_config.endpoints.url(request.endpoint));
    const auto url = HttpUrl(address);
    if (!url)
        return new ServiceTransfer(TransferError::NoAddress, QStringLiteral("no endpoint: ") + address, this);
    QNetworkRequest http(*url);
    http.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("VyxSpecAccess"));
    http.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    http.setRawHeader("Accept", "text/html, */*");
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network->post(http, QByteArray::fromStdString(request.body));
    const TransferLimits limits{m_options.connectTimeoutMs, m_readTimeoutMs, m_options.maxReplyBytes};
    return new ServiceTransfer(reply, limits, this);
}

ServiceReply ServiceClient::ReplyOf(const TransferResult &result)
{
    if (!result.ok() || !IsText(result.body))
        return {};
    return {true, Cp1251Text(result)};
}

TransferResult ServiceClient::WaitFor(ServiceTransfer *transfer)
{
    if (!transfer->isFinished()) {
        InputBlocker blocker;
        QEventLoop loop;
        connect(transfer, &ServiceTransfer::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return transfer->result();
}

ServiceTransfer *ServiceClient::get(const QString &address, qint64 maxBytes, bool closeConnection)
{
    const auto url = HttpUrl(address);
    if (!url)
        return new ServiceTransfer(TransferError::NoAddress, QStringLiteral("not an http address: ") + address, this);
    QNetworkRequest http(*url);
    http.setMaximumRedirectsAllowed(MaxRedirects);
    if (closeConnection)
        http.setRawHeader("Connection", "close");
    QNetworkReply *reply = m_downloads->get(http);
    const TransferLimits limits{m_options.connectTimeoutMs, m_options.readTimeoutMs, maxBytes};
    return new ServiceTransfer(reply, limits, this);
}

template <typename T>
void ServiceClient::whenDone(ServiceTransfer *transfer, QObject *context, std::function<void(const T &)> done,
                             std::function<T(const TransferResult &)> convert)
{
    QPointer<QObject> guard(context);
    connect(transfer, &ServiceTransfer::finished, this, [transfer, guard, context, done, convert] {
        const T value = convert(transfer->result());
        transfer->deleteLater();
        if (guard || !context)
            done(value);
    });
}

void ServiceClient::applyDirectory(const TransferResult &result)
{
    // The directory is UTF-8 text; its values are kept in Windows-1251.
    const std::string text = Utf8ToCp1251(StdBytes(result.body));
    m_config.apply(ServiceDirectory::Parse(text), m_builtIn);
}

void ServiceClient::readDirectory(QObject *context, std::function<void(bool)> done)
{
    ServiceTransfer *transfer = get(QString::fromStdString(m_config.endpoints.DirectoryUrl), m_options.maxReplyBytes);
    whenDone<bool>(transfer, context, std::move(done), [this](const TransferResult &result) {
        const bool read = result.ok() && IsText(result.body);
        if (read)
            applyDirectory(result);
        return read;
    });
}

bool ServiceClient::readDirectoryAndWait()
{
    ServiceTransfer *transfer = get(QString::fromStdString(m_config.endpoints.DirectoryUrl), m_options.maxReplyBytes);
    const TransferResult result = WaitFor(transfer);
    transfer->deleteLater();
    const bool read = result.ok() && IsText(result.body);
    if (read)
        applyDirectory(result);
    return read;
}

QString ServiceClient::TextFromUtf8(const TransferResult &result)
{
    return result.ok() ? QString::fromUtf8(result.body) : QString();
}

void ServiceClient::fetchPublicAddress(QObject *context, std::function<void(const QString &)> done)
{
    ServiceTransfer *transfer = get(QString::fromStdString(m_config.endpoints.PublicAddressUrl), m_options.maxReplyBytes);
    whenDone<QString>(transfer, context, std::move(done), &ServiceClient::TextFromUtf8);
}

QString ServiceClient::publicAddressAndWait()
{
    ServiceTransfer *transfer = get(QString::fromStdString(m_config.endpoints.PublicAddressUrl), m_options.maxReplyBytes);
    const TransferResult result = WaitFor(transfer);
    transfer->deleteLater();
    return TextFromUtf8(result);
}

AvatarResult ServiceClient::AvatarOf(const TransferResult &result)
{
    if (!result.ok())
        return {};
    QByteArray body = result.body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // A photo is 200 x 250; a picture that would need more than a few
    // megabytes of memory is no photo.
    reader.setAllocationLimit(16);
    AvatarResult avatar;
    avatar.picture = reader.read();
    avatar.ok = !avatar.picture.isNull();
    return avatar;
}

void ServiceClient::fetchAvatar(const std::string &nick, QObject *context, std::function<void(const AvatarResult &)> done)
{
    ServiceTransfer *transfer = get(QString::fromStdString(m_config.endpoints.AvatarUrl(nick)), m_options.maxPictureBytes, true);
    whenDone<AvatarResult>(transfer, context, std::move(done), &ServiceClient::AvatarOf);
}

AvatarResult ServiceClient::avatarAndWait(const std::string &nick)
{
    ServiceTransfer *transfer = get(QString::fromStdString(m_config.endpoints.AvatarUrl(nick)), m_options.maxPictureBytes, true);
    const TransferResult result = WaitFor(transfer);
    transfer->deleteLater();
    return AvatarOf(result);
}

void ServiceClient::fetchNewsNumber(QObject *context, std::function<void(std::optional<int>)> done)
{
    ServiceTransfer *transfer = get(QString::fromStdString(m_config.endpoints.NewsUrl), m_options.maxReplyBytes);
    whenDone<std::optional<int>>(transfer, context, std::move(done), [](const TransferResult &result) -> std::optional<int> {
        if (!result.ok())
            return std::nullopt;
        return NewsNumberOf(Utf8ToCp1251(StdBytes(result.body)));
    });
}

} // namespace halvane
