#pragma once
// "WORLD ONLINE TOURNAMENT": the lobby of the game server's ten tables. The
// player takes a free seat through the service's seat call; the table
// connection then joins the game server's table, and the lobby closes when
// the table's first deal arrives. It shows the server's state and welcome
// and the player's own tournament results.

#include "online/codec/GameServerCalls.h"
#include "online/world/TourSeatRules.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

namespace halvane {

struct Settings;
class DialogIcon48;
class ImageControl;
class ServiceClient;
class TVyxCardsButton;
class WavePlayer;

// What the lobby asks of the table connection (the main window's `CS`).
struct LobbyTableLink {
    // Connect to the game server's table and join it in `seat` 1..3.
    std::function<void(const std::string &host, int port, int table, int seat)> Open;
    // Send the leave message and close the connection.
    std::function<void()> Leave;
};

class TFTour3 : public QDialog
{
    Q_OBJECT
public:
    // `own` carries the account's nick, country, city and sex; the lobby
    // fills in the results and the public address. `operatorNick` names the
    // operator account (empty: none). `service` may be null (nothing connects).
    TFTour3(ServiceClient *service, Settings &settings, TVyxClient own, std::string operatorNick,
            WavePlayer *sounds = nullptr, QWidget *parent = nullptr);
    ~TFTour3() override;

    void setTableLink(LobbyTableLink link) { m_link = std::move(link); }
    using ShowMessage = std::function<void(const QString &)>;
    void setShowMessage(ShowMessage show) { m_showMessage = std::move(show); }
    // "Top 10" in the purple look opens the world top ten in its tournament
    // category; the caller supplies that form. Without it the gray form opens.
    void setOpenWorldTopTen(std::function<void()> open) { m_openWorldTopTen = std::move(open); }
    // The kind the tournament top ten shows, kept for the run by its owner.
    void setTopTenKind(char *kind) { m_topTenKind = kind ? kind : &m_ownKind; }
    // The address of this machine as the service sees it, replaceable for
    // tests that play two machines behind one address.
    void setPublicAddress(std::function<std::string()> read) { m_publicAddress = std::move(read); }

    // --- The table connection reports ------------------------------------
    // The connection failed (its error handler): the lobby's Timer2 reacts.
    void ConnectionFailed() { m_joinPending = true; }
    // The join message went out.
    void JoinSent() { m_tableStage = 2; }
    // The table's first deal arrived: the game begins, the lobby closes.
    void FirstDealArrived();

    // --- State ------------------------------------------------------------
    LobbySeatChoice Held() const { return m_held; }
    int TableStage() const { return m_tableStage; }
    const TVyxClient &Own() const { return m_own; }
    bool IsOperator() const { return !m_operatorNick.empty() && m_own.Nick == m_operatorNick; }
    char ServerState() const { return m_serverState; }
    const std::string &HostAddress() const { return m_hostAddress; }
    int HostBasePort() const { return m_hostBasePort; }
    bool GameStarted() const { return m_gameStarted; }
    const TableListResult &Tables() const { return m_tables; }
    // The place shown in the results panel (-1: none; "No Connect").
    int OwnPlace() const { return m_ownPlace; }
    // The value of results row 0..5 as shown.
    QString ResultValue(int row) const;

    // --- Controls -----------------------------------------------------------
    TVyxCardsButton *SeatButton(int table, int seat) const { return m_seats[std::size_t((table - 1) * 3 + seat - 1)]; }
    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    ImageControl *Image1 = nullptr; // purple: the results
    ImageControl *Image3 = nullptr; // the server lamp
    std::array<TVyxCardsButton *, 10> TableLabels{}; // ButtonT01 .. ButtonT10
    TVyxCardsButton *ButtonUp = nullptr;
    TVyxCardsButton *ButtonOk = nullptr;
    TVyxCardsButton *ButtonTop = nullptr;
    QLabel *LabelWe = nullptr;
    QLabel *LabelPl = nullptr;
    QTableWidget *SG = nullptr;
    QLineEdit *Edit1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // The seat buttons' handlers.
    void SeatClick(int table, int seat);
    void SeatMouseEnter(int table, int seat);
    void SeatMouseLeave();
    void ButtonUpClick();
    void ButtonTopClick();
    void Timer2Timer();
    void Image3MouseEnter();
    // Calls table list and server info and sets every seat button.
    void RefreshTables();
    // The results call and the place, into the results panel.
    void FillResults();
    // The balloon text of a table's rules.
    static QString RulesText(int table);

signals:
    // A refresh has set the buttons (tests wait for it).
    void tablesRefreshed();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetCaptions();
    void LayOut();
    void ReadOwnRecord();
    void ApplySeatButton(int table, int seat, const SeatButtonState &state);
    void ApplyServerOff();
    void DrawLamp();
    void DrawResults();
    void LogOff(int table, int seat);
    void TakeSeat(int table, int seat);
    // Clears the local player's seat at the service, with the seats the
    // table would otherwise keep waiting on.
    void ClearHeldSeats();
    void ForgetSeat();
    void Wrong();
    void Message(const QString &text);
    std::string PublicAddress();
    // The handlers' depth: a lobby closed by the first deal while one of its
    // calls is under way closes once the outermost handler has returned.
    class Handling
    {
    public:
        explicit Handling(TFTour3 &lobby) : m_lobby(lobby) { ++m_lobby.m_depth; }
        ~Handling();
        Handling(const Handling &) = delete;
        Handling &operator=(const Handling &) = delete;

    private:
        TFTour3 &m_lobby;
    };

    ServiceClient *m_service;
    Settings &m_settings;
    TVyxClient m_own;
    std::string m_operatorNick;
    WavePlayer *m_sounds;
    LobbyTableLink m_link;
    ShowMessage m_showMessage;
    std::function<void()> m_openWorldTopTen;
    std::function<std::string()> m_publicAddress;
    std::array<TVyxCardsButton *, 30> m_seats{};
    char m_ownKind = 's';
    char *m_topTenKind = &m_ownKind;

    TableListResult m_tables;
    LobbySeatChoice m_held;
    int m_tableStage = 0;
    bool m_joinPending = false;
    bool m_gameStarted = false;
    bool m_busy = false; // a call is under way: the timers wait their turn
    int m_depth = 0;
    bool m_closePending = false;
    char m_serverState = 'X';
    std::string m_hostAddress;
    int m_hostBasePort = 0;
    int m_ownPlace = -1;
    bool m_placeRead = false;
};

} // namespace halvane
