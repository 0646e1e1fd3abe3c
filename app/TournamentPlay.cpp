#include "TournamentPlay.h"

#include "records/codec/GameRecorder.h"
#include "records/codec/HistoryFile.h"

#include "GameController.h"
#include "GameSession.h"
#include "TForm1.h"
#include "WorldRecords.h"
#include "core/Cp1251.h"
#include "net/TourMoveClock.h"
#include "net/TourTableLink.h"
#include "net/TourTableSession.h"
#include "online/client/ServiceClient.h"
#include "online/codec/GameServerCalls.h"
#include "online/dialogs/TFTour3.h"
#include "online/world/WorldTopTen.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/Dictionary.h"
#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "table/MenuSurroundings.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/LanPhrases.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/phrases/RecordsPhrases.h"
#include "table/phrases/TournamentPhrases.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace halvane {

namespace {

constexpr int GameCode = 57;
// The game server records a finished game a moment after its result frame:
// the results are asked again this often before the entry is written.
constexpr int ResultAttempts = 10;
constexpr int ResultRetryMs = 300;

QString Text(const std::string &bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}

// The online seat at table seat p of a client in online seat m.
int OnlineSeatAt(int ownSeat, int tableSeat)
{
    return (ownSeat + tableSeat - 1) % 3 + 1;
}

} // namespace

TournamentPlay::TournamentPlay(TForm1 &form, GameController &game, QObject *parent)
    : QObject(parent), m_form(form), m_game(game)
{
    // After the game's own handler: the flow has closed the game by then.
    connect(form.button(8), &QPushButton::clicked, this, &TournamentPlay::Button8Clicked);
    connect(&form, &TForm1::gameAbandoned, this, &TournamentPlay::GameLeft);
    connect(&form, &TForm1::menuShown, this, [this] {
        ImageControl *picture = m_form.menuSurroundings().decor().link(QStringLiteral("ImTR"));
        if (!picture || picture->property("tournamentLink").toBool())
            return;
        picture->setProperty("tournamentLink", true);
        connect(picture, &ImageControl::clicked, this, &TournamentPlay::OpenLobby);
    });
    const auto sendChat = [this] {
        if (!m_playing || !m_link)
            return;
        const QString line = m_form.Edit1->text().left(15);
        m_form.Edit1->clear();
        if (line.isEmpty())
            return;
        m_link->SendChat(Utf8ToCp1251(line.toStdString()));
        m_game.ShowChatLine(m_form.session().OwnNetworkSeat, line, false);
    };
    connect(form.Edit1, &QLineEdit::returnPressed, this, sendChat);
    connect(form.BitBtn1, &QPushButton::clicked, this, sendChat);
}

TournamentPlay::~TournamentPlay() = default;

void TournamentPlay::SetClockPace(int tickMs, int turnSeconds)
{
    m_tickMs = tickMs;
    m_turnSeconds = turnSeconds;
}

