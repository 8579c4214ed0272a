// Where every facility stands, and the parts of it that move.
#include "buildings/facilities/decorations.h"
#include "buildings/facilities/facility_placer.h"
#include "buildings/facilities/placed_object.h"
#include "buildings/factory/factory_manager.h"
#include "buildings/house/house_manager.h"
#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/decor.h"
#include "scene/kit/widgets.h"
#include "scene/world/construction_site.h"
#include "world/camera/camera_controller.h"
#include "world/scenery/buoys.h"
#include "world/scenery/spinners.h"

namespace pier {
namespace {

// Each of these draws a facility that is more than its shop picture.
using Drawing = void (*)(Object& facility);

// The picture is found through the object's name, so a facility must be named before it is drawn.
void add_body(Object& facility) {
    add_sprite(facility, "facility_" + facility.name + "_body");
}

void add_whole(Object& facility) {
    add_sprite(facility, "facility_" + facility.name);
}

// The part's sprite is named after its facility too: part "head" of a facility "x" is
// "facility_x_head".
Decor& add_part(Object& facility, const std::string& part, Spot spot) {
    return add_decor(facility, "facility_" + facility.name + "_" + part, {spot});
}

void add_blades(Object& facility, Vec2 hub) {
    add_sprite(facility, "facility_" + facility.name + "_blades", hub).object().add<Wing>();
}

void add_lamp(Object& facility, float y, Color tint, float period) {
    add_decor(facility, "facility_lamp", {{0, y}}).tinted(tint).moving(shimmer(0, period));
}

// The fish swims 7 to either side of the middle. Its speed goes with cos(2t), and the scale takes
// the opposite sign, so the picture is mirrored while the fish moves right. The factor 4 with the
// clamp keeps it at full width for most of the way and squeezes the turn into the moments when the
// cosine is within 0.25 of zero.
void draw_fish_tank(Object& tank) {
    add_body(tank);
    Object& fish = add_sprite(tank, "facility_ehang_fish", {0, 45}).object();
    fish.add<Motion>([&fish](float seconds) {
        fish.position.x = 7 * std::sin(2 * seconds);
        fish.scale.x = clamp(-4 * std::cos(2 * seconds), -1.0f, 1.0f);
    });
}

void draw_camera(Object& cctv) {
    add_body(cctv);
    add_part(cctv, "head", {.x = -24, .y = 14, .angle = 12}).moving(sway(12, 5));
}

void draw_wifi(Object& router) {
    add_body(router);
    add_part(router, "waves", {0, 35}).moving(shimmer(0.25f, 1.4f));
}

void draw_fan(Object& fan) {
    add_body(fan);
    add_blades(fan, {});
}

// On the floor, the work tables would hide these.
void draw_on_shelf(Object& facility) {
    add_whole(facility);
    add_sprite(facility, "facility_shelf");
}

void draw_checker(Object& checker) {
    draw_on_shelf(checker);
    add_lamp(checker, 106, Color::hex(0x7dff9a), 1);
}

void draw_water_tank(Object& tank) {
    add_body(tank);
    add_sprite(tank, "facility_shelf");
    add_part(tank, "fish", {-2, 55}).moving(bob(8, 4));
}

void draw_turbine(Object& turbine) {
    add_body(turbine);
    add_blades(turbine, {0, 250});
}

void draw_buoy(Object& buoy) {
    add_whole(buoy);
    add_lamp(buoy, 86, Color::hex(0xffe066), 1.6f);
}

void draw_purifier(Object& purifier) {
    add_body(purifier);
    add_part(purifier, "wheel", {-40, 22}).moving(turn(70));
}

void draw_smokestack(Object& stack) {
    // The round brackets matter: they make three copies of one spot, where braces would ask for a
    // list of spots.
    add_decor(stack, "facility_smoke", std::vector<Spot>(3, {0, 170, 0.5f})).moving(rise({40, 110}, 3, 3));
    add_body(stack);
}

// A stand that gives only a position is drawn by add_whole, from a single picture.
struct Stand {
    Vec2 position;  // of the middle of its base
    Drawing draw = add_whole;
};

// By slot, a floor to a line.
// clang-format off
constexpr Stand kShopStands[kShopFacilityCount] = {
    // The land.
    {{-385, 586}}, {{-256, 538}}, {{-346, 536}}, {{-48, 536}}, {{-166, 534}}, {{16, 580}}, {{-112, 590}}, {{-286, 590}},
    // The house, from the ground floor up.
    {{256, 533}, draw_fish_tank}, {{378, 533}}, {{510, 604}}, {{114, 608}}, {{104, 688}, draw_camera},
    {{378, 795}}, {{586, 505}, add_body}, {{522, 866}, draw_wifi}, {{260, 795}}, {{520, 789}},
    {{140, 1050}}, {{538, 1050}}, {{414, 1058}},
    {{376, 1322}}, {{128, 1314}}, {{516, 1316}},
    // The factory.
    {{818, 709}, draw_fan}, {{818, 573}}, {{966, 647}, draw_on_shelf}, {{1108, 647}, draw_on_shelf},
    {{966, 922}, draw_on_shelf}, {{1108, 922}, draw_on_shelf},
    {{966, 1197}, draw_on_shelf}, {{1108, 1197}, draw_checker},
    {{966, 1472}, draw_on_shelf}, {{1108, 1472}, draw_water_tank},
};
// clang-format on

// From slot 50 on.
constexpr Stand kRequiredStands[] = {
    {{-202, 596}, draw_turbine},  {{580, 340}, draw_buoy},        {{800, 250}},
    {{-157, 270}, draw_purifier}, {{690, 1617}, draw_smokestack},
};

// Gives an object its drop-in script and the dust that goes with it. The range is fitted to the
// object: 45 for a facility, 70 for a work table, 130 for a signboard.
void make_placeable(Object& object, float dust_range) {
    auto& drop = object.add<sisulmul_outside>();
    drop.dustRange = dust_range;
    drop.dustPrefab = dust_template("facility_dust");
}

// Builds one facility, hidden. The name and order are set before the drawing runs, because the
// drawing functions read the name to choose their sprites.
Object& add_facility(Object& parent, std::string_view name, const Stand& stand, int order) {
    Object& facility = parent.add_child(std::string(name), stand.position);
    facility.set_active(false);
    facility.order = order;
    stand.draw(facility);
    make_placeable(facility, 45);
    return facility;
}

// What stands higher up the land is further away.
int land_order(const Stand& stand) {
    constexpr float kLandTop = 600;
    // A greater y gives a lower order and so a place further back: at y 586 it is kLandOrder + 24,
    // at y 538 kLandOrder + 72. Stands on the land must keep below kLandTop, or they would slip
    // under kLandOrder + 10.
    return kLandOrder + 10 + static_cast<int>(kLandTop - stand.position.y);
}

void add_facilities(sisul_manager& placer) {
    Object& root = placer.object();
    // One slot number indexes kFacilities, kShopStands and sisulList alike, so a facility that is
    // added or moved in one table must be added or moved in the others.
    for (FacilitySlot slot = 0; slot < kShopFacilityCount; ++slot) {
        const Stand& stand = kShopStands[slot];
        const int order = kFacilities[slot].site == Site::Land ? land_order(stand) : kFacilityOrder;
        placer.sisulList[slot] = add_facility(root, kFacilities[slot].object_name, stand, order);
    }
    for (const RequiredFacility& required : kRequiredFacilities) {
        // The blimp gets no object here. If its entry is still empty at the end, build_facilities
        // puts a placeholder there.
        if (required.slot == kBlimpSlot) continue;
        // The required slots don't start at 0, so the first of them is taken off: the slot two
        // after kPowerMachineSlot takes the third stand.
        const Stand& stand = kRequiredStands[required.slot - kPowerMachineSlot];
        const int order = required.slot == kPowerMachineSlot ? land_order(stand) : kFacilityOrder;
        Object& facility = add_facility(root, required.object_name, stand, order);
        // A test on a range of slots: whatever is numbered between the buoy and the purifier gets
        // this script as well.
        if (required.slot >= kBuoySlot && required.slot <= kPurifierSlot) facility.add<bupyo>();
        placer.sisulList[required.slot] = facility;
    }
}

// Hands the placer the objects that the factory's builders have made already: twelve work tables,
// the signboards and the ground floor's belt. These get no second object, only a drop-in where
// they need one.
void take_over_from_factory(sisul_manager& placer, const factory_manager& factory) {
    const auto find = [&](const std::string& path) { return Handle(factory.object().find(path)); };
    for (int floor = 1; floor <= 4; ++floor) {
        const std::string storey = std::to_string(floor);
        for (int place = 1; place <= 3; ++place) {
            // The path must agree with the names given by add_storey and add_table: floor 2, place
            // 3 is "2f_obj/table_2_3".
            Object& table = *find(storey + "f_obj/table_" + storey + "_" + std::to_string(place));
            make_placeable(table, 70);
            placer.sisulList[work_table_slot(floor, place)] = table;
        }
    }
    for (Object* signboard : factory.f_ganpan_obj_t->children()) make_placeable(*signboard, 130);
    // Only the ground floor's belt is handed over, since add_belt leaves that one stopped and sets
    // the others running.
    placer.rail_1f_other = find("1f_obj/rail_1f_other");
    placer.railtop_1f_1 = find("1f_obj/railtop_1f_1");
    placer.railtop_1f_2 = find("1f_obj/railtop_1f_2");
}

void add_sparkles(Object& signboard) {
    auto& controller = signboard.add<SignSparkleController>();
    for (const Vec2 spot : {Vec2{-150, 34}, {-84, -32}, {-30, 44}, {60, -34}, {112, 40}, {158, -12}}) {
        controller.sparkles.emplace_back(add_sprite(signboard, "sign_sparkle", spot).object());
    }
}

}  // namespace

// Runs after the factory and the house are built, because it looks up both managers and reaches
// into their objects. The placeholders must come last, when all the real objects have been
// entered.
void build_facilities(GameScene& scene) {
    auto& placer = scene.add_manager<sisul_manager>("sisul_manager");
    scene.link(placer.cam);
    add_facilities(placer);
    take_over_from_factory(placer, scene.the<factory_manager>());
    add_sparkles(*scene.the<house_manager>().ganpan_obj);
    // Gives each empty entry a child of its own, so that no slot is left without an object.
    for (Handle<Object>& entry : placer.sisulList) {
        if (!entry) entry = placer.object().add_child("unused");
    }
}

}  // namespace pier
