// The tap input, with the looks of its effect and its label.
#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/physics.h"
#include "fishing/tap_feedback.h"
#include "fishing/touch_gather.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"

namespace pier {
namespace {

void build_tap_effect(Object& self) {
    self.add<TouchEffect>();
    Object& ring = add_sprite(self, "tap_ring").object();
    ring.add<Motion>([&ring](float seconds) {
        ring.scale = Vec2{mix(0.3f, 1.1f, eased(Ease::OutCubic, seconds / 0.3f))};
        ring.alpha = 1 - eased(Ease::InQuad, seconds / 0.3f);
    });
    // Five stars, 72 degrees apart. Each path bends by 25 degrees on the way out to 62 units, so
    // the burst swirls instead of flying straight.
    for (float heading : {18.0f, 90.0f, 162.0f, 234.0f, 306.0f}) {
        Object& star = add_sprite(self, "tap_star").object();
        star.add<Motion>([&star, heading](float seconds) {
            const float spent = seconds / 0.4f;
            star.position = direction(heading + 25 * spent) * (62 * eased(Ease::OutCubic, spent));
            star.scale = Vec2{1 - eased(Ease::InQuad, spent)};
            star.rotation = 200 * spent;
        });
    }
}

// It flies 130 units in 0.6 s.
void build_tap_label(Object& self) {
    self.order = kTapEffectOrder + 1;
    Body& body = self.add<Body>();
    body.mass = 2;
    body.gravity = 700;
    Object& label = self.add_child("label", {0, 24});
    // The text starts empty and is handed to the rock script through pointText.
    self.add<rock>().pointText = label.add<Text>("", outlined(26));
    self.add<Motion>([&label, &body](float seconds) {
        label.scale = Vec2{eased(Ease::OutBack, seconds / 0.15f)};
        // Fades with the climb, not the clock: full while rising faster than 200, a quarter at 50,
        // gone at the top. At a gravity of 700 that takes the last 0.29 s or so.
        label.alpha = clamp01(body.velocity.y / 200);
        // Labels of quick taps drift apart instead of hiding one another.
        const double thrown_at = game_time() - seconds;
        // The moment of the throw stays the same for a label's whole life, so each keeps one
        // sideways speed. Thrown at 1.0 s it drifts at about -38 a second, at 1.1 s at about +41.
        label.position.x = 70 * seconds * static_cast<float>(std::sin(thrown_at * 12));
    });
}

}  // namespace

void build_tap_input(GameScene& scene) {
    TouchGather& taps = scene.add_manager<TouchGather>("touch_gather");
    taps.uiCanvas = scene.canvas;
    // These are templates, a name with a builder, so nothing is shown yet.
    taps.touchEffectPref = {"touch_effect", build_tap_effect};
    taps.touch_time = {"touch_time", build_tap_label};
}

}  // namespace pier
