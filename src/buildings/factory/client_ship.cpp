/*
 * Sends ships that buy the factory's cargo and sail away again. ShipSpawner waits, checks that
 * there is cargo and spawns a ship with its stopping place. The ship's own routine then sails in,
 * empties the stacks of the passed floors from the first up, returns to where it appeared and
 * destroys itself. For each box it launches a flying picture, adds the coins and lowers the count
 * through factory_manager, which also keeps the saved count.
 */
#include "buildings/factory/client_ship.h"

#include <algorithm>

#include "buildings/factory/factory_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/tween.h"
#include "fishing/fisher_manager.h"
#include "fishing/money_popup.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void ShipSpawner::on_create() {
    factory = find_tagged<factory_manager>("factory_manager");
}

bool ShipSpawner::HasAnyCargo() const {
    return std::ranges::any_of(factory->cargos, [](const CargoData& cargo) { return cargo.currentCount > 0; });
}

Routine ShipSpawner::SpawnLoop() {
    for (;;) {
        while (fisher_manager::Instance->isBossMode) co_await Seconds(1);
        // The reduction is taken off 300 seconds, but at least 5 remain: 60 gives a wait of 240,
        // and 298 gives 5.
        co_await Seconds(std::max(300 - GameVar.GetShipDelayReduce(), 5.0f));
        // With nothing to buy, a whole new wait begins, so a box stacked just afterwards does not
        // bring a ship at once.
        if (!HasAnyCargo()) continue;

        ShipController& ship = *spawn(shipPrefab, &object(), spawnPos).get<ShipController>();
        ship.targetStopPos = stopPos;
        ship.factory = factory;
        play("ship");
        toast(tr("거래처 선박 입항"));
    }
}

void ShipController::on_start() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    factory = find_tagged<factory_manager>("factory_manager");
    // This must be stored before the routine moves the ship, since it is the point the ship leaves
    // for.
    startPos = object().world_position();
    start_routine(ShipRoutine());
}

Routine ShipController::ShipRoutine() {
    co_await MoveToPosition(targetStopPos);
    co_await Seconds(0.5f);
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        if (IsPassed(floor)) co_await AbsorbFloor(floor);
    }
    is_leaving_ = true;
    co_await MoveToPosition(startPos);
    co_await Seconds(0.3f);
    object().destroy();
}

Routine ShipController::MoveToPosition(Vec2 target) {
    is_sailing_ = true;
    // The loop ends within 0.05 of the target, so the ship may stop slightly short. A ship that is
    // already that close does not move or wait a frame.
    while (distance(object().world_position(), target) > 0.05f) {
        object().set_world_position(move_towards(object().world_position(), target, moveSpeed * frame_time()));
        co_await NextFrame();
    }
    is_sailing_ = false;
}

bool ShipController::IsPassed(int floor) {
    return factory_manager::IsFactoryPassed(floor);
}

Routine ShipController::AbsorbFloor(int floor) {
    // The count is read anew for each box, so boxes that reach the stack during loading are bought
    // in the same visit.
    while (factory->cargos[floor - 1].currentCount > 0) {
        fly_box(floor);
        play("ship_coin");
        pay_for_box(floor);
        factory->remove_cargo(floor);
        ++boxes_bought_;
        // The pause comes after the box has been both paid for and removed; a pause between those
        // steps could leave a paid box on the stack.
        co_await Seconds(absorbDelay);
    }
}

// The box is not the ship's child: the last ones are still in the air when the ship casts off.
void ShipController::fly_box(int floor) {
    Object& box = spawn(cargoPrefab, object().parent(), factory->spawnPoints[floor - 1]->world_position());
    Sprite* picture = box.get<Sprite>();
    // A floor without a sprite name keeps the picture of the prefab.
    if (picture && !packSprites[floor - 1].empty()) picture->set_sprite(packSprites[floor - 1]);
    tween_move_world(box, cargoTarget->world_position(), 0.3f).ease(Ease::InQuad).on_complete([&box] {
        box.destroy();
    });
}

void ShipController::pay_for_box(int floor) {
    const BigInt price = GetBoxPrice(floor);
    GameVar.COIN += price;
    aUIManager->SetCoin();
    fisher_manager::Instance->ShowMoney(*moneySpawnPos, price).object().scale = {2, 2};
}

BigInt ShipController::GetBoxPrice(int floor) {
    static constexpr std::array kDivisors{20, 17, 15, 13};
    if (floor < 1 || floor > kFloorCount) return 0;
    // A box is worth a share of what all fishers are expected to earn, and the share grows with
    // the floor. With 1000 expected, floor 1 gives 1000 / 20 = 50; a table bonus of 0.1 becomes 10
    // per cent, so the price is 50 * 110 / 100 = 55.
    const BigInt price = fisher_manager::Instance->GetAllFisherExpectedMoney() / kDivisors[floor - 1];
    const int bonus_per_cent = round_to_int(GameVar.FactoryPriceBonusTable.at(GameVar.random_avil_3_lv) * 100);
    return price * (100 + bonus_per_cent) / 100;
}

}  // namespace pier
