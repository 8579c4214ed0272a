// The fishers' manager with all that belongs to a place but its figure: gauge, float, catch point and bubble.
#include "core/fx/effect_manager.h"
#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/ease.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "scene/world/catch_templates.h"

namespace pier {
namespace {

struct FishingSpot {
    Vec2 feet;
    Vec2 water;  // the higher the floor, the farther out the cast
};
// Indexed by slot, three to a floor from the bottom up, in the order of manager.fishers. The
// house's buckets stand 38 to the right of these feet, so both tables must change together.
constexpr FishingSpot kSpots[kFisherCount] = {
    {{312, 515}, {268, 376}},  {{438, 515}, {404, 380}},  {{201, 515}, {132, 378}},   //
    {{440, 783}, {346, 338}},  {{314, 783}, {216, 334}},  {{203, 783}, {88, 330}},    //
    {{477, 1051}, {466, 338}}, {{351, 1051}, {292, 292}}, {{243, 1051}, {156, 288}},  //
    {{438, 1311}, {520, 304}}, {{312, 1311}, {404, 276}}, {{201, 1311}, {226, 248}},
};
// On the edge of the deck: there no hat or rod crosses it, and the first view shows those of two floors.
constexpr Vec2 kGaugeOffset{0, -19};
constexpr Vec2 kBubbleOffset{48, 52};

// The money point is a child of the gauge, 122 above its middle, and so moves along with it.
void add_catch_gauge(Object& parent, FisherData& fisher, Vec2 position) {
    fisher.cooldownImg = add_gauge(parent, {92, 24});
    Object& gauge = fisher.gauge();
    gauge.position = position;
    gauge.set_active(false);
    fisher.gageTxt = add_label(gauge, {84, 22}, centred(17));
    fisher.gageTxt->object().pin(kCentre);
    fisher.cooldownImg->fill = 0;
    fisher.money_point = gauge.add_child("money_point").pin(kCentre, {0, 122});
}

// The float bobs idly, and is dragged under while a fish bites.
Object& add_float(Object& parent, const FisherData& fisher, Vec2 position) {
    // Three layers share the work: self is placed and switched on and off, look carries the fade,
    // and ripple and picture move apart, so that the ring stays on the water while the float bobs.
    Object& self = parent.add_child("bobber", position);
    Object& look = self.add_child("look");
    Object& ripple = add_sprite(look, "float_ripple").object();
    Object& picture = add_sprite(look, "bobber").object();
    // Holds the fisher by reference, so the manager's records must stay where they are. The x
    // position serves as phase and keeps the floats from bobbing together.
    self.add<Motion>([&fisher, &look, &ripple, &picture, phase = position.x](float seconds) {
        const bool is_bitten = fisher.bobber_shake.is_active();
        // From 0 to 1 over each ring, which spreads and fades. Unbitten at 2 s, 2 / 1.6 leaves
        // 0.25: scale 0.625 and alpha about 0.94. A bite shortens the ring to 0.5 s.
        const float cycle = std::fmod(seconds / (is_bitten ? 0.5f : 1.6f), 1.0f);
        ripple.scale = Vec2{mix(0.4f, is_bitten ? 1.6f : 1.3f, cycle)};
        ripple.alpha = 1 - cycle * cycle;
        // The float falls in from 26 above the water and bounces to rest within 0.4 s.
        const float drop = 26 * (1 - eased(Ease::OutBounce, seconds / 0.4f));
        picture.position.y = drop + (is_bitten ? -2 : 1.8f * std::sin(seconds * 3 + phase));
        picture.rotation = is_bitten ? 20 * std::sin(seconds * 17) : 6 * std::sin(seconds * 2 + phase);
        // Nothing lies on the water while the main character is still walking in.
        look.alpha = GameVar.SEE_STORY_START ? clamp01(seconds / 0.1f) : 0;
    });
    return self;
}

Object& add_big_fish_bubble(Object& parent, Vec2 position) {
    Object& bubble = add_sprite(parent, "big_fish_bubble", position).object();
    bubble.order = kWorldLabelOrder + 10;
    bubble.set_active(false);
    bubble.add<Motion>([&bubble](float seconds) {
        // Pops up in 0.25 s, overshooting 0.8 a little, and shrinks away between 1.88 s and 2 s:
        // at 1.94 s it is at half size, 0.4. Afterwards it has no size but is still active; this
        // motion does not switch it off.
        bubble.scale = Vec2{0.8f * eased(Ease::OutBack, seconds / 0.25f) * clamp01((2 - seconds) / 0.12f)};
        bubble.rotation = -12 + 5 * std::sin(seconds * 9);
    });
    return bubble;
}

// build_fisher_figures looks up "show_fish_pos" by name and reads each fisher's spawnPoint and
// bobberObj, so the spots must be built before the figures.
void add_spots(GameScene& scene, fisher_manager& manager) {
    Object& catch_points = scene.world.add_child("show_fish_pos");
    Object& floats = scene.world.add_child("bobbers");
    Object& gauges = scene.world.add_child("fisher_gauges");
    floats.order = kAfloatOrder;
    gauges.order = kWorldLabelOrder;
    for (int slot = 0; slot < kFisherCount; ++slot) {
        const FishingSpot& spot = kSpots[slot];
        FisherData& fisher = manager.fishers[slot];
        fisher.isMainCharacter = slot == 0;
        fisher.spawnPoint = catch_points.add_child("show_fish_pos_" + figure_name(slot), spot.water);
        fisher.bobberObj = add_float(floats, fisher, spot.water);
        // The main character alone begins with his float out.
        fisher.bobberObj->set_active(fisher.isMainCharacter);
        fisher.bobberOriginPos = spot.water;
        add_catch_gauge(gauges, fisher, spot.feet + kGaugeOffset);
        fisher.bigFishBubble = add_big_fish_bubble(gauges, spot.feet + kBubbleOffset);
    }
}

void stock_splashes(Effect_manager& effects) {
    effects.splashPrefabSmall = splash_template(0);
    effects.splashPrefabBig = splash_template(1);
    effects.splashPrefabSuper = splash_template(2);
    // One for each fisher who makes a splash of that size.
    effects.smallPoolSize = 3;
    effects.bigPoolSize = 3;
    effects.superPoolSize = 6;
}

}  // namespace

void build_fishing_spots(GameScene& scene) {
    Object& holder = scene.world.add_child("fisher_manager");
    holder.set_tag("fisher_manager");
    fisher_manager& manager = holder.add<fisher_manager>();
    add_spots(scene, manager);
    // Appended by rising tier, so that tier 1 comes first in its floor's list.
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        for (int tier = 1; tier <= 9; ++tier)
            manager.floor_fish(floor).fishes.push_back({fish_template(floor, tier), tier});
    }
    manager.pearlPrefab = pearl_template();
    manager.landingSprite = kLandedPearl;
    manager.moneyPopupPrefab = money_popup_template();
    manager.heartPrefab = heart_template();
    stock_splashes(scene.the<Effect_manager>());
}

}  // namespace pier
