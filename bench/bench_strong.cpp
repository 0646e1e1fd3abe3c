// The strong level's decision time at every hand size 10..2: seeded positions
// (random legal play from ShuffleAndDeal(seed) until the seat to move holds
// that many cards) over the contracts 1..14, fixed and ordered, one fresh
// player per decision (its table empty, as at the first decision of a deal).
// Prints the median and maximum processor time and wall time per size and
// whether the targets (median <= 50 ms, maximum <= 1 s) hold. The game's own
// 900 ms limit on a decision is lifted here, so every decision has all its worlds.
// Run: build/bin/bench_strong [positions per size, default 40] [one hand size] (see bench/README.md).
#include "BenchPositions.h"
#include "core/Deal.h"
#include "core/OrderedSet.h"
#include "core/StrongPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

} // namespace

int main(int argc, char **argv)
{
    const int perSize = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const int onlySize = argc > 2 ? std::atoi(argv[2]) : 0; // one hand size alone, for profiling
    bool met = true;
    std::printf("held  positions  cpu median  cpu max  wall median  wall max  worlds min  nodes median  answers\n");
    for (int held = 10; held >= 2; --held) {
        if (onlySize != 0 && held != onlySize)
            continue;
        std::vector<double> cpu, wall, nodes;
        int fewestWorlds = StrongPlayer::Worlds;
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
    // Ordering a contract (ordered play, the deal leader with 10 cards): one
    // search per open contract, all open here, so up to six decisions' work.
    if (onlySize == 0) {
        std::vector<double> cpu;
        for (int i = 0; i < perSize; ++i) {
            const DealState deal = DealState::Begin(ShuffleAndDeal(9000 + std::uint64_t(i)).hands, 1, 0, true);
            StrongPlayer player(std::uint64_t(i) + 1);
            player.SetTimeLimit(600000);
            const double cpuStart = ThreadCpuMs();
            player.ChooseOrder(deal, 1, OrderedSet{});
            cpu.push_back(ThreadCpuMs() - cpuStart);
        }
        std::printf("order, all contracts open: %zu positions, cpu median %.1f ms, cpu max %.0f ms\n", cpu.size(),
                    Median(cpu), *std::max_element(cpu.begin(), cpu.end()));
    }
    return 0;
}
