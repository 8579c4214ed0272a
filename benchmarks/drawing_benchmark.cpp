// What a picture of the busy world costs in the game's own window, up to its last pixel, on each way of drawing and at
// twice the pixels, beside what a plain copy of the same frame's pixels costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>

#include "busy_game.h"
#include "drawing_paths.h"
#include "platform/asset_dir.h"
#include "platform/game_window.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

struct View {
    const char* name;
    Vec2 corner;
    float zoom;
    const char* button = nullptr;  // opens a window
};

// The first is what the game shows once the title is passed; it is measured at every size.
constexpr View kViews[] = {
    {"pier", {-16, 0}, 1},
    {"whole_house", {-100, 200}, CameraVerticalDrag::minZoom},
    {"factory", {700, 400}, CameraVerticalDrag::minZoom},
    {"crew_panel", {-16, 0}, 1, "pop_1_show"},
};

using Milliseconds = std::chrono::duration<double, std::milli>;

double median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double percentile_99(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

// A plain copy of one frame's 32-bit pixels: the least that any way of drawing could cost.
class FrameCopy {
public:
    explicit FrameCopy(WindowSize size) : from_(size.bytes(), std::byte{1}), to_(size.bytes()) {}

    double milliseconds() {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to_.data(), from_.data(), to_.size());
        benchmark::DoNotOptimize(to_.data());
        benchmark::ClobberMemory();
        return Milliseconds(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::vector<std::byte> from_, to_;
};

void CopiedFrame(benchmark::State& state, WindowSize size) {
    FrameCopy copy(size);
    std::vector<double> lengths;
    for (auto _ : state) lengths.push_back(copy.milliseconds());
    state.counters["median_ms"] = median(lengths);
    state.counters["p99_ms"] = percentile_99(lengths);
}

// The window is the only one that the game opens.
SDL_Window* game_window() {
    for (Uint32 id = 1; id < 100; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    throw std::runtime_error("the game has no window");
}

// All the threads' time, a driver's helpers too.
double processor_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

void wait_for_the_last_pixel() {
    if (SDL_GL_GetCurrentContext()) reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

// A frame's logic is counted too. `processor_ms` is the median of the processor time that a frame takes in all the
// process' threads. After each frame, untimed, the same frame's pixels are copied once, so that `copies`, the ratio of
// the two medians, holds however busy the machine is.
void DrawnFrame(benchmark::State& state, View view, DrawingPath path, WindowSize size) {
    const PathEnvironment environment(path);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    GameWindow window(asset_dir());
    BusyGame game(&window.renderer());
    SDL_SetWindowSize(game_window(), size.width, size.height);
    CameraVerticalDrag::main().MoveToPosition(view.corner.x, view.corner.y, view.zoom);
    if (view.button) game.press(view.button);

    const auto frame = [&] {
        game.busy_frame();
        window.pump_events(game.engine());
        window.show_frame(game.engine());
        wait_for_the_last_pixel();
    };
    for (int i = 0; i < 120; ++i) frame();
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(game_window(), &width, &height);
    if (width != size.width || height != size.height) return state.SkipWithError("the window kept another size");

    FrameCopy copy(size);
    std::vector<double> lengths, processor_times, copies;
    for (auto _ : state) {
        const double processor_before = processor_milliseconds();
        const auto start = std::chrono::steady_clock::now();
        frame();
        lengths.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        processor_times.push_back(processor_milliseconds() - processor_before);
        state.PauseTiming();
        copies.push_back(copy.milliseconds());
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(lengths);
    state.counters["p99_ms"] = percentile_99(lengths);
    state.counters["processor_ms"] = median(processor_times);
    state.counters["copies"] = state.counters["median_ms"] / median(copies);
    state.counters["opengl"] = SDL_GL_GetCurrentContext() != nullptr;
}

const bool registered = [] {
    for (const WindowSize size : kWindowSizes) {
        benchmark::RegisterBenchmark(("CopiedFrame/" + size.name()).c_str(), CopiedFrame, size)
            ->Iterations(600)
            ->Unit(benchmark::kMillisecond);
    }
    for (const View& view : kViews) {
        for (const DrawingPath& path : kDrawingPaths) {
            for (const WindowSize size : kWindowSizes) {
                if (&view != kViews && size.width != kWindowSizes[0].width) continue;
                const std::string name = std::string("DrawnFrame/") + view.name + "/" + path.name + "/" + size.name();
                benchmark::RegisterBenchmark(name.c_str(), DrawnFrame, view, path, size)
                    ->Iterations(600)
                    ->MeasureProcessCPUTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace pier
