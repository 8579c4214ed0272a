// The two trials of tapping: the fight with a sea monster, and the delivery test that wins a client.
#include <fmt/format.h>

#include "buildings/factory/delivery_test.h"
#include "core/game_var.h"
#include "engine/log.h"
#include "fishing/boss_roster.h"
#include "fishing/boss_tug.h"
#include "fishing/fisher_manager.h"
#include "fishing/touch_gather.h"
#include "playtest/bot/chores.h"
#include "playtest/bot/wishes.h"

namespace pier::bot {
namespace {

// Indexed by size class minus one, so the order has to follow the classes upwards.
constexpr const char* kFreezerToggles[] = {"ToggleSmallFish", "ToggleMediumFish", "ToggleLargeFish", "ToggleGiantFish"};

// The freezer is shared, so the fish that a test needs must not find it full of others.
void accept_fish_from(Player& player, int smallest_class) {
    // A toggle is pressed only where the setting differs from what is wanted. With smallest_class
    // 3, classes 1 and 2 are to be refused and those from 3 up accepted; with 1, every class is
    // let in again.
    for (int size_class = 1; size_class <= kFloorCount; ++size_class) {
        if (GameVar.freezer_accepts(size_class) == (size_class >= smallest_class)) continue;
        if (!player.hub->pop_storage->is_active()) player.press("pop_storage_show");
        player.press(kFreezerToggles[size_class - 1]);
    }
    if (!player.is_calm()) player.settle();
}

// A floor needs all its fishers, or they cannot keep its workers in fish.
bool is_ready_for_test(int floor) {
    // floor_without_client() gives 0 for no floor, which would make the indices below run from -3
    // to -1.
    if (floor == 0) return false;
    // Three fishers to a floor: floor 2 has the indices 3, 4 and 5.
    for (int index = 3 * (floor - 1); index < 3 * floor; ++index) {
        if (!GameVar.active(index) || !GameVar.worker_hired(index)) return false;
        if (GameVar.StaffLV[index] < kTopWorkerLevel) return false;
    }
    return GameVar.boss_index >= floor && GameVar.FloorGoodFishLV[floor - 1] >= kResearchForAClient &&
           GameVar.BOXUP_SYSTEM && GameVar.JEWEL >= GameVar.TEST_PRICE;
}

}  // namespace

void fight_boss(Player& player) {
    constexpr double kStrengthToDare = 0.85;
    // is_boss() has to pass before boss_index may subscript kBosses below.
    if (!GameVar.FACTORY_1F || !is_boss(GameVar.boss_index)) return;
    if (GameVar.boss_index >= kFloorCount && !GameVar.ENDING_1) return;
    if (GameVar.GAME_COMPLETE_PER < kBosses[GameVar.boss_index].least_completion) return;
    // Against a target level of 100, the fight is begun from a total of 85.
    if (BossTugSystem::GetTotalFisherLevel() < kStrengthToDare * BossTugSystem::GetBossTargetLevel()) return;

    player.press("pop_boss_show");
    player.press("fish_boss_start");
    // The drumming stops when boss mode ends or the window of the catch opens, and only that
    // window counts as a win. It is left open here; answer_prompt() has its button among kAnswers.
    player.drum_while([&] { return fisher_manager::Instance->isBossMode && !player.hub->pop_get_boss->is_active(); });
    if (!player.hub->pop_get_boss->is_active()) log_warning(fmt::format("the bot lost to boss {}", GameVar.boss_index));
}

bool is_stocking_up() {
    constexpr int kFishForATest = 14;
    const int floor = floor_without_client();
    // Readiness comes first, so the freezer is not asked about floor 0. With 13 fish the answer is
    // yes, with 14 no.
    return is_ready_for_test(floor) && GameVar.freezer_bin(floor) < kFishForATest;
}

void win_client(Player& player) {
    const int floor = floor_without_client();
    const bool is_ready = is_ready_for_test(floor);
    // Set before the early return, so that the filter holds while fish are still being gathered,
    // and opens to all classes when no floor is ready.
    accept_fish_from(player, is_ready ? floor : 1);
    if (!is_ready || is_stocking_up()) return;

    if (!player.hub->aTouchGather->is_auto_touching()) player.press("auto_touch_start");
    player.press("pop_company_show");
    player.press(fmt::format("btn_com_{}", floor));
    player.press("btn_2");
    player.drum_while([] { return DeliveryTestPopup::isRunning; });
    // The end of the run does not tell its outcome, so the win is read from the game's state.
    if (GameVar.client_won(floor)) return;
    log_warning(fmt::format("the bot failed the test of floor {}, with {} boxes and {} fish left", floor,
                            DeliveryTestPopup::Instance->currentCount, GameVar.freezer_bin(floor)));
}

}  // namespace pier::bot
