// The strong level's decision time at every hand size 10..2: seeded positions
// (random legal play from ShuffleAndDeal(seed) until the seat to move holds
// that many cards) over the contracts 1..14, fixed and ordered, one fresh
// player per decision (its table empty, as at the first decision of a deal).
// Prints the median and maximum processor time and wall time per size and
// whether the targets (median <= 50 ms, maximum <= 1 s) hold. The game's own
// 900 ms limit on a decision is lifted here, so every decision has all its worlds.
// The last line times ordering a contract (the deal leader, every contract open).
// Run: build/bin/bench_strong [positions per size, default 40] [one hand size] (see bench/README.md).
// `build/bin/bench_strong order [positions, default 200]` times the order
// decision beside the earlier one (every card of every contract searched in
// its own worlds, kept here only), then compares their choices in seeded order
// positions: the share of equal choices, what choosing differently loses by
// the earlier method's own figures, and the same for the earlier method run
// again in other worlds (how far two draws of worlds disagree anyway).
#include "BenchPositions.h"
#include "core/Deal.h"
#include "core/OrderedSet.h"
#include "core/Scoring.h"
#include "core/StrongPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>


using namespace halvane;
using halvane::bench::PositionWith;
using halvane::bench::ThreadCpuMs;

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double Mean(const std::vector<double> &v)
{
    double sum = 0;
    for (double x : v)
        sum += x;
    return v.empty() ? 0.0 : sum / double(v.size());
}

