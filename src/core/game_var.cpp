// The index tables that reach GameVar's numbered families of fields.
#include "core/game_var.h"

#include <climits>

namespace pier {
namespace {

// Turns an index into a reference to one of GameVar's numbered fields, so that callers read and
// write the field itself. The accessors hand their fields to pick in index order, after lowering a
// floor, size class or ending number by one. The array built here holds pointers and is gone on
// return, but the reference stays good as long as GameVar does. Its at() throws std::out_of_range
// for a bad index, also for a negative one, which turns into a huge unsigned number.
template <typename T, typename... Rest>
T& pick(int index, T& first, Rest&... rest) {
    return *std::array{&first, &rest...}.at(index);
}

}  // namespace

bool& GameState::hired(int slot) {
    // hired and active lend out this same member for slot 0. Without the reset, a false written
    // through one of them would show up in the next read.
    always_true_ = true;
    return pick(slot, always_true_, F_1, F_2, F_3, F_4, F_5, F_6, F_7, F_8, F_9, F_10, F_11);
}

bool& GameState::active(int slot) {
    always_true_ = true;
    return pick(slot, always_true_, F_1_ACTIVE, F_2_ACTIVE, F_3_ACTIVE, F_4_ACTIVE, F_5_ACTIVE, F_6_ACTIVE, F_7_ACTIVE,
                F_8_ACTIVE, F_9_ACTIVE, F_10_ACTIVE, F_11_ACTIVE);
}

bool& GameState::house_built(int floor) {
    return pick(floor - 1, FLOOR_1F, FLOOR_2F, FLOOR_3F, FLOOR_4F, FLOOR_5F);
}
int& GameState::house_level(int floor) {
    return pick(floor - 1, F1_LV, F2_LV, F3_LV, F4_LV, F5_LV);
}
// There is no field for the fifth floor here: house_fills(5) throws, though house_built(5) and
// house_level(5) work.
int& GameState::house_fills(int floor) {
    return pick(floor - 1, f1Count, f2Count, f3Count, f4Count);
}

bool& GameState::factory_built(int floor) {
    return pick(floor - 1, FACTORY_1F, FACTORY_2F, FACTORY_3F, FACTORY_4F);
}
int& GameState::factory_level(int floor) {
    return pick(floor - 1, F1_LV_F, F2_LV_F, F3_LV_F, F4_LV_F);
}
int& GameState::factory_fills(int floor) {
    return pick(floor - 1, f1Count_f, f2Count_f, f3Count_f, f4Count_f);
}

bool& GameState::client_won(int floor) {
    return pick(floor - 1, FACTORY_1F_PASS, FACTORY_2F_PASS, FACTORY_3F_PASS, FACTORY_4F_PASS);
}

// Floor and place combine as (floor - 1) * 3 + place, so index 7 is FAC_3_MAN_2.
bool& GameState::worker_hired(int index) {
    return pick(index, FAC_1_MAN_1, FAC_1_MAN_2, FAC_1_MAN_3, FAC_2_MAN_1, FAC_2_MAN_2, FAC_2_MAN_3, FAC_3_MAN_1,
                FAC_3_MAN_2, FAC_3_MAN_3, FAC_4_MAN_1, FAC_4_MAN_2, FAC_4_MAN_3);
}

// A write through this reference leaves storage_total_amount as it was; the caller must change
// both.
int& GameState::freezer_bin(int size_class) {
    return pick(size_class - 1, storage_fish_small_amount, storage_fish_medium_amount, storage_fish_big_amount,
                storage_fish_cho_amount);
}

bool& GameState::freezer_accepts(int size_class) {
    return pick(size_class - 1, storage_accept_small, storage_accept_medium, storage_accept_big, storage_accept_cho);
}

std::array<bool, 9>& GameState::caught(int floor) {
    return pick(floor - 1, caughtLevel1, caughtLevel2, caughtLevel3, caughtLevel4);
}

bool& GameState::ending(int number) {
    return pick(number - 1, ENDING_1, ENDING_2, ENDING_3);
}

// The order follows the values of AbilityType. Value 7 has no field, so it gets a zero that is
// renewed on each call.
int& GameState::ability_level(AbilityType type) {
    always_zero_ = 0;
    return pick(static_cast<int>(type), random_avil_1_lv, random_avil_2_lv, random_avil_3_lv, random_avil_4_lv,
                random_avil_5_lv, random_avil_6_lv, random_avil_7_lv, always_zero_, random_avil_9_lv);
}

int GameState::ability_max_level(AbilityType type) {
    // Must keep the order of ability_level.
    static constexpr std::array kMaxima{
        random_avil_1_lv_max, random_avil_2_lv_max, random_avil_3_lv_max, random_avil_4_lv_max,
        random_avil_5_lv_max, random_avil_6_lv_max, random_avil_7_lv_max, INT_MAX,
        random_avil_9_lv_max};
    return kMaxima.at(static_cast<int>(type));
}

}  // namespace pier
