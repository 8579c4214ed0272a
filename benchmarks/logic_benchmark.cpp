// What the rules cost without pictures: at most 30 microseconds a frame, and no memory that piles up.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "busy_game.h"

namespace pier {
namespace {

constexpr int kFramesInAMinute = 60 * 60;
constexpr int kFramesInAnHour = 60 * kFramesInAMinute;

// Long enough to take in its share of ships, sea events and autosaves.
void LogicFrame(benchmark::State& state) {
    BusyGame game;
    for (auto _ : state) game.busy_frame();
}
BENCHMARK(LogicFrame)->Iterations(20 * kFramesInAMinute)->Unit(benchmark::kMicrosecond);

// The first hour fills the pools; the ten after it are measured.
void TenHours(benchmark::State& state) {
    BusyGame game;
    const auto play_hours = [&](int hours) {
        for (int frame = 0; frame < hours * kFramesInAnHour; ++frame) game.busy_frame();
    };
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); };
    play_hours(1);
    const double heap_before = heap();
    const double resident_before = resident_memory(getpid());
    for (auto _ : state) play_hours(10);
    state.counters["heap_MiB"] = heap();
    state.counters["heap_growth_MiB"] = heap() - heap_before;
    state.counters["resident_growth_MiB"] = resident_memory(getpid()) - resident_before;
}
BENCHMARK(TenHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pier
