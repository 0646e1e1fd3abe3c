/*
 * A bot account plays one tournament game on the game service, taking the third seat of its own
 * game flow with the computer player. start() registers the account when asked, logs in, reads its
 * standing results, reads the table list and takes a seat. Each service call starts the next one
 * from its callback, so the steps run strictly in that order. Join then connects a table session
 * and a link that feed the flow's two remote seats and its deals. A timer drives Step until the
 * game ends or a link signal arrives. End records the first outcome only, leaves the table and
 * emits finished.
 */
#include "TourBot.h"

#include "core/Turn.h"
#include "net/TourTableLink.h"
#include "net/TourTableSession.h"
#include "net/codec/TourSeats.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"

namespace halvane {

namespace {

constexpr int GameCode = 57;

// Registration and login send the same record: the options' nick and password with a fixed city
// and e-mail.
TVyxUser Account(const TourBotOptions &options)
{
    TVyxUser user;
    user.Nick = options.nick;
    user.Pw = options.password;
    user.City = "Bots";
    user.EMail = "bot@127.0.0.1";
    return user;
}

} // namespace

// The timer is set up here, but it starts only in Join, so Step never runs before the flow has a
// game.
TourBot::TourBot(const TourBotOptions &options, QObject *parent)
    : QObject(parent), m_options(options), m_player(options.seed)
{
    ServiceConfig config;
    config.endpoints = ServiceEndpoints::OnHost(options.service);
    m_service = std::make_unique<ServiceClient>(config);
    m_player.SetSamplingLimit(options.samplingLimitMs);
    m_ticks.setInterval(options.stepMs);
    connect(&m_ticks, &QTimer::timeout, this, &TourBot::Step);
}

TourBot::~TourBot()
{
    // The link goes before the session it is joined to.
    m_link.reset();
    m_session.reset();
}

const char *TourBot::OutcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::None: return "none";
    case Outcome::Played: return "played";
    case Outcome::Aborted: return "aborted";
    case Outcome::TimedOut: return "timed-out";
    case Outcome::OwnTimeOut: return "own-time-out";
    case Outcome::Lost: return "lost";
    case Outcome::Broken: return "broken";
    case Outcome::Failed: return "failed";
    }
    return "none";
}

// Resets the outcome so that End can act again on a later start. Any registration result except
// Failed, an existing account included, goes on to the login.
void TourBot::start()
{
    m_outcome = Outcome::None;
    m_detail.clear();
    m_namedSeat = 0;
    if (!m_options.registerAccount) {
        Login();
        return;
    }
    m_service->start<RegisterResult>(AccountCalls::Register(Account(m_options)), this, [this](RegisterResult r) {
        if (r == RegisterResult::Failed)
            End(Outcome::Failed, QStringLiteral("the account could not be registered"));
        else
            Login();
    });
}

void TourBot::Login()
{
    m_service->start<LoginResult>(AccountCalls::Login(Account(m_options)), this, [this](const LoginResult &r) {
        if (!r.ok)
            End(Outcome::Failed, QStringLiteral("the login failed"));
        else
            ReadResults();
    });
}

void TourBot::ReadResults()
{
    m_service->start<TourResults>(GameServerCalls::Results(GameCode, m_options.nick), this,
                                  [this](const TourResults &r) {
                                      // A failed read, or a negative score, counts as zero. These
                                      // values go into the seat record and into StartGame.
                                      m_score = r.ok && r.Score >= 0 ? r.Score : 0;
                                      m_kon = r.ok ? r.Kon : 0;
                                      m_rating = r.ok ? r.Rating : 0;
                                      ReadTables();
                                  });
}

void TourBot::ReadTables()
{
    m_service->start<TableListResult>(GameServerCalls::TableList(GameCode), this, [this](const TableListResult &r) {
        if (!r.ok) {
            End(Outcome::Failed, QStringLiteral("no table list"));
            return;
        }
        // Table n is at the first table's port - 1 + n.
        m_host = m_options.hostAddress.empty() ? r.tables[0].IP : m_options.hostAddress;
        m_basePort = r.tables[0].Port - 1;
        // m_options.table counts from 1.
        const TVyxTable_3 &table = r.tables[size_t(m_options.table - 1)];
        int seat = m_options.seat;
        // As in the lobby: seat 2 once seat 1 is taken, seat 3 once seat 2 is.
        for (int s = 1; seat == 0 && s <= 3; ++s)
            if (table.Seat[size_t(s - 1)].Nick == "X" && (s == 1 || table.Seat[size_t(s - 2)].Nick != "X"))
                seat = s;
        // Reached only when no seat was given and the search found none. An explicit
        // m_options.seat skips the search.
        if (seat == 0) {
            End(Outcome::Failed, QStringLiteral("table %1 has no free seat").arg(m_options.table));
            return;
        }
        TakeSeat(seat);
    });
}

