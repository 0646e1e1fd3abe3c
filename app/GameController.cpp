/*
 * Connects the main window's widgets and signals to one GameFlow and to the seat inputs that feed
 * it. The constructor builds the table, the view and the flow, seats computer, local or remote
 * inputs, and wires the buttons, timer, mouse and chat. The flow advances on each Timer1 tick
 * through Heartbeat, while clicks on the own hand offer cards to the local seat and mark it ready.
 * Table events are passed on to the last-trick overlay, the keys and the hint advisor. A LAN game
 * owns a LanPlay object from StartGame until leaving or abandoning, and a replayed deal is held
 * for one StartGame only.
 */
#include "GameController.h"

#include "DealRecordCommands.h"
#include "HintAdvisor.h"
#include "UndoCommand.h"

#include "records/codec/ClubEndSteps.h"

#include "GameSession.h"
#include "LanPlay.h"
#include "LastTrickOverlay.h"
#include "TableKeys.h"
#include "MenuRecords.h"
#include "TForm1.h"
#include "TestSwitch.h"
#include "ThinkingWait.h"
#include "core/Cp1251.h"
#include "net/codec/TourSeats.h"
#include "settings/Settings.h"
#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "table/OwnCursors.h"
#include "table/ScaleState.h"
#include "table/TFormKing.h"
#include "table/TVyxCardsButton.h"
#include "table/TouchEffect.h"
#include "table/TableGeometry.h"
#include "table/WavePlayer.h"

#include <QLineEdit>
#include <QPushButton>

