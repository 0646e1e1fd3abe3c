/*
 * Accepts guest connections, holds each as a pending session until it sends a join request, then
 * seats it in the next guest slot and sends it its seat grant with the table's names. Seated
 * guests' chat and moves are checked against their seat, relayed to the other guest through
 * SendToTable and raised as signals for the host's own table. Guest slot i is LAN seat i + 2, and
 * m_guestCount starts at -1, so the first guest fills slot 0. A seated guest's connection ending
 * clears its slot and, while a game runs with two guests, sends "abort" to the other.
 */
#include "LanHost.h"

#include "LanPeerSession.h"
#include "net/codec/LanMessageCodec.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace halvane {

namespace {

// A view over the array's bytes without copying them; it is valid only while `bytes` lives and is
// unchanged.
std::string_view View(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

} // namespace

LanHost::LanHost(const std::string &hostName, QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    // No guests yet: the count is -1 and both guest names are empty.
    m_seatNames = HostSeatNames(hostName, -1, {}, {});
    connect(m_server, &QTcpServer::newConnection, this, &LanHost::onNewConnection);
}

LanHost::~LanHost() = default;

bool LanHost::listen(quint16 port, const QHostAddress &address)
{
    return m_server->listen(address, port);
}

quint16 LanHost::port() const
{
    return m_server->serverPort();
}

QString LanHost::errorString() const
{
    return m_server->errorString();
}

void LanHost::stop()
{
    m_server->close();
    m_gameRunning = false;
    for (LanPeerSession *session : m_pending)
        session->deleteLater();
    m_pending.clear();
    // Sessions are detached from this host before closing, so their `closed` does not reach
    // onGuestClosed and send "abort" or emit guestLeft during the shutdown.
    for (LanPeerSession *&guest : m_guests) {
        if (guest) {
            guest->disconnect(this);
            guest->close();
            guest->deleteLater();
            guest = nullptr;
        }
    }
}

void LanHost::closeJoining()
{
    m_joining = false;
    // Joining stays off from here, so onNewConnection and onPendingMessage turn every later
    // connection away; connections still waiting are dropped now.
    for (LanPeerSession *session : m_pending)
        session->deleteLater();
    m_pending.clear();
}

void LanHost::SendToTable(int origin, const std::string &text)
{
    // Origin 2 is connection 0, origin 3 connection 1; the host's own (1) matches none.
    const int originIndex = origin - 2;
    for (int index = 0; index < MaxGuests; ++index) {
        // Only slots up to m_guestCount take part. With two guests and origin 2, originIndex is 0
        // and only slot 1 receives; origin 1 gives -1, which matches no slot.
        if (index != originIndex && index <= m_guestCount && m_guests[size_t(index)])
            m_guests[size_t(index)]->send(text);
    }
}

void LanHost::sendChat(const std::string &text)
{
    SendToTable(1, EncodeLanMessage(LanChat{1, text}));
}

void LanHost::sendAbort()
{
    SendToTable(1, EncodeLanMessage(LanAbort{}));
}

void LanHost::onNewConnection()
{
    // One signal may announce several connections, so the loop takes every pending one.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        auto *session = new LanPeerSession(socket, this);
        // With two guests seated m_guestCount is 1, and 1 + 1 >= 2 turns the newcomer away at
        // once.
        if (!m_joining || m_guestCount + 1 >= MaxGuests) {
            session->close();
            session->deleteLater();
            continue;
        }
        // Closing the oldest removes it from m_pending before the push, so at most
        // MaxPendingConnections sessions wait.
        if (int(m_pending.size()) >= MaxPendingConnections)
            m_pending.front()->close(); // leaves m_pending through dropPending
        m_pending.push_back(session);
        connect(session, &LanPeerSession::messageReceived, this,
                [this, session](const QByteArray &text) { onPendingMessage(session, text); });
        connect(session, &LanPeerSession::closed, this, [this, session] { dropPending(session); });
    }
}

void LanHost::onPendingMessage(LanPeerSession *session, const QByteArray &text)
{
    const auto message = DecodeLanMessage(View(text));
    const auto *join = message ? std::get_if<LanJoinRequest>(&*message) : nullptr;
    if (!join)
        return; // not a join request: ignored, the connection may still ask properly
    // Checked again: the join phase may have closed, or the slots filled, since this connection
    // arrived.
    if (!m_joining || m_guestCount + 1 >= MaxGuests) {
        // A third player: turned away without touching the seated ones.
        session->close();
        return;
    }
    seatGuest(session, join->name);
}

