// The backdrop: sky and sea, the three places, the mist of a move, and what flies and floats in all of them.
#include "world/sea/backdrop.h"

#include "engine/animator.h"
#include "engine/graphics/camera.h"
#include "scene/builders.h"
#include "scene/kit/decor.h"
#include "scene/world/curios.h"
#include "scene/world/places.h"
#include "world/scenery/blinkers.h"
#include "world/scenery/buoys.h"
#include "world/scenery/movers.h"
#include "world/scenery/sky.h"

namespace pier {
namespace {

// The land hides the gap between the two.
constexpr float kSkyBottom = 580;
constexpr float kSeaTop = 470;
constexpr int kFlyerOrder = kFarSceneryOrder + 50;
constexpr Color kMist = Color::hex(0xcdeeff);

// Keeps pace with the camera sideways only, so that the far layers stay on the horizon. One that runs ahead of the
// camera holds its layers further back.
class ParallaxFront : public Component {
public:
    explicit ParallaxFront(float pace = 1) : pace_(pace) {}

private:
    void step() override { object().position.x = pace_ * Camera::main->object().position.x; }

    float pace_;
};

// A picture stretched over the whole painted width.
Image& add_band(Object& parent, std::string name, std::string_view sprite, float bottom, float top, int order) {
    const Rect area{{kPaintedArea.min.x, bottom}, {kPaintedArea.max.x, top}};
    Object& band = parent.add_child(std::move(name), area.centre()).set_size(area.size());
    band.order = order;
    return band.add<Image>(sprite);
}

// While the sky is faded for a move, mist hides the rest of the place as much, and the wind rushes by.
void add_mist(Object& backdrop, const Sprite& sky) {
    Image& behind = add_band(backdrop, "haze", "white", kSkyBottom, kPaintedArea.max.y, kSkyOrder - 1);
    Image& veil = add_band(backdrop, "mist", "white", kPaintedArea.min.y, kPaintedArea.max.y, kBuildingOrder - 20);

    Object& wind = backdrop.add_child("wind", {SprintBG::kStart, SprintBG::kHeight});
    wind.order = kBuildingOrder - 19;
    wind.add<SprintBG>();
    std::vector<Spot> streaks;
    for (int i = 0; i < 32; ++i) streaks.push_back({1.0f * (i * 463 % 1199), -1060.0f + 90 * i, 1.0f + 0.5f * (i % 3)});
    add_decor(wind, "wind_streak", streaks).repeated((SprintBG::kStart - SprintBG::kEnd) / 2);

    backdrop.add<Motion>([&](float) {
        wind.alpha = 1 - sky.color.a;
        veil.color = kMist.with_alpha(wind.alpha);
        behind.color = kMist.with_alpha(wind.alpha > 0 ? 1 : 0);
    });
}

Object& add_blimp(Object& backdrop) {
    Object& blimp = backdrop.add_child("blimp", {-130, 1700});
    blimp.set_active(false);
    blimp.order = kFlyerOrder;
    blimp.add<SkySheep>();
    blimp.add<StuffBirth>();

    Object& hull = blimp.add_child("hull");
    hull.turn_y = 180;  // it is drawn heading left
    hull.add<Sprite>("facility_blimp_body");
    add_decor(hull, "facility_blimp_banner", {{108, 0}}).moving(sway(5, 2));
    Object& propeller = hull.add_child("propeller", {34, -60});
    propeller.add<Sprite>("facility_blimp_propeller");
    hull.add<Motion>([&](float seconds) {
        // It flies low over the shore, and climbs to clear the highest signboards.
        const float climb = clamp((blimp.position.x + 150) / 320, 0.0f, 1.0f);
        hull.position.y = 75 * (1 - std::cos(kPi * climb)) + 10 * std::sin(seconds);
        propeller.scale.y = std::cos(seconds * 39);
    });
    return blimp;
}

void add_crow(Object& backdrop) {
    Object& crow = backdrop.add_child("crow", {Bird::kStart, 880});
    crow.order = kFlyerOrder;
    crow.add<Bird>();
    add_bird(crow, "crow", {0, 0, 0.7f}).moving(bob(8, 1.6f));
}

void add_flotsam(Object& backdrop) {
    Object& afloat = backdrop.add_child("afloat");
    afloat.order = kSeaOrder + 1;

    Object& current = afloat.add_child("current", {RollingBG::kStart, 0});
    current.add<RollingBG>();
    add_decor(current, "sea_ripple", {{0, 130, 1.3f}, {90, 112, 0.8f}, {400, -30, 1.2f}})
        .repeated((RollingBG::kStart - RollingBG::kEnd) / 2)
        .tinted(kWhite.with_alpha(0.2f));

    const auto add_buoy = [&](const char* sprite, Vec2 position, float range) {
        Object& buoy = afloat.add_child(sprite, position);
        add_decor(buoy, sprite, {{0, 0, 0.9f}}).moving(sway(6, 3.4f));
        auto& drifting = buoy.add<bupyo_4>();
        drifting.moveSpeed = 6;
        drifting.moveDistance = range;
        drifting.floatAmplitude = 4;
    };
    add_buoy("sea_buoy_ball", {-400, 380}, 90);
    add_buoy("sea_buoy_flag", {1320, 150}, 200);

    // The beacon off the factory marks the channel; its lamp blinks twice a second.
    Object& beacon = afloat.add_child("sea_buoy_beacon", {930, 250});
    auto& drifting = beacon.add<bupyo_4>();
    drifting.moveSpeed = 3;
    drifting.moveDistance = 40;
    drifting.floatAmplitude = 5;
    Object& hull = beacon.add_child("hull");
    hull.add<Sprite>("sea_buoy_beacon");
    hull.add<Motion>([&hull](float seconds) { hull.rotation = 5 * std::sin(seconds * 2 * kPi / 3.8f); });
    hull.add_child("point", {0, 66}).add<Sprite>("sea_buoy_glow");
    hull.add<scenery::point>();

    // A seal in the bay keeps peeping over its rock. Its bob is laid out large, so it stands in a small frame.
    constexpr float kFrame = 0.3f, kSealLow = 292;
    Object& bay = afloat.add_child("seal_bay", {1240, kSealLow + kFrame * 858});
    bay.scale = Vec2{kFrame};
    Object& seal = bay.add_child("seal", {0, -800});
    seal.add<scenery::DeskFace>();
    Object& picture = seal.add_child("picture");
    picture.scale = Vec2{1 / kFrame};
    picture.add<Sprite>("sea_seal");
    add_decor(afloat, "sea_rock", {{1240, kSealLow - 6}}).moving(bob(2, 4));
}

}  // namespace

void build_backdrop(GameScene& scene) {
    Object& backdrop = scene.world.add_child("fish_obj");
    auto& script = backdrop.add<fish_obj>();
    script.bg_img = add_band(backdrop, "bg_img", "bg_wide_1", kSkyBottom, kPaintedArea.max.y, kSkyOrder);
    script.see_img = add_band(backdrop, "see_img", "sea_1", kPaintedArea.min.y, kSeaTop, kLandOrder - 1);
    script.fly_sheep = add_blimp(backdrop);

    // They come after the camera in the tree, and so step after it. Of the far shore, the layer "far_1" passes at half
    // the pace of the world; the sun and the clouds, behind it, pass at a quarter and at two fifths.
    const auto add_front = [&](std::string name, float pace) -> Object& {
        Object& front = scene.root.add_child(std::move(name));
        front.add<ParallaxFront>(pace);
        return front;
    };
    const ParallaxFronts fronts{add_front("parallax_front", 1), add_front("sky_front", 1.5f),
                                add_front("cloud_front", 600)};
    for (int number = 1; number <= kPlaceCount; ++number) {
        const std::string suffix = std::to_string(number);
        Object& place = backdrop.add_child("place_" + suffix);
        place.set_active(number == 1);
        build_place(place, number, fronts);
        script.ItemSprite.push_back({"bg_wide_" + suffix, "sea_" + suffix, place});
    }

    add_mist(backdrop, *script.bg_img);
    add_crow(backdrop);
    add_flotsam(backdrop);
    add_sea_curios(backdrop);
}

}  // namespace pier