void TournamentPlay::Inform(const QString &text)
{
    if (m_inform) {
        m_inform(text);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Information, m_form.windowTitle(), text, QMessageBox::Ok, &m_form);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// --- The lobby -----------------------------------------------------------------

void TournamentPlay::OpenLobby()
{
    m_form.PlayWave("WOpenFo");
    if (m_lobby) {
        m_lobby->raise();
        return;
    }
    if (m_form.session().AccountMode <= 1 || !m_account) {
        Inform(Phrase(ph::LogInToAccount));
        return;
    }
    const TVyxUser user = m_account();
    TVyxClient own;
    own.Nick = user.Nick;
    own.Country = user.Country2; // the code the flags are drawn from
    own.City = user.City;
    own.Sex = user.Sex;
    auto *lobby = new TFTour3(m_form.service(), CurrentSettings(), own, m_operatorNick, m_form.wavePlayer(), &m_form);
    lobby->setAttribute(Qt::WA_DeleteOnClose);
    lobby->setTopTenKind(&m_form.WorldTopTen.TournamentKind);
    lobby->setOpenWorldTopTen([this] { WorldRecords::ShowWorldTopTen(m_form, TournamentCategory); });
    lobby->setTableLink({[this](const std::string &host, int port, int table, int seat) { JoinTable(host, port, table, seat); },
                         [this] { LeaveTable(); }});
    if (m_publicAddress)
        lobby->setPublicAddress(m_publicAddress);
    connect(lobby, &QDialog::finished, this, [this, lobby] {
        // Closed without a game: nothing of the table stays.
        if (!lobby->GameStarted() && !m_playing)
            DropTable();
    });
    m_lobby = lobby;
    // Window-modal without a loop of its own: the table's socket and the
    // window's timers go on as before.
    lobby->open();
    emit lobbyOpened();
}

void TournamentPlay::JoinTable(const std::string &host, int port, int table, int seat)
{
    DropTable();
    GameSession &session = m_form.session();
    session.Kind = TableKind::Tournament;
    session.OwnNetworkSeat = seat;
    session.TournamentTable = table;
    m_table = std::make_unique<TourTableSession>();
    connect(m_table.get(), &TourTableSession::joined, this, [this] {
        if (m_lobby)
            m_lobby->JoinSent();
    });
    connect(m_table.get(), &TourTableSession::socketError, this, [this] {
        if (m_lobby && !m_playing)
            m_lobby->ConnectionFailed();
    });
    m_table->join(QString::fromStdString(host), quint16(port - table), table, seat);
    m_link = std::make_unique<TourTableLink>(m_game.Flow(), m_game.Remote(1), m_game.Remote(2), m_game.Deals(), *m_table);
    ConnectLink();
}

void TournamentPlay::LeaveTable()
{
    if (m_playing)
        return; // the game at the table has the connection now
    if (m_link)
        m_link->disconnect(this);
    if (m_table)
        m_table->leave();
    DropTable();
}

void TournamentPlay::DropTable()
{
    if (m_link) {
        m_link->Leave();
        m_link->disconnect(this);
        // It may be the sender of the signal that brought us here.
        m_link.release()->deleteLater();
    }
    if (m_table) {
        m_table->disconnect(this);
        m_table->close();
        m_table.release()->deleteLater();
    }
    GameSession &session = m_form.session();
    if (session.Kind == TableKind::Tournament && !m_playing)
        session.Kind = TableKind::Computer;
}

void TournamentPlay::ConnectLink()
{
    TourTableLink *link = m_link.get();
    if (m_tickMs > 0)
        link->Clock().SetTickMs(m_tickMs);
    if (m_turnSeconds > 0)
        link->Clock().SetTurnSeconds(m_turnSeconds);
    connect(link, &TourTableLink::firstDeal, this, &TournamentPlay::FirstDeal);
    connect(&link->Clock(), &TourMoveClock::ticked, this, &TournamentPlay::DrawClock);
    connect(&link->Clock(), &TourMoveClock::ownTicked, this, &TournamentPlay::OwnTick);
    connect(&link->Clock(), &TourMoveClock::cleared, this, &TournamentPlay::ClearClock);
    connect(link, &TourTableLink::chatReceived, this, [this](int tableSeat, const QByteArray &line) {
        m_game.ShowChatLine(OnlineSeatAt(m_form.session().OwnNetworkSeat, tableSeat),
                            Text(std::string(line.constData(), std::size_t(line.size()))), true);
    });
    connect(link, &TourTableLink::gameOver, this, &TournamentPlay::TableGameOver);
    const QString player = Phrase(ph::Player) + QLatin1Char(' ');
    connect(link, &TourTableLink::aborted, this, [this, player](int tableSeat) {
        BrokenOff(player + SeatName(tableSeat) + QLatin1Char(' ') + Phrase(ph::InterruptedTheGame), Phrase(ph::YouWon),
                  "WWrongs");
    });
    connect(link, &TourTableLink::timedOut, this, [this, player](int tableSeat) {
        BrokenOff(player + SeatName(tableSeat) + QLatin1Char(' ') + Phrase(ph::TimeIsUp), Phrase(ph::YouWon), "WKoGutX");
    });
    connect(link, &TourTableLink::ownTimeOut, this,
            [this] { BrokenOff(Phrase(ph::YourTimeIsUp), Phrase(ph::YouLose), "WWrongs"); });
    connect(link, &TourTableLink::connectionLost, this,
            [this] { BrokenOff(Phrase(ph::LostConnectionWithServer), QString(), nullptr); });
    connect(link, &TourTableLink::interrupted, this,
            [this] { BrokenOff(Phrase(ph::ServerConnectionError), QString(), "WWrongs"); });
}

// --- The game at the table ------------------------------------------------------

void TournamentPlay::FirstDeal()
{
    if (m_playing)
        return;
    // Nothing of an earlier table's players stays.
    m_names = {};
    const int table = m_form.session().TournamentTable;
    if (m_lobby) {
        m_own = m_lobby->Own();
        if (table >= 1 && table <= 10)
            TakeSeatNames(m_lobby->Tables().tables[std::size_t(table - 1)]);
        m_lobby->FirstDealArrived();
    }
    m_names[std::size_t(m_form.session().OwnNetworkSeat - 1)] = m_own.Nick;
    StartTableGame();
    ReadSeatNames();
}

void TournamentPlay::TakeSeatNames(const TVyxTable_3 &table)
{
    const int own = m_form.session().OwnNetworkSeat;
    for (int s = 1; s <= 3; ++s) {
        const std::string &nick = table.Seat[std::size_t(s - 1)].Nick;
        if (s != own && !nick.empty() && nick != "X")
            m_names[std::size_t(s - 1)] = nick;
    }
}

void TournamentPlay::ReadSeatNames()
{
    // The lobby's last read of the seats may be older than the last player to
    // sit down (the deal follows the third join at once), or show who sat
    // there before. The deal means all three seats are taken at the web calls
    // and joined here, so the seats read now are the table's players.
    const int table = m_form.session().TournamentTable;
    if (!m_form.service() || table < 1 || table > 10)
        return;
    m_form.service()->start<TableListResult>(GameServerCalls::TableList(GameCode), this,
                                           [this, table](const TableListResult &list) {
        if (!m_playing || !list.ok || m_form.session().TournamentTable != table)
            return;
        TakeSeatNames(list.tables[std::size_t(table - 1)]);
        GameSession &session = m_form.session();
        for (int tableSeat = 1; tableSeat <= 2; ++tableSeat) {
            std::string name = Utf8ToCp1251(SeatName(tableSeat).toStdString());
            session.PeerNames[std::size_t(tableSeat - 1)] = name;
            m_game.Flow().RenamePeer(tableSeat, name);
        }
    });
}

void TournamentPlay::StartTableGame()
{
    GameSession &session = m_form.session();
    session.PlayerSlot = 8;
    session.TournamentGame = true;
    // The tournament's figures stand in for the club counters.
    GameCounters counters;
    counters.PlayerSlot = 8;
    std::string name = m_own.Nick.substr(0, 20);
    name.resize(20, ' ');
    counters.Name = name;
    counters.GamesBefore = m_own.Kon;
    counters.GamesBeforeText = std::to_string(m_own.Kon);
    counters.Kon = m_own.Kon + 1;
    counters.StartScore = m_own.Score;
    counters.FinalScore = 0;
    counters.CycleScore = m_own.Score;
    counters.StartRating = m_own.Rating;
    session.Counters = counters;
    for (int tableSeat = 1; tableSeat <= 2; ++tableSeat)
        session.PeerNames[std::size_t(tableSeat - 1)] = Utf8ToCp1251(SeatName(tableSeat).toStdString());
    m_playing = true;
    m_form.StartTournamentGame();
    // The table's chat line is open while the game is.
    m_form.Edit1->setEnabled(true);
    m_form.BitBtn1->setEnabled(true);
}

QString TournamentPlay::SeatName(int tableSeat) const
{
    const int online = OnlineSeatAt(m_form.session().OwnNetworkSeat, tableSeat);
    const std::string &nick = m_names[std::size_t(online - 1)];
    if (nick.empty() || nick == "X")
        return Phrase(ph::Player) + QLatin1Char(' ') + QString::number(online);
    return Text(nick);
}

void TournamentPlay::DrawClock(int tableSeat, int seconds)
{
    if (m_playing)
        m_game.Table().DrawTurnTimer(tableSeat, seconds);
}

void TournamentPlay::ClearClock()
{
    for (int seat = 1; seat <= 3; ++seat)
        m_game.Table().DrawTurnTimer(seat, -1);
}

void TournamentPlay::OwnTick(int secondsLeft)
{
    if (m_playing && secondsLeft > 0)
        m_form.PlayWave(TourMoveClock::SoundFor(secondsLeft));
}

void TournamentPlay::TableGameOver()
{
    // The finished game is closed with the end button; no more chat.
    m_form.Edit1->setEnabled(false);
    m_form.BitBtn1->setEnabled(false);
    ClearClock();
}

void TournamentPlay::BrokenOff(const QString &line1, const QString &line2, const char *sound)
{
    if (!m_playing) {
        // Before the first deal the lobby clears the seat.
        if (m_lobby)
            m_lobby->ConnectionFailed();
        return;
    }
    ClearClock();
    m_form.Edit1->setEnabled(false);
    m_form.BitBtn1->setEnabled(false);
    if (sound)
        m_form.PlayWave(sound);
    // The dialog waits for the player; the table's link has left the table
    // already, so nothing arrives meanwhile. It is shown once the link's own
    // step has returned.
    QTimer::singleShot(0, this, [this, line1, line2] {
        if (!m_playing)
            return;
        ShowAttention(line1, line2);
        // The game counts as finished: back through the menu to the lobby.
        m_form.ShowMainMenu();
        m_form.Timer1->start(20);
        m_recording = true;
        emit m_form.gameAbandoned(8);
    });
}

void TournamentPlay::Button8Clicked()
{
    if (!m_playing || m_game.Flow().State().GameRunning)
        return;
    // The flow has closed the finished game; online seat 1 reports its result.
    if (m_link)
        m_link->FinishGame();
    m_recording = true;
    GameLeft();
}

void TournamentPlay::GameLeft()
{
    if (!m_playing)
        return;
    m_playing = false;
    DropTable();
    GameSession &session = m_form.session();
    session.TournamentGame = false;
    session.Kind = TableKind::Computer;
    ClearClock();
    // "Exit to menu" from the menu leaves the tournament; a game that ended
    // at the table is recorded and the lobby comes back.
    if (!m_recording)
        return;
    m_recording = false;
    RecordGame(ResultAttempts);
}

void TournamentPlay::RecordGame(int attemptsLeft)
{
    if (!m_form.service()) {
        WriteHistory(TourResults{});
        emit gameRecorded();
        return;
    }
    m_form.service()->start<TourResults>(GameServerCalls::Results(GameCode, m_own.Nick), this,
                                       [this, attemptsLeft](const TourResults &after) {
        if (after.ok && after.Kon <= m_own.Kon && attemptsLeft > 1) {
            QTimer::singleShot(ResultRetryMs, this, [this, attemptsLeft] { RecordGame(attemptsLeft - 1); });
            return;
        }
        WriteHistory(after);
        emit gameRecorded();
        OpenLobby();
    });
}

void TournamentPlay::WriteHistory(const TourResults &after)
{
    HisStr entry;
    // Table seats 3, 2 and 1, as for a network game, within 51 characters.
    std::string names;
    for (int tableSeat : {3, 2, 1}) {
        if (!names.empty())
            names += "/";
        names += Utf8ToCp1251(SeatName(tableSeat).toStdString());
    }
    entry.HName = names.substr(0, 51);
    entry.HKon = 1;
    entry.HRes = after.ok ? after.Score - m_own.Score : 0;
    entry.HRei = after.ok ? after.Rating : m_own.Rating;
    entry.Ac = 2;
    m_lastResult = entry.HRes;
    const GameRecorder::Stamp stamp = GameRecorder::LocalClock();
    const HistoryWriter writer(std::filesystem::path((m_form.ProgramFolder + QStringLiteral("History")).toStdString()),
                               "Halvane");
    if (!writer.Write({entry}, stamp.time, stamp.date))
        Inform(Phrase(ph::CantSaveHistory));
}

} // namespace halvane
