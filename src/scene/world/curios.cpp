#include "scene/world/curios.h"

#include "engine/animator.h"
#include "engine/graphics/particles.h"
#include "scene/game_scene.h"
#include "scene/kit/widgets.h"
#include "scene/world/figure_rig.h"
#include "world/scenery/blinkers.h"
#include "world/scenery/buoys.h"
#include "world/scenery/bystanders.h"
#include "world/scenery/drifters.h"
#include "world/scenery/faders.h"
#include "world/scenery/lifetimes.h"
#include "world/scenery/spinners.h"

namespace pier {
namespace {

// A pearl leaves the clam in a bubble that swells, wobbles up as the current carries it off, and bursts.
void build_pearl_bubble(Object& pearl) {
    Object& bubble = pearl.add_child("bubble");
    bubble.add<Sprite>("curio_pearl_bubble");
    bubble.add<Motion>([&bubble](float seconds) {
        bubble.position = {4 * std::sin(seconds * 5), 34 * seconds};
        bubble.scale = Vec2{std::min(1.0f, 0.4f + 2 * seconds)};
        bubble.alpha = clamp((2.5f - seconds) / 0.4f, 0.0f, 1.0f);
    });
    pearl.add<scenery::peal>();
}

// On a rock to the left of the house's stilts, where the sea bed rises highest. The lid gapes each time a pearl
// goes, and sinks back till the next.
void add_clam(Object& sea_bed) {
    Object& rock = sea_bed.add_child("clam_rock", {-330, -175});
    rock.add<Sprite>("curio_clam_rock");
    Object& clam = rock.add_child("clam", {0, 62});
    clam.add<Sprite>("curio_clam");
    Object& lid = clam.add_child("lid", {-46, 26});
    lid.add<Sprite>("curio_clam_lid");
    lid.add<Motion>([&lid](float seconds) {
        const float gape = seconds < 0.2f ? seconds / 0.2f : clamp(1 - (seconds - 0.6f) / 0.9f, 0.0f, 1.0f);
        lid.rotation = 4 + 24 * gape + std::sin(static_cast<float>(game_time()) * 1.3f);
    });
    clam.add_child("p", {16, 30});

    auto& table = clam.add<scenery::peal_table>();
    table.peal_pref = {"pearl_bubble", [lid = Handle<Object>(lid)](Object& pearl) {
                           build_pearl_bubble(pearl);
                           if (lid) lid->get<Motion>()->restart();
                       }};
    table.Peal_Go();
}

// A wheel that went down with some old boat, half in the sand behind the clam's rock, its compass still hunting for
// north.
void add_sunken_wheel(Object& sea_bed) {
    Object& wheel = sea_bed.add_child("sunken_wheel", {-226, -100});
    wheel.rotation = -14;
    wheel.scale = Vec2{0.75f};
    wheel.add<Sprite>("curio_ship_wheel");
    Object& compass = wheel.add_child("compass");
    compass.scale = Vec2{0.6f};
    compass.add<Sprite>("scenery_compass");
    add_sprite(compass, "scenery_compass_needle").object().add<Nachimpan>();
    add_sprite(sea_bed, "curio_wheel_sand", {-214, -174});
}

// A clockwork steamer that putters to and fro off the quay beyond the factory.
void add_toy_boat(Object& afloat) {
    Object& boat = afloat.add_child("toy_boat", {1350, 420});
    auto& drifting = boat.add<bupyo_4>();
    drifting.moveSpeed = 14;
    drifting.moveDistance = 110;
    drifting.floatAmplitude = 3;
    drifting.floatSpeed = 3;
    Object& hull = boat.add_child("hull");
    hull.scale = Vec2{0.8f};
    hull.add<Sprite>("curio_toy_boat");
    hull.add<Motion>([&hull](float seconds) { hull.rotation = 4 * std::sin(seconds * 2.6f); });
    Object& key = hull.add_child("key", {-28, 46});
    key.scale = Vec2{0.42f};
    key.add<Sprite>("scenery_key");
    key.add<Wing>();
}

// What a blow knocks off a fire crystal: a spray of chips, a glint that swells as it fades, and a flash of the
// crystal's own light. The spray takes the rest with it when it has settled.
void build_clink(Object& clink) {
    clink.add<Particles>("curio_chip", ParticleRecipe{.count = 7,
                                                      .life = 0.7f,
                                                      .heading = 110,
                                                      .spread = 55,
                                                      .speed = {90, 170},
                                                      .gravity = 420,
                                                      .scale = {1.2f, 0.8f},
                                                      .spin = 500});
    clink.add<scenery::ParticleAutoDestruct>();
    Object& glint = clink.add_child("glint", {-6, 6});
    glint.add<Sprite>("scenery_star");
    glint.add<scenery::Star1>();
    glint.add<scenery::EffectHide>();
    Object& flash = clink.add_child("flash");
    flash.add<Light>("curio_flash");
    flash.add<scenery::DestroyLight>().duration = 0.4f;
}

// The miner works at the fire crystals in short spells: three blows, and a nugget into his basket at each, then a
// breather. Whenever he comes into view he is having one.
class MinersShift : public Component {
public:
    static constexpr float kBreather = 4, kSpell = 1.7f, kBlow = 0.6f;

