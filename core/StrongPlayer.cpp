#include "StrongPlayer.h"

#include "Contract.h"
#include "NextChoices.h"
#include "StrongSearch.h"
#include "WorldSample.h"
#include "WorldWeight.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace halvane {

namespace {

// The race among the contracts to order: each is valued world by world, and
// from RaceStartWorlds worlds on, after every world, those clearly behind the
// leader drop out (tuned with bench_strong order: of 200 orders, 2 differ
// from valuing every contract in every world).
constexpr int RaceStartWorlds = 5;
constexpr double RaceMargin = 3.0;     // standard errors of the difference
constexpr double RaceLeastError = 1.0; // relative points: never surer than this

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

// The contracts the seat may order, by order button: 1..6 on their own
// buttons, "take tricks" once, on the button it is ordered with; 0 elsewhere.
std::array<int, 9> OpenContracts(const OrderedSet &ordered)
{
    std::array<int, 9> contractOf{};
    for (int contract = Contracts::NoTricks; contract <= Contracts::NoLastTwo; ++contract)
        if (!ordered.contains(contract))
            contractOf[size_t(contract)] = contract;
    if (!(ordered.contains(7) && ordered.contains(8)))
        contractOf[size_t(OrderButtonEnabled(ordered, 8) ? 8 : 7)] = Contracts::TakeTricks;
    return contractOf;
}

double Mean(const std::vector<int> &values)
{
    double sum = 0;
    for (int v : values)
        sum += v;
    return values.empty() ? 0.0 : sum / double(values.size());
}

// Ends the race for the contracts that are clearly behind the leader in the
// worlds valued so far: their relative result, world by world against the
// leader's, falls short by more than RaceMargin standard errors. Comparing
// world by world takes out the luck the two share.
void DropTrailing(const std::array<int, 9> &contractOf, const std::array<std::vector<int>, 9> &values,
                  std::array<bool, 9> &racing)
{
    auto relative = [&](int button, size_t world) {
        return 3.0 * values[size_t(button)][world] - ContractTotal(contractOf[size_t(button)], true);
    };
    int leader = 0;
    double leading = 0;
    for (int button = 1; button <= 8; ++button) {
        if (!racing[size_t(button)])
            continue;
        const double mean = 3.0 * Mean(values[size_t(button)]) - ContractTotal(contractOf[size_t(button)], true);
        if (leader == 0 || mean > leading) {
            leader = button;
            leading = mean;
        }
    }
    for (int button = 1; button <= 8; ++button) {
        if (!racing[size_t(button)] || button == leader)
            continue;
        const size_t n = values[size_t(button)].size();
        double sum = 0, squares = 0;
        for (size_t world = 0; world < n; ++world) {
            const double difference = relative(button, world) - relative(leader, world);
            sum += difference;
            squares += difference * difference;
        }
        const double mean = sum / double(n);
        const double variance = std::max(0.0, (squares - sum * mean) / double(n - 1));
        const double error = std::max(RaceLeastError, std::sqrt(variance / double(n)));
        if (mean + RaceMargin * error < 0)
            racing[size_t(button)] = false;
    }
}

} // namespace

SolvedPositions &StrongPlayer::Table(int contract, bool ordered, int seat, OpponentLeads leads)
{
    if (!m_table)
        m_table = std::make_unique<SolvedPositions>();
    // An entry depends on the cards left, the leader, the contract, the
    // deciding seat and how the opponents' leads count only, so it stays good
    // until one of the last four changes.
    const TableOwner owner{contract, ordered, seat, leads};
    if (owner != m_tableOwner) {
        m_table->Clear();
        m_tableOwner = owner;
    }
    return *m_table;
}

