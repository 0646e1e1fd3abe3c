#pragma once
// What every link between a network session and the game flow of its table
// shares (LanTableLink, TourTableLink): the flow and the two remote seats,
// the inbox of received messages that are applied in order once the table
// can take them, the hand-over of a checked move to its seat, and leaving
// the table. A message that does not fit, or a peer that floods the table,
// breaks the game off here (`interrupted`).

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "core/GameFlow.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"

#include <deque>
#include <string_view>

namespace halvane {

class PeerTableLink : public QObject
{
    Q_OBJECT
public:
    ~PeerTableLink() override;

    // The game was broken off (a peer gone, an abort, a message that does not fit).
    bool Interrupted() const { return m_interrupted; }
    // Received messages not yet applied.
    int Pending() const { return int(m_inbox.size()); }
    // This machine leaves the table: nothing more is sent or applied.
    virtual void Leave() = 0;

signals:
    // The game ends here before its end; the window tells the player.
    void interrupted();

protected:
    struct Received {
        enum class Kind { Deal, Move, End } kind = Kind::Move;
        int from = 1; // the sender's seat, where the session knows it
        QByteArray bytes;
    };

    // Table seat 1 is a peer's on every machine: its seat passes the table's
    // events to `forward`, so each event is seen once.
    PeerTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals *deals,
                  RemoteSeat::Forward forward, QObject *parent);

    // Queues what arrived and applies what the table can take now.
    void Receive(const Received &received);
    void Drain();
    // The table stands still for a move: no wait, nothing kept in the seats
    // or the deal source, a deal on the table that is not to be settled.
    bool AtRest() const;
    // Whether the first queued message can be applied now.
    virtual bool ReadyFor(const Received &next) const = 0;
    // Applies one message; false when it does not fit the table.
    virtual bool Apply(const Received &received) = 0;
    // Everything queued has been applied.
    virtual void Drained() {}
    // Gives a checked move to its seat and lets the flow take it; false when
    // there is no such seat or the flow refused what the check let through
    // (the tables would part).
    bool HandOver(RemoteSeat *seat, const PeerMove &move);
    // The part of leaving that every link does; false when it had left already.
    bool LeaveTable();
    // Breaks the game off here.
    void Interrupt();

    static std::string_view View(const QByteArray &bytes)
    {
        return std::string_view(bytes.constData(), size_t(bytes.size()));
    }

    GameFlow &m_flow;
    RemoteSeat &m_seat1;
    RemoteSeat &m_seat2;
    ReceivedDeals *m_deals = nullptr;
    QTimer m_retry;
    bool m_interrupted = false;
    bool m_left = false;

private:
    std::deque<Received> m_inbox;
};

} // namespace halvane
