#pragma once
// One HTTP exchange with the web service, watched from start to end: a
// connect time-out, a read time-out (no data for that long), a size limit,
// and every way it can fail turned into a result, never an exception.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkReply;

namespace halvane {

enum class TransferError {
    None,
    NoAddress,    // no or an unusable URL
    NoConnection, // refused, unknown host, connection lost
    TimedOut,     // could not connect, or no data for the read time-out
    HttpStatus,   // a status other than 200
    Redirected,   // a redirect where none is followed, or too many
    TooLarge,     // more than the size limit
    Broken,       // a reply cut short or otherwise unusable
};

struct TransferResult {
    TransferError error = TransferError::None;
    int httpStatus = 0;
    QByteArray body;      // as received
    QByteArray charset;   // from the Content-Type, lower case; empty when none
    QString message;      // why it failed, for the log

    bool ok() const { return error == TransferError::None; }
};

struct TransferLimits {
    int connectTimeoutMs = 5000;
    int readTimeoutMs = 30000;
    qint64 maxBytes = 1 << 20;
};

class ServiceTransfer : public QObject
{
    Q_OBJECT
public:
    // Takes ownership of `reply`.
    ServiceTransfer(QNetworkReply *reply, const TransferLimits &limits, QObject *parent = nullptr);
    // A transfer that failed before it could start.
    ServiceTransfer(TransferError error, const QString &message, QObject *parent = nullptr);
    ~ServiceTransfer() override;

    bool isFinished() const { return m_finished; }
    const TransferResult &result() const { return m_result; }
    // Ends the transfer now with `error` (nothing happens once it ended).
    void fail(TransferError error, const QString &message);

signals:
    // Emitted once, always from the event loop (never from inside the call
    // that started the transfer).
    void finished();

private:
    void onMetaData();
    void onData();
    void onActivity();
    void onFinished();
    void onTimeout();
    void finish();

    QNetworkReply *m_reply = nullptr;
    TransferLimits m_limits;
    QTimer m_idle;
    bool m_connected = false;
    bool m_finished = false;
    TransferResult m_result;
};

} // namespace halvane
