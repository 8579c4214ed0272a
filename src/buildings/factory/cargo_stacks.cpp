// The four cargo stacks, where boxes wait for a ship.
#include "buildings/factory/bump.h"
#include "buildings/factory/factory_manager.h"
#include "core/game_var.h"
#include "engine/graphics/text.h"

namespace pier {

// The range is tested first, so client_won is not asked about floor 0, which set_f_ganpan passes
// when no floor is built.
bool factory_manager::IsFactoryPassed(int floor) {
    return floor >= 1 && floor <= kFloorCount && GameVar.client_won(floor);
}

void factory_manager::set_f_cargo() {
    for (int index = 0; index < kFloorCount; ++index) set_cargo_count(index, GameVar.factoryCargoCounts[index]);
}

void factory_manager::AddCargo(int floor) {
    if (!IsFactoryPassed(floor)) return;
    const CargoData& cargo = cargos[floor - 1];
    // At capacity the box is dropped and the sign swells instead; the count stays as it was.
    if (cargo.currentCount >= GameVar.GetFactoryCapacity()) {
        PunchSign(cargo.sign);
    } else {
        set_cargo_count(floor - 1, cargo.currentCount + 1);
    }
}

void factory_manager::remove_cargo(int floor) {
    // There is no lower limit here, so the caller must know that the stack holds a box, as
    // AbsorbFloor does.
    set_cargo_count(floor - 1, cargos.at(floor - 1).currentCount - 1);
}

// Every change goes through here, so the saved count, the boxes on show and the counter always agree.
void factory_manager::set_cargo_count(int index, int count) {
    cargos[index].currentCount = GameVar.factoryCargoCounts[index] = count;
    int number = 0;
    // With a count of 3, the children numbered 0, 1 and 2 are shown. A count above the number of
    // children shows them all, and the saved count keeps the surplus.
    for (Object* box : cargos[index].cargoParent->children()) box->set_active(number++ < count);
    UpdateCargoText(index);
}

void factory_manager::UpdateCargoText(int index) {
    const CargoData& cargo = cargos.at(index);
    const int capacity = GameVar.GetFactoryCapacity();
    cargo.countTxt->set_text(std::to_string(cargo.currentCount) + "/" + std::to_string(capacity));
    cargo.countTxt->color = cargo.currentCount < capacity ? kWhite : kRed;
}

void factory_manager::RefreshAllCargoUI() {
    // Only the counters are redrawn, which is enough when the capacity has changed but the counts
    // have not.
    for (int index = 0; index < kFloorCount; ++index) UpdateCargoText(index);
}

void factory_manager::PunchSign(Object* sign) {
    if (sign) bump(*sign, 1.2f);
}

}  // namespace pier
