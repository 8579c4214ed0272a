/*
 * Builds the passing effects of building work: scaffolds and dust for a floor under construction,
 * a dust puff for drop-ins and a firework burst. add_build_effect makes its whole tree at once,
 * with the puffs switched off inside a site that is itself switched off, so nothing shows until
 * both are activated. The two template functions build nothing themselves; they return a recipe
 * that fills in a fresh object when it is run. Movement comes from Motion callbacks that work out
 * a pose from the seconds passed, not from the last frame, so a restarted motion plays again from
 * its beginning.
 */
#include "scene/world/construction_site.h"

#include "buildings/house/build_effect.h"
#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/graphics/particles.h"
#include "engine/random.h"
#include "scene/game_scene.h"
#include "scene/kit/widgets.h"

namespace pier {
namespace {

enum class Tool { None, Hammer, Saw };

struct Puff {
    const char* cloud;
    Vec2 place;
    const char* debris;
    Tool tool;
};

// Order matters: add_build_effect numbers the puffs from 1 as they stand here, so the third
// becomes "effect_3". That one sits in the middle and has no tool.
constexpr Puff kPuffs[] = {
    {"build_cloud_1", {-140, -45}, "build_nail", Tool::Hammer},
    {"build_cloud_2", {135, 55}, "build_brick", Tool::Hammer},
    {"build_cloud_3", {0, 0}, "build_star", Tool::None},
    {"build_cloud_1", {140, -50}, "build_plank", Tool::Saw},
    {"build_cloud_2", {-130, 60}, "build_plank", Tool::Saw},
};

void add_tool(Object& puff, Tool kind) {
    const bool is_hammer = kind == Tool::Hammer;
    Object& tool = add_sprite(puff, is_hammer ? "build_hammer" : "build_saw", {-20, -10}).object();
    tool.order = kEffectOrder + 2;
    // With the sine between -1 and 1, the hammer tips from -60 to 0 degrees and the saw slides
    // from x -48 to -12. The captured reference is to the object that owns this motion.
    tool.add<Motion>([&tool, is_hammer](float t) {
        const float swing = std::sin(t * 22);
        if (is_hammer) {
            tool.rotation = -30 + 30 * swing;
        } else {
            tool.position.x = -30 + 18 * swing;
        }
    });
}

// The number gives the puff its name and also shifts the phase of its wobble by 1.7 a step, so
// that neighbouring clouds don't pulse together.
void add_puff(Object& site, int number, const Puff& plan) {
    Object& puff = site.add_child("effect_" + std::to_string(number), plan.place);
    puff.set_active(false);

    Object& cloud = add_sprite(puff, plan.cloud).object();
    cloud.add<Motion>([&cloud, phase = 1.7f * number](float t) {
        // The first factor swells the cloud during 0.2 s; after that the pulse alone remains,
        // between 0.96 and 1.20.
        const float size = eased(Ease::OutBack, t / 0.2f) * (1.08f + 0.12f * std::sin(t * 15 + phase));
        cloud.scale = {size, size};
        cloud.rotation = 5 * std::sin(t * 9 + phase);
    });

    Object& debris = puff.add_child("debris");
    debris.order = kEffectOrder + 1;
    debris.add<Particles>(plan.debris, ParticleRecipe{.count = 3,
                                                      .loops = true,
                                                      .life = 0.7f,
                                                      .area = {100, 40},
                                                      .spread = 60,
                                                      .speed = {280, 420},
                                                      .gravity = 900,
                                                      .scale = {1, 0.8f},
                                                      .spin = 500});
    if (plan.tool != Tool::None) add_tool(puff, plan.tool);
}

}  // namespace

Object& add_build_effect(Object& parent) {
    Object& site = parent.add_child("build_effect_obj");
    site.set_active(false);
    site.order = kEffectOrder;
    site.add<build_effect_obj>();

    // The offset takes back the 105 by which the site's origin stands above the floor's plate.
    Object& scaffolds = site.add_child("scaffolds", {0, -105});
    scaffolds.order = kBuildingOrder + 30;
    for (const float x : {-160.0f, 0.0f, 160.0f}) add_sprite(scaffolds, "build_scaffold", {x, 0});
    // They shoot up with the first dust and fold away under the last.
    scaffolds.add<Motion>([&scaffolds](float t) {
        // This counts on eased holding its end values outside 0 to 1. The height grows during the
        // first 0.3 s, stays at 1, and shrinks from 2.3 to 2.6 s: at 2.45 s it is 1 - 0.5 * 0.5 =
        // 0.75.
        scaffolds.scale.y = eased(Ease::OutBack, t / 0.3f) - eased(Ease::InQuad, (t - 2.3f) / 0.3f);
    });

    int number = 0;
    for (const Puff& puff : kPuffs) add_puff(site, ++number, puff);
    return site;
}

Template dust_template(const char* sprite) {
    // Only the pointer is captured, so the text must outlive the template, as a string literal
    // does.
    return {"dust", [sprite](Object& puff) {
                puff.order = kEffectOrder;
                puff.add<Sprite>(sprite);
            }};
}

Template firework_template() {
    return {"firework", [](Object& rocket) {
                static constexpr Color kColours[] = {kCoral, kGold, kMint, Color::hex(0xff8fd0), Color::hex(0xb79bff)};
                constexpr float kLife = 0.8f;
                // Drawn once for each rocket, so that the flash and its stars match.
                const Color colour = kColours[random_int(0, std::ssize(kColours))];
                rocket.order = kEffectOrder + 10;

                Sprite& burst = add_sprite(rocket, "firework_burst");
                burst.color = colour;
                rocket.add<Motion>([&flash = burst.object()](float t) {
                    flash.scale = Vec2{0.2f + eased(Ease::OutCubic, t / 0.6f)};
                    flash.alpha = 1 - eased(Ease::InCubic, t / 0.6f);
                });
                rocket.add_child("stars").add<Particles>("firework_star", ParticleRecipe{.count = 10,
                                                                                         .life = kLife,
                                                                                         .speed = {90, 190},
                                                                                         .gravity = 220,
                                                                                         .spin = 300,
                                                                                         .tints = {colour, kWhite}});
                // The flash has faded at 0.6 s, but the stars live for kLife, so the rocket waits
                // for them.
                rocket.destroy_after(kLife);
            }};
}

}  // namespace pier
