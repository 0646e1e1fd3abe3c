// EvaluateMove on fixed seeded positions: every hand size 10..2, a negative,
// a positive and the Eralash contract, in fixed and ordered play.
// Run: build/bin/bench_computer (see bench/README.md).
#include "BenchPositions.h"
#include "core/ComputerPlayer.h"
#include "core/Deal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include <time.h>

using namespace halvane;
using halvane::bench::PositionWith;
using halvane::bench::ThreadCpuMs;

namespace {

void EvaluateMoveBench(benchmark::State &state)
{
    const int held = int(state.range(0));
    const int contract = int(state.range(1));
    const bool ordered = state.range(2) != 0;
    // Several positions per size so one lucky deal does not decide the figure.
    std::vector<MovePosition> positions;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        DealState deal = PositionWith(held, contract, ordered, seed * 1000 + held);
        if (deal.Over())
            continue; // the deal ended early before reaching this size
        positions.push_back(MovePosition::Of(deal, deal.turn));
    }
    ComputerPlayer player(7);
    std::uint64_t nodes = 0;
    std::int64_t decisions = 0;
    double ms = 0, cpuMs = 0;
    for (auto _ : state) {
        for (const MovePosition &position : positions) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            const MoveChoice choice = player.EvaluateMove(position);
            cpuMs += 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(choice.slot);
            nodes += choice.nodes;
            ++decisions;
        }
    }
    // Wall and processor time per decision: on a shared machine the first grows with the load.
    state.counters["ms/decision"] = decisions ? ms / double(decisions) : 0.0;
    state.counters["cpu_ms/decision"] = decisions ? cpuMs / double(decisions) : 0.0;
    state.counters["nodes/decision"] = decisions ? double(nodes) / double(decisions) : 0.0;
    state.SetItemsProcessed(decisions);
}

void Arguments(benchmark::internal::Benchmark *b)
{
    for (int ordered : {0, 1})
        for (int contract : {1, 8, 7})
            for (int held = 10; held >= 2; --held)
                b->Args({held, contract, ordered});
    b->ArgNames({"held", "contract", "ordered"});
    b->Unit(benchmark::kMillisecond);
}

// The time from a stop request to the answer of a decision under way (the
// target is 50 ms): the decision runs on a worker thread, as in the window,
// and the request comes `after` ms into it.
void StopLatencyBench(benchmark::State &state)
{
    const int held = int(state.range(0));
    const int afterMs = int(state.range(1));
    const DealState deal = PositionWith(held, 1, false, 1000 + std::uint64_t(held));
    const MovePosition position = MovePosition::Of(deal, deal.turn);
    double worst = 0, total = 0;
    std::int64_t stops = 0;
    for (auto _ : state) {
        SearchStop stop;
        ComputerPlayer player(7);
        player.SetStop(&stop);
        std::atomic<bool> done{false};
        std::chrono::steady_clock::time_point answered;
        std::thread worker([&] {
            benchmark::DoNotOptimize(player.EvaluateMove(position).slot);
            answered = std::chrono::steady_clock::now();
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        const auto requested = std::chrono::steady_clock::now();
        stop.Request();
        worker.join();
        if (answered < requested)
            continue; // the decision was over before the request
        const double ms = std::chrono::duration<double, std::milli>(answered - requested).count();
        worst = std::max(worst, ms);
        total += ms;
        ++stops;
    }
    state.counters["stops"] = double(stops);
    state.counters["ms/stop"] = stops ? total / double(stops) : 0.0;
    state.counters["worst_ms"] = worst;
}

// The same latency in the search's own processor time, free of the machine's
// scheduling: the request comes from the decision's own thread just as the
// sample at `percent` starts to be searched.
void StopLatencyCpuBench(benchmark::State &state)
{
    const int held = int(state.range(0));
    const int percent = int(state.range(1));
    const DealState deal = PositionWith(held, 1, false, 1000 + std::uint64_t(held));
    const MovePosition position = MovePosition::Of(deal, deal.turn);
    double worst = 0, total = 0;
    std::int64_t stops = 0;
    for (auto _ : state) {
        SearchStop stop;
        ComputerPlayer player(7);
        player.SetStop(&stop);
        double requested = -1;
        benchmark::DoNotOptimize(player.EvaluateMove(position, [&](int p) {
                                             if (p >= percent && requested < 0) {
                                                 requested = ThreadCpuMs();
                                                 stop.Request();
                                             }
                                         }).slot);
        if (requested < 0)
            continue;
        const double ms = ThreadCpuMs() - requested;
        worst = std::max(worst, ms);
        total += ms;
        ++stops;
    }
    state.counters["cpu_ms/stop"] = stops ? total / double(stops) : 0.0;
    state.counters["worst_cpu_ms"] = worst;
}

} // namespace

BENCHMARK(EvaluateMoveBench)->Apply(Arguments);
BENCHMARK(StopLatencyCpuBench)->ArgsProduct({{10, 6, 3}, {10, 50}})->ArgNames({"held", "percent"})->Unit(benchmark::kMillisecond);
BENCHMARK(StopLatencyBench)->ArgsProduct({{10, 6}, {1, 5, 20}})->ArgNames({"held", "after_ms"})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