namespace halvane {

namespace {
// Collects the window's table widgets for GameTable; the hand, tablet, plate and similar controls
// are passed on as the window holds them.
TableControls ControlsOf(TForm1 &form)
{
    TableControls c;
    c.window = &form;
    c.background = form.Image1;
    c.hands = form.ImageCards;
    c.tablets = form.ImageTab;
    c.plates = form.ImageSay;
    c.trick = form.ImageStol;
    c.contract = form.ImageKon;
    c.koloda = form.ImageKoloda;
    c.help = form.ImageHelp;
    c.button7 = form.button(7);
    c.button8 = form.button(8);
    return c;
}
} // namespace

GameController::GameController(TForm1 &form, const TableArt &art, QObject *parent)
    : QObject(parent),
      m_form(form),
      m_art(art),
      m_table(std::make_unique<GameTable>(ControlsOf(form), art)),
      m_view(std::make_unique<WindowGameView>(form, *m_table)),
      m_flow(std::make_unique<GameFlow>(*m_view, m_noSteps)),
      m_cursors(&form.cursors())
{
    // Seats are set at once from the session as it is now, before anything can start a game.
    SeatTheTable(form.session());
    // A player renamed in the records is renamed in the running flow too; the destructor clears
    // this callback.
    form.records().SetRenamed([this](const std::string &name) { m_flow->RenamePlayer(name); });
    m_thinking = new ThinkingWait([this](int percent) { m_view->ThinkingFrame(percent); }, this);
    m_thinking->SetCursors(m_cursors);
    // Cancelling a wait stops the thinking of both computer seats, whichever one is at work.
    m_thinking->SetCancel([this] {
        m_computer1.StopThinking();
        m_computer2.StopThinking();
    });
    for (ComputerSeat *seat : {&m_computer1, &m_computer2}) {
        // Both computer seats report progress to the one ThinkingWait and run their decisions
        // through it, passing the number of cards they hold.
        seat->SetProgress([this](int percent) { m_thinking->Report(percent); });
        seat->SetRunner([this](int cardsHeld, const std::function<void()> &decide) { m_thinking->Run(cardsHeld, decide); });
    }
    // By default the local player picks the order in the TFormKing dialog; SetAskOrder can replace
    // this.
    m_local.SetAskOrder([this](const OrderChoices &open) { return AskOrderWithDialog(open); });
    m_switch = new TestSwitch([this] { m_flow->ToggleOpenHands(); }, this);
    m_hint = new HintAdvisor(form, *m_flow, this);
    new UndoCommand(form, *m_flow, this);
    m_dealRecords = new DealRecordCommands(form, *m_flow, this);
    m_dealRecords->SetPlayAgain([this](const DealRecord &record) { PlayRecordedDeal(record); },
                                [this] { return CanPlayRecordedDeal(); });
    m_switch->Watch(form.BitBtn1);

    connect(&form, &TForm1::gameRequested, this, &GameController::StartGame);
    connect(&form, &TForm1::gameAbandoned, this, &GameController::AbandonGame);
    connect(form.Timer1, &QTimer::timeout, this, &GameController::Timer1Timer);
    connect(form.button(7), &QPushButton::clicked, this, [this] { m_flow->Button7Click(); });
    connect(form.button(8), &QPushButton::clicked, this, [this] {
        m_flow->Button8Click();
        // A finished LAN game closes its connection with the table.
        if (!m_flow->State().GameRunning)
            LeaveLanSession();
    });
    connect(form.Edit1, &QLineEdit::returnPressed, this, &GameController::SendChatLine);
    connect(form.BitBtn1, &QPushButton::clicked, this, &GameController::SendChatLine);

    ImageControl *own = form.ImageCards[3];
    own->setMouseTracking(true);
    connect(own, &ImageControl::mouseReleased, this, &GameController::ImageCards3MouseUp);
    connect(own, &ImageControl::mouseMoved, this, &GameController::ImageCards3MouseMove);
    // Opponent hands only pass their releases on; OpponentHandMouseUp keeps just the right clicks.
    for (int seat : {1, 2})
        connect(form.ImageCards[size_t(seat)], &ImageControl::mouseReleased, this,
                [this, seat](Qt::MouseButton b, QPoint p) { OpponentHandMouseUp(seat, b, p); });
    connect(form.ImageStol, &ImageControl::mouseReleased, this, &GameController::ImageStolMouseUp);
    // The overlay names a seat from the flow's Windows-1251 player names, with seat 1 reading
    // Names[0].
    m_lastTrick = new LastTrickOverlay(form.ImageStol, *m_table, art, [this](int seat) {
        return QString::fromStdString(Cp1251ToUtf8(m_flow->State().Names[size_t(seat - 1)]));
    }, this);
    m_keys = new TableKeys(form, *this, this);
    m_flow->AddObserver([this](const TableEvent &event) {
        m_lastTrick->Observe(event);
        m_keys->Observe(event);
        m_hint->Observe(event);
    });
    // The window's popup menu stays away from the hands and the trick area, so
    // that a right click there is free for speaking a card.
    for (QWidget *w : {static_cast<QWidget *>(form.ImageCards[1]), static_cast<QWidget *>(form.ImageCards[2]),
                       static_cast<QWidget *>(form.ImageCards[3]), static_cast<QWidget *>(form.ImageStol)})
        w->setContextMenuPolicy(Qt::PreventContextMenu);
}

// Clears the rename callback, which captures this, so the records never call a destroyed
// controller.
GameController::~GameController() { m_form.records().SetRenamed({}); }

void GameController::SetWavePlayer(WavePlayer *player)
{
    m_wave = player;
    m_view->SetWavePlayer(player);
}

void GameController::SetEndSteps(GameEndSteps *steps)
{
    // Null brings back m_noSteps, so the flow always has end steps to call.
    m_steps = steps ? steps : &m_noSteps;
    m_flow->SetEndSteps(*m_steps);
}

void GameController::SetAskOrder(AskOrder ask)
{
    // An empty callback restores the dialog default.
    if (ask)
        m_local.SetAskOrder(std::move(ask));
    else
        m_local.SetAskOrder([this](const OrderChoices &open) { return AskOrderWithDialog(open); });
}

void GameController::StartGame(int playerSlot)
{
    // The welcome dialog has loaded the player's counters from the club file.
    const GameSession &session = m_form.session();
    // Counters come from the session; an empty name falls back to the last player name in the
    // settings.
    PlayerRecord player = ClubEndSteps::PlayerRecordOf(session.Counters);
    player.PlayerSlot = playerSlot;
    if (player.Name.empty())
        player.Name = CurrentSettings().LastPlayerName;
    const Settings &settings = CurrentSettings();
    GameOptions options;
    options.orderedKing = settings.OrderedKing;
    options.playEralash = settings.PlayEralash;
    options.longGame = settings.LongGame;
    // A tournament table plays its own rules.
    const bool tournament = session.Kind == TableKind::Tournament;
    // A tournament replaces every option, including those just read from the settings.
    if (tournament)
        options = TourTableOptions(session.TournamentTable);
    GameSetup setup = GameSetup::For(session.Kind, options, session.OwnNetworkSeat);
    if (tournament)
        setup.PeerNames = session.PeerNames;
    // An account game is played for the rating: its start report is made.
    setup.RatedAccountGame = session.Kind == TableKind::Account;
    // The chosen level plays games against the computer; at a network table
    // the computer seat stays the standard player.
    const ComputerLevel level = setup.Kind == GameKind::Computer ? settings.Level : ComputerLevel::Standard;
    m_computer1.SetLevel(level);
    m_computer2.SetLevel(level);
    // Seating again here follows any change of table kind since construction.
    SeatTheTable(session);
    JoinLanSession(session, setup);
    m_form.ShowChatControls(setup.Kind != GameKind::Computer);
    m_handCursor = CursorRole::Arrow;
    SetCursorRole(m_form.ImageCards[3], m_handCursor);
    // A stored replay is used only for a game against the computer, and it is cleared after this
    // start in every case.
    const bool replayed = m_replayed && setup.Kind == GameKind::Computer;
    if (replayed)
        m_flow->SetDealSource(m_replayed.get());
    m_flow->StartGame(setup, player);
    if (replayed) // the first deal is laid out; the table's shuffle deals the rest
        m_flow->SetDealSource(nullptr);
    m_replayed.reset();
}

bool GameController::CanPlayRecordedDeal() const
{
    // Allowed when no game runs, or when the running game is against the computer.
    return !m_form.GameRunning() || m_form.session().Kind == TableKind::Computer;
}

void GameController::PlayRecordedDeal(const DealRecord &record)
{
    if (!CanPlayRecordedDeal())
        return;
    if (m_form.GameRunning()) {
        // QuitClick may leave the game running; if so, the player stayed and nothing is replayed.
        m_form.QuitClick();
        if (m_form.GameRunning())
            return; // the player stayed in the game
    }
    const Settings &settings = CurrentSettings();
    GameOptions options;
    options.playEralash = settings.PlayEralash;
    options.longGame = settings.LongGame;
    // The replay waits in m_replayed for StartGame to take; it uses the current settings' Eralash
    // and long-game flags, not the ordered-king option.
    m_replayed = std::make_unique<ReplayedDeal>(record, options);
    // The player of the last game plays it (account and tournament games are not for this).
    switch (m_form.session().PlayerSlot) {
    case 1: m_form.Button1Click(); break;
    case 2: m_form.Button2Click(); break;
    case 3: m_form.Button3Click(); break;
    case 4: m_form.Button4Click(); break;
    case 5: m_form.Button5Click(); break;
    // Slot 6 and any other value press Button6.
    default: m_form.Button6Click(); break;
    }
    m_replayed.reset(); // unused when the welcome was declined
}

void GameController::SeatTheTable(const GameSession &session)
{
    const TableKind kind = session.Kind;
    // LAN host, LAN guest and tournament tables fill seats 1 and 2 with remote inputs; seat 3 is
    // always the local player.
    const bool network = kind == TableKind::LanHost || kind == TableKind::LanGuest || kind == TableKind::Tournament;
    std::array<SeatInput *, 3> seats{&m_computer1, &m_computer2, &m_local};
    if (network) {
        seats[0] = &m_remote1;
        seats[1] = &m_remote2;
        // The host's computer plays LAN seat 3 while no second guest sits there.
        if (kind == TableKind::LanHost && !session.SecondGuest)
            seats[size_t(TableSeatOf(session.OwnNetworkSeat, 3) - 1)] = &m_computer2;
    }
    for (int seat = 1; seat <= 3; ++seat)
        m_flow->SetSeat(seat, seats[size_t(seat - 1)]);
    // m_seatAt keeps the chosen inputs in table-seat order.
    m_seatAt = seats;
    // A host passes every deal on to its guests.
    m_remote1.SetSeesWholeDeal(kind == TableKind::LanHost);
    m_remote2.SetSeesWholeDeal(kind == TableKind::LanHost);
    // Guest and tournament tables take their deals from m_received; any other table deals for
    // itself, so the deal source is cleared.
    const bool received = kind == TableKind::LanGuest || kind == TableKind::Tournament;
    m_flow->SetDealSource(received ? &m_received : nullptr);
}

void GameController::AbandonGame(int)
{
    // The LAN session is left before the flow is abandoned, and the remote and received state is
    // cleared so the next game starts empty.
    LeaveLanSession();
    m_flow->Abandon();
    m_remote1.Clear();
    m_remote2.Clear();
    m_received.Clear();
    m_lastTrick->Clear();
    m_table->HideTable();
}

void GameController::JoinLanSession(const GameSession &session, GameSetup &setup)
{
    LeaveLanSession();
    // Every start clears the chat board and hides its panel, whether or not the game is a LAN
    // game.
    m_chatBoard.clear();
    if (m_chatPanel)
        m_chatPanel->hide();
    const bool lan = session.Kind == TableKind::LanHost || session.Kind == TableKind::LanGuest;
    // A LAN table with neither host nor guest object gets no LanPlay, and the chat controls stay
    // as they were.
    if (!lan || (!session.Host && !session.Guest))
        return;
    // Only the object for this side is passed; the other side's is null.
    m_lan = std::make_unique<LanPlay>(*m_flow, m_remote1, m_remote2, m_received,
                                      session.Kind == TableKind::LanHost ? session.Host : nullptr,
                                      session.Kind == TableKind::LanGuest ? session.Guest : nullptr);
    const SeatNames &names = m_lan->Names();
    // The names at LAN seats 1 and 2 become the peer names for the setup.
    setup.PeerNames = {names.at(1), names.at(2)};
    connect(m_lan.get(), &LanPlay::chatLine, this, &GameController::ShowChatLine);
    connect(m_lan.get(), &LanPlay::interrupted, &m_form, &TForm1::EndInterruptedGame);
    m_form.Edit1->setEnabled(true);
    m_form.BitBtn1->setEnabled(true);
}

void GameController::LeaveLanSession()
{
    if (!m_lan)
        return;
    m_lan->Leave();
    // LanPlay's signals are disconnected from the controller and the form before it goes, so no
    // late signal reaches either.
    m_lan->disconnect(this);
    m_lan->disconnect(&m_form);
    // It may be the sender of the signal that brought us here.
    m_lan.release()->deleteLater();
    if (m_chatPanel)
        m_chatPanel->hide();
    // The chat line is of no use without a connection.
    m_form.Edit1->setEnabled(false);
    m_form.BitBtn1->setEnabled(false);
}

void GameController::SendChatLine()
{
    if (!m_lan)
        return;
    const QString line = m_form.Edit1->text();
    m_form.Edit1->clear();
    // The edit box is emptied before the line is sent.
    m_lan->SendChat(line);
}

void GameController::ShowChatLine(int lanSeat, const QString &text, bool received)
{
    // Only lines received from others play the sound; lines sent from here are shown silently.
    if (received && m_wave)
        m_wave->PlayWave("WToMenK", false, CurrentSettings().SoundOn);
    const QRect place = m_table->layout().board;
    if (!m_chatPanel) {
        m_chatPanel = new ImageControl(&m_form);
        m_chatPanel->setObjectName(QStringLiteral("ImageMemo"));
    }
    m_chatPanel->setGeometry(place);
    // The board is drawn on a transparent image the size of the board rectangle, over a copy of
    // the table picture under that rectangle.
    const QImage under = m_table->SnapshotTable().copy(place);
    QImage board(place.size(), QImage::Format_ARGB32_Premultiplied);
    board.fill(Qt::transparent);
    m_chatBoard.ShowChatLine(board, under, m_art, lanSeat, text);
    m_chatPanel->setPicture(board);
    m_chatPanel->show();
    m_chatPanel->raise();
}

void GameController::Timer1Timer()
{
    // The last trick belongs to the table: away with the table or a new layout.
    if (m_lastTrick->Visible() && (!m_form.GameRunning() || m_lastTrick->Picture()->geometry() != m_form.ImageStol->geometry()))
        m_lastTrick->Hide();
    // No flow step runs while the menu or splash is up, or when no game is running.
    if (m_form.MenuShown || m_form.SplashShown || !m_flow->State().GameRunning)
        return;
    // A sound played to its end keeps the timers running; the game waits for it.
    if (m_wave && m_wave->IsWaiting())
        return;
    // The flow advances only here, once per tick that passes the checks above.
    m_flow->Heartbeat();
}

void GameController::ImageCards3MouseUp(Qt::MouseButton button, QPoint position)
{
    const GameFlowState &s = m_flow->State();
    // Clicks are ignored outside a game and while the flow is busy.
    if (!s.GameRunning || m_flow->Busy())
        return;
    const int slot = m_table->HandSlotAt(3, s.hand(3), position);
    // Slot 0 means the point is not on any card.
    if (slot == 0)
        return;
    // A right click speaks the card at any turn; playing a card needs a left click while it is
    // seat 3's turn.
    if (button == Qt::RightButton) {
        Speak(s.hand(3).card(slot));
        return;
    }
    if (button != Qt::LeftButton || s.Turn != 3)
        return;
    if (m_flow->Legality(3, slot) == Legality::Legal && CurrentSettings().SaluteCards)
        TouchEffect::PlayAtMouse();
    PlayOwnCard(slot);
    // The cursor is refreshed at once, because the hand under the pointer has changed.
    ImageCards3MouseMove(m_form.ImageCards[3]->mapFromGlobal(QCursor::pos()));
}

void GameController::PlayOwnCard(int slot)
{
    const GameFlowState &s = m_flow->State();
    if (!s.GameRunning || m_flow->Busy() || s.Turn != 3)
        return;
    if (m_flow->Legality(3, slot) != Legality::Legal) {
        // Not while the deal waits for its start or the order; then no card is playable at all.
        if (s.StartButtonState == 2 && !s.OrderPending && m_wave)
            m_wave->PlayWave("WWrongs", false, CurrentSettings().SoundOn);
        return;
    }
    // The hand is redrawn without the card: no frame may stay on its slot.
    m_keys->ClearHighlight();
    // The card is offered to the local seat, then the flow is told that seat 3 is ready.
    m_local.Offer(slot);
    m_flow->SeatReady(3);
}

void GameController::ImageCards3MouseMove(QPoint position)
{
    const GameFlowState &s = m_flow->State();
    // Outside a game the slot is 0, so the cursor becomes the arrow.
    const int slot = s.GameRunning ? m_table->HandSlotAt(3, s.hand(3), position) : 0;
    const bool legal = slot != 0 && m_flow->Legality(3, slot) == Legality::Legal;
    const CursorRole role = legal ? CursorRole::Hand : CursorRole::Arrow;
    // Only a change of role touches the cursors (the pointer moves often).
    if (role != m_handCursor) {
        m_handCursor = role;
        SetCursorRole(m_form.ImageCards[3], role);
    }
}

void GameController::SetCursors(OwnCursors *cursors)
{
    // Null goes back to the window's own cursors, and the thinking wait follows the same set.
    m_cursors = cursors ? cursors : &m_form.cursors();
    m_thinking->SetCursors(m_cursors);
}

void GameController::SetCursorRole(QWidget *widget, CursorRole role)
{
    if (m_cursors)
        m_cursors->apply(widget, role);
}

void GameController::OpponentHandMouseUp(int seat, Qt::MouseButton button, QPoint position)
{
    const GameFlowState &s = m_flow->State();
    // The opponents' cards are only known once the deal is over.
    if (button != Qt::RightButton || !s.GameRunning || s.Turn <= TurnState::TrickComplete)
        return;
    const int slot = m_table->HandSlotAt(seat, s.hand(seat), position);
    if (slot != 0)
        Speak(s.hand(seat).card(slot));
}

void GameController::ImageStolMouseUp(Qt::MouseButton button, QPoint position)
{
    if (!m_flow->State().GameRunning)
        return;
    // A left click shows or hides the last trick; a right click speaks the trick card under the
    // pointer.
    if (button == Qt::LeftButton) {
        m_lastTrick->Toggle();
        return;
    }
    if (button != Qt::RightButton)
        return;
    const Card card = TrickCardAt(position);
    if (!card.isEmpty())
        Speak(card);
}

Card GameController::TrickCardAt(QPoint position) const
{
    // Each seat's trick card is tested against a card-sized rectangle at its TrickSlot. The first
    // seat with a card there that contains the point wins; otherwise the result is NoCard.
    const std::array<Card, 3> bySeat = m_flow->State().TrickBySeat();
    const ScaleState &scale = CurrentScale();
    for (int seat = 1; seat <= 3; ++seat) {
        const QRect place(TrickSlot(seat), QSize(scale.cardWidth, scale.cardHeight));
        if (!bySeat[size_t(seat - 1)].isEmpty() && place.contains(position))
            return bySeat[size_t(seat - 1)];
    }
    return NoCard;
}

void GameController::Speak(Card card)
{
    // Nothing is spoken until a speaker has been set in m_speak.
    if (m_speak && !card.isEmpty())
        m_speak(card, false);
}

int GameController::AskOrderWithDialog(const OrderChoices &open)
{
    if (m_wave)
        m_wave->PlayWave("WOpenFo", false, CurrentSettings().SoundOn);
    // The hint advisor watches the dialog only in games against the computer.
    return TFormKing::Ask(open, &m_form, [this](TFormKing &dialog) {
        if (m_flow->State().Setup.Kind == GameKind::Computer)
            m_hint->WatchOrderDialog(dialog);
    });
}

} // namespace halvane
