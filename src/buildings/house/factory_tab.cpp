// The factory tab of the construction window.
#include <optional>

#include "buildings/facilities/facility_placer.h"
#include "buildings/factory/factory_manager.h"
#include "buildings/house/construction_window.h"
#include "buildings/payment.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

struct Requirement {
    FacilitySlot facility_slot;
    int dialogue;
};

// Indexed by floor - 1: floor 1 needs nothing, and floor 3 finds kPurifierSlot at index 2.
constexpr std::optional<Requirement> kToBuild[kFloorCount] = {
    {}, {{kStatueSlot, 1022}}, {{kPurifierSlot, 1023}}, {{kBlimpSlot, 1024}}};
// For the second and third table of the top floor.
constexpr Requirement kToFinishTopFloor{kSmokestackSlot, 1027};

}  // namespace

void pop_3_factory::on_create() {
    FloorTab::on_create();
    afactory_manager = find_tagged<factory_manager>("factory_manager");
}

// Hands out references into GameVar, so a fill counted by the shared tab code lands in the saved
// data directly.
FloorTab::FloorState pop_3_factory::state_of(int floor) const {
    return {GameVar.factory_built(floor), GameVar.factory_fills(floor), GameVar.factory_level(floor)};
}

// Each floor above the first needs the house floor of the same number.
std::string pop_3_factory::fill_obstacle(int floor) const {
    if (floor == 1 || GameVar.house_built(floor)) return {};
    return std::to_string(floor) + "층 낚시터건물을 지어야 건설할 수 있습니다";
}

void pop_3_factory::build(int floor) {
    if (const auto& needed = kToBuild[floor - 1];
        needed && !require_facility(needed->facility_slot, needed->dialogue)) {
        return;
    }
    // add_floor picks the lowest floor whose flag is not set, so the flag must follow it; set
    // earlier, it would make the next floor rise instead. Nothing is charged here, as the fills
    // have paid for the floor.
    afactory_manager->add_floor();
    GameVar.factory_built(floor) = true;
    aUIManager->set_complete();
    aUIManager->SetNum_fac();
    leave_for_the_site();
}

void pop_3_factory::Remodel(int floor, const BigInt& price) {
    int& level = GameVar.factory_level(floor);
    // Level 1 buys the first table, which is exempt. The check precedes pay_coins, so a refusal
    // costs nothing.
    if (floor == kFloorCount && level >= 2 &&
        !require_facility(kToFinishTopFloor.facility_slot, kToFinishTopFloor.dialogue)) {
        return;
    }
    if (!pay_coins(price)) return;
    play("success");
    toast(tr("적용되었습니다!"));
    ++level;
    sisul_manager& placer = *sisul_manager::Instance;
    // The level has already gone up: a rise from 1 to 2 builds table 1.
    placer.PlayBuildSequence(placer.sisulList[work_table_slot(floor, level - 1)]);
    aUIManager->pop_all_x_2();
}

}  // namespace pier
