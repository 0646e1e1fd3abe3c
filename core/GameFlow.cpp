/*
 * Drives a table through a game. It takes each deal from the deal source, then handles the start
 * press, an ordered contract, every card, the trick collection, the settlement and the end-of-game
 * steps. Along the way it draws on the GameView and tells observers and seats each TableEvent.
 * Every entry point runs its work under a BusyGuard on m_busy and then calls ApplyPeerInput, which
 * applies up to 64 PeerStep moves from remote seats or the deal source. A call that arrives while
 * m_busy is set returns at once. Pacing decides, step by step, whether the table waits for the
 * local button, the peers or the deal source.
 */
#include "GameFlow.h"

#include "DealRecord.h"

#include <algorithm>

namespace halvane {

namespace {

// Marks the flow as inside a call for as long as the guard lives.
class BusyGuard
{
public:
    // The flag is set for the guard's life and cleared at its end. Guards must not nest: an inner
    // one would clear the flag while the outer call still runs. That is why each entry point
    // closes its guard before calling ApplyPeerInput.
    explicit BusyGuard(bool &busy) : m_busy(busy) { m_busy = true; }
    ~BusyGuard() { m_busy = false; }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    bool &m_busy;
};

// Only spaces are removed, only at the end.
std::string WithoutTrailingBlanks(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

constexpr int PlayHeartbeatMs = 200;
constexpr int MenuHeartbeatMs = 20;
constexpr int OrderAnnouncementMs = 1000;
// Games per cycle: a game ends a cycle when kon is a multiple of 20, and the contract hint
// receives it.
constexpr int CycleLength = 20;

// Help contexts of the window's screens.
constexpr int HelpMenu = 1;
constexpr int HelpDealLaidOut = 2;
constexpr int HelpDealStarted = 5;
constexpr int HelpDealOver = 10;

// A deal from the deal source: ten distinct cards of the deck in every hand,
// but a peer's hand may be ten cards this table cannot see (a server that
// sends each table its own hand only); the own hand never is.
bool WholeDeal(const Hands &hands)
{
    // Indexed by deck position, so a card met twice in the visible hands is caught. Cards of a
    // hidden hand are not checked.
    std::array<bool, DeckSize> seen{};
    for (size_t seat = 0; seat < hands.size(); ++seat) {
        const Hand &hand = hands[seat];
        if (HoldsHidden(hand)) {
            const bool allHidden = std::all_of(hand.cards.begin(), hand.cards.end(), [](Card c) { return c == HiddenCard; });
            // Seat 3 (index 2) is this machine's own hand and may not be hidden; a peer hand must
            // be hidden entirely or not at all.
            if (seat == 2 || !allHidden)
                return false;
            continue;
        }
        for (Card card : hand.cards) {
            const Deck &deck = DeckIndexTable();
            const auto at = std::find(deck.begin(), deck.end(), card);
            if (at == deck.end() || seen[size_t(at - deck.begin())])
                return false;
            seen[size_t(at - deck.begin())] = true;
        }
    }
    return true;
}

// Peer input applied in one go at most; what is left waits for the next call.
constexpr int PeerStepsPerCall = 64;

} // namespace

GameFlow::GameFlow(GameView &view, GameEndSteps &steps) : m_view(view), m_steps(&steps) {}

void GameFlow::SetSeat(int seat, SeatInput *input)
{
    // Seats outside 1..3 are ignored. A seat left null never gives an order or a card, so the game
    // waits on it.
    if (seat >= 1 && seat <= 3)
        m_seats[seat - 1] = input;
}

void GameFlow::StartGame(const GameSetup &setup, const PlayerRecord &player)
{
    if (m_busy)
        return;
    // Everything from a previous game is reset.
    m_state = GameFlowState{};
    m_state.Setup = setup;
    m_state.Names[0] = WithoutTrailingBlanks(setup.PeerNames[0]);
    m_state.Names[1] = WithoutTrailingBlanks(setup.PeerNames[1]);
    // The local player always sits at table seat 3.
    m_state.Names[2] = WithoutTrailingBlanks(player.Name);
    m_state.PlayerSlot = player.PlayerSlot;
    m_player = player;
    m_pacing = PacingPolicy(setup.Table, setup.OwnNetworkSeat);
    {
        BusyGuard guard(m_busy);
        StartDeal(false);
    }
    ApplyPeerInput();
}

void GameFlow::StartDeal(bool continueGame)
{
    GameFlowState &s = m_state;
    s.GameRunning = true;
    // Damaged deals are taken from the source and lost; the loop stops at the first whole one.
    while (m_source->Ready()) {
        const SourcedDeal dealt = m_source->Take();
        // A damaged deal from a peer is dropped; the table waits for the next one.
        if (!WholeDeal(dealt.hands))
            continue;
        s.DealPending = false;
        LayOutDeal(continueGame, dealt);
        return;
    }
    // PeerStep retries once the source is ready, using the continue flag kept here.
    s.DealPending = true;
    s.PendingContinue = continueGame;
    if (continueGame)
        m_view.SetStartButton(StartCaption::NextRound, true, false);
}

void GameFlow::LayOutDeal(bool continueGame, const SourcedDeal &dealt)
{
    GameFlowState &s = m_state;
    const bool local = s.Setup.Kind == GameKind::Computer;
    // A deal from the host carries the host's rule switches; the game adopts them.
    if (dealt.options) {
        s.Setup.Options = *dealt.options;
        s.Game.options = *dealt.options;
    }
    m_view.LayOutTable();
    m_view.SetGameMenuItems(true, true, local && !s.Setup.AccountGame);

    if (!continueGame) {
        // Scores, deal count and ordered sets start empty; this is the player's next game.
        s.Game = GameState::NewGame(s.Setup.Options, m_player.GamesPlayed + 1, m_player.StartScore);
        s.OpenHands = false;
        s.Undone = false;
    }
    // Advances the deal count and gives the contract for it; a deal played again from its record
    // replaces that contract but still counts.
    int contract = s.Game.NextDeal();
    if (dealt.contract)
        contract = *dealt.contract; // the deal counts all the same
    // Every hand of a deal played again from its record has been seen: the
    // game is marked like one with cards taken back.
    if (dealt.leader)
        s.Undone = true;
    if (local) {
        s.Names[0] = "PC";
        s.Names[1] = "PC";
    }

    // A leader carried by the deal wins over the one the game kind would give.
    const int leader = dealt.leader.value_or(DealLeader(s.Setup.Kind, s.Game.kon, s.Game.dealNumber, s.Setup.OwnNetworkSeat));
    s.Deal = DealState::Begin(dealt.hands, leader, contract, s.Setup.Options.orderedKing);
    s.Turn = leader;
    // StartButtonState 1 means laid out and waiting for the start; 2 means play is running.
    s.StartButtonState = 1;
    s.GameFinished = false;
    s.CloseAllowed = false;
    s.GameRunning = true;
    s.OrderPending = false;

    m_view.DrawContractPanel(s.Game.dealNumber, contract);
    m_view.SetStartButton(s.Game.dealNumber == 1 ? StartCaption::ToBegin : StartCaption::ToBeginOfRound, true,
                          Paced(PaceStep::Start) == Pacer::Button);
    m_view.SetExitButton(true, false);
    DrawTablets(leader);
    DrawHands();
    DrawNamePlates();
    m_view.PlayWave("WTasoKo", false);
    m_view.SetHeartbeat(PlayHeartbeatMs, false);
    m_view.SetContractHint(s.Game.kon, s.Setup.Tournament ? 1 : CycleLength);
    m_view.SetHelpContext(HelpDealLaidOut);
    // The event carries every hand; Tell blanks the other hands for a seat that does not see the
    // whole deal. The local flag says whether the deal was made here.
    TableEvent laidOut = Event(TableEventKind::DealLaidOut, leader, m_source->DealsHere());
    laidOut.hands = s.Deal.hands;
    laidOut.options = s.Setup.Options;
    Tell(laidOut);
    m_view.RecordFrame();
}

void GameFlow::PressStart()
{
    GameFlowState &s = m_state;
    // Refused unless the deal is laid out and its start belongs to the local button.
    if (m_busy || !s.GameRunning || s.StartButtonState != 1 || Paced(PaceStep::Start) != Pacer::Button)
        return;
    {
        BusyGuard guard(m_busy);
        DoPressStart(3);
    }
    ApplyPeerInput();
}

void GameFlow::DoPressStart(int bySeat)
{
    GameFlowState &s = m_state;
    s.StartButtonState = 2;
    m_view.SetHeartbeat(PlayHeartbeatMs, true);
    m_view.SetStartButton(StartCaption::Ok, true, false);
    m_view.SetHelpContext(HelpDealStarted);
    // The event is local unless a remote seat pressed; the button itself counts as seat 3.
    Tell(Event(TableEventKind::StartPressed, bySeat, !IsRemote(bySeat)));
    if (s.Setup.Options.orderedKing) {
        s.OrderPending = true;
        // The leader's plate shows Thinking until the order comes.
        ShowPlate(s.Deal.dealLeader, PlateText{PlateText::Kind::Thinking, {}, 0});
        // When the leader's input has no valid order yet, this returns false, and Heartbeat,
        // SeatReady or PeerStep ask again.
        TakeOrder();
    }
}

void GameFlow::Heartbeat()
{
    GameFlowState &s = m_state;
    if (m_busy || !s.GameRunning)
        return;
    // One step per beat: an order, a card from the seat on turn, or the end of the deal. A
    // complete trick and a settled deal wait for the button or the peers instead.
    if (s.StartButtonState == 2 && !s.DealPending) {
        BusyGuard guard(m_busy);
        if (s.OrderPending)
            TakeOrder();
        else if (TurnState::IsSeat(s.Turn))
            TakeCard(s.Turn);
        else if (s.Turn == TurnState::DealOver)
            EndOfDeal();
    }
    ApplyPeerInput();
}

void GameFlow::SeatReady(int seat)
{
    // A remote seat's readiness goes through the peer path, even during a call.
    if (IsRemote(seat)) {
        PeerReady();
        return;
    }
    GameFlowState &s = m_state;
    if (m_busy || !s.GameRunning || s.StartButtonState != 2 || s.DealPending)
        return;
    {
        BusyGuard guard(m_busy);
        if (s.OrderPending) {
            // Only the deal's leader may order.
            if (seat == s.Deal.dealLeader)
                TakeOrder();
        } else if (s.Turn == seat) {
            TakeCard(seat);
        }
    }
    ApplyPeerInput();
}

void GameFlow::PeerReady()
{
    // Inside a wait the input stays with its seat (or the deal source); the
    // call that is waiting applies it when the wait is over.
    ApplyPeerInput();
}

void GameFlow::ApplyPeerInput()
{
    if (m_busy)
        return;
    // Each step gets its own guard, so a step runs as busy. Steps stop at the first that moves
    // nothing or after 64, and the rest waits for the next call.
    for (int step = 0; step < PeerStepsPerCall; ++step) {
        BusyGuard guard(m_busy);
        if (PeerStep() == Stepped::Nothing)
            break;
    }
}

GameFlow::Stepped GameFlow::PeerStep()
{
    GameFlowState &s = m_state;
    if (!s.GameRunning)
        return Stepped::Nothing;
    if (s.DealPending) {
        if (!m_source->Ready())
            return Stepped::Nothing;
        StartDeal(s.PendingContinue);
        return Stepped::Moved;
    }
    if (s.StartButtonState == 1) {
        if (Paced(PaceStep::Start) != Pacer::Peers)
            return Stepped::Nothing;
        // 0 when no remote seat takes the step yet.
        const int by = PeerTakes(PaceStep::Start);
        if (by == 0)
            return Stepped::Nothing;
        DoPressStart(by);
        return Stepped::Moved;
    }
    if (s.StartButtonState != 2)
        return Stepped::Nothing;
    if (s.OrderPending)
        return IsRemote(s.Deal.dealLeader) && TakeOrder() ? Stepped::Moved : Stepped::Nothing;
    if (TurnState::IsSeat(s.Turn))
        return IsRemote(s.Turn) && TakeCard(s.Turn) ? Stepped::Moved : Stepped::Nothing;
    if (s.Turn == TurnState::TrickComplete && Paced(PaceStep::CollectTrick) == Pacer::Peers) {
        const int by = PeerTakes(PaceStep::CollectTrick);
        if (by == 0)
            return Stepped::Nothing;
        CollectTrick(by);
        return Stepped::Moved;
    }
    // The next deal starts here only when its pacing belongs to the deal source and a deal is
    // ready.
    if (s.Turn == TurnState::DealSettled && Paced(PaceStep::NextDeal) == Pacer::DealSource) {
        if (!m_source->Ready())
            return Stepped::Nothing;
        NextDeal();
        return Stepped::Moved;
    }
    // Closing becomes allowed once a peer takes the close step.
    if (s.Turn == TurnState::GameOver && !s.CloseAllowed && Paced(PaceStep::CloseGame) == Pacer::Peers) {
        if (PeerTakes(PaceStep::CloseGame) == 0)
            return Stepped::Nothing;
        s.CloseAllowed = true;
        m_view.SetExitButton(true, true);
        return Stepped::Moved;
    }
    return Stepped::Nothing;
}

bool GameFlow::TakeOrder()
{
    GameFlowState &s = m_state;
    const int seat = s.Deal.dealLeader;
    SeatInput *input = m_seats[seat - 1];
    if (!input)
        return false;
    OrderChoices open{};
    // Slots 1..8 hold the orders open to this seat; slot 0 stays unused.
    for (int k = 1; k <= 8; ++k)
        open[k] = s.Game.OrderButtonEnabled(seat, k);
    const int choice = input->TakeOrder(s, seat, open);
    // An order out of range or closed changes nothing; the input is asked again later.
    if (choice < 1 || choice > 8 || !open[choice])
        return false;
    s.Deal.contract = s.Game.RecordOrder(seat, choice);
    s.OrderPending = false;
    TableEvent ordered = Event(TableEventKind::ContractOrdered, seat, !IsRemote(seat));
    ordered.order = choice;
    Tell(ordered);
    ShowPlate(seat, PlateText{PlateText::Kind::Order, {}, choice});
    m_view.DrawContractPanel(s.Game.dealNumber, s.Deal.contract);
    m_view.RecordFrame();
    // An order that arrives from a peer always rings the plain bell.
    const bool fanfare = s.Deal.contract == Contracts::TakeTricks && !IsRemote(seat);
    m_view.PlayWave(fanfare ? "WPlMore" : "WDing_1", false);
    // The pause runs while the flow is still busy.
    m_view.Pause(OrderAnnouncementMs);
    return true;
}

bool GameFlow::TakeCard(int seat)
{
    SeatInput *input = m_seats[seat - 1];
    if (!input)
        return false;
    const Card card = input->TakeCard(m_state, seat);
    if (card.isEmpty())
        return false;
    if (!CanPlay(seat))
        return false;
    const Hand &hand = m_state.hand(seat);
    // Looks among the cards the hand still holds; 0 when it does not hold the card.
    int slot = IndexOf(hand.cardsLeft, card, hand.cards);
    // A peer's card from a hand this table cannot see: the server has checked it.
    if (slot == 0 && IsRemote(seat))
        slot = m_state.Deal.Reveal(seat, card);
    // A card the flow cannot place or the rules refuse is dropped without drawing anything.
    if (slot == 0 || Legality(seat, slot) != Legality::Legal)
        return false;
    PlayCard(seat, slot, !IsRemote(seat));
    if (m_state.Turn == TurnState::TrickComplete)
        m_view.SetStartButton(StartCaption::Ok, true, Paced(PaceStep::CollectTrick) == Pacer::Button);
    return true;
}

int GameFlow::Legality(int seat, int slot) const
{
    if (!CanPlay(seat))
        return Legality::NoCardInSlot;
    return m_state.Deal.Legality(seat, slot);
}

bool GameFlow::CanPlay(int seat) const
{
    const GameFlowState &s = m_state;
    // A seat may play only while a laid-out deal is running, no order is pending and the turn is
    // its own.
    return s.GameRunning && !s.DealPending && s.StartButtonState == 2 && !s.OrderPending && s.Turn == seat;
}

void GameFlow::PlayCard(int seat, int slot, bool send)
{
    GameFlowState &s = m_state;
    // The hand is copied before the play, because DealState removes the card and sorts again; the
    // view needs the old layout and slot to animate from.
    const Hand before = s.hand(seat);
    const Card card = before.card(slot);
    // A refused play is neither told nor drawn.
    if (s.Deal.PlayCard(seat, slot) != Legality::Legal)
        return;
    // The move goes to the peers before the table shows it.
    TableEvent played = Event(TableEventKind::CardPlayed, seat, send);
    played.card = card;
    played.slot = slot;
    Tell(played);
    DrawNamePlate(seat);
    m_view.ShowPlayedCard(seat, before, slot, card);
    m_view.DrawHand(seat, s.hand(seat), HandFaceUp(seat));
    // The king of hearts has its own sound.
    m_view.PlayWave(card == KingOfHearts ? "WSays40" : "WHodsDo", true);
    // Turn takes the deal's turn, which becomes TrickComplete after a third card.
    s.Turn = s.Deal.turn;
    if (s.Turn == TurnState::TrickComplete)
        ResolveTrick();
    else
        DrawTablets(s.Turn);
    m_view.RecordFrame();
}

void GameFlow::ResolveTrick()
{
    // The deal has scored the trick for its winner, who leads next.
    DrawTablets(m_state.Deal.leader);
}

// The same button starts the deal, collects a trick or asks for the next deal, depending on the
// state and on which step the button paces.
void GameFlow::Button7Click()
{
    GameFlowState &s = m_state;
    if (m_busy || !s.GameRunning)
        return;
    if (s.StartButtonState == 1) {
        PressStart();
        return;
    }
    // Nothing happens while the table waits for a deal.
    if (s.DealPending)
        return;
    {
        BusyGuard guard(m_busy);
        if (s.Turn == TurnState::TrickComplete && Paced(PaceStep::CollectTrick) == Pacer::Button) {
            CollectTrick(3);
        } else if (s.Turn == TurnState::DealSettled && Paced(PaceStep::NextDeal) == Pacer::Button) {
            // Peers learn of the request before the next deal is started.
            Tell(Event(TableEventKind::NextDealAsked, 3, true));
            NextDeal();
        }
    }
    ApplyPeerInput();
}

void GameFlow::CollectTrick(int bySeat)
{
    GameFlowState &s = m_state;
    TableEvent collected = Event(TableEventKind::TrickCollected, bySeat, !IsRemote(bySeat));
    Tell(collected);
    if (m_view.CardFlightsOn()) {
        // After a trick is resolved the deal's leader is its winner, so the cards fly to that
        // seat.
        m_view.FlyTrickToWinner(s.Deal.leader, s.TrickBySeat());
    } else {
        m_view.ClearTrickArea();
    }
    // Turn becomes the winner's seat or DealOver; Heartbeat then runs EndOfDeal.
    s.Turn = s.Deal.CollectTrick();
    DrawNamePlates();
    m_view.SetStartButton(StartCaption::Ok, true, false);
    if (TurnState::IsSeat(s.Turn))
        DrawTablets(s.Turn);
    m_view.RecordFrame();
}

void GameFlow::EndOfDeal()
{
    GameFlowState &s = m_state;
    s.Game.SettleDeal(s.Deal.points);
    // The figures so far go out with Games 1 after every settled deal.
    m_steps->AddDeal(Result(1));
    const bool last = s.Game.LastDeal();
    if (last)
        s.Turn = TurnState::GameOver;
    Tell(Event(last ? TableEventKind::GameOver : TableEventKind::DealSettled, 0, true));
    DrawTablets(0);
    // Every hand is drawn face up here.
    for (int seat = 1; seat <= 3; ++seat)
        m_view.DrawHand(seat, s.hand(seat), true);
    m_view.RecordFrame();
    m_view.SetHelpContext(HelpDealOver);
    if (last) {
        s.GameFinished = true;
        // With peers pacing the close, the exit waits until a peer takes the close step in
        // PeerStep.
        s.CloseAllowed = Paced(PaceStep::CloseGame) == Pacer::Button;
        m_view.PlayWave(s.Game.finalScore >= 0 ? "WKoGood" : "WKoBads", true);
        if (s.Setup.Kind != GameKind::Computer)
            m_view.Pause(2500);
        m_view.SetStartButton(StartCaption::NextRound, true, false);
        m_view.SetExitButton(true, s.CloseAllowed);
    } else {
        s.Turn = TurnState::DealSettled;
        // Index 2 is seat 3, the local player; the sign of that figure picks the sound.
        const SeatPoints relative = RelativeScore(s.Deal.points);
        m_view.PlayWave(relative[2] >= 0 ? "WKoGutX" : "WKoBadX", true);
        // Network games hold each deal's result on screen for 2500 ms.
        if (s.Setup.Kind != GameKind::Computer)
            m_view.Pause(2500);
        m_view.SetStartButton(StartCaption::NextRound, true, Paced(PaceStep::NextDeal) == Pacer::Button);
        m_view.SetExitButton(true, false);
    }
}

void GameFlow::NextDeal()
{
    m_view.SetHeartbeat(PlayHeartbeatMs, false);
    StartDeal(true);
}

void GameFlow::Button8Click()
{
    // Closing is allowed only once the game is finished and its close has been granted.
    if (m_busy || !m_state.GameRunning || !m_state.GameFinished || !m_state.CloseAllowed)
        return;
    {
        BusyGuard guard(m_busy);
        RecordGameEnd(m_state.Game.finalScore, 1);
    }
}

void GameFlow::RecordGameEnd(int result, int games)
{
    GameFlowState &s = m_state;
    const GameResult r = Result(games);
    const bool account = s.Setup.AccountGame;
    const bool tournament = s.Setup.Tournament;
    const bool lan = s.Setup.Kind == GameKind::Lan;
    // For example kon 40 ends a cycle and kon 41 does not.
    const bool cycleEnd = s.Game.kon % CycleLength == 0;

    m_view.LeaveTable();
    if (s.Setup.RatedAccountGame)
        m_steps->SendRatedGameEndReport(r);
    m_view.ShowWaitNotice(true);
    // A tournament game gets rating 0 without asking the steps.
    const double rating = tournament ? 0.0 : m_steps->RatingAfterGame(r);
    m_view.ShowWaitNotice(false);
    m_steps->WriteHistory(r, rating);
    m_steps->SendStatistics(r, rating);
    // The sound plays only outside a cycle's end and for a non-zero result.
    if (!cycleEnd && result != 0)
        m_view.PlayWave(result > 0 ? "WKoGood" : "WKoBads", false);
    // Account and tournament games keep no club counters.
    if (!account && !tournament)
        m_steps->StoreCounters(r, rating);
    if (lan)
        m_steps->CloseLanSocket();
    // The end-of-game screen comes only at a cycle's end of a plain game; the world top ten skips
    // LAN games.
    if (cycleEnd && !account && !tournament) {
        m_steps->ShowEndOfGameScreen(r, rating);
        if (!lan)
            m_steps->SubmitWorldTopTen(r);
    }
    // Whether an account game closed its cycle is the service's answer to the
    // end report (games left early count in Kon, not in the cycle).
    if (s.Setup.RatedAccountGame && !lan && !tournament)
        m_steps->SubmitRatedCycle(r);
    if (account)
        m_steps->LeaveAccountGame();
    m_steps->RestartMusic();

    m_view.ShowMainMenu();
    m_view.SetHeartbeat(MenuHeartbeatMs, true);
    m_view.SetGameMenuItems(false, false, false);
    // The game stops running only after every step and the menu are done.
    s.GameRunning = false;
    m_view.SetHelpContext(HelpMenu);
}

void GameFlow::Abandon()
{
    // The window has asked and shows the menu itself; a wait in progress
    // finishes first and then finds the game gone.
    m_state.GameRunning = false;
    // With StartButtonState 0 and no pending deal, every entry point and PeerStep does nothing
    // until StartGame.
    m_state.StartButtonState = 0;
    m_state.DealPending = false;
}

void GameFlow::ToggleOpenHands()
{
    // The switch flips even with no game running; only seats 1 and 2 are redrawn, since seat 3 is
    // always face up.
    m_state.OpenHands = !m_state.OpenHands;
    if (!m_state.GameRunning)
        return;
    m_view.DrawHand(1, m_state.hand(1), HandFaceUp(1));
    m_view.DrawHand(2, m_state.hand(2), HandFaceUp(2));
}

bool GameFlow::UndoAllowed() const
{
    const GameFlowState &s = m_state;
    // Undo is allowed only in a running, non-tournament game against the computer, while a seat is
    // on turn or a trick waits to be collected.
    if (m_busy || !s.GameRunning || s.Setup.Kind != GameKind::Computer || s.Setup.Tournament ||
        s.StartButtonState != 2 || s.Turn < 1 || s.Turn > TurnState::TrickComplete)
        return false;
    // Seat 3 must have played at least one card in this deal.
    for (int i = 0; i < s.Deal.playCount; ++i)
        if (s.Deal.plays[size_t(i)].seat == 3)
            return true;
    return false;
}

bool GameFlow::UndoLastOwnCard()
{
    if (!UndoAllowed())
        return false;
    const DealState &deal = m_state.Deal;
    // UndoAllowed has found a card of seat 3, so this backward search stops inside the log.
    int last = deal.playCount - 1;
    while (deal.plays[size_t(last)].seat != 3)
        --last;
    // Replays the record up to, but not including, seat 3's last card, so later cards of seats 1
    // and 2 are taken back too. For example, with seven plays and seat 3's last at index 5,
    // After(5) keeps plays 0..4.
    DealState before = DealRecord::Of(deal).After(last);
    // After leaves a complete trick uncollected when it stops short of the record's end, so it is
    // collected here to hand the turn to the winner.
    if (before.TrickComplete())
        before.CollectTrick();
    m_state.Deal = before;
    m_state.Turn = before.turn;
    m_state.Undone = true;
    DrawHands();
    m_view.ClearTrickArea();
    // Redraws the cards already in the current trick, places 1 to position - 1.
    for (int p = 1; p < before.trick.position; ++p)
        m_view.DrawTrickCard(SeatAtPosition(before.trick.leader, p), before.trick.card(p));
    DrawTablets(m_state.Turn);
    m_view.SetStartButton(StartCaption::Ok, true, false);
    return true;
}

GameResult GameFlow::Result(int games) const
{
    const GameFlowState &s = m_state;
    GameResult r;
    r.FinalScore = s.Game.finalScore;
    r.CycleScore = s.Game.cycleScore;
    r.StartScore = s.Game.startScore;
    r.Kon = s.Game.kon;
    r.Games = games;
    r.PlayerSlot = s.PlayerSlot;
    // The player's name is seat 3's name with trailing blanks removed.
    r.PlayerName = s.Names[2];
    r.Names = s.Names;
    r.GameScore = s.Game.gameScore;
    r.Kind = s.Setup.Kind;
    r.AccountGame = s.Setup.AccountGame;
    r.RatedAccountGame = s.Setup.RatedAccountGame;
    r.Tournament = s.Setup.Tournament;
    r.Ordered = s.Setup.Options.orderedKing;
    r.LongGame = s.Setup.Options.longGame;
    r.Eralash = s.Setup.Options.playEralash;
    // Deals is the deal number reached.
    r.Deals = s.Game.dealNumber;
    r.Undone = s.Undone;
    return r;
}

Pacer GameFlow::Paced(PaceStep step) const
{
    // The pacing of every step depends on whether the deal's leader is remote.
    return m_pacing.Who(step, IsRemote(m_state.Deal.dealLeader));
}

bool GameFlow::IsRemote(int seat) const
{
    // A seat out of range or without input counts as local.
    return seat >= 1 && seat <= 3 && m_seats[seat - 1] && m_seats[seat - 1]->Remote();
}

int GameFlow::PeerTakes(PaceStep step)
{
    // Seats are asked in order 1..3, and the first remote one that takes the step stops the
    // search.
    for (int seat = 1; seat <= 3; ++seat)
        if (IsRemote(seat) && m_seats[seat - 1]->TakeStep(step, m_state))
            return seat;
    return 0;
}

TableEvent GameFlow::Event(TableEventKind kind, int seat, bool local) const
{
    const GameFlowState &s = m_state;
    TableEvent event;
    event.kind = kind;
    event.seat = seat;
    event.local = local;
    // Every event carries the current contract, deal number, deal points and game scores.
    event.contract = s.Deal.contract;
    event.dealNumber = s.Game.dealNumber;
    event.points = s.Deal.points;
    event.scores = s.Game.gameScore;
    return event;
}

void GameFlow::Tell(TableEvent event)
{
    // Observers hear each event before the seats do.
    for (const Observer &observer : m_observers)
        observer(event);
    for (int seat = 1; seat <= 3; ++seat) {
        SeatInput *input = m_seats[seat - 1];
        if (!input)
            continue;
        TableEvent told = event;
        // A seat sees only its own hand, unless it passes the whole deal on.
        if (event.kind == TableEventKind::DealLaidOut && !input->SeesWholeDeal())
            for (int other = 1; other <= 3; ++other)
                if (other != seat)
                    told.hands[size_t(other - 1)] = Hand{};
        input->Notify(told);
    }
}

bool GameFlow::HandFaceUp(int seat) const
{
    const GameFlowState &s = m_state;
    // Cards this table cannot see stay backs, even at the end of the deal.
    if (HoldsHidden(s.hand(seat)))
        return false;
    // A hand is face up for seat 3, when open hands are on, or for any Turn above
    // TurnState::DealOver.
    return seat == 3 || s.OpenHands || s.Turn > TurnState::DealOver;
}

void GameFlow::DrawTablets(int markedSeat)
{
    const GameFlowState &s = m_state;
    for (int seat = 1; seat <= 3; ++seat)
        m_view.DrawScoreTablet(seat, TabletFigures{seat == markedSeat, s.Game.gameScore[seat - 1], s.Deal.points[seat - 1],
                                                 s.Turn == TurnState::GameOver});
}

void GameFlow::DrawHands()
{
    for (int seat = 1; seat <= 3; ++seat)
        m_view.DrawHand(seat, m_state.hand(seat), HandFaceUp(seat));
}

void GameFlow::DrawNamePlate(int seat)
{
    ShowPlate(seat, PlateText{PlateText::Kind::Name, m_state.Names[seat - 1], 0});
}

void GameFlow::ShowPlate(int seat, const PlateText &plate)
{
    // The plate is kept so a rename can tell whether a name is showing.
    m_plates[size_t(seat - 1)] = plate;
    m_view.DrawNamePlate(seat, plate);
}

void GameFlow::RenamePlayer(const std::string &name)
{
    m_player.Name = name;
    m_state.Names[2] = WithoutTrailingBlanks(name);
    // The name is redrawn only when the plate shows a name, not an order or Thinking.
    if (m_plates[2].kind == PlateText::Kind::Name)
        DrawNamePlate(3);
}

void GameFlow::RenamePeer(int seat, const std::string &name)
{
    // Only peer seats 1 and 2 can be renamed here.
    if (seat < 1 || seat > 2)
        return;
    m_state.Setup.PeerNames[size_t(seat - 1)] = name;
    m_state.Names[size_t(seat - 1)] = WithoutTrailingBlanks(name);
    if (m_state.GameRunning && m_plates[size_t(seat - 1)].kind == PlateText::Kind::Name)
        DrawNamePlate(seat);
}

void GameFlow::DrawNamePlates()
{
    for (int seat = 1; seat <= 3; ++seat)
        DrawNamePlate(seat);
}

} // namespace halvane
