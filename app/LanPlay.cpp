/*
 * Joins a LAN connection already made, as host or as guest, to the game flow through a
 * LanTableLink it owns, and carries chat both ways. Which side it is follows only from whether the
 * host pointer is set: the constructor and every method test it, so the guest must be set whenever
 * the host is not. Chat travels as Windows-1251 bytes. Lines received and this player's own sent
 * lines both come out of chatLine, and its last argument tells them apart. The link's interrupted
 * signal is passed on as it is.
 */
#include "LanPlay.h"

#include "core/Cp1251.h"
#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "net/LanTableLink.h"

namespace halvane {

namespace {

// Chat bytes from the wire are Windows-1251 and are converted through UTF-8; the explicit size
// keeps any zero bytes inside the text.
QString FromWire(const QByteArray &text)
{
    return QString::fromStdString(Cp1251ToUtf8(std::string_view(text.constData(), size_t(text.size()))));
}

} // namespace

LanPlay::LanPlay(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals &deals,
                 std::shared_ptr<LanHost> host, std::shared_ptr<LanGuest> guest, QObject *parent)
    : QObject(parent), m_host(std::move(host)), m_guest(std::move(guest))
{
    if (m_host) {
        // The host's link is built without the ReceivedDeals; only the guest's link is handed
        // them.
        m_link = std::make_unique<LanTableLink>(flow, seat1, seat2, *m_host);
        connect(m_host.get(), &LanHost::chatReceived, this, [this](int seat, const QByteArray &text) {
            emit chatLine(seat, FromWire(text), true);
        });
    } else {
        m_link = std::make_unique<LanTableLink>(flow, seat1, seat2, deals, *m_guest);
        connect(m_guest.get(), &LanGuest::chatReceived, this, [this](int seat, const QByteArray &text) {
            emit chatLine(seat, FromWire(text), true);
        });
    }
    connect(m_link.get(), &LanTableLink::interrupted, this, &LanPlay::interrupted);
}

LanPlay::~LanPlay()
{
    // The link lets go of the seats before the session goes.
    m_link.reset();
}

int LanPlay::OwnLanSeat() const
{
    return m_link->OwnLanSeat();
}

const SeatNames &LanPlay::Names() const
{
    return m_host ? m_host->seatNames() : m_guest->seatNames();
}

void LanPlay::SendChat(const QString &line)
{
    // The line is cut to ChatLength (15) characters before the empty test, so a 20-character line
    // sends its first 15. Once the link is interrupted, nothing goes out.
    const QString text = line.left(ChatLength);
    if (text.isEmpty() || m_link->Interrupted())
        return;
    const std::string bytes = Utf8ToCp1251(text.toStdString());
    if (m_host)
        m_host->sendChat(bytes);
    else
        m_guest->sendChat(bytes);
    // The own line is echoed after sending, under this machine's LAN seat, with received false.
    emit chatLine(OwnLanSeat(), text, false);
}

void LanPlay::Leave()
{
    m_link->Leave();
}

} // namespace halvane
