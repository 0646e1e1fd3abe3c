/*
 * Wraps one TCP socket: outgoing texts are framed and written, or queued until the socket
 * connects, and incoming bytes go through a frame reader that yields whole messages, emitted in
 * order. m_closed gates every path, and finish sets it once and emits `closed`, so a local close,
 * a disconnect, a socket error and broken framing each end the session with a single `closed`.
 */
#include "LanPeerSession.h"

#include <QPointer>
#include <QTcpSocket>

namespace halvane {

LanPeerSession::LanPeerSession(QTcpSocket *socket, QObject *parent) : QObject(parent), m_socket(socket)
{
    // The session owns the socket from here: deleting the session deletes the socket.
    m_socket->setParent(this);
    // Small messages go out at once instead of waiting to be coalesced.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::connected, this, &LanPeerSession::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &LanPeerSession::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &LanPeerSession::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &LanPeerSession::onError);
}

LanPeerSession::~LanPeerSession()
{
    // No signals from a session being torn down.
    m_socket->disconnect(this);
    // Abort drops the connection at once without waiting for unsent data.
    m_socket->abort();
}

bool LanPeerSession::isConnected() const
{
    return !m_closed && m_socket->state() == QAbstractSocket::ConnectedState;
}

void LanPeerSession::send(const std::string &text)
{
    // Empty texts and texts after the end are neither sent nor queued.
    if (m_closed || text.empty())
        return;
    if (isConnected())
        write(text);
    else
        m_queue.push_back(text);
}

void LanPeerSession::write(const std::string &text)
{
    const std::string frame = FrameLanMessage(text);
    if (!frame.empty())
        m_socket->write(frame.data(), qint64(frame.size()));
}

void LanPeerSession::close()
{
    if (m_closed)
        return;
    m_socket->flush();
    m_socket->disconnectFromHost();
    // `closed` is emitted here at once; the socket's later `disconnected` finds m_closed set and
    // does nothing.
    finish();
}

void LanPeerSession::onConnected()
{
    std::vector<std::string> queued;
    // The queue is emptied before writing, so texts sent from a `connected` handler go straight
    // out after it.
    queued.swap(m_queue);
    for (const std::string &text : queued)
        write(text);
    emit connected();
}

void LanPeerSession::onReadyRead()
{
    // A receiver may close or even delete this session while it handles a message.
    const QPointer<LanPeerSession> alive(this);
    while (alive && !m_closed && m_socket->bytesAvailable() > 0) {
        const QByteArray bytes = m_socket->readAll();
        // `sound` is false once the framing breaks; messages completed before the fault are still
        // emitted first.
        const bool sound = m_reader.feed(std::string_view(bytes.constData(), size_t(bytes.size())));
        while (alive && !m_closed && m_reader.hasMessage()) {
            const std::string text = m_reader.takeMessage();
            emit messageReceived(QByteArray(text.data(), qsizetype(text.size())));
        }
        // Each check of `alive` and m_closed guards against a receiver that closed or deleted the
        // session during an emit.
        if (alive && !m_closed && !sound) {
            emit protocolError();
            if (alive && !m_closed) {
                m_socket->abort();
                finish();
            }
        }
    }
}

void LanPeerSession::onDisconnected()
{
    finish();
}

void LanPeerSession::onError()
{
    if (m_closed)
        return;
    // A peer closing its end is an ordinary end, not an error to show.
    if (m_socket->error() != QAbstractSocket::RemoteHostClosedError)
        emit socketError(m_socket->errorString());
    // A receiver of socketError may already have closed the session.
    if (!m_closed) {
        m_socket->abort();
        finish();
    }
}

void LanPeerSession::finish()
{
    if (m_closed)
        return;
    m_closed = true;
    m_queue.clear();
    emit closed();
}

} // namespace halvane
