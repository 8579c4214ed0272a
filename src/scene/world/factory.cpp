// The factory building: four floors under one roof, their cargo racks and the signboards.
#include "buildings/factory/client_ship.h"
#include "buildings/factory/factory_manager.h"
#include "buildings/factory/factory_outside.h"
#include "core/game_var.h"
#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "scene/world/construction_site.h"
#include "scene/world/factory_plan.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

// The manager's own place; the heights of its build effect count from here.
constexpr Vec2 kManagerPosition{797, 680};
// Measured from the middle of the storey, like the other positions inside it.
constexpr float kRackX = 293;

// Storeys are children of the manager's object, so its own place is taken off the factory's base.
// Floors count from 1: the first gets no rise, the third gets two storey heights.
Vec2 storey_position(int floor) {
    return kFactoryBase - kManagerPosition + Vec2{0, kStoreyHeight * static_cast<float>(floor - 1)};
}

// Hides the object once its script is on, so it has to be activated before it can be seen.
void let_drop_in(Object& object, int puffs, float range) {
    auto& drop = object.add<factory_outside>();
    drop.dustCount = puffs;
    drop.dustRange = range;
    drop.dustPrefab = dust_template("build_dust");
    object.set_active(false);
}

// A roof that gives way when the object at `path_above` comes to stand on it.
void add_cap(Object& owner, const char* sprite, Object& building, std::string path_above) {
    Object& cap = add_sprite(owner, sprite, {0, kStoreyHeight}).object();
    // Looked up anew at each run, because the object above is built after this one. Where nothing
    // stands at the path, as over the top floor, the cap stays visible. The check covers the
    // parents too: a rack that is switched on inside a hidden storey doesn't count.
    owner.add<Motion>([&cap, &building, path_above](float) {
        const Object* above = building.find(path_above);
        cap.alpha = above && above->is_active_in_hierarchy() ? 0 : 1;
    });
}

void add_delivery_area(Object& storey, int floor, factory_manager& factory) {
    Object& area = storey.add_child("cargo", {kRackX, 0});
    area.order = kRackOrder;
    area.add<Sprite>("cargo_rack");
    add_cap(area, "cargo_top", factory.object(), std::to_string(floor + 1) + "f_obj/cargo");
    let_drop_in(area, 5, 60);

    // Floors count from 1, but the manager's arrays from 0.
    CargoData& cargo = factory.cargos[floor - 1];
    cargo.cargoParent = area.add_child("boxes");
    for (int k = 0; k < ShipController::maxVisualLoad; ++k) {
        // Boxes stack in pairs, left then right. The whole-number division gives the row: box 3
        // goes to x 20, y 32 + 26.6 = 58.6.
        add_sprite(*cargo.cargoParent, "pack_" + std::to_string(floor), {k % 2 ? 20 : -20, 32 + 26.6f * (k / 2)});
    }
    cargo.sign = add_sprite(area, "cargo_sign", {-2, 232}).object();
    cargo.countTxt = add_label(*cargo.sign, {72, 26}, centred(19, kWhite));
    factory.spawnPoints[floor - 1] = area.add_child("pick_up", {0, 60});
}

Object& add_storey(int floor, factory_manager& factory) {
    Object& storey = factory.object().add_child(std::to_string(floor) + "f_obj", storey_position(floor));
    storey.order = kBuildingOrder + 10 + floor;
    if (floor == 1) add_sprite(storey, "factory_quay", {40, 0});
    storey.add_child("img").add<Sprite>("factory_floor_" + std::to_string(floor));
    add_cap(storey, "factory_roof", factory.object(), std::to_string(floor + 1) + "f_obj");
    add_delivery_area(storey, floor, factory);
    let_drop_in(storey, 12, 240);
    return storey;
}

// The facilities' builder gives each of them its drop-in.
Object& add_signboards(Object& building) {
    Object& signboards = building.add_child("f_ganpan_obj");
    // Above the storeys, whose orders are kBuildingOrder + 10 plus the floor, and below the
    // scaffolds at + 30.
    signboards.order = kBuildingOrder + 20;
    const auto add_signboard = [&](const std::string& name, int on_floor) {
        // A sign stands on the roof of its floor, which is where the next storey begins, hence the
        // + 1.
        Object& signboard = signboards.add_child(name, storey_position(on_floor + 1) + Vec2{0, 12});
        signboard.add<Sprite>(name);
        signboard.set_active(false);
    };
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        const std::string name = "fac_ganpan_" + std::to_string(floor);
        add_signboard(name, floor);
        // A second copy one floor higher, which the top floor can't have.
        if (floor < kFloorCount) add_signboard(name + "_up", floor + 1);
    }
    // They ride on the roof of the top floor while that falls and squashes.
    building.add<Motion>([&building, &signboards](float) {
        // Each active storey overwrites the value of the one below, so the highest one decides.
        // The first part is how far it still is above its resting place; the second lowers the
        // signs as it squashes: a scale of 0.9 brings them down by a tenth of a storey.
        for (int floor = 1; floor <= kFloorCount; ++floor) {
            const Object& storey = *building.find(std::to_string(floor) + "f_obj");
            if (!storey.is_active()) break;
            signboards.position.y = storey.position.y - storey_position(floor).y + kStoreyHeight * (storey.scale.y - 1);
        }
    });
    return signboards;
}

}  // namespace

// The production line has to exist before the loop, as every floor enters its tables and chutes
// there. The signboards' motion looks up all the storeys, so the loop must have added them before
// it first runs.
void build_factory(GameScene& scene) {
    Object& building = scene.world.add_child("factory_manager", kManagerPosition);
    building.set_tag("factory_manager");
    auto& factory = building.add<factory_manager>();
    scene.link(factory.cam);
    add_build_effect(building);
    factory.f_ganpan_obj_t = add_signboards(building);

    staff_manager& line = add_production_line(scene);
    for (int floor = 1; floor <= kFloorCount; ++floor) equip_factory_floor(add_storey(floor, factory), floor, line);
}

}  // namespace pier
