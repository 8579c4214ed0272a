// The factory tab of the construction window.
#include <optional>

#include "buildings/facilities/sisul_manager.h"
#include "buildings/factory/factory_manager.h"
#include "buildings/house/construction_window.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

struct Requirement {
    int facility_slot;
    int dialogue;
};

constexpr std::optional<Requirement> kToBuild[kFloorCount] = {{}, {{52, 1022}}, {{53, 1023}}, {{55, 1024}}};
// For the second and third table of the top floor.
constexpr Requirement kToFinishTopFloor{54, 1027};

constexpr int kFirstTableSlot = 34;

}  // namespace

void pop_3_factory::on_create() {
    FloorTab::on_create();
    afactory_manager = find_tagged<factory_manager>("factory_manager");
}

FloorTab::FloorState pop_3_factory::state_of(int floor) const {
    return {GameVar.factory_built(floor), GameVar.factory_fills(floor), GameVar.factory_level(floor)};
}

std::string pop_3_factory::fill_obstacle(int floor) const {
    if (floor == 1 || GameVar.house_built(floor)) return {};
    return std::to_string(floor) + "층 낚시터건물을 지어야 건설할 수 있습니다";
}

void pop_3_factory::build(int floor) {
    if (const auto& needed = kToBuild[floor - 1]; needed && !require_facility(needed->facility_slot, needed->dialogue)) {
        return;
    }
    afactory_manager->add_floor();
    GameVar.factory_built(floor) = true;
    aUIManager->set_complete();
    aUIManager->SetNum_fac();
    leave_for_the_site();
}

void pop_3_factory::Remodel(int floor, const BigInt& price) {
    int& level = GameVar.factory_level(floor);
    if (floor == kFloorCount && level >= 2 &&
        !require_facility(kToFinishTopFloor.facility_slot, kToFinishTopFloor.dialogue)) {
        return;
    }
    if (!pay_coins(price)) return;
    play("success");
    toast(tr("적용되었습니다!"));
    const int table_slot = kFirstTableSlot + remodel_steps() * (floor - 1) + (level - 1);
    ++level;
    sisul_manager::Instance->PlayBuildSequence(*sisul_manager::Instance->sisulList[table_slot]);
    aUIManager->pop_all_x_2();
}

}  // namespace pier
