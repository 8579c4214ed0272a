// The fishing house: stilts, jetty, four floors, the buckets, the signboard and the parts that fly in.
#include "buildings/house/house_manager.h"
#include "buildings/house/house_part.h"
#include "buildings/house/signboard.h"
#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/graphics/particles.h"
#include "engine/tween.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "scene/world/construction_site.h"
#include "ui/dialogs/name_entry.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

// The construction dust and the signboard are placed from these two points.
constexpr Vec2 kHouseOrigin{162, 610};
constexpr Vec2 kSignboardOrigin{88, 754};

// The middle of each floor's base, from the bottom up, in world coordinates. Children of the house
// subtract kHouseOrigin: floor 2 lies at (158, 157) from it.
constexpr Vec2 kPlates[] = {{320, 505}, {320, 767}, {320, 1026}, {320, 1292}};
constexpr Color kFloorColours[] = {kCoral, Color::hex(0x3fa9dc), Color::hex(0xffc23c), Color::hex(0xa583e6)};

// At each fisher's feet, on his right.
constexpr Vec2 kBuckets[] = {{350, 515},  {476, 515},  {239, 515},  {478, 783},  {352, 783},  {241, 783},
                             {515, 1051}, {389, 1051}, {281, 1051}, {476, 1311}, {350, 1311}, {239, 1311}};

// The digit that ends the name of a floor's or a signboard's picture.
int stage_of(const Sprite& picture) {
    // Reads one digit, so a picture's number must stay within 1 to 9: "fish_house_10" would give
    // 0.
    return picture.sprite_name().back() - '0';
}

// The awning's stripes, in the colour of the floor. Levels 1 to 4 share one awning.
void dress_trim(Sprite& trim, int level, int floor) {
    trim.set_sprite("house_trim_" + std::to_string(level < 5 ? 1 : level));
    trim.color = kFloorColours[floor - 1];
}

// Returns the picture, not the storey, because the picture is what changes with the floor's level.
// The awning reads the level back from the picture's name, so whoever changes the picture need not
// know of the awning.
Sprite& add_floor(Object& house, int floor) {
    Object& storey = house.add_child(std::to_string(floor) + "f_obj", kPlates[floor - 1] - kHouseOrigin);
    storey.set_active(false);
    Sprite& picture = storey.add_child("img").add<Sprite>("fish_house_1");
    Sprite& trim = picture.object().add_child("trim").add<Sprite>();
    storey.add<Motion>([&picture, &trim, floor](float) { dress_trim(trim, stage_of(picture), floor); });
    return picture;
}

// Confetti for a floor that has a new look.
void add_celebration(house_manager& house) {
    Object& source = house.object().add_child("confetti");
    source.order = kEffectOrder;
    auto& confetti =
        source.add<Particles>("firework_confetti", ParticleRecipe{.count = 36,
                                                                  .life = 1.1f,
                                                                  .area = {420, 80},
                                                                  .spread = 45,
                                                                  .speed = {160, 380},
                                                                  .gravity = 620,
                                                                  .scale = {1.2f, 0.7f},
                                                                  .spin = 600,
                                                                  .tints = {kCoral, kGold, kMint, kWhite}});
    // The source is active from the start, so it must not burst by itself. One source serves the
    // four floors and is moved first: for floor 2 it plays at (320, 937).
    confetti.plays_when_enabled = false;
    house.floor_finished.subscribe(confetti, [&confetti](int floor) {
        confetti.object().set_world_position(kPlates[floor - 1] + Vec2{0, 170});
        confetti.play();
    });
}

// What a flying part needs to line up with the finished floor. An awning_level of 0 means that the
// part carries no awning.
struct PartLook {
    float above_plate;                // of its pivot
    std::array<float, 4> shift = {};  // by floor: lays the picture exactly over the finished floor's
    int awning_level = 0;
};

// In the order of HousePartKind.
constexpr PartLook kPartLooks[] = {
    {0}, {81}, {191, {}, 1}, {0}, {59, {0, 1, -1, -2}}, {98, {0, -2, 2, 1}}, {191, {}, 5},
};

// The template is filled in later, so the name is copied into it, while the look may be referred
// to because kPartLooks is static.
Template part_template(std::size_t kind) {
    const std::string name = std::string("part_") + kHousePartNames[kind];
    return {name, [name, &look = kPartLooks[kind]](Object& object) {
                object.order = kBuildingOrder + 20;
                auto& part = object.add<house_part>();
                Object& picture = add_sprite(object, name).object();
                // Takes the pivot's height off again, so that the awning is measured from the
                // plate like that of a finished floor: -191 for a part whose pivot is 191 up.
                Sprite* trim = look.awning_level ? &add_sprite(picture, {}, {10, -look.above_plate}) : nullptr;
                // A template does not know its floor. Shift and awning colour are therefore read
                // from the part while it runs, which needs floor() to be at least 1 by then.
                object.add<Motion>([&part, &picture, &look, trim](float) {
                    picture.position.y = look.shift[part.floor() - 1];
                    if (trim) dress_trim(*trim, look.awning_level, part.floor());
                });

                // Parts without an awning raise their dust 10 above the plate: with the pivot 81
                // up, that is -71. Those with one raise it at the pivot.
                part.landing_dust = object.add_child("dust", {0, look.awning_level ? 0 : 10 - look.above_plate});
                part.landing_dust->set_active(false);
                part.landing_dust->order = kEffectOrder;
                part.landing_dust->add<Particles>(
                    "build_dust",
                    ParticleRecipe{.count = 12, .life = 0.45f, .area = {460, 10}, .spread = 80, .speed = {40, 110}});
            }};
}

