// The scenery scripts and presentation widgets, run on real objects through frames.
#include <algorithm>
#include <iterator>

#include "core/fx/dust_effect.h"
#include "core/fx/flying_texts.h"
#include "core/fx/presentation.h"
#include "core/fx/sound_manager.h"
#include "core/game_var.h"
#include "engine/graphics/particles.h"
#include "engine/physics.h"
#include "scene/sounds.h"
#include "support/game_test.h"
#include "world/scenery/blinkers.h"
#include "world/scenery/buoys.h"
#include "world/scenery/bystanders.h"
#include "world/scenery/drifters.h"
#include "world/scenery/faders.h"
#include "world/scenery/lifetimes.h"
#include "world/scenery/movers.h"
#include "world/scenery/sky.h"
#include "world/scenery/slide_in_panels.h"
#include "world/scenery/spinners.h"
#include "world/sea/backdrop.h"

namespace pier::scenery {
namespace {

// An object with the script, and with every part and child that any script looks for.
template <class Script>
Template prop(std::string name = "thing", Vec2 position = {}) {
    // The lambda copies the name and position, because the object is built after this function has
    // returned. The script goes on last, so that whatever it looks up when it is added or starts
    // is already there.
    return {name, [=](Object& object) {
                object.position = position;
                object.add<Image>("white");
                object.add<Text>();
                object.add<Light>("white");
                for (const char* child : {"stuff", "img", "point", "p", "s_1", "s_2", "s_3"}) {
                    object.add_child(child).add<Sprite>("white");
                }
                object.add_child("stickman").add<Animator>().add_state("any", [](float) {});
                object.add<Script>();
            }};
}

// The same thing, with one of its script's switches thrown.
template <class Script>
Template switched(Template thing, void (Script::*throw_switch)()) {
    // The switch is thrown straight after building, before the object joins the scene and before
    // its first frame. A case can thus begin with its script already set going or stopped.
    return {thing.name, [=](Object& object) {
                thing.build(object);
                (object.get<Script>()->*throw_switch)();
            }};
}

class SceneryTest : public EmptyStageTest {
protected:
    SceneryTest() {
        // The sound manager's template is registered before the first frame, so that scripts which
        // play sounds can find it from the start.
        stage().add_resource("Prefabs/SoundManager", sound_manager_template());
        game.frames(1);
    }

    // Unlike `spawn`, keeps the name as it is.
    static Object& place(const Template& thing) {
        // The object is built in full before the scene adopts it, and from then on the scene owns
        // it. The returned reference ends with the object, so tests that expect it to vanish hold
        // a Handle instead.
        auto object = std::make_unique<Object>(thing.name);
        thing.build(*object);
        return stage().scene().adopt(std::move(object));
    }

