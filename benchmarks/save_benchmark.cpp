// What saving costs. A whole save with its commit should take at most 5 ms, so that autosaving drops no frame; the
// frame after it folds the log back into the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/game_var.h"
#include "engine/services/services.h"
#include "platform/sqlite_store.h"
#include "support/temp_folder.h"

namespace pier {
namespace {

// The largest save there is: every ability slot holds a card.
void WholeSaveWithCommit(benchmark::State& state) {
    const TempFolder folder;
    SqliteStore store(folder.path());
    services.store = &store;
    GameVar = {};
    GameVar.SISUL_SELECTED_ABILITY.fill(AbilityData{.runtimeTitle = "냉동고 보관함 용량", .runtimeDesc = "증가 10%"});

    std::vector<double> folds;
    for (auto _ : state) {
        GameVar.COIN += 123'456'789;
        GameVar.Save();
        store.commit_frame();
        // The next frame, which writes nothing, folds the log back into the file.
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        store.commit_frame();
        folds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.ResumeTiming();
    }
    std::ranges::sort(folds);
    state.counters["fold_ms"] = folds[folds.size() / 2];
    services.store = nullptr;
}
BENCHMARK(WholeSaveWithCommit)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pier