Object& add_signboard(Object& house) {
    // One colour for each of the six signboard pictures, in their order. Being static, the table
    // can be used by the motion below after this function has returned.
    static constexpr Color kLettering[] = {Color::hex(0x5a3a26), Color::hex(0x1f5f96), Color::hex(0xfff3c4),
                                           Color::hex(0x4a2812), Color::hex(0x22354d), Color::hex(0x7dfff0)};
    // The anchor holds the place and the board hangs from it at zero, so the board can be hidden
    // and scaled while its parent stays as it is.
    Object& board = house.add_child("ganpan_anchor", kSignboardOrigin - kHouseOrigin).add_child("ganpan");
    board.set_active(false);
    board.order = kBuildingOrder - 10;  // its legs stand behind the roof

    Sprite& picture = board.add_child("img").add<Sprite>("ganpan_1");
    Text& name = add_label(board, {236, 46}, {.size = 34, .markup = false});
    name.set_text("Pearl Pier");
    board.add<ganpan>().name = name;
    board.add<Motion>([&picture, &name](float) { name.color = kLettering[stage_of(picture) - 1]; });
    return board;
}

// The signboard is moved up as soon as a floor's dust has cleared, before there is a roof to stand on. It stays out of
// sight until the floor is finished, and then springs up.
void let_signboard_wait_for_roof(house_manager& house) {
    Object& board = *house.ganpan_obj;
    // Sits on the anchor, not on the board, which begins inactive. The test for floor > 0 must
    // come first, since 0 would index house_obj at -1.
    board.parent()->add<Motion>([&house, &board](float) {
        const int floor = house.cunstruct_floor;
        const bool is_rising =
            floor > 0 && GameVar.house_built(floor) && !house.house_obj[floor - 1]->object().is_active_in_hierarchy();
        board.alpha = is_rising ? 0 : 1;
    });
    // The alpha left by the motion tells whether the board was being held back; a board in plain
    // sight is not sprung up again. Scale goes to 0 at once, so that it does not flash at full
    // size when the motion makes it opaque.
    house.floor_finished.subscribe(house, [&board](int) {
        if (board.alpha > 0) return;
        board.scale = {0, 0};
        tween_scale(board, 1, 0.35f).ease(Ease::OutBack);
    });
}

}  // namespace

// Fills the house_manager with the objects and templates that it works on. Lists filled here are
// found by position later: floors by floor - 1, buckets by fisher slot, parts by kind.
void build_house(GameScene& scene) {
    auto& house = scene.add_manager<house_manager>("house_manager");
    Object& root = house.object();
    root.position = kHouseOrigin;
    root.order = kBuildingOrder;
    // The numbers say how many pictures each series has. Those of the floors and the signboard
    // must stay below 10, as stage_of reads a single digit.
    house.list_sprites("fish_house_", 8);
    house.list_sprites("tong_", 4);
    house.list_sprites("ganpan_", 6);

    add_sprite(root, "house_stilts", kPlates[0] - kHouseOrigin);
    house.jetty = add_sprite(root, "house_jetty", kPlates[0] - kHouseOrigin).object();
    for (int floor = 1; floor <= std::ssize(kPlates); ++floor) house.house_obj[floor - 1] = add_floor(root, floor);

    // In the order of the fishers' slots. The buckets get a sprite without a picture and stay
    // hidden for now.
    for (const Vec2 place : kBuckets) {
        Object& bucket = root.add_child("tong", place - kHouseOrigin);
        bucket.set_active(false);
        bucket.order = kFigureOrder - 10;
        bucket.add<Sprite>();
        house.tongList.emplace_back(bucket);
    }

    house.ganpan_obj = add_signboard(root);
    // Must follow the line above, as it reaches the board through ganpan_obj.
    let_signboard_wait_for_roof(house);
    house.build_effect_obj = add_build_effect(root);
    // kPartLooks is read with the same index, so it needs a row for each name, in the same order.
    for (std::size_t kind = 0; kind < kHousePartNames.size(); ++kind) house.part_templates[kind] = part_template(kind);
    house.explosionPrefab = firework_template();
    add_celebration(house);

    scene.link(house.cam);
    // Put off until the scene is complete, so that the name entry need not be built before the
    // house.
    scene.when_built([&scene, &house] { house.input_obj = scene.the<ComName>().object(); });
}

}  // namespace pier
