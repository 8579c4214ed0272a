// Pearl Pier: reads the settings, plugs the real platform into the engine and runs the loop.
#include <cstdio>

#include "app/frame_pacer.h"
#include "app/options.h"
#include "core/save_table.h"
#include "core/settings_file.h"
#include "core/title.h"
#include "engine/random.h"
#include "engine/services/services.h"
#include "platform/asset_dir.h"
#include "platform/curl_network.h"
#include "platform/desktop_host.h"
#include "platform/failure_box.h"
#include "platform/game_window.h"
#include "platform/openal_audio.h"
#include "platform/sqlite_store.h"
#include "platform/system_clock.h"
#include "scene/game_scene.h"

namespace pier {
namespace {

// The few frames that load the game show nothing, so they are neither paced nor drawn.
void run_until_title(Engine& engine) {
    // The title is looked up again after each frame, since none may exist before the first. At
    // least one frame therefore runs.
    for (const Title* title = nullptr; !title || !title->LOAD; title = find_first<Title>()) {
        engine.run_frame(1.0f / FramePacer::kFramesPerSecond);
    }
}

void run_until_quit(Engine& engine, GameWindow& window) {
    // The pacer counts from its construction, so the time spent loading never reaches the game as
    // a long first frame.
    FramePacer pacer;
    while (!engine.is_quit_requested()) {
        const float seconds = pacer.wait_for_frame();
        const bool was_paused = engine.is_paused();
        window.pump_events(engine);
        // Checking both sides of pump_events also catches the pass in which the pause ends.
        // Without the restart, ten seconds held up there would come back as one step of 600
        // sixtieths.
        if (was_paused || engine.is_paused()) {
            pacer.restart();
            continue;
        }
        engine.run_frame(seconds);
        window.show_frame(engine);
    }
    engine.quit();
}

void run_game(const Options& options) {
    const std::filesystem::path assets = asset_dir();
    settings = load_settings(options.settings_file.value_or(assets / "settings.toml"));

    SqliteStore store(options.save_dir ? std::filesystem::path(*options.save_dir) : default_save_dir(),
                      judge_saved_game);
    GameWindow window(assets);
    OpenAlAudio audio(assets / "audio");
    CurlNetwork network;
    SystemClock clock;
    DesktopHost host;
    // These are plain pointers to the locals above. The engine is declared after them and so is
    // destroyed first, while they are still alive.
    services = {.store = &store,
                .audio = &audio,
                .network = &network,
                .clock = &clock,
                .desktop = &window,
                .renderer = &window.renderer(),
                .host = &host};
    seed_random(static_cast<std::uint64_t>(clock.utc_now().ticks));

    Engine engine;
    set_up_stage(stage());
    run_until_title(engine);
    // The loading frames were not drawn, so this is the first picture of the title.
    window.show_frame(engine);
    run_until_quit(engine, window);
}

}  // namespace
}  // namespace pier

int main(int count, char** arguments) {
    try {
        const pier::Options options = pier::parse_options({arguments + 1, arguments + count});
        if (options.help) {
            std::fputs(pier::usage(), stdout);
        } else {
            pier::run_game(options);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pearl-pier: %s\n", error.what());
        // An exception from run_game has already unwound its locals, so the game's window, audio
        // and store are gone before the box appears.
        pier::show_failure_box(error.what());
        return 1;
    }
}
