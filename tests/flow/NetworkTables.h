#pragma once
// Several tables of one game, each a GameFlow of its own as on its own
// machine, joined by a scripted network: every table tells its peers what
// happened at it (its TableEvents with `local` set) and its remote seats play
// what the peers did. A test double stands at every remote seat: it plays the
// moves it has received and records every event the flow told it.

#include "RecordingGameView.h"
#include "TablePerson.h"
#include "core/ComputerSeat.h"
#include "core/GameFlow.h"
#include "core/LocalSeat.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"

#include <deque>
#include <memory>
#include <vector>

namespace halvane::test {

// A move recorded as "the first legal card when it is taken" (for tests that
// queue a peer's card before the card it must follow is known).
inline constexpr Card AnyLegalCard{'?', '?'};

class ScriptedRemoteSeat : public RemoteSeat
{
public:
    std::vector<TableEvent> told;
    int cardsTaken = 0;

    Card TakeCard(const GameFlowState &state, int seat) override
    {
        Card card = RemoteSeat::TakeCard(state, seat);
        if (card == AnyLegalCard) {
            const auto legal = state.Deal.LegalSlots(seat);
            card = NoCard;
            for (int slot = HandSlotsUsed; slot >= 1; --slot)
                if (legal[size_t(slot)])
                    card = state.hand(seat).card(slot);
        }
        if (!card.isEmpty())
            ++cardsTaken;
        return card;
    }
    void Notify(const TableEvent &event) override
    {
        told.push_back(event);
        RemoteSeat::Notify(event);
    }
};

// One machine's table: its own person at seat 3 (plays the first legal card,
// presses every enabled button), remote seats for the peers and, on a LAN
// host, the computer for an empty seat.
struct NetTable {
    TableKind kind;
    int netSeat; // this machine's LAN or online seat
    RecordingGameView view;
    GameEndSteps steps;
    GameFlow flow{view, steps};
    ReceivedDeals received;
    LocalSeat person;
    std::array<std::unique_ptr<ScriptedRemoteSeat>, 2> remote; // table seats 1, 2 when remote
    std::unique_ptr<ComputerSeat> computer;
    std::vector<TableEvent> events; // everything the table reported, as an observer sees it
    GameScore finalByNetSeat{};
    std::vector<std::pair<int, Card>> cardsByNetSeat;

    // `computerNetSeat`: the network seat the host's computer takes (0: none).
    NetTable(TableKind k, int seat, int computerNetSeat = 0) : kind(k), netSeat(seat)
    {
        view.flights = true;
        for (int tableSeat = 1; tableSeat <= 2; ++tableSeat) {
            if (NetworkSeatAt(netSeat, tableSeat) == computerNetSeat) {
                computer = std::make_unique<ComputerSeat>(std::uint64_t(40 + netSeat));
                computer->SetSamplingLimit(200);
                flow.SetSeat(tableSeat, computer.get());
            } else {
                remote[size_t(tableSeat - 1)] = std::make_unique<ScriptedRemoteSeat>();
                flow.SetSeat(tableSeat, remote[size_t(tableSeat - 1)].get());
            }
        }
        flow.SetSeat(3, &person);
        person.SetAskOrder(HighestOpenContract);
        if (kind == TableKind::LanGuest || kind == TableKind::Tournament)
            flow.SetDealSource(&received);
        flow.AddObserver([this](const TableEvent &e) {
            events.push_back(e);
            if (e.kind == TableEventKind::CardPlayed)
                cardsByNetSeat.emplace_back(NetworkSeatAt(netSeat, e.seat), e.card);
            if (e.kind == TableEventKind::GameOver)
                for (int s = 1; s <= 3; ++s)
                    finalByNetSeat[size_t(NetworkSeatAt(netSeat, s) - 1)] = e.scores[size_t(s - 1)];
        });
    }

    ScriptedRemoteSeat *RemoteAt(int tableSeat) const
    {
        return tableSeat >= 1 && tableSeat <= 2 ? remote[size_t(tableSeat - 1)].get() : nullptr;
    }

