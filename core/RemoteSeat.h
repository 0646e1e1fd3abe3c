#pragma once
// A seat played at another machine (a LAN peer, a player at the game
// server's table). The session that owns the connection puts each move it
// receives in (as a card, an order or a pace step, already mapped to this
// table's seats) and calls GameFlow::PeerReady; the flow takes the moves in
// the order they came, each when the table is ready for it. The seat passes
// every table event to the session's forwarder, which sends what its peer
// has not seen (a guest: the events with `local` set; the host: every event
// not made by that peer).

#include "SeatInput.h"

#include <deque>
#include <functional>

namespace halvane {

// One move of a peer, as received.
struct PeerMove {
    enum class Kind { Card, Order, Step };
    Kind kind = Kind::Card;
    Card card{};                // Kind::Card
    int order = 0;              // Kind::Order: button 1..8
    PaceStep step = PaceStep::Start; // Kind::Step

    static PeerMove Played(Card c) { return PeerMove{Kind::Card, c, 0, PaceStep::Start}; }
    static PeerMove Ordered(int button) { return PeerMove{Kind::Order, {}, button, PaceStep::Start}; }
    static PeerMove Paced(PaceStep s) { return PeerMove{Kind::Step, {}, 0, s}; }
};

class RemoteSeat : public SeatInput
{
public:
    using Forward = std::function<void(const TableEvent &)>;

    void SetForward(Forward forward) { m_forward = std::move(forward); }
    void SetSeesWholeDeal(bool on) { m_wholeDeal = on; }

    // A move received from the peer; the session then calls GameFlow::PeerReady.
    void Receive(const PeerMove &move) { m_inbox.push_back(move); }
    // Moves received and not yet taken by the flow.
    int Waiting() const { return int(m_inbox.size()); }
    // The connection is gone or the game was left: drop what is left.
    void Clear() { m_inbox.clear(); }

    Card TakeCard(const GameFlowState &state, int seat) override;
    int TakeOrder(const GameFlowState &state, int seat, const OrderChoices &open) override;
    bool TakeStep(PaceStep step, const GameFlowState &state) override;
    bool Remote() const override { return true; }
    bool SeesWholeDeal() const override { return m_wholeDeal; }
    void Notify(const TableEvent &event) override;

private:
    std::deque<PeerMove> m_inbox;
    Forward m_forward;
    bool m_wholeDeal = false;
};

} // namespace halvane
