// The inside of the factory: tables, belts, and the fish and boxes that pass over them.
#include "buildings/facilities/decorations.h"
#include "buildings/factory/staff_manager.h"
#include "engine/animator.h"
#include "engine/graphics/particles.h"
#include "scene/balance.h"
#include "scene/kit/widgets.h"
#include "scene/world/factory_plan.h"
#include "scene/world/figure_rig.h"
#include "world/scenery/spinners.h"

namespace pier {
namespace {

// Counted from the middle of the storey. The hatch is drawn here, and destroyX is worked out from
// the same number, so the two move together.
constexpr float kHatchX = 235;

// The size goes on the child sprite, which leaves the fish's own scale free. The lambda copies the
// pointer and not the text, so the name must be a literal or live as long.
Template table_fish(const char* sprite, float size) {
    return {"fish", [=](Object& fish) { add_sprite(fish, sprite).object().scale = {size, size}; }};
}

// The ground floor's belt stands still until the wind turbine powers it; those above always run.
void add_belt(Object& storey, int floor) {
    // For floor 1 this makes "rail_1f_other" and "railtop_1f_1", the names by which
    // take_over_from_factory finds the belt.
    const std::string suffix = "_" + std::to_string(floor) + "f_";
    const bool is_powered = floor > 1;
    add_sprite(storey, "belt_frame").object().order = kBeltOrder;

    Object& rollers = storey.add_child("rollers");
    rollers.order = kBeltOrder;
    // Seven rollers, 52 apart, from -156 to 156.
    for (int k = -3; k <= 3; ++k) add_sprite(rollers, "belt_roller", {52 * k, 18});

    for (const int end : {1, 2}) {
        Object& wheel = storey.add_child("railtop" + suffix + std::to_string(end), {end == 1 ? -221 : 221, 20});
        wheel.order = kBeltOrder;
        wheel.add<Sprite>("railtop");
        // Without power the wheels stay in view and merely don't turn, whereas the moving belt
        // below is hidden altogether.
        wheel.add<RotateIcon>().set_enabled(is_powered);
    }

    Object& running = storey.add_child("rail" + suffix + "other");
    running.order = kBeltOrder;
    running.add<Sprite>("rail_other");
    running.add<rail_cover>().sp = add_sprite(running, "rail_cover");
    // The rollers are turned from the belt's own object, not from theirs, so they stand still as
    // long as the belt is switched off.
    running.add<Motion>([&rollers](float seconds) {
        for (Object* roller : rollers.children()) roller->rotation = -420 * seconds;
    });
    running.set_active(is_powered);

    add_sprite(storey, "factory_hatch", {kHatchX, 30}).object().order = kHatchOrder;
}

void add_steam(Object& table) {
    table.add_child("steam", {-48, 78})
        .add<Particles>(
            "table_steam",
            ParticleRecipe{
                .count = 3, .loops = true, .life = 1.8f, .spread = 12, .speed = {20, 28}, .scale = {0.5f, 1.1f}});
}

void add_flames(Object& table) {
    for (const float x : {-34.0f, 34.0f}) {
        Object& flame = add_sprite(table, "table_flame", {x, 46}).object();
        flame.add<Motion>([&flame, x](float seconds) {
            // Adding x to the time puts the two flames out of step, and the different rates for
            // width and height keep the flicker from looking regular.
            flame.scale = {1 + 0.1f * swing(seconds + x, 3.7f), 1 + 0.25f * swing(seconds + x, 5.3f)};
        });
    }
}

// The facilities' builder gives it its drop-in.
void add_table(Object& storey, int floor, int place) {
    // Serves as both the object's name and its sprite's, and take_over_from_factory searches for
    // it, so all three must change together.
    const std::string name = "table_" + std::to_string(floor) + "_" + std::to_string(place);
    Object& table = storey.add_child(name, {kTableX[place - 1], 52});
    table.order = kTableOrder;
    table.add<Sprite>(name);
    if (floor == 2 || floor == 3) add_steam(table);
    if (floor == 3) add_flames(table);
    table.set_active(false);
}

}  // namespace

// Call this once, before any floor is equipped: equip_factory_floor fills in the table and chute
// entries of the manager returned here.
staff_manager& add_production_line(GameScene& scene) {
    auto& line = scene.add_manager<staff_manager>("staff_manager");
    line.floorSpeeds.fill(balance::kWorkerSpeed);
    line.fishPrefab = table_fish("fish_2_1", 0.6f);
    line.fishPrefab_big = table_fish("fish_3_1", 0.6f);
    line.fishPrefab_cho = table_fish("fish_4_1", 0.62f);
    line.boxPrefab = {"box", [](Object& box) { box.add<Sprite>(); }};
    // The same pictures, by floor, that add_delivery_area stacks on the racks.
    line.packs = {"pack_1", "pack_2", "pack_3", "pack_4"};
    line.boxMoveSpeed = 90;
    // The storeys' middle lies at kFactoryBase.x in the world, so this is the hatch's place in
    // world coordinates.
    line.destroyX = kFactoryBase.x + kHatchX;
    return line;
}

void equip_factory_floor(Object& storey, int floor, staff_manager& line) {
    add_belt(storey, floor);
    for (int place = 1; place <= 3; ++place) {
        // Runs through the floors three places at a time: floor 1, place 1 is 0 and floor 3, place
        // 2 is 7. Workers, table points and chutes share it.
        const int index = 3 * (floor - 1) + place - 1;
        const float x = kTableX[place - 1];
        add_table(storey, floor, place);
        add_worker(storey, index, line);

        // This point and the chute belong to the storey and not to the table, so hiding or
        // squashing the table leaves them alone.
        Object& board = storey.add_child("table_point", {x - 6, 102});
        board.order = kTableFishOrder;
        // The two lower floors share one fish; on the ground floor it is a small one.
        if (floor == 1) board.scale = {0.75f, 0.75f};
        line.tablePoints[index] = board;

        Object& chute = storey.add_child("box_point", {x, 34});
        chute.order = kBoxOrder;
        line.boxSpawnPoints[index] = chute;
    }
}

}  // namespace pier
