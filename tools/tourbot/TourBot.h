#pragma once
// A computer player for the tournament's tables, with no window: it logs in
// with its account, takes a seat at a table through the game server's web
// calls (as the lobby does), joins the table over the table protocol and
// plays its seat with the game's computer player through the game's own
// flow and TourTableLink, as a person's window does. One game per start().

#include <QObject>
#include <QTimer>

#include "core/ComputerSeat.h"
#include "core/GameFlow.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"
#include "core/SilentGameView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace halvane {

class ServiceClient;
class TourTableLink;
class TourTableSession;

struct TourBotOptions {
    std::string service = "127.0.0.1:8057"; // the web service, HOST:PORT
    std::string nick;                       // Windows-1251
    std::string password;
    bool registerAccount = false;           // create the account when it does not exist yet
    int table = 1;                          // 1..10
    int seat = 0;                           // 1..3; 0: the first seat the lobby would let it take
    std::string hostAddress;                // replaces the table list's address (the operator's field)
    std::uint64_t seed = 1;
    int samplingLimitMs = 100;              // the computer player's thinking per card
    int stepMs = 10;                        // between the bot's steps at the table
    int clockTickMs = 1000;                 // the move clock's second
};

class TourBot : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { None, Played, Aborted, TimedOut, OwnTimeOut, Lost, Broken, Failed };

    explicit TourBot(const TourBotOptions &options, QObject *parent = nullptr);
    ~TourBot() override;

    // Logs in, takes the seat, joins and plays one game; `finished` at its end.
    void start();
    // Tests: the bot's own player stops moving (its clock then runs out).
    void SetStalled(bool stalled) { m_stalled = stalled; }

    const TourBotOptions &Options() const { return m_options; }
    int Seat() const { return m_seat; }
    Outcome Result() const { return m_outcome; }
    QString Detail() const { return m_detail; }
    // The game's final scores by online seat (once Played).
    std::array<int, 3> Scores() const { return m_scores; }
    // The table seat named by an abort or a time-out.
    int NamedTableSeat() const { return m_namedSeat; }
    // Chat lines the table forwarded to this bot.
    int ChatLines() const { return m_chatLines; }
    const GameFlow &Flow() const { return m_flow; }
    static const char *OutcomeName(Outcome outcome);

signals:
    // The seat is taken at the web calls and the table connection is opening.
    void seated();
    void finished();

private:
    void Login();
    void ReadResults();
    void ReadTables();
    void TakeSeat(int seat);
    void Join();
    void Step();
    void End(Outcome outcome, const QString &detail);

    TourBotOptions m_options;
    std::unique_ptr<ServiceClient> m_service;
    SilentGameView m_view;
    GameEndSteps m_steps;
    GameFlow m_flow{m_view, m_steps};
    ComputerSeat m_player;
    RemoteSeat m_remote1;
    RemoteSeat m_remote2;
    ReceivedDeals m_deals;
    std::unique_ptr<TourTableSession> m_session;
    std::unique_ptr<TourTableLink> m_link;
    QTimer m_ticks;
    std::string m_host;
    int m_basePort = 0;
    int m_seat = 0;
    int m_score = 0, m_kon = 0, m_rating = 0;
    std::array<int, 3> m_scores{};
    int m_namedSeat = 0;
    int m_chatLines = 0;
    Outcome m_outcome = Outcome::None;
    QString m_detail;
    bool m_stalled = false;
};

} // namespace halvane
