#include "busy_game.h"

#include <fstream>

#include "core/game_var.h"
#include "playtest/saves.h"

namespace pier {
namespace {

double status_in_mebibytes(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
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

}  // namespace pier
