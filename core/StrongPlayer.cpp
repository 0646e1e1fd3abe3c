#include "StrongPlayer.h"

#include "Contract.h"
#include "StrongSearch.h"
#include "WorldSample.h"
#include "WorldWeight.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace halvane {

namespace {

// The root of a world: the hands by seat and the trick on the table.
WorldPosition RootOf(const MovePosition &position, const std::array<std::array<Card, 10>, 3> &hands)
{
    WorldPosition root;
    for (int s = 0; s < 3; ++s)
        root.hands[size_t(s)] = SetOf(hands[size_t(s)]);
    root.played = position.place - 1;
    for (int p = 0; p < root.played; ++p)
        root.trick[size_t(p)] = CardIndex(position.trick[size_t(p)]);
    root.leader = ((position.seat - 1) - root.played + 3) % 3;
    return root;
}

// Whether the card surely takes the trick in this world: it beats the cards
// on the table and every card of the led suit the players after it hold.
bool CanWin(const WorldPosition &root, int card)
{
    const int led = root.played == 0 ? card : root.trick[0];
    if (SuitOfIndex(card) != SuitOfIndex(led))
        return false;
    for (int p = 0; p < root.played; ++p)
        if (SuitOfIndex(root.trick[size_t(p)]) == SuitOfIndex(led) && root.trick[size_t(p)] > card)
            return false;
    const int mover = root.Mover();
    CardSet later = 0;
    for (int p = root.played + 1; p < 3; ++p)
        later |= root.hands[size_t((mover + p - root.played) % 3)];
    return !(later & SuitSet(SuitOfIndex(led)) & ~((Bit(card) << 1) - 1));
}

} // namespace

SolvedPositions &StrongPlayer::Table(int contract, bool ordered, int seat)
{
    if (!m_table)
        m_table = std::make_unique<SolvedPositions>();
    // An entry depends on the cards left, the leader, the contract and the
    // deciding seat only, so it stays good until one of the last three changes.
    const TableOwner owner{contract, ordered, seat};
    if (owner != m_tableOwner) {
        m_table->Clear();
        m_tableOwner = owner;
    }
    return *m_table;
}

int BestSlot(const StrongOutlook &outlook)
{
    int chosen = 0;
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        if (outlook.legal[size_t(slot)] && (chosen == 0 || outlook.expected[size_t(slot)] > outlook.expected[size_t(chosen)] + 1e-9))
            chosen = slot;
    return chosen;
}

StrongOutlook StrongPlayer::Outlook(const MovePosition &position, const ThinkingProgress &progress)
{
    StrongOutlook outlook;
    Trick trick;
    trick.cards = position.trick;
    trick.position = position.place;
    for (int slot = 1; slot <= HandSlotsUsed; ++slot)
        outlook.legal[size_t(slot)] = IsLegal(position.hand, slot, trick, position.contract) == Legality::Legal;

    SolvedPositions &table = Table(position.contract, position.ordered, position.seat);
    StrongSearch search(position.contract, position.ordered, position.seat - 1, table);
    search.SetStop(m_stop);
    std::array<double, HandSlotsUsed + 1> totals{}, wins{};
    double weights = 0;
    std::array<std::array<Card, 10>, 3> hands;
    const auto start = std::chrono::steady_clock::now();
    for (int world = 1; world <= Worlds; ++world) {
        if (m_stop && m_stop->Requested())
            break;
        if (outlook.worlds > 0 && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(m_limitMs))
            break;
        if (progress)
            progress(int(DivideRoundHalfEven(100LL * world, Worlds)));
        DealWorld(position, m_rng, hands);
        const double weight = WorldWeight(position, hands);
        const WorldPosition root = RootOf(position, hands);
        std::array<double, HandSlotsUsed + 1> values{};
        std::array<int, HandSlotsUsed + 1> searched{}; // the card each slot's value came from
        for (int slot = 1; slot <= HandSlotsUsed; ++slot) {
            if (!outlook.legal[size_t(slot)])
                continue;
            const int card = CardIndex(position.hand.card(slot));
            searched[size_t(slot)] = card;
            // A card that plays like one already searched in this world has its value.
            int alike = 0;
            for (int other = 1; other < slot && alike == 0; ++other)
                if (outlook.legal[size_t(other)] &&
                    search.PlayAlike(root, std::min(card, searched[size_t(other)]), std::max(card, searched[size_t(other)])))
                    alike = other;
            values[size_t(slot)] = alike ? values[size_t(alike)] : search.AfterPlay(root, card);
            wins[size_t(slot)] += CanWin(root, card) ? weight : 0.0;
        }
        if (search.Stopped())
            break;
        for (int slot = 1; slot <= HandSlotsUsed; ++slot)
            totals[size_t(slot)] += weight * values[size_t(slot)];
        weights += weight;
        ++outlook.worlds;
    }
    outlook.nodes = search.Nodes();
    if (weights > 0)
        for (int slot = 1; slot <= HandSlotsUsed; ++slot) {
            outlook.expected[size_t(slot)] = totals[size_t(slot)] / weights;
            outlook.takesTrick[size_t(slot)] = wins[size_t(slot)] / weights;
        }
    return outlook;
}

