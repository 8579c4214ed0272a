// The shipped program, seen from outside: at most 0.5 s until the title is on the display, at most 150 MiB, and what
// it costs to leave it running in the busy world, on each way of drawing.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "busy_game.h"
#include "drawing_paths.h"
#include "platform/asset_dir.h"
#include "platform/bitmap.h"
#include "playtest/saves.h"
#include "playtest/sight.h"
#include "support/temp_folder.h"

// Last, for its many macros.
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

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

    void start(const DrawingPath& path) {
        const PathEnvironment environment(path);
        setenv("ALSOFT_DRIVERS", "null", 1);
        const std::string program = asset_dir().parent_path() / "pearl-pier";
        const std::string save = folder_.path(), settings = folder_.path() / "settings.toml";
        const char* words[] = {program.c_str(), "--save-dir", save.c_str(), "--settings", settings.c_str(), nullptr};
        if (posix_spawn(&process, words[0], nullptr, nullptr, const_cast<char**>(words), environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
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

    // Counts the pictures that the game puts in its window over a stretch of time, as the display sees the window
    // change, and gives them per second. The pieces of one picture come within a few milliseconds of each other.
    double pictures_per_second(std::chrono::milliseconds time) const {
        ::Display* display = display_.get();
        int damage_events = 0, damage_errors = 0;
        if (!XDamageQueryExtension(display, &damage_events, &damage_errors))
            throw std::runtime_error("the display reports no changes");
        const Damage damage = XDamageCreate(display, game_window(), XDamageReportNonEmpty);
        constexpr Time kLongestPieces = 5;  // ms
        int pictures = 0;
        Time last = 0;
        const auto end = std::chrono::steady_clock::now() + time;
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            if (!XPending(display)) {
                pollfd connection{.fd = XConnectionNumber(display), .events = POLLIN, .revents = 0};
                poll(&connection, 1,
                     1 + static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count()));
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damage_events + XDamageNotify) continue;
            XDamageSubtract(display, damage, None, None);
            const Time at = reinterpret_cast<const XDamageNotifyEvent&>(event).timestamp;
            if (pictures == 0 || at - last > kLongestPieces) ++pictures;
            last = at;
        }
        XDamageDestroy(display, damage);
        XSync(display, True);
        return pictures / std::chrono::duration<double>(time).count();
    }

    void save_picture(const std::filesystem::path& file) const {
        ::Display* display = display_.get();
        Bitmap picture(XDisplayWidth(display, 0), XDisplayHeight(display, 0));
        XImage* image =
            XGetImage(display, XDefaultRootWindow(display), 0, 0, picture.width, picture.height, AllPlanes, ZPixmap);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const unsigned long rgb = XGetPixel(image, x, y);
                picture.at(x, y) = {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                                    static_cast<std::uint8_t>(rgb >> 16), 255};
            }
        }
        XDestroyImage(image);
        picture.save_png(file);
    }

private:
    ::Window game_window() const {
        ::Display* display = display_.get();
        ::Window root = 0, parent = 0, *children = nullptr, found = 0;
        unsigned int count = 0;
        XQueryTree(display, XDefaultRootWindow(display), &root, &parent, &children, &count);
        for (unsigned int i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) && name && std::string_view(name) == "Pearl Pier") {
                found = children[i];
            }
            XFree(name);
        }
        XFree(children);
        if (!found) throw std::runtime_error("the game has no window");
        return found;
    }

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

// Builds an xdotool script for the game's window at its natural size. A playtest on the same save finds out where
// the buttons are.
class Taps {
public:
    explicit Taps(Playtest& scout) : scout_(scout) {}

    std::string script = "xdotool search --name 'Pearl Pier' windowfocus %1";

    void move(Vec2 point) {
        script += fmt::format(" mousemove --window %1 {:.0f} {:.0f} sleep 0.05", point.x, kScreenSize.y - point.y);
    }

    void press(const std::string& target, double seconds) {
        move(reach_for(target));
        script += fmt::format(" click 1 sleep {}", seconds);
        scout_.press(target);
        scout_.wait(seconds);
    }

private:
    Playtest& scout_;
};

std::string script_for(const std::function<void(Taps&)>& steps) {
    Playtest scout;
    given_stage(scout, "full");
    scout.launch();
    Taps taps(scout);
    steps(taps);
    return taps.script;
}

void run(const std::string& script) {
    if (std::system(script.c_str()) != 0) throw std::runtime_error("xdotool failed");
}

// Past the title, with the automatic tap on.
void into_the_busy_world(Taps& taps) {
    taps.press("title_touch", 3);
    taps.press("auto_touch_start", 1);
}

