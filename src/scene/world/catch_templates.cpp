/*
 * Builds the objects that a catch throws up, each as a template: a name and a function that
 * dresses a new object with its script, its pictures and a motion. The scripts are given their
 * settings and the parts they work on through fields, and the pearl carries two further templates
 * for what it spawns. Each motion works out the look afresh from the seconds passed and adds
 * nothing up from frame to frame. Pictures mostly sit on child objects, so that they can be
 * scaled, turned or shifted without disturbing the object that the body or script moves.
 */
#include "scene/world/catch_templates.h"

#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/graphics/particles.h"
#include "engine/physics.h"
#include "fishing/fish.h"
#include "fishing/money_popup.h"
#include "fishing/pearl.h"
#include "scene/game_scene.h"
#include "scene/kit/widgets.h"

namespace pier {
namespace {

// Even the weakest throw is still above the water when its flight to the freezer begins.
constexpr float kFishGravity = 900;
// Tiers from this one up to 9 get the shine.
constexpr int kFirstRareTier = 7;

// Grows from nothing to full size over the given length, shooting a little past 1 before it
// settles. Callers go on passing seconds far beyond the length and count on the easing to hold its
// end value.
Vec2 pop_scale(float seconds, float length) {
    return Vec2{eased(Ease::OutBack, seconds / length)};
}

void add_rare_fish_shine(Object& look, float scale) {
    Sprite& rays = add_sprite(look, "ui_rays");
    rays.color = Color::hex(0xfff3b0);
    rays.object().scale = Vec2{scale};
    // The capture gives the name to the sprite's object in place of the sprite, since it is the
    // object that turns, once in three seconds.
    rays.object().add<Motion>([&rays = rays.object()](float seconds) { rays.rotation = seconds * 120; });
    look.add_child("sparkles")
        .add<Particles>(
            "ui_sparkle",
            ParticleRecipe{.count = 6, .loops = true, .speed = {70, 150}, .scale = {0.8f, 0.2f}, .spin = 200});
}

// Head up out of the water, over at the top of the throw, and thrashing all the way.
void pose_fish(Object& look, Object& picture, const Body& body, float seconds) {
    // Under physics the pitch follows the vertical speed: rising at 200 gives 32 degrees, and the
    // limits are met at about 438 up and 344 down. With the body disabled its velocity no longer
    // counts, and the pitch is fixed at 45.
    const float pitch = body.is_enabled() ? clamp(body.velocity.y * 0.16f, -55.0f, 70.0f) : 45;
    const float thrash = std::sin(seconds * 30);
    picture.rotation = -pitch + 11 * thrash;
    picture.scale = {1 + 0.05f * thrash, 1 - 0.05f * thrash};
    look.scale = Vec2{mix(0.45f, 1.0f, seconds / 0.12f)};
    // Bodies move in steps that do not fall on the frames; the picture makes up the difference.
    look.position = body.velocity * static_cast<float>(std::fmod(game_time(), kPhysicsStep));
}

Template small_pearl_template() {
    return {"small_pearl", [](Object& self) {
                self.order = kEffectOrder + 20;
                self.add<Sprite>("pearl_small");
            }};
}

Template plus_text_template() {
    return {"plus_text", [](Object& self) {
                Object& label = self.add_child("txt (1)", {14, 0});
                label.add<Text>("", outlined(32, Color::hex(0xffd9fb)));
                Object& icon = add_sprite(self, "pearl_air").object();
                icon.scale = Vec2{0.8f};
                self.add<Motion>([&label, &icon](float seconds) {
                    label.position.y = 10 + 50 * eased(Ease::OutCubic, seconds / 0.8f);
                    label.scale = pop_scale(seconds, 0.22f);
                    // The text starts empty and its scale changes as it pops, so its left edge is
                    // measured on each frame. With an edge at -30 and full scale, the icon stands
                    // at 14 - 30 - 18 = -34, just clear of the first letter.
                    const float left = label.get<Text>()->typeset().bounds.min.x * label.scale.x;
                    icon.position = label.position + Vec2{left - 18, 0};
                });
            }};
}

}  // namespace

Template fish_template(int floor, int tier) {
    const std::string name = "fish_" + std::to_string(floor) + "_" + std::to_string(tier);
    // Captures by value, as the template outlives this call. The name is also that of the picture,
    // such as "fish_2_7".
    return {name, [=](Object& self) {
                // The small are drawn over the large.
                self.order = kEffectOrder + 10 - floor;
                Body& body = self.add<Body>();
                body.gravity = kFishGravity;
                fish& script = self.add<fish>();
                script.fish_size_sort = floor;
                // Splits the floors into two sorts: 1 and 2 give 0, 3 and 4 give 1.
                script.fish_sort = floor >= 3 ? 1 : 0;

                // A layer between the body's object and the picture. It takes the correction for
                // physics steps and the growth, which the shine shares, while the thrashing turns
                // the picture alone.
                Object& look = self.add_child("look");
                // Added before the picture, so that the rays lie behind the fish. They grow with
                // the floor, from 0.43 on the first to 0.67 on the fourth.
                if (tier >= kFirstRareTier) add_rare_fish_shine(look, 0.35f + 0.08f * static_cast<float>(floor));
                Object& picture = add_sprite(look, name).object();
                self.add<Motion>([&look, &picture, &body](float seconds) { pose_fish(look, picture, body, seconds); });
            }};
}

Template pearl_template() {
    return {"pearl", [](Object& self) {
                // In front of the fish and splashes, so that it is never hidden from the finger.
                self.order = kEffectOrder + 20;
                // The area to press is set here and does not depend on the size of the picture,
                // which changes when the pearl lands.
                self.add<Collider>(Vec2{96, 96});
                pearl& script = self.add<pearl>();
                script.smallPearlPrefab = small_pearl_template();
                script.plusOneTextPrefab = plus_text_template();

                Object& ripple = add_sprite(self, "float_ripple", {0, -22}).object();
                Object& glow = add_sprite(self, "ui_glow").object();
                Sprite& picture = self.add_child("img").add<Sprite>("pearl_air");
                Object& glint = add_sprite(self, "pearl_glint", {-8, 10}).object();
                self.add<Motion>([&ripple, &glow, &picture, &glint](float seconds) {
                    const float cycle = std::fmod(seconds / 1.2f, 1.0f);
                    ripple.scale = Vec2{1.2f + cycle};
                    // The picture's name is what tells that the pearl has landed; in the air the
                    // ripple is there but invisible.
                    ripple.alpha = picture.sprite_name() == kLandedPearl ? 1 - cycle : 0;
                    glow.scale = Vec2{0.8f + 0.1f * std::sin(seconds * 7)};
                    // The glint shrinks to nothing at both ends of the cycle, which hides the jump
                    // of its rotation from 90 back to 0.
                    glint.scale = Vec2{std::sin(cycle * kPi)};
                    glint.rotation = cycle * 90;
                });
            }};
}

Template money_popup_template() {
    return {"money_popup", [](Object& self) {
                self.order = kWorldLabelOrder + 20;
                // The popup rises to its parent from below; the amount stands higher, clear of the fisher's face.
                Object& amount = self.add_child("amount", {0, 58});
                MoneyPopup& popup = self.add<MoneyPopup>();
                popup.moneyText =
                    amount.add<Text>("", TextStyle{.size = 26, .color = Color::hex(0xffe95c), .outline = 3.4f});
                // The script gets the whole popup, while the motion below writes to the amount
                // alone, so the two do not overwrite each other's values.
                popup.canvasGroup = self;
                self.add<Motion>([&self, &amount](float seconds) {
                    // A ship's enlarged amounts come ten a second: each shoots up and away before the next.
                    const float streamed = self.scale.y > 1 ? seconds : 0;
                    // For a popup of ordinary size streamed stays 0, and only the pop remains. For
                    // an enlarged one, at 0.2 seconds the amount is at 0.88 of its size and 42
                    // higher; it starts to fade at 0.35 and is gone at 0.55.
                    amount.scale = pop_scale(seconds, 0.2f) * (1 - 0.6f * streamed);
                    amount.position.y = 58 + 210 * streamed;
                    amount.alpha = clamp01((0.55f - streamed) / 0.2f);
                });
            }};
}

Template heart_template() {
    return {"heart", [](Object& self) {
                self.order = kWorldLabelOrder + 10;
                self.add_child("small_hearts")
                    .add<Particles>("heart", ParticleRecipe{.count = 4,
                                                            .loops = true,
                                                            .life = 0.9f,
                                                            .spread = 45,
                                                            .speed = {50, 80},
                                                            .scale = {0.5f, 0.25f}});
                Object& heart = add_sprite(self, "heart").object();
                self.add<Motion>([&self, &heart](float seconds) {
                    // The pop and the beat are multiplied, so the heart already beats as it grows.
                    // The absolute sine gives a beat of up to 15 percent about every 0.45 seconds.
                    heart.scale = pop_scale(seconds, 0.3f) * (1 + 0.15f * std::abs(std::sin(seconds * 7)));
                    heart.position.y = seconds * 8;
                    // Full until 1.7 seconds and gone at 2. The fade is set on the whole object,
                    // not on the large heart, so that the small ones go with it.
                    self.alpha = clamp01((2 - seconds) / 0.3f);
                });
            }};
}

}  // namespace pier
