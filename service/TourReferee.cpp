/*
 * Referees one table by driving a GameFlow whose three seats are RemoteSeat objects fed by hand.
 * Each deal comes from the seed source and reaches the flow through ReceivedDeals. Each move that
 * passes CheckTourMove is pushed into the seat it belongs to before the flow is woken. Begin
 * starts the game and must come first; Play and NextDeal then advance it, and Over, Scores and
 * AwaitedSeat only read the flow's state.
 */
#include "TourReferee.h"

#include "core/Deal.h"
#include "core/Turn.h"
#include "net/codec/TourSeats.h"

namespace halvane::service {

// The flow keeps pointers to this object's own seats and deal buffer, so it reads whatever Play
// and Deal push into them.
TourReferee::TourReferee(int table, SeedSource seeds) : m_table(table), m_seeds(std::move(seeds))
{
    for (int seat = 1; seat <= 3; ++seat)
        m_flow.SetSeat(seat, &m_seats[size_t(seat - 1)]);
    m_flow.SetDealSource(&m_deals);
}

TourDeal TourReferee::Begin()
{
    GameSetup setup = GameSetup::For(TableKind::Tournament, TourTableOptions(m_table), OwnSeat);
    m_flow.StartGame(setup, PlayerRecord{"Server", 0, 0, 8});
    return Deal();
}

TourDeal TourReferee::Deal()
{
    // Online seat n receives the hand dealt to table seat n of the shuffle.
    const Hands byOnlineSeat = ShuffleAndDeal(m_seeds()).hands;
    // The hands are turned into the tour form that is sent out and then back into table-seat hands
    // from OwnSeat's view, so the flow plays exactly the deal the clients receive.
    const TourDeal deal = TourDealFromHands(byOnlineSeat);
    m_deals.Receive(SourcedDeal{HandsFromTourDeal(deal, OwnSeat), TourTableOptions(m_table)});
    // The flow takes the received deal only when woken; Settle then clears a deal that finished at
    // once.
    m_flow.PeerReady();
    Settle();
    return deal;
}

TourVerdict TourReferee::Play(const TourMessage &move)
{
    const GameFlowState &s = m_flow.State();
    const TourVerdict verdict = CheckTourMove(s, OwnSeat, move);
    if (verdict != TourVerdict::Apply)
        return verdict;
    RemoteSeat *seat = nullptr;
    if (const auto *card = std::get_if<TourCardPlayed>(&move)) {
        // A card message names only a slot, so the card is looked up in the hand of the seat whose
        // turn it is.
        seat = &m_seats[size_t(s.Turn - 1)];
        seat->Receive(PeerMove::Played(s.hand(s.Turn).card(card->slot)));
    } else if (const auto *order = std::get_if<TourContractOrdered>(&move)) {
        // Contracts are ordered by the deal leader, so the order goes into that seat.
        seat = &m_seats[size_t(s.Deal.dealLeader - 1)];
        seat->Receive(PeerMove::Ordered(order->contract));
    } else {
        // Start and trick-collect steps come from online seat 1, so they are fed to the table seat
        // that online seat 1 occupies from OwnSeat's view.
        seat = &m_seats[size_t(TableSeatOfOnline(OwnSeat, 1) - 1)];
        seat->Receive(PeerMove::Paced(std::holds_alternative<TourStartPressed>(move) ? PaceStep::Start
                                                                                      : PaceStep::CollectTrick));
    }
    m_flow.PeerReady();
    Settle();
    // What the check let through the flow takes; if it did not, the two disagree
    // and the move is refused as one that does not fit.
    if (seat->Waiting() > 0) {
        // The move the flow did not take is cleared, so it cannot be played later out of turn.
        seat->Clear();
        return TourVerdict::NotNow;
    }
    return TourVerdict::Apply;
}

std::optional<TourDeal> TourReferee::NextDeal(const TourNextDeal &move)
{
    if (!NextDealFits(m_flow.State(), move))
        return std::nullopt;
    return Deal();
}

// At most four heartbeats are given, and the loop stops as soon as the state leaves DealOver, so a
// state that never settles cannot hang the server.
void TourReferee::Settle()
{
    // A finished deal is settled by the heartbeat; here nothing waits, so at once.
    for (int guard = 0; guard < 4 && m_flow.State().Turn == TurnState::DealOver; ++guard)
        m_flow.Heartbeat();
}

bool TourReferee::Over() const
{
    const GameFlowState &s = m_flow.State();
    return s.GameFinished || s.Turn == TurnState::GameOver;
}

std::array<int, 3> TourReferee::Scores() const
{
    const GameFlowState &s = m_flow.State();
    std::array<int, 3> scores{};
    // The flow keeps scores by table seat; this reorders them by online seat.
    for (int seat = 1; seat <= 3; ++seat)
        scores[size_t(OnlineSeatAtTable(OwnSeat, seat) - 1)] = s.Game.gameScore[size_t(seat - 1)];
    return scores;
}

int TourReferee::AwaitedSeat() const
{
    const int tableSeat = TourClockSeat(m_flow.State(), OwnSeat);
    // A table seat of 0 means no seat is awaited, and 0 is passed on unchanged.
    return tableSeat ? OnlineSeatAtTable(OwnSeat, tableSeat) : 0;
}

} // namespace halvane::service
