/*
 * Wraps one QNetworkReply and turns its whole course into a TransferResult. Each reply signal that
 * shows progress restarts one single-shot idle timer. Before any progress it runs for the connect
 * time-out, and after that for the read time-out. A timer expiry or an oversized reply calls fail,
 * which records the first error and aborts the reply. Qt's finished signal still arrives after the
 * abort, and onFinished sorts out status, charset and error. finish emits finished at most once,
 * and a transfer built from an error emits it from a zero-delay timer.
 */
#include "ServiceTransfer.h"

#include <QNetworkReply>

namespace halvane {

namespace {

// Qt errors not listed here, the HTTP-level ones included, count as Broken.
TransferError ErrorOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return TransferError::NoConnection;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return TransferError::TimedOut;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return TransferError::Redirected;
    case QNetworkReply::ProtocolUnknownError:
        return TransferError::NoAddress;
    default:
        return TransferError::Broken;
    }
}

// For "text/html; Charset=\"UTF-8\"" this gives "utf-8": each part is trimmed and lowered before
// the match, and one pair of surrounding quotes is stripped. With no charset part the result is
// empty.
QByteArray CharsetOf(const QByteArray &contentType)
{
    for (QByteArray part : contentType.split(';')) {
        part = part.trimmed().toLower();
        if (part.startsWith("charset=")) {
            QByteArray value = part.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

} // namespace

ServiceTransfer::ServiceTransfer(QNetworkReply *reply, const TransferLimits &limits, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_limits(limits)
{
    // The reply is now a child of the transfer, so it is deleted along with it.
    m_reply->setParent(this);
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &ServiceTransfer::onTimeout);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &ServiceTransfer::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &ServiceTransfer::onData);
    connect(m_reply, &QNetworkReply::requestSent, this, &ServiceTransfer::onActivity);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &ServiceTransfer::onActivity);
    connect(m_reply, &QNetworkReply::finished, this, &ServiceTransfer::onFinished);
    // Until the request is out, the connect time-out applies.
    m_idle.start(std::max(1, std::min(m_limits.connectTimeoutMs, m_limits.readTimeoutMs)));
}

// No reply here: m_reply stays null, so fail ignores every call and the destructor has nothing to
// abort.
ServiceTransfer::ServiceTransfer(TransferError error, const QString &message, QObject *parent)
    : QObject(parent)
{
    m_result.error = error;
    m_result.message = message;
    // Reported from the event loop like every other end.
    QTimer::singleShot(0, this, &ServiceTransfer::finish);
}

ServiceTransfer::~ServiceTransfer()
{
    if (m_reply) {
        // Disconnecting before the abort keeps the finished signal that the abort raises from
        // reaching onFinished on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void ServiceTransfer::fail(TransferError error, const QString &message)
{
    // Once finished, or without a reply, a late time-out or size check changes nothing.
    if (m_finished || !m_reply)
        return;
    // The first error wins. A TooLarge from onData stays when the abort it caused is reported
    // afterwards as a cancelled request.
    if (m_result.error == TransferError::None) {
        m_result.error = error;
        m_result.message = message;
    }
    m_reply->abort(); // finished follows
}

void ServiceTransfer::onMetaData()
{
    onActivity();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared Content-Length over the limit stops the transfer before any body arrives.
    if (length.isValid() && length.toLongLong() > m_limits.maxBytes)
        fail(TransferError::TooLarge, QStringLiteral("reply of %1 bytes").arg(length.toLongLong()));
}

void ServiceTransfer::onData()
{
    onActivity();
    const QByteArray chunk = m_reply->readAll();
    // The limit is checked before appending, so the body never exceeds maxBytes; a chunk that
    // would cross it is dropped, not kept in part.
    if (m_result.body.size() + chunk.size() > m_limits.maxBytes) {
        fail(TransferError::TooLarge, QStringLiteral("reply over %1 bytes").arg(m_limits.maxBytes));
        return;
    }
    m_result.body += chunk;
}

void ServiceTransfer::onActivity()
{
    if (m_finished)
        return;
    m_connected = true;
    // The timer measures silence, not total time: a slow reply that keeps sending never times out.
    m_idle.start(std::max(1, m_limits.readTimeoutMs));
}

void ServiceTransfer::onTimeout()
{
    // m_connected tells which limit ran out, so the message names the connect or the read
    // time-out.
    fail(TransferError::TimedOut, m_connected ? QStringLiteral("no reply within %1 ms").arg(m_limits.readTimeoutMs)
                                              : QStringLiteral("no connection within %1 ms").arg(m_limits.connectTimeoutMs));
}

void ServiceTransfer::onFinished()
{
    m_idle.stop();
    if (m_result.error == TransferError::None) {
        // Data still buffered when the reply ends goes through onData, so the size limit applies
        // to it too.
        if (m_reply->bytesAvailable() > 0)
            onData();
    }
    m_result.httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_result.charset = CharsetOf(m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    if (m_result.error == TransferError::None) {
        const QNetworkReply::NetworkError error = m_reply->error();
        const int status = m_result.httpStatus;
        // A 3xx status is Redirected even when Qt itself reports no error.
        if (status >= 300 && status < 400) {
            m_result.error = TransferError::Redirected;
            m_result.message = QStringLiteral("HTTP status %1").arg(status);
        } else if (error != QNetworkReply::NoError && (error < QNetworkReply::ContentAccessDenied || status == 0)) {
            m_result.error = ErrorOf(error);
            m_result.message = m_reply->errorString();
        } else if (status != 200) {
            // Status 0 with no error means no HTTP reply was read at all.
            m_result.error = status == 0 ? TransferError::Broken : TransferError::HttpStatus;
            m_result.message = QStringLiteral("HTTP status %1").arg(status);
        } else if (error != QNetworkReply::NoError) {
            m_result.error = TransferError::Broken;
            m_result.message = m_reply->errorString();
        }
    }
    // A failed result never carries a partial body.
    if (!m_result.ok())
        m_result.body.clear();
    finish();
}

void ServiceTransfer::finish()
{
    // The flag keeps finished from being emitted twice, e.g. when the reply ends after an error
    // transfer already finished.
    if (m_finished)
        return;
    m_finished = true;
    m_idle.stop();
    emit finished();
}

} // namespace halvane
