/*
 * Owns one TCP socket to a game-server table and turns it into typed signals. join resets all
 * state and connects. Frames sent before the connection is up are queued and flushed right after
 * the join frame. Incoming bytes are cut into frames by the reader, decoded and dispatched in
 * order. m_open guards every path, so finish runs its cleanup and closed at most once per join,
 * while m_stage separates a lost connection from a finished game.
 */
#include "TourTableSession.h"

#include "net/codec/TourFrameCodec.h"

#include <QPointer>
#include <QTcpSocket>

namespace halvane {

namespace {

QByteArray Bytes(const std::string &text)
{
    // The size is passed explicitly, so embedded zero bytes are kept and no terminator is needed.
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

TourTableSession::TourTableSession(QObject *parent) : QObject(parent) {}

TourTableSession::~TourTableSession()
{
    if (m_socket) {
        // Disconnecting before abort keeps the socket's last signals from reaching a session being
        // destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

bool TourTableSession::isConnected() const
{
    return m_open && m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void TourTableSession::join(const QString &host, quint16 basePort, int table, int seat)
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        // deleteLater is used because join may be called from within one of the old socket's
        // signals.
        m_socket->deleteLater();
    }
    // A fresh reader keeps leftover partial bytes from an earlier connection from joining the new
    // stream.
    m_reader = TourFrameReader(TourFrameReader::From::Server);
    m_queue.clear();
    m_table = table;
    m_seat = seat;
    m_stage = 1;
    m_open = true;
    m_socket = new QTcpSocket(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::connected, this, &TourTableSession::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &TourTableSession::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &TourTableSession::finish);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TourTableSession::onError);
    // Each table has its own port: with basePort 4000, table 3 connects to 4003. The quint16 cast
    // wraps a sum above 65535.
    m_socket->connectToHost(host, quint16(basePort + table));
}

void TourTableSession::send(const TourMessage &message)
{
    if (!m_open)
        return;
    const std::string frame = EncodeTourFrame(message);
    // Until the socket is connected, frames are held in order in m_queue.
    if (isConnected())
        m_socket->write(frame.data(), qint64(frame.size()));
    else
        m_queue.push_back(frame);
}

void TourTableSession::leave()
{
    send(TourLeave{m_seat});
    // Dropping the stage to 0 first means finish sees no joined stage and emits no connectionLost
    // for a deliberate leave.
    m_stage = 0;
    close();
}

void TourTableSession::close()
{
    if (!m_open)
        return;
    if (m_socket) {
        m_socket->flush();
        m_socket->disconnectFromHost();
    }
    // closed is emitted here at once. The socket's later disconnected signal finds m_open false
    // and does nothing.
    finish();
}

void TourTableSession::onConnected()
{
    // The socket is already connected here, so the join is written directly and precedes every
    // queued frame.
    send(TourJoin{m_seat});
    std::vector<std::string> queued;
    queued.swap(m_queue);
    for (const std::string &frame : queued)
        m_socket->write(frame.data(), qint64(frame.size()));
    m_stage = 2;
    emit joined();
}

void TourTableSession::onReadyRead()
{
    // A receiver may close or delete the session while it handles a frame.
    const QPointer<TourTableSession> alive(this);
    // Each emitted signal may close or delete the session, so both loops recheck alive and m_open
    // before touching the socket or reader again.
    while (alive && m_open && m_socket->bytesAvailable() > 0) {
        const QByteArray bytes = m_socket->readAll();
        m_reader.feed(std::string_view(bytes.constData(), size_t(bytes.size())));
        while (alive && m_open && m_reader.hasFrame())
            handle(m_reader.takeFrame());
    }
}

void TourTableSession::handle(const std::string &frame)
{
    const auto message = DecodeTourFrame(frame);
    if (!message)
        return; // what fits no frame is ignored
    // The server never returns a client's own frames; one that claims this seat is not another player's.
    if (frame.size() == TourFrameLength && TourFrameSeat(frame) == m_seat)
        return;
    if (std::holds_alternative<TourDeal>(*message)) {
        emit dealReceived(Bytes(frame));
    } else if (IsTourMove(*message)) {
        emit moveReceived(Bytes(frame));
    } else if (const auto *chat = std::get_if<TourChat>(&*message)) {
        emit chatReceived(chat->seat, Bytes(chat->text));
    } else if (std::holds_alternative<TourGameOver>(*message)) {
        // Once the table is at stage 10, a later game-over, abort or time-out is ignored, so each
        // end is reported at most once.
        if (m_stage == 10)
            return;
        m_stage = 10;
        emit gameOver();
    } else if (const auto *abort = std::get_if<TourAbort>(&*message)) {
        if (m_stage == 10)
            return;
        m_stage = 10;
        emit aborted(abort->seat);
    } else if (const auto *timeOut = std::get_if<TourTimeOut>(&*message)) {
        if (m_stage == 10)
            return;
        m_stage = 10;
        emit timedOut(timeOut->seat);
    }
}

void TourTableSession::onError()
{
    if (!m_open)
        return;
    // A server closing its end is an ordinary end, not an error to show.
    if (m_socket->error() != QAbstractSocket::RemoteHostClosedError)
        emit socketError(m_socket->errorString());
    // m_open is checked again because a socketError handler may already have closed the session.
    if (m_open) {
        m_socket->abort();
        finish();
    }
}

void TourTableSession::finish()
{
    if (!m_open)
        return;
    m_open = false;
    m_queue.clear();
    // Only a connection that ends while joined (stage 2) counts as lost; stage 10 is kept so
    // Stage() still shows the game ended.
    const bool lost = m_stage == 2;
    if (m_stage != 10)
        m_stage = 0;
    if (lost)
        emit connectionLost();
    emit closed();
}

} // namespace halvane
