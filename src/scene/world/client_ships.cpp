// The client ship, and the lane on which it comes and goes.
#include "buildings/factory/client_ship.h"
#include "engine/animator.h"
#include "engine/graphics/particles.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "scene/world/figure_rig.h"

namespace pier {
namespace {

void build_ship(Object& ship) {
    auto& controller = ship.add<ShipController>();
    controller.moveSpeed = 220;
    controller.packSprites = {"pack_1", "pack_2", "pack_3", "pack_4"};
    controller.cargoPrefab = {"box", [](Object& box) {
                                  box.order = kEffectOrder;
                                  box.add<Sprite>("pack_1");
                              }};
    // The hold and the money point belong to the ship and not to the hull, so they keep still
    // while the hull rocks.
    controller.cargoTarget = ship.add_child("hold", {-42, 70});
    controller.moneySpawnPos = ship.add_child("money", {-42, -190});

    Object& hull = ship.add_child("hull");
    Object& wake = add_sprite(hull, "ship_wake", {150, -2}).object();
    // The load is added before the ship's own picture, so that the hull is drawn over its lower
    // part.
    Object& load = add_sprite(hull, "client_ship_load", {-42, 58}).object();
    hull.add_child("smoke", {128, 200})
        .add<Particles>("vessel_smoke", ParticleRecipe{.count = 4,
                                                       .loops = true,
                                                       .life = 2,
                                                       .heading = 65,
                                                       .spread = 10,
                                                       .speed = {35, 50},
                                                       .scale = {0.5f, 1.4f}});
    add_sprite(hull, "client_ship");

    // The motion asks the controller for its state on each frame and keeps none of its own: the
    // wake shows while the ship sails, the load once a box has been bought.
    ship.add<Motion>([&controller, &hull, &wake, &load](float seconds) {
        hull.position.y = 3 * swing(seconds, 0.45f);
        hull.rotation = swing(seconds, 0.3f);
        wake.alpha = controller.is_sailing() ? 1 : 0;
        wake.scale.y = 1 + 0.1f * swing(seconds, 4);
        load.alpha = controller.boxes_bought() > 0 ? 1 : 0;
        // It backs away from the quay, so its wake is at the bow.
        wake.scale.x = controller.is_leaving() ? -1 : 1;
        // The sign of the scale also chooses the side: 150 on the way in, -150 on the way out,
        // with the picture mirrored to match.
        wake.position.x = 150 * wake.scale.x;
    });
}

}  // namespace

void build_client_ships(GameScene& scene) {
    Object& lane = scene.world.add_child("ShipSpawner");
    lane.order = kAfloatOrder;
    auto& spawner = lane.add<ShipSpawner>();
    // The spawner holds the ship as a template. Both points share the height 320, so the way in is
    // level, 730 to the left.
    spawner.shipPrefab = {"client_ship", build_ship};
    spawner.spawnPos = {1900, 320};
    spawner.stopPos = {1170, 320};
}

}  // namespace pier