// Looks over the whole world, from afar and from near, and opens every panel and window.
void tour(Taps& taps) {
    const auto pan = [&](Vec2 way, int times) {
        for (int i = 0; i < times; ++i) {
            for (int step = -4; step <= 4; ++step) {
                taps.move(kScreenSize / 2.0f - way * (50.0f * static_cast<float>(step)));
                if (step == -4) taps.script += " mousedown 1";
            }
            taps.script += " mouseup 1 sleep 0.3";
        }
    };

    into_the_busy_world(taps);
    for (const char* wheel : {"", "5", "4"}) {
        taps.move(kScreenSize / 2.0f);
        if (*wheel) taps.script += fmt::format(" click --repeat 12 --delay 60 {}", wheel);
        for (const Vec2 way : {Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) pan(way, 4);
    }
    for (const char* target : {"pop_1_show", "OnBtn2Click", "pop_2_show", "pop_3_show", "OnButtonClick 2",
                               "OnButtonClick 3", "OnButtonClick 4", "pop_4_show", "pop_5_show 2", "pop_all_x_1"}) {
        taps.press(target, 1);
    }
    for (const std::string window : {"storage", "dogam", "company", "boss", "upjuk", "env"}) {
        taps.press("pop_" + window + "_show", 1);
        taps.press("pop_" + window + "_x", 1);
    }
}

void StartToTitle(benchmark::State& state, const DrawingPath& path) {
    const Onlooker onlooker;
    ShippedGame game;
    for (auto _ : state) {
        game.start(path);
        onlooker.wait_until_picture_is(true);
        state.PauseTiming();
        game.stop();
        onlooker.wait_until_picture_is(false);
        state.ResumeTiming();
    }
}

void MemoryOnATour(benchmark::State& state, const DrawingPath& path) {
    const std::string script = script_for(tour);
    const Onlooker onlooker;
    ShippedGame game;
    game.start(path);
    onlooker.wait_until_picture_is(true);
    state.counters["title_MiB"] = resident_memory(game.process);
    for (auto _ : state) run(script);
    state.counters["end_MiB"] = resident_memory(game.process);
    state.counters["peak_MiB"] = peak_resident_memory(game.process);
}

// The game left to play by itself in the busy world, as it would stay open for hours: its share of one core, taken
// from all its threads' processor time over a fixed stretch of wall time, and its memory at the end. The display's
// last picture is left in build/, to see that the game was where it should be.
void BusyWorld(benchmark::State& state, const DrawingPath& path, WindowSize size) {
    constexpr auto kSettling = 2s, kWatched = 20s;
    const std::string script = script_for([&](Taps& taps) {
        into_the_busy_world(taps);
        taps.script += fmt::format(" windowsize %1 {} {} windowmove %1 0 0", size.width, size.height);
    });
    const Onlooker onlooker;
    for (auto _ : state) {
        ShippedGame game;
        game.start(path);
        onlooker.wait_until_picture_is(true);
        run(script);
        std::this_thread::sleep_for(kSettling);
        const double processor_before = processor_seconds(game.process);
        const auto start = std::chrono::steady_clock::now();
        state.counters["pictures_per_second"] = onlooker.pictures_per_second(kWatched);
        const double processor = processor_seconds(game.process) - processor_before;
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.counters["core_percent"] = 100 * processor / wall.count();
        state.counters["resident_MiB"] = resident_memory(game.process);
        state.counters["peak_MiB"] = peak_resident_memory(game.process);
        onlooker.save_picture(asset_dir().parent_path() / fmt::format("busy-{}-{}.png", path.name, size.name()));
        game.stop();
        onlooker.wait_until_picture_is(false);
    }
}

const bool registered = [] {
    for (const DrawingPath& path : kDrawingPaths) {
        benchmark::RegisterBenchmark((std::string("StartToTitle/") + path.name).c_str(), StartToTitle, path)
            ->Iterations(10)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const DrawingPath& path : kDrawingPaths) {
        benchmark::RegisterBenchmark((std::string("MemoryOnATour/") + path.name).c_str(), MemoryOnATour, path)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    for (const DrawingPath& path : kDrawingPaths) {
        for (const WindowSize size : kWindowSizes) {
            const std::string name = std::string("BusyWorld/") + path.name + "/" + size.name();
            benchmark::RegisterBenchmark(name.c_str(), BusyWorld, path, size)
                ->Iterations(1)
                ->Repetitions(3)
                ->ReportAggregatesOnly()
                ->UseRealTime()
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace pier