    // What the person does next: an enabled button, the own card, or a tick.
    void Act() { PersonActs(flow, person, view); }
};

// The scripted network between the tables: messages wait on the wire until
// Deliver, as on a real connection. A LAN host deals; at a tournament table a
// server deals (on the first table's request) and closes the finished game.
class ScriptedNetwork
{
public:
    struct Message {
        NetTable *to = nullptr;
        int fromNetSeat = 0;
        std::optional<PeerMove> move;
        std::optional<SourcedDeal> deal;
    };

    std::deque<Message> wire;
    std::vector<NetTable *> tables;
    std::uint64_t serverSeed = 900;
    int serverDeals = 0;
    // The server sends each table its own hand only; the peers' are hidden.
    bool ownHandsOnly = false;

    void Join(NetTable &table)
    {
        tables.push_back(&table);
        table.flow.AddObserver([this, &table](const TableEvent &e) { Sent(table, e); });
    }

    // The server's deal to every table at once (tournament).
    void ServerDeals()
    {
        const Hands byNetSeat = ShuffleAndDeal(serverSeed + std::uint64_t(serverDeals++)).hands;
        for (NetTable *t : tables) {
            SourcedDeal deal;
            for (int s = 1; s <= 3; ++s)
                deal.hands[size_t(s - 1)] = ownHandsOnly && s != 3 ? HiddenHand()
                                                                    : byNetSeat[size_t(NetworkSeatAt(t->netSeat, s) - 1)];
            wire.push_back(Message{t, 0, std::nullopt, deal});
        }
    }

    // Hands every waiting message to its table.
    void Deliver()
    {
        while (!wire.empty()) {
            Message m = wire.front();
            wire.pop_front();
            if (m.deal) {
                m.to->received.Receive(*m.deal);
            } else {
                // A message without a sender (the server's) arrives from online seat 1.
                const int from = m.fromNetSeat ? m.fromNetSeat : 1;
                m.to->RemoteAt(TableSeatOf(m.to->netSeat, from))->Receive(*m.move);
            }
            m.to->flow.PeerReady();
        }
    }

private:
    void Sent(NetTable &from, const TableEvent &e)
    {
        if (!e.local)
            return;
        const bool tournament = from.kind == TableKind::Tournament;
        if (tournament && e.kind == TableEventKind::NextDealAsked)
            ServerDeals();
        if (tournament && e.kind == TableEventKind::GameOver && from.netSeat == 1)
            for (NetTable *t : tables)
                if (t != &from)
                    wire.push_back(Message{t, 0, PeerMove::Paced(PaceStep::CloseGame), std::nullopt});
        for (NetTable *t : tables) {
            if (t == &from)
                continue;
            const int actor = e.seat ? NetworkSeatAt(from.netSeat, e.seat) : from.netSeat;
            switch (e.kind) {
            case TableEventKind::DealLaidOut:
                if (!tournament) {
                    SourcedDeal deal;
                    for (int s = 1; s <= 3; ++s)
                        deal.hands[size_t(s - 1)] = e.hands[size_t(TableSeatOf(from.netSeat, NetworkSeatAt(t->netSeat, s)) - 1)];
                    deal.options = e.options;
                    wire.push_back(Message{t, from.netSeat, std::nullopt, deal});
                }
                break;
            case TableEventKind::CardPlayed:
                wire.push_back(Message{t, actor, PeerMove::Played(e.card), std::nullopt});
                break;
            case TableEventKind::ContractOrdered:
                wire.push_back(Message{t, actor, PeerMove::Ordered(e.order), std::nullopt});
                break;
            case TableEventKind::StartPressed:
                wire.push_back(Message{t, from.netSeat, PeerMove::Paced(PaceStep::Start), std::nullopt});
                break;
            case TableEventKind::TrickCollected:
                wire.push_back(Message{t, from.netSeat, PeerMove::Paced(PaceStep::CollectTrick), std::nullopt});
                break;
            default:
                break;
            }
        }
    }
};

} // namespace halvane::test