std::vector<StrongPlayer::WorldHands> StrongPlayer::DrawWorlds(const MovePosition &position)
{
    // Candidates × WorldsFor worlds drawn at random, each weighted by how well it
    // fits the play so far; then WorldsFor of them taken in proportion to their
    // weights (systematic resampling), a likely world possibly more than once.
    const int wanted = WorldsFor(position.hand.cardsLeft);
    std::vector<WorldHands> drawn(size_t(Candidates * wanted));
    std::vector<double> weights(drawn.size());
    double sum = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        DealWorld(position, m_rng, drawn[i]);
        weights[i] = WorldWeight(position, drawn[i]);
        sum += weights[i];
    }
    if (!(sum > 0)) { // every weight too small to tell apart: all alike
        std::fill(weights.begin(), weights.end(), 1.0);
        sum = double(weights.size());
    }
    std::vector<WorldHands> worlds;
    worlds.reserve(size_t(wanted));
    const double step = sum / wanted;
    double mark = std::uniform_real_distribution<double>(0.0, step)(m_rng), reached = 0;
    for (size_t i = 0; i < drawn.size() && worlds.size() < size_t(wanted); ++i) {
        reached += weights[i];
        for (; mark < reached && worlds.size() < size_t(wanted); mark += step)
            worlds.push_back(drawn[i]);
    }
    // Rounding may leave the last mark just past the sum.
    while (worlds.size() < size_t(wanted))
        worlds.push_back(drawn.back());
    return worlds;
}

static_assert([] {
    for (int held = 2; held <= HandSlotsUsed; ++held)
        if (StrongPlayer::WorldsFor(held) < StrongPlayer::Worlds)
            return false;
    return true;
}(), "every card decision searches at least Worlds worlds");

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

    const OpponentLeads leads =
        position.hand.cardsLeft <= AveragedLeadsUpTo ? OpponentLeads::Averaged : OpponentLeads::Sampled;
    SolvedPositions &table = Table(position.contract, position.ordered, position.seat, leads);
    StrongSearch search(position.contract, position.ordered, position.seat - 1, table);
    search.SetStop(m_stop);
    search.SetOpponentLeads(leads);
    std::array<double, HandSlotsUsed + 1> totals{}, wins{};
    const auto start = std::chrono::steady_clock::now();
    const std::vector<WorldHands> worlds = DrawWorlds(position);
    const bool fused = Fused(position.hand.cardsLeft);
    NextChoices nextChoices;
    for (int world = 1; world <= int(worlds.size()); ++world) {
        if (m_stop && m_stop->Requested())
            break;
        if (outlook.worlds > 0 && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(m_limitMs))
            break;
        if (progress)
            progress(int(DivideRoundHalfEven(100LL * world, int(worlds.size()))));
        const WorldHands &hands = worlds[size_t(world - 1)];
        const WorldPosition root = RootOf(position, hands);
        std::array<double, HandSlotsUsed + 1> values{};
        std::array<bool, HandSlotsUsed + 1> wonHere{};
        CardSet searched = 0;         // the cards of the slots done in this world
        std::array<int, 32> slotOf{}; // and their slots
        for (int slot = 1; slot <= HandSlotsUsed; ++slot) {
            if (!outlook.legal[size_t(slot)])
                continue;
            const int card = CardIndex(position.hand.card(slot));
            // A card that plays like one already searched in this world has its value.
            const int alikeCard = search.AlikeAmong(root, card, searched);
            const int alike = alikeCard == NoCardIndex ? 0 : slotOf[size_t(alikeCard)];
            searched |= Bit(card);
            slotOf[size_t(card)] = slot;
            wonHere[size_t(slot)] = CanWin(root, card);
            if (fused && alike)
                nextChoices.AddAlike(slot, alike);
            else if (fused)
                nextChoices.Add(search, root, slot, card);
            else
                values[size_t(slot)] = alike ? values[size_t(alike)] : search.AfterPlay(root, card);
        }
        // A world searched too quickly for the search to look at the stop
        // still ends the decision: it counts only worlds done before it.
        if (search.Stopped() || (m_stop && m_stop->Requested())) {
            nextChoices.Drop();
            break;
        }
        nextChoices.Commit();
        for (int slot = 1; slot <= HandSlotsUsed; ++slot) {
            totals[size_t(slot)] += values[size_t(slot)];
            wins[size_t(slot)] += wonHere[size_t(slot)] ? 1.0 : 0.0;
        }
        ++outlook.worlds;
    }
    outlook.nodes = search.Nodes();
    if (fused)
        totals = nextChoices.Totals();
    if (outlook.worlds > 0)
        for (int slot = 1; slot <= HandSlotsUsed; ++slot) {
            outlook.expected[size_t(slot)] = totals[size_t(slot)] / outlook.worlds;
            outlook.takesTrick[size_t(slot)] = wins[size_t(slot)] / outlook.worlds;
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
    return ValueOrders(deal, seat, ordered, progress, false).button;
}

