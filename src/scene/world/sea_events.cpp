// The motor boat and the treasure ship with its gifts, and their scheduler.
#include "engine/animator.h"
#include "engine/graphics/particles.h"
#include "engine/physics.h"
#include "fishing/pearl.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "scene/world/catch_templates.h"
#include "world/sea/cloud_mover.h"
#include "world/sea/gifts.h"
#include "world/sea/vessels.h"

namespace pier {
namespace {

// Both lanes run clear of the floats above and of the bottom bar below, from beyond one end of the world to the other.
constexpr float kBoatLane = 235;
constexpr float kShipLane = 215;

// Makes what both vessels have in common: a root on its lane and a mover with limits beyond both
// ends of the view. The callers hang pictures and scripts on the root, which build_sea_events then
// gives to the scheduler.
Object& add_vessel(GameScene& scene, std::string name, float lane, float speed, int order) {
    Object& root = scene.world.add_child(std::move(name), {0, lane});
    root.order = order;
    // Off from the start, or the vessel would lie at x 0, in the middle of the view, as soon as
    // the scene is built.
    root.set_active(false);
    auto& mover = root.add<CloudMover>();
    mover.moveSpeed = speed;
    mover.leftLimit = -750;
    mover.rightLimit = 1900;
    mover.soundTriggerX = 760;
    // The mover isn't to start the next crossing by itself, since the vessels have a scheduler.
    mover.useInternalRespawn = false;
    return root;
}

void add_wake(Object& vessel, std::string_view sprite, Vec2 stern, float beats_a_second) {
    Object& wake = add_sprite(vessel, sprite, stern).object();
    wake.name = "effect";
    wake.add<Motion>([&wake, beats_a_second](float seconds) {
        // Pulses the height between 0.86 and 1.1, one full swing a beat: five a second behind the
        // motor boat, 1.2 behind the ship.
        wake.scale.y = 0.98f + 0.12f * std::sin(seconds * beats_a_second * 2 * kPi);
    });
    wake.add_child("spray", {10, 6})
        .add<Particles>(
            "splash_drop",
            ParticleRecipe{
                .loops = true, .heading = 50, .spread = 25, .speed = {90, 170}, .gravity = 380, .scale = {0.6f, 0.3f}});
}

// The outer object travels, the inner one carries the collider and the script, and the hull hangs
// below that. The rocking therefore shakes the picture alone and leaves the collider steady.
Object& add_motor_boat(GameScene& scene) {
    Object& root = add_vessel(scene, "motor_boat", kBoatLane, 130, kAfloatOrder + 40);
    Object& boat = root.add_child("motor_boat");
    boat.add<Collider>(Vec2{220, 120}, Vec2{0, 45});
    boat.add<motor_boat>();
    add_wake(boat, "motor_boat_wake", {88, -2}, 5);
    Object& hull = add_sprite(boat, "motor_boat").object();
    hull.name = "hull";
    hull.add<Motion>([&hull](float seconds) {
        // The rates 9 and 7 differ, so heave and tilt keep shifting against each other and the
        // rocking doesn't look like a short loop. The tilt stays between -3.5 and -0.5.
        hull.position.y = 2.5f * std::sin(seconds * 9);
        hull.rotation = -2 + 1.5f * std::sin(seconds * 7);
    });
    return root;
}

void build_chest(Object& chest) {
    chest.order = kEffectOrder + 20;
    chest.add<Collider>(Vec2{104, 96});
    // Added but switched off, so that a chest just thrown from the ship isn't yet at work as a
    // bomulbox; GiftItem is on from the start. The gift pearl does the same with its pearl script.
    chest.add<bomulbox>().set_enabled(false);
    chest.add<GiftItem>().landingSprite = "chest_floating";
    Object& rays = add_sprite(chest, "ui_rays").object();
    rays.scale = Vec2{0.5f};
    rays.add<Motion>([&rays](float seconds) { rays.rotation = seconds * 30; });
    chest.add_child("img").add<Sprite>("chest_closed");
}

void build_gift_pearl(Object& gift) {
    // The ordinary pearl is built first, because the next line needs the script that this adds.
    pearl_template().build(gift);
    gift.get<pearl>()->set_enabled(false);
    gift.add<GiftItem>().landingSprite = kLandedPearl;
}

Object& add_treasure_ship(GameScene& scene) {
    Object& root = add_vessel(scene, "gift_sheep", kShipLane, 80, kAfloatOrder + 50);
    add_wake(root, "ship_wake", {110, -2}, 1.2f);
    Object& flag = add_sprite(root, "treasure_ship_flag", {14, 246}).object();
    // The width swings between 0.84 and 1, so the flag ripples but never flips over.
    flag.add<Motion>([&flag](float seconds) { flag.scale.x = 0.92f + 0.08f * std::sin(seconds * 6); });
    add_sprite(root, "treasure_ship");

    auto& ship = root.add<gift_sheep>();
    ship.rotateAngle = 3;
    ship.chestPrefab = {"bomul_sheep", build_chest};
    ship.pearlPrefab = {"pearl_sheep", build_gift_pearl};
    ship.triggerXPos = 320;
    ship.jumpPower = 220;
    ship.spreadWidth = 125;
    ship.landingHeight = -5;
    return root;
}

}  // namespace

void build_sea_events(GameScene& scene) {
    auto& scheduler = scene.add_manager<see_obj>("see_obj");
    // The scheduler gets the outer roots, as these are the objects that add_vessel switched off.
    scheduler.motor_boat = add_motor_boat(scene);
    scheduler.bomul_sheep = add_treasure_ship(scene);
}

}  // namespace pier