void TourBot::TakeSeat(int seat)
{
    TVyxClient own;
    own.Nick = m_options.nick;
    own.Score = m_score;
    own.Kon = m_kon;
    own.Rating = m_rating;
    own.Country = "1-001";
    own.City = "Bots";
    own.Sex = 'M';
    own.IP = "127.0.0.1";
    m_service->start<SeatResult>(GameServerCalls::Seat(GameCode, m_options.table, seat, SeatAction::Take, own), this,
                                 [this, seat](SeatResult r) {
                                     if (r != SeatResult::Done) {
                                         End(Outcome::Failed, QStringLiteral("seat %1 of table %2 refused")
                                                                  .arg(seat).arg(m_options.table));
                                         return;
                                     }
                                     // Kept only once the server grants the seat. Join uses it for
                                     // the session, the setup and the score mapping.
                                     m_seat = seat;
                                     Join();
                                 });
}

void TourBot::Join()
{
    // The old link goes before the session is replaced, which keeps the order the destructor also
    // follows.
    m_link.reset();
    m_session = std::make_unique<TourTableSession>();
    m_session->join(QString::fromStdString(m_host), quint16(m_basePort), m_options.table, m_seat);
    m_flow.SetSeat(1, &m_remote1);
    m_flow.SetSeat(2, &m_remote2);
    m_flow.SetSeat(3, &m_player);
    m_flow.SetDealSource(&m_deals);
    m_link = std::make_unique<TourTableLink>(m_flow, m_remote1, m_remote2, m_deals, *m_session);
    m_link->Clock().SetTickMs(m_options.clockTickMs);
    connect(m_link.get(), &TourTableLink::chatReceived, this, [this] { ++m_chatLines; });
    connect(m_link.get(), &TourTableLink::aborted, this, [this](int tableSeat) {
        m_namedSeat = tableSeat;
        End(Outcome::Aborted, QStringLiteral("a player interrupted the game"));
    });
    connect(m_link.get(), &TourTableLink::timedOut, this, [this](int tableSeat) {
        m_namedSeat = tableSeat;
        End(Outcome::TimedOut, QStringLiteral("a player's time is up"));
    });
    connect(m_link.get(), &TourTableLink::ownTimeOut, this,
            [this] { End(Outcome::OwnTimeOut, QStringLiteral("own time is up")); });
    connect(m_link.get(), &TourTableLink::connectionLost, this,
            [this] { End(Outcome::Lost, QStringLiteral("lost connection with the server")); });
    connect(m_link.get(), &TourTableLink::interrupted, this,
            [this] { End(Outcome::Broken, QStringLiteral("the server sent what does not fit the table")); });
    // Ends the bot only before session stage 2 and while no outcome is set. Later losses come
    // through the link's own signals.
    connect(m_session.get(), &TourTableSession::socketError, this, [this](const QString &reason) {
        if (m_outcome == Outcome::None && m_session->Stage() < 2)
            End(Outcome::Failed, QStringLiteral("server connection error: %1").arg(reason));
    });
    // The flow waits for the server's first deal.
    GameSetup setup = GameSetup::For(TableKind::Tournament, TourTableOptions(m_options.table), m_seat);
    m_flow.StartGame(setup, PlayerRecord{m_options.nick, m_kon, m_score, 8});
    // Ticking begins only now, when the flow has a game to drive.
    m_ticks.start();
    emit seated();
}

void TourBot::Step()
{
    const GameFlowState &s = m_flow.State();
    // Once an outcome is set, Step does nothing, so ticks still queued after End are harmless.
    if (!s.GameRunning || m_stalled || m_outcome != Outcome::None)
        return;
    if (s.GameFinished) {
        // The bot waits while the flow does not yet allow closing the game.
        if (!s.CloseAllowed)
            return;
        // m_scores is indexed by table seat: each flow seat's game score is stored at the table
        // seat OnlineSeatAtTable gives for it.
        for (int seat = 1; seat <= 3; ++seat)
            m_scores[size_t(OnlineSeatAtTable(m_seat, seat) - 1)] = s.Game.gameScore[size_t(seat - 1)];
        // The link is told the game finished before the flow is closed and End calls Leave.
        m_link->FinishGame();
        m_flow.Button8Click();
        End(Outcome::Played, QStringLiteral("played to its end"));
        return;
    }
    // Presses the flow's advance button whenever it waits on a click: at the start state, after a
    // trick and after a settled deal. Without this no person would click and the game would never
    // advance.
    if (s.StartButtonState == 1 || s.Turn == TurnState::TrickComplete || s.Turn == TurnState::DealSettled)
        m_flow.Button7Click();
    m_flow.Heartbeat();
}

void TourBot::End(Outcome outcome, const QString &detail)
{
    // The first outcome wins, so a link signal fired while End is leaving does not overwrite it.
    if (m_outcome != Outcome::None)
        return;
    m_outcome = outcome;
    m_detail = detail;
    m_ticks.stop();
    // m_link is still empty when End comes from a service step before Join.
    if (m_link)
        m_link->Leave();
    if (m_flow.State().GameRunning)
        m_flow.Abandon();
    emit finished();
}

} // namespace halvane
