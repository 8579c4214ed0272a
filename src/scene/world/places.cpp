/*
 * Builds the scenery of one place as a stack of layers under a single object. build_place makes
 * the layers, hands the distant ones to the parallax, then fills them in turn with clouds,
 * landscape, water depths and water surface. These four steps are shared by the places, which
 * differ in them by the colours of their PlaceStyle and by the number at the end of some sprite
 * names. Last comes the style's own furnish function, which adds the landmark, props and figures.
 * Nothing is kept between calls: the objects made hold the pictures, motions and scripts.
 */
#include "scene/world/places.h"

#include "engine/animator.h"
#include "scene/game_scene.h"
#include "scene/kit/decor.h"
#include "scene/world/curios.h"
#include "scene/world/figure_rig.h"
#include "world/scenery/blinkers.h"
#include "world/scenery/bystanders.h"
#include "world/scenery/sky.h"

namespace pier {
namespace {

constexpr float kHorizon = 590;
constexpr float kGround = 505;
constexpr float kSeabed = -290;

// Back to front.
struct Layers {
    // References to objects that belong to the place; the struct is only a handy bundle for the
    // time of building. The initialiser in build_place fills it by position, so both lists must
    // keep the same order.
    Object& heavens;
    Object& clouds;
    Object& far;
    Object& middle;
    Object& near;
    Object& land;
    Object& sea;
};

// What the shared builders can't work out from the place's number: four tints, and the function
// that adds what this place alone has.
struct PlaceStyle {
    Color clouds, kelp, swimmers, waves;
    void (*furnish)(const Layers&);
};

// The left bound lies 240 beyond the painted area, at -520 - 240 = -760, so a picture that reaches
// up to 240 to the right of its position is wholly out of view there. A wider one would be seen to
// jump.
Movement cross(float speed) {
    constexpr float kWidestDrifter = 240;
    return drift(speed, kPaintedArea.min.x - kWidestDrifter, kPaintedArea.max.x);
}

void add_gulls(Object& sky) {
    for (const Spot& spot : {Spot{-250, 1120, 0.6f},
                             {-170, 1170, 0.45f},
                             {-60, 830, 0.5f},
                             {-120, 862, 0.4f},
                             {900, 880, 0.55f},
                             {1250, 1700, 0.6f}}) {
        // The gulls are added one by one so that each gets its own period: 8 * 0.4 = 3.2 for the
        // smallest and 8 * 0.6 = 4.8 for the largest. Small birds thus flutter quicker and the
        // flock doesn't bob in step.
        add_bird(sky, "gull", spot).moving(cross(40)).moving(bob(9, 8 * spot.scale));
    }
}

// The guard walks the quay beyond the factory and stops to look about. His round is laid out large, so he walks it
// in a small frame, and it ends at `right`.
void add_guard(Object& land, float right) {
    // The frame's origin is set back by the scaled length of the round, 480 * 0.27 = 129.6. With
    // `right` at 1700 it stands at 1570.4, and the local x of 480 falls on 1700 again.
    constexpr float kFrame = 0.27f, kRoundEnd = 480, kQuay = 526;
    Object& round = land.add_child("guard_round", {right - kRoundEnd * kFrame, kQuay});
    round.scale = Vec2{kFrame};
    Object& guard = round.add_child("guard", {kRoundEnd, 0});
    Object& stickman = guard.add_child("stickman");
    // Dividing by the frame's scale cancels it: 0.27 * (1.1 / 0.27) = 1.1. Only the walking
    // distance shrinks, not the figure.
    stickman.scale = Vec2{1.1f / kFrame};
    // The rig looks left; unturned, the guard heads right.
    Object& mirror = stickman.add_child("mirror");
    mirror.scale.x = -1;
    const FigureRig rig = add_figure_rig(mirror, "guard");
    auto& animator = stickman.add<Animator>();
    // The rig is captured by value because the animator goes on calling this after add_guard has
    // returned and its local `rig` is gone.
    animator.add_state("walk", [rig](float seconds) { rig.strike(breathing(walking(seconds), 5)); });
    animator.add_state("idle", [rig](float) { rig.strike(breathing({.head = -4}, 5)); });
    // The names returned must match those given to add_state above. As long as the flag "idle"
    // isn't set, he walks.
    animator.choose_state = [](const Animator& figure) -> std::string_view {
        return figure.flag("idle") ? "idle" : "walk";
    };
    guard.add<scenery::Security>();
}

void furnish_harbour(const Layers& on) {
    add_decor(on.heavens, "sky_sun", {{-20, 1900, 1.2f}}).moving(turn(4));
    add_decor(on.clouds, "sky_plane", {{900, 1960}, {200, 2460, 0.7f}}).moving(cross(-45));
    add_gulls(on.clouds);
    // Low enough for the lighthouse to show in the opening view; the later landmarks tower beside a tall house.
    add_decor(on.far, "landmark_1", {{185, kHorizon, 0.5f}});
    add_decor(on.land, "prop_tree", {{620, 580, 0.85f}, {1600, 560, 1.1f}}).moving(sway(1, 5));
    add_decor(on.land, "prop_boathouse", {{1420, 556}});
    add_decor(on.land, "prop_lamp", {{1280, 524}, {1540, 524}});
    // Somebody has stuck a pinwheel in a barrel of the net shed.
    add_pinwheel(on.land, {1510, 596}, 0.8f);
    add_guard(on.land, 1700);
    add_toy_boat_and_owner(on.land, on.sea);
    // A gull on the quay that looks the other way now and then.
    Object& lookout = on.land.add_child("gull_lookout", {1345, 522});
    // The script sits on this parent and the sway on the picture below it, so the two don't write
    // to the same transform. The cow of the countryside is split the same way.
    lookout.add<scenery::Gigu_Man>();
    add_decor(lookout, "gull_standing", {{0, 0, 0.55f}}).moving(sway(4, 2.5f));
}

void furnish_countryside(const Layers& on) {
    add_decor(on.heavens, "sky_sun", {{420, 1880, 1.4f}}).moving(turn(4));
    add_decor(on.heavens, "sky_rainbow", {{230, 1000, 1.7f}});
    add_decor(on.clouds, "sky_balloon_1", {{-330, 1480}, {1000, 2300, 1.2f}}).moving(bob(18, 7));
    add_decor(on.clouds, "sky_balloon_2", {{1330, 1330, 0.9f}, {130, 2130}}).moving(bob(14, 6));
    add_gulls(on.clouds);
    add_decor(on.far, "landmark_2", {{70, kHorizon}});
    // The sails share the x of landmark_2 and its layer, so the parallax shifts both alike. Move
    // one and the other must follow.
    add_decor(on.far, "windmill_sails", {{70, 1068}}).moving(turn(-30));
    add_decor(on.land, "prop_blossom", {{620, 580, 0.85f}, {1590, 566, 1.1f}}).moving(sway(1, 5));
    add_decor(on.land, "prop_haystack", {{1470, 562}});
    Object& grazer = on.land.add_child("cow", {1370, 540});
    grazer.add<scenery::Gigu_Man>();
    add_decor(grazer, "prop_cow", {{}});
    add_decor(on.land, "prop_sunflowers", {{1280, 556, 0.9f}, {1530, 528, 0.9f}}).moving(sway(3, 3));
    add_pinwheel(on.land, {1306, 552}, 0.75f);
    add_pinwheel(on.land, {1556, 524}, 0.85f);
}

void furnish_volcano(const Layers& on) {
    std::vector<Spot> stars;
    // Scatters 36 stars without a random source, so the sky is the same every time. x goes evenly
    // from -600 to 1395. The remainder is taken before the sum, so the heights jump about: 1500,
    // 1937, 2374, 1711 and so on, with no repeat, as 437 and 1100 share no factor. The scales
    // cycle through 0.6, 0.8 and 1.
    for (int i = 0; i < 36; ++i) stars.push_back({-600.0f + 57 * i, 1500.0f + i * 437 % 1100, 0.6f + 0.2f * (i % 3)});
    add_decor(on.heavens, "sea_glint", stars).tinted(Color::hex(0xfff0c0)).moving(shimmer(0.1f, 3));
    add_decor(on.heavens, "sky_moon", {{260, 2050, 1.3f}});
    add_decor(on.clouds, "sky_dragon", {{1300, 1420}, {500, 1900, 1.2f}, {1000, 2380, 0.8f}, {700, 900, 0.6f}})
        .moving(cross(-35))
        .moving(bob(12, 3));
    // Glow, smoke and embers are all placed about x 100, where landmark_3 stands, and in its
    // layer. They have to be moved together.
    add_decor(on.far, "volcano_glow", {{100, 1200, 1.3f}}).moving(shimmer(0.6f, 2));
    // Five puffs with one and the same start; it is left to the rising motion to part them.
    add_decor(on.far, "volcano_smoke", std::vector(5, Spot{100, 1190, 0.6f})).moving(rise({100, 330}, 7, 3));
    add_decor(on.far, "landmark_3", {{100, kHorizon}});
    add_decor(on.far, "volcano_ember", {{50, 1200}, {110, 1220, 1.2f}, {150, 1200, 0.8f}, {80, 1240, 0.8f}})
        .moving(rise({10, 140}, 2));
    add_decor(on.land, "prop_palm", {{620, 580, 0.85f}, {1590, 556, 1.1f}, {1300, 574}}).moving(sway(1.5f, 4));
    add_decor(on.land, "prop_idol", {{1400, 548}});
    add_decor(on.land, "prop_crystals", {{1490, 534}});
    add_miner(on.land, {1552, 530});
}

// Indexed by the place's number less one. The first four fields are all colours, so the compiler
// won't notice two that are swapped. If kPlaceCount grows, a row must be added too: a row left out
// would get a null `furnish`, which build_place calls unchecked.
constexpr PlaceStyle kStyles[kPlaceCount] = {
    {kWhite, Color::hex(0xb0d8ff), Color::hex(0x0f4f90), Color::hex(0xc8f6ff), furnish_harbour},
    {Color::hex(0xfff6e6), kWhite, Color::hex(0x0f6078), Color::hex(0xd8fff0), furnish_countryside},
    {Color::hex(0xc98aa8), Color::hex(0xa090e0), Color::hex(0x1c1850), Color::hex(0xffc4b0), furnish_volcano},
};

void add_clouds(Object& sky, Color tint) {
    const auto add = [&](const char* sprite, float speed, std::vector<Spot> spots) {
        // Callers give plain speeds and the sign is turned here, so the clouds go against the
        // gulls, which cross at +40. The three pictures differ in speed, so the sky doesn't move
        // as one sheet.
        add_decor(sky, sprite, std::move(spots)).tinted(tint).moving(cross(-speed));
    };
    add("cloud_3", 6,
        {{-200, 1760},
         {880, 1800, 1.1f},
         {300, 1280, 0.9f},
         {1560, 1260, 0.9f},
         {560, 2190},
         {-260, 2520, 1.1f},
         {1150, 900, 0.7f}});
    add("cloud_1", 9,
        {{-300, 1380},
         {620, 1180, 0.9f},
         {1380, 1560, 1.1f},
         {120, 2330, 1.3f},
         {1050, 2080, 1.2f},
         {1850, 900, 0.7f}});
    add("cloud_2", 14,
        {{-420, 930, 0.8f},
         {520, 850, 0.7f},
         {1300, 1060},
         {330, 1700},
         {-330, 2080, 1.1f},
         {760, 2480},
         {1540, 2340, 1.1f},
         {1500, 880, 0.7f}});
}

void add_landscape(const Layers& on, const std::string& number) {
    // The repeat step belongs to the picture's scale, here and in the rows below. Change one
    // without the other and the copies gap or overlap.
    add_decor(on.far, "far_" + number, {{-900, kHorizon, 0.75f}}).repeated(768);
    add_decor(on.middle, "mid_" + number, {{-500, kHorizon, 0.625f}}).repeated(480);
    add_decor(on.near, "near_" + number, {{-560, kHorizon + 4}}).repeated(256);
    add_decor(on.land, "ground_" + number, {{0, kGround}}).repeated(256);
    std::vector<Spot> road;
    // Lays pieces at -570, -442, -314, -186 and -58. The next would be at 70, which the strict
    // comparison leaves out, as the end piece takes that spot.
    for (float x = -570; x < 70; x += 128) road.push_back({x, kGround});
    add_decor(on.land, "road_" + number, road);
    add_decor(on.land, "road_end_" + number, {{70, kGround}});
}

void add_depths(Object& sea, const std::string& number, const PlaceStyle& style) {
    // Shared by the creatures of the deep: faint at an alpha of 0.35, crossing the same way as the
    // clouds, with a slow bob on top.
    const auto add_swimmers = [&](const char* sprite, float speed, float period, std::vector<Spot> spots) {
        add_decor(sea, sprite, std::move(spots))
            .tinted(style.swimmers.with_alpha(0.35f))
            .moving(cross(-speed))
            .moving(bob(6, period));
    };
    add_swimmers("sea_whale", 12, 6, {{1000, 10}});
    add_swimmers("sea_shoal", 22, 3, {{240, 150}, {-300, 10, 0.9f}, {860, 190, 0.8f}, {1400, 90}});
    add_swimmers("sea_turtle", 15, 4, {{470, -10}, {1700, 170, 0.7f}});
    add_decor(sea, "sea_kelp",
              {{-400, -215},
               {-160, -215, 0.8f},
               {130, -215, 1.1f},
               {165, -215, 0.8f},
               {540, -215},
               {800, -215, 0.9f},
               {1130, -215, 1.1f},
               {1420, -215, 0.9f}})
        .tinted(style.kelp)
        .moving(sway(5, 4));
    add_decor(sea, "seabed_" + number, {{-470, kSeabed}}).repeated(640);
    // The bubbles at -236, 404 and 1044 are 640 apart, the step of the seabed, so they rise from
    // the same point of each of its copies.
    add_decor(sea, "sea_bubble", {{-236, -80, 0.8f}, {404, -90}, {414, -50, 0.6f}, {1044, -80}, {1300, -110, 0.7f}})
        .moving(rise({0, 140}, 4));
}

void add_surface(Object& sea, Color tint) {
    struct Swell {
        float y, alpha, speed, period;
    };
    // From the top row down, the swells grow fainter and slower to bob, and neighbours slide
    // opposite ways, so no two rows move in step.
    constexpr Swell kSwells[] = {
        {410, 0.7f, -10, 4}, {325, 0.5f, 14, 4.4f}, {215, 0.35f, -18, 4.8f}, {85, 0.2f, 22, 5.2f}};

    add_decor(sea, "sea_foam", {{0, 464}}).repeated(256).moving(slide(8)).moving(bob(3, 3));
    for (const Swell& swell : kSwells) {
        // The height serves as x as well, just to stagger the rows: at a step of 256 they are
        // shifted by 154, 69, 215 and 85.
        add_decor(sea, "sea_wave", {{swell.y, swell.y}})
            .repeated(256)
            .tinted(tint.with_alpha(swell.alpha))
            .moving(slide(swell.speed))
            .moving(bob(4, swell.period));
    }
    add_decor(sea, "sea_ripple", {{200, 365, 0.8f}, {350, 160, 1.1f}, {500, 265}, {50, 40, 1.2f}})
        .repeated(600)
        .tinted(tint.with_alpha(0.55f))
        .moving(shimmer(0, 4));
    // Glints repeat every 1000 and ripples every 600, so the two patterns line up again only after
    // 3000, more than the 2520 of the painted width.
    add_decor(sea, "sea_glint",
              {{5, 350, 0.6f},
               {130, 295},
               {255, 195},
               {380, 245, 0.6f},
               {505, 385, 0.8f},
               {600, 310, 0.6f},
               {755, 255, 0.6f},
               {880, 355, 0.8f}})
        .repeated(1000)
        .moving(twinkle(3.2f));
}

}  // namespace

// `number` must lie between 1 and kPlaceCount. It isn't checked, yet it indexes kStyles and
// completes the names of the sprites.
void build_place(Object& place, int number, const ParallaxFronts& fronts) {
    const auto layer = [&](const char* name, int order) -> Object& {
        Object& object = place.add_child(name);
        object.order = order;
        return object;
    };
    // The name isn't free to choose, as the layer's share of the movement goes by it. That is why
    // the sky and the farthest shore are both called "far_1", though they follow different fronts.
    const auto parallax = [&](const char* name, int order, Object& front) -> Object& {
        Object& object = layer(name, order);
        object.add<Far_gun>().Front_gun_t = front;
        return object;
    };
    const Layers on{parallax("far_1", kSkyOrder + 1, fronts.sky),
                    parallax("cloud", kSkyOrder + 2, fronts.clouds),
                    parallax("far_1", kFarSceneryOrder, fronts.shore),
                    parallax("far_2", kFarSceneryOrder + 1, fronts.shore),
                    parallax("far_3", kFarSceneryOrder + 2, fronts.shore),
                    layer("land", kLandOrder),
                    layer("sea", kSeaOrder)};

    const PlaceStyle& style = kStyles[number - 1];
    add_clouds(on.clouds, style.clouds);
    add_landscape(on, std::to_string(number));
    add_depths(on.sea, std::to_string(number), style);
    add_surface(on.sea, style.waves);
    style.furnish(on);
}

}  // namespace pier
