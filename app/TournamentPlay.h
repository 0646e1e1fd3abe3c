#pragma once
// The online tournament on the main window. The tournament picture of the
// menu (`ImTR`) opens the lobby; a seat taken there joins the game server's
// table over one table connection (the window's `CS`), and the table's first
// deal closes the lobby and starts the game as a tournament game (`PlayerSlot`
// 8) with its move clock drawn and heard. A game broken off (a player left,
// a clock ran out, the connection was lost) ends with the attention dialog;
// every game at the table, finished or not, leaves its history entry with
// the service's figures, and the lobby comes back.

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QObject>
#include <QPointer>
#include <QString>

#include "online/codec/TVyxClient.h"
#include "online/codec/TVyxUser.h"
#include "online/dialogs/TFTour3.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace halvane {

class GameController;
class TForm1;
class TourTableLink;
class TourTableSession;
struct TourResults;

class TournamentPlay : public QObject
{
    Q_OBJECT
public:
    TournamentPlay(TForm1 &form, GameController &game, QObject *parent = nullptr);
    ~TournamentPlay() override;

    // The account the player is signed in to (nick, country, city, sex).
    void SetAccount(std::function<TVyxUser()> account) { m_account = std::move(account); }
    // The operator account's nick (none when empty).
    void SetOperatorNick(std::string nick) { m_operatorNick = std::move(nick); }
    // Messages outside the table ("Log in to your account!"); replaceable for tests.
    void SetInform(std::function<void(const QString &)> inform) { m_inform = std::move(inform); }
    // The public address the lobby reports; replaceable for tests.
    void SetPublicAddress(std::function<std::string()> read) { m_publicAddress = std::move(read); }
    // Tests run the move clock faster.
    void SetClockPace(int tickMs, int turnSeconds);

    // `ImTR`: the lobby, or the message that an account is needed.
    void OpenLobby();

    TFTour3 *Lobby() const { return m_lobby; }
    TourTableLink *Link() const { return m_link.get(); }
    TourTableSession *Table() const { return m_table.get(); }
    // The history entry of the last game at a table: the change of the
    // tournament score and the rating after it.
    int LastResult() const { return m_lastResult; }

signals:
    void lobbyOpened();
    // A game at a table ended here and its entry was written.
    void gameRecorded();

private:
    // The lobby's table connection.
    void JoinTable(const std::string &host, int port, int table, int seat);
    void LeaveTable();
    void DropTable();
    void ConnectLink();
    void FirstDeal();
    void StartTableGame();
    // The names of the table's players as the web calls hold them now.
    void ReadSeatNames();
    void TakeSeatNames(const TVyxTable_3 &table);
    // The clock's drawing and sounds.
    void DrawClock(int tableSeat, int seconds);
    void ClearClock();
    void OwnTick(int secondsLeft);
    // The table's game ended by the server ("e"): the end button closes it.
    void TableGameOver();
    // Broken off: the attention dialog, then back through the menu to the lobby.
    void BrokenOff(const QString &line1, const QString &line2, const char *sound);
    void Button8Clicked();
    void GameLeft();
    // After a game: the service's new figures (asked again while the game
    // server has still to record the game), the history entry, the lobby.
    void RecordGame(int attemptsLeft);
    void WriteHistory(const TourResults &after);
    QString SeatName(int tableSeat) const;
    void Inform(const QString &text);

    TForm1 &m_form;
    GameController &m_game;
    std::function<TVyxUser()> m_account;
    std::string m_operatorNick;
    std::function<void(const QString &)> m_inform;
    std::function<std::string()> m_publicAddress;
    QPointer<TFTour3> m_lobby;
    std::unique_ptr<TourTableSession> m_table;
    std::unique_ptr<TourTableLink> m_link;
    TVyxClient m_own;            // as the lobby had it when the game began
    std::array<std::string, 3> m_names; // by online seat
    int m_tickMs = 0;            // 0: the clock's own pace
    int m_turnSeconds = 0;
    bool m_playing = false;      // a game at a table is on the window
    bool m_recording = false;
    int m_lastResult = 0;
};

} // namespace halvane
