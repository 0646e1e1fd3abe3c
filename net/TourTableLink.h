#pragma once
// Joins a game-server table connection (TourTableSession) to the game flow
// of the table, as LanTableLink does for a LAN game. What this client's
// player does goes out as frames (cards and orders; online seat 1 also its
// start, its "Ok", its "Next Round" as "bnext" and, when it closes the
// finished game, the result). What arrives is checked against the table as
// it stands when its turn comes (TourMoveCheck) and put into the sender's
// remote seat, so the flow applies it through the same step a local move
// takes; the server's deals go into the table's ReceivedDeals with the
// table's rules. The move clock (the main window's `TimerTimer`) runs with the game.
//
// How the window uses it:
//  - build the flow with RemoteSeats at table seats 1 and 2, the person at 3,
//    `flow.SetDealSource(&deals)`; `session.join(host, basePort, n, seat)`;
//    then the link over them, and start the game either at once or on
//    `firstDeal` with GameSetup::For(TableKind::Tournament,
//    TourTableOptions(n), seat) (`PlayerSlot` 8); the flow waits for the deal.
//  - draw `Clock()`'s ticks with DrawTurnTimer, play its sounds.
//  - on `gameOver` enable Button8 and disable the chat; on `aborted`,
//    `timedOut`, `ownTimeOut` and `connectionLost` show the attention dialog
//    (the link has already left the table: clock cleared, connection closed)
//    and end the game there.
//  - call `FinishGame()` when Button8 closes the finished game, `SendChat`
//    for the chat line, `Leave()` for "Exit to menu".
//  - the lobby's log-off before a game is `session.leave()` ("disA"); a
//    failed connection is the session's `socketError` (`JoinPending`);
//    `session.Stage()` is `TableStage`.

#include "PeerTableLink.h"
#include "net/TourMoveClock.h"
#include "net/codec/TourMessage.h"

#include <string>

namespace halvane {

class TourTableSession;

class TourTableLink : public PeerTableLink
{
    Q_OBJECT
public:
    // The session has been asked to join (its seat and table are set).
    TourTableLink(GameFlow &flow, RemoteSeat &seat1, RemoteSeat &seat2, ReceivedDeals &deals,
                  TourTableSession &session, QObject *parent = nullptr);
    ~TourTableLink() override;

    int OnlineSeat() const { return m_ownSeat; }
    int TableNumber() const { return m_table; }
    TourMoveClock &Clock() { return m_clock; }
    // Deals received so far.
    int DealsReceived() const { return m_dealsReceived; }

    // Button8 on a finished game: online seat 1 sends the result; the
    // connection closes.
    void FinishGame();
    // One chat line (at most 15 characters).
    void SendChat(const std::string &line);
    // Leaves the table: the clock stops, nothing more is sent or applied, the connection closes.
    void Leave() override;

signals:
    void firstDeal();
    void chatReceived(int tableSeat, const QByteArray &line);
    void gameOver();
    // The player at that table seat left, or broke the rules.
    void aborted(int tableSeat);
    // That table seat's clock ran out at its own client.
    void timedOut(int tableSeat);
    // This client's own clock ran out: "TOut" has gone to the server.
    void ownTimeOut();
    void connectionLost();
    // (and PeerTableLink's `interrupted`: a frame from the server does not fit the table)

private:
    void Forward(const TableEvent &event);
    void Send(const TourMessage &message);
    // Everything is taken in order, once the table stands still (a deal once
    // the moves of the deal before have been played).
    bool ReadyFor(const Received &next) const override;
    bool Apply(const Received &received) override;
    bool SettledForDeal() const;
    bool ApplyDeal(const QByteArray &frame);
    bool ApplyMove(const QByteArray &frame);
    void ApplyEnd();
    RemoteSeat *RemoteAt(int tableSeat) const;
    void UpdateClock();
    void OnOwnTimeOut();
    void BrokenOff();

    TourTableSession &m_session;
    TourMoveClock m_clock;
    int m_ownSeat = 1;
    int m_table = 1;
    int m_dealsReceived = 0;
    std::array<int, 3> m_finalScores{}; // by online seat
    bool m_scoresKnown = false;
    QTimer m_clockCheck;
};

} // namespace halvane
