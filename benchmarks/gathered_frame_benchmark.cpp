// What a frame of the busy world costs short of its pixels: the rules, then the scene posed, sorted and gathered as
// quads by the game's own renderer, which cuts away what is hidden, over a rasteriser that draws nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "busy_game.h"
#include "platform/asset_dir.h"
#include "platform/drawing/quad_renderer.h"

namespace pier {
namespace {

// Takes the pictures and the quads and leaves the pixels alone, so that only the gathering is measured.
class IdleRasteriser final : public Rasteriser {
public:
    SDL_Point size() const override { return {static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y)}; }
    std::unique_ptr<Texture> make_texture(Bitmap) override { return std::make_unique<Texture>(); }
    void draw(Bitmap::Pixel, std::span<const Quad> quads) override { benchmark::DoNotOptimize(quads.data()); }
};

// Kept out of line, so that a profile shows what the measured frames cost apart from the set-up.
[[gnu::noinline]] void gather_frame(BusyGame& game, QuadRenderer& renderer) {
    game.busy_frame();
    renderer.begin_frame();
    game.engine().draw();
    renderer.end_frame();
}

// The median is `median_us`; one frame in a hundred takes longer than `p99_us`.
void GatheredFrame(benchmark::State& state) {
    IdleRasteriser rasteriser;
    QuadRenderer renderer(rasteriser, asset_dir());
    BusyGame game(&renderer);
    // Every picture that the view needs is loaded before the timing starts.
    for (int i = 0; i < 120; ++i) {
        game.busy_frame();
        renderer.begin_frame();
        game.engine().draw();
        renderer.end_frame();
    }

    std::vector<double> lengths;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        gather_frame(game, renderer);
        lengths.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(lengths);
    state.counters["median_us"] = lengths[lengths.size() / 2];
    state.counters["p99_us"] = lengths[lengths.size() * 99 / 100];
}
BENCHMARK(GatheredFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pier
