/*
 * Guest side of a LAN game. join drops any old session, queues a join request and connects.
 * onMessage sorts incoming text by its prefix. m_lanStage is 0 with no session, 1 while waiting
 * for a seat and 2 once seated. Chat and abort are handled at every stage, and deals and moves
 * only at stage 2. leave is silent, whereas a close from the other end reports either the host
 * leaving or a failed join.
 */
#include "LanGuest.h"

#include "LanPeerSession.h"
#include "net/codec/LanMessageCodec.h"

#include <QTcpSocket>

namespace halvane {

LanGuest::LanGuest(const std::string &name, QObject *parent) : QObject(parent), m_name(LanName(name))
{
}

LanGuest::~LanGuest() = default;

void LanGuest::join(const QString &address, quint16 port)
{
    // The seat counts as 2 until a grant says otherwise.
    leave();
    m_lanSeat = 2;
    m_lanStage = 1;
    m_guestCount = 0;
    m_joinPending = true;
    m_seatNames = SeatNames{};
    auto *socket = new QTcpSocket;
    m_session = new LanPeerSession(socket, this);
    connect(m_session, &LanPeerSession::messageReceived, this, &LanGuest::onMessage);
    connect(m_session, &LanPeerSession::closed, this, &LanGuest::onClosed);
    // Queued until the connection is up, so it goes out as it becomes writable.
    m_session->send(EncodeLanMessage(LanJoinRequest{LanGameCode, m_name}));
    socket->connectToHost(address, port);
}

void LanGuest::leave()
{
    if (!m_session)
        return;
    // Disconnecting first keeps the close from reaching onClosed, so leaving emits neither
    // hostLeft nor joinFailed.
    m_session->disconnect(this);
    m_session->close();
    m_session->deleteLater();
    m_session = nullptr;
    m_lanStage = 0;
}

bool LanGuest::connected() const
{
    return m_session && m_session->isConnected();
}

void LanGuest::sendMove(const std::string &move)
{
    if (m_session && seated())
        m_session->send(move);
}

void LanGuest::sendChat(const std::string &text)
{
    if (m_session && seated())
        m_session->send(EncodeLanMessage(LanChat{m_lanSeat, text}));
}

void LanGuest::onMessage(const QByteArray &text)
{
    const std::string_view bytes(text.constData(), size_t(text.size()));
    if (text.startsWith('s')) {
        const auto message = DecodeLanMessage(bytes);
        if (const auto *chat = message ? std::get_if<LanChat>(&*message) : nullptr)
            emit chatReceived(chat->seat, QByteArray::fromStdString(chat->text));
        return;
    }
    // Handled before the stage checks, so an abort ends a pending join too.
    if (bytes.substr(0, 5) == "abort") {
        leave();
        emit aborted();
        return;
    }
    // A grant counts only while waiting, so a second grant is ignored.
    if (text.startsWith("connect2") && m_lanStage == 1) {
        const auto message = DecodeLanMessage(bytes);
        if (const auto *grant = message ? std::get_if<LanSeatGrant>(&*message) : nullptr)
            takeSeat(*grant);
        return;
    }
    // Only a guest in seat 2 learns of a third player this way.
    if (text.startsWith("connect3") && m_lanStage == 2 && m_lanSeat == 2) {
        const auto message = DecodeLanMessage(bytes);
        if (const auto *notice = message ? std::get_if<LanThirdPlayerNotice>(&*message) : nullptr) {
            m_guestCount = 1;
            m_seatNames = SeatNamesFromLan(m_lanSeat, notice->lanNames);
            emit seatNamesChanged();
        }
        return;
    }
    // Deals and moves before a seat are dropped.
    if (m_lanStage != 2)
        return;
    if (text.startsWith('b')) {
        emit dealReceived(text);
        return;
    }
    for (std::string_view move : SplitLanMoves(bytes)) {
        if (!m_session)
            return; // a receiver left the game in the middle of the run
        emit moveReceived(QByteArray(move.data(), qsizetype(move.size())));
    }
}

void LanGuest::takeSeat(const LanSeatGrant &grant)
{
    m_lanStage = 2;
    m_joinPending = false;
    m_lanSeat = grant.lanSeat;
    // Seat 3 means one other guest is already seated.
    m_guestCount = grant.lanSeat == 3 ? 1 : 0;
    m_seatNames = SeatNamesFromLan(m_lanSeat, grant.lanNames);
    emit seatGranted(m_lanSeat);
}

void LanGuest::onClosed()
{
    // Read before m_lanStage is reset, which decides between hostLeft and joinFailed.
    const bool wasSeated = seated();
    m_session->deleteLater();
    m_session = nullptr;
    m_lanStage = 0;
    if (wasSeated) {
        emit hostLeft();
    } else {
        m_joinPending = true;
        emit joinFailed();
    }
}

} // namespace halvane