double Max(const std::vector<double> &v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

// The earlier order decision: each open contract valued by the card decision
// itself (its own 100 worlds, every legal card searched), the best card's
// expectation taken as the contract's.
OrderOutlook EarlierOrders(StrongPlayer &player, const DealState &deal, int seat, const OrderedSet &ordered)
{
    MovePosition position = MovePosition::ForOrder(deal, seat);
    OrderOutlook result;
    auto consider = [&](int button, int contract) {
        position.contract = contract;
        const StrongOutlook outlook = player.Outlook(position);
        const int slot = BestSlot(outlook);
        if (slot == 0 || outlook.worlds == 0)
            return;
        const double own = outlook.expected[size_t(slot)];
        const double relative = 3.0 * own - ContractTotal(contract, true);
        result.considered[size_t(button)] = true;
        result.own[size_t(button)] = own;
        result.relative[size_t(button)] = relative;
        if (result.button == 0 || relative > result.relative[size_t(result.button)])
            result.button = button;
    };
    for (int contract = Contracts::NoTricks; contract <= Contracts::NoLastTwo; ++contract)
        if (!ordered.contains(contract))
            consider(contract, contract);
    if (!(ordered.contains(7) && ordered.contains(8)))
        consider(OrderButtonEnabled(ordered, 8) ? 8 : 7, Contracts::TakeTricks);
    return result;
}

// Ordering a contract (ordered play, the deal leader with ten cards, every
// contract open): the processor time of the whole decision, and with
// `earlierToo` that of the earlier decision on the same positions.
void OrderTime(int count, bool earlierToo)
{
    std::vector<double> cpu, earlierCpu;
    for (int i = 0; i < count; ++i) {
        const DealState deal = DealState::Begin(ShuffleAndDeal(9000 + std::uint64_t(i)).hands, 1, 0, true);
        StrongPlayer player(std::uint64_t(i) + 1);
        player.SetTimeLimit(600000);
        double cpuStart = ThreadCpuMs();
        player.ChooseOrder(deal, 1, OrderedSet{});
        cpu.push_back(ThreadCpuMs() - cpuStart);
        if (earlierToo) {
            StrongPlayer earlier(std::uint64_t(i) + 1);
            earlier.SetTimeLimit(600000);
            cpuStart = ThreadCpuMs();
            EarlierOrders(earlier, deal, 1, OrderedSet{});
            earlierCpu.push_back(ThreadCpuMs() - cpuStart);
        }
    }
    std::printf("order, all contracts open: %zu positions, cpu median %.1f ms, cpu max %.0f ms, targets %s\n",
                cpu.size(), Median(cpu), Max(cpu), Median(cpu) <= 50.0 && Max(cpu) <= 1000.0 ? "met" : "NOT met");
    if (earlierToo)
        std::printf("earlier order, the same positions: cpu median %.1f ms, cpu max %.0f ms\n", Median(earlierCpu),
                    Max(earlierCpu));
    std::fflush(stdout);
}

// Seeded order positions: the deal leader with ten cards, every contract open
// in a third of them, some already ordered (two or more buttons left) in the rest.
struct OrderCase {
    DealState deal;
    int seat = 1;
    OrderedSet ordered;
};

OrderCase OrderPosition(int i)
{
    OrderCase c;
    const std::uint64_t seed = 20000 + std::uint64_t(i);
    c.seat = 1 + i % 3;
    c.deal = DealState::Begin(ShuffleAndDeal(seed).hands, c.seat, 0, true);
    if (i % 3 != 0) {
        std::mt19937_64 rng(seed);
        const int done = 1 + int(rng() % 5);
        for (int k = 0; k < done; ++k)
            c.ordered.insert(1 + int(rng() % 8));
        while (true) {
            int open = 0;
            for (int b = 1; b <= 8; ++b)
                open += OrderButtonEnabled(c.ordered, b) && !(b == 7 && OrderButtonEnabled(c.ordered, 8));
            if (open >= 2)
                break;
            c.ordered.clear();
            c.ordered.insert(1 + int(rng() % 6));
        }
    }
    return c;
}

// The new order decision against the earlier one, and the earlier one against
// itself with other worlds (how much two draws of 100 worlds disagree anyway).
void CompareOrders(int count)
{
    std::vector<double> cpuNew, cpuOld, lossNew, lossAgain;
    int equalNew = 0, equalAgain = 0;
    for (int i = 0; i < count; ++i) {
        const OrderCase c = OrderPosition(i);
        StrongPlayer earlier(std::uint64_t(i) + 1), again(std::uint64_t(i) + 100001), now(std::uint64_t(i) + 200001);
        earlier.SetTimeLimit(600000);
        again.SetTimeLimit(600000);
        now.SetTimeLimit(600000);
        double t = ThreadCpuMs();
        const OrderOutlook reference = EarlierOrders(earlier, c.deal, c.seat, c.ordered);
        cpuOld.push_back(ThreadCpuMs() - t);
        t = ThreadCpuMs();
        const int button = now.ChooseOrder(c.deal, c.seat, c.ordered);
        cpuNew.push_back(ThreadCpuMs() - t);
        // The figures of the same choice, valued in every world.
        StrongPlayer figures(std::uint64_t(i) + 200001);
        figures.SetTimeLimit(600000);
        const OrderOutlook chosen = figures.Orders(c.deal, c.seat, c.ordered);
        if (chosen.button != button)
            std::printf("the choice and its figures differ at %d\n", i);
        const OrderOutlook redrawn = EarlierOrders(again, c.deal, c.seat, c.ordered);
        const double best = reference.relative[size_t(reference.button)];
        if (chosen.button == reference.button)
            ++equalNew;
        else
            lossNew.push_back(best - reference.relative[size_t(chosen.button)]);
        if (redrawn.button == reference.button)
            ++equalAgain;
        else
            lossAgain.push_back(best - reference.relative[size_t(redrawn.button)]);
        std::printf("%3d  seat %d  earlier %d (%.1f)  now %d (%.1f)  earlier again %d  cpu earlier %.0f ms now %.1f ms"
                    "  now: %.0fk nodes, worlds", i, c.seat, reference.button, best, chosen.button,
                    chosen.relative[size_t(chosen.button)], redrawn.button, cpuOld.back(), cpuNew.back(),
                    double(chosen.nodes) / 1000);
        for (int b = 1; b <= 8; ++b)
            if (chosen.considered[size_t(b)])
                std::printf(" %d:%d", b, chosen.worlds[size_t(b)]);
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("order positions: %d\n", count);
    std::printf("earlier: cpu median %.1f ms, max %.0f ms\n", Median(cpuOld), Max(cpuOld));
    std::printf("now:     cpu median %.1f ms, max %.0f ms\n", Median(cpuNew), Max(cpuNew));
    std::printf("now against earlier:           equal %.1f%%, mean loss when different %.2f (max %.1f), per position %.3f\n",
                100.0 * equalNew / count, Mean(lossNew), Max(lossNew),
                Mean(lossNew) * double(lossNew.size()) / count);
    std::printf("earlier, other worlds, against earlier: equal %.1f%%, mean loss when different %.2f (max %.1f), per position %.3f\n",
                100.0 * equalAgain / count, Mean(lossAgain), Max(lossAgain),
                Mean(lossAgain) * double(lossAgain.size()) / count);
    std::printf("(losses in the earlier method's relative value: 3 x own points - the deal's total)\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "order") == 0) {
        const int count = argc > 2 ? std::max(0, std::atoi(argv[2])) : 200;
        OrderTime(40, true);
        if (count > 0)
            CompareOrders(count);
        return 0;
    }
    const int perSize = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const int onlySize = argc > 2 ? std::atoi(argv[2]) : 0; // one hand size alone, for profiling
    bool met = true;
    std::printf("held  positions  cpu median  cpu max  wall median  wall max  worlds min  nodes median  answers\n");
    for (int held = 10; held >= 2; --held) {
        if (onlySize != 0 && held != onlySize)
            continue;
        std::vector<double> cpu, wall, nodes;
        int fewestWorlds = StrongPlayer::WorldsFor(held);
        // A digest of the choices: a faster search must give the same answers.
        std::uint32_t answers = 2166136261u;
        for (int i = 0; int(cpu.size()) < perSize && i < perSize * 4; ++i) {
            const int contract = 1 + i % 14;
            const bool ordered = (i / 14) % 2 == 1 && (contract <= 6 || contract == 8);
            const DealState deal = PositionWith(held, contract, ordered, 7000 + std::uint64_t(i) * 31 + std::uint64_t(held));
            if (deal.Over())
                continue; // ended early before this size
            StrongPlayer player(std::uint64_t(i) + 1);
            player.SetTimeLimit(600000); // every world counts, however busy the machine
            const double cpuStart = ThreadCpuMs();
            const auto start = std::chrono::steady_clock::now();
            const MoveChoice choice = player.EvaluateMove(MovePosition::Of(deal, deal.turn));
            wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            cpu.push_back(ThreadCpuMs() - cpuStart);
            fewestWorlds = std::min(fewestWorlds, choice.samples);
            nodes.push_back(double(choice.nodes));
            answers = (answers ^ std::uint32_t(choice.slot * 100000 + choice.value + 50000)) * 16777619u;
        }
        const double cpuMedian = Median(cpu), cpuMax = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end());
        const double wallMax = wall.empty() ? 0 : *std::max_element(wall.begin(), wall.end());
        met = met && cpuMedian <= 50.0 && cpuMax <= 1000.0;
        std::printf("%4d  %9zu  %8.1f ms  %6.0f ms  %8.1f ms  %6.0f ms  %10d  %10.0fk  %08x\n", held, cpu.size(),
                    cpuMedian, cpuMax, Median(wall), wallMax, fewestWorlds, Median(nodes) / 1000, answers);
        std::fflush(stdout);
    }
    std::printf("targets (processor time: median <= 50 ms, maximum <= 1 s at every size): %s\n",
                met ? "met" : "NOT met");
    if (onlySize == 0)
        OrderTime(perSize, false);
    return 0;
}