    MinersShift(Object& gold, Object& crystal) : gold_(gold), crystal_(crystal) {}

private:
    void on_create() override { figure_ = object().get<Animator>(); }
    void on_enable() override { call_after(kBreather, &MinersShift::set_to); }
    // What is still flying would hang in the air, hidden, until he is back in sight.
    void on_disable() override {
        cancel_calls();
        if (crystal_) {
            for (Object* clink : crystal_->children()) clink->destroy();
        }
    }

    void set_to() {
        figure_->set_flag("kok", true);
        // It comes back empty, and each blow puts a nugget in.
        if (gold_) {
            gold_->set_active(false);
            gold_->set_active(true);
        }
        blows_ = 0;
        call_every(0.1f, kBlow, &MinersShift::blow);
        call_after(kSpell, &MinersShift::rest);
    }
    void blow() {
        if (crystal_) spawn({"clink", build_clink}, crystal_.get(), crystal_->world_position());
        if (++blows_ == 3) cancel_call(&MinersShift::blow);
    }
    void rest() {
        figure_->set_flag("kok", false);
        call_after(kBreather, &MinersShift::set_to);
    }

    Handle<Object> gold_, crystal_;
    Handle<Animator> figure_;
    int blows_ = 0;
};

// A blow lands 0.1 s into the spell and every 0.6 s after, as the nuggets drop.
Stance hacking(float seconds) {
    const float phase = std::fmod(seconds + MinersShift::kBlow - 0.1f, MinersShift::kBlow) / MinersShift::kBlow;
    const float lift = phase < 0.7f ? std::sin(phase / 0.7f * kPi / 2) : 1 - std::pow((phase - 0.7f) / 0.3f, 2.0f);
    // He winds up behind his shoulder, so as not to hide his face, and brings the point down on the crystals.
    const float arm = -80 + 200 * lift;
    return {.body = 10 - 16 * lift,
            .head = 6 - 10 * lift,
            .left_arm = arm,
            .tool = 170 + 30 * lift,
            .right_arm = arm + 12,
            .face = lift < 0.15f ? Expression::Strain : Expression::Normal};
}

}  // namespace

void add_miner(Object& land, Vec2 feet) {
    Object& basket = land.add_child("miners_basket", feet + Vec2{-34, -6});
    basket.add<Sprite>("curio_basket_back");
    Object& gold = basket.add_child("gold");
    for (const auto& [name, spot] : {std::pair{"s_1", Vec2{-9, 24}}, {"s_2", Vec2{9, 26}}, {"s_3", Vec2{0, 34}}}) {
        add_sprite(gold, "curio_nugget", spot).object().name = name;
    }
    gold.add<scenery::gigu_gold>();
    add_sprite(basket, "curio_basket_front", {0, 2});

    Object& miner = land.add_child("miner", feet);
    const FigureRig rig = add_figure_rig(miner, "miner");
    add_sprite(*rig.hand, "curio_pick");
    auto& animator = miner.add<Animator>();
    animator.add_state(
        "rest", [rig](float) { rig.strike(breathing({.body = -2, .left_arm = 25, .tool = 300, .right_arm = 10}, 7)); });
    animator.add_state("kok", [rig](float seconds) { rig.strike(hacking(seconds)); });
    animator.choose_state = [](const Animator& flags) { return flags.flag("kok") ? "kok" : "rest"; };
    miner.add<scenery::family_miner>();
    Object& crystal = land.add_child("struck_crystal", feet + Vec2{-52, 44});
    miner.add<MinersShift>(gold, crystal);
}

void add_sea_curios(Object& backdrop) {
    Object& curios = backdrop.add_child("curios");
    curios.order = kSeaOrder + 1;
    add_sunken_wheel(curios);
    add_clam(curios);
}

void add_toy_boat_and_owner(Object& land, Object& sea) {
    add_toy_boat(sea);
    // The boy who wound it up stands on the quay and watches it go.
    Object& boy = land.add_child("boy", {1306, 512});
    Object& stickman = boy.add_child("stickman");
    stickman.scale = Vec2{0.8f};
    const FigureRig rig = add_figure_rig(stickman, "boy");
    auto& animator = stickman.add<Animator>();
    animator.add_state("idle", [rig](float seconds) {
        rig.strike(breathing({.head = -6 + 4 * swing(seconds, 0.2f), .left_arm = -20, .right_arm = -16}, 11));
    });
    boy.add<scenery::Meeting_Kim>();
}

void add_pinwheel(Object& parent, Vec2 foot, float scale) {
    Object& stick = parent.add_child("pinwheel", foot);
    stick.scale = Vec2{scale};
    stick.add<Sprite>("curio_pinwheel_stick");
    Object& sails = stick.add_child("sails", {0, 78});
    sails.add<Sprite>("curio_pinwheel");
    sails.add<Wing>();
}

}  // namespace pier
