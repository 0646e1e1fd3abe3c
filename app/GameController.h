#pragma once
// Connects the main window to the game: a game requested from the menu starts
// the flow, Timer1 drives its heartbeat, Button7 and Button8 and the mouse on
// the hands and the trick area are the table input. The seats and the deal
// source follow the session's kind of table: against the computer {computer,
// computer, mouse}; a LAN host {peer or computer, peer or computer, mouse}; a
// LAN guest and a tournament table {remote, remote, mouse} with the deals
// received. A network session feeds the remote seats and the received deals
// and calls Flow().PeerReady().

// Qt first: moc cannot parse <compare> (core's headers) unless Qt has read it already.
#include <QObject>
#include <QPoint>

#include "WindowGameView.h"
#include "core/ComputerSeat.h"
#include "core/GameEndSteps.h"
#include "core/GameFlow.h"
#include "core/LocalSeat.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"
#include "core/ReplayedDeal.h"
#include "table/MessageBoard.h"
#include "table/OwnCursors.h"

#include <functional>
#include <memory>

namespace halvane {

class DealRecordCommands;
class GameSession;
class GameTable;
class HintAdvisor;
class ImageControl;
class LanPlay;
class LastTrickOverlay;
class TableKeys;
class OwnCursors;
class TableArt;
class TForm1;
class TestSwitch;
class ThinkingWait;
class WavePlayer;

class GameController : public QObject
{
    Q_OBJECT
public:
    using SpeakCard = std::function<bool(Card card, bool wait)>;
    using AskOrder = LocalSeat::AskOrder;

    GameController(TForm1 &form, const TableArt &art, QObject *parent = nullptr);
    ~GameController() override;

    void SetWavePlayer(WavePlayer *player);
    void SetSpeakCard(SpeakCard speak) { m_speak = std::move(speak); }
    // The records' end-of-game steps (nothing is recorded without them).
    void SetEndSteps(GameEndSteps *steps);
    // Replaces the order dialog (tests answer it themselves).
    void SetAskOrder(AskOrder ask);
    // The program's cursors by role (own or system by the OwnCursor setting);
    // the window's own set unless replaced.
    void SetCursors(OwnCursors *cursors);

    GameFlow &Flow() { return *m_flow; }
    // The seats of the peers (table seats 1 and 2) and the deals received, for
    // the network sessions; used by the flow only at network tables.
    RemoteSeat &Remote(int seat) { return seat == 1 ? m_remote1 : m_remote2; }
    ReceivedDeals &Deals() { return m_received; }
    // The seat the flow asks at table seat 1..3 in the game on the table.
    SeatInput *SeatAt(int seat) const { return seat >= 1 && seat <= 3 ? m_seatAt[size_t(seat - 1)] : nullptr; }
    GameTable &Table() { return *m_table; }
    WindowGameView &View() { return *m_view; }
    TestSwitch &Switch() { return *m_switch; }
    ThinkingWait &Thinking() { return *m_thinking; }
    // The LAN game on the table, if one is.
    LanPlay *Lan() const { return m_lan.get(); }
    // The last trick shown again, and the keyboard at the table.
    LastTrickOverlay &LastTrickView() { return *m_lastTrick; }
    TableKeys &Keys() { return *m_keys; }
    DealRecordCommands &DealRecords() { return *m_dealRecords; }
    HintAdvisor &Hint() { return *m_hint; }
    // "Play again from the start" of a deal record: a game against the
    // computer whose first deal is the recorded one, for the player of the
    // last game (a new player when there was none). A game against the
    // computer under way is left first, as "Exit to menu" leaves it.
    void PlayRecordedDeal(const DealRecord &record);
    // Whether the window can start such a game now (not at a network table).
    bool CanPlayRecordedDeal() const;
    // Plays a card of the own hand chosen by mouse or keyboard, when it may be
    // played now; an illegal one is refused with its sound.
    void PlayOwnCard(int slot);
    // The lines of the chat panel (ImageMemo) as drawn.
    const MessageBoard &ChatBoard() const { return m_chatBoard; }

    // The table input, as the window's handlers call it (positions inside the control).
    void ImageCards3MouseUp(Qt::MouseButton button, QPoint position);
    void ImageCards3MouseMove(QPoint position);
    void OpponentHandMouseUp(int seat, Qt::MouseButton button, QPoint position);
    void ImageStolMouseUp(Qt::MouseButton button, QPoint position);
    void Timer1Timer();

    // Shows a chat line on the chat panel in the colour of `lanSeat`.
    void ShowChatLine(int lanSeat, const QString &text, bool received);

private:
    void StartGame(int playerSlot);
    // The seats and the deal source of the session's kind of table.
    void SeatTheTable(const GameSession &session);
    void AbandonGame(int playerSlot);
    // A LAN game: the connection the welcome dialog made joins the table.
    void JoinLanSession(const GameSession &session, GameSetup &setup);
    void LeaveLanSession();
    void SendChatLine();
    void Speak(Card card);
    int AskOrderWithDialog(const OrderChoices &open);
    // The played card lying under a point of the trick area, if any.
    Card TrickCardAt(QPoint position) const;
    void SetCursorRole(QWidget *widget, CursorRole role);

    TForm1 &m_form;
    const TableArt &m_art;
    std::unique_ptr<GameTable> m_table;
    std::unique_ptr<WindowGameView> m_view;
    GameEndSteps m_noSteps;
    GameEndSteps *m_steps = &m_noSteps;
    std::unique_ptr<GameFlow> m_flow;
    HintAdvisor *m_hint = nullptr; // the hint of games against the computer
    DealRecordCommands *m_dealRecords = nullptr;
    std::unique_ptr<ReplayedDeal> m_replayed; // the deal the game being started begins with
    ComputerSeat m_computer1;
    ComputerSeat m_computer2;
    LocalSeat m_local;
    RemoteSeat m_remote1;
    RemoteSeat m_remote2;
    ReceivedDeals m_received;
    std::array<SeatInput *, 3> m_seatAt{};
    TestSwitch *m_switch = nullptr;
    ThinkingWait *m_thinking = nullptr;
    WavePlayer *m_wave = nullptr;
    OwnCursors *m_cursors = nullptr;
    CursorRole m_handCursor = CursorRole::Arrow; // the own hand's role now
    SpeakCard m_speak;
    std::unique_ptr<LanPlay> m_lan;
    MessageBoard m_chatBoard;
    ImageControl *m_chatPanel = nullptr; // ImageMemo, made on first use
    LastTrickOverlay *m_lastTrick = nullptr; // children of the controller
    TableKeys *m_keys = nullptr;
};

} // namespace halvane
