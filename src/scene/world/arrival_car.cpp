// The camper van in which new friends arrive.
#include "world/sea/arrival_car.h"

#include "engine/animator.h"
#include "engine/graphics/particles.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"

namespace pier {
namespace {

void build_car(Object& van) {
    van.order = kForegroundOrder;
    add_sprite(van, "car_shadow");
    van.add_child("exhaust", {-122, 26})
        .add<Particles>("vessel_smoke", ParticleRecipe{.count = 5,
                                                       .loops = true,
                                                       .life = 0.8f,
                                                       .heading = 165,
                                                       .spread = 12,
                                                       .speed = {60, 90},
                                                       .gravity = -70,
                                                       .scale = {0.2f, 0.65f}});
    Object& body = add_sprite(van, "car_body").object();

    auto& script = van.add<car>();
    // The wheels hang on the van and not on the body, so the dip and the tremble below leave them
    // steady.
    script.wheelLeft = add_sprite(van, "car_wheel", {-62, 21}).object();
    script.wheelRight = add_sprite(van, "car_wheel", {62, 21}).object();

    // The body dips its nose as the van brakes, rocks back, and trembles with the engine.
    body.add<Motion>([&body](float seconds) {
        // Nothing tilts for the first 0.45 seconds, as the sine of 0 is 0. At 0.67 the sine is
        // about 1 and the decay about 0.58, which gives -2.9 degrees; near 0.9 the sign turns and
        // the body rocks back, each swing weaker than the last.
        const float braking = std::max(seconds - 0.45f, 0.0f);
        body.rotation = -5 * std::sin(braking * 7) * std::exp(-braking * 2.5f);
        // The tremble has no decay: it goes on at 0.8 either way for as long as the motion runs.
        body.position.y = 0.8f * std::sin(seconds * 30);
    });
}

}  // namespace

Template car_template() {
    return {"car", build_car};
}

}  // namespace pier