MoveChoice StrongPlayer::EvaluateMove(const MovePosition &position, const ThinkingProgress &progress)
{
    MoveChoice choice;
    if (position.hand.cardsLeft <= 1) {
        choice.slot = 1;
        return choice;
    }
    const StrongOutlook outlook = Outlook(position, progress);
    choice.slot = BestSlot(outlook);
    choice.samples = outlook.worlds;
    choice.nodes = outlook.nodes;
    if (choice.slot == 0)
        choice.slot = 1;
    choice.value = std::llround(outlook.expected[size_t(choice.slot)]);
    return choice;
}

int StrongPlayer::ChooseOrder(const DealState &deal, int seat, const OrderedSet &ordered,
                              const ThinkingProgress &progress)
{
    return Orders(deal, seat, ordered, progress).button;
}

OrderOutlook StrongPlayer::Orders(const DealState &deal, int seat, const OrderedSet &ordered,
                                  const ThinkingProgress &progress)
{
    MovePosition position = MovePosition::Of(deal, seat);
    position.place = 1;
    position.trickNumber = 1;
    position.trick = {};
    position.points = {};
    position.knownAbsent = {};
    position.playCount = 0;
    position.ordered = true;

    OrderOutlook result;
    auto consider = [&](int button, int contract) {
        position.contract = contract;
        const StrongOutlook outlook = Outlook(position, progress);
        const int slot = BestSlot(outlook);
        if (slot == 0 || outlook.worlds == 0)
            return;
        // The deal judged as the flow judges it: own points against the other two.
        const double own = outlook.expected[size_t(slot)];
        const double relative = 3.0 * own - ContractTotal(contract, true);
        result.considered[size_t(button)] = true;
        result.own[size_t(button)] = own;
        result.relative[size_t(button)] = relative;
        if (result.button == 0 || relative > result.relative[size_t(result.button)])
            result.button = button;
    };
    // The decision's time is shared out among the contracts to value, so an
    // order takes about as long as a card at most.
    int open = ordered.contains(7) && ordered.contains(8) ? 0 : 1;
    for (int contract = Contracts::NoTricks; contract <= Contracts::NoLastTwo; ++contract)
        open += !ordered.contains(contract);
    const int wholeLimit = m_limitMs;
    m_limitMs = std::max(1, wholeLimit / std::max(1, open));
    for (int contract = Contracts::NoTricks; contract <= Contracts::NoLastTwo; ++contract)
        if (!ordered.contains(contract))
            consider(contract, contract);
    if (!(ordered.contains(7) && ordered.contains(8)))
        consider(OrderButtonEnabled(ordered, 8) ? 8 : 7, Contracts::TakeTricks);
    m_limitMs = wholeLimit;
    return result;
}

} // namespace halvane
