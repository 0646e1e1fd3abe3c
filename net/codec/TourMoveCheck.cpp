/*
 * Decides whether a move received at a game-server table may be applied, and which table seat's
 * move clock runs. Each check maps a table seat to an online seat with OnlineSeatAtTable, or back
 * with TableSeatOfOnline. It then reads the flow's state without changing it. Playing is the
 * shared condition for a deal in progress, and CheckPace is the shared rule for start and "Ok".
 */
#include "TourMoveCheck.h"

#include "TourSeats.h"
#include "core/Rules.h"
#include "core/Turn.h"

namespace halvane {

namespace {

bool Playing(const GameFlowState &s)
{
    // StartButtonState 2 is required here, while the start itself fits only at state 1.
    return s.GameRunning && !s.DealPending && s.StartButtonState == 2;
}

TourVerdict CheckCard(const GameFlowState &s, int own, const TourCardPlayed &move)
{
    if (!Playing(s) || s.OrderPending || !TurnState::IsSeat(s.Turn))
        return TourVerdict::NotNow;
    // The table seat whose turn it is must map to the seat digit the move carries.
    if (OnlineSeatAtTable(own, s.Turn) != move.seat)
        return TourVerdict::WrongSeat;
    const int legality = s.Deal.Legality(s.Turn, move.slot);
    if (legality == Legality::NoCardInSlot)
        return TourVerdict::NoCardInSlot;
    return legality == Legality::Legal ? TourVerdict::Apply : TourVerdict::IllegalCard;
}

TourVerdict CheckOrder(const GameFlowState &s, int own, const TourContractOrdered &move)
{
    if (!Playing(s) || !s.OrderPending)
        return TourVerdict::NotNow;
    if (OnlineSeatAtTable(own, s.Deal.dealLeader) != move.seat)
        return TourVerdict::WrongSeat;
    // A contract outside 1..8 is refused before the game is asked whether its button is still
    // enabled.
    if (move.contract < 1 || move.contract > 8 || !s.Game.OrderButtonEnabled(s.Deal.dealLeader, move.contract))
        return TourVerdict::ClosedContract;
    return TourVerdict::Apply;
}

// Online seat 1 moves the table on; nobody else may.
TourVerdict CheckPace(int seat, bool atItsMoment)
{
    // A wrong seat is reported before the moment is checked, so any sender but online seat 1 gets
    // WrongSeat.
    if (seat != 1)
        return TourVerdict::WrongSeat;
    return atItsMoment ? TourVerdict::Apply : TourVerdict::NotNow;
}

} // namespace

TourVerdict CheckTourMove(const GameFlowState &s, int own, const TourMessage &move)
{
    if (const auto *card = std::get_if<TourCardPlayed>(&move))
        return CheckCard(s, own, *card);
    if (const auto *order = std::get_if<TourContractOrdered>(&move))
        return CheckOrder(s, own, *order);
    if (const auto *start = std::get_if<TourStartPressed>(&move))
        return CheckPace(start->seat, s.GameRunning && !s.DealPending && s.StartButtonState == 1);
    if (const auto *ack = std::get_if<TourTrickAcknowledged>(&move))
        return CheckPace(ack->seat, Playing(s) && s.Turn == TurnState::TrickComplete);
    // Chat, results, time-outs and server messages reach here and have nothing for the table.
    return TourVerdict::NotAMove;
}

bool NextDealFits(const GameFlowState &s, const TourNextDeal &move)
{
    // The deal must be settled, and only online seat 1 may ask for the next one.
    return move.seat == 1 && s.GameRunning && !s.DealPending && s.Turn == TurnState::DealSettled;
}

} // namespace halvane

namespace halvane {

int TourClockSeat(const GameFlowState &s, int own)
{
    if (!s.GameRunning || s.DealPending || s.GameFinished || s.Turn == TurnState::GameOver)
        return 0;
    // Online seat 1 moves the table on, so its table seat owns the clock between moves.
    const int pacer = TableSeatOfOnline(own, 1);
    // Waiting for the start is checked before a pending order, so the pacer's clock runs first.
    if (s.StartButtonState == 1)
        return pacer;
    if (s.OrderPending)
        return s.Deal.dealLeader;
    if (TurnState::IsSeat(s.Turn))
        return s.Turn;
    return pacer;
}

} // namespace halvane
