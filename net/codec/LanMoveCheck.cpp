/*
 * Judges each move or deal that arrives over the LAN against a snapshot of the table, and converts
 * between the deal message and the hands by table seat. CheckLanMove picks the message's kind and
 * first checks its sender digit against the connection it came over with SenderFits. Only then
 * does it run the check for that kind. Card and order checks turn the table seat that should move
 * into the digit it must carry with LanSenderOf. Nothing here changes the view: the order check
 * records into a copy of the seat's ordered set.
 */
#include "LanMoveCheck.h"

#include "LanSeats.h"
#include "core/Rules.h"
#include "core/Turn.h"

#include <algorithm>

namespace halvane {

namespace {

// The sender digit must be the connection's own seat on the host, and never
// this machine's seat anywhere.
bool SenderFits(const LanTableView &view, int sender, int arrivedFrom)
{
    // Digits outside 1..3 are refused, and so is this machine's own digit, since its own moves
    // never come back to it.
    if (sender < 1 || sender > 3 || sender == view.ownLanSeat)
        return false;
    // A connection from LAN seat 1 is the host forwarding others' moves, so any other digit may
    // pass. A guest's connection must carry its own digit: on the host, a move with digit 3 over
    // seat 2's connection is WrongSender.
    return arrivedFrom == 1 || sender == arrivedFrom;
}

// A move for table seat `seat` (not this machine's own) from `sender`.
bool SeatFits(const LanTableView &view, int seat, int sender)
{
    // Only table seats 1 and 2 can fit, because table seat 3 is this machine's player and its
    // moves are never received.
    return seat >= 1 && seat <= 2 && LanSenderOf(view, seat) == sender;
}

LanVerdict CheckCard(const LanTableView &view, const LanCardPlayed &move)
{
    // A trick awaiting "Ok" (4) or the time between deals (5 and up) is no seat's turn. Neither is
    // a deal not yet started or one whose leader must still order.
    if (!TurnState::IsSeat(view.turn) || view.awaitingStart || view.orderPending
        || !SeatFits(view, view.turn, move.sender))
        return LanVerdict::NotYourTurn;
    // The deal decides whether the slot is empty, or its card may not be played now.
    const int legality = view.deal.Legality(view.turn, move.slot);
    if (legality == Legality::NoCardInSlot)
        return LanVerdict::NoCardInSlot;
    return legality == Legality::Legal ? LanVerdict::Apply : LanVerdict::IllegalCard;
}

LanVerdict CheckOrder(const LanTableView &view, const LanContractOrdered &move)
{
    if (!view.orderPending || !SeatFits(view, view.dealLeader, move.sender))
        return LanVerdict::NotYourTurn;
    if (move.contract < 1 || move.contract > 8)
        return LanVerdict::BadContract;
    // The view is const, so the order is tried on a copy. A nonzero contract from ApplyLanOrder
    // means it fitted; 0 can only mean an order the seat may no longer give, since the range was
    // checked above.
    OrderedSet set = view.ordered[size_t(view.dealLeader - 1)];
    return ApplyLanOrder(set, move.contract, view.longGame) ? LanVerdict::Apply : LanVerdict::AlreadyOrdered;
}

// "Ok" paces the table: it counts only from the host and only at its moment.
LanVerdict CheckPacing(int sender, bool atItsMoment)
{
    // Any other sender or moment gives Ignore rather than a refusal, so a stray "Ok" never ends
    // the game.
    return sender == 1 && atItsMoment ? LanVerdict::Apply : LanVerdict::Ignore;
}

} // namespace

int LanSenderOf(const LanTableView &view, int tableSeat)
{
    const int lan = LanSeatAtTable(view.ownLanSeat, tableSeat);
    // LAN seat 3 is played by the host's computer while fewer than two guests sit. Its moves then
    // carry the host's digit. Example: a guest in LAN seat 2 has LAN seat ((2 + 1 - 1) mod 3) + 1
    // = 3 at table seat 1; with guestCount 0 the expected digit is 1.
    return lan == 3 && view.guestCount < 1 ? 1 : lan;
}

LanVerdict CheckLanMove(const LanTableView &view, const LanMessage &move, int arrivedFrom)
{
    if (const auto *card = std::get_if<LanCardPlayed>(&move))
        return SenderFits(view, card->sender, arrivedFrom) ? CheckCard(view, *card) : LanVerdict::WrongSender;
    if (const auto *order = std::get_if<LanContractOrdered>(&move))
        return SenderFits(view, order->sender, arrivedFrom) ? CheckOrder(view, *order) : LanVerdict::WrongSender;
    if (const auto *start = std::get_if<LanStartPressed>(&move)) {
        if (!SenderFits(view, start->sender, arrivedFrom))
            return LanVerdict::WrongSender;
        // The deal's leader starts it: the host, its computer (digit 1) or a guest who leads.
        const bool leaderStarts = start->sender == LanSenderOf(view, view.dealLeader);
        // A start from the right sender at the wrong moment is dropped, not refused.
        return leaderStarts && view.awaitingStart && !view.orderPending ? LanVerdict::Apply : LanVerdict::Ignore;
    }
    if (const auto *ack = std::get_if<LanTrickAcknowledged>(&move)) {
        if (!SenderFits(view, ack->sender, arrivedFrom))
            return LanVerdict::WrongSender;
        // A trick may be acknowledged only while the turn is TrickComplete (4).
        return CheckPacing(ack->sender, view.turn == TurnState::TrickComplete);
    }
    // Any other kind of message has nothing to do with the table's moves.
    return LanVerdict::Ignore;
}

bool CheckLanDeal(const LanDeal &deal)
{
    // A text that began like a deal but had the wrong length is refused here, before its cards are
    // looked at.
    if (!deal.exactLength)
        return false;
    return IsWholeDeck(deal.cards, deal.weights);
}

Hands HandsFromLanDeal(const LanDeal &deal, int ownLanSeat)
{
    // Deck block b (0, 1, 2) belongs to LAN seat 2, 3, 1.
    Hands hands{};
    for (int block = 0; block < 3; ++block) {
        // Block 0 maps to LAN seat 2, block 1 to 3, block 2 to 1. Example: a guest in LAN seat 2
        // gets the host's block 2 at table seat 2, because ((2 + 2 - 1) mod 3) + 1 = 1.
        const int lanSeat = block == 2 ? 1 : block + 2;
        hands[size_t(TableSeatOfLan(ownLanSeat, lanSeat) - 1)] = HandFromDeck(deal.cards, block);
    }
    return hands;
}

LanDeal LanDealFromHands(const Hands &hostHands, const GameOptions &options)
{
    LanDeal deal;
    // The host is LAN seat 1, and its table seats 1, 2, 3 hold LAN seats 2, 3, 1. Writing its
    // hands in table order therefore gives the same blocks HandsFromLanDeal reads.
    HandsToDeck(hostHands, deal.cards, deal.weights);
    deal.orderedKing = options.orderedKing;
    deal.longGame = options.longGame;
    deal.playEralash = options.playEralash;
    return deal;
}

int ApplyLanOrder(OrderedSet &set, int contract, bool longGame)
{
    // The range is checked here as well, so that a caller other than the order check also gets 0
    // and nothing is recorded.
    if (contract < 1 || contract > 8)
        return 0;
    return RecordOrderChoice(set, contract, longGame);
}

} // namespace halvane
