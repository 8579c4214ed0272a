/*
 * Sets up the busy game for the benchmarks and reads a process' memory and processor time from
 * /proc. The constructor installs the renderer, launches the full stage, passes the title and
 * plays 600 frames, so callers start measuring in a running world. From then on they advance it
 * through busy_frame, which tops up the freezer.
 */
#include "busy_game.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "core/game_var.h"
#include "playtest/saves.h"

namespace pier {
namespace {

double status_in_mebibytes(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        // The field is matched with its colon, as in "VmRSS:", and the next word is its size:
        // 153600 kB gives 150. A process that has ended but is not yet reaped has no such line, so
        // it also reaches the throw.
        if (double kibibytes = 0; word == field && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("the process has ended");
}

}  // namespace

BusyGame::BusyGame(Renderer* renderer) {
    if (renderer) services.renderer = renderer;
    watches_texts = false;
    given_stage(*this, "full");
    launch();
    press("title_touch");
    wait(3);
    press("auto_touch_start");
    for (int frame = 0; frame < 600; ++frame) busy_frame();
}

void BusyGame::busy_frame() {
    if (frame_count() % 60 == 0) {
        constexpr int kFishInABin = 100;
        for (int bin = 1; bin <= kFloorCount; ++bin) GameVar.freezer_bin(bin) = kFishInABin;
        // The total must equal the sum of the bins set above.
        GameVar.storage_total_amount = kFishInABin * kFloorCount;
        audio.take_played();
    }
    frames(1);
}

double resident_memory(pid_t process) {
    return status_in_mebibytes(process, "VmRSS:");
}

double peak_resident_memory(pid_t process) {
    return status_in_mebibytes(process, "VmHWM:");
}

double processor_seconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) throw std::runtime_error("the process has ended");
    // The name in brackets may hold spaces. After it come the state and ten other fields, then the user's and the
    // system's time in clock ticks.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    // With 100 ticks a second, 250 user and 50 system ticks give 3 seconds.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace pier