OrderOutlook StrongPlayer::Orders(const DealState &deal, int seat, const OrderedSet &ordered,
                                  const ThinkingProgress &progress)
{
    return ValueOrders(deal, seat, ordered, progress, true);
}

OrderOutlook StrongPlayer::ValueOrders(const DealState &deal, int seat, const OrderedSet &ordered,
                                       const ThinkingProgress &progress, bool wholeFigures)
{
    MovePosition position = MovePosition::ForOrder(deal, seat);

    OrderOutlook result;
    const std::array<int, 9> contractOf = OpenContracts(ordered);
    std::array<bool, 9> racing{};
    for (int button = 1; button <= 8; ++button)
        racing[size_t(button)] = contractOf[size_t(button)] != 0;
    // Every contract is valued in the same worlds, so that the luck of the
    // draw does not decide between them. Before any card is played every
    // world fits the play equally well.
    std::vector<WorldPosition> roots;
    roots.reserve(Worlds);
    std::array<std::array<Card, 10>, 3> hands;
    for (int world = 0; world < Worlds; ++world) {
        DealWorld(position, m_rng, hands);
        roots.push_back(RootOf(position, hands));
    }

    std::array<std::vector<int>, 9> values; // the own points by button and world
    std::array<int, 9> first;                // the best card of the last world, tried first in the next
    first.fill(NoCardIndex);
    int counted = 0;
    bool stopped = false;
    const auto start = std::chrono::steady_clock::now();
    for (int world = 0; world < Worlds && !stopped; ++world) {
        // With one contract left the choice is made; only its figures would change.
        if (!wholeFigures && std::count(racing.begin(), racing.end(), true) == 1)
            break;
        if (m_stop && m_stop->Requested())
            break;
        if (counted > 0 && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(m_limitMs))
            break;
        if (progress)
            progress(int(DivideRoundHalfEven(100LL * (world + 1), Worlds)));
        std::array<StrongSearch::BestPlay, 9> best{};
        for (int button = 1; button <= 8 && !stopped; ++button) {
            if (!racing[size_t(button)])
                continue;
            const int contract = contractOf[size_t(button)];
            // The table serves one contract at a time; emptying it costs nothing.
            StrongSearch search(contract, true, seat - 1, Table(contract, true, seat, OpponentLeads::Sampled));
            search.SetStop(m_stop);
            search.SetOpponentLeads(OpponentLeads::Sampled); // ten cards held
            best[size_t(button)] = search.Best(roots[size_t(world)], first[size_t(button)]);
            result.nodes += search.Nodes();
            stopped = search.Stopped();
        }
        if (stopped)
            break; // the world is left out whole, so that every contract keeps the same worlds
        for (int button = 1; button <= 8; ++button)
            if (racing[size_t(button)]) {
                values[size_t(button)].push_back(best[size_t(button)].value);
                first[size_t(button)] = best[size_t(button)].card;
            }
        ++counted;
        if (counted >= RaceStartWorlds)
            DropTrailing(contractOf, values, racing);
    }

    for (int button = 1; button <= 8; ++button) {
        const std::vector<int> &own = values[size_t(button)];
        if (own.empty())
            continue;
        const int contract = contractOf[size_t(button)];
        result.considered[size_t(button)] = true;
        result.worlds[size_t(button)] = int(own.size());
        result.own[size_t(button)] = Mean(own);
        // The deal judged as the flow judges it: own points against the other two.
        result.relative[size_t(button)] = 3.0 * result.own[size_t(button)] - ContractTotal(contract, true);
        if (int(own.size()) == counted &&
            (result.button == 0 || result.relative[size_t(button)] > result.relative[size_t(result.button)]))
            result.button = button;
    }
    if (result.button == 0) // stopped before the first world: any open contract is a valid answer
        for (int button = 1; button <= 8 && result.button == 0; ++button)
            if (contractOf[size_t(button)] != 0)
                result.button = button;
    return result;
}

} // namespace halvane
