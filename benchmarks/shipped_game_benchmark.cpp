// The shipped program, seen from outside: at most 0.5 s until the title is on the display, and at most 150 MiB.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "busy_game.h"
#include "platform/asset_dir.h"
#include "playtest/saves.h"
#include "playtest/sight.h"
#include "support/temp_folder.h"

// Last, for its many macros.
#include <X11/Xutil.h>

namespace pier {
namespace {

using namespace std::chrono_literals;

// The real program on the full save, with no sound device and no network.
class ShippedGame {
public:
    ShippedGame() {
        Playtest maker(folder_.path());
        given_stage(maker, "full");
        services.store->flush();
        std::ifstream usual(asset_dir() / "settings.toml");
        std::ofstream offline(folder_.path() / "settings.toml");
        for (std::string line; std::getline(usual, line);) {
            offline << (line.starts_with("url = ") ? "url = \"http://127.0.0.1:9/\"" : line) << '\n';
        }
    }
    ~ShippedGame() { stop(); }

    pid_t process = 0;

    void start(const char* driver) {
        setenv("SDL_RENDER_DRIVER", driver, 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        const std::string program = asset_dir().parent_path() / "pearl-pier";
        const std::string save = folder_.path(), settings = folder_.path() / "settings.toml";
        const char* words[] = {program.c_str(), "--save-dir", save.c_str(), "--settings", settings.c_str(), nullptr};
        if (posix_spawn(&process, words[0], nullptr, nullptr, const_cast<char**>(words), environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        unsetenv("SDL_RENDER_DRIVER");
    }

    void stop() {
        if (process == 0) return;
        kill(process, SIGTERM);
        waitpid(std::exchange(process, 0), nullptr, 0);
    }

private:
    TempFolder folder_;
};

// Watches the row of pixels through the middle of a display that holds nothing but the game.
class Onlooker {
public:
    Onlooker() {
        if (!display_) throw std::runtime_error("no display: use benchmarks/run.sh");
    }

    void wait_until_picture_is(bool shown) const {
        for (int tries = 0; sees_a_picture() != shown; ++tries) {
            if (tries == 20'000) throw std::runtime_error("the display did not change");
            std::this_thread::sleep_for(2ms);
        }
    }

private:
    bool sees_a_picture() const {
        constexpr std::size_t kFewestColours = 20;
        ::Display* display = display_.get();
        const int width = XDisplayWidth(display, 0), middle = XDisplayHeight(display, 0) / 2;
        XImage* row = XGetImage(display, XDefaultRootWindow(display), 0, middle, width, 1, AllPlanes, ZPixmap);
        std::set<unsigned long> colours;
        for (int x = 0; x < width; ++x) colours.insert(XGetPixel(row, x, 0));
        XDestroyImage(row);
        return colours.size() >= kFewestColours;
    }

    std::unique_ptr<::Display, decltype(&XCloseDisplay)> display_{XOpenDisplay(nullptr), XCloseDisplay};
};

// An xdotool script that looks over the whole world, from afar and from near, and opens every panel and window.
// A playtest on the same save finds out where the buttons are.
std::string tour() {
    std::string script = "search --name 'Pearl Pier' windowfocus %1";
    const auto move = [&](Vec2 point) {
        script += fmt::format(" mousemove --window %1 {:.0f} {:.0f} sleep 0.05", point.x, kScreenSize.y - point.y);
    };
    Playtest scout;
    given_stage(scout, "full");
    scout.launch();
    const auto press = [&](const std::string& target, double seconds) {
        move(reach_for(target));
        script += fmt::format(" click 1 sleep {}", seconds);
        scout.press(target);
        scout.wait(seconds);
    };
    const auto pan = [&](Vec2 way, int times) {
        for (int i = 0; i < times; ++i) {
            for (int step = -4; step <= 4; ++step) {
                move(kScreenSize / 2.0f - way * (50.0f * static_cast<float>(step)));
                if (step == -4) script += " mousedown 1";
            }
            script += " mouseup 1 sleep 0.3";
        }
    };

    press("title_touch", 3);
    press("auto_touch_start", 1);
    for (const char* wheel : {"", "5", "4"}) {
        move(kScreenSize / 2.0f);
        if (*wheel) script += fmt::format(" click --repeat 12 --delay 60 {}", wheel);
        for (const Vec2 way : {Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) pan(way, 4);
    }
    for (const char* target : {"pop_1_show", "OnBtn2Click", "pop_2_show", "pop_3_show", "OnButtonClick 2",
                               "OnButtonClick 3", "OnButtonClick 4", "pop_4_show", "pop_5_show 2", "pop_all_x_1"}) {
        press(target, 1);
    }
    for (const std::string window : {"storage", "dogam", "company", "boss", "upjuk", "env"}) {
        press("pop_" + window + "_show", 1);
        press("pop_" + window + "_x", 1);
    }
    return script;
}

void StartToTitle(benchmark::State& state, const char* driver) {
    const Onlooker onlooker;
    ShippedGame game;
    for (auto _ : state) {
        game.start(driver);
        onlooker.wait_until_picture_is(true);
        state.PauseTiming();
        game.stop();
        onlooker.wait_until_picture_is(false);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(StartToTitle, opengl, "opengl")->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToTitle, software, "software")->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

void MemoryOnATour(benchmark::State& state, const char* driver) {
    const std::string command = "xdotool " + tour();
    const Onlooker onlooker;
    ShippedGame game;
    game.start(driver);
    onlooker.wait_until_picture_is(true);
    state.counters["title_MiB"] = resident_memory(game.process);
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("xdotool failed");
    }
    state.counters["end_MiB"] = resident_memory(game.process);
    state.counters["peak_MiB"] = peak_resident_memory(game.process);
}
BENCHMARK_CAPTURE(MemoryOnATour, opengl, "opengl")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MemoryOnATour, software, "software")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pier