void LanHost::seatGuest(LanPeerSession *session, const std::string &name)
{
    // Drops the pending handlers, so a later `closed` no longer reaches dropPending; the session
    // leaves m_pending without being deleted.
    session->disconnect(this);
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), session), m_pending.end());
    ++m_guestCount;
    const int index = m_guestCount;
    // The count was raised first: -1 becomes 0 for the first guest, 1 for the second.
    m_guests[size_t(index)] = session;
    m_guestNames[size_t(index)] = LanName(name);
    m_seatNames = HostSeatNames(hostName(), m_guestCount, m_guestNames[0], m_guestNames[1]);
    connect(session, &LanPeerSession::messageReceived, this,
            [this, index](const QByteArray &text) { onGuestMessage(index, text); });
    connect(session, &LanPeerSession::closed, this, [this, index] { onGuestClosed(index); });

    const auto lanNames = LanNamesFromSeats(1, m_seatNames);
    // The first guest is granted LAN seat 2, the second LAN seat 3.
    session->send(EncodeLanMessage(LanSeatGrant{index + 2, lanNames}));
    // When the second guest sits, the first one learns of it with the same names.
    if (index == 1 && m_guests[0])
        m_guests[0]->send(EncodeLanMessage(LanThirdPlayerNotice{lanNames}));
    emit guestSeated(index + 2);
}

void LanHost::dropPending(LanPeerSession *session)
{
    const auto found = std::find(m_pending.begin(), m_pending.end(), session);
    if (found == m_pending.end())
        return;
    m_pending.erase(found);
    session->deleteLater();
}

void LanHost::onGuestMessage(int index, const QByteArray &text)
{
    const int seat = index + 2;
    if (text.startsWith('s')) {
        const auto message = DecodeLanMessage(View(text));
        const auto *chat = message ? std::get_if<LanChat>(&*message) : nullptr;
        // The seat comes from the connection's slot, not from the text, so a chat line claiming
        // another seat is dropped.
        if (!chat || chat->seat != seat)
            return; // a line in another seat's name is not passed on
        // Seat 2 has someone to relay to only when a second guest sits at seat 3; seat 3 exists
        // only then.
        if ((seat == 2 && m_guestCount >= 1) || seat == 3)
            SendToTable(seat, std::string(View(text)));
        emit chatReceived(seat, QByteArray::fromStdString(chat->text));
        return;
    }
    if (text.startsWith('h'))
        onGuestMoves(index, text);
    // "abort", join requests of a seated guest and anything else: ignored.
}

void LanHost::onGuestMoves(int index, const QByteArray &text)
{
    const int seat = index + 2;
    LanPeerSession *guest = m_guests[size_t(index)];
    // One text may hold several moves; each piece is decoded alone and non-moves are skipped.
    for (std::string_view piece : SplitLanMoves(View(text))) {
        const auto message = DecodeLanMessage(piece);
        if (!message || !IsLanMove(*message))
            continue;
        // The digit at index 4 of the piece is compared with the seat of this connection.
        if (piece[4] - '0' != seat) {
            // A move in another seat's name: this guest is out of the game.
            guest->close();
            return;
        }
        SendToTable(seat, std::string(piece));
        emit moveReceived(seat, QByteArray(piece.data(), qsizetype(piece.size())));
        // A receiver of moveReceived may have closed this guest; its remaining moves are then
        // dropped.
        if (!guest->isOpen())
            return;
    }
}

void LanHost::onGuestClosed(int index)
{
    LanPeerSession *gone = m_guests[size_t(index)];
    // A second `closed` for an emptied slot is ignored.
    if (!gone)
        return;
    m_guests[size_t(index)] = nullptr;
    gone->deleteLater();
    // m_guestCount is not lowered, so with two guests ever seated the other one hears "abort"; the
    // emptied slot is skipped by SendToTable.
    if (m_gameRunning && m_guestCount >= 1)
        sendAbort();
    emit guestLeft(index + 2);
}

} // namespace halvane
