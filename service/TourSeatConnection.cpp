/*
 * Wraps one accepted socket for a table seat. Incoming bytes go through a frame reader, and each
 * complete frame is emitted in order; send writes only while the connection is open. closed is
 * emitted at most once, whether the peer disconnects, a socket error occurs or close is called,
 * and after it nothing more is sent or read.
 */
#include "TourSeatConnection.h"

#include <QPointer>
#include <QTcpSocket>

namespace halvane::service {

namespace {

// A client sends a few frames a move; this many unread means a flood.
constexpr qint64 MaxBuffered = 64 * 1024;

} // namespace

TourSeatConnection::TourSeatConnection(QTcpSocket *socket, QObject *parent) : QObject(parent), m_socket(socket)
{
    // Once reparented, the socket is destroyed along with this connection.
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Qt stops reading from the socket once 64 KiB wait unread, so a flooding client cannot make
    // the buffer grow without limit.
    m_socket->setReadBufferSize(MaxBuffered);
    connect(m_socket, &QTcpSocket::readyRead, this, &TourSeatConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &TourSeatConnection::finish);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // After close, a late error does not abort a socket that is already disconnecting.
        if (m_open)
            m_socket->abort();
        finish();
    });
}

TourSeatConnection::~TourSeatConnection()
{
    // Cutting the signals first keeps the abort from calling finish and emitting closed from the
    // destructor.
    m_socket->disconnect(this);
    m_socket->abort();
}

void TourSeatConnection::send(const std::string &frame)
{
    if (m_open)
        m_socket->write(frame.data(), qint64(frame.size()));
}

void TourSeatConnection::close()
{
    if (!m_open)
        return;
    m_socket->flush();
    m_socket->disconnectFromHost();
    // closed is emitted right away instead of waiting for `disconnected`, which finish will then
    // ignore.
    finish();
}

void TourSeatConnection::onReadyRead()
{
    // The table may close this connection while it handles a frame.
    const QPointer<TourSeatConnection> alive(this);
    // The outer loop reads again because more bytes may arrive while frames are being handled.
    while (alive && m_open && m_socket->bytesAvailable() > 0) {
        const QByteArray bytes = m_socket->readAll();
        m_reader.feed(std::string_view(bytes.constData(), size_t(bytes.size())));
        while (alive && m_open && m_reader.hasFrame())
            emit frameReceived(m_reader.takeFrame());
    }
}

void TourSeatConnection::finish()
{
    if (!m_open)
        return;
    m_open = false;
    emit closed();
}

} // namespace halvane::service