    // Hides and shows within one frame, so the script sees both changes while no time passes for
    // its timers.
    static void show_again(Object& object) {
        object.set_active(false);
        object.set_active(true);
    }
};

TEST_F(SceneryTest, ShortLivedThingsGoWhenTheirTimeIsUp) {
    const std::pair<Template, float> cases[] = {{prop<Coin>("Coin"), 0.8f},
                                                {prop<Arrow>("Arrow"), 5},
                                                {prop<Line>("Line"), 1.8f},
                                                {prop<Rain>("Rain"), 1.5f},
                                                {prop<TeamDon>("TeamDon"), 2},
                                                {prop<Dust>("Dust"), 4},
                                                {prop<prefab_dia>("prefab_dia"), 0.7f},
                                                {prop<peal>("peal"), 2.5f},
                                                {prop<STrain>("STrain"), 15},
                                                {prop<EffectHide>("EffectHide"), 0.98f},
                                                {prop<Up_Artifact>("Up_Artifact"), 1.05f},
                                                {prop<CtrUpText>("CtrUpText"), 0.7f},
                                                {prop<UpText>("UpText"), 1},
                                                {prop<AttackPointText>("AttackPointText"), 1.5f},
                                                {prop<CtrMoney>("CtrMoney"), 2.5f},
                                                {prop<AutoDestroy>("AutoDestroy"), 2}};
    // Each life is bracketed by 0.05 s on either side: a Coin must be there at 0.75 s and gone at
    // 0.85 s. The handle turns false when its object is destroyed, which makes it fit to ask
    // afterwards.
    for (const auto& [thing, life] : cases) {
        const Handle<Object> object = place(thing);
        game.wait(life - 0.05);
        EXPECT_TRUE(object) << thing.name;
        game.wait(0.1);
        EXPECT_FALSE(object) << thing.name;
    }
}

TEST_F(SceneryTest, MovingThingsGetWhereTheyShould) {
    struct Case {
        Template thing;
        float seconds;
        Vec2 expected;
        // In scene units. Two leave room for a frame's travel at low speed; a case that must land
        // or stay exactly asks for 0.
        float tolerance = 2;
    };
    // Words after a script's name tell cases apart in a failure message, but some scripts act on
    // the object's name, so those cases keep it bare. chip_1 to chip_4 go 65, 60, 55 and 50 units
    // in a second, and break_2 falls while break_3 stays. Most other cases check either a steady
    // speed, such as the Tractor's 80 a second, or an end: a wrap to the far side, a turn or a
    // resting place. Fast things need a wider tolerance: break_2 covers 3000 units in two seconds
    // and is allowed 51.
    const Case cases[] = {
        {prop<Bird>("Bird wraps", {5170, 900}), 2, {-9000, 900}, 5},
        {prop<SkySheep>("SkySheep turns", {1150, 9}), 3, {1100, 9}},
        {prop<DeskFace>("DeskFace turns", {0, -766}), 2, {0, -766}, 3},
        {prop<box>("box lands", {7, 0}), 1, {7, -250}, 0},
        {prop<chip>("chip_1"), 1, {0, 0}, 0},
        {switched(prop<chip>("chip_1"), &chip::Chip_Go), 1, {65, 0}},
        {switched(prop<chip>("chip_2"), &chip::Chip_Go), 1, {60, 0}},
        {switched(prop<chip>("chip_3"), &chip::Chip_Go), 1, {55, 0}},
        {switched(prop<chip>("chip_4"), &chip::Chip_Go), 1, {50, 0}},
        {switched(prop<Tractor>("Tractor stopped"), &Tractor::stop), 1, {0, 0}, 0},
        {switched(prop<SpaceUp>("SpaceUp launched"), &SpaceUp::Effect_Start), 0.25f, {1531, 2412}},
        {prop<prefab_dia>("prefab_dia"), 0.5f, {0, 250}},
        {prop<peal>("peal"), 2, {100, 0}},
        {prop<SprintBG>("SprintBG wraps", {-2000, 0}), 0.05f, {-199, 816}},
        {prop<BigCoin>("BigCoin falls", {0, 75}), 0.1f, {0, -175}},
        {prop<Dest>("Dest glides", {-131, 0}), 0.1f, {169, 0}},
        {prop<BreakStar>("break_2"), 2, {0, -3000}, 51},
        {prop<BreakStar>("break_3"), 2, {0, 0}, 0},
        {prop<Tractor>("Tractor"), 1, {80, 0}},
        {prop<STrain>("STrain"), 1, {-400, 0}},
        {prop<SpaceUp>("SpaceUp stops", {0, 2100}), 3, {0, 2908}, 25},
        {prop<Security>("Security rests"), 19, {-1500, 0}, 3},
        {prop<Security>("Security returns"), 35, {0, 0}, 6},
        {prop<bupyo>("bupyo", {0, 100}), 4.5f, {0, 120}, 0.1f},
        {prop<bupyo_4>("bupyo_4 turns"), 4, {2, 0}, 0.35f},
        {prop<RollingBG>("RollingBG wraps", {-2726, 3}), 2, {-1518, 3}},
        {prop<BigCoin>("BigCoin", {9, -900}), 0.02f, {0, -445}, 0},
        {prop<UpText>("UpText"), 0.5f, {0, 125}},
        {prop<Dest>("Dest"), 1, {404, 0}, 0},
        {prop<Dest_1>("Dest_1", {1123, 5}), 1, {738, 5}, 0},
        {prop<ghost>("ghost"), 1, {571, 0}, 0},
        {prop<simsa>("simsa", {1300, 0}), 1, {565, 0}, 0},
    };
    for (const Case& c : cases) {
        Object& object = place(c.thing);
        game.wait(c.seconds);
        EXPECT_LE(distance(object.position, c.expected), c.tolerance)
            << c.thing.name << " is at " << object.position.x << ", " << object.position.y;
        // Cases share one stage, so each object goes before the next one comes.
        object.destroy();
    }
}

TEST_F(SceneryTest, LooksAndDepthsChangeOnTime) {
    using Probe = float (*)(const Object&);
    // Each probe captures nothing, so it converts to a plain function pointer and can stand in the
    // table beside the value it should read.
    const Probe x = [](const Object& o) { return o.position.x; };
    const Probe y = [](const Object& o) { return o.position.y; };
    const Probe depth = [](const Object& o) { return o.depth; };
    const Probe facing = [](const Object& o) { return o.turn_y; };
    const Probe angle = [](const Object& o) { return o.rotation; };
    const Probe mirror = [](const Object& o) { return o.scale.x; };
    const Probe picture = [](const Object& o) { return o.get<Image>()->color.a; };
    const Probe text = [](const Object& o) { return o.get<Text>()->color.a; };
    const Probe stuff = [](const Object& o) { return o.find("stuff")->get<Sprite>()->color.a; };
    // The return type is spelled out because a lambda returning bool would not convert to Probe.
    // Shown reads as 1 and hidden as 0.
    const Probe mark = [](const Object& o) -> float { return o.find("point")->is_active(); };
    const Probe idle = [](const Object& o) -> float { return o.find("stickman")->get<Animator>()->flag("idle"); };
    struct Case {
        Template thing;
        float seconds;
        Probe probe;
        float expected;
        // Depths, facings and flags jump from one value to another and must match exactly; fades
        // and movements pass through values and name their own tolerance.
        float tolerance = 0;
    };
    // Timed changes are probed just before and just after they fall due. Gigu_Man turns every five
    // seconds, so he faces 0 at 4.9 s, 180 at 5.1 s and 0 again at 10.1 s. Security likewise
    // starts to idle between 9.9 and 10.1 s, when his walk ends. Fades are caught partway, where a
    // wrong start or speed shows most clearly. Dest appears twice because its depth changes from
    // 661 to 674 once it comes to rest.
    const Case cases[] = {
        {prop<Bird>("Bird"), 0.1f, depth, 661},
        {prop<Dust>("Dust"), 0.1f, depth, 661},
        {prop<prefab_dia>("prefab_dia"), 0.1f, depth, 661},
        {prop<SpaceUp>("SpaceUp"), 0.1f, depth, 661},
        {prop<RollingBG>("RollingBG"), 0.1f, depth, 661},
        {prop<SprintBG>("SprintBG"), 0.1f, depth, -980},
        {prop<Dest>("Dest glides"), 0.1f, depth, 661},
        {prop<Dest>("Dest rests"), 1, depth, 674},
        {prop<simsa>("simsa glides", {1300, 0}), 0.1f, depth, 674},
        {prop<Dust>("Dust blows"), 1, x, -800, 2},
        {prop<Up_Artifact>("Up_Artifact rises"), 0.8f, y, 100, 3},
        {prop<SkySheep>("SkySheep heads left", {1190, 0}), 1, facing, 180},
        {prop<Gigu_Man>("Gigu_Man waits"), 4.9f, facing, 0},
        {prop<Gigu_Man>("Gigu_Man turns"), 5.1f, facing, 180},
        {prop<Gigu_Man>("Gigu_Man turns back"), 10.1f, facing, 0},
        {prop<bupyo_4>("bupyo_4 heads left"), 3, mirror, -1},
        {prop<Nachimpan>("Nachimpan sets out"), 0.1f, angle, 4.2f, 0.1f},
        {prop<point>("point goes out"), 0.6f, mark, 0},
        {prop<point>("point comes back"), 1.1f, mark, 1},
        {prop<Security>("Security walks"), 9.9f, idle, 0},
        {prop<Security>("Security rests"), 10.1f, idle, 1},
        {prop<Meeting_Kim>("Meeting_Kim"), 0.1f, idle, 1},
        {prop<EffectHide>("EffectHide"), 0.75f, picture, 0.5f, 0.04f},
        {prop<SpaceUp>("SpaceUp fades", {0, 2500}), 0.25f, picture, 0.52f, 0.04f},
        {prop<Up_Artifact>("Up_Artifact fades"), 0.9f, stuff, 0.6f, 0.04f},
        {prop<CtrAppearEffect>("CtrAppearEffect"), 0.35f, picture, 0.5f, 0.05f},
        {prop<AttackPointText>("AttackPointText"), 0.75f, text, 0.25f, 0.02f},
    };
    for (const Case& c : cases) {
        Object& object = place(c.thing);
        game.wait(c.seconds);
        EXPECT_NEAR(c.probe(object), c.expected, c.tolerance) << c.thing.name;
        object.destroy();
    }
}

TEST_F(SceneryTest, EachSoundComesOncePerOccasion) {
    struct Case {
        Template thing;
        float seconds;
        std::string sound;
        int times = 1;
    };
    // A count of 0 matters as much as a 1: the far-off Bird is silent, the Tractor waits beyond
    // 6.9 s, and Dest_1 makes no sound where Dest does. The Bird that starts at 5000 wraps round
    // and passes again within 45 s, so it must be heard twice.
    const Case cases[] = {
        {prop<Bird>("Bird far off", {-1000, 0}), 1, "crow", 0},
        {prop<Bird>("Bird, two passes", {5000, 0}), 45, "crow", 2},
        {prop<box>("box"), 2, "box_fall"},
        {prop<STrain>("STrain"), 1, "train"},
        {prop<Tractor>("Tractor early"), 6.9f, "tractor_sound", 0},
        {prop<Tractor>("Tractor"), 20, "tractor_sound"},
        {prop<Dest>("Dest"), 1, "simsa_com"},
        {prop<Dest_1>("Dest_1"), 1, "simsa_com", 0},
        {prop<ghost>("ghost"), 1, "simsa_com"},
        {prop<simsa>("simsa"), 1, "simsa_com"},
    };
    for (const Case& c : cases) {
        Object& object = place(c.thing);
        game.wait(c.seconds);
        std::istringstream heard(run("sounds"));
        // The output is split at white space and whole words are compared, so train is not found
        // inside a longer name. The empty braces stand for the end of the input. Each case depends
        // on the reading before it having used up the earlier sounds.
        EXPECT_EQ(std::count(std::istream_iterator<std::string>(heard), {}, c.sound), c.times) << c.thing.name;
        object.destroy();
    }
}

TEST_F(SceneryTest, ACoinFlashesItsThreeStarsOnceEvenIfShownAgain) {
    // This coin gets its own tree instead of a prop, because the stars have to sit under basic and
    // each needs an Animator with both states.
    Object& coin = make([](Object& object) {
        Object& basic = object.add_child("basic");
        for (const char* name : {"s_1", "s_2", "s_3"}) {
            auto& star = basic.add_child(name).add<Animator>();
            for (const char* state : {"dull", "star"}) star.add_state(state, [](float) {});
        }
        object.add<BigCoin>();
    });
    const auto flashing = [&] { return std::ranges::count(coin.get_all_below<Animator>(), "star", &Animator::state); };
    game.wait(0.05);
    // The coin is shown again before its first star. A second run of the timer would light stars
    // early and break the count below.
    show_again(coin);
    // The checks fall at 0.15, 0.35 and 0.55 s, between the flashes. The count climbs by one each
    // time, so a star that has flashed stays in its star state.
    for (const int stars : {1, 2, 3}) {
        game.wait(0.1);
        EXPECT_EQ(flashing(), stars);
        game.wait(0.1);
    }
}

TEST_F(SceneryTest, SpinnersAndLayersGoByTheirNames) {
    const Object& wheel = place(prop<RotateIcon>());
    const Object& key = place(prop<Wing>("key"));
    const Object& blades = place(prop<Wing>());
    Object& front = place(prop<Component>("front", {600, 40}));
    // Both Wings run the same script for the same time; the name key alone makes one turn 50
    // degrees while the other turns 40.
    game.frames(31);
    EXPECT_NEAR(wheel.rotation, -150, 0.1f);
    EXPECT_NEAR(key.rotation, 50, 0.1f);
    EXPECT_NEAR(blades.rotation, 40, 0.1f);

    // Each layer follows the front one's x of 600 divided by a number that its name selects: 2, 5,
    // 10 and 20 for far_1 to far_4, and 1000 for cloud, which gives 0.6. The height is copied
    // whole. A name without a rule, far_9, leaves the layer where it was placed.
    const std::pair<const char*, Vec2> layers[] = {{"far_1", {300, 40}}, {"far_2", {120, 40}},  {"far_3", {60, 40}},
                                                   {"far_4", {30, 40}},  {"cloud", {0.6f, 40}}, {"far_9", {1, 2}}};
    for (const auto& [name, expected] : layers) {
        Object& layer = place(prop<Far_gun>(name, {1, 2}));
        // The front layer is set before the first frame, since the script reads its position from
        // there.
        layer.get<Far_gun>()->Front_gun_t = front;
        game.frames(1);
        EXPECT_EQ(layer.position, expected) << name;
    }
}

TEST_F(SceneryTest, ANameBlinksOnlyOnceAndEndsShown) {
    Object& first = place(prop<StuffBirth>("kite"));
    // The twin has the same name and comes second, so it must stay shown while the first is hidden
    // in its blink.
    const Object& twin = place(prop<StuffBirth>("kite"));
    game.wait(0.3);
    EXPECT_FALSE(first.is_active());
    EXPECT_TRUE(twin.is_active());
    // Shown by hand in the middle of its blink, the first must still be visible when the blinking
    // is over.
    first.set_active(true);
    game.wait(1.4);
    EXPECT_TRUE(first.is_active());

    // A new launch tells a remembered name from one held in memory: the kite must not blink again,
    // so its name has to outlast the killed game.
    game.kill();
    game.launch_empty();
    const Object& later = place(prop<StuffBirth>("kite"));
    game.wait(0.3);
    EXPECT_TRUE(later.is_active());
}

TEST_F(SceneryTest, ShowingAgainStartsNoSecondTimer) {
    Object& gold = place(prop<gigu_gold>());
    Object& star = place(prop<Star1>());
    game.wait(0.3);
    // Both are hidden and shown 0.3 s into their timers. If the old timer lived on beside a new
    // one, the lit child would move on too soon and the star would change size at twice the pace.
    show_again(gold);
    show_again(star);
    game.wait(0.7);
    EXPECT_FALSE(gold.find("s_1")->is_active());
    EXPECT_TRUE(gold.find("s_2")->is_active());
    EXPECT_FALSE(gold.find("s_3")->is_active());
    EXPECT_NEAR(star.scale.x, 0.65f, 0.004f);
}

TEST_F(SceneryTest, HidingPutsThingsBackForTheirNextShow) {
    GameVar.lan = "Japanese";
    Object& panel = place(prop<ghost>());
    Object& picture = place(prop<CtrAppearEffect>());
    // Two frames let both scripts get under way, so that hiding them has something to put back.
    game.frames(2);
    EXPECT_EQ(panel.find("img")->get<Sprite>()->sprite_name(), "ghost_eng");

    GameVar.lan = "Korean";
    // The language is read anew at each showing: Japanese got the English picture, and Korean now
    // gets the plain one. The panel is back at its start of -131 and the picture is clear again,
    // both before another frame runs.
    show_again(panel);
    show_again(picture);
    EXPECT_EQ(panel.position.x, -131);
    EXPECT_EQ(panel.find("img")->get<Sprite>()->sprite_name(), "ghost");
    EXPECT_EQ(picture.get<Image>()->color.a, 0);
    game.frames(15);
    // The fade starts over from nothing instead of carrying on from where hiding cut it off.
    EXPECT_NEAR(picture.get<Image>()->color.a, 0.5f, 0.01f);
}

TEST_F(SceneryTest, SwitchesStartAndStopTheirScripts) {
    Object& belt = place(prop<chip>("chip_2", {71.5f, 0}));
    belt.get<chip>()->Chip_Go();
    game.frames(1);
    // The belt starts at 71.5, close enough to its end that one frame after Chip_Go sends it round
    // to exactly -55.
    EXPECT_EQ(belt.position.x, -55);

    Object& table = place(prop<peal_table>());
    // The table is built without a pearl template, so it gets one before its switch is thrown.
    // Four seconds without a pearl show that the template alone starts nothing.
    table.get<peal_table>()->peal_pref = prop<peal>("pearl");
    game.wait(4);
    EXPECT_FALSE(table.find("pearl(Clone)"));
    table.get<peal_table>()->Peal_Go();
    game.wait(2.5);
    EXPECT_TRUE(table.find("pearl(Clone)"));

    Object& load = place(prop<Ulluck>("load", {0, 903}));
    game.frames(1);
    EXPECT_EQ(load.order, 9);
    load.position.y = 0;
    // The switch changes how the drawing order is set: 9 at height 903 before it, 502 at height 0
    // after it.
    load.get<Ulluck>()->aGroundInit();
    game.frames(1);
    EXPECT_EQ(load.order, 502);
}

TEST_F(SceneryTest, ALightWaitsOutItsDelayAndThenDims) {
    // The light is added first and set to 0.8, so the script finds it and dims from that value.
    const Light& light = *make([](Object& lamp) {
                              lamp.add<Light>("white").intensity = 0.8f;
                              lamp.add<DestroyLight>().delay = 1;
                          }).get<Light>();
    game.wait(0.9);
    EXPECT_FALSE(light.is_enabled());
    game.wait(0.6);
    EXPECT_TRUE(light.is_enabled());
    // Half a second past the one-second delay, half of the 0.8 is left.
    EXPECT_NEAR(light.intensity, 0.4f, 0.03f);
}

TEST_F(SceneryTest, EffectsAndContactsRemoveTheirObjects) {
    const Handle<Object> sparks = make([](Object& object) {
        object.add<Particles>("white", ParticleRecipe{.life = 0.2f});
        // The child's particles outlive the parent's by 0.6 s, and the object must stay until they
        // are done too: present at 0.7 s, gone by 1.2 s.
        object.add_child("embers").add<Particles>("white", ParticleRecipe{.life = 0.8f});
        object.add<ParticleAutoDestruct>();
    });
    // With no particles to wait for, the script must leave its object alone.
    const Handle<Object> sparkless = place(prop<ParticleAutoDestruct>());
    const Handle<Object> puff = place(prop<DustEffect>());
    puff->get<DustEffect>()->Play();
    const Handle<Object> tractor = place(prop<Tractor>());
    tractor->add<Collider>(Vec2{10, 10}).is_trigger = true;
    // The Tractor covers 80 units a second. By 0.7 s it has gone 56 and run through the stone,
    // which must not stop or remove it; the Boundary at 85 does, and is reached before 1.2 s.
    place(prop<Component>("stone", {30, 0})).add<Collider>(Vec2{10, 10});
    place(prop<Component>("Boundary", {85, 0})).add<Collider>(Vec2{10, 10});

    // The coin and the purse lie at height 500, away from the Tractor's path. A TeamDon would last
    // two seconds by itself, so being gone at 0.2 s can only come from the touch.
    const Handle<Object> coin = place(prop<TeamDon>("TeamDon", {30, 500}));
    coin->add<Collider>(Vec2{10, 10}).is_trigger = true;
    place(prop<Component>("purse", {30, 500})).add<Collider>(Vec2{10, 10});
    const Handle<Object> spark = place(prop<pa>());

    game.wait(0.2);
    EXPECT_TRUE(spark && !coin);
    game.wait(0.5);
    EXPECT_TRUE(sparks && puff && tractor && !spark);
    game.wait(0.5);
    EXPECT_FALSE(sparks || puff || tractor);
    EXPECT_TRUE(sparkless);
}

}  // namespace
}  // namespace pier::scenery
