#pragma once
// A LAN game on the main window: takes over the connection the welcome
// dialog made, joins it to the game flow (LanTableLink), sends the chat line
// (Edit1 / BitBtn1) and shows the lines of every seat on the chat panel. A
// game broken off by a peer ends here with "WWrongs" and the message that a
// player has interrupted the game; the window then goes back to the menu.

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QObject>
#include <QString>

#include "core/GameFlow.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"
#include "net/codec/LanSeats.h"

#include <functional>
#include <memory>

namespace halvane {

class LanGuest;
class LanHost;
class LanTableLink;

class LanPlay : public QObject
{
    Q_OBJECT
public:
    LanPlay(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals &deals,
            std::shared_ptr<LanHost> host, std::shared_ptr<LanGuest> guest, QObject *parent = nullptr);
    ~LanPlay() override;

    int OwnLanSeat() const;
    const SeatNames &Names() const;
    LanTableLink &Link() { return *m_link; }

    // Sends a chat line of this player (cut to the chat line's 15 characters)
    // and shows it here too; an empty line sends nothing.
    void SendChat(const QString &line);
    // This machine leaves: the connection closes.
    void Leave();

    static constexpr int ChatLength = 15;

signals:
    // A chat line to show: the writer's LAN seat (the colour) and the text.
    void chatLine(int lanSeat, const QString &text, bool received);
    // The game was broken off by a peer or by input that does not fit.
    void interrupted();

private:
    std::shared_ptr<LanHost> m_host;
    std::shared_ptr<LanGuest> m_guest;
    std::unique_ptr<LanTableLink> m_link;
};

} // namespace halvane
