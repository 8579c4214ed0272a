// What a picture costs in the game's own window, up to its last pixel: at most 8 ms under software OpenGL.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "busy_game.h"
#include "platform/asset_dir.h"
#include "platform/game_window.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

struct View {
    Vec2 corner;
    float zoom;
    const char* button = nullptr;  // opens a window
};

constexpr View kPier{{-16, 0}, 1};
constexpr View kWholeHouse{{-100, 200}, CameraVerticalDrag::minZoom};
constexpr View kFactory{{700, 400}, CameraVerticalDrag::minZoom};
constexpr View kCrewPanel{{-16, 0}, 1, "pop_1_show"};

void wait_for_the_last_pixel() {
    if (SDL_GL_GetCurrentContext()) reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

// `driver` is one of SDL's: "opengl" is llvmpipe on a virtual display. A frame's logic is counted too.
void DrawnFrame(benchmark::State& state, const char* driver, View view) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    GameWindow window(asset_dir());
    BusyGame game(&window.renderer());
    CameraVerticalDrag::main().MoveToPosition(view.corner.x, view.corner.y, view.zoom);
    if (view.button) game.press(view.button);

    const auto frame = [&] {
        game.busy_frame();
        window.show_frame(game.engine());
        wait_for_the_last_pixel();
    };
    for (int i = 0; i < 120; ++i) frame();
    std::vector<double> lengths;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        lengths.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(lengths);
    state.counters["median_ms"] = lengths[lengths.size() / 2];
    state.counters["p99_ms"] = lengths[lengths.size() * 99 / 100];
}

void over_600_frames(benchmark::internal::Benchmark* run) {
    run->Iterations(600)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawnFrame, opengl_pier, "opengl", kPier)->Apply(over_600_frames);
BENCHMARK_CAPTURE(DrawnFrame, opengl_whole_house, "opengl", kWholeHouse)->Apply(over_600_frames);
BENCHMARK_CAPTURE(DrawnFrame, opengl_factory, "opengl", kFactory)->Apply(over_600_frames);
BENCHMARK_CAPTURE(DrawnFrame, opengl_crew_panel, "opengl", kCrewPanel)->Apply(over_600_frames);
BENCHMARK_CAPTURE(DrawnFrame, software_pier, "software", kPier)->Apply(over_600_frames);
BENCHMARK_CAPTURE(DrawnFrame, software_whole_house, "software", kWholeHouse)->Apply(over_600_frames);

}  // namespace
}  // namespace pier
