// The house tab of the construction window.
#include "buildings/facilities/facility_list.h"
#include "buildings/house/construction_window.h"
#include "buildings/house/house_manager.h"
#include "buildings/payment.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "core/text/localization.h"
#include "engine/graphics/text.h"

namespace pier {
namespace {

constexpr int kMissingBuoyDialogue = 1021;
constexpr int kFullyRemodelled = 5;

struct WholeHouseStage {
    const char* name;
    float pearl_bonus;
};

constexpr WholeHouseStage kStages[] = {{"얼음궁전", GameTables::GLOBAL_BONUS_LV6},
                                       {"방어요새", GameTables::GLOBAL_BONUS_LV7},
                                       {"매카닉룸", GameTables::GLOBAL_BONUS_LV8}};
// Five plus the three whole-house stages makes 8. Adding an entry to kStages raises the limit by
// itself.
constexpr int kLastLevel = kFullyRemodelled + std::ssize(kStages);

// "+5%" for the first remodel step.
std::string speed_bonus(int step) {
    // The table holds factors, so 1.05 becomes 5. Step 1 is entry 0, and step must therefore be at
    // least 1.
    return "+" + format_number((GameVar.remodeling_lv_adven_auto_up_per[step - 1] - 1) * 100, "F0") + "%";
}

// Shows the bonus now and after the next step: level 3 gives step 2 → step 3. Level 1 has no
// earlier step to look up, so it shows just the coming one. From level 5 on, the bonus of step 4
// is shown as the maximum.
std::string speed_text(int level) {
    const std::string speed = tr("낚시속도") + " ";
    if (level >= kFullyRemodelled) return speed + " " + speed_bonus(kFullyRemodelled - 1) + " (" + tr("최대") + ")";
    if (level == 1) return speed + speed_bonus(1) + " " + tr("증가");
    return speed + speed_bonus(level - 1) + " → " + speed_bonus(level);
}

// One unbuilt floor, or one below level 5, is enough to keep the whole-house stages off.
bool is_fully_remodelled() {
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        if (!GameVar.house_built(floor) || GameVar.house_level(floor) < kFullyRemodelled) return false;
    }
    return true;
}

}  // namespace

void pop_3::on_create() {
    FloorTab::on_create();
    ahouse_manager = find_tagged<house_manager>("house_manager");
}

FloorTab::FloorState pop_3::state_of(int floor) const {
    return {GameVar.house_built(floor), GameVar.house_fills(floor), GameVar.house_level(floor)};
}

BigInt pop_3::GetPrice(const BigInt& base, int paid) const {
    BigInt price = base;
    // Each round multiplies by 3.3 in whole numbers and drops the fraction, so rounding carries on
    // into the next round: base 10 with paid 3 goes 10, 33, 108. With paid at 1 or less the base
    // is returned unchanged.
    for (int i = 1; i < paid; ++i) price = price * 33 / 10;
    return price;
}

void pop_3::RefreshUI() {
    FloorTab::RefreshUI();
    CheckAllComplete();
}

void pop_3::SetupRemodel(int floor) {
    FloorTab::SetupRemodel(floor);
    floors[floor - 1].avil_txt->set_text(speed_text(GameVar.house_level(floor)));
}

// An empty result means that nothing stands in the way. Above floor 1 the client of the floor
// below must be won, so floor 3 asks for client 2.
std::string pop_3::fill_obstacle(int floor) const {
    if (floor == 1) return GameVar.SMALL_MISSION_INDEX > 2 ? "" : "소형 물고기 잡기 미션을 먼저 끝내세요";
    if (GameVar.client_won(floor - 1)) return {};
    return std::to_string(floor - 1) + "층 공장 거래처를 확보해야 건설할 수 있습니다";
}

void pop_3::build(int floor) {
    if (ahouse_manager->is_at_work() || (floor == 2 && !require_facility(kBuoySlot, kMissingBuoyDialogue))) return;
    // The floor isn't passed on: add_floor finds the lowest unbuilt one itself.
    ahouse_manager->add_floor();
    leave_for_the_site();
}

void pop_3::Remodel(int floor, const BigInt& price) {
    // The order of the tests matters: pay_coins takes the money as soon as it is called, so it
    // must come last, after work in progress has been ruled out.
    if (ahouse_manager->is_at_work() || !pay_coins(price)) return;
    ahouse_manager->remodeling_start(floor);
    leave_for_the_site();
}

void pop_3::CheckAllComplete() {
    const bool is_whole_house_on_offer = is_fully_remodelled();
    pop_total_build_obj->set_active(!is_whole_house_on_offer);
    total_remodeling_build_obj->set_active(is_whole_house_on_offer);
    if (!is_whole_house_on_offer) return;
    // Returning here keeps the index below within kStages: F1_LV 5 to 7 gives next 0 to 2, while 8
    // would run past the end.
    if (GameVar.F1_LV >= kLastLevel) return show_last_stage();

    const int next = GameVar.F1_LV - kFullyRemodelled;
    offer_next_stage("fish_house_", GameVar.F1_LV, kStages[next].name, total_remodeling_price[next]);
    bonus_txt->set_text(tr("전체 낚시꾼 진주획득량") + "\n" + format_number(kStages[next].pearl_bonus * 100, "F0") +
                        "% " + tr("증가"));
}

void pop_3::total_remodeling() {
    // Charges the price that offer_next_stage stored when it was last shown, so the player pays
    // the amount on display. As in Remodel, payment is the last test.
    if (GameVar.F1_LV >= kLastLevel || ahouse_manager->is_at_work() || !pay_coins(total_remodeling_price_temp)) return;
    ahouse_manager->all_remodeling_start();
    leave_for_the_site();
}

}  // namespace pier
