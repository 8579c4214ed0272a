// Props that have no place in the harbour. Nothing brings them on, but each is a resource, ready to be spawned.
#include "engine/graphics/particles.h"
#include "engine/physics.h"
#include "scene/builders.h"
#include "scene/kit/decor.h"
#include "scene/kit/widgets.h"
#include "world/scenery/blinkers.h"
#include "world/scenery/drifters.h"
#include "world/scenery/movers.h"
#include "world/scenery/slide_in_panels.h"
#include "world/scenery/spinners.h"

namespace pier {
namespace {

using namespace scenery;

void build_train(Object& train) {
    train.add_child("smoke", {-39, 112})
        .add<Particles>(
            "vessel_smoke",
            ParticleRecipe{.loops = true, .heading = 20, .spread = 8, .speed = {280, 340}, .scale = {0.4f, 1}});
    add_sprite(train, "train_wagon", {130, 0});
    add_sprite(train, "train_engine");
    // The wheels share one motion, so they turn at the same rate.
    add_decor(train, "train_wheel", {{-36, 15}, {0, 15}, {40, 15}, {102, 15}, {158, 15}}).moving(turn(900));
    train.add<STrain>();
}

void build_tractor(Object& tractor) {
    add_sprite(tractor, "tractor_body");
    add_decor(tractor, "tractor_wheel", {{-32, 32}}).moving(turn(-140));
    // The same picture at 0.56 of the size, so it must turn faster to roll over the same ground:
    // 140 / 0.56 = 250. Its axle is lower by the same share, 32 * 0.56 being about 18.
    add_decor(tractor, "tractor_wheel", {{46, 18, 0.56f}}).moving(turn(-250));
    tractor.add<Collider>(Vec2{148, 120}, Vec2{0, 60}).is_trigger = true;
    tractor.add<Tractor>();
}

void build_compass(Object& compass) {
    compass.add<Sprite>("scenery_compass");
    // The script goes on the needle, not on the dial, which stays as it is.
    add_sprite(compass, "scenery_compass_needle").object().add<Nachimpan>();
}

// The key is a child so that its script works below the holder, whose own position and order stay
// with whoever spawns it.
void build_key(Object& holder) {
    Object& key = holder.add_child("key");
    key.add<Sprite>("scenery_key");
    key.add<Wing>();
}

void build_split_star(Object& star) {
    // Only the first pair names its type; the second, a bare list, takes it over. Whichever pair
    // comes first has to spell it out.
    for (const auto& [name, sprite] : {std::pair{"break_1", "scenery_star_top"}, {"break_2", "scenery_star_bottom"}}) {
        Object& half = star.add_child(name);
        half.add<Sprite>(sprite);
        half.add<BreakStar>();
    }
}

void build_ghost(Object& panel) {
    // Unlike the other props, this sprite is created without a picture.
    panel.add_child("img").add<Sprite>();
    panel.add<ghost>();
}

// One picture that carries one script.
template <class Script>
Builder plain(const char* sprite) {
    // Keeps the pointer, not a copy of the name, so `sprite` must outlive the builder. The string
    // literals passed below do.
    return [sprite](Object& prop) {
        prop.add<Sprite>(sprite);
        prop.add<Script>();
    };
}

}  // namespace

void add_spare_props(Stage& stage) {
    const Template props[] = {
        {"train", build_train},
        {"tractor", build_tractor},
        {"compass", build_compass},
        {"wind_up_key", build_key},
        {"split_star", build_split_star},
        {"star", plain<Star1>("scenery_star")},
        {"dust", plain<Dust>("vessel_smoke")},
        {"ghost", build_ghost},
        {"simsa", plain<simsa>("simsa")},
        {"Dest", plain<Dest>("pic_goal")},
        {"Dest_1", plain<Dest_1>("pic_test")},
    };
    for (const Template& prop : props) {
        // Registers each prop under a path, such as "prefabs/train". The builder is copied into
        // the wrapper because `props` is gone once this function returns. The order is set before
        // the builder runs, so a builder could still choose its own.
        stage.add_resource("prefabs/" + prop.name, {prop.name, [build = prop.build](Object& copy) {
                                                        copy.order = kForegroundOrder;
                                                        build(copy);
                                                    }});
    }
}

}  // namespace pier
